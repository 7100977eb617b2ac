// TunedCircuits: tuned circuits at resonance, Q and bandwidth with the series response in the graph window,
// coupled circuits and selectivity.
#include "topics/filters/TunedCircuits.h"
#include "values/Constants.h"

#include "drawing/Chart.h"
#include "drawing/Context.h"
#include "drawing/Equations.h"
#include "drawing/symbols/Passives.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/kit/Controls.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/kit/frames/ReactiveDrawing.h"
#include "values/Formatting.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <array>
#include <cmath>

namespace topics::filters {

using namespace topics::kit;
using kit::assignFinite;
using kit::capacitorH;
using kit::capacitorV;
using kit::earth;
using kit::inductorH;
using kit::inductorV;
using kit::phasorDiagram;
using kit::sineSource;
using kit::squared;
using kit::squareRoot;

namespace {

// The order is shared: tunedPages() and kTheory list their entries in this sequence, and
// drawPage(), presetDefaults() and valueEntered() compare their page argument with these names. A
// page that is added or moved has to change in all of these places together.
enum PageNumber { Resonant, Series, Parallel, QPage, Bandwidth, Coupling, Selective };

constexpr double kPi = values::kPi;
constexpr double kTwoPi = 2 * kPi;
// The applied voltage of the charted series circuit.
constexpr double kChartVolts = 100;

// 2 pi as a worked line writes it: pi and the factors with the digits the shown result needs.
template <size_t Count, typename Op>
kit::PiLine<Count> piFactors(const std::array<double, Count>& factors, Op op, double result, int most = 4) {
    // op receives pi apart from the other factors, because the line may write pi with fewer digits
    // than kPi holds. The limit most is 4 for the frequency lines; reactanceCalculation() raises
    // it to 7, since its results can be far larger.
    return kit::piLine<Count>(
        factors, [&](double pi, const std::array<double, Count>& f) { return op(pi, f); }, result, most);
}

// 1 / (2 pi root(a b)), the resonant frequency from the two factors.
double overRoot(double pi, const std::array<double, 2>& f) {
    // The two factors are interchangeable, so callers pass L and C in the order in which they
    // print them. For 0.003 and 1e-7 the product is 3e-10, its root 1.732e-5, and the result
    // 9188.81 Hz. There is no test for a zero product here; resonantFrequency() has one.
    return 1 / (2 * pi * std::sqrt(f[0] * f[1]));
}

// Every frequency of these pages is written through this one function with the same second
// argument. The digit search of the bandwidth line compares two such texts, so both sides have to
// be formatted alike.
QString frequencyText(double hertz) {
    return values::FrequencyText(hertz, 0);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is clamped to 16 bits,
// and NaN or infinity gives 0. That test has to come first, because clamping leaves a NaN as it is
// and converting one to int is undefined.
int cint(double v) {
    if (!std::isfinite(v)) return 0;
    return int(std::clamp(vb::roundHalfEven(v), -32768.0, 32767.0));
}

// Most pages copy this to a local m before they build their formulas. Functions with a parameter
// called x, such as value() and resonanceValues(), hide it inside their bodies.
QString x() {
    return kit::spacedTimes();
}

using T = TunedCircuits;
// Pages 0 to 4 share the capacitor and inductor buttons, and pages 1 to 4 the resistor button too,
// so an entry on any of those pages goes to the same three members.
const ValueButton kResistance{"Resistor R", "Resistance.", &T::TunedResistance, values::ResistanceText};
const ValueButton kCapacitance{"Capacitor C", "Capacitance.", &T::TunedCapacitance, values::CapacitanceText};
const ValueButton kInductance{"Inductor L", "Inductance.", &T::TunedInductance, values::InductanceText};

// The position of a button within its page matters: valueEntered() knows Current I2 as index 2 of
// the coupling page and relabels positions 1 and 2. The selectivity page names no calculation box
// height, and SelectivityPage() writes no calculation.
std::vector<Page> tunedPages() {
    const std::vector<ValueButton> rcl{kResistance, kCapacitance, kInductance};
    return {
        {.title = "Tuned Circuit at Resonance.", .buttons = {kCapacitance, kInductance}, .calcboxHeight = 167},
        {.title = "Series Circuit at Resonance.", .buttons = rcl, .calcboxHeight = 167},
        {.title = "Parallel Circuit at Resonance.", .buttons = rcl, .calcboxHeight = 200},
        {.title = "Finding the Q of a Tuned Circuit.", .buttons = rcl, .calcboxHeight = 148},
        {.title = "Tuned Circuit Bandwidth.", .buttons = rcl, .calcboxHeight = 148},
        {.title = "Coupling Tuned Circuits.",
         .buttons = {{"Induced Voltage", "Positive Voltage.", &T::InducedVoltage, values::VoltageText},
                     {"Current I1", "Current.", &T::CurrentI1, values::CurrentText},
                     {"Current I2", "Current.", &T::CurrentI2, values::CurrentText},
                     {"Time t", "Time.", &T::ChangeTime, values::TimeText}},
         .calcboxHeight = 148},
        {.title = "Selectivity.",
         .buttons = {{"Resistance R1", "Resistance.", &T::AcceptorResistance, values::ResistanceText},
                     {"Capacitance C1", "Capacitance.", &T::AcceptorCapacitance, values::CapacitanceText},
                     {"Inductance L1", "Inductance.", &T::AcceptorInductance, values::InductanceText},
                     {"Resistance R2", "Resistance.", &T::RejectorResistance, values::ResistanceText},
                     {"Capacitance C2", "Capacitance.", &T::RejectorCapacitance, values::CapacitanceText},
                     {"Inductance L2", "Inductance.", &T::RejectorInductance, values::InductanceText}}},
    };
}

// One row a page, in the order of PageNumber, with four slots for paragraphs; unused slots are
// null.
const kit::TheoryNotes kTheory[] = {
    {"Tuning rests on resonance. Series and parallel tuned circuits resonate at the frequency where the "
     "reactances of C and L are equal. As the frequency rises, the reactance of the capacitor falls in "
     "inverse proportion to it while that of the inductor rises linearly.",
     "At resonance a series tuned circuit offers the signal a low impedance, and a parallel tuned circuit a high "
     "one.",
     nullptr, nullptr},
    {"C and L fix the natural resonant frequency of a series RCL circuit, where its impedance Z is low: there the "
     "two reactances are equal and their opposing voltages cancel.",
     "At resonance the impedance of the series circuit is no less than R, and away from resonance it is high. "
     "Such a circuit is called an acceptor.",
     "Changing C or L moves the resonant frequency, while the two reactances stay equal at it. This is tuning, "
     "or frequency selection.",
     nullptr},
    {"The parallel tuned circuit, a rejector, has a high impedance at resonance and a low one elsewhere. A very "
     "large R (above 100 megohms) makes the impedance at resonance very high: there the currents of L and C "
     "cancel, so Z equals R, and away from resonance it falls below R.",
     "At resonance the currents in L and C, equal because Xc equals XL, cancel: they are in antiphase, at 180\u00b0 "
     "phase opposition, so the supply current is the current in R alone.",
     nullptr, nullptr},
    {"Q is the factor by which a series tuned circuit magnifies the applied signal. At resonance XL equals Xc, "
     "and Q = XL / R, where R is the series loss resistance.",
     "R damps the response: a larger R relative to XL lowers the magnification and widens the bandwidth f2 - f1.",
     "The parallel circuit, with R in series with L, shares this f and Q only when Q is high, about 10 or more: it "
     "resonates at f \u00d7 \u221a(1 - 1 / Q\u00b2), below f, and when R is larger than \u221a(L / C), a Q below 1, "
     "it has no resonance at all.",
     nullptr},
    {"A high Q gives a sharp response that peaks at resonance. The bandwidth is the band of frequencies about f "
     "inside the 0.707 (70.7%) points of the peak; a wider bandwidth means a lower Q and a flatter curve. Vary R "
     "to see the effect.",
     "The graph window plots, on its vertical scale, the relative current through the series circuit on both "
     "sides of resonance: the smaller R, the steeper the fall either side of the peak.",
     "At resonance the impedance of the series circuit is low, and the current through C, L and R is the applied "
     "voltage divided by Z. R damps the circuit, lowering Q and widening the bandwidth at the cost of gain.",
     nullptr},
    {"Mutual inductance: a changing current in the primary coil L1 induces an EMF (a voltage) in the secondary "
     "coil L2. The mutual inductance is one henry when a primary current changing at one ampere per second "
     "induces one volt in L2.",
     nullptr, nullptr, nullptr},
    {"Cin passes the input frequencies f1 to f3. The series acceptor shorts frequencies near f1 to ground, the "
     "parallel rejector, tuned near f3, blocks those, and Cout offers a low-reactance path to the wanted f2.",
     "The circuit as a whole removes the frequencies on either side of f2.", nullptr, nullptr},
};

// The result is 0 when there is no resonance to work out. The test root > 0 turns away a zero C or
// L, and also a NaN root from a negative product, since any comparison with NaN is false. With 100
// nF and 3 mH the root is 1.732e-5 and f is 9188.81 Hz.
double resonantFrequency(double farads, double henries) {
    double f = 0;
    const double root = std::sqrt(farads * henries);
    if (root > 0) assignFinite(f, 1 / (kTwoPi * root));
    return f;
}

// The results go through references that should hold 0 beforehand, because a reactance that is not
// finite is not stored. With f at 0 the quotient for xc is infinite, so xc keeps what it had, and
// xl becomes 0. At 9188.81 Hz, 100 nF and 3 mH both come to 173.205 ohms, which is root(L / C).
void reactancesAt(double f, double farads, double henries, double& xc, double& xl) {
    assignFinite(xc, 1 / (f * kTwoPi * farads));
    assignFinite(xl, f * kTwoPi * henries);
}

// Writes the figures and formulas of the pictures with one fixed size; the lines of the
// calculation box call text() directly.
void value(int x, int y, const QString& s, int colour) {
    text(x, y, s, colour, 8, true);
}

// The picture's pen position after DrawCommands, in the caller's units.
QPoint penPoint() {
    // Takes XOffset off again, because the drawing helpers are given coordinates without it. It
    // has to be read straight after commands(), before another drawing call moves the pen. With no
    // current picture the point is (0, 0).
    picture::PictureBox* p = drawing::CurrentPicture;
    if (!p) return {};
    return {cint(p->CurrentX - drawing::XOffset), cint(p->CurrentY)};
}

// A response curve sketched from fixed coordinates: two exponential flanks joined by the half ellipse of the peak.
struct Sketch {
    // The sketches are filled by position, so the order of these fields is part of their
    // definition.
    int colour;
    // Shape of a flank: a stretches it sideways, b is its height factor and c shifts it down the
    // picture. A flank meets the peak at y = b / 2 + c, and that must equal py or the curve shows
    // a step. For kQ100 it is 120 / 2 - 37 = 23.
    double a, b, c;
    // Centre of the half ellipse. The flanks begin 5 units to either side of px, at the ends of
    // the ellipse.
    int px, py;
};
// The three Q curves share px 320, so a single centre marker serves them all. From Q 100 to Q 25
// the sideways stretch grows (45, 75, 100) while the height factor falls (120, 60, 30), which
// makes the curve wider and flatter.
const Sketch kQ100{6, 45, 120, -37, 320, 23};
const Sketch kQ50{2, 75, 60, 63, 320, 93};
const Sketch kQ25{12, 100, 30, 112, 320, 127};
// The bandwidth page draws its markers for this curve at fixed coordinates instead of through
// halfPowerMarkers(), so a change here means moving those lines as well.
const Sketch kBandwidthSketch{4, 45, 120, -10, 200, 50};

// Draws from left to right: the left flank in towards the peak, the half ellipse, then the right
// flank outwards. Here xl and xr are the x positions where the flanks meet the ellipse, not
// reactances.
void responseSketch(const Sketch& s) {
    const double xl = double(s.px - 5), xr = double(s.px + 5);
    // The curve points are passed with XOffset and YScale already applied, whereas circle() is
    // given plain picture units. Applying them to both or to neither would part the flanks from
    // the peak.
    const double offset = double(drawing::XOffset), scale = drawing::YScale;
    // The expression comes to 1.5 - 10^-a, so it grows with a, and since y runs downwards the
    // curve falls away from the peak. For kQ100 it gives y 23 at a = 0 and about y 140 at a = 1.6.
    // halfPowerMarks() inverts this formula, so the two must change together.
    const auto height = [&](double a) { return (2.5 - (kit::decay(a) + 1)) * s.b + s.c; };
    // Counts down so that the points come in order from the outer end. For kQ100 the flank runs
    // from x 315 - 1.6 x 45 = 243 to x 315.
    for (double a = 1.6; a >= 0; a -= 0.005) kit::curvePoint(xl - a * s.a + offset, height(a) * scale, s.colour);
    // The radius 5 with aspect 0.5 makes the arch 2.5 units high, which is the 2.5 that
    // halfPowerMarks() takes from py to find the peak.
    circle(0, double(s.px), double(s.py), 5, s.colour, 0.5, values::kRadiansPerDegree, 180 * values::kRadiansPerDegree);
    kit::forEachCurveStep([&](double a) { kit::curvePoint(xr + a * s.a + offset, height(a) * scale, s.colour); });
}

// Where a sketched curve is at 70.7% of its peak above the frequency axis (y 170, under the marker lines): the
// level, and the two frequencies f1 and f2 where its flanks cross it. The peak is the top of the half ellipse
// (radius 5, aspect 0.5); a flank stands (1.5 - 10^-a) b + c at a of the way out.
struct HalfPowerMarks {
    // These are picture coordinates, not electrical values: level is a y, f1 and f2 are x
    // positions.
    double level, f1, f2;
};
HalfPowerMarks halfPowerMarks(const Sketch& s) {
    constexpr double axis = 170;
    const double peak = s.py - 2.5;
    const double level = axis - values::kInvSqrt2 * (axis - peak);
    // Solves level = (1.5 - 10^-a) b + c for a. The level has to lie on the flank: (level - c) / b
    // must be at least 0.5, where the flank starts, and below 1.5, which it only approaches. Below
    // 0.5 a turns negative, and from 1.5 on the logarithm has no finite value.
    const double a = -std::log10(1.5 - (level - s.c) / s.b);
    return {level, s.px - 5 - a * s.a, s.px + 5 + a * s.a};
}

// The three dash-dot markers of one curve, the level line and its label.
void halfPowerMarkers(const Sketch& s, const QString& label, int labelX) {
    const HalfPowerMarks m = halfPowerMarks(s);
    // The markers start at y 30 and are 140 long, so they end at y 170, the frequency axis that
    // halfPowerMarks() measures from.
    line(3, m.f1, 30, 0, 140, s.colour);
    line(3, m.f2, 30, 0, 140, s.colour);
    // The line runs from x 240 to 398, just short of the labels, which the Q page puts at x 400.
    line(3, 240, m.level, 158, 0, s.colour);
    text(labelX, cint(m.level - 10), label, s.colour);
}

}  // namespace

// ---- The figures ----

Resonance tunedCircuitResonance(double farads, double henries) {
    // f comes first because the other three figures are worked from it. If it stays 0, the
    // quotient for Xc is not finite and is not stored. The impedance z is not worked here, and
    // page 0 does not show it. With 100 nF and 3 mH, w is 57735 and both reactances are 173.205
    // ohms.
    Resonance r;
    r.f = resonantFrequency(farads, henries);
    assignFinite(r.w, r.f * kTwoPi);
    assignFinite(r.xc, 1 / (kTwoPi * r.f * farads));
    assignFinite(r.xl, kTwoPi * r.f * henries);
    return r;
}

// Z is worked in full from R and the difference of the reactances, though at resonance the
// difference is no more than a rounding remainder and Z comes out as R: 250 ohms gives 250 ohms.
// When there is no f, both reactances stay at their initial value.
Resonance seriesResonance(double ohms, double farads, double henries) {
    Resonance r;
    const double root = std::sqrt(farads * henries);
    if (root > 0) assignFinite(r.f, 1 / (root * 2 * kPi));
    assignFinite(r.xc, 1 / (kTwoPi * r.f * farads));
    assignFinite(r.xl, kTwoPi * r.f * henries);
    const double d = r.xc - r.xl;
    assignFinite(r.z, std::sqrt(ohms * ohms + d * d));
    return r;
}

// Z is the product of XL, R and Xc over root(XL² Xc² + R² (XL - Xc)²). At resonance the second
// term vanishes and Z is R: with 250 ohms and reactances of 173.205 the quotient is 7,500,000 /
// 30,000 = 250.
Resonance parallelResonance(double ohms, double farads, double henries) {
    Resonance r;
    r.f = resonantFrequency(farads, henries);
    reactancesAt(r.f, farads, henries, r.xc, r.xl);
    double p = 0, d = 0;
    assignFinite(p, r.xl * ohms * r.xc);
    const double split = r.xl - r.xc;
    assignFinite(d, std::sqrt(double(r.xl * r.xl * r.xc * r.xc) + double(ohms * ohms) * double(split * split)));
    // The divisor is 0 when both reactances are 0, as they are when no resonant frequency could be
    // worked; z then keeps its initial value. With R at 0 the divisor is still positive and Z
    // comes out as 0.
    if (d != 0) assignFinite(r.z, p / d);
    return r;
}

// Q is XL / R with R taken as a series loss. For 100 ohms, 100 nF and 3 mH it is 173.205 / 100 =
// 1.732, and the bandwidth is 9188.81 / 1.732, about 5305 Hz.
QualityFactor qualityFactor(double ohms, double farads, double henries) {
    QualityFactor q;
    q.f = resonantFrequency(farads, henries);
    reactancesAt(q.f, farads, henries, q.xc, q.xl);
    if (ohms != 0) assignFinite(q.q, q.xl / ohms);
    // A Q of 0, left by 0 ohms or by a missing resonance, becomes 1 so that the division below has
    // a divisor; the bandwidth then equals f. fillResponseGraph() works its own Q without this
    // fallback.
    if (q.q == 0) q.q = 1;
    assignFinite(q.bandwidth, q.f / q.q);
    return q;
}

// Fills four lists that belong together by index: frequency, label, level and whether the level
// could be worked. Each row adds one entry to each, also when its calculation fails, because
// fillResponseGraph() reads them with one common index.
ResponseChart responseChart(double ohms, double farads, double henries) {
    ResponseChart chart;
    const double f = resonantFrequency(farads, henries);
    // The sweep covers f / 4 to 2.25 f in 101 rows, f / 50 apart. Resonance falls midway between
    // two rows: i = 37 is at 0.99 f and i = 38 at 1.01 f, so the exact peak is not itself a row.
    // With f at 0 the step is 0 too and no row gives a level.
    const double step = 2 * f / 100;
    double at = f / 4;
    const double lTwoPi = henries * kTwoPi;
    for (int i = 0; i <= 100; ++i, at += step) {
        chart.frequencies.push_back(at);
        chart.labels << frequencyText(at);
        const double xc = 1 / (farads * kTwoPi * at);
        const double xl = at * lTwoPi;
        const double z = std::sqrt((xc - xl) * (xc - xl) + ohms * ohms);
        // The voltage across R follows the current through the series circuit, so this is the
        // current response. kChartVolts cancels in the next line, leaving 20 log10(R / Z). For 100
        // ohms, 100 nF and 3 mH the first row has Xc 692.8 and XL 43.3, so Z is 657.2, the voltage
        // 15.2 and the level about -16.4 dB.
        const double vr = kChartVolts / z * ohms;
        const double level = 20 * std::log(double(vr / kChartVolts)) / std::log(10.0);
        // With 0 ohms there is no voltage across R and its logarithm is not finite. Such a row
        // gets a filler level of 0 and a false in worked, and that flag alone tells it from a true
        // 0 dB.
        const bool ok = std::isfinite(level) && vr > 0;
        chart.levels.push_back(ok ? level : 0.0);
        chart.worked.push_back(ok);
    }
    // The half-power line, 3 dB (a factor of 1 / root 2 in voltage) below the level at resonance.
    double xc = 0, xl = 0;
    // The level at resonance is worked apart from the rows, since none of them lies exactly on f.
    // There Z is practically R, so the peak is about 0 dB and the reference about -3.01 dB. With 0
    // ohms the logarithm is not finite and the reference is set to 0.
    reactancesAt(f, farads, henries, xc, xl);
    const double z0 = std::sqrt((xc - xl) * (xc - xl) + ohms * ohms);
    const double peak = 20 * std::log10(ohms / z0);
    if (!assignFinite(chart.reference, peak + 20 * std::log10(values::kInvSqrt2))) chart.reference = 0;
    return chart;
}

// M = E / (dI / dt), taken as a magnitude, so the order of the two currents does not matter. For
// 0.02 V and a change from 5 mA to 2 mA in 1 ms the rate is -3 A/s and M is 6.67 mH.
double mutualInductance(double volts, double i1, double i2, double seconds) {
    // Equal currents or no time leave no rate to divide by. The 0 returned here looks the same as
    // the M of a 0 V input, so the coupling page tests the currents and the time itself.
    if (i2 == i1 || seconds == 0) return 0;
    double m = 0;
    const double rate = (i2 - i1) / seconds;
    // Tested again because the quotient can still underflow to 0 over a very long time, or
    // overflow to infinity over a very short one.
    if (rate != 0 && std::isfinite(rate)) assignFinite(m, std::fabs(volts / rate));
    return m;
}

namespace {

// Q as XL / R, 1 only where there is no ratio, so the bandwidth stays f / Q.
double ratioQ(double xl, double ohms) {
    // The ratio starts at 0, so 0 ohms, a quotient that is not finite and an XL of 0 all end in
    // the same fallback.
    double ratio = 0;
    if (ohms != 0) assignFinite(ratio, xl / ohms);
    return ratio > 0 ? ratio : 1;
}

}  // namespace

// Works the series acceptor first and the parallel rejector after it; the two share no values. An
// acceptor of 100 ohms, 100 nF and 25 mH has root(LC) = 5e-5, so f1 is 3183.1 Hz, XL 500 ohms, Q 5
// and the bandwidth 636.6 Hz.
Selectivity selectivity(double r1, double c1, double l1, double r2, double c2, double l2) {
    Selectivity s;
    const double root1 = std::sqrt(double(l1 * c1));
    if (root1 > 0) assignFinite(s.f1, 1 / (root1 * kTwoPi));
    assignFinite(s.xl1, s.f1 * kTwoPi * l1);
    if (s.f1 != 0) assignFinite(s.xc1, 1 / (s.f1 * kTwoPi * c1));
    const double d = s.xl1 - s.xc1;
    assignFinite(s.z1, std::sqrt(d * d + r1 * r1));
    s.q1 = ratioQ(s.xl1, r1);
    if (s.q1 != 0) assignFinite(s.bw1, s.f1 / s.q1);

    // The rejector's coil resistance pulls its resonance below 1 / 2 pi root(LC): w0 = root(1 / LC - R^2 / L^2).
    double radicand = 0;
    // A radicand that is not finite, as with a zero L2 or C2, is set to -1 so that it takes the
    // same way out as a truly negative one: no resonance. For 10 ohms, 1 uF and 0.25 H it is
    // 4,000,000 - 1,600 = 3,998,400, whose root 1999.6 gives f2 = 318.25 Hz.
    if (!assignFinite(radicand, 1 / (l2 * c2) - (r2 * r2) / (l2 * l2))) radicand = -1;
    if (radicand > 0) assignFinite(s.f2, std::sqrt(radicand) / kTwoPi);
    s.rejects = s.f2 > 0;
    // The remaining rejector figures keep their initial values from here on. SelectivityPage()
    // tests rejects before it shows any of them.
    if (!s.rejects) return s;
    assignFinite(s.xl2, s.f2 * kTwoPi * l2);
    // At resonance the rejector is equivalent to a resistance of L / (C R), which grows as the
    // coil resistance falls: 0.25 / (1e-6 x 10) is 25,000 ohms.
    if (c2 * r2 != 0) assignFinite(s.zd, l2 / (c2 * r2));
    s.q2 = ratioQ(s.xl2, r2);
    if (s.q2 != 0) assignFinite(s.bw2, s.f2 / s.q2);
    return s;
}

// ---- The window ----

TunedCircuits::TunedCircuits()
    : ReactiveWindow(kit::reactiveFrame(QStringLiteral("TunedCircuits")), tunedPages(), kTheory) {}

// Sets the values of all pages at once, whichever page asks; only the resistance depends on the
// page.
void TunedCircuits::presetDefaults(int page) {
    TunedCapacitance = 1e-7;
    TunedInductance = 0.003;
    // With the C and L above, XL is 173.2 ohms, so 100 ohms gives the bandwidth page a Q of 1.73,
    // while 250 ohms gives the others 0.69. The lower value makes the charted peak sharper.
    TunedResistance = page == Bandwidth ? 100 : 250;
    InducedVoltage = 0.02;
    CurrentI1 = 0.005;
    CurrentI2 = 0.002;
    ChangeTime = 0.001;
    AcceptorResistance = 100;
    AcceptorCapacitance = 1e-7;
    AcceptorInductance = 0.025;
    RejectorResistance = 10;
    RejectorCapacitance = 1e-6;
    RejectorInductance = 0.25;
}

// Puts the two currents in rising order, but only once I2 has been entered; an entry of I1 alone
// changes nothing else. With I1 at 5 mA, entering 2 mA for I2 leaves I1 = 2 mA and I2 = 5 mA. The
// presets have I1 above I2, so drawing code must cope with both orders.
void TunedCircuits::valueEntered(int page, int index) {
    if (page != Coupling || index != 2 || !(CurrentI1 > CurrentI2)) return;
    std::swap(CurrentI1, CurrentI2);
    // Both labels show the currents as stored, so the panel agrees with the picture.
    const bool latch = values::InputLatch;
    // Held only around the two captions and then put back to its earlier state instead of to
    // false, so a caller that had already set it keeps it set.
    values::InputLatch = true;
    // Positions 1 and 2 are the buttons Current I1 and Current I2 of the page. A label may be
    // absent, hence the tests of size and pointer.
    for (int i : {1, 2})
        if (size_t(i) < InputLabel.size() && InputLabel[size_t(i)])
            InputLabel[size_t(i)]->setCaption(values::CurrentText(i == 1 ? CurrentI1 : CurrentI2));
    values::InputLatch = latch;
}

// Each page works its figures afresh from the members whenever it is drawn, so no result has to be
// kept in step with an entry. A page number outside the enum draws nothing.
void TunedCircuits::drawPage(int page) {
    switch (page) {
        case Resonant:
            TunedCircuitResonancePage();
            break;
        case Series:
            SeriesResonancePage();
            break;
        case Parallel:
            ParallelResonancePage();
            break;
        case QPage:
            TunedCircuitQPage();
            break;
        case Bandwidth:
            TunedCircuitBandwidthPage();
            break;
        case Coupling:
            CouplingTunedCircuitsPage();
            break;
        case Selective:
            SelectivityPage();
            break;
        default:
            break;
    }
}

// ---- Page 0: tuned circuits at resonance ----

void TunedCircuits::TunedCircuitResonancePage() {
    // The page comes in two parts that use the same helpers: the picture first, then, after
    // beginCalculation(), the worked lines in the calculation box. Moving a call across that point
    // moves its output as well, and its coordinates fit only its own part.
    captionPage();
    const double c = TunedCapacitance, l = TunedInductance;
    const Resonance r = tunedCircuitResonance(c, l);
    const QString m = x();

    commands(225, 45, QStringLiteral("C0 R60 BD56 L60 R30 D20 BU76 U20"));
    text(40, 130, QStringLiteral("Series Tuned Circuit."), 0);
    text(190, 130, QStringLiteral("Parallel Tuned Circuit."), 0);
    fraction(185, 230, QStringLiteral("Xc"), true, QStringLiteral("1"), QStringLiteral("w") + m + QStringLiteral("C"),
             9, 8, true);
    value(430, 230, QStringLiteral("XL = w") + m + QStringLiteral("L"), 12);

    commands(270, 270, QStringLiteral("C8 U70 BD70 R150 U70"));
    line(0, 415, 195, -140, 70, 12);
    text(310, 278, QStringLiteral("Increasing freq ") + vb::Chr(62) + vb::Chr(62), 6);
    // The marker stands where the two fixed curves cross. At x 318 the XL line is at y 195 + 97 /
    // 2 = 243.5 and the Xc curve at about 241.7. Neither depends on the entered values, so the
    // picture shows the principle, not the scale.
    line(2, 318, 200, 0, 70, 4);
    value(328, 195, QStringLiteral("f"), 6);
    smallDot(255, 45, 0);
    smallDot(255, 101, 0);
    const double offset = double(drawing::XOffset), scale = drawing::YScale;
    // The same exponential shape as the flanks of the response sketches. It starts at y 195 and
    // flattens towards y 265; as y runs downwards, this is a reactance that falls while the
    // frequency rises to the right.
    kit::forEachCurveStep([&](double a) {
        const double y = 2.5 - (kit::decay(a) + 1);
        kit::curvePoint(a * 90 + 275 + offset, (y * 70 + 160) * scale, 9);
    });

    acCapacitorV(90, 20, QString(), 6, c);
    acCapacitorV(225, 45, QString(), 6, c);
    value(420, 20, QStringLiteral("C = ") + values::CapacitanceText(c), 4);
    inductorV(90, 71, false, QString(), 3, 12, l);
    inductorV(285, 46, false, QString(), 3, 12, l);
    value(420, 35, QStringLiteral("L = ") + values::InductanceText(l), 12);
    value(420, 50, QStringLiteral("Resonate f = ") + frequencyText(r.f), 6);
    value(420, 65, QStringLiteral("w = ") + values::DecimalText(r.w, -1), 2);
    value(420, 80, QStringLiteral("Xc = ") + values::ResistanceText(r.xc), 9);
    value(420, 95, QStringLiteral("XL = ") + values::ResistanceText(r.xl), 12);

    value(-20, 240, QStringLiteral("w = 2") + m + QStringLiteral("pi") + m + QStringLiteral("freq"), 2);
    value(60, 275, QStringLiteral("1"), 6);
    value(-20, 280, QStringLiteral("f = "), 6);
    line(0, 20, 288, 85, 0, 6);
    vb::skip([&] {
        drawing::PrintTextThenRoot(20, 293, QStringLiteral("2") + m + QStringLiteral("pi"),
                                   QStringLiteral("L") + m + QStringLiteral("C"), 6, 8, true);
    });

    beginCalculation(*this);
    const int k = kCalculationColour;
    // pi and f with the digits that give w as N writes it (2 x 3.142 x 0.00159 is 0.00999, not the 0.0100 shown).
    const QString wShown = N(r.w);
    const auto wLine = kit::piLineUntil<1>(
        {r.f}, [](double pi, const std::array<double, 1>& f) { return 2 * pi * f[0]; },
        [&](double worked) { return N(worked) == wShown; });
    text(10, 25,
         QStringLiteral("w = 2") + m + wLine.pi + m + wLine.rest.texts[0] + QStringLiteral(" = ") + N(r.w), k);
    // w and the typed L and C carry the digits the reactances as shown need (12.345H, not 12.35H).
    const auto xlFactors = kit::workedFactors<2>(
        {r.w, l}, [](const std::array<double, 2>& v) { return v[0] * v[1]; }, r.xl, values::ResistanceText);
    text(10, 50,
         QStringLiteral("XL = ") + xlFactors.texts[0] + m + xlFactors.texts[1] + QStringLiteral(" = ") + N(r.xl) +
             QStringLiteral(" = ") + values::ResistanceText(r.xl),
         k);
    const auto xcFactors = kit::workedFactors<2>(
        {r.w, c}, [](const std::array<double, 2>& v) { return 1 / (v[0] * v[1]); }, r.xc, values::ResistanceText);
    // fraction() returns the x where its print ends. The result is placed from there, because the
    // number of digits in the denominator changes with the values.
    const int end = fraction(10, 75, QStringLiteral("Xc"), true, QStringLiteral("1"),
                             xcFactors.texts[0] + m + xcFactors.texts[1], k);
    text(end + 10, 75, QStringLiteral("= ") + N(r.xc) + QStringLiteral(" = ") + values::ResistanceText(r.xc), k);
    text(10, 105, QStringLiteral("f = "), k);
    // The root sign starts where the shown digits of pi end, so it never runs through them.
    auto fLine = piFactors<2>({l, c}, overRoot, r.f);
    const QString fTail = QStringLiteral("= ") + N(r.f) + QStringLiteral(" = ") + frequencyText(r.f);
    // Where pi's digits would push the result past the box's edge, the line writes pi by its name.
    const double room = Calcbox ? double(Calcbox->pixelWidth()) - 4 : 1e9;
    // The sum repeats the layout drawn below: the start at 50, the text up to the root, a gap of
    // 10, the factors, 30 for the root sign and the gap behind it, and the result. A change of
    // spacing below has to be made here too.
    if (50 + printedWidth(QStringLiteral("2") + m + fLine.pi + m) + 10 +
            printedWidth(fLine.rest.texts[0] + m + fLine.rest.texts[1]) + 30 + printedWidth(fTail) >
        room) {
        fLine.pi = QStringLiteral("pi");
        // The digits of L and C were chosen to go with a rounded pi. Once pi stands by name they
        // are chosen again against its full value, so that the line still gives the frequency
        // shown.
        fLine.rest = kit::workedFactors<2>(
            {l, c}, [](const std::array<double, 2>& v) { return overRoot(kPi, v); }, r.f, frequencyText);
    }
    // text() returns the width it printed, so the start is added to get a position, whereas
    // squareRoot() returns the x where it ended. The bar can be drawn only after both, as its
    // length depends on them.
    const int start = 50 + text(50, 115, QStringLiteral("2") + m + fLine.pi + m, k);
    const int p = squareRoot(start + 10, 115, QString(), false, fLine.rest.texts[0] + m + fLine.rest.texts[1], k);
    lineTo(50, 108, double(p), 108, k);
    text(p + 10, 105, fTail, k);
    // Sets the numerator over the middle of the bar: for a bar from 50 to 250 this is x 150.
    text(cint((p - 50) / 2.0 + 50), 94, QStringLiteral("1"), k);
}

// ---- Page 1: series circuit at resonance ----

namespace {

// The resonant frequency worked as 1 over 2 x pi x the root of C x L, with its result after the bar.
// Where pi's digits would push the result past the box's edge (room), the line writes pi by its name.
void resonanceCalculation(double f, double c, double l, int oneY, double room) {
    const int k = kCalculationColour;
    const QString m = x();
    text(10, 25, QStringLiteral("f = "), k);
    auto line = piFactors<2>({c, l}, overRoot, f);
    const QString tail = QStringLiteral(" = ") + N(f) + QStringLiteral(" = ") + frequencyText(f);
    // Same reckoning as on page 0, with the line starting at 40. The constants mirror the
    // positions used below and have to change with them.
    const double wide = 40 + printedWidth(QStringLiteral("2") + m + line.pi + m) + 10 +
                        printedWidth(line.rest.texts[0] + m + line.rest.texts[1]) + 30 + printedWidth(tail);
    if (wide > room) {
        // Both parts change together: the factors are worked out anew to suit the full pi that the
        // name stands for.
        line.pi = QStringLiteral("pi");
        line.rest = kit::workedFactors<2>(
            {c, l}, [](const std::array<double, 2>& v) { return overRoot(kPi, v); }, f, frequencyText);
    }
    const int start = 40 + text(40, 30, QStringLiteral("2") + m + line.pi + m, k);
    const int p = squareRoot(start + 10, 30, QString(), false, line.rest.texts[0] + m + line.rest.texts[1], k);
    lineTo(40, 25, double(p), 25, k);
    text(cint((p - 40) / 2.0 + 45), oneY, QStringLiteral("1"), k);
    text(p + 10, 30, tail, k);
}

// The reactance lines of pages 1 and 2.
void reactanceCalculation(const Resonance& r, double c, double l, int xcY, int xlY) {
    const int k = kCalculationColour;
    const QString m = x();
    // A large reactance (1224744.87 at 150000H) needs the frequency to nine decimals to give its own two.
    const auto xcLine = piFactors<2>(
        {r.f, c}, [](double pi, const std::array<double, 2>& a) { return 1 / (2 * pi * a[0] * a[1]); }, r.xc, 7);
    const auto xlLine = piFactors<2>(
        {r.f, l}, [](double pi, const std::array<double, 2>& a) { return 2 * pi * a[0] * a[1]; }, r.xl, 7);
    const int end = fraction(10, xcY, QStringLiteral("Xc"), true, QStringLiteral("1"),
                             QStringLiteral("2") + m + xcLine.pi + m + xcLine.rest.texts[0] + m +
                                 xcLine.rest.texts[1],
                             k);
    text(end + 10, xcY, QStringLiteral(" = ") + N(r.xc) + QStringLiteral(" = ") + values::ResistanceText(r.xc), k);
    text(10, xlY,
         QStringLiteral("XL = 2") + m + xlLine.pi + m + xlLine.rest.texts[0] + m + xlLine.rest.texts[1] +
             QStringLiteral(" = ") + N(r.xl) + QStringLiteral(" = ") + values::ResistanceText(r.xl),
         k);
}

// The value column of pages 1 and 2, a line every 15 units from y.
void resonanceValues(int x, int y, double ohms, double farads, double henries, const Resonance& r, int zColour) {
    value(x, y, QStringLiteral("R = ") + values::ResistanceText(ohms), 9);
    value(x, y + 15, QStringLiteral("C = ") + values::CapacitanceText(farads), 5);
    value(x, y + 30, QStringLiteral("L = ") + values::InductanceText(henries), 12);
    value(x, y + 45, QStringLiteral("Resonate Freq = ") + frequencyText(r.f), 2);
    value(x, y + 60, QStringLiteral("Xc = ") + values::ResistanceText(r.xc), 5);
    value(x, y + 75, QStringLiteral("XL = ") + values::ResistanceText(r.xl), 12);
    value(x, y + 90, QStringLiteral("Impedance Z = ") + values::ResistanceText(r.z), zColour);
}

// The phasor diagram of pages 1 and 2 with its two-line note. In series, XL and Xc cancel and Z lies along R.
// In parallel the branches share the voltage, so it is their currents that add as phasors: IC leads (up), IL lags
// (down), they cancel at resonance, and the supply current is IR alone.
void cancellingVectors(int textX, int textY, int originX, int originY, const Resonance& r, double ohms,
                       bool parallel) {
    if (!parallel) {
        text(textX, textY, QStringLiteral("Impedance vectors"), 0);
        text(textX + 5, textY + 15, QStringLiteral("XL and Xc cancel"), 0);
        phasorDiagram(originX, originY, 230, r.xl, r.xc, ohms, 12, 5, 9, 6, QStringLiteral("XL"),
                      QStringLiteral("Xc"), QStringLiteral("R"), QStringLiteral("Z"));
        return;
    }
    text(textX, textY, QStringLiteral("Current phasors"), 0);
    text(textX + 5, textY + 15, QStringLiteral("IL and IC cancel"), 0);
    // The lengths are reciprocals because at a common voltage each current is V / X or V / R; a
    // zero value would make one infinite, so only the note is written then. With 250 ohms and
    // reactances of 173.205 they are 0.00577 up, 0.00577 down and 0.004 along, so only the last
    // remains.
    if (r.xl > 0 && r.xc > 0 && ohms > 0)
        phasorDiagram(originX, originY, 230, 1 / r.xc, 1 / r.xl, 1 / ohms, 5, 12, 9, 6, QStringLiteral("IC"),
                      QStringLiteral("IL"), QStringLiteral("IR"), QStringLiteral("I"));
}

// The formulas of f, Xc and XL that pages 1 and 2 print beside their circuits.
void resonanceFormulas(int barLength, int oneX, bool rootGap) {
    const QString m = x();
    value(oneX, 200, QStringLiteral("1"), 2);
    line(0, 10, 215, double(barLength), 0, 2);
    value(-20, 215, QStringLiteral("f = "), 2);
    const int end = 10 + text(10, 220, QStringLiteral("2") + m + QStringLiteral("pi") + m, 2, 8, true);
    // rootGap moves the root sign 10 units on from the text before it; page 2 asks for this and
    // page 1 does not.
    squareRoot(rootGap ? end + 10 : end, 220, QString(), false, QStringLiteral("C") + m + QStringLiteral("L"), 2, 8,
               true);
    fraction(-20, 245, QStringLiteral("Xc"), true, QStringLiteral("1"),
             QStringLiteral("2") + m + QStringLiteral("pi") + m + QStringLiteral("F") + m + QStringLiteral("C"), 5, 8,
             true);
    value(-20, 270,
          QStringLiteral("XL = 2") + m + QStringLiteral("pi") + m + QStringLiteral("F") + m + QStringLiteral("L"), 12);
}

}  // namespace

// Shares its value column, phasors, formulas and the first three worked lines with page 2 through
// the helpers above, so a change in those shows on both pages. What belongs to this page alone is
// the circuit and the impedance root(R² + (Xc - XL)²).
void TunedCircuits::SeriesResonancePage() {
    captionPage();
    const double rr = TunedResistance, c = TunedCapacitance, l = TunedInductance;
    const Resonance r = seriesResonance(rr, c, l);

    commands(180, 85, QStringLiteral("c0 u60 r100 bd160 l100 u60"));
    sineSource(165, 107, 4);
    resistorV(280, 25, QString(), 9, rr);
    acCapacitorV(280, 80, QString(), 5, c);
    inductorV(280, 129, false, QString(), 3, 12, l);
    resonanceValues(350, 190, rr, c, l, r, 4);
    cancellingVectors(430, 160, 420, 100, r, rr, false);

    resonanceFormulas(90, 45, false);
    squareRoot(-20, 295, QStringLiteral("Z"), true,
               QStringLiteral("R") + squared() + QStringLiteral(" + (Xc - XL)") + squared(), 4, 8, true);

    beginCalculation(*this);
    resonanceCalculation(r.f, c, l, 13, Calcbox ? double(Calcbox->pixelWidth()) - 4 : 1e9);
    reactanceCalculation(r, c, l, 55, 90);
    const int k = kCalculationColour;
    const int end = squareRoot(10, 125, QStringLiteral("Z"), true,
                               N(rr) + squared() + QStringLiteral(" + (") + N(r.xc) + QStringLiteral(" - ") + N(r.xl) +
                                   QStringLiteral(")") + squared(),
                               k);
    text(end + 10, 125, QStringLiteral(" = ") + N(r.z) + QStringLiteral(" = ") + values::ResistanceText(r.z), k);
}

// ---- Page 2: parallel circuit at resonance ----

void TunedCircuits::ParallelResonancePage() {
    captionPage();
    const double rr = TunedResistance, c = TunedCapacitance, l = TunedInductance;
    // Here R, L and C are all in parallel, so R is not the loss of the coil and Z at resonance
    // equals R. The Q page and the rejector of the selectivity page take R as a series loss
    // instead.
    const Resonance r = parallelResonance(rr, c, l);
    const QString m = x();

    commands(80, 60, QStringLiteral("C0 U25 R125 D20 nL65 nr65 BD57 nL65 nr65 D20 L125 U25"));
    sineSource(70, 85, 2);
    resistorV(140, 56, QString(), 9, rr);
    inductorV(205, 56, false, QString(), 3, 12, l);
    acCapacitorV(270, 56, QString(), 5, c);
    smallDot(205, 55, 0);
    smallDot(205, 112, 0);

    resonanceValues(450, 30, rr, c, l, r, 6);
    cancellingVectors(330, 280, 320, 220, r, rr, true);

    resonanceFormulas(110, 60, true);
    value(60, 283, QStringLiteral("R") + m + QStringLiteral("XL") + m + QStringLiteral("Xc"), 9);
    value(-20, 290, QStringLiteral("Z = "), 9);
    value(20, 300,
          QStringLiteral("XL") + squared() + m + QStringLiteral("Xc") + squared() + QStringLiteral(" + R") + squared() +
              m + QStringLiteral("(XL - Xc)") + squared(),
          9);
    commands(10, 310, QStringLiteral("c9 m+3,+3 m+5,-15 r150"));
    line(0, 10, 296, 160, 0, 9);

    beginCalculation(*this);
    const int k = kCalculationColour;
    resonanceCalculation(r.f, c, l, 15, Calcbox ? double(Calcbox->pixelWidth()) - 4 : 1e9);
    reactanceCalculation(r, c, l, 60, 95);
    // The denominator is printed before the rest of the fraction, because its end e sets the
    // length of the root's bar and of the fraction bar.
    const int x0 = 10 + text(10, 130, QStringLiteral("Z = "), k) + 10;
    const int e =
        x0 + 20 +
        text(x0 + 20, 143,
             N(r.xl) + squared() + m + N(r.xc) + squared() + QStringLiteral(" + ") + N(rr) + squared() + m +
                 QStringLiteral("(") + N(r.xl) + QStringLiteral(" - ") + N(r.xc) + QStringLiteral(")") + squared(),
             k);
    const int w = e - x0;
    // Draws the tick of the root sign by pen and leaves the pen at its top, from where
    // lineFromPen() carries on with the bar. No other drawing may come between the two calls.
    commands(double(x0), 153, QStringLiteral("c9 m+3,+3 m+5,-15"));
    lineFromPen(double(w), 0, k);
    line(0, double(x0), 138, double(w), 0, k);
    text(30, 170, QStringLiteral(" = ") + N(r.z) + QStringLiteral(" = ") + values::ResistanceText(r.z), k);
    const QString numerator = N(rr) + m + N(r.xl) + m + N(r.xc);
    // Measured out of sight, then centred over the bar.
    const int width = text(1200, 123, numerator, 7, 8, true);
    text(cint((e - x0) / 2.0 + 50 - width / 2.0), 125, numerator, k);
}

// ---- Page 3: the Q of a tuned circuit ----

void TunedCircuits::TunedCircuitQPage() {
    // The three curves are fixed sketches for Q 100, 50 and 25 and do not follow the entries. R, C
    // and L affect the component symbols, the value column and the worked line.
    captionPage();
    const double rr = TunedResistance, c = TunedCapacitance, l = TunedInductance;

    commands(20, 56, QStringLiteral("c0 r40 u20 br145 d20 nr40 d20 l50 bl45 l50 u20"));
    text(70, 105, QStringLiteral("Parallel tuned circuit."), 1);
    text(10, 290, QStringLiteral("Series tuned circuit."), 1);
    // The two edge frequencies one text each, under their own markers, so the centre's "f" stands in the gap
    // between them, not inside a text.
    text(290, 170, QStringLiteral("f1"), 0);
    text(334, 170, QStringLiteral("f2"), 0);
    // Each curve's 70.7% level and the f1 and f2 where its flanks cross it.
    line(3, 320, 20, 0, 140, 4);
    text(318, 170, QStringLiteral("f"), 4);
    halfPowerMarkers(kQ100, QStringLiteral("70.7% Q = 100"), 400);
    smallDot(60, 56, 0);
    smallDot(205, 56, 0);
    responseSketch(kQ100);
    halfPowerMarkers(kQ50, QStringLiteral("70.7% Q = 50"), 400);
    responseSketch(kQ50);
    halfPowerMarkers(kQ25, QStringLiteral("70.7% Q = 25"), 400);
    responseSketch(kQ25);

    // Each component is drawn twice with the same value: lying in the parallel circuit at the top
    // and standing in the series circuit below it.
    resistorH(60, 36, QString(), 6, rr);
    resistorV(40, 125, QString(), 6, rr);
    value(450, 200, QStringLiteral("R = ") + values::ResistanceText(rr), 6);
    acCapacitorH(105, 76, QString(), 5, c);
    acCapacitorV(40, 180, QString(), 5, c);
    value(450, 215, QStringLiteral("C = ") + values::CapacitanceText(c), 5);
    inductorH(130, 36, QString(), 12, l);
    inductorV(40, 230, false, QString(), 3, 12, l);
    value(450, 230, QStringLiteral("L = ") + values::InductanceText(l), 12);
    const QualityFactor q = qualityFactor(rr, c, l);
    value(450, 245, QStringLiteral("f = ") + frequencyText(q.f), 4);
    value(450, 260, QStringLiteral("Xc = ") + values::ResistanceText(q.xc), 5);
    value(450, 275, QStringLiteral("XL = ") + values::ResistanceText(q.xl), 12);
    // One text serves the value column, the search for digits and the end of the worked line, so
    // the three cannot differ.
    const QString qText = values::DecimalText(q.q, -1);
    value(450, 290, QStringLiteral("Q Factor = ") + qText, 9);
    fraction(220, 270, QStringLiteral("Q"), true, QStringLiteral("XL"), QStringLiteral("R"), 9, 10, true);

    beginCalculation(*this);
    // XL and the typed R carry the digits the Q as shown needs (173.205 / 0.47, not 173.21 / 0.47).
    const auto qFactors = kit::workedFactorsUntil<2>(
        {q.xl, rr}, [](const std::array<double, 2>& v) { return v[0] / v[1]; },
        [&](double worked) { return values::DecimalText(worked, -1) == qText; }, 7);
    const int end =
        fraction(10, 30, QStringLiteral("Q"), true, qFactors.texts[0], qFactors.texts[1], kCalculationColour);
    text(end + 10, 30, QStringLiteral(" = ") + qText, kCalculationColour);
}

// ---- Page 4: bandwidth, with the response in the graph window ----

void TunedCircuits::TunedCircuitBandwidthPage() {
    captionPage();
    const double rr = TunedResistance, c = TunedCapacitance, l = TunedInductance;

    commands(120, 50, QStringLiteral("C8 D130 R158"));
    text(180, 190, QStringLiteral("f1   f2"), 8);
    // These fixed markers match what halfPowerMarks() gives for kBandwidthSketch: f1 at 188.6, f2
    // at 211.4 and the level at y 83.4, against the 188, 212 and 84 drawn here.
    line(3, 188, 50, 0, 140, 8);
    line(3, 200, 40, 0, 140, 2);
    line(3, 212, 50, 0, 140, 8);
    line(3, 120, 84, 158, 0, 1);
    text(200, 25, QStringLiteral("f"), 2);
    text(280, 70, QStringLiteral("0.707 of Peak"), 1);
    text(280, 85, QStringLiteral("Response "), 1);
    responseSketch(kBandwidthSketch);

    resistorV(350, 150, QString(), 4, rr);
    value(450, 50, QStringLiteral("R = ") + values::ResistanceText(rr), 4);
    acCapacitorV(350, 200, QString(), 5, c);
    value(450, 65, QStringLiteral("C = ") + values::CapacitanceText(c), 5);
    inductorV(350, 252, false, QString(), 3, 1, l);
    value(450, 80, QStringLiteral("L = ") + values::InductanceText(l), 1);
    const QualityFactor q = qualityFactor(rr, c, l);
    value(450, 95, QStringLiteral("Resonate f = ") + frequencyText(q.f), 12);
    value(450, 110, QStringLiteral("Xc = ") + values::ResistanceText(q.xc), 5);
    value(450, 125, QStringLiteral("XL = ") + values::ResistanceText(q.xl), 1);
    value(450, 140, QStringLiteral("Q Factor = ") + values::DecimalText(q.q, -1), 6);
    value(450, 155, QStringLiteral("Bandwidth = ") + frequencyText(q.bandwidth), 9);
    fraction(20, 250, QStringLiteral("Bandwidth"), true, QStringLiteral("f"), QStringLiteral("Q"), 9, 10, true);

    beginCalculation(*this);
    // Q carries the digits the shown bandwidth needs (9188.81 / 23.73 is 387.22Hz, the circuit's 387.28Hz).
    const auto band = kit::workedFactorsUntil<2>(
        {q.f, q.q}, [](const std::array<double, 2>& f) { return f[0] / f[1]; },
        [&](double worked) { return frequencyText(worked) == frequencyText(q.bandwidth); });
    const int end =
        fraction(10, 30, QStringLiteral("Bandwidth"), true, band.texts[0], band.texts[1], kCalculationColour);
    text(end + 10, 30, QStringLiteral(" = ") + frequencyText(q.bandwidth), kCalculationColour);

    // The graph window gets the figures already shown on the page, so its resonant frequency
    // agrees with the value column.
    fillResponseGraph(q);
}

// Does nothing when no graph window is loaded; the page itself is complete without it. The chart
// is worked from the members, while q supplies only the resonant frequency for the heading.
void TunedCircuits::fillResponseGraph(const QualityFactor& q) {
    shell::PlotWindow* plot = loadedGraphWindow();
    if (!plot) return;
    vb::skip([&] { plot->setCaption(Caption()); });
    const double rr = TunedResistance, c = TunedCapacitance, l = TunedInductance;
    const ResponseChart chart = responseChart(rr, c, l);

    writeGraphHeading(*plot, [&] {
        text(10, 2, QStringLiteral("Capacitance = ") + values::CapacitanceText(c), 5);
        text(10, 20, QStringLiteral("Inductance = ") + values::InductanceText(l), 1);
        text(160, 2, QStringLiteral("Resistance = ") + values::ResistanceText(rr), 4);
        text(160, 20, QStringLiteral("Resonate Freq. = ") + frequencyText(q.f), 12);
        // Worked here without the fallback to 1 of qualityFactor(). With 0 ohms the Q stays 0 and
        // the bandwidth text is left out, so no bandwidth is given that rests on a substitute Q.
        double xl = 0, circuitQ = 0, band = 0;
        assignFinite(xl, l * kTwoPi * q.f);
        if (rr != 0) assignFinite(circuitQ, xl / rr);
        text(330, 2, QStringLiteral("Circuit Q = ") + values::DecimalText(circuitQ, -1), 6);
        if (circuitQ != 0 && assignFinite(band, q.f / circuitQ))
            text(330, 20, QStringLiteral("Bandwidth @ -3dB = ") + frequencyText(band), 9);
    });

    // Each row holds the frequency label, the level and the reference, which is the same in all
    // rows and so forms a level line. A row that could not be worked gets an empty value in place
    // of its filler 0, which would otherwise read as 0 dB, the height of the peak.
    drawing::ChartData rows;
    for (qsizetype i = 0; i < chart.labels.size(); ++i)
        rows.push_back({QVariant(chart.labels[i]),
                        chart.worked[size_t(i)] ? QVariant(chart.levels[size_t(i)]) : QVariant(),
                        QVariant(double(chart.reference))});
    // The second series is the reference, 3 dB below the peak; the dots set it apart from the
    // response curve.
    fillGraphWindow([] { setSeriesPenStyle(2, kDottedPen); });
    fillGraphWindow([&] {
        drawing::FillChart(rows, {0, 12, 9}, vb::checkedInt16((long long)rows.size()), 2, QStringLiteral("Frequency"),
                           QStringLiteral("dB"));
    });
}

// ---- Page 5: coupled tuned circuits ----

void TunedCircuits::CouplingTunedCircuitsPage() {
    captionPage();
    for (double radius : {16.0, 32.0, 48.0, 64.0}) circle(2, 212, 130, radius, 8, 2);
    acCapacitorV(150, 100, QStringLiteral("1"), 12, 0);
    // The two coils face each other too closely for their own labels: L1 and L2 stand beside them.
    vb::skip([] {
        drawing::symbols::VerticalInductorWinding(200, 100, 0, 3, 0);
        drawing::symbols::VerticalInductorWinding(225, 100, -1, 3, 0);
    });
    acCapacitorV(275, 100, QStringLiteral("2"), 12, 0);
    commands(150, 100, QStringLiteral("C0 R50 BR25 R50 BD56 L50 BL25 L50"));
    sineSource(80, 130, 2);
    commands(100, 110, QStringLiteral("C0 U30 R75 D20 BD56 D20 L75 U25 BR36 BD25 D30"));
    static const int dots[][2] = {{136, 176}, {175, 100}, {175, 156}, {250, 100},
                                  {250, 156}, {250, 207}, {136, 207}, {219, 207}};
    for (const auto& d : dots) smallDot(d[0], d[1], 0);
    earth(219, 207);
    commands(250, 100, QStringLiteral("C0 U20 R20 BR40 R50"));
    arrowRight(360, 80, 0, 7);
    acCapacitorH(270, 80, QStringLiteral("out"), 4, 0);
    commands(250, 157, QStringLiteral("C0 D50 BR30 L180"));
    commands(210, 110, QStringLiteral("C1 D40 BR5 U40"));
    text(185, 135, QStringLiteral("L1"), 1);
    text(228, 125, QStringLiteral("L2"), 1);
    text(350, 55, QStringLiteral("Output to next stage"), 0);

    const double e2 = InducedVoltage, i1 = CurrentI1, i2 = CurrentI2, t = ChangeTime;
    value(450, 75, QStringLiteral("E2 = ") + values::VoltageText(e2), 12);
    value(450, 90, QStringLiteral("I1 = ") + values::CurrentText(i1), 5);
    value(450, 105, QStringLiteral("I2 = ") + values::CurrentText(i2), 6);
    value(450, 120, QStringLiteral("t = ") + values::TimeText(t), 9);
    // An M of 0 can also be a worked result, when the induced voltage is 0. The page therefore
    // looks at the currents and the time for the cases that mutualInductance() turns away; its two
    // tests here and below must stay in line with that guard.
    const double mutual = mutualInductance(e2, i1, i2, t);
    // No change of current (or no time for it) leaves M unworked: the label shows no value for it.
    const bool mutualWorked = !(i1 == i2 || t == 0);
    value(450, 135, QStringLiteral("M = ") + (mutualWorked ? values::InductanceText(mutual) : QStringLiteral("cannot be worked")), 4);

    // The formulas name the change of current as the working writes it, the larger current first.
    const QString changeName = i1 >= i2 ? QStringLiteral("I1 - I2") : QStringLiteral("I2 - I1");
    text(10, 217, QStringLiteral("Mutual Inductance."), 4, 8, true, 1);
    value(10, 250, QStringLiteral("M = "), 4);
    value(56, 232, QStringLiteral("E2"), 4);
    line(0, 47, 244, 33, 0, 4);
    fraction(40, 250, QString(), false, changeName, QStringLiteral("t"), 4, 8, true);
    value(10, 270, QStringLiteral("Induced EMF in L2"), 12);
    const int end = 10 + text(10, 290, QStringLiteral("E2 = "), 12, 8, true);
    fraction(end + 10, 290, QStringLiteral("M ") + times() + QStringLiteral(" "), false, changeName,
             QStringLiteral("t"), 12, 8, true);

    beginCalculation(*this);
    const int k = kCalculationColour;
    // M is a magnitude: the change of current is written with the larger current first, as the formulas name it,
    // so the worked quotient is the positive M it gives.
    const QString change = i1 >= i2 ? N(i1) + QStringLiteral(" - ") + N(i2) : N(i2) + QStringLiteral(" - ") + N(i1);
    // Printed far outside the visible box just to learn its width, which the centring over the bar
    // needs.
    const int w = text(2500, 30, N(e2), k);
    text(10, 25, QStringLiteral("M = "), k);
    // The lower part of the fraction comes first, since only its end tells how long the main bar
    // has to be; the bar is then drawn back from there to x 50.
    const int p = fraction(50, 35, QString(), false, change, N(t), k);
    lineTo(double(p), 24, 50, 24, k);
    // Centres E2 over the bar: with a bar from 50 to 150 and a width of 40 the text starts at 50 -
    // 20 + 50 = 80 and spans 80 to 120.
    text(cint(50 - w / 2.0 + (p - 50) / 2.0), 10, N(e2), k);
    // No change of current (or no time for it) leaves nothing to divide by.
    text(p + 10, 20,
         i1 == i2 || t == 0
             ? notWorked()
             : QStringLiteral(" = ") + N(mutual) + QStringLiteral(" = ") + values::InductanceText(mutual),
         k);
    // The check multiplies M back by the rate to arrive at E2. It is left out for an M of 0, and
    // as mutualInductance() returns 0 for a zero time, the division by t below has a divisor. With
    // the presets it is 0.00667 x 3 = 0.02 V.
    if (mutual != 0) {
        text(10, 55, QStringLiteral("Check."), k);
        const int start = 10 + text(10, 80, QStringLiteral("E2 = "), k);
        // M carries the digits the shown voltage needs (2.43 x 3 is 7.29, the induced 7.30 V).
        const double rate = std::fabs(i1 - i2) / t;
        const QString m = kit::workedFactorsUntil<1>(
                              {mutual}, [&](const std::array<double, 1>& f) { return f[0] * rate; },
                              [&](double worked) { return givesN(worked, e2); })
                              .texts[0];
        const int bar = fraction(start + 10, 80, m + x(), false, change, N(t), k);
        text(bar + 10, 80, QStringLiteral(" = ") + N(e2) + QStringLiteral(" = ") + values::VoltageText(e2), k);
    }
}

// ---- Page 6: selectivity ----

namespace {

// Waves of eight cycles 60 units wide and 12 high, one line a step, drawn side by side from their origins.
void waves(std::initializer_list<QPoint> origins, int colour) {
    // The end of the previous step, kept relative to an origin so that one pair serves all the
    // waves.
    int p = 0, q = 0;
    for (int i = 1; i <= 180; ++i) {
        // Each step turns 16 degrees, so 180 steps make 2880 degrees, or eight cycles. The first
        // step gives sin(-16°) x 12 = -3.3, rounded to -3; as y runs downwards, the wave sets off
        // upwards.
        const int yi = cint(std::sin(-(i * 16) * values::kRadiansPerDegree) * 12);
        for (const QPoint& o : origins)
            lineTo(double(p) / 3 + double(o.x()), double(q + o.y()), double(i) / 3 + double(o.x()), double(yi + o.y()),
                   colour);
        // Moved on only after the inner loop, because all origins draw their line from the same
        // previous point.
        p = i;
        q = yi;
    }
}

}  // namespace

// Unlike the other pages this one has no worked lines, so everything goes into the picture. The
// circuit and the waves are fixed; the entries change the component values and the figures in the
// columns.
void TunedCircuits::SelectivityPage() {
    captionPage();
    acCapacitorH(80, 100, QStringLiteral("in"), 8, 0);
    acCapacitorH(340, 100, QStringLiteral("out"), 8, 0);
    commands(70, 100, QStringLiteral("c0 R20 BR40 R70 U25 D50 r45 BR49 r45 U50 D25 R20 BR30 R30"));
    // Read at once, while the pen is still at the end of the path just drawn, so that the arrow
    // head sits on the end of its line. The two paths that follow do the same.
    QPoint pen = penPoint();
    arrowRight(pen.x(), pen.y(), 0, 7);
    commands(70, 110, QStringLiteral("C2 R65 D130"));
    pen = penPoint();
    arrowDown(pen.x(), pen.y(), 2, 7);
    commands(70, 80, QStringLiteral("C12 R120"));
    pen = penPoint();
    arrowRight(pen.x(), pen.y(), 12, 7);
    smallDot(150, 100, 0);
    smallDot(200, 100, 0);
    earth(150, 240);
    smallDot(339, 100, 0);

    // A colour stands for one frequency in the waves and their labels: 2 for f1, 6 for f2 and 12
    // for f3. All three enter at the left, f1 is missing after the acceptor, and f2 alone appears
    // at the output.
    waves({{20, 130}}, 2);
    text(90, 120, QStringLiteral("f1"), 2);
    text(90, 150, QStringLiteral("f2"), 6);
    text(90, 180, QStringLiteral("f3"), 12);
    waves({{20, 160}, {120, 30}, {350, 135}}, 6);
    text(420, 125, QStringLiteral("f2"), 6);
    waves({{20, 190}, {120, 60}}, 12);
    text(190, 20, QStringLiteral("f2"), 6);
    text(190, 50, QStringLiteral("f3"), 12);

    const double r1 = AcceptorResistance, c1 = AcceptorCapacitance, l1 = AcceptorInductance;
    const double r2 = RejectorResistance, c2 = RejectorCapacitance, l2 = RejectorInductance;
    // Worked once for both circuits. The acceptor's figures are written in any case; those of the
    // rejector depend on the test of rejects further down, after its symbols and entered values
    // have been drawn.
    const Selectivity s = selectivity(r1, c1, l1, r2, c2, l2);
    text(445, 25, QStringLiteral("Series Acceptor."), 0, 8, false, 1);
    resistorV(150, 100, QStringLiteral("1"), 8, r1);
    text(445, 40, QStringLiteral("R1 = ") + values::ResistanceText(r1), 8);
    acCapacitorV(150, 195, QStringLiteral("1"), 5, c1);
    text(445, 55, QStringLiteral("C1 = ") + values::CapacitanceText(c1), 5);
    inductorV(150, 150, false, QStringLiteral("1"), 3, 4, l1);
    text(445, 70, QStringLiteral("L1 = ") + values::InductanceText(l1), 4);
    text(100, 260, QStringLiteral("Series Acceptor = ") + frequencyText(s.f1), 2);
    text(445, 85, QStringLiteral("Z = ") + values::ResistanceText(s.z1), 9);
    text(445, 100, QStringLiteral("Q Factor = ") + N(s.q1), 1);
    text(445, 115, QStringLiteral("Bandwidth = ") + frequencyText(s.bw1), 6);

    text(445, 140, QStringLiteral("Parallel Rejector."), 0, 8, false, 1);
    resistorH(268, 75, QStringLiteral("2"), 8, r2);
    text(445, 155, QStringLiteral("R2 = ") + values::ResistanceText(r2), 8);
    acCapacitorH(245, 125, QStringLiteral("2"), 5, c2);
    text(445, 170, QStringLiteral("C2 = ") + values::CapacitanceText(c2), 5);
    inductorH(200, 75, QStringLiteral("2"), 4, l2);
    text(445, 185, QStringLiteral("L2 = ") + values::InductanceText(l2), 4);
    if (!s.rejects) {
        // With R2 at or above root(L2 / C2), 1 / LC - R^2 / L^2 is not positive: the coil's resistance damps the
        // circuit so that it never resonates, and f, Z, Q and the bandwidth have no value to show.
        double critical = 0;
        // The limit comes from setting 1 / LC equal to R² / L². For 0.25 H and 1 uF it is
        // root(250,000) = 500 ohms, and R2 at exactly 500 already counts as no resonance. With C2
        // at 0 the limit stays 0.
        if (c2 > 0) assignFinite(critical, std::sqrt(l2 / c2));
        text(210, 165, QStringLiteral("Parallel Rejector: no resonance"), 12);
        text(445, 200, QStringLiteral("No resonance: R2 is not"), 9);
        text(445, 215, QStringLiteral("below \u221a(L2 / C2) = ") + values::ResistanceText(critical), 9);
        return;
    }
    text(210, 165, QStringLiteral("Parallel Rejector = ") + frequencyText(s.f2), 12);
    text(445, 200, QStringLiteral("Z = ") + values::ResistanceText(s.zd), 9);
    text(445, 215, QStringLiteral("Q Factor = ") + N(s.q2), 4);
    text(445, 230, QStringLiteral("Bandwidth = ") + frequencyText(s.bw2), 6);
}

}  // namespace topics::filters
