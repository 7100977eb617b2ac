// The arithmetic of the meter and component-test windows, free of widgets.
#include "topics/instruments/MeterCalculations.h"

#include "platform/vb/Vb.h"
#include "values/Constants.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace topics::instruments {

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// A quotient, or 0 when the divisor is 0 or the result has no finite value.
double quotient(double numerator, double denominator) {
    if (denominator == 0) return 0;
    const double q = numerator / denominator;
    return std::isfinite(q) ? q : 0;
}

double powerOfTen(int exponent) {
    double p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

const char* const kE24[24] = {"1",   "1.1", "1.2", "1.3", "1.5", "1.6", "1.8", "2",   "2.2", "2.4", "2.7", "3",
                              "3.3", "3.6", "3.9", "4.3", "4.7", "5.1", "5.6", "6.2", "6.8", "7.5", "8.2", "9.1"};

struct BandColour {
    const char* name;
    int red, green, blue;
};
const BandColour kBands[10] = {
    {"BLACK", 0, 0, 0},      {"BROWN", 126, 64, 56},   {"RED", 255, 0, 0},  {"ORANGE", 253, 139, 0},
    {"YELLOW", 255, 255, 0}, {"GREEN", 0, 255, 0},     {"BLUE", 0, 0, 255}, {"VIOLET", 175, 18, 175},
    {"GREY", 180, 181, 184}, {"WHITE", 255, 255, 255},
};

// Bits: 0 upper left, 1 lower left, 2 upper right, 3 lower right, 4 top, 5 middle, 6 bottom.
constexpr std::array<uint8_t, 10> kSegments = {
    0b1011111,  // 0: all but the middle
    0b0001100,  // 1
    0b1110110,  // 2: top, upper right, middle, lower left, bottom
    0b1111100,  // 3
    0b0101101,  // 4: upper left, upper right, middle, lower right
    0b1111001,  // 5: top, upper left, middle, lower right, bottom
    0b1111011,  // 6
    0b0011100,  // 7: top, upper right, lower right
    0b1111111,  // 8
    0b0111101,  // 9: without the bottom
};

constexpr int kCapacitanceDraws = 8;

}  // namespace

double multiplierResistance(double volts, double fsd, double ra) {
    if (fsd == 0) return kInfinite;
    const double ratio = volts / fsd;
    double rm = ratio - ra;
    // A difference below the single-precision resolution of its terms is the rounding of V / FSD, not a
    // resistance: a range of exactly FSD x Ra needs no multiplier.
    if (std::fabs(rm) <= 4 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(ratio), std::fabs(ra))) rm = 0;
    return std::isnan(rm) ? kInfinite : rm;
}

Shunt shuntResistance(double range, double fsd, double ra) {
    Shunt s;
    s.difference = range - fsd;
    // At the FSD itself no current is left for a shunt: it is an open circuit.
    if (s.difference == 0) {
        s.ohms = kInfinite;
        return s;
    }
    s.ohms = quotient(fsd, s.difference) * ra;
    if (!std::isfinite(s.ohms)) s.ohms = 0;
    return s;
}

Loading meterLoading(double vin, double r1, double r2, double ohmsPerVolt) {
    Loading l;
    l.unloaded = quotient(r2, r2 + r1) * vin;
    l.meterOhms = ohmsPerVolt * vin;
    if (!std::isfinite(l.meterOhms)) l.meterOhms = 0;
    l.parallel = quotient(l.meterOhms * r2, l.meterOhms + r2);
    l.loaded = quotient(l.parallel * vin, l.parallel + r1);
    const double error = quotient(l.unloaded - l.loaded, l.unloaded) * 100;
    // The error is shown as its number text reads.
    const double magnitude = double(vb::Val(values::NumberText(std::fabs(error))));
    l.errorPercent = error < 0 ? -magnitude : magnitude;
    return l;
}

Overload overloadProtection(double vin, double rm) {
    Overload o;
    o.amplitude = vin / 5;
    o.meterVolts = quotient(1000, rm + 1000) * vin;
    if (!std::isfinite(o.meterVolts)) o.meterVolts = 0;
    // The input is peak to peak: each diode sees half of it, one way in each half-cycle.
    o.clamped = o.meterVolts / 2 > 0.6;
    o.meterAmplitude = o.meterVolts / 2 / 0.6 * kClampUnits;
    return o;
}

std::array<QString, 27> e24Series() {
    std::array<QString, 27> t;
    for (int i = 0; i < 24; ++i) t[size_t(i + 1)] = QString::fromLatin1(kE24[i]);
    return t;
}

std::array<QString, 11> bandColourNames() {
    std::array<QString, 11> t;
    for (int i = 0; i < 10; ++i) t[size_t(i)] = QString::fromLatin1(kBands[i].name) + u' ';
    return t;
}

void ColourNameToRgb(QString& name, QString& rgbText) {
    name = name.trimmed();
    for (const BandColour& b : kBands)
        if (name == QLatin1String(b.name)) {
            rgbText = QString::number(b.red + 256 * b.green + 65536 * b.blue);
            return;
        }
}

int goldBandColour() {
    return 212 + 256 * 175 + 65536 * 55;
}

int bandColour(int digit) {
    static const std::array<QString, 11> names = bandColourNames();
    QString name = digit >= 0 && digit <= 10 ? names[size_t(digit)] : QString();
    QString rgb = QStringLiteral("0");
    ColourNameToRgb(name, rgb);
    return rgb.toInt();
}

double seriesResistor(int index, int exponent) {
    // The empty entry 0 counts as no value, and a resistor of no value as 1 ohm.
    if (index < 1 || index > 24) return 1;
    return double(vb::Val(QString::fromLatin1(kE24[index - 1]))) * powerOfTen(exponent);
}

double snapToSeries(double ohms) {
    for (int k = 1; k <= 23; ++k)
        for (int v = 0; v <= 6; ++v) {
            const double lower = seriesResistor(k, v);
            const double upper = seriesResistor(k + 1, v);
            if (lower <= ohms && ohms <= upper) {
                const double midpoint = std::nearbyint(lower + (upper - lower) / 2);
                return ohms > midpoint ? upper : lower;
            }
        }
    return ohms;
}

QString bandDigits(double ohms) {
    QString t;
    if (ohms < 1000)
        t = values::PlainText(ohms) + u'R';
    else if (ohms < 1000000)
        t = values::PlainText(ohms / 1000) + u'k';
    else
        t = values::PlainText(ohms / 1000000) + u'M';
    t = t.mid(1, t.size() - 2);
    t.remove(u'.');
    return t;
}

ResistorDraw drawResistor(const std::function<double()>& rnd, const std::function<void()>& reseed) {
    ResistorDraw r;
    reseed();
    r.supply = 30 * rnd() + 1;
    reseed();
    const int index = int(std::nearbyint(24 * rnd()));
    r.exponent = int(std::nearbyint(6 * rnd()));
    r.ohms = snapToSeries(seriesResistor(index, r.exponent));
    return r;
}

std::array<int, 3> resistorBands(const ResistorDraw& r) {
    const QString digits = bandDigits(r.ohms);
    const int first = digits.size() > 0 ? digits[0].digitValue() : 0;
    const int second = digits.size() > 1 ? digits[1].digitValue() : 0;
    // Two digits and a multiplier, taken from the resistance itself (the empty series entry is 1 ohm whatever
    // exponent was drawn): 10 to 91 ohms multiply by 1 (black), 1 to 9.1 ohms by 0.1 (gold).
    int decade = 0;
    for (double d = 10; d <= r.ohms * (1 + 1e-12) && decade < 12; d *= 10) ++decade;
    const int multiplier = decade - 1;
    return {bandColour(first), bandColour(second), multiplier < 0 ? goldBandColour() : bandColour(multiplier)};
}

uint8_t sevenSegments(int digit) {
    return digit >= 0 && digit <= 9 ? kSegments[size_t(digit)] : 0;
}

double drawTestCapacitance(const std::function<double()>& rnd, double fallback) {
    for (int i = 0; i < kCapacitanceDraws; ++i) {
        const double c = 0.001 * rnd();
        if (c > 0) return c;
    }
    return fallback;
}

double reactanceAt1kHz(double farads) {
    return quotient(1, farads * values::kTwoPi * 1000);
}

double chargeShare(double time, bool discharging) {
    const double left = std::pow(10.0, -time);
    return discharging ? left : 1 - left;
}

int chargeNeedleAngle(double time, bool discharging) {
    return int(std::lround(140 - 100 * chargeShare(time, discharging)));
}

}  // namespace topics::instruments
