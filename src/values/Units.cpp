// Unit formatters: each picks a prefix from the magnitude and writes the scaled number and unit.
#include "values/Units.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <cmath>
#include <vector>

namespace values {

namespace {

constexpr double kMilli = 0.001;
constexpr double kMicro = 1e-6;
constexpr double kNano = 1e-9;
constexpr double kPico = 1e-12;
constexpr double kKilo = 1000.0;
constexpr double kMega = 1e6;
constexpr double kGiga = 1e9;
constexpr double kTera = 1e12;

QString micro() { return vb::Chr(181); }

// The text of a magnitude with the value's sign in front; a text that shows zero has none.
QString withSign(bool negative, const QString& text) {
    return negative && !showsZero(text) ? QLatin1Char('-') + text : text;
}

// One step of a unit ladder: from `from` (in the base unit) the value is written divided by `divisor` (a step above
// the base unit) or times `multiplier` (one below it), followed by `unit`.
struct Step {
    double from;
    double divisor;
    double multiplier;
    QString unit;
};

Step up(double from, const char* unit) { return {from, from, 1.0, QString::fromUtf8(unit)}; }
Step down(double from, double multiplier, const QString& unit) { return {from, 1.0, multiplier, unit}; }
Step base(const QString& unit) { return {1.0, 1.0, 1.0, unit}; }

double scaledTo(double x, const Step& s) { return s.divisor != 1.0 ? x / s.divisor : x * s.multiplier; }

// The number and unit of the magnitude x on a ladder of steps from the largest down: the largest step whose
// threshold x reaches (the last step takes everything below). A value that its step's rounded text writes as a whole
// next step (999.9996 mV as "1000") is written in that next step instead ("1V"). fullForm is handed to NumberText;
// its full form is not rounded, so it never moves up. Zero is written in the base unit.
struct Written {
    QString number, unit;
};

Written onLadder(double x, const std::vector<Step>& steps, const QString& baseUnit, int fullForm) {
    if (x == 0) return {NumberText(0.0), baseUnit};
    std::size_t i = 0;
    while (i + 1 < steps.size() && x < steps[i].from) ++i;
    if (i > 0 && fullForm == 0) {
        // The next step's threshold in this step's units: 1000 between SI prefixes, 60 between seconds and minutes.
        const double next = std::nearbyint(scaledTo(steps[i - 1].from, steps[i]));
        if (vb::Val(NumberText(scaledTo(x, steps[i]))) >= next) --i;
    }
    const QString number = NumberText(scaledTo(x, steps[i]), fullForm);
    // Below the smallest prefix the number's own exponent says it, in the base unit: 5E-19J, not 5E-07pJ.
    if (i > 0 && i + 1 == steps.size() && steps[i].multiplier != 1.0 && number.contains(QLatin1Char('E')))
        return {NumberText(x, fullForm), baseUnit};
    return {number, steps[i].unit};
}

// The prefixes milli, micro, nano and pico of a base unit, below it, after the steps above it.
std::vector<Step> belowBase(const QString& unit, std::vector<Step> above = {}) {
    above.push_back(base(unit));
    above.push_back(down(kMilli, 1e3, QLatin1Char('m') + unit));
    above.push_back(down(kMicro, 1e6, micro() + unit));
    above.push_back(down(kNano, 1e9, QLatin1Char('n') + unit));
    above.push_back(down(kPico, 1e12, QLatin1Char('p') + unit));
    return above;
}

// How a negative value's sign is written: a leading "-", dropped, or NumberText's bracket round the number, (-5)mH.
enum class Sign { Minus, Dropped, Bracketed };

// The magnitude chooses the step for either sign, so -1 µF reads (-1)µF, not (-1000000)pF.
QString laddered(double value, const std::vector<Step>& steps, const QString& baseUnit, Sign sign, int fullForm = 0) {
    const double x = std::fabs(value);
    const QString mark = nonFiniteText(sign == Sign::Dropped ? x : value);
    if (!mark.isEmpty()) return mark;
    const Written w = onLadder(x, steps, baseUnit, fullForm);
    if (!(value < 0) || sign == Sign::Dropped || showsZero(w.number)) return w.number + w.unit;
    if (sign == Sign::Minus) return QLatin1Char('-') + w.number + w.unit;
    return QStringLiteral("(-") + w.number + QLatin1Char(')') + w.unit;
}

// The full-precision form: the sign as the ladder writes it, the general text of the magnitude and the unit.
QString fullText(double value, const QString& unit, Sign sign) {
    const double x = std::fabs(value);
    const QString mark = nonFiniteText(sign == Sign::Dropped ? x : value);
    if (!mark.isEmpty()) return mark;
    return sign == Sign::Dropped ? GeneralText(x) + unit : withSign(value < 0, GeneralText(x) + unit);
}

QString fixedUnit(double value, const QString& unit) {
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    return NumberText(value) + unit;
}

}  // namespace

QString CurrentText(double value) {
    // Currents of a thousand amps and more step up to kA and MA (a lightning stroke, a fault current); beyond
    // them the number's own exponent says it, in amps.
    static const std::vector<Step> steps = belowBase(QStringLiteral("A"), {up(kMega, "MA"), up(kKilo, "kA")});
    if (FullPrecision) return fullText(value, QStringLiteral("A"), Sign::Minus);
    if (std::fabs(value) >= kGiga && std::isfinite(value))
        return withSign(value < 0, NumberText(std::fabs(value)) + QLatin1Char('A'));
    return laddered(value, steps, QStringLiteral("A"), Sign::Minus);
}

QString AmpsPerVoltText(double value) {
    static const std::vector<Step> steps = belowBase(QStringLiteral("A/V"));
    if (FullPrecision) return fullText(value, QStringLiteral("A/V"), Sign::Minus);
    return laddered(value, steps, QStringLiteral("A/V"), Sign::Minus);
}
QString AmpsPerVoltAnswerText(double value) { return AmpsPerVoltText(value); }

QString AmpHourText(double value) {
    static const std::vector<Step> steps = belowBase(QStringLiteral("Ah"));
    if (FullPrecision) return fullText(value, QStringLiteral("Ah"), Sign::Minus);
    return laddered(value, steps, QStringLiteral("Ah"), Sign::Minus);
}

QString ChargeText(double value) {
    static const std::vector<Step> steps = belowBase(QStringLiteral("C"));
    if (FullPrecision) return fullText(value, QStringLiteral("Coulombs."), Sign::Dropped);
    return laddered(value, steps, QStringLiteral("C"), Sign::Dropped);
}

QString EnergyText(double value) {
    // A kilowatt-hour is 3.6 MJ: energies step up to kJ, MJ and GJ as they step down to mJ and below.
    static const std::vector<Step> steps =
        belowBase(QStringLiteral("J"), {up(kGiga, "GJ"), up(kMega, "MJ"), up(kKilo, "kJ")});
    if (FullPrecision) return fullText(value, QStringLiteral("Joules."), Sign::Dropped);
    return laddered(value, steps, QStringLiteral("J"), Sign::Dropped);
}

QString ConductanceText(double value) {
    static const std::vector<Step> steps = belowBase(QStringLiteral("S"));
    if (FullPrecision) return fullText(value, QStringLiteral("Siemen."), Sign::Dropped);
    return laddered(value, steps, QStringLiteral("S"), Sign::Dropped);
}

QString FluxText(double value) {
    static const std::vector<Step> steps = belowBase(QStringLiteral("Wb"));
    if (FullPrecision) return fullText(value, QStringLiteral("weber."), Sign::Dropped);
    return laddered(value, steps, QStringLiteral("Wb"), Sign::Dropped);
}

QString InductanceText(double value) {
    static const std::vector<Step> steps = belowBase(QStringLiteral("H"));
    const QString mark = nonFiniteText(value);
    if (!mark.isEmpty()) return mark;
    if (FullPrecision) return GeneralText(value) + QLatin1Char('H');
    return laddered(value, steps, QStringLiteral("H"), Sign::Bracketed);
}

QString VoltageText(double value) {
    // Megavolts for a lightning stroke or a transmission line's impulse test, as kilovolts for the grid; a
    // thousand megavolts is a gigavolt.
    static const std::vector<Step> steps =
        belowBase(QStringLiteral("V"), {up(kGiga, "GV"), up(kMega, "MV"), up(kKilo, "kV")});
    if (FullPrecision) return fullText(value, QStringLiteral("V"), Sign::Minus);
    return laddered(value, steps, QStringLiteral("V"), Sign::Minus);
}

QString PowerText(double value) {
    // A power station's megawatts and gigawatts, as a heater's kilowatts; a thousand gigawatts is a terawatt.
    static const std::vector<Step> steps =
        belowBase(QStringLiteral("W"), {up(kTera, "TW"), up(kGiga, "GW"), up(kMega, "MW"), up(kKilo, "kW")});
    if (FullPrecision) return fullText(value, QStringLiteral("W"), Sign::Dropped);
    return laddered(value, steps, QStringLiteral("W"), Sign::Dropped);
}

QString ApparentPowerText(double value) {
    // A grid's gigavoltamperes, as its megavoltamperes.
    static const std::vector<Step> steps = {up(kGiga, "GVA"),
                                            up(kMega, "MVA"),
                                            up(kKilo, "kVA"),
                                            base(QStringLiteral("VA")),
                                            down(kMilli, 1e3, QStringLiteral("mVA")),
                                            down(kMicro, 1e6, micro() + QStringLiteral("VA"))};
    if (FullPrecision) return fullText(value, QStringLiteral("VA"), Sign::Minus);
    return laddered(value, steps, QStringLiteral("VA"), Sign::Minus);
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
    static const std::vector<Step> steps = belowBase(QStringLiteral("s"), {up(3600.0, "hours"), up(60.0, "mins")});
    // The full form is every digit the value has: a four-place form read 10 µs as 0s and overflowed past 10^14 s.
    if (FullPrecision) return fullText(seconds, QStringLiteral("s"), Sign::Dropped);
    return laddered(seconds, steps, QStringLiteral("s"), Sign::Dropped);
}

QString CapacitanceText(double farads) {
    // Microfarads up to a farad (4700µF, as electronics texts write it); a supercapacitor's farads beyond.
    static const QString microFarads = micro() + QLatin1Char('F');
    static const std::vector<Step> steps = {base(QStringLiteral("F")), down(kMicro, 1e6, microFarads),
                                            down(kNano, 1e9, QStringLiteral("nF")), down(kPico, 1e12, QStringLiteral("pF"))};
    const QString mark = nonFiniteText(farads);
    if (!mark.isEmpty()) return mark;
    // The full form in microfarads with every digit the value has: two decimals read 1.5 nF as 0.002µF.
    if (FullPrecision) return GeneralText(farads * 1e6) + microFarads;
    return laddered(farads, steps, QStringLiteral("F"), Sign::Bracketed);
}

QString ResistanceText(double ohms) {
    // Ohms in the R notation down to a milliohm (0.05R, 0.005R); a cable's or a busbar's resistance per metre below
    // that in microhms (25µΩ, not 2.5E-05R), and smaller ones in nano- and picohms (25nΩ, not 0.025µΩ).
    static const std::vector<Step> steps = {up(kTera, "T"),
                                            up(kGiga, "G"),
                                            up(kMega, "M"),
                                            up(kKilo, "k"),
                                            {kMilli, 1.0, 1.0, QStringLiteral("R")},
                                            down(kMicro, 1e6, micro() + QStringLiteral("\u03A9")),
                                            down(kNano, 1e9, QStringLiteral("n\u03A9")),
                                            down(kPico, 1e12, QStringLiteral("p\u03A9"))};
    if (FullPrecision) return fullText(ohms, QStringLiteral("ohms"), Sign::Dropped);
    // Below an ohm the R notation keeps three significant figures (0.00314R, 0.157R), where a fixed two or three
    // decimals would leave one or two (0.003R, 0.16R); two decimals at least, as above an ohm.
    const double m = std::fabs(ohms);
    if (std::isfinite(m) && m >= kMilli && m < 1.0 && laddered(m, steps, QStringLiteral("R"), Sign::Dropped).endsWith(u'R')) {
        const int decimals = std::max(2, 2 - int(std::floor(std::log10(m))));
        QString t = QString::number(m, 'f', decimals);
        if (t.toDouble() < 1.0) {
            for (int d = decimals; d > 2 && t.endsWith(QLatin1Char('0')); --d) t.chop(1);
            return t + QStringLiteral("R");
        }
    }
    return laddered(ohms, steps, QStringLiteral("R"), Sign::Dropped);
}

QString FrequencyText(double hertz, int fullForm) {
    // Below a hertz the ladder goes on down as the other units' do (0.5 Hz reads 500mHz, 0.000901 Hz 901µHz), so a
    // slow frequency keeps its figures instead of rounding to 0.001Hz.
    static const std::vector<Step> steps =
        belowBase(QStringLiteral("Hz"), {up(kGiga, "GHz"), up(kMega, "MHz"), up(kKilo, "kHz")});
    const double x = std::fabs(hertz);
    const QString mark = nonFiniteText(x);
    if (!mark.isEmpty()) return mark;
    // The full form is every digit the value has, in hertz (1234.5678Hz, not 1234.57Hz).
    if (FullPrecision) return GeneralText(x) + QStringLiteral("Hz");
    return laddered(x, steps, QStringLiteral("Hz"), Sign::Dropped, fullForm);
}

QString BytesText(double bytes) {
    static const std::vector<Step> steps = {up(kGiga, "Gbytes"), up(kMega, "Mbytes"), up(kKilo, "Kbytes"),
                                            base(QStringLiteral("bytes"))};
    return laddered(bytes, steps, QStringLiteral("bytes"), Sign::Dropped);
}

QString LengthText(double centimetres) {
    static const std::vector<Step> steps = {up(100000.0, "km"), up(100.0, "m"), base(QStringLiteral("cm"))};
    // Below a millimetre the centimetres keep their figures as a worked number does (0.0005cm, 0.000601cm), where
    // three decimals would round half a hundredth of a millimetre up to a whole one (0.001cm).
    const double m = std::fabs(centimetres);
    if (std::isfinite(m) && m > 0 && vb::Val(Format(m, QStringLiteral("0.00"))) < 0.1) {
        const QString text = WorkedText(m);
        if (!showsZero(text))
            return (centimetres < 0 ? QStringLiteral("(-") + text + QLatin1Char(')') : text) + QStringLiteral("cm");
    }
    return laddered(centimetres, steps, QStringLiteral("cm"), Sign::Bracketed);
}

QString VelocityText(double centimetresPerSecond) {
    static const std::vector<Step> steps = {up(100000.0, "km/s"), up(100.0, "m/s"), base(QStringLiteral("cm/s"))};
    return laddered(centimetresPerSecond, steps, QStringLiteral("cm/s"), Sign::Bracketed);
}

QString AreaText(double squareCentimetres) {
    static const QString squared = vb::Chr(178);
    static const std::vector<Step> steps = {{10000.0, 10000.0, 1.0, QLatin1Char('m') + squared},
                                            base(QStringLiteral("cm") + squared)};
    return laddered(squareCentimetres, steps, QStringLiteral("cm") + squared, Sign::Bracketed);
}

QString MassText(double grams) {
    static const std::vector<Step> steps = {up(1000.0, "kg"), base(QStringLiteral("g"))};
    if (FullPrecision) return fullText(grams, QStringLiteral("g"), Sign::Dropped);
    return laddered(grams, steps, QStringLiteral("g"), Sign::Dropped);
}

QString ForceText(double newtons) {
    static const std::vector<Step> steps = {up(1000.0, "kN"), base(QStringLiteral("N"))};
    return laddered(newtons, steps, QStringLiteral("N"), Sign::Dropped);
}

QString VolumeText(double cubicCentimetres) { return fixedUnit(cubicCentimetres, QStringLiteral("cm") + vb::Chr(179)); }
QString DensityText(double gramsPerCubicCentimetre) {
    return fixedUnit(gramsPerCubicCentimetre, QStringLiteral("g/cm") + vb::Chr(179));
}
QString SpeedText(double mph) { return fixedUnit(mph, QStringLiteral("mph")); }
QString DistanceText(double miles) { return fixedUnit(miles, QStringLiteral("miles")); }

QString KilowattHourText(double wattHours) {
    // Below one unit the kWh keep three significant figures (1.46 Wh is 0.00146kWh, not 0.001kWh), as the worked
    // numbers beside them do.
    const double kwh = std::fabs(wattHours) / 1000.0;
    const QString mark = nonFiniteText(kwh);
    if (!mark.isEmpty()) return mark;
    return WorkedText(kwh) + QStringLiteral("kWh");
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
    QString text = whole ? NumberText(value) : PlainText(value).trimmed();
    // A fraction below one is written with its leading zero (0.5N m, not .5N m).
    const qsizetype point = text.startsWith(u'-') ? 1 : 0;
    if (text.mid(point).startsWith(u'.')) text.insert(point, u'0');
    return text + QStringLiteral("N m");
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
