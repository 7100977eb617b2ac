// Unit formatters: each picks a prefix from the single-precision magnitude and writes the scaled number and unit.
#include "values/Units.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <cmath>
#include <initializer_list>

namespace values {

namespace {

// Thresholds are the single-precision numbers nearest the powers of ten, compared with the single-precision value.
constexpr double kMilli = 0.001;
constexpr double kMicro = 1e-6;
constexpr double kNano = 1e-9;
constexpr double kKilo = 1000.0;
constexpr double kMega = 1e6;
constexpr double kGiga = 1e9;
constexpr double kTera = 1e12;

QString micro() { return vb::Chr(181); }

double scaled(double x, double factor) { return double(double(x) * factor); }

// The text of a magnitude with the value's sign in front; a text that shows zero has none.
QString withSign(bool negative, const QString& text) {
    return negative && !showsZero(text) ? QLatin1Char('-') + text : text;
}

// Whether a value written at one step rounds up to a whole next step (999.996 to "1000"): it is then written in the
// next step's form, as "1k" rather than "1000R".
bool reachesNextStep(double written, double ratio) {
    return vb::Val(NumberText(written)) >= ratio;
}

// The ladder base, milli, micro, nano, pico on the value as given (a negative one falls to micro); zero is
// written in the base unit.
QString milliMicro(double x, const QString& base) {
    if (x == 0) return QStringLiteral("0") + base;
    if (x > 0 && x < kNano && !reachesNextStep(scaled(x, 1e12), 1000))
        return NumberText(scaled(x, 1e12)) + QLatin1Char('p') + base;
    if (x > 0 && x < kMicro && !reachesNextStep(scaled(x, 1e9), 1000))
        return NumberText(scaled(x, 1e9)) + QLatin1Char('n') + base;
    if (x < kMilli && !(x > 0 && reachesNextStep(scaled(x, 1e6), 1000)))
        return NumberText(scaled(x, 1e6)) + micro() + base;
    if (x < 1.0 && !(x > 0 && reachesNextStep(scaled(x, 1e3), 1000)))
        return NumberText(scaled(x, 1e3)) + QLatin1Char('m') + base;
    return NumberText(x) + base;
}

// Keeps the sign in front and formats the magnitude.
QString signedLadder(double value, const QString& base) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    const bool negative = value < 0;
    const double x = std::fabs(value);
    if (FullPrecision) return withSign(negative, GeneralText(x) + base);
    return withSign(negative, milliMicro(x, base));
}

// Drops the sign.
QString magnitudeLadder(double value, const QString& base, const QString& fullUnit) {
    const double x = std::fabs(value);
    const QString mark = nonFiniteText(x);
    if (!mark.isEmpty()) return mark;
    if (FullPrecision) return GeneralText(x) + fullUnit;
    return milliMicro(x, base);
}

struct Step {
    double threshold;
    double divisor;
    const char* unit;
};

// The largest step whose threshold the value reaches, divided once by its threshold; else the last unit.
// A value that the rounded form writes as a whole next step moves up to that step.
QString descending(double x, std::initializer_list<Step> steps, const QString& baseUnit, int fullForm = 0) {
    const Step* above = nullptr;
    for (const Step& s : steps) {
        if (x >= s.threshold) {
            if (above && fullForm == 0 && reachesNextStep(double(double(x) / s.divisor), above->divisor / s.divisor))
                return NumberText(double(double(x) / above->divisor)) + QLatin1String(above->unit);
            return NumberText(double(double(x) / s.divisor), fullForm) + QLatin1String(s.unit);
        }
        above = &s;
    }
    if (above && fullForm == 0 && reachesNextStep(x, above->divisor))
        return NumberText(double(double(x) / above->divisor)) + QLatin1String(above->unit);
    return NumberText(x, fullForm) + baseUnit;
}

QString fixedUnit(double value, const QString& unit) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    return NumberText(value) + unit;
}

}  // namespace

QString CurrentText(double value) {
    const double x = std::fabs(value);
    // Currents of a thousand amps and more (or that round to it) step up to kA and MA (a lightning stroke, a fault
    // current); beyond them the number's own exponent says it.
    if (std::isfinite(x) && !FullPrecision && x < kGiga && (x >= kKilo || reachesNextStep(x, 1000))) {
        const QString text = x >= kMega || reachesNextStep(scaled(x, 1e-3), 1000)
                                 ? NumberText(scaled(x, 1e-6)) + QStringLiteral("MA")
                                 : NumberText(scaled(x, 1e-3)) + QStringLiteral("kA");
        return withSign(value < 0, text);
    }
    return signedLadder(value, QStringLiteral("A"));
}
QString AmpsPerVoltText(double value) { return signedLadder(value, QStringLiteral("A/V")); }
QString AmpsPerVoltAnswerText(double value) { return AmpsPerVoltText(value); }
QString AmpHourText(double value) { return signedLadder(value, QStringLiteral("Ah")); }
QString ChargeText(double value) { return magnitudeLadder(value, QStringLiteral("C"), QStringLiteral("Coulombs.")); }
QString EnergyText(double value) { return magnitudeLadder(value, QStringLiteral("J"), QStringLiteral("Joules.")); }
QString ConductanceText(double value) { return magnitudeLadder(value, QStringLiteral("S"), QStringLiteral("Siemen.")); }
QString FluxText(double value) { return magnitudeLadder(value, QStringLiteral("Wb"), QStringLiteral("weber.")); }

QString InductanceText(double value) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    if (FullPrecision) return GeneralText(value) + QLatin1Char('H');
    return milliMicro(value, QStringLiteral("H"));
}

QString VoltageText(double value) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    const bool negative = value < 0;
    const double x = std::fabs(value);
    if (FullPrecision) return withSign(negative, GeneralText(x) + QLatin1Char('V'));
    QString text;
    if (x >= kMilli && x < 1.0) text = NumberText(scaled(x, 1e3)) + QStringLiteral("mV");
    else if (x < kMilli) text = milliMicro(x, QStringLiteral("V"));
    else if (x >= kKilo) text = NumberText(scaled(x, 1e-3)) + QStringLiteral("kV");
    else text = NumberText(x) + QLatin1Char('V');
    return withSign(negative, text);
}

QString PowerText(double value) {
    const double x = std::fabs(value);
    const QString mark = nonFiniteText(x);
    if (!mark.isEmpty()) return mark;
    if (FullPrecision) return GeneralText(x) + QLatin1Char('W');
    if (x >= kKilo) return NumberText(scaled(x, 1e-3)) + QStringLiteral("kW");
    return milliMicro(x, QStringLiteral("W"));
}

QString ApparentPowerText(double value) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    const bool negative = value < 0;
    const double x = std::fabs(value);
    if (FullPrecision) return withSign(negative, GeneralText(x) + QStringLiteral("VA"));
    QString text;
    // No rating carries no prefix: 0VA, not 0µVA.
    if (x == 0) text = QStringLiteral("0VA");
    else if (x <= kMilli) text = NumberText(scaled(x, 1e6)) + micro() + QStringLiteral("VA");
    else if (x < 1.0) text = NumberText(scaled(x, 1e3)) + QStringLiteral("mVA");
    else if (x >= kMega) text = NumberText(scaled(x, 1e-6)) + QStringLiteral("MVA");
    else if (x >= kKilo) text = NumberText(scaled(x, 1e-3)) + QStringLiteral("kVA");
    else text = NumberText(x) + QStringLiteral("VA");
    return withSign(negative, text);
}

QString ReactivePowerText(double value) {
    QString text = ApparentPowerText(value);
    if (text.endsWith(QStringLiteral("VA"))) {
        text.chop(2);
        text += QStringLiteral("var");
    }
    return text;
}

QString TimeText(double seconds) {
    const double x = std::fabs(seconds);
    const QString mark = nonFiniteText(x);
    if (!mark.isEmpty()) return mark;
    if (FullPrecision) return GeneralText(Currency::fromDouble(double(x))) + QLatin1Char('s');
    if (x >= 3600.0) return NumberText(double(double(x) / 3600.0)) + QStringLiteral("hours");
    if (x >= 60.0) return NumberText(double(double(x) / 60.0)) + QStringLiteral("mins");
    if (x < kMilli) return milliMicro(x, QStringLiteral("s"));
    // Exactly one second reads 1000ms, as it always has.
    if (x <= 1.0) return NumberText(scaled(x, 1e3)) + QStringLiteral("ms");
    return NumberText(x) + QLatin1Char('s');
}

QString CapacitanceText(double farads) {
    const QString mark = nonFiniteText(farads);
    if (!mark.isEmpty()) return mark;
    const QString microFarads = micro() + QLatin1Char('F');
    if (FullPrecision) return NumberText(scaled(farads, 1e6)) + microFarads;
    if (farads < kNano) return NumberText(scaled(farads, 1e12)) + QStringLiteral("pF");
    if (farads < kMicro) return NumberText(scaled(farads, 1e9)) + QStringLiteral("nF");
    return NumberText(scaled(farads, 1e6)) + microFarads;
}

QString ResistanceText(double ohms) {
    const double x = std::fabs(ohms);
    const QString mark = nonFiniteText(x);
    if (!mark.isEmpty()) return mark;
    if (FullPrecision) return GeneralText(x) + QStringLiteral("ohms");
    return descending(x, {{kTera, 1e12, "T"}, {kGiga, 1e9, "G"}, {kMega, 1e6, "M"}, {kKilo, 1e3, "k"}},
                      QStringLiteral("R"));
}

QString FrequencyText(double hertz, int fullForm) {
    const double x = std::fabs(hertz);
    const QString mark = nonFiniteText(x);
    if (!mark.isEmpty()) return mark;
    if (FullPrecision) return NumberText(x) + QStringLiteral("Hz");
    return descending(x, {{kGiga, 1e9, "GHz"}, {kMega, 1e6, "MHz"}, {kKilo, 1e3, "kHz"}}, QStringLiteral("Hz"),
                      fullForm);
}

QString BytesText(double bytes) {
    const double x = std::fabs(bytes);
    const QString mark = nonFiniteText(x);
    if (!mark.isEmpty()) return mark;
    return descending(x, {{kGiga, 1e9, "Gbytes"}, {kMega, 1e6, "Mbytes"}, {kKilo, 1e3, "Kbytes"}},
                      QStringLiteral("bytes"));
}

QString LengthText(double centimetres) {
    const QString mark = nonFiniteText(centimetres);
    if (!mark.isEmpty()) return mark;
    return descending(centimetres, {{100000.0, 100000.0, "km"}, {100.0, 100.0, "m"}}, QStringLiteral("cm"));
}

QString VelocityText(double centimetresPerSecond) {
    const QString mark = nonFiniteText(centimetresPerSecond);
    if (!mark.isEmpty()) return mark;
    return descending(centimetresPerSecond, {{100000.0, 100000.0, "km/s"}, {100.0, 100.0, "m/s"}},
                      QStringLiteral("cm/s"));
}

QString AreaText(double squareCentimetres) {
    const QString mark = nonFiniteText(squareCentimetres);
    if (!mark.isEmpty()) return mark;
    const QString squared = vb::Chr(178);
    if (squareCentimetres >= 10000.0)
        return NumberText(double(double(squareCentimetres) / 10000.0)) + QLatin1Char('m') + squared;
    return NumberText(squareCentimetres) + QStringLiteral("cm") + squared;
}

QString MassText(double grams) {
    const double x = std::fabs(grams);
    const QString mark = nonFiniteText(x);
    if (!mark.isEmpty()) return mark;
    if (FullPrecision) return GeneralText(x) + QLatin1Char('g');
    return descending(x, {{1000.0, 1000.0, "kg"}}, QStringLiteral("g"));
}

QString ForceText(double newtons) {
    const double x = std::fabs(newtons);
    const QString mark = nonFiniteText(x);
    if (!mark.isEmpty()) return mark;
    return descending(x, {{1000.0, 1000.0, "kN"}}, QStringLiteral("N"));
}

QString VolumeText(double cubicCentimetres) { return fixedUnit(cubicCentimetres, QStringLiteral("cm") + vb::Chr(179)); }
QString DensityText(double gramsPerCubicCentimetre) {
    return fixedUnit(gramsPerCubicCentimetre, QStringLiteral("g/cm") + vb::Chr(179));
}
QString SpeedText(double mph) { return fixedUnit(mph, QStringLiteral("mph")); }
QString DistanceText(double miles) { return fixedUnit(miles, QStringLiteral("miles")); }

QString KilowattHourText(double wattHours) {
    return fixedUnit(double(double(std::fabs(wattHours)) / 1000.0), QStringLiteral("kWh"));
}

QString MetresPerSecondText(double value) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    return (FullPrecision ? GeneralText(value) : NumberText(value)) + QStringLiteral("m/s");
}

QString TorqueText(double value) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    const bool whole = std::floor(value) == value;
    return (whole ? NumberText(value) : PlainText(value).trimmed()) + QStringLiteral("N m");
}

QString MoneyText(double value) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    if (value == 0.0) return {};
    return vb::Chr(163) + Format(value, QStringLiteral("#0.00"));
}

QString TemperatureText(double value, int celsius) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    const bool negative = value < 0;
    const double m = std::fabs(value);
    QString text;
    if (FullPrecision) text = GeneralText(m);
    else if (std::floor(m) == m) text = NumberText(m);
    else text = Format(m, QStringLiteral("0.00"));
    if (negative && !showsZero(text)) text = QStringLiteral("(-") + text + QLatin1Char(')');
    return text + vb::Chr(176) + QLatin1Char(celsius != 0 ? 'C' : 'F');
}

}  // namespace values
