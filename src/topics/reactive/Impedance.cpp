// Impedance: the series and parallel RC, RL and RCL circuits with their triangles and phasor diagrams, and the
// admittance of the RC parallel circuit.
#include "topics/reactive/Impedance.h"
#include "values/Constants.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/Context.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/kit/frames/ReactiveDrawing.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>

namespace topics::reactive {

namespace {

// Computes the figures of seven impedance pages and draws each page from them. The enumerators
// index the page table and the notes and select the case in drawPage, so all of them must keep one
// order. A page method first gets its figures from one of the free functions, then draws circuit,
// values, phasors and formulas, and after beginCalculation writes the worked lines. Those lines do
// not print bare rounded factors: helpers look for digits with which the printed sum gives the
// printed result. The window's five public quantities are the input the pages share.
enum PageNumber { RcSeries, RlSeries, RclSeries, RcParallel, RlParallel, RclParallel, AdmittancePageNumber };

constexpr double kTwoPi = values::kTwoPi;
// Longest IL, in drawing units, that the RL parallel phasor diagram may draw below its axis at y
// 200; parallelPage shrinks the diagram to keep to it.
constexpr double kRoomBelowRlAxis = 125;

// Wraps the two-argument FrequencyText as a function of one number, the shape the value buttons
// take for their text function.
QString frequencyText(double hertz) {
    return values::FrequencyText(hertz, 0);
}

// The five quantities the pages put on their value buttons.
enum Quantity { V, R, C, L, F };
using W = Impedance;
// Indexed by Quantity, so the rows must stay in the order V, R, C, L, F. A row out of place would
// still compile, but its button would edit another field.
const ValueButton kQuantities[] = {
    {"Voltage V", "Positive Voltage.", &W::SourceVoltage, values::VoltageText},
    {"Resistor R", "Resistance.", &W::CircuitResistance, values::ResistanceText},
    {"Capacitor C", "Capacitance.", &W::CircuitCapacitance, values::CapacitanceText},
    {"Inductor L", "Inductance.", &W::CircuitInductance, values::InductanceText},
    {"Frequency F", "Frequency.", &W::SourceFrequency, frequencyText},
};

// A page in short form: buttons holds indexes into kQuantities, so a quantity's caption, field and
// unit text are written once even though several pages use it.
struct PageRow {
    const char* title;
    int calcboxHeight;
    std::vector<Quantity> buttons;
};
// Indexed by PageNumber. The box height follows how far down the page's worked lines go: the pages
// of height 167 end between y 100 and 125, those of 200 between 150 and 160, and the RCL parallel
// page can reach 212 in its 234.
const PageRow kPages[] = {
    {"RC Series Impedance.", 167, {R, C, F}},
    {"RL Series Impedance.", 167, {R, L, F}},
    {"RCL Series Impedance.", 200, {R, C, L, F}},
    {"R.C Parallel Impedance.", 200, {V, R, C, F}},
    {"R.L Parallel Impedance.", 200, {V, R, L, F}},
    {"RCL Parallel Impedance.", 234, {V, R, C, L, F}},
    {"Conductance, Susceptance and Admittance.", 167, {R, C, F}},
};

// Expands the short rows into the pages the base class takes. Each button is a copy of its
// kQuantities row, in the order the page row lists it.
std::vector<Page> impedancePages() {
    std::vector<Page> pages;
    for (const PageRow& row : kPages) {
        Page p{.title = row.title, .calcboxHeight = row.calcboxHeight};
        for (Quantity q : row.buttons) p.buttons.push_back(kQuantities[q]);
        // Moving is fine here because p is built afresh on each turn of the loop and not read
        // again.
        pages.push_back(std::move(p));
    }
    return pages;
}

// One row of four notes for each page, in PageNumber order. A page with fewer notes fills the
// remaining places with nullptr, so a reader of this table has to expect null entries.
const TheoryNotes kTheory[] = {
    {"Impedance, symbol Z, is the combined opposition of resistance and reactance to an alternating current, "
     "measured in ohms. In a reactive circuit it takes the place of resistance in Ohm's law. The voltages across "
     "R and C (Xc) cannot simply be added, because the voltage across the capacitor is at 90\u00b0 to the "
     "voltage across R.",
     "The impedance triangle finds Z graphically: R is the base, Xc the side at 90\u00b0 to it and Z the "
     "hypotenuse.",
     "The phase angle depends on the relative values of R and Xc: it grows as the capacitor's reactance at the "
     "applied frequency grows.",
     "A negative (-) phase angle marks a capacitive circuit: the current leads the voltage."},
    {"The impedance of a series circuit is never less than R. The reactance XL rises with the frequency, and the "
     "voltages across R and XL are at 90\u00b0 to each other, so they cannot be added directly.",
     "The phase angle approaches 90\u00b0 as XL grows larger relative to R.",
     "Because XL and Xc depend on the frequency, changing a component value changes both the phase angle and the "
     "impedance.",
     nullptr},
    {"The RCL series circuit combines the RC and RL series circuits. The voltages across Xc and XL are at "
     "180\u00b0 to each other, in phase opposition, so the smaller cancels part of the larger.",
     "A positive resultant phase angle means the circuit behaves inductively, with the current lagging the "
     "voltage; a negative one means the current leads the voltage, as in a mainly capacitive circuit.",
     nullptr, nullptr},
    {"The parallel RC circuit is a current divider: the voltage V is common to R and C, and the branch currents "
     "depend on R and on Xc at the applied frequency.",
     "The currents IR and IC are at 90\u00b0 to each other, so they are combined by Pythagoras' theorem, not "
     "added.",
     "As with two resistors in parallel, Z is always less than R and less than Xc. The phase angle depends on the "
     "relation between IR and IC.",
     nullptr},
    {"The current through L lags IR by 90\u00b0. The resulting negative phase angle depends on R and XL, and V "
     "divided by Z gives the total current.",
     "IR and IL cannot be added directly because of their 90\u00b0 phase angle.",
     "The formula for Z is that of resistors in parallel, product over sum, but with R and XL added by "
     "Pythagoras' theorem, because their currents are at 90\xc2\xb0.",
     "The circuit is inductive, so the phase angle is negative."},
    {"The RCL parallel circuit is two reactances, Xc and XL, whose currents are in phase opposition, in parallel "
     "with a resistor. Z = V / resultant I.",
     "The phase angle comes from the difference between IL and IC divided by IR.", nullptr, nullptr},
    {"Conductance, susceptance and admittance can be an easier way to find the impedance of a circuit. Compare "
     "this page with the R.C parallel impedance page.",
     "Their SI unit is the siemens, symbol S: an element with a resistance of one ohm has a conductance of one "
     "siemens.",
     "Admittance Y is the current into the circuit divided by the supply voltage: the reciprocal of Z.",
     "In complex-number work admittance resolves into conductance G as the real part and susceptance B as the "
     "imaginary part (\u00b1j), the two at \u00b190\u00b0."},
};

// The one place where an angle becomes text. The digit searches compare two results of this
// function, so they test what the page really prints and not the underlying numbers.
QString angle(double degrees) {
    return values::AngleText(degrees);
}

// Fixes the size and the last flag that the value columns and the one-line formulas of the picture
// share, leaving place, text and colour to the caller.
void value(int x, int y, const QString& s, int colour) {
    text(x, y, s, colour, 8, true);
}

// The line w = 2 x pi x F, pi with the digits the shown w needs.
QString omegaLine(double hertz, double w) {
    // Pi is handed to the formula apart from the frequency, so that its digits can be chosen
    // separately. For 50 Hz, 3.14 would give 314 where w is 314.159, so the number of digits
    // printed for pi depends on the w beside it.
    const QString x = spacedTimes();
    const auto line = kit::piLine<1>({hertz}, [](double pi, const std::array<double, 1>& f) { return 2 * pi * f[0]; }, w);
    return QStringLiteral("w = 2") + x + line.pi + x + line.rest.texts[0] + QStringLiteral(" = ") + N(w);
}

// 1 / (w x C), the reactance a worked w gives.
double reciprocalOfProduct(double w, double farads) {
    // A named function because capacitiveFactors passes it on to factorText, which needs the
    // formula that turns w and the capacitance into Xc. For w = 314.159 and 0.0001 F it gives
    // about 31.83. There is no guard for a zero product here.
    return 1 / (w * farads);
}

// A worked line's result after a fraction, root or text ending at x.
void result(int x, int y, const QString& s) {
    // Expects the x at which the drawn expression ends, as fraction and squareRoot return it, and
    // leaves a gap of 10 before the text.
    workedLine(x + 10, y, s, kCalculationColour);
}

// A factor with extra decimals beyond N's own, the added trailing zeros dropped.
QString factorWith(double value, int extra) {
    // The text N gives is the starting point, and its own number of decimals is the minimum kept
    // below.
    const QString own = N(value);
    const qsizetype point = own.indexOf(QLatin1Char('.'));
    // Text with an exponent has no plain decimals to extend, and negative values are not extended
    // either, so both come back as N wrote them however large extra is.
    if (extra == 0 || own.contains(QLatin1Char('E')) || value < 0) return own;
    const int ownDecimals = point < 0 ? 0 : int(own.size() - point - 1);
    QString t = QString::number(value, 'f', ownDecimals + extra);
    // Stops at N's own decimals, so zeros that N itself printed survive. If N gives 31.83 for
    // 31.830989, two extra decimals give 31.8310 and the loop shortens that to 31.831.
    for (int d = ownDecimals + extra; d > ownDecimals && t.endsWith(QLatin1Char('0')); --d) t.chop(1);
    // When N printed no decimals the loop can remove them all and leave a bare point: 100 with two
    // extra becomes 100.00, then "100.", and here 100.
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

// The factors written with the fewest further decimals (up to four) whose shown values give every shown result:
// shows(values) is true when the results worked from those values read as the page shows them.
template <size_t Count, typename Shows>
std::array<QString, Count> factorsShowing(const std::array<double, Count>& factors, Shows shows) {
    // Filled on each pass. If no pass satisfies shows, the texts of the last one, with four extra
    // decimals, are what the caller gets.
    std::array<QString, Count> texts;
    for (int extra = 0; extra <= 4; ++extra) {
        std::array<double, Count> shown{};
        for (size_t k = 0; k < Count; ++k) {
            // All factors get the same number of extra decimals in a pass; factorWith then drops
            // the zeros that add nothing, so the printed lengths can still differ.
            texts[k] = factorWith(factors[k], extra);
            // Reads the number back from the printed text, so the test works with exactly the
            // digits a reader of the page would type in.
            shown[k] = texts[k].toDouble();
        }
        if (shows(shown)) break;
    }
    return texts;
}

using Two = std::array<double, 2>;
using Three = std::array<double, 3>;

// Whether a worked value reads as the line shows its result: as N writes it, and in its unit (resistances unless
// another unit is given: 50 / 62.83 reads 0.796 as 50 / 62.832 does, but 795.80mA where the line shows 795.77mA).
auto shownAs(double result, QString (*unitText)(double) = values::ResistanceText) {
    // Both tests are needed, because the unit form can show digits that the plain number rounds
    // away. The lambda copies the result and the function pointer, so it stays valid after this
    // call returns.
    return [result, unitText](double worked) { return givesN(worked, result) && unitText(worked) == unitText(result); };
}

// The degrees whose tangent is a over b.
double degreesOf(double a, double b) {
    // The factor is 180 divided by pi. The sign of a over b carries through to the angle, which
    // the RCL series page relies on when Xc is larger than XL.
    return std::atan(a / b) * 57.29577951308232;
}

// XL = w x L with w and the entered L carrying the digits the shown reactance needs (314.1592654 x 150000 is
// 47123889.81, the shown 47123889.80 needs w to eight decimals).
std::array<QString, 2> inductiveFactors(double w, double henries, double xl) {
    // The arguments are the texts to start from, the exact values, the formula and the test the
    // printed result must pass. Both texts may gain digits, and they come back in the order w, L.
    // With 50 Hz and 0.5 H the line works out 314.159 x 0.5, about 157.08 ohms.
    return kit::shownFactors<2>(
        {factorText(w, henries, xl), kit::enteredText(henries)}, {w, henries}, [](const Two& f) { return f[0] * f[1]; },
        shownAs(xl), 8);
}

// Xc = 1 / (w x C) likewise (1 / (0.0515221 x 0.0001) is 194091.47, not the 194091.39 shown).
std::array<QString, 2> capacitiveFactors(double w, double farads, double xc) {
    // w starts from the digits factorText finds for the reciprocal formula, and the capacitance
    // from the text as it was entered. The returned order is w, C, which the callers join with a
    // times sign under the 1.
    return kit::shownFactors<2>(
        {factorText(w, xc, reciprocalOfProduct, farads), kit::enteredText(farads)}, {w, farads},
        [](const Two& f) { return 1 / (f[0] * f[1]); }, shownAs(xc), 8);
}

// A branch current V / X with the entered V and the reactance carrying the digits the shown current needs
// (50 / 1.48 is 33.78, the coil's 1.4765 gives 33.86).
std::array<QString, 2> branchFactors(double volts, double ohms, double amps, const QString& ownOhms) {
    // Up to nine further figures: a current of hundreds of gigaamps to two decimals needs a reactance of fifteen.
    return kit::shownFactors<2>(
        {kit::enteredText(volts), ownOhms}, {volts, ohms}, [](const Two& f) { return f[0] / f[1]; },
        shownAs(amps, values::CurrentText), 9);
}

}  // namespace

// ---- The figures ----

SeriesImpedance rcSeriesImpedance(double ohms, double farads, double hertz) {
    // With 100 ohms, 0.0001 F and 50 Hz, w is 314.159, the reactance 31.83 ohms, Z the root of
    // 100² + 31.83², about 104.94 ohms, and the phase about 17.66 degrees.
    SeriesImpedance s;
    // w has to be stored first, because the reactance on the next line is worked from s.w and not
    // from the frequency.
    assignFinite(s.w, hertz * kTwoPi);
    assignFinite(s.reactance, 1 / (s.w * farads));
    assignFinite(s.z, std::sqrt(ohms * ohms + s.reactance * s.reactance));
    // The phase comes out positive although the circuit is capacitive; seriesPage puts the minus
    // sign on when it prints. With 0 ohms the quotient is not formed and the phase keeps its
    // initial value.
    if (ohms != 0) assignFinite(s.phase, degreesFromTangent(s.reactance / ohms));
    return s;
}

SeriesImpedance rlSeriesImpedance(double ohms, double henries, double hertz) {
    SeriesImpedance s;
    assignFinite(s.w, hertz * kTwoPi);
    assignFinite(s.reactance, s.w * henries);
    assignFinite(s.z, std::sqrt(ohms * ohms + s.reactance * s.reactance));
    if (ohms != 0) assignFinite(s.phase, degreesFromTangent(s.reactance / ohms));
    return s;
}

RclSeriesImpedance rclSeriesImpedance(double ohms, double farads, double henries, double hertz) {
    RclSeriesImpedance s;
    assignFinite(s.xc, 1 / (hertz * kTwoPi * farads));
    assignFinite(s.xl, hertz * kTwoPi * henries);
    // Squaring drops the sign, so the order of this difference does not matter for Z. The phase
    // below takes XL - Xc instead, which makes it positive when the coil prevails and negative
    // when the capacitor does.
    const double d = s.xc - s.xl;
    assignFinite(s.z, std::sqrt(ohms * ohms + d * d));
    // With 100 ohms, 157.08 ohms of XL and 31.83 of Xc this is the angle whose tangent is 1.2525,
    // about 51.4 degrees, beside a Z of about 160.27 ohms.
    if (ohms != 0) assignFinite(s.phase, degreesFromTangent((s.xl - s.xc) / ohms));
    assignFinite(s.w, hertz * kTwoPi);
    return s;
}

PhasorPlace rclSeriesPhasorPlace(double xl, double xc, double ohms) {
    // The band's top and bottom (the XL arrowhead's tip and the Xc one's), and the least room above the origin that
    // the R label and the XL label beside a short XL take.
    // R and Z end short of the circuit's left wire, with room for Z's label.
    constexpr double kTop = 11, kBottom = 156, kLabelRoom = 22, kLongest = 200, kLongestR = 150;
    PhasorPlace place;
    // Sizes are taken without sign: total is the sum the diagram's size is shared over, so each
    // arrow's length is its own share of it.
    const double l = std::fabs(xl), c = std::fabs(xc), total = l + c + std::fabs(ohms);
    // Written as a negated comparison so that NaN is refused along with 0. The place then keeps
    // its default values and none of the divisions by total, l + c or c is reached.
    if (!(total > 0) || !std::isfinite(total)) return place;
    // k is drawing units per ohm. It starts from the longest total of 200 and each later line can
    // only lower it, so the tightest limit wins. With R alone, the limit of 150 gives a size of
    // 150 instead of 200.
    double k = kLongest / total;
    if (ohms != 0) k = std::min(k, kLongestR / std::fabs(ohms));
    if (l + c > 0) k = std::min(k, (kBottom - kTop) / (l + c));
    // This limit covers a short XL, where the origin is pushed down to 33 for the labels. Only 123
    // units are then left for Xc, fewer than the 145 the line above allows.
    if (c > 0) k = std::min(k, (kBottom - kTop - kLabelRoom) / c);
    place.size = k * total;
    // The two vertical limits above belong to the two sides of this maximum. If XL sets the
    // origin, the Xc tip ends at 11 + k(l + c), at most 156; if the label room sets it, the tip
    // ends at 33 + kc, also at most 156. With XL 157.08, Xc 31.83 and R 100, k is 0.692 and the
    // origin lands at y 120.
    place.originY = int(std::lround(std::max(kTop + kLabelRoom, kTop + k * l)));
    return place;
}

namespace {

// Serves both the RC and the RL circuit: it knows only the size of the reactance, so the phase has
// no sign for leading or lagging. 50 V across 100 ohms and 31.83 ohms gives 0.5 A and 1.5708 A,
// together about 1.648 A, a Z of about 30.33 ohms and a phase of about 72.34 degrees.
ParallelImpedance parallelImpedance(double volts, double ohms, double reactance) {
    ParallelImpedance s;
    s.reactance = reactance;
    if (ohms != 0) assignFinite(s.ir, volts / ohms);
    // A reactance of 0 would make the branch current infinite, so the current keeps its initial
    // value instead. The same holds for the resistor's branch above.
    if (reactance != 0) assignFinite(s.ix, volts / reactance);
    assignFinite(s.i, std::sqrt(s.ir * s.ir + s.ix * s.ix));
    const double root = std::sqrt(ohms * ohms + reactance * reactance);
    // Worked from the resistances and not as volts over current, so the impedance is still found
    // at 0 V. The root is 0 only when both values are too small to square to anything, and the
    // test keeps 0 / 0 out.
    if (root != 0) assignFinite(s.z, reactance * ohms / root);
    if (s.ir != 0) assignFinite(s.phase, degreesFromTangent(s.ix / s.ir));
    return s;
}

}  // namespace

ParallelImpedance rcParallelImpedance(double volts, double ohms, double farads, double hertz) {
    // Starts at 0 so that there is a defined value to pass on if assignFinite stores nothing;
    // parallelImpedance then skips the branch current for it.
    double xc = 0;
    assignFinite(xc, 1 / (hertz * kTwoPi * farads));
    return parallelImpedance(volts, ohms, xc);
}

ParallelImpedance rlParallelImpedance(double volts, double ohms, double henries, double hertz) {
    double xl = 0;
    assignFinite(xl, hertz * kTwoPi * henries);
    return parallelImpedance(volts, ohms, xl);
}

RclParallelImpedance rclParallelImpedance(double volts, double ohms, double farads, double henries, double hertz) {
    RclParallelImpedance s;
    assignFinite(s.xc, 1 / (kTwoPi * hertz * farads));
    assignFinite(s.xl, kTwoPi * hertz * henries);
    if (ohms != 0) assignFinite(s.ir, volts / ohms);
    if (s.xc != 0) assignFinite(s.ic, volts / s.xc);
    if (s.xl != 0) assignFinite(s.il, volts / s.xl);
    // The currents of coil and capacitor oppose each other, so their difference meets IR at a
    // right angle. With IR 0.5, IC 1.5708 and IL 0.3183 A the total is about 1.349 A, less than IC
    // alone.
    const double split = s.il - s.ic;
    assignFinite(s.i, std::sqrt(s.ir * s.ir + split * split));
    const double d = std::fabs(s.xl - s.xc);
    // The product over root form for three branches. When XL equals Xc, d is 0, the root becomes
    // Xc x XL and Z comes out as the resistance. With 100, 157.08 and 31.83 ohms it gives about
    // 37.08 ohms.
    const double root = std::sqrt(d * d * ohms * ohms + s.xc * s.xc * s.xl * s.xl);
    if (root != 0) assignFinite(s.z, s.xl * ohms * s.xc / root);
    // The size of the angle is stored first and turned negative only if assignFinite reports
    // success and IL is the larger current. The order of the tests matters: a phase that was not
    // stored is never negated. In the example above IC prevails, so the angle stays positive at
    // about 68.24 degrees.
    if (s.ir != 0 && assignFinite(s.phase, degreesFromTangent(std::fabs(s.ic - s.il) / s.ir)) && s.ic < s.il)
        s.phase = -s.phase;
    return s;
}

// Takes the same circuit as rcParallelImpedance by way of reciprocals. 100 ohms and 31.83 ohms
// give 0.01 S and 0.031416 S, Y about 0.03297 S and Z about 30.33 ohms, the same as the product
// over root form.
Admittance rcAdmittance(double ohms, double farads, double hertz) {
    Admittance s;
    assignFinite(s.xc, 1 / (hertz * kTwoPi * farads));
    if (ohms != 0) assignFinite(s.g, 1 / ohms);
    if (s.xc != 0) assignFinite(s.bc, 1 / s.xc);
    assignFinite(s.y, std::sqrt(s.g * s.g + s.bc * s.bc));
    // Y is 0 when neither branch gave a value; Z then keeps its initial value.
    if (s.y != 0) assignFinite(s.z, 1 / s.y);
    return s;
}

// ---- The window ----

Impedance::Impedance() : ReactiveWindow(reactiveFrame(QStringLiteral("Impedance")), impedancePages(), kTheory) {}

// The page number is ignored: the pages share the window's fields, so they all start from the same
// circuit of 100 ohms, 100 uF, 0.5 H and 50 V at 50 Hz.
void Impedance::presetDefaults(int) {
    CircuitResistance = 100;
    CircuitCapacitance = 0.0001;
    SourceFrequency = 50;
    CircuitInductance = 0.5;
    SourceVoltage = 50;
}

// A number outside the seven pages draws nothing. A new page needs a case here as well as rows in
// kPages and kTheory.
void Impedance::drawPage(int page) {
    switch (page) {
        case RcSeries:
            RcSeriesImpedancePage();
            break;
        case RlSeries:
            RlSeriesImpedancePage();
            break;
        case RclSeries:
            RclSeriesImpedancePage();
            break;
        case RcParallel:
            RcParallelImpedancePage();
            break;
        case RlParallel:
            RlParallelImpedancePage();
            break;
        case RclParallel:
            RclParallelImpedancePage();
            break;
        case AdmittancePageNumber:
            AdmittancePage();
            break;
        default:
            break;
    }
}

// The RC and RL pages are one drawing with a flag, so a change in seriesPage or parallelPage has
// to be checked on two pages. False picks the capacitor, true the inductor.
void Impedance::RcSeriesImpedancePage() {
    seriesPage(false);
}

void Impedance::RlSeriesImpedancePage() {
    seriesPage(true);
}

void Impedance::RcParallelImpedancePage() {
    parallelPage(false);
}

void Impedance::RlParallelImpedancePage() {
    parallelPage(true);
}

// ---- Pages 0 and 1: RC and RL in series ----

void Impedance::seriesPage(bool inductive) {
    captionPage();
    const double r = CircuitResistance, c = CircuitCapacitance, l = CircuitInductance, f = SourceFrequency;
    // The figures are worked once and used for the picture, the value column and the calculation,
    // which keeps the three in agreement.
    const SeriesImpedance s = inductive ? rlSeriesImpedance(r, l, f) : rcSeriesImpedance(r, c, f);
    const int resistorColour = inductive ? 4 : 6;
    const QString x = spacedTimes();
    const QString xName = inductive ? QStringLiteral("XL") : QStringLiteral("Xc");

    // Read as pen moves from (80, 60), the RC path goes up to y 30, right to the parts at x 180,
    // jumps down to y 132, returns left and stops at y 102. The space left open between y 60 and
    // 102 is where the source symbol goes. The RL path is 2 units longer for the coil.
    commands(80, 60,
             inductive ? QStringLiteral("c0 u30 r100 bd104 l100 u30") : QStringLiteral("u30 r100 bd102 l100 u30"));
    sineSource(65, 80, 2);
    resistorV(180, 30, QString(), resistorColour, r);
    if (inductive)
        inductorV(180, 79, false, QString(), 3, 12, l);
    else
        acCapacitorV(180, 76, QString(), 12, c);
    // Draws the tick lines the two dimension arrows stand between. The RC ticks reach from x 182
    // to 237 and the RL ones to 247, so arrowX must follow their length if it changes.
    commands(182, 30,
             inductive ? QStringLiteral("C4 R65 BD50 L65 C12 BD5 R65 BD49 L65")
                       : QStringLiteral("C6 R55 BD50 L55 C12 BD5 R55 BD47 L55"));
    const int arrowX = inductive ? 246 : 236;
    verticalDimension(arrowX, 80, 17, resistorColour, false, values::ResistanceText(r), false, true);
    verticalDimension(arrowX, inductive ? 135 : 132, inductive ? 17 : 16, 12, false,
                      values::ResistanceText(s.reactance), false, true);

    const int top = inductive ? 40 : 20;
    value(450, top, QStringLiteral("R = ") + values::ResistanceText(r), resistorColour);
    if (inductive)
        value(450, top + 15, QStringLiteral("L = ") + values::InductanceText(l), 12);
    else
        value(450, top + 15, QStringLiteral("C = ") + values::CapacitanceText(c), 4);
    value(450, top + 30, QStringLiteral("Frequency = ") + frequencyText(f), 2);
    value(450, top + 45, QStringLiteral("w = ") + N(s.w), 9);
    value(450, top + 60, xName + QStringLiteral(" = ") + values::ResistanceText(s.reactance), 12);
    value(450, top + 75, QStringLiteral("Impedance Z = ") + values::ResistanceText(s.z), inductive ? 6 : 5);
    // The RC figure holds the size of the angle, so the minus sign of a leading current is added
    // here and again in the calculation below. The RL angle is printed as it is.
    value(450, top + 90,
          inductive ? QStringLiteral("Phase Angle ") + phi() + QStringLiteral(" ") + angle(s.phase)
                    : QStringLiteral("Phase Angle ") + angle(-s.phase).trimmed(),
          1);

    if (inductive)
        impedanceTriangle(400, 300, 250, r, s.reactance, 4, 12, 6, QStringLiteral("R"), xName, QStringLiteral("Z"),
                          true);
    else
        impedanceTriangle(380, 160, 200, r, s.reactance, 6, 12, 5, QStringLiteral("R"), xName, QStringLiteral("Z"),
                          false);

    const QString wFormula = QStringLiteral("w = 2") + x + QStringLiteral("pi") + x + QStringLiteral("F");
    const QString tan = QStringLiteral("tansup(-1)");
    if (inductive) {
        value(50, 195, wFormula, 9);
        value(50, 225, QStringLiteral("XL = w") + x + QStringLiteral("L"), 12);
        squareRoot(50, 260, QStringLiteral("Z"), true,
                   QStringLiteral("XL") + squared() + QStringLiteral(" + R") + squared(), 6, 8, true);
        // text returns a width, so the start x has to be added, while fraction and squareRoot
        // return the x where they end. Mixing the two up would shift what follows by the left
        // margin.
        const int end = 50 + text(50, 290, phi() + QStringLiteral(" = "), 1, 8, true);
        fraction(end + 10, 290, tan, false, QStringLiteral("XL"), QStringLiteral("R"), 1, 8, true);
    } else {
        value(50, 165, wFormula, 9);
        fraction(50, 197, QStringLiteral("Xc"), true, QStringLiteral("1"),
                 QStringLiteral("w") + x + QStringLiteral("C"), 12, 8, true);
        squareRoot(50, 235, QStringLiteral("Z"), true,
                   QStringLiteral("Xc ") + squared() + QStringLiteral(" + R ") + squared(), 5, 8, true);
        fraction(50, 268, phi() + QStringLiteral(" = ") + tan, false, QStringLiteral("Xc"), QStringLiteral("R"), 1, 8,
                 true);
    }

    // What is drawn before this call belongs to the picture and what follows to the calculation
    // box, where the coordinates start again near the top. A drawing step moved across this line
    // would land in the other area.
    beginCalculation(*this);
    const int k = kCalculationColour;
    const QString reactanceTail =
        QStringLiteral(" = ") + N(s.reactance) + QStringLiteral(" = ") + values::ResistanceText(s.reactance);
    const QString zTail = QStringLiteral(" = ") + N(s.z) + QStringLiteral(" = ") + values::ResistanceText(s.z);
    // The reactance and the entered resistance carry the digits the shown impedance and angle need.
    const auto root = kit::shownFactors<2>(
        {N(s.reactance), kit::enteredText(r)}, {s.reactance, r}, [](const Two& q) { return std::hypot(q[0], q[1]); },
        shownAs(s.z));
    // The radicand and the tangent below choose their digits separately, because the impedance and
    // the angle can need different ones. The same reactance may therefore be printed with more
    // digits in one line than in the other.
    const QString radicand = root[0] + squared() + QStringLiteral(" + ") + root[1] + squared();
    // The quotient goes in without a sign for both circuits. The test compares the printed angles
    // alone, as no plain number stands beside the angle in this line.
    const auto tangent = kit::shownFactors<2>(
        {N(s.reactance), kit::enteredText(r)}, {s.reactance, r}, [](const Two& q) { return degreesOf(q[0], q[1]); },
        [&](double worked) { return angle(worked) == angle(s.phase); });
    text(10, 25, omegaLine(f, s.w), k);
    if (inductive) {
        const auto xl = inductiveFactors(s.w, l, s.reactance);
        text(10, 50, QStringLiteral("XL = ") + xl[0] + x + xl[1] + reactanceTail, k);
        result(squareRoot(10, 75, QStringLiteral("Z"), true, radicand, k), 75, zTail);
        const int end = 10 + text(10, 100, phi() + QStringLiteral(" = "), k);
        result(fraction(end + 10, 100, QStringLiteral(" ") + tan, false, tangent[0], tangent[1], k), 100,
               QStringLiteral(" = ") + angle(s.phase));
    } else {
        const auto xc = capacitiveFactors(s.w, c, s.reactance);
        result(fraction(10, 55, QStringLiteral("Xc"), true, QStringLiteral("1"), xc[0] + x + xc[1], k), 55,
               reactanceTail);
        result(squareRoot(10, 95, QStringLiteral("Z = "), false, radicand, k), 95, zTail);
        const int end = 10 + text(10, 125, phi() + QStringLiteral(" = "), k);
        // The minus sign stands outside the bracket because the factors inside are positive. The
        // opening part goes into the fraction's lead text and the closing bracket into the result,
        // so the two strings have to be changed together.
        result(fraction(end + 10, 125, QStringLiteral("-(") + tan, false, tangent[0], tangent[1], k), 125,
               QStringLiteral(") = ") + angle(-s.phase));
    }
}

// ---- Page 2: RCL in series ----

void Impedance::RclSeriesImpedancePage() {
    captionPage();
    const double r = CircuitResistance, c = CircuitCapacitance, l = CircuitInductance, f = SourceFrequency;
    // This phase already carries its sign, unlike the one of the two-part series circuits, so it
    // is printed below without a further minus.
    const RclSeriesImpedance s = rclSeriesImpedance(r, c, l, f);
    const QString x = spacedTimes();

    // The path leaves the left side open between y 60 and 117 for the source, and its right ends
    // at (330, 10) and (330, 167) enclose the three parts stacked at y 10, 60 and 112.
    commands(230, 60, QStringLiteral("c0 u50 r100 bd157 l100 u50"));
    commands(334, 10, QStringLiteral("C6 R55 BD50 L55 C5 BD5 R55 BD45 L55 C12 BD5 R55 BD50 L55"));
    sineSource(215, 90, 2);
    resistorV(330, 10, QString(), 6, r);
    acCapacitorV(330, 60, QString(), 5, c);
    inductorV(330, 112, false, QString(), 3, 12, l);
    verticalDimension(389, 60, 18, 6, false, values::ResistanceText(r), false, true);
    verticalDimension(389, 110, 15, 5, false, values::ResistanceText(s.xc), false, true);
    verticalDimension(389, 164, 17, 12, false, values::ResistanceText(s.xl), false, true);

    value(450, 190, QStringLiteral("R = ") + values::ResistanceText(r), 6);
    value(450, 205, QStringLiteral("C = ") + values::CapacitanceText(c), 5);
    value(450, 220, QStringLiteral("L = ") + values::InductanceText(l), 12);
    value(450, 235, QStringLiteral("Frequency = ") + frequencyText(f), 2);
    value(450, 250, QStringLiteral("Xc = ") + values::ResistanceText(s.xc), 5);
    value(450, 265, QStringLiteral("XL = ") + values::ResistanceText(s.xl), 12);
    value(450, 280, QStringLiteral("Impedance Z = ") + values::ResistanceText(s.z), 4);
    value(450, 295, QStringLiteral("Phase Angle = ") + phi() + QStringLiteral(" ") + angle(s.phase), 1);

    // The place is worked from the resistances in the same order as the diagram below takes them,
    // XL upwards and Xc downwards, so that the origin leaves room for the arrow on either side.
    const PhasorPlace place = rclSeriesPhasorPlace(s.xl, s.xc, r);
    phasorDiagram(50, place.originY, place.size, s.xl, s.xc, r, 12, 5, 6, 4, QStringLiteral("XL"),
                  QStringLiteral("Xc"), QStringLiteral("R"), QStringLiteral("Z"));

    value(50, 180, QStringLiteral("w = 2") + x + QStringLiteral("pi") + x + QStringLiteral("F"), 9);
    fraction(50, 207, QStringLiteral("Xc"), true, QStringLiteral("1"), QStringLiteral("w") + x + QStringLiteral("C"), 5,
             8, true);
    value(50, 235, QStringLiteral("XL = w") + x + QStringLiteral("L"), 12);
    squareRoot(50, 260, QStringLiteral("Z"), true,
               QStringLiteral("(XL - Xc)") + squared() + QStringLiteral(" + R") + squared(), 5, 8, true);
    fraction(50, 290, phi() + QStringLiteral(" = tansup(-1)"), false, QStringLiteral("XL - Xc"), QStringLiteral("R"), 1,
             8, true);

    beginCalculation(*this);
    const int k = kCalculationColour;
    text(10, 30, omegaLine(f, s.w), k);
    const auto xc = capacitiveFactors(s.w, c, s.xc);
    result(fraction(10, 60, QStringLiteral("Xc"), true, QStringLiteral("1"), xc[0] + x + xc[1], k), 60,
           QStringLiteral("= ") + N(s.xc) + QStringLiteral(" = ") + values::ResistanceText(s.xc));
    // Here inductive is the pair of printed factors for XL, not the flag the other pages use under
    // that name.
    const auto inductive = inductiveFactors(s.w, l, s.xl);
    const QString xl = QStringLiteral("XL = ") + inductive[0] + x + inductive[1];
    result(10 + text(10, 90, xl, k), 90,
           QStringLiteral("= ") + N(s.xl) + QStringLiteral(" = ") + values::ResistanceText(s.xl));
    // The reactances and the entered resistance carry the digits the shown impedance and angle need.
    const auto root = kit::shownFactors<3>(
        {N(s.xl), N(s.xc), kit::enteredText(r)}, {s.xl, s.xc, r},
        [](const Three& q) { return std::hypot(q[0] - q[1], q[2]); }, shownAs(s.z));
    result(squareRoot(10, 120, QStringLiteral("Z"), true,
                      QStringLiteral("(") + root[0] + QStringLiteral(" - ") + root[1] + QStringLiteral(")") +
                          squared() + QStringLiteral(" + ") + root[2] + squared(),
                      k),
           120, QStringLiteral("= ") + N(s.z) + QStringLiteral(" = ") + values::ResistanceText(s.z));
    // The difference keeps the order XL - Xc, so the printed sum gives the sign of the angle by
    // itself: 157.08 - 31.83 over 100 gives about 51.4 degrees, and a larger Xc would give a
    // negative one.
    const auto tangent = kit::shownFactors<3>(
        {N(s.xl), N(s.xc), kit::enteredText(r)}, {s.xl, s.xc, r},
        [](const Three& q) { return degreesOf(q[0] - q[1], q[2]); },
        [&](double worked) { return angle(worked) == angle(s.phase); });
    result(fraction(10, 150, phi() + QStringLiteral(" = tansup(-1)"), false,
                    tangent[0] + QStringLiteral(" - ") + tangent[1], tangent[2], k),
           150, QStringLiteral("= ") + angle(s.phase));
}

// ---- Pages 3 and 4: RC and RL in parallel ----

void Impedance::parallelPage(bool inductive) {
    captionPage();
    const double v = SourceVoltage, r = CircuitResistance, c = CircuitCapacitance, l = CircuitInductance,
                f = SourceFrequency;
    // Both functions give the reactive current as ix and an angle without sign. The names and the
    // sign that tell RC from RL are added in this method.
    const ParallelImpedance s = inductive ? rlParallelImpedance(v, r, l, f) : rcParallelImpedance(v, r, c, f);
    const QString x = spacedTimes();
    const int resistorColour = inductive ? 2 : 12;
    const int supplyColour = inductive ? 8 : 6;
    const QString xName = inductive ? QStringLiteral("XL") : QStringLiteral("Xc");
    const QString iName = inductive ? QStringLiteral("IL") : QStringLiteral("IC");

    // The path splits at (200, 70) and joins again at (200, 127), where the two dots go. The
    // branches stand 40 units to either side, at x 160 and 240, where the resistor and the
    // reactive part are drawn.
    commands(100, 75, QStringLiteral("C0 U25 R100 D20 BL40 R80 BD57 L80 BR40 D20 L100 U25"));
    smallDot(200, 70, 0);
    smallDot(200, 127, 0);
    resistorV(160, inductive ? 72 : 71, QString(), resistorColour, r);
    if (inductive)
        inductorV(240, 71, false, QString(), 3, 5, l);
    else
        acCapacitorV(240, 71, QString(), 5, c);
    sineSource(85, 100, supplyColour);
    // The supply colour is put into the path text because the dimension line changes colour
    // midway. The line leaves y 90 to 110 open, and the voltage is written into that space at y
    // 95.
    commands(203, 60, QStringLiteral("C0 R100 nr5 c%1 D30 BD20 D30 c0 nr5 L100").arg(supplyColour));
    arrowUp(inductive ? 303 : 302, 60, supplyColour, 7);
    commands(105, 53, QStringLiteral("C1 R85 D15"));
    arrowDown(190, 68, 1, 7);
    text(175, 55, QStringLiteral("I"), 1);
    verticalDimension(140, 120, 15, resistorColour, true, QStringLiteral("IR"), true, false);
    verticalDimension(inductive ? 230 : 220, 120, 15, 5, true, iName, true, false);
    text(300, 95, QStringLiteral("V = ") + values::VoltageText(v), supplyColour);

    value(500, 50, QStringLiteral("V = ") + values::VoltageText(v), supplyColour);
    value(500, 65, QStringLiteral("R = ") + values::ResistanceText(r), resistorColour);
    value(500, 80,
          inductive ? QStringLiteral("L = ") + values::InductanceText(l)
                    : QStringLiteral("C = ") + values::CapacitanceText(c),
          5);
    value(500, 95, QStringLiteral("F = ") + frequencyText(f), 4);
    value(500, 110, xName + QStringLiteral(" = ") + values::ResistanceText(s.reactance), 5);
    value(500, 125, QStringLiteral("IR = ") + values::CurrentText(s.ir), resistorColour);
    value(500, 140, iName + QStringLiteral(" = ") + values::CurrentText(s.ix), 5);
    value(500, 155, QStringLiteral("I = ") + values::CurrentText(s.i), 1);
    value(500, 170, QStringLiteral("Z = ") + values::ResistanceText(s.z), inductive ? 12 : 2);
    // A lagging angle carries its minus sign, unless it reads 0 (a zero never carries a sign).
    const QString size = angle(s.phase).trimmed();
    // Judges the printed text and not the number, because a small angle that is not quite 0 can
    // still round to zeros only. Such a text has no digit from 1 to 9, and lag then stays without
    // a minus.
    const bool readsZero = std::none_of(size.begin(), size.end(), [](QChar ch) { return ch >= u'1' && ch <= u'9'; });
    const QString lag = readsZero ? size : QStringLiteral("-") + size;
    const QString phase = inductive ? lag : angle(s.phase);
    value(500, 185, QStringLiteral("Phase ") + phi() + QStringLiteral(" = ") + phase, inductive ? 6 : 9);

    // IL runs down from the axis: its share of the 180 units is kept short enough for it and the I beside its
    // end to stay above the picture's foot.
    double phasorSize = 180;
    // IL gets the share ix / (ix + ir) of the size, so this limit makes it at most 125 units. With
    // 0.9 A and 0.1 A the size falls from 180 to about 138.9 and IL is 125 long; with 0.318 A and
    // 0.5 A IL takes about 70 units and nothing changes.
    if (inductive && s.ix > 0 && s.ir > 0) phasorSize = std::min(phasorSize, kRoomBelowRlAxis * (s.ix + s.ir) / s.ix);
    // The first reactive quantity points up and the second down, so IC goes into the first place
    // and IL into the second. The unused place gets 0 and an empty label.
    if (inductive)
        phasorDiagram(300, 200, phasorSize, 0, s.ix, s.ir, 15, 5, resistorColour, 1, QString(), iName,
                      QStringLiteral("IR"), QStringLiteral("I"));
    else
        phasorDiagram(350, 280, 180, s.ix, 0, s.ir, 5, 15, resistorColour, 1, iName, QString(), QStringLiteral("IR"),
                      QStringLiteral("I"));

    fraction(50, 175, QStringLiteral("IR"), true, QStringLiteral("V"), QStringLiteral("R"), resistorColour, 8, true);
    fraction(50, 205, iName, true, QStringLiteral("V"), xName, 5, 8, true);
    squareRoot(50, 235, QStringLiteral("I"), true, iName + squared() + QStringLiteral(" + IR") + squared(), 1, 8, true);
    const int zColour = inductive ? 12 : 2;
    const int x0 = 50 + text(50, 260, QStringLiteral("Z = "), zColour, 8, true) + 10;
    // The denominator is 17 blanks, there just to give the bar its length, since the real one is a
    // root and is drawn separately below. If the root's text grows, the number of blanks has to
    // follow.
    fraction(inductive ? x0 : x0 - 5, 260, QString(), false, QStringLiteral("R") + x + xName, QString(17, u' '),
             zColour, 8, true);
    squareRoot(x0, 270, QString(), false, QStringLiteral("R") + squared() + QStringLiteral(" + ") + xName + squared(),
               zColour, 8, true);
    fraction(50, 295, phi() + QStringLiteral(" = tansup(-1)"), false, iName, QStringLiteral("IR"), inductive ? 6 : 9, 8,
             true);

    beginCalculation(*this);
    const int k = kCalculationColour;
    // The RL lines sit 10 units lower than the RC ones, and each y down to the impedance includes
    // this shift. The angle line has its own pair of positions, 155 and 160.
    const int d = inductive ? 10 : 0;
    const auto resistive = branchFactors(v, r, s.ir, kit::enteredText(r));
    result(fraction(10, 20 + d, QStringLiteral("IR"), true, resistive[0], resistive[1], k), 20 + d,
           QStringLiteral(" = ") + N(s.ir) + QStringLiteral(" = ") + values::CurrentText(s.ir));
    // The reactance is a worked value and starts from N's text, whereas the resistance above
    // starts from the text the user entered.
    const auto reactive = branchFactors(v, s.reactance, s.ix, N(s.reactance));
    result(fraction(10, 50 + d, iName, true, reactive[0], reactive[1], k), 50 + d,
           QStringLiteral(" = ") + N(s.ix) + QStringLiteral(" = ") + values::CurrentText(s.ix));
    // The branch currents with the digits the total as shown needs (0.318 and 0.50 would give 592.56 mA).
    const auto parts = workedFactorsUntil<2>(
                           {s.ix, s.ir}, [](const Two& shown) { return std::hypot(shown[0], shown[1]); },
                           [&](double worked) {
                               // The total is printed twice, as a plain number and with its unit,
                               // and the two branch currents must give both.
                               return givesN(worked, s.i) && values::CurrentText(worked) == values::CurrentText(s.i);
                           })
                           .texts;
    result(squareRoot(10, 80 + d, QStringLiteral("I"), true,
                      parts[0] + squared() + QStringLiteral(" + ") + parts[1] + squared(), k),
           80 + d, QStringLiteral(" = ") + N(s.i) + QStringLiteral(" = ") + values::CurrentText(s.i));
    // The fraction is put together from two calls: the numerator with its bar just above zy and
    // the root below it. Both are placed from zy and z0, so they move as one, and the result is
    // written level with zy.
    const int zy = 112 + d;
    const int z0 = 10 + text(10, zy, QStringLiteral("Z = "), k) + 10;
    // R and the reactance with the digits the impedance as shown needs.
    const auto zParts = factorsShowing<2>({r, s.reactance}, [&](const std::array<double, 2>& q) {
        const double root = std::hypot(q[0], q[1]);
        // The root is tested first because it is the divisor; factors that both read 0 are refused
        // without dividing.
        return root > 0 && givesN(q[0] * q[1] / root, s.z) &&
               values::ResistanceText(q[0] * q[1] / root) == values::ResistanceText(s.z);
    });
    fraction(inductive ? z0 + 5 : z0 + 10, zy - 2, QString(), false, QString(5, u' ') + zParts[0] + x + zParts[1],
             QString(), k);
    result(squareRoot(z0, zy + 9, QString(), false,
                      zParts[0] + squared() + QStringLiteral(" + ") + zParts[1] + squared(), k),
           zy, QStringLiteral(" = ") + N(s.z) + QStringLiteral(" = ") + values::ResistanceText(s.z));
    const int py = inductive ? 160 : 155;
    // The two currents with the digits the angle needs (tan⁻¹(0.31847 / 0.50) = 32.49°).
    const auto currents = workedFactors<2>(
        {s.ix, s.ir}, [](const std::array<double, 2>& shown) { return std::atan(shown[0] / shown[1]) * 57.29577951308232; },
        std::fabs(s.phase));
    // The arctangent is worked from two positive currents, so the lagging sign is written around
    // it, and lag is reused from the picture to keep the zero case the same in both places.
    if (inductive) {
        // The current lags: the angle is minus the inverse tangent of IL over IR.
        const int end = 10 + text(10, py, phi() + QStringLiteral(" = "), k);
        result(fraction(end + 10, py, QStringLiteral("-(tansup(-1)"), false, currents.texts[0], currents.texts[1], k),
               py, QStringLiteral(") = ") + lag);
    } else {
        result(fraction(10, py, phi() + QStringLiteral(" = tansup(-1)"), false, currents.texts[0], currents.texts[1],
                        k),
               py, QStringLiteral(" = ") + angle(s.phase));
    }
}

// ---- Page 5: RCL in parallel ----

void Impedance::RclParallelImpedancePage() {
    captionPage();
    const double v = SourceVoltage, r = CircuitResistance, c = CircuitCapacitance, l = CircuitInductance,
                f = SourceFrequency;
    // The figures already give the angle its sign: positive when IC is the larger current,
    // negative when IL is. The texts and the diagram below use it as it stands.
    const RclParallelImpedance s = rclParallelImpedance(v, r, c, l, f);
    const QString x = spacedTimes();

    text(155, 18, QStringLiteral("I"), 1);
    text(95, 78, QStringLiteral("IR"), 12);
    text(165, 78, QStringLiteral("IL"), 4);
    text(224, 78, QStringLiteral("IC"), 5);
    // The capacitor's branch stands far enough right that the inductor's value ends before its plates.
    commands(60, 40, QStringLiteral("C0 U25 R120 D20 BL60 R124 BD57 L124 BR60 D20 L120 U25"));
    // The supply line leaves y 55 to 75 open at x 303, and the voltage is written into that
    // opening at y 60.
    commands(183, 25, QStringLiteral("C0 R120 nr5 c6 D30 BD20 D30 c0 nr5 L120"));
    arrowUp(303, 25, 6, 7);
    commands(85, 18, QStringLiteral("C1 R85 D15"));
    arrowDown(170, 33, 1, 7);
    sineSource(45, 68, 2);
    text(298, 60, QStringLiteral("V = ") + values::VoltageText(v), 6);
    resistorV(120, 36, QString(), 12, r);
    acCapacitorV(244, 36, QString(), 5, c);
    inductorV(180, 35, false, QString(), 3, 4, l);
    smallDot(180, 35, 0);
    smallDot(180, 92, 0);

    // A row of the value column. A null name means that the text already holds its own label.
    struct Line {
        const char* name;
        QString text;
        int colour;
    };
    // The Phase row has no name because its label contains phi(), which is a string made at run
    // time and does not fit a const char pointer.
    const Line column[] = {
        {"V = ", values::VoltageText(v), 6},
        {"R = ", values::ResistanceText(r), 12},
        {"C = ", values::CapacitanceText(c), 5},
        {"L = ", values::InductanceText(l), 4},
        {"F = ", frequencyText(f), 2},
        {"Xc = ", values::ResistanceText(s.xc), 5},
        {"XL = ", values::ResistanceText(s.xl), 4},
        {"IR = ", values::CurrentText(s.ir), 12},
        {"IC = ", values::CurrentText(s.ic), 5},
        {"IL = ", values::CurrentText(s.il), 4},
        {"I = ", values::CurrentText(s.i), 1},
        {nullptr, QStringLiteral("Phase ") + phi() + QStringLiteral(" = ") + angle(s.phase), 8},
        {"Z = ", values::ResistanceText(s.z), 9},
    };
    // Thirteen rows at a step of 15 run from y 50 to 230. The null test comes before the
    // conversion so that the Phase row adds an empty label.
    int y = 50;
    for (const Line& line : column) {
        value(500, y, (line.name ? QString::fromLatin1(line.name) : QString()) + line.text, line.colour);
        y += 15;
    }

    // The phasors share 180 units, but no more than the room above the axis takes for IC, below it (to the
    // picture's foot) for IL and to its right for IR.
    double phasorSize = 180;
    // A total of 0 skips the limits, and each limit divides by a current just tested to be above
    // 0. With IC 1.5708, IL 0.3183 and IR 0.5 A the limit for IC is about 181, so the size stays
    // at 180 and IC comes out just over 118 units long.
    if (const double total = std::fabs(s.ic) + std::fabs(s.il) + std::fabs(s.ir); total > 0) {
        if (s.ic > 0) phasorSize = std::min(phasorSize, 119 * total / s.ic);
        if (s.il > 0) phasorSize = std::min(phasorSize, 50 * total / s.il);
        if (s.ir > 0) phasorSize = std::min(phasorSize, 100 * total / s.ir);  // clear of the values on the right
    }
    phasorDiagram(340, 240, phasorSize, s.ic, s.il, s.ir, 5, 4, 12, 1, QStringLiteral("IC"), QStringLiteral("IL"),
                  QStringLiteral("IR"), QStringLiteral("I"));

    // The formulas stand close enough that the root sign's tick of the last ends above the picture's foot.
    fraction(50, 135, QStringLiteral("IR"), true, QStringLiteral("V"), QStringLiteral("R"), 12, 8, true);
    fraction(50, 163, QStringLiteral("IC"), true, QStringLiteral("V"), QStringLiteral("Xc"), 5, 8, true);
    fraction(50, 191, QStringLiteral("IL"), true, QStringLiteral("V"), QStringLiteral("XL"), 4, 8, true);
    squareRoot(50, 218, QStringLiteral("I"), true,
               QStringLiteral("IR") + squared() + QStringLiteral(" + (IC - IL)") + squared(), 1, 8, true);
    fraction(50, 243, phi() + QStringLiteral(" = tansup(-1)"), false, QStringLiteral("IC - IL"), QStringLiteral("IR"),
             8, 8, true);
    // Z's fraction bar spans its root, with the numerator centred over it.
    value(50, 272, QStringLiteral("Z = "), 9);
    // The root is drawn before the numerator and the bar because both depend on where it ends.
    const int rootEnd = squareRoot(70, 289, QString(), false,
                                   QStringLiteral("XL") + squared() + x + QStringLiteral("Xc") + squared() +
                                       QStringLiteral(" + R") + squared() + x + QStringLiteral("(XL - Xc)") + squared(),
                                   9, 8, true);
    const QString product = QStringLiteral("R") + x + QStringLiteral("XL") + x + QStringLiteral("Xc");
    // Draws the product far to the right at x 1200 to learn its width, which the centring on the
    // next line needs before the real drawing.
    const int productWidth = text(1200, 1, product, 9, 8, true);
    // Half the width is taken from the middle of the bar: a root ending at 275 puts the middle at
    // 175, and a product 100 wide then starts at 125.
    value(vb::cint((75 + rootEnd) / 2.0 - productWidth / 2.0), 263, product, 9);
    line(0, 75, 277, double(rootEnd - 75), 0, 9);

    beginCalculation(*this);
    const int k = kCalculationColour;
    const auto resistive = branchFactors(v, r, s.ir, kit::enteredText(r));
    result(fraction(10, 30, QStringLiteral("IR"), true, resistive[0], resistive[1], k), 30,
           QStringLiteral("= ") + N(s.ir) + QStringLiteral(" = ") + values::CurrentText(s.ir));
    const auto capacitive = branchFactors(v, s.xc, s.ic, N(s.xc));
    result(fraction(10, 60, QStringLiteral("IC"), true, capacitive[0], capacitive[1], k), 60,
           QStringLiteral("= ") + N(s.ic) + QStringLiteral(" = ") + values::CurrentText(s.ic));
    const auto inductive = branchFactors(v, s.xl, s.il, N(s.xl));
    result(fraction(10, 90, QStringLiteral("IL"), true, inductive[0], inductive[1], k), 90,
           QStringLiteral("= ") + N(s.il) + QStringLiteral(" = ") + values::CurrentText(s.il));
    // The three currents with the digits the total, as a number and in its unit, and the angle as shown need.
    Three tried{};
    const auto parts =
        workedFactorsUntil<3>(
            {s.ir, s.ic, s.il},
            [&](const Three& shown) {
                // The test below receives the combined total alone, yet it must also check the
                // angle, so the formula leaves its three currents here. This relies on the formula
                // being run for a set of digits before the test judges that set.
                tried = shown;
                return std::hypot(shown[0], shown[1] - shown[2]);
            },
            [&](double worked) {
                // One set of digits has to serve both this line and the angle line after it, which
                // is why total and angle are tested together. The difference is IC - IL, as in the
                // sign rule of rclParallelImpedance.
                return givesN(worked, s.i) && values::CurrentText(worked) == values::CurrentText(s.i) &&
                       angle(std::atan2(tried[1] - tried[2], tried[0]) * 57.29577951308232) == angle(s.phase);
            })
            .texts;
    result(squareRoot(10, 120, QStringLiteral("I"), true,
                      parts[0] + squared() + QStringLiteral(" + (") + parts[1] + QStringLiteral(" - ") + parts[2] +
                          QStringLiteral(")") + squared(),
                      k),
           120, QStringLiteral(" = ") + N(s.i) + QStringLiteral(" = ") + values::CurrentText(s.i));
    result(fraction(10, 150, phi() + QStringLiteral(" = tansup(-1)"), false,
                    parts[1] + QStringLiteral(" - ") + parts[2], parts[0], k),
           150, QStringLiteral("= ") + angle(s.phase));
    // R and the reactances with the digits the impedance as shown needs (157.08 and 31.83 give 37.07 ohms where
    // the circuit's are 37.08).
    const auto z = factorsShowing<3>({r, s.xl, s.xc}, [&](const std::array<double, 3>& q) {
        // The order of q is R, XL, Xc, the same as in the list passed in and in the uses of z
        // below. The formula repeats the one in rclParallelImpedance with the printed values, and
        // a root of 0 is refused before the division.
        const double root = std::sqrt(q[1] * q[1] * q[2] * q[2] + q[0] * q[0] * (q[1] - q[2]) * (q[1] - q[2]));
        return root > 0 && values::ResistanceText(q[0] * q[1] * q[2] / root) == values::ResistanceText(s.z);
    });
    const int start = 10 + text(10, 180, QStringLiteral("Z = "), k);
    const int end =
        squareRoot(start + 10, 190, QString(), false,
                   z[1] + squared() + x + z[2] + squared() + QStringLiteral(" + ") + z[0] + squared() + x +
                       QStringLiteral("(") + z[1] + QStringLiteral(" - ") + z[2] + QStringLiteral(")") + squared(),
                   k);
    // A root too wide to leave room for the result after it has the result under it.
    const QString zResult = QStringLiteral("= ") + values::ResistanceText(s.z);
    // The right edge less a margin of 5, in the coordinates text is drawn with, hence the offset
    // taken off. With no current picture the limit is so large that the result stays on the root's
    // line.
    const double right =
        drawing::CurrentPicture ? drawing::CurrentPicture->ScaleWidth() - 5 - drawing::XOffset : 1e9;
    // The 10 is the gap that result adds itself, so it has to be counted here for the test to
    // match where the text will end.
    if (end + 10 + printedWidth(zResult) <= right)
        result(end, 180, zResult);
    else
        workedLine(start + 10, 212, zResult, k);
    const QString numerator = z[0] + x + z[1] + x + z[2];
    // Measured out of sight below the box, then centred over the bar.
    const int width = text(10, 580, numerator, 14);
    // The bar runs from x 50 to end, so the numerator starts half its width to the left of the
    // bar's middle. With end at 350 and a width of 200 it starts at 100 and runs to 300, 50 short
    // on either side.
    text(int(std::lround(double(end - 50) / 2 - double(width) / 2 + 50)), 170, numerator, k);
    lineTo(50, 185, end, 185, k);
}

// ---- Page 6: conductance, susceptance and admittance ----

void Impedance::AdmittancePage() {
    captionPage();
    const double r = CircuitResistance, c = CircuitCapacitance, f = SourceFrequency;
    const Admittance s = rcAdmittance(r, c, f);

    // The same path, parts and dots as the RC circuit of parallelPage, without the arrows and
    // current labels. A change to that figure has to be repeated here to keep the two pages alike.
    commands(100, 75, QStringLiteral("C0 U25 R100 D20 BL40 R80 BD57 L80 BR40 D20 L100 U25"));
    sineSource(85, 100, 6);
    resistorV(160, 71, QString(), 12, r);
    acCapacitorV(240, 71, QString(), 5, c);
    smallDot(200, 70, 0);
    smallDot(200, 127, 0);

    value(350, 25, QStringLiteral("R = ") + values::ResistanceText(r), 12);
    value(350, 45, QStringLiteral("C = ") + values::CapacitanceText(c), 5);
    value(350, 65, QStringLiteral("F = ") + frequencyText(f), 6);
    value(350, 85, QStringLiteral("Xc = ") + values::ResistanceText(s.xc), 5);
    value(350, 105, QStringLiteral("Y = ") + values::ConductanceText(s.y), 1);
    value(350, 125, QStringLiteral("Z = ") + values::ResistanceText(s.z), 2);

    // Bc points up and G along the axis, as IC and IR do on the parallel page. The place for a
    // downward quantity is unused, so it gets 0 and no label.
    phasorDiagram(500, 280, 180, s.bc, 0, s.g, 5, 15, 12, 1, QStringLiteral("Bc"), QString(), QStringLiteral("G"),
                  QStringLiteral("Y"));

    // Writes a value behind a formula that has just been drawn. The formula is drawn while the
    // arguments are evaluated, which gives the end position the value is placed from.
    const auto after = [](int end, int y, const QString& tail, int colour) {
        text(end + 10, y, tail, colour, 8, true);
    };
    after(fraction(50, 200, QStringLiteral("Conductance (G)"), true, QStringLiteral("1"), QStringLiteral("R"), 12, 8,
                   true),
          200, QStringLiteral(" = ") + values::ConductanceText(s.g), 12);
    after(fraction(50, 230, QStringLiteral("Susceptance (Bc)"), true, QStringLiteral("1"), QStringLiteral("Xc"), 5, 8,
                   true),
          230, QStringLiteral(" = ") + values::ConductanceText(s.bc), 5);
    after(squareRoot(50, 260, QStringLiteral("Admittance (Y)"), true,
                     QStringLiteral("G") + squared() + QStringLiteral(" + Bc") + squared(), 1, 8, true),
          260, QStringLiteral(" = ") + values::ConductanceText(s.y), 1);
    after(
        fraction(50, 290, QStringLiteral("Impedance (Z)"), true, QStringLiteral("1"), QStringLiteral("Y"), 2, 8, true),
        290, QStringLiteral(" = ") + values::ResistanceText(s.z), 2);

    beginCalculation(*this);
    const int k = kCalculationColour;
    // Y is written with the digits its reciprocal needs, so 1 / Y as shown gives Z as shown.
    QString yText = N(s.y);
    // Starts from N's text and rewrites it from s.y with four to nine decimals until its
    // reciprocal reads as Z. For a Y of 0.0329691, 0.0330 gives 30.30 and 0.03297 gives 30.33. The
    // test for 0 comes before the division, and after nine decimals the last text is kept.
    for (int decimals = 4; decimals <= 9 && s.y != 0 && !givesN(double(1 / yText.toDouble()), s.z); ++decimals)
        yText = QString::number(double(s.y), 'f', decimals);
    result(fraction(10, 20, QStringLiteral("Conductance (G)"), true, QStringLiteral("1"), kit::enteredText(r), k), 20,
           QStringLiteral(" = ") + N(s.g) + QStringLiteral(" = ") + values::ConductanceText(s.g));
    // The reactance carries the digits the shown susceptance needs (1 / 1.45 is 0.690, the 1.4469 ohms give 0.691).
    const QString xc = kit::shownFactors<1>(
        {N(s.xc)}, {s.xc}, [](const std::array<double, 1>& q) { return 1 / q[0]; },
        [&](double worked) {
            // The susceptance is printed as a number and in its unit, so the reactance gets enough
            // digits for both.
            return givesN(worked, s.bc) && values::ConductanceText(worked) == values::ConductanceText(s.bc);
        })[0];
    result(fraction(10, 50, QStringLiteral("Susceptance (Bc)"), true, QStringLiteral("1"), xc, k), 50,
           QStringLiteral(" = ") + N(s.bc) + QStringLiteral(" = ") + values::ConductanceText(s.bc));
    // G and Bc with the digits Y as shown needs, in siemens and its unit form (0.01 and 0.0314 would give 32.95 mS).
    const auto parts =
        workedFactorsUntil<2>(
            {s.g, s.bc}, [](const Two& shown) { return std::hypot(shown[0], shown[1]); },
            [&](double worked) {
                // Compares with the text chosen above and not with N's, because yText is what the
                // line prints. The loop that settles yText therefore has to run before this
                // search.
                return readsAs(worked, yText) && values::ConductanceText(worked) == values::ConductanceText(s.y);
            })
            .texts;
    result(squareRoot(10, 80, QStringLiteral("Admittance (Y)"), true,
                      parts[0] + squared() + QStringLiteral(" + ") + parts[1] + squared(), k),
           80, QStringLiteral(" = ") + yText + QStringLiteral(" = ") + values::ConductanceText(s.y));
    // Uses the same yText as the line above, so the reader can carry the printed admittance
    // straight into this reciprocal.
    result(fraction(10, 110, QStringLiteral("Impedance (Z)"), true, QStringLiteral("1"), yText, k), 110,
           QStringLiteral(" = ") + N(s.z) + QStringLiteral(" = ") + values::ResistanceText(s.z));
}

}  // namespace topics::reactive
