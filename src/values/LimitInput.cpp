// LimitInput: the pure clamping rule, the kind-to-formatter table, and the message and label rewrite.
#include "values/LimitInput.h"

#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "values/Conversions.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>
#include <utility>
#include <vector>

namespace values {

namespace {

using KindFormatter = QString (*)(double);

// The formatter of each input kind that the value-entry dialog offers.
const std::vector<std::pair<QString, KindFormatter>>& kindFormatters() {
    static const std::vector<std::pair<QString, KindFormatter>> table = {
        {QStringLiteral("Resistance."), ResistanceText},
        {QStringLiteral("Bytes."), BytesText},
        {QStringLiteral("Voltage."), VoltageText},
        {QStringLiteral("Positive Voltage."), VoltageText},
        {QStringLiteral("Current."), CurrentText},
        {QStringLiteral("Capacitance."), CapacitanceText},
        {QStringLiteral("Inductance."), InductanceText},
        {QStringLiteral("Frequency."), [](double v) { return FrequencyText(v, 0); }},
        {QStringLiteral("Angle."), AngleText},
        {QStringLiteral("Positive Angle."), AngleText},
        {QStringLiteral("Power."), PowerText},
        {QStringLiteral("Time."), TimeText},
        {QStringLiteral("Decimal No."), [](double v) { return DecimalText(v, 0); }},
        {QStringLiteral("Positive Decimal No."), [](double v) { return DecimalText(v, 0); }},
        {QStringLiteral("Positive Integer No."), [](double v) { return DecimalText(v, 0); }},
        {QStringLiteral("Integer No."), [](double v) { return DecimalText(v, -1); }},
        {QStringLiteral("Money."), MoneyText},
        {QStringLiteral("Length."), LengthText},
        {QStringLiteral("Velocity."), VelocityText},
        {QStringLiteral("Area."), AreaText},
        {QStringLiteral("Temperature C."), [](double v) { return TemperatureText(v, -1); }},
        {QStringLiteral("Temperature F."), [](double v) { return TemperatureText(v, 0); }},
        {QStringLiteral("Joules."), EnergyText},
        {QStringLiteral("Binary No."), [](double v) { return EightBitText(vb::clng(v)); }},
        {QStringLiteral("Mixed Binary No."), [](double v) { return MixedBinaryText(GeneralText(v)); }},
        {QStringLiteral("Octal."), OctalText},
        {QStringLiteral("Hexadecimal."), [](double v) { return HexText(GeneralText(v)); }},
        {QStringLiteral("HEX."), [](double v) { return PaddedHexText(GeneralText(v)); }},
        {QStringLiteral("Exponent No."), ScientificText},
        {QStringLiteral("Weight."), MassText},
        {QStringLiteral("Distance."), DistanceText},
        {QStringLiteral("Speed."), SpeedText},
        {QStringLiteral("Density."), DensityText},
        {QStringLiteral("Volume."), VolumeText},
        {QStringLiteral("Cubed."), VolumeText},
        {QStringLiteral("Voltampere."), ApparentPowerText},
        {QStringLiteral("Amps/Volt."), AmpsPerVoltText},
        {QStringLiteral("Amp Hours."), AmpHourText},
        {QStringLiteral("Flux."), FluxText},
        {QStringLiteral("Newton."), ForceText},
        {QStringLiteral("Alpha Numeric."), [](double v) { return GeneralText(v); }},
    };
    return table;
}

template <typename T>
void limitInPlace(T& value, double limit, int mode, const QString& kind, const InputTarget& target,
                  T (*narrow)(double), double heldLimit) {
    const std::optional<double> corrected = limitedValue(double(value), heldLimit, mode);
    if (!corrected) return;
    // Narrow first, so that a limit the variable cannot hold leaves everything as it was.
    const T narrowed = narrow(*corrected);
    if (target.setInputLatch) target.setInputLatch();
    value = narrowed;
    const QString text = InputKindText(kind, double(value));
    // A negative value held to a least size is limited to minus the limit, which it must not rise above.
    const QString phrase = mode == 0 && *corrected < 0
                               ? QStringLiteral("Your input value is out of range and must be at most ")
                               : limitPhrase(mode);
    if (mode != 4) forms::MsgBox(phrase + text, forms::vbOKOnly, QStringLiteral("Input range limited."));
    if (target.setCaption) target.setCaption(text);
}

}  // namespace

std::optional<double> limitedValue(double value, double limit, int mode) {
    if (std::isnan(value) || std::isnan(limit)) vb::raise(vb::ErrorCode::InvalidCall);
    const double magnitude = std::fabs(value);
    switch (mode) {
    case -1:
    case 1:
        if (magnitude <= limit) return std::nullopt;
        return value >= 0 ? limit : -limit;
    case 0:
        if (magnitude >= limit) return std::nullopt;
        return value >= 0 ? limit : -limit;
    case 2:
        if (magnitude >= limit) return std::nullopt;
        return limit;
    case 3:
    case 4:
        // Every caller gives the limit 0 here, so a value below it is a negative one and becomes 0.
        if (value >= limit) return std::nullopt;
        return limit;
    default:
        vb::raise(vb::ErrorCode::InvalidCall, QStringLiteral("Unknown limit mode"));
    }
}

QString limitPhrase(int mode) {
    switch (mode) {
    case -1:
    case 1: return QStringLiteral("Your input value is out of range and has been restricted to ");
    case 0: return QStringLiteral("Your input value is out of range and must be at least ");
    case 2:
    case 3: return QStringLiteral("Your input value is out of range and must be greater than or equal to ");
    case 4: return {};
    default: vb::raise(vb::ErrorCode::InvalidCall, QStringLiteral("Unknown limit mode"));
    }
}

QString InputKindText(const QString& kind, double value) {
    for (const auto& [name, formatter] : kindFormatters())
        if (name == kind) return formatter(value);
    return GeneralText(value);
}

void LimitInput(double& value, double limit, int mode, const QString& kind, const InputTarget& target) {
    limitInPlace<double>(value, limit, mode, kind, target, [](double v) { return v; }, limit);
}

void LimitInput(int16_t& value, double limit, int mode, const QString& kind, const InputTarget& target) {
    limitInPlace<int16_t>(value, limit, mode, kind, target, [](double v) { return vb::checkedInt16(v); }, limit);
}

}  // namespace values
