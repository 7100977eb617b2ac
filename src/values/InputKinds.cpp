// The table of input kinds: one row per kind, read by the value-entry model and the dialog.
#include "values/InputKinds.h"

#include "platform/vb/Vb.h"
#include "values/Conversions.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace values {

namespace {

QString micro(const char* unit) {
    return vb::Chr(181) + QLatin1String(unit);
}
QString times(const char* prefix, const char* factor) {
    return QLatin1String(prefix) + vb::Chr(215) + QLatin1String(factor);
}

template <QString (*F)(double)>
QString unit(const EntryValue& e) {
    return F(double(e.value));
}

InputKindInfo captioned(const char* name, std::array<QString, 3> captions, std::array<double, 3> factors,
                        KindFormatter format, int count = 3) {
    InputKindInfo k;
    k.name = QLatin1String(name);
    k.buttons = MultiplierButtons::Captioned;
    k.buttonCount = count;
    k.captions = std::move(captions);
    k.factors = factors;
    k.format = format;
    return k;
}

InputKindInfo hidden(const char* name, MultiplierButtons buttons, KindFormatter format) {
    InputKindInfo k;
    k.name = QLatin1String(name);
    k.buttons = buttons;
    k.format = format;
    return k;
}

std::array<QString, 3> scaled(const char* prefix) {
    return {times(prefix, " 1"), times(prefix, " 10"), times(prefix, " 100")};
}

std::vector<InputKindInfo> buildTable() {
    // The factors are powers of ten computed in double precision, as the buttons multiply.
    const std::array<double, 3> kMilliMicro{1, std::pow(10.0, -3), std::pow(10.0, -6)};
    const std::array<double, 3> kKiloMega{1, std::pow(10.0, 3), std::pow(10.0, 6)};
    const std::array<double, 3> kTens{1, 10, 100};
    const QString kDigits = QStringLiteral("0123456789");
    const QString kHexLetters = QStringLiteral("abcdefABCDEF");
    const auto HC = MultiplierButtons::HiddenCleared;
    const auto HK = MultiplierButtons::HiddenAsTheyAre;
    std::vector<InputKindInfo> t;
    t.push_back(captioned("Resistance.", {"Ohms", "kOhms", "Mohms"}, kKiloMega, unit<ResistanceText>));
    t.push_back(captioned("Voltage.", {"Volts", "mVolts", micro("Volts")}, kMilliMicro, unit<VoltageText>));
    t.push_back(captioned("Positive Voltage.", {"Volts", "mVolts", micro("Volts")}, kMilliMicro, unit<VoltageText>));
    t.push_back(captioned("Current.", {"Amps", "mA", micro("A")}, kMilliMicro, unit<CurrentText>));
    t.push_back(captioned("Amps/Volt.", {"Amps/Volt", "mA/Volt", micro("A/Volt")}, kMilliMicro, unit<AmpsPerVoltText>));
    t.push_back(captioned("Amp Hours.", {"Ah", "mAh", micro("Ah")}, kMilliMicro, unit<AmpHourText>));
    // Entered in microfarads; the formatter and the window see farads.
    t.push_back(captioned("Capacitance.", {micro("F"), "nF", "pF"}, kMilliMicro,
                          [](const EntryValue& e) { return CapacitanceText(double(e.value * std::pow(10.0, -6))); }));
    t.push_back(captioned("Inductance.", {"H", "mH", micro("H")}, kMilliMicro, unit<InductanceText>));
    t.push_back(captioned("Frequency.", {"Hz", "kHz", "MHz"}, kKiloMega,
                          [](const EntryValue& e) { return FrequencyText(double(e.value), 0); }));
    t.push_back(captioned("Power.", {"Watt", "mWatt", micro("Watt")}, kMilliMicro, unit<PowerText>));
    t.push_back(captioned("Time.", {"sec", "msec", micro("sec")}, kMilliMicro, unit<TimeText>));
    t.push_back(captioned("Flux.", {"Wb", "mWb", micro("Wb")}, kMilliMicro, unit<FluxText>));
    t.push_back(captioned("Voltampere.", {"VA", "kVA", "MVA"}, kKiloMega, unit<ApparentPowerText>));
    t.push_back(captioned("Weight.", {"grams", "kgrams", ""}, {1, std::pow(10.0, 3), 1}, unit<MassText>, 2));
    t.push_back(captioned("Velocity.", {"cm/s", "m/s", ""}, {1, std::pow(10.0, 2), 1}, unit<VelocityText>, 2));
    t.push_back(captioned("Joules.",
                          {times("Decimal No. ", " 1"), times("Decimal No. ", " .1"), times("Decimal No. ", " .01")},
                          {1, 0.1, 0.01}, unit<EnergyText>));
    t.back().compounding = true;
    const KindFormatter roundedDecimal = [](const EntryValue& e) { return DecimalText(double(e.value), -1); };
    const KindFormatter decimal = [](const EntryValue& e) { return DecimalText(double(e.value), 0); };
    t.push_back(captioned("Integer No.", scaled("Integer No. "), kTens, roundedDecimal));
    t.push_back(captioned("Positive Integer No.", scaled("Positive Integer No. "), kTens, roundedDecimal));
    t.push_back(captioned("Bytes.", scaled("Bytes. "), kTens, unit<BytesText>));
    t.push_back(captioned("Decimal No.", scaled("Decimal No. "), kTens, decimal));
    t.push_back(captioned("Positive Decimal No.", scaled("Positive Decimal No. "), kTens, decimal));
    t.push_back(captioned("Area.", scaled("Positive Decimal No. "), kTens, unit<AreaText>));
    t.push_back(captioned("Length.", scaled("Positive Decimal No. "), kTens, unit<LengthText>));
    t.push_back(captioned("Volume.", scaled("Positive Decimal No. "), kTens, unit<VolumeText>));
    t.push_back(captioned("Cubed.", scaled("Positive Decimal No. "), kTens, unit<VolumeText>));
    t.push_back(captioned("Newton.", scaled("Positive Decimal No. "), kTens, unit<ForceText>));
    t.push_back(captioned("Money.", scaled("Currency "), kTens, unit<MoneyText>));

    t.push_back(hidden("Angle.", HC, unit<AngleText>));
    t.back().upperLimit = 360;
    t.back().lowerLimit = -360;
    t.push_back(hidden("Positive Angle.", HC, unit<AngleText>));
    t.back().upperLimit = 360;
    t.push_back(hidden("Temperature C.", HC, [](const EntryValue& e) { return TemperatureText(double(e.value), -1); }));
    t.push_back(hidden("Temperature F.", HC, [](const EntryValue& e) { return TemperatureText(double(e.value), 0); }));
    t.push_back(hidden("Binary No.", HC, [](const EntryValue& e) { return EightBitText(vb::clng(e.value)); }));
    t.push_back(
        hidden("Mixed Binary No.", HC, [](const EntryValue& e) {
            // A word longer than the number's fourteen places (a 16- or 32-bit word) reads as typed: its value as
            // a decimal number of its digits would turn into exponent form.
            const QString typed = e.text.trimmed();
            return typed.size() > 14 ? typed : MixedBinaryText(GeneralText(e.value));
        }));
    t.push_back(hidden("Octal.", HC, unit<OctalText>));
    // Hexadecimal digits are not a number: these format the entry's text.
    t.push_back(hidden("Hexadecimal.", HC, [](const EntryValue& e) { return HexText(e.text); }));
    t.back().textFormatter = true;
    t.push_back(hidden("HEX.", HC, [](const EntryValue& e) { return PaddedHexText(e.text); }));
    t.back().textFormatter = true;
    t.push_back(hidden("Exponent No.", HC, unit<ScientificText>));
    t.push_back(hidden("Alpha Numeric.", HC, [](const EntryValue& e) { return e.text; }));
    t.back().textFormatter = true;
    t.push_back(hidden("Density.", HK, unit<DensityText>));
    t.push_back(hidden("Speed.", HK, unit<SpeedText>));
    t.push_back(hidden("Distance.", HK, unit<DistanceText>));

    auto kind = [&t](const char* name) -> InputKindInfo& {
        return *std::find_if(t.begin(), t.end(), [&](const InputKindInfo& k) { return k.name == QLatin1String(name); });
    };

    kind("Capacitance.").handOverScale = std::pow(10.0, -6);
    kind("Resistance.").zeroMessage =
        QStringLiteral("Zero resistance is a short-circuit and has been adjusted to 1 Ohm.");
    for (const char* v : {"Voltage.", "Positive Voltage."})
        kind(v).zeroMessage =
            QStringLiteral("To avoid calculation errors 0V is not allowed and has been adjusted to 1V.");
    kind("Inductance.").zeroMessage = QStringLiteral("Zero inductance is a short-circuit and has been adjusted to 1H.");
    kind("Capacitance.").zeroMessage =
        QStringLiteral("Zero capacitance is an open-circuit and has been adjusted to 1") + vb::Chr(181) +
        QStringLiteral("F.");
    kind("Frequency.").zeroMessage =
        QStringLiteral("Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz.");
    kind("Time.").hint =
        QStringLiteral("1 minute = 60 seconds") + vb::Chr(10) + QStringLiteral("1 hour = 3600 seconds.");

    // Keypad: changes to the load state (digits, "." and "-" enabled, letters disabled).
    kind("Exponent No.").keypadEnable = QStringLiteral("E");
    // The exponent page limits a number beyond its range itself, with its message: the dialog hands a larger one
    // over at the most single precision holds instead of refusing it.
    kind("Exponent No.").upperLimit = double(std::numeric_limits<double>::max());
    kind("Exponent No.").lowerLimit = -double(std::numeric_limits<double>::max());
    kind("Exponent No.").minusKeyAppends = true;
    kind("Integer No.").keypadDisable = QStringLiteral(".");
    kind("Positive Integer No.").keypadDisable = QStringLiteral(".-");
    kind("Bytes.").keypadDisable = QStringLiteral(".-");
    kind("Binary No.").keypadDisable = QStringLiteral("23456789.-");
    kind("Mixed Binary No.").keypadDisable = QStringLiteral("23456789-");
    kind("Octal.").keypadDisable = QStringLiteral("89-");
    kind("Hexadecimal.").keypadEnable = QStringLiteral("ABCDEF");
    kind("Hexadecimal.").keypadDisable = QStringLiteral("-");
    kind("HEX.").keypadEnable = QStringLiteral("ABCDEF");
    kind("HEX.").keypadDisable = QStringLiteral(".-");
    kind("Alpha Numeric.").keypadAll = true;
    for (const char* n : {"Positive Decimal No.",
                          "Positive Angle.",
                          "Newton.",
                          "Positive Voltage.",
                          "Money.",
                          "Velocity.",
                          "Weight.",
                          "Distance.",
                          "Speed.",
                          "Density.",
                          "Resistance.",
                          "Voltampere.",
                          "Capacitance.",
                          "Inductance.",
                          "Frequency.",
                          "Power.",
                          "Time.",
                          "Flux.",
                          "Joules.",
                          "Length.",
                          "Cubed.",
                          "Area.",
                          "Volume."})
        kind(n).keypadDisable = QStringLiteral("-");

    // Keyboard: the characters typing may add.
    for (auto& k : t) k.keyboard = defaultKeyboardCharacters();
    kind("Exponent No.").keyboard = kDigits + QStringLiteral("eE.-+");
    kind("Exponent No.").upperCaseLetters = true;
    kind("Integer No.").keyboard = kDigits + QStringLiteral("-");
    kind("Positive Integer No.").keyboard = kDigits;
    kind("Bytes.").keyboard = kDigits;
    kind("Binary No.").keyboard = QStringLiteral("01");
    kind("Mixed Binary No.").keyboard = QStringLiteral("01.");
    // Binary digits take more room than decimal ones: a 32-bit word and its point.
    kind("Mixed Binary No.").maxLength = 33;
    kind("Octal.").keyboard = QStringLiteral("01234567.");
    kind("Hexadecimal.").keyboard = kDigits + kHexLetters + QStringLiteral(".");
    kind("Hexadecimal.").upperCaseLetters = true;
    kind("HEX.").keyboard = kDigits + kHexLetters;
    kind("HEX.").upperCaseLetters = true;
    for (const char* n : {"Positive Decimal No.",
                          "Positive Angle.",
                          "Positive Voltage.",
                          "Newton.",
                          "Current.",
                          "Money.",
                          "Velocity.",
                          "Weight.",
                          "Distance.",
                          "Speed.",
                          "Resistance.",
                          "Voltampere.",
                          "Capacitance.",
                          "Inductance.",
                          "Frequency.",
                          "Power.",
                          "Time.",
                          "Flux.",
                          "Joules.",
                          "Length.",
                          "Cubed.",
                          "Area.",
                          "Volume."})
        kind(n).keyboard = kDigits + QStringLiteral(".");
    return t;
}

}  // namespace

const std::vector<InputKindInfo>& inputKinds() {
    static const std::vector<InputKindInfo> table = buildTable();
    return table;
}

int inputKindCount() {
    return int(inputKinds().size());
}

const InputKindInfo* findInputKind(const QString& name) {
    for (const auto& k : inputKinds())
        if (k.name == name) return &k;
    return nullptr;
}

QString defaultKeyboardCharacters() {
    return QStringLiteral("0123456789.-");
}

QString inputChangedTitle() {
    return QStringLiteral("Input changed.");
}

QString changingValuesNote() {
    return QStringLiteral("See CHANGING VALUES in 'Additional Information' from Window Menu.");
}

}  // namespace values
