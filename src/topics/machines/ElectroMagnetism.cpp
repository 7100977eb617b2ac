// Magnetism: ten pages from bar magnets and iron filings to magnetic circuits, the motor force and induction.
#include "topics/machines/ElectroMagnetism.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Constants.h"

#include "drawing/Context.h"
#include "drawing/Drawing.h"
#include "drawing/symbols/Switches.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/kit/Controls.h"
#include "values/Formatting.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>

namespace topics::machines {

namespace {

// These names index three tables that must keep the same order: kPageTable, kTheory and the
// kProcedures list in drawPage. The asserted size there catches a missing procedure but not two
// that are swapped, so a new page has to go into the same place in each. kPageCount stays last
// because it is the number of pages.
enum PageNumber {
    AttractionPage,
    StraightConductor,
    SingleCoil,
    ElectroMagnet,
    ClosedCircuit,
    AirGapCircuit,
    ForcePage,
    MagnetInduction,
    ElectroInduction,
    SelfInduction,
    kPageCount
};

// Drawing calls leave this shift out, which is why some texts start at x = -30 or -20. Code that
// places widgets or reads back positions works with the shift included, and adds or takes off
// drawing::XOffset itself.
constexpr int kXOffset = 60;
constexpr double kYScale = 1.28;
// The left edge of the magnet on the induction page, in drawing units. From 90 to 220 in steps of
// 5 takes 26 clicks. The magnet is 140 long, so at 90 its right end stands at 230, just short of
// the coil's former at 240, and at 220 it reaches through to 360.
constexpr int kMagnetLeftmost = 90, kMagnetRightmost = 220, kMagnetStep = 5;
constexpr double kOneDegree = values::kRadiansPerDegree;
constexpr double kPi = std::numbers::pi;
// The magnets' size and letters in twips.
constexpr int kMagnetWidth = 2055, kMagnetHeight = 495, kPoleWidth = 375, kRightPoleLeft = 1680;
constexpr int kNameLetterLeft = 360, kNameLetterSize = 255;

QString decimal(double v) {
    return values::DecimalText(v, -1);
}
QString decimalLabel(double v) {
    return decimal(v);
}
// Character 178 is the superscript two, added after "Metres" or "cm".
QString squared() {
    return vb::Chr(178);
}
using One = std::array<double, 1>;
using Two = std::array<double, 2>;
// The texts of a worked line's factors with the digits its shown result needs: the line's result reads the same
// from them as from the page's values (shown writes a value as the line does), up to most further decimals.
template <size_t Count, typename Op>
std::array<QString, Count> shownFactors(const std::array<double, Count>& factors, Op op, double result,
                                        QString (*shown)(double), int most = 7) {
    // The result is turned into text once, and candidates are then compared as texts. Two results
    // count as the same when the line would print them alike, even if the numbers differ further
    // on.
    const QString target = shown(result);
    // A failed step (a division by zero) keeps the factors as the page writes them.
    if (!std::isfinite(double(op(factors)))) {
        std::array<QString, Count> plain;
        for (size_t k = 0; k < Count; ++k) plain[k] = N(factors[k]);
        return plain;
    }
    // The lambda holds target and shown by reference, which is sound because the search ends
    // before this function returns. Raising most permits longer factors for results that need
    // them, as the total reluctance does with 12.
    return kit::workedFactorsUntil<Count>(
               factors, op, [&](double worked) { return shown(worked) == target; }, most)
        .texts;
}
// A reluctance to eight decimals; one too small for them to hold two figures in its general form (5E-12 read 0.0).
QString eightDecimals(double v) {
    // From 0.000001 upwards eight decimals still hold at least three figures, so the limit itself
    // stays in the fixed form. Zero is kept out of the general form by the first test.
    if (v != 0 && std::fabs(v) < 1e-6) return values::GeneralText(v).trimmed();
    return values::DecimalText(v, 0);
}
// An entered value with every digit it was typed with and a leading zero (0.01234, 0.00001), as a worked line
// needs it for its shown factors to give its shown result.
QString exactDecimal(double v) {
    // to_chars in fixed form writes the shortest digits that read back as the same number, so
    // 0.01234 stays 0.01234. The buffer holds 64 characters: a value such as 1E70, with its 71
    // digits, does not fit and is reported through ec.
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed);
    // Infinity and "not a number" need their own test, because to_chars writes them as words
    // without reporting an error.
    if (ec != std::errc() || !std::isfinite(v)) return values::PlainText(v).trimmed();
    const QString t = QString::fromLatin1(buffer.data(), int(end - buffer.data()));
    // A negative factor goes into brackets so that it can stand after a times sign or a minus.
    return v < 0 ? "(" + t + ")" : t;
}
// A result below 0.1 with four significant figures (0.001125, not 0.001), else with the page's two decimals.
QString significantDecimal(double v) {
    // The magnitude is worked on alone and the sign put back at the end, so negative results round
    // the same way as positive ones.
    const double m = std::fabs(v);
    // Zero has to leave here, since its logarithm below is minus infinity and could not be turned
    // into a number of decimals.
    if (!std::isfinite(m) || m == 0 || m >= 0.1) return decimal(v);
    // For 0.001125 the logarithm is about -2.95, its floor is -3, and 3 + 3 gives six decimals,
    // which is four significant figures. For 0.05 the floor is -2 and five decimals result. Below
    // 1E-12 the cap of 15 decimals leaves fewer than four figures.
    const int decimals = std::min(15, 3 - int(std::floor(std::log10(m))));
    // Rounded once, half away from zero, from the value's shortest decimal: 0.0012345 reads 0.001235.
    const double r = topics::kit::worked_detail::roundedTo(m, decimals);
    // Written in shortest form, the rounded value has no padding zeros: 0.05 reads 0.05 and not
    // 0.05000.
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), r, std::chars_format::fixed);
    if (ec != std::errc()) return decimal(v);
    const QString t = QString::fromLatin1(buffer.data(), int(end - buffer.data()));
    // A plain minus without brackets, unlike exactDecimal, because this text is a result after an
    // equals sign and not a factor.
    return v < 0 ? "-" + t : t;
}

using W = ElectroMagnetism;
// The buttons used by more than one page are defined once here. The member pointer says where an
// entry is stored and the function says how that value is written; InputLabel_Change uses both. A
// button's place in its page's list is its index, and kLimits relies on that index.
const ValueButton kFlux{"Flux", "Flux.", &W::Flux, values::FluxText};
const ValueButton kFluxLines{"No flux lines", "Positive Integer No.", &W::FluxLines, decimalLabel};
const ValueButton kPathLength{"Length of path L", "Length.", &W::PathLength, values::LengthText};
const ValueButton kTurns{"No. turns", "Positive Integer No.", &W::Turns, decimalLabel};
const ValueButton kTime{"time t", "Time.", &W::ChangeTime, values::TimeText};
const ValueButton kCoilResistance{"Coil Resistance", "Resistance.", &W::CoilResistance, values::ResistanceText};

// Shared by the closed circuit and the one with the air gap. With five entries it is the longest
// list, which matches the five inputs asked for in the constructor. The path length must stay at
// index 1, or the limit for the air gap page would be applied after a different button's entry.
const std::vector<ValueButton> kCircuitButtons = {
    kFluxLines,
    kPathLength,
    {"Field strength H", "Positive Decimal No.", &W::FieldStrength, decimalLabel},
    {"Core size cm\u00B2", "Area.", &W::CoreArea, values::AreaText},
    kTurns,
};
// Shared by the permanent magnet page and the self induction page, which take the same four values
// but divide the EMF by different resistances: the first adds 5 ohms for the meter, the second
// uses the coil alone.
const std::vector<ValueButton> kInductionButtons = {kFlux, kTime, kTurns, kCoilResistance};

// The entries follow PageNumber. The array has a fixed size, so a forgotten entry at the end would
// compile as an empty page. Pages with worked figures name their tools, buttons and calculation
// height; the four that are pictures alone leave these at their defaults. The number of kShown
// entries must fit the indices that Trigger_Click handles for the page.
const Page kPageTable[kPageCount] = {
    {.title = "Attraction and Repulsion.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {kFlux, {"Area", "Area.", &W::PoleArea, values::AreaText}},
     .xOffset = kXOffset,
     .calcboxHeight = 148},
    {.title = "Magnetic Field of a Straight Conductor.",
     .triggers = {kShown, kShown},
     .xOffset = kXOffset},
    {.title = "Magnetic Field of a Single Coil.", .triggers = {kShown}, .xOffset = kXOffset},
    {.title = "Electro-magnet.", .triggers = {kShown}, .xOffset = kXOffset},
    {.title = "A Closed Magnetic Circuit.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = kCircuitButtons,
     .xOffset = kXOffset,
     .calcboxHeight = 200},
    {.title = "Magnetic Circuit with an Air Gap.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = kCircuitButtons,
     .xOffset = kXOffset,
     .calcboxHeight = 267},
    {.title = "Force on a Conductor in a Magnetic Field.",
     .tools = kCalculationTools,
     .triggers = {kShown},
     .buttons = {{"Flux Density B", "Positive Decimal No.", &W::FluxDensity, decimalLabel},
                 kPathLength,
                 {"Current I", "Current.", &W::CurrentValue, values::CurrentText},
                 {"Conductors N", "Positive Integer No.", &W::Conductors, decimalLabel}},
     .xOffset = kXOffset,
     .calcboxHeight = 148},
    {.title = "Permanent Magnet Induction.",
     .tools = kCalculationTools,
     .triggers = {kShown, kShown},
     .buttons = kInductionButtons,
     .xOffset = kXOffset,
     .calcboxHeight = 148},
    {.title = "Electro-magnetic Induction.", .triggers = {kShown}, .xOffset = kXOffset},
    {.title = "Self Induction and Back EMF",
     .tools = kCalculationTools,
     .triggers = {kShown},
     .buttons = kInductionButtons,
     .xOffset = kXOffset,
     .calcboxHeight = 148},
};

// The bounds an entry is held to, with the message LimitInput gives.
struct EntryLimit {
    // page and index together name one value button: the index is the button's position in that
    // page's list.
    int page, index;
    // The member that the limit is applied to. It has to be the one the button at that index
    // stores into, since nothing here checks that the two agree.
    double W::*value;
    double limit;
    // Handed on unchanged to limitEntered with the limit.
    int mode;
};
// The limits are in the units the members hold. A pole area of 10000 square centimetres is one
// square metre, and the path's 0.5 cm is the length of the air gap itself, at which the iron path
// comes out as zero.
const EntryLimit kLimits[] = {
    {AttractionPage, 1, &W::PoleArea, 10000, -1},
    {AirGapCircuit, 1, &W::PathLength, 0.5, 0},
};

// The value buttons that take whole counts.
bool isWholeCount(const ValueButton& b) {
    // A button holds its pointer as a member of the base window class, so the two members are cast
    // to that type before they are compared. A new count entered through a button has to be added
    // here, or it is stored without the whole-number flag.
    return b.value == static_cast<double shell::TopicWindow::*>(&W::Turns) ||
           b.value == static_cast<double shell::TopicWindow::*>(&W::Conductors);
}

// One row for each page in the order of PageNumber, with up to four paragraphs. A page with three
// has a null pointer in the fourth place, which showTheory receives as it stands.
const std::array<const char*, 4> kTheory[kPageCount] = {
    {"Two bar magnets (magnetic iron) placed end to end either attract or repel each other, depending on which "
     "poles face each other. Click a pole of either magnet to turn it round.",
     "A bar magnet is a permanent magnet, and each has a magnetic flux around it. Placed so that they attract, the "
     "two magnets act as one long magnet, with the flux passing through both of them.",
     "Flux, measured in webers, is drawn as lines of force that leave the N pole and enter the S pole. The flux "
     "density is concentrated at the poles: it is the flux passing through each square metre of the pole, and "
     "its unit is the tesla (T), one weber per square metre.",
     "The physical size of a magnet does not decide its strength; that depends on its flux density."},
    {"Iron filings are sprinkled on a card, and a straight wire passes through the card and across a DC supply. "
     "When the switch closes a current flows, conventional current from positive to negative, and each filing is "
     "magnetised like a small compass needle.",
     "The magnetic field around the conductor forms concentric circles.",
     "The right-hand screw rule: a current flowing down through the card gives a clockwise field. Reversing the "
     "current reverses the direction of the field.",
     "The flux density is greatest close to the wire and falls away towards the edges of the card."},
    {"The right-hand screw rule applies to a coil as well as to a straight conductor.",
     "Seen through one loop of the coil, a current flowing up through the card gives an anti-clockwise pattern and "
     "a current flowing down through the card a clockwise one. Reversing the battery reverses the pattern.",
     "The central arrow shows the direction of the flux. More turns concentrate the field inside the coil, and "
     "winding the coil on ferrite or soft iron improves it further.",
     nullptr},
    {"An electro-magnet is a coil wound on a ferrous material such as soft iron.",
     "Closing the switch of this 'solenoid' magnetises the core. More current or more turns make the magnet "
     "stronger, until the core saturates.",
     "The direction of the flux decides which end of the core is North and which South; reversing the current "
     "swaps them.",
     "Electro-magnets are used in relay switches and in electrically operated cranes, which drop their load when "
     "the current is switched off. A horseshoe shape brings the poles closer together and concentrates the force."},
    {"A magnetic circuit is the path taken by a magnetic field. Here a permanent magnet has its poles joined by "
     "three pieces of soft iron: a closed path with very little field outside it.",
     "Reluctance is a material's resistance to magnetic flux; iron is a good magnetic conductor.",
     "The second diagram is a transformer core, where the current in a coil replaces the magnet and the core "
     "material sets the field. Permeability is the ratio of the flux density to the magnetising force.",
     "As an electromotive force drives a current, a magnetomotive force (m.m.f.), proportional to the current and "
     "the number of turns, drives the flux. The constant 0.4π (1.2566) converts the m.m.f. to ampere-turns."},
    {"This magnetic circuit has an air gap. Air has a very high reluctance, so the gap must be kept short; it may "
     "hold the moving coil of a motor or a meter.",
     "The gap considerably increases the ampere-turns needed for a given number of flux lines.",
     "Compare the current needed here with the current needed without the gap on the previous page. The length of "
     "the path l is the whole way round, the gap included: the iron path is l less the 0.5cm gap.",
     nullptr},
    {"A conductor lies between two opposing magnet poles. With the current switched off it has no effect on the "
     "magnetic field.",
     "A current sets up clockwise concentric lines of flux around the conductor: the field is crowded above it and "
     "weakened below it.",
     "The lines of flux try to shorten above the conductor and push it down. Reversing the poles or the current "
     "pushes it up instead.",
     "The force can be calculated as shown."},
    {"An EMF is generated with a permanent magnet and a coil. A zero-centre current meter across the coil can "
     "deflect either way.",
     "The meter deflects only while the magnet moves; moving it faster gives a larger EMF.",
     "The induced current opposes the movement, as two like poles would: the magnet is pushed back as it goes in, "
     "and an attraction is felt as it is removed.",
     "The induced EMF rises in proportion to the number of turns."},
    {"The magnet is replaced by an electro-magnet. A steady DC current in the primary coil does not move the meter, "
     "but an increasing or decreasing current induces a current in the secondary (outer) coil.",
     "Once the increasing current reaches its maximum nothing changes any more; when it is reduced the field "
     "collapses.",
     "A growing primary current expands its field across the secondary coil, and the induced EMF opposes the "
     "change with the reverse polarity.",
     "The field of the induced EMF tries to keep the flux as it was. An EMF driven in one coil by a changing "
     "current in another is the principle of the transformer."},
    {"When a current is made to flow in a coil, the coil's own field induces an EMF that opposes the growth of the "
     "current: the back-EMF, acting against the applied voltage.",
     "Once the current is steady the back-EMF falls to zero. A reducing current induces an EMF that tries to "
     "maintain it.",
     "The back-EMF can become extremely high, mostly through the speed of the change: try a shorter period of "
     "change. Circuits need protection against the high reverse voltage.",
     nullptr},
};

// A row of a magnetic-circuit calculation: a fraction with its " = " (and a second fraction, the factor, with a
// times sign and no equals), then its result; or a text alone.
struct CircuitRow {
    // The picture's rows are built with y = 0 and get their places from a list of heights
    // afterwards, because the pages with and without an air gap share rows but not positions. The
    // rows of the working carry their heights from the start.
    int y;
    QString name, numerator, denominator;
    // An empty factorNumerator means that there is no second fraction. The reluctance rows use it
    // for length of path over core size, multiplied by 1 over the permeability.
    QString factorNumerator, factorDenominator;
    QString result;
    QPoint resultAt{-1, -1};  // a fixed place for the result, else 10 units after the last bar
    // When set, name holds the complete line including its value, and the other texts are not
    // drawn. Code that removes a result must therefore cut the value out of name for such a row.
    bool textOnly = false;
};

// Each result ends by `right` (caller units), where the drawing beside the rows begins.
void drawCircuitRows(int x, const std::vector<CircuitRow>& rows, std::span<const int> colours, double right = 1e9) {
    // Each row is drawn from left to right, and the x at which one fraction ends is where the next
    // part starts. The result so moves along when a name or a number gets longer.
    for (size_t i = 0; i < rows.size(); ++i) {
        const CircuitRow& r = rows[i];
        // A single colour serves each row, as in the working. Otherwise there must be at least as
        // many colours as rows, since they are read by row index: five for the closed circuit and
        // seven for the one with the gap.
        const int colour = colours.size() == 1 ? colours[0] : colours[i];
        if (r.textOnly) {
            text(x, r.y, r.name, colour);
            continue;
        }
        int end = fraction(x, r.y, r.name, true, r.numerator, r.denominator, colour);
        // The second fraction starts 10 units after the first and replaces end, so that the result
        // clears both.
        if (!r.factorNumerator.isEmpty())
            end = fraction(end + 10, r.y, times(), false, r.factorNumerator, r.factorDenominator, colour);
        // A fixed place is used as given and is not held to the right limit. The rows with a gap
        // use it to put a long row's result beneath the fraction instead of after it.
        if (r.resultAt.x() >= 0) text(r.resultAt.x(), r.resultAt.y(), r.result, colour);
        else
            lineWithin(end + 10, r.y, r.result, right, colour);
    }
}

void pushToMake(int x, int y, bool pressed, const QString& label) {
    // The symbol takes -1 for pressed and 0 for released, so the bool is translated here.
    draw([&] { drawing::symbols::PushToMakeSymbol(x, y, pressed ? -1 : 0, label); });
}

void arrowAtAngle(int x, int y, double angle, int colour, int size) {
    draw([&] { drawing::DrawArrowheadAtAngle(x, y, angle, colour, size); });
}

// The flux loops of a magnet or core: for each ring a tall upper half over a flat lower half above it, and the
// same mirrored below it.
void fluxLoops(double x, double top, double bottom, double step, int colour) {
    // Callers put their arrowheads on these rings at 0.4 of step for each ring: 18 for a step of
    // 45, 12 for 30 and 10 for 25. Changing a step without its arrows would move the heads off the
    // lines.
    for (int i = 1; i <= 5; ++i) {
        const double r = step * double(i);
        circle(2, x, top, r, colour, 0.5, double(kOneDegree), double(kPi));
        circle(2, x, top, r, colour, 0.1, double(kPi), double(2 * kPi));
        circle(2, x, bottom, r, colour, 0.5, double(kPi), double(2 * kPi));
        circle(2, x, bottom, r, colour, 0.1, double(kOneDegree), double(kPi));
    }
}

// A card in perspective, 220 wide at its top edge and 330 at its bottom, 150 high from top.
void card(int top, int colour) {
    // Line i runs from 180 - i/2 to 400 + i/2, so each line is one unit wider than the last. The
    // final one, with i = 150, goes from 105 to 475 and lies 150 below top.
    for (int i = 1; i <= 150; ++i) {
        const double k = double(i) / 2;
        lineTo(13, 180 - k, double(top + i), 400 + k, double(top + i), colour);
    }
}

// A battery's two plates: the long one 25 high from (longX, top), the short one 3 x 15 from (shortX, top + 5).
void batteryPlates(int longX, int shortX, int top) {
    // The caller chooses which side the long plate stands on. The long plate is the positive one,
    // so a reversed supply swaps the two positions along with the signs beside them.
    line(0, double(longX), double(top), 0, 25, 0);
    box(double(shortX), double(top + 5), 3, 15, 0, true);
}

}  // namespace

// ---- Calculations ----

MagneticCircuit magneticCircuit(double fluxLines, double pathLength, double fieldStrength, double coreArea, bool airGap) {
    // The steps run in the order density, permeability, reluctance, ampere-turns, and worked
    // counts those completed. A step that fails returns at once, so worked tells the page which
    // row to end in words. With 280000 lines, 20 square centimetres, a field of 14 and a path of
    // 25 cm the closed core gives 14000, 1000, 0.00125 and about 278.52 ampere-turns.
    MagneticCircuit c;
    // The gap is part of the path: the iron's length is what is left of it, known whatever later step fails.
    c.ironPath = airGap ? pathLength - kAirGap : pathLength;
    if (!divideInto(c.density, fluxLines, coreArea)) return c;
    c.worked = 1;
    if (!divideInto(c.permeability, c.density, fieldStrength)) return c;
    c.worked = 2;
    // The reluctance is 1 / permeability times length / area, and both quotients have to exist.
    // With no flux lines the density and the permeability are 0, the first quotient has no value
    // and worked stays at 2. The product is tested as well because two finite numbers can overflow
    // when multiplied.
    double inverse = 0, ratio = 0;
    if (!divideInto(inverse, 1, c.permeability) || !divideInto(ratio, c.ironPath, coreArea) ||
        !std::isfinite(inverse * ratio))
        return c;
    c.ironReluctance = inverse * ratio;
    // For a closed core this is already the total. With a gap it is replaced below, and if the
    // gap's part fails the function returns while worked is still 2, so the page does not show the
    // iron's share as the total.
    c.totalReluctance = c.ironReluctance;
    if (airGap) {
        // No permeability appears because that of air is taken as 1. For 0.5 cm of gap and a core
        // of 20 square centimetres this is 0.025, twenty times the 0.00125 of the closed iron
        // path, and it explains why a short gap decides the current.
        if (!divideInto(c.airReluctance, kAirGap, coreArea)) return c;
        // The sum is tested before it is stored, so totalReluctance does not become infinite.
        const double sum = c.ironReluctance + c.airReluctance;
        if (!std::isfinite(sum)) return c;
        c.totalReluctance = sum;
    }
    c.worked = 3;
    // The m.m.f. in gilberts is 0.4 pi times the ampere-turns.
    const double turns = c.totalReluctance * fluxLines / (0.4 * values::kPi);
    if (!std::isfinite(double(turns))) return c;
    c.ampereTurns = double(turns);
    c.worked = 4;
    return c;
}

// The path length is in centimetres, and the factor 10 to the power -2 turns it into metres. With
// 3 T, 25 cm, 10 A and 5 conductors the force is 0.01 x 25 x 3 x 10 x 5 = 37.5 newtons. A product
// too large for a double is returned as 0.
double conductorForce(double fluxDensity, double pathLength, double current, double conductors) {
    const double f = std::pow(10.0, -2) * double(pathLength) * double(fluxDensity) * double(current) *
                     double(conductors);
    return std::isfinite(double(f)) ? double(f) : 0;
}

// The sign follows -N times the rate: a rise of 0.01 Wb in 0.003 s through 280 turns gives about
// -933.33 V, and a fall of the same size +933.33 V. A change in no time gives 0 here and not
// infinity, so callers test the division themselves before they show the result.
double inducedEmf(double fluxChange, double seconds, double turns) {
    double rate = 0;
    divideInto(rate, fluxChange, seconds);
    const double e = -turns * rate;
    // The test for zero also removes a negative zero, which -turns * 0 produces and which could be
    // printed with a minus sign.
    return std::isfinite(e) && e != 0 ? e : 0;
}

// ---- The window ----

ElectroMagnetism::ElectroMagnetism()
    : KitWindow({.name = "ElectroMagnetism",
                 .topicNumber = 36,
                 .heading = "MAGNETISM",
                 .triggers = 3,
                 .inputs = 5,
                 .xOffsetAfter = 0,
                 .yScaleAfter = kYScale}) {}

std::span<const Page> ElectroMagnetism::pages() const {
    return kPageTable;
}

void ElectroMagnetism::createOwnControls(QWidget*) {
    // Places in twips, one for each of the three triggers the constructor asks for. The first two
    // stand side by side, and the third is in the row above.
    static const PanelPlace kTriggers[] = {{8640, 600, 1815, 375}, {6840, 600, 1815, 375}, {9000, 120, 1455, 375}};
    layOutValuePanel(*this, {120, 120, 1575, 375}, 1560, 600, kTriggers);
    // The magnets are children of the picture, so without it there is nothing to build. Code
    // elsewhere in the class tests the magnet and letter pointers for null for the same reason.
    if (!Picture1) return;
    auto twips = [](int t) { return forms::twipsToPixels(t); };
    QFont pole(picture::mappedFontFamily(QStringLiteral("MS Sans Serif")), 18);
    pole.setBold(true);
    QPointer<picture::PictureBox>* magnets[] = {&MagnetA, &MagnetB};
    for (int m = 0; m < 2; ++m) {
        // A magnet is a small picture box of its own lying on the page's picture, not part of the
        // drawing. It can therefore be clicked and moved, but each redraw has to place it to match
        // the lines drawn around it.
        auto* magnet = addSmallPicture(*this, Picture1, m == 0 ? QStringLiteral("MagnetA") : QStringLiteral("MagnetB"),
                                       QRect(0, 0, twips(kMagnetWidth), twips(kMagnetHeight)), nullptr);
        magnet->setBackColor(QColor(255, 192, 128));
        *magnets[m] = magnet;
        for (int side = 0; side < 2; ++side) {
            // Magnet A has the letters 0 and 1 and magnet B has 2 and 3, left before right.
            // Label1_Click gets the magnet back with index / 2, and turnMagnet uses the same
            // formula to find the letters.
            const int index = 2 * m + side;
            auto* letter = new ClickLabel(*this, magnet, forms::arrayName(QStringLiteral("Label1"), index),
                                          [this, index] { Label1_Click(index); });
            letter->setGeometry(side == 0 ? 0 : twips(kRightPoleLeft), 0, twips(kPoleWidth), twips(kMagnetHeight));
            letter->setAlignment(Qt::AlignCenter);
            letter->setFont(pole);
            // Without this the label would not paint its background, and the pole colour that
            // turnMagnet sets in the palette would not be seen.
            letter->setAutoFillBackground(true);
            Label1[size_t(index)] = letter;
        }
        auto* name = new QLabel(m == 0 ? QStringLiteral("A") : QStringLiteral("B"), magnet);
        name->setObjectName(forms::arrayName(QStringLiteral("Label2"), m));
        name->setGeometry(twips(kNameLetterLeft), (twips(kMagnetHeight) - twips(kNameLetterSize)) / 2,
                          twips(kNameLetterSize), twips(kNameLetterSize));
        name->setAlignment(Qt::AlignCenter);
        Label2[size_t(m)] = name;
        // The letters as the magnet's state has them.
        MagnetReversed[size_t(m)] = !MagnetReversed[size_t(m)];
        // turnMagnet paints from the flag and then inverts it. The inversion on the line before
        // cancels that one, so the letters are painted for the current state and the flag ends as
        // it began.
        turnMagnet(m);
        // Hidden until setUpPage shows the pair on the page of attraction and repulsion.
        magnet->hide();
    }
}

// The filings are scattered before the base class loads the window, so a drawing made during that
// load already has positions to use.
void ElectroMagnetism::Form_Load() {
    vb::RandomizeFromClock();
    scatterFilings();
    KitWindow::Form_Load();
}

// The positions are stored and not drawn at random during painting, so a redraw shows the same
// pattern. A new one appears when this is called again, which the switch of the straight conductor
// page does.
void ElectroMagnetism::scatterFilings() {
    auto next = [](double scale, double base) {
        return int(vb::roundHalfEven(double(vb::Rnd() * scale + base)));
    };
    // The index runs from 1 to kFilings inclusive, here and where the filings are drawn, so the
    // arrays need one element more than kFilings. Starts lie at x 180 to 401 and y 130 to 271, the
    // range of the card whose top is at 130. Each filing reaches 0 to 5 units to the right and
    // down.
    for (int i = 1; i <= kFilings; ++i) {
        FilingX[size_t(i)] = next(221, 180);
        FilingY[size_t(i)] = next(141, 130);
        FilingDX[size_t(i)] = next(5, 0);
        FilingDY[size_t(i)] = next(5, 0);
    }
}

// The page number is ignored, so each page starts from the same set. This matters because pages
// share members: one page's result can be another page's entry. Areas and path lengths are in
// centimetres, flux in webers and time in seconds.
void ElectroMagnetism::presetDefaults(int) {
    PoleArea = 40;
    Flux = 0.01;
    FluxLines = 280000;
    Turns = 280;
    PathLength = 25;
    FieldStrength = 14;
    CoreArea = 20;
    // The entry for the force page. The page of attraction and repulsion writes its own result
    // into the same member, 2.5 T from the flux and pole area set here, so the 3 must be restored
    // before the force is worked.
    FluxDensity = 3;
    // Also an entry for the force page. The circuit pages, the permanent magnet page and the self
    // induction page store their calculated current in it.
    CurrentValue = 10;
    Conductors = 5;
    MagnetPosition = kMagnetLeftmost;
    ChangeTime = 0.003;
    CoilResistance = 20;
}

// Magnets, their visibility and the first trigger's caption outlast a change of page, so they are
// put back here. Pages whose trigger has another wording replace the caption while drawing.
void ElectroMagnetism::setUpPage(int page) {
    // Both magnets back to N on the left, by their pole letters, without a redraw of their own.
    MagnetReversed = {true, true};
    // With the flag set to true, turnMagnet paints N on the left and leaves the flag false. From
    // then on false means N on the left, which is how the drawing code reads it.
    turnMagnet(0);
    turnMagnet(1);
    // Starting places in picture units, with the horizontal shift included. The first page moves
    // both magnets again when it is drawn.
    placeMagnet(MagnetA, 2, 155);
    placeMagnet(MagnetB, 400, 155);
    for (picture::PictureBox* m : {MagnetA.data(), MagnetB.data()})
        if (m) m->setVisible(page == AttractionPage);
    if (QPushButton* t = trigger(0)) t->setText(QStringLiteral("Switch S1"));
}

// On entry the flag says whether N is to go on the left this time; after painting it is inverted,
// so on return false means N on the left. Painting and inverting belong together: setting the flag
// alone would leave letters that disagree with the field lines.
void ElectroMagnetism::turnMagnet(int magnet) {
    const size_t m = size_t(magnet);
    const bool northLeft = MagnetReversed[m];
    for (int side = 0; side < 2; ++side) {
        ClickLabel* letter = Label1[2 * m + size_t(side)];
        if (!letter) continue;
        // The left letter is N when N belongs on the left, and the right letter is N when it does
        // not, so one comparison serves both sides.
        const bool north = (side == 0) == northLeft;
        letter->setText(north ? QStringLiteral("N") : QStringLiteral("S"));
        QPalette pal = letter->palette();
        // Colour 9 for north and 12 for south, the same pair the drawn poles on the other pages
        // use.
        pal.setColor(QPalette::Window, palette(north ? 9 : 12));
        pal.setColor(QPalette::WindowText, palette(14));
        letter->setPalette(pal);
    }
    MagnetReversed[m] = !MagnetReversed[m];
}

// Either letter of a magnet turns the whole magnet: 0 and 1 give magnet 0, 2 and 3 give magnet 1.
// results then draws the page again, so that the magnets are moved together or apart and the flux
// lines follow.
void ElectroMagnetism::Label1_Click(int index) {
    if (index < 0 || index > 3) return;
    turnMagnet(index / 2);
    results();
}

// Takes picture units with the horizontal shift already in them, unlike the drawing helpers, and
// converts them to pixels because a widget is placed in pixels. Nothing happens while the magnet
// or the picture does not exist.
void ElectroMagnetism::placeMagnet(picture::PictureBox* magnet, double left, double top) {
    if (!magnet || !Picture1) return;
    const QPointF at = Picture1->toPixels(left, top);
    magnet->move(int(vb::roundHalfEven(at.x())), int(vb::roundHalfEven(at.y())));
}

void ElectroMagnetism::InputLabel_Change(int index) {
    // While the latch is set the change of the label is not taken as an entry, and nothing is
    // stored or redrawn.
    if (values::InputLatch) return;
    const auto& buttons = currentPage().buttons;
    if (index >= 0 && index < int(buttons.size())) {
        const ValueButton& b = buttons[size_t(index)];
        // The order matters: the entry is stored first, then held to its limit, which works on the
        // stored member, and the results come last so that they show the limited value. The final
        // argument marks a whole count, such as the turns.
        vb::skip([&] { storeMagnitude(this->*b.value, b.format, isWholeCount(b)); });
    }
    vb::skip([&] { valueEntered(page(), index); });
    vb::skip([&] { results(); });
}

void ElectroMagnetism::valueEntered(int page, int index) {
    // The member is reached through the pointer in the table, so a further limit needs a new row
    // in kLimits and no code here.
    for (const EntryLimit& l : kLimits)
        if (l.page == page && l.index == index) limitEntered(this->*l.value, l.limit, l.mode);
}

void ElectroMagnetism::Trigger_Click(int index) {
    // The drawing functions work through these two globals and not through arguments, so they must
    // point to this window and its picture before results draws.
    shell::CurrentForm = this;
    drawing::CurrentPicture = Picture1.data();
    // Has to be called after TriggerState has been inverted. On the pages that use it, true means
    // that the switch is closed; the button then reads "S1 Open", which is what the next click
    // brings.
    auto captionS1 = [this] {
        if (QPushButton* t = trigger(0))
            t->setText(TriggerState ? QStringLiteral("S1 Open") : QStringLiteral("S1 Closed"));
    };
    switch (page()) {
        case StraightConductor:
            if (index == 0) {
                // A new scatter belongs to each operation of the switch. Reversing the supply
                // leaves the filings as they are.
                vb::RandomizeFromClock();
                scatterFilings();
                TriggerState = !TriggerState;
                captionS1();
            } else if (index == 1) {
                SupplyReversed = !SupplyReversed;
            }
            break;
        // The first trigger reverses the supply here instead of working a switch, because this
        // page shows the coil with its current flowing at all times.
        case SingleCoil:
            if (index == 0) SupplyReversed = !SupplyReversed;
            break;
        // The page is drawn by SupplyReversed as well, but its one trigger works the switch and
        // leaves that flag alone.
        case ElectroMagnet:
            if (index == 0) {
                TriggerState = !TriggerState;
                captionS1();
            }
            break;
        // These pages share the toggle but read it differently: true means no current on the force
        // page, a falling primary current on the electro-magnetic induction page and a growing
        // current on the self induction page.
        case ForcePage:
        case ElectroInduction:
        case SelfInduction:
            if (index == 0) TriggerState = !TriggerState;
            break;
        case MagnetInduction:
            if (index == 0) {
                // Here TriggerState is the direction of the last movement, true for inwards. It
                // sets the sign of the flux change, the induced poles and the meter's deflection.
                // The position is held at the end of its travel by std::min, and by std::max on
                // the way out.
                TriggerState = true;
                MagnetPosition = std::min(MagnetPosition + kMagnetStep, kMagnetRightmost);
            } else if (index == 1) {
                TriggerState = false;
                MagnetPosition = std::max(MagnetPosition - kMagnetStep, kMagnetLeftmost);
            }
            break;
        default:
            break;
    }
    results();
}

void ElectroMagnetism::TheoryButton() {
    const int p = page();
    static const std::array<const char*, 4> kNone{};
    // A page number outside the table gets four null pointers, so the lookup stays within kTheory.
    showTheory(p >= 0 && p < kPageCount ? kTheory[p] : kNone);
}

void ElectroMagnetism::drawPage(int page) {
    using Procedure = void (ElectroMagnetism::*)();
    // The list is indexed by PageNumber, so its order is the order of the enum. The size is
    // checked at compile time, but a swapped pair would show one page's drawing under another's
    // title.
    static constexpr Procedure kProcedures[] = {
        &W::AttractionRepulsionPage, &W::StraightConductorPage, &W::SingleCoilPage,    &W::ElectroMagnetPage,
        &W::ClosedCircuitPage,       &W::AirGapCircuitPage,     &W::ConductorForcePage, &W::MagnetInductionPage,
        &W::ElectroInductionPage,    &W::SelfInductionPage,
    };
    // A page without its procedure would call a null member pointer.
    static_assert(std::size(kProcedures) == kPageCount);
    if (page >= 0 && page < kPageCount) std::invoke(kProcedures[page], this);
}

// ---- Shared figures ----

void ElectroMagnetism::DrawFluxSymbol(int x, int y, int colour) {
    // Two rings of the same radius but different flattening share their centre, which thickens the
    // sides, and the upright stroke runs from 4 above the centre to 5 below it.
    circle(12, double(x), double(y), 4, colour, 0.8);
    circle(12, double(x), double(y), 4, colour, 1);
    line(12, double(x), double(y - 4), 0, 9, colour);
}

// The rate of flux change, name "dΦ" over "dt": the flux symbol stands in the gap left after the numerator's
// "d", found by the width the "d" was printed with, so it neither covers the d nor runs into the name. Returns
// the x after the fraction and the symbol, where the value that follows may start.
int ElectroMagnetism::DrawFluxRateFraction(int x, int y, const QString& name, bool equals, int symbolY, int colour) {
    // The spaces after the "d" widen the fraction to leave room for the symbol, which is drawn
    // separately. The numbers returned and used are without the horizontal shift, like those of
    // the other drawing helpers.
    const int bar = fraction(x, y, name, equals, QStringLiteral("d   "), QStringLiteral("dt"), colour);
    picture::PictureBox* pic = drawing::CurrentPicture;
    if (!pic) return bar;
    // The search runs backwards through the texts already on the picture, so that it finds the "d"
    // just printed and not an earlier one. If none is found, the end of the bar is still a usable
    // answer.
    const std::vector<const picture::DrawOp*> drawn = pic->texts();
    const auto d =
        std::find_if(drawn.rbegin(), drawn.rend(), [](const picture::DrawOp* op) { return op->text == u"d"; });
    if (d == drawn.rend()) return bar;
    int right = bar;
    draw([&] {
        // The width must be measured in the size and weight the "d" was printed with, otherwise
        // the symbol would stand too near or too far.
        drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(8), (*d)->bold);
        constexpr int radius = 4, gap = 1;
        // The stored position includes the horizontal shift, which is taken off here because
        // DrawFluxSymbol applies it again. Adding the letter's width, a gap of 1 and the radius of
        // 4 gives the symbol's centre.
        const int symbol =
            int(vb::roundHalfEven((*d)->p1.x() - drawing::XOffset + drawing::textWidth(QStringLiteral("d")))) + gap +
            radius;
        DrawFluxSymbol(symbol, symbolY, colour);
        // A wide symbol can end beyond the bar, so the larger of the two ends is returned and the
        // value that follows clears both.
        right = std::max(bar, symbol + radius);
    });
    return right;
}

// Callers pass the needle's angle in degrees: 45 and 135 lie equally far to either side of the
// upright at 90. The order of drawing counts, because the filled disc of radius 53 would cover the
// word and the needle if it came after them.
void ElectroMagnetism::DrawCentreZeroMeter(double angle) {
    circle(13, 290, 305, 62, 15, 1, double(kPi / 4), double(3 * kPi / 4));
    circle(0, 290, 305, 60, 13, 1, 0.733038, 2.443461);
    withPaletteFill(15, [] { circle(0, 290, 305, 53, 15, 1); });
    text(270, 270, QStringLiteral("Current"), 4);
    draw([&] { drawing::DrawLineAtAngle(12, 290, 305, 50, angle, 0, 0); });
    box(12, 240, 250, 100, 60, 8, drawing::kBox);
}

// The two curves are halves of one figure, current against time. TriggerState, true for a falling
// current, colours the half in question and leaves the other grey.
void ElectroMagnetism::DrawCurrentCurves() {
    line(0, -20, 125, 150, 0, 0);
    line(0, -20, 25, 0, 100, 0);
    const int growth = TriggerState ? 7 : 1, decay = TriggerState ? 2 : 7;
    for (double c = 0; c <= 1.6; c += 0.01) {
        // Since y grows downwards, a falling number is a rising curve: y goes from 115 at c = 0 to
        // about 17.5 at c = 1.6, while x goes from -20 to 60.
        const double rising = double(1.5 + std::pow(10.0, -double(c)));
        palettePoint(50 * double(c) - 20, double(rising * 100 - 135), growth);
        // The decay starts at x = 60, where the growth ended. Its y goes from 22 to about 119.5,
        // so the curve drops back to the axis at 125.
        const double falling = double(1.5 - std::pow(10.0, -double(c)));
        palettePoint(50 * double(c) + 60, double(falling * 100 - 28), decay);
    }
}

void ElectroMagnetism::DrawSupplyBattery() {
    // The filled box clears the battery's place first, so that one of the other polarity does not
    // show through.
    box(510, 40, 50, 30, 15, true);
    commands(510, 55, QStringLiteral("c0 r25 br5 r15 d25"));
    // The long plate is positive. In the normal direction it is on the left at 535 with the short
    // one at 540; reversed, the short one is at 532 and the long one at 540. The signs below are
    // swapped by the same flag.
    batteryPlates(SupplyReversed ? 540 : 535, SupplyReversed ? 532 : 540, 43);
    text(522, 38, SupplyReversed ? QStringLiteral("-") : QStringLiteral("+"), 0);
    text(547, 38, SupplyReversed ? QStringLiteral("+") : QStringLiteral("-"), 0);
}

// The secondary coil's eight turns on its former.
void ElectroMagnetism::drawSecondaryTurns() {
    box(240, 70, 100, 130, 0, false);
    // Each turn leans 12 to the right over its height: the first goes from x = 250 at the bottom
    // to 262 at the top. drawSecondaryEnds depends on these numbers.
    for (int i = 1; i <= 8; ++i) line(12, double(240 + 10 * i), 205, 12, -140, 4);
}

void ElectroMagnetism::drawSecondaryEnds() {
    // x is the upper end of a turn and x - 12 its lower end, 262 and 250 for the first turn and
    // 332 and 320 for the eighth. The circles drawn here hold the current marks that
    // drawSecondaryCoil adds, so they come first.
    for (int x = 262; x <= 332; x += 10) {
        circle(0, double(x), 56, 5, 0, 1);
        circle(0, double(x - 12), 215, 5, 0, 1);
    }
}

// The coil's induced poles and current marks and the meter: N on the left with "+" at the top, or the other way
// round; the "+" under the coil stands plusMarkOffset left of the turn.
void ElectroMagnetism::drawSecondaryCoil(bool inducedNorthLeft, int plusMarkOffset, double meterAngle) {
    // The induced poles, the marks in the wires and the needle are three views of one current, so
    // callers must choose the angle that belongs to inducedNorthLeft: 45 degrees with N on the
    // left and 135 with N on the right.
    text(230, 205, inducedNorthLeft ? QStringLiteral("N") : QStringLiteral("S"), inducedNorthLeft ? 9 : 12, 8, true);
    text(340, 205, inducedNorthLeft ? QStringLiteral("S") : QStringLiteral("N"), inducedNorthLeft ? 12 : 9, 8, true);
    for (int x = 262; x <= 332; x += 10) {
        if (inducedNorthLeft) {
            text(x - 2, 50, QStringLiteral("+"), 0);
            text(x - 13, 208, QStringLiteral("-"), 0);
        } else {
            text(x - 1, 49, QStringLiteral("-"), 0);
            text(x - plusMarkOffset, 208, QStringLiteral("+"), 0);
        }
    }
    DrawCentreZeroMeter(meterAngle);
}

namespace {

void coilLeads() {
    commands(250, 225, QStringLiteral("c4 u20 br81 u5 d25"));
    // From 250 the lead goes 70 left, down, and 60 right to x = 240, the left side of the meter.
    // It skips the meter's 100 units, goes on from 340 to 400, up, and back to 330, the coil's
    // other terminal. Moving the meter means changing these lengths.
    commands(250, 225, QStringLiteral("c0 l70 d60 r60 br100 r60 u60 l70"));
    dot(250, 225, 5);
    dot(330, 225, 5);
}

}  // namespace

// ---- Page 0 ----

void ElectroMagnetism::AttractionRepulsionPage() {
    captionPage();
    if (Picture1) Picture1->setToolTipText(QStringLiteral("Click poles to reverse polarity."));
    constexpr double top = 160;

    const QString block = QStringLiteral("c0 m50,10 nd30 m-30,10 nd30 m-50,-10 nd30 m30,-10 bd40 br50 m-30,10 m-50,-10");
    commands(400, 230, block);
    commands(500, 250, block);
    text(417, 235, QStringLiteral("N"), 9);
    text(495, 253, QStringLiteral("S"), 12);
    text(380, 300, QStringLiteral("Area of pole A Metres") + squared(), 8);
    line(0, 400, 295, 40, -35, 8);
    line(2, 450, 240, 50, 10, 5);
    line(2, 450, 270, 20, 4, 5);
    line(2, 420, 250, 50, 10, 5);
    line(2, 420, 280, 50, 10, 5);
    text(250, 275, QStringLiteral("Like poles repel."), 4);
    text(250, 290, QStringLiteral("Unlike poles attract."), 4);

    // The magnets are sized in pixels while the drawing is in picture units, so their width is
    // converted before they are placed against drawn positions. Without the widgets it is 0 and
    // placeMagnet does nothing.
    const double magnetWidth = MagnetA && Picture1 ? MagnetA->width() * Picture1->unitsPerPixelX() : 0;
    // Equal flags mean that both magnets lie the same way round, so unlike poles face each other
    // and they attract. Different flags bring like poles together.
    if (MagnetReversed[0] == MagnetReversed[1]) {
        // A's right end is put at 290 and B's left end at 289, an overlap of one unit that leaves
        // no gap between them. The single set of loops centred at 290 then encloses both as one
        // long magnet.
        placeMagnet(MagnetA, drawing::XOffset + 290 - magnetWidth, top);
        placeMagnet(MagnetB, drawing::XOffset + 289, top);
        horizontalDimension(170, 170, 50, 1, QStringLiteral("Attraction"), false, true);
        horizontalDimension(310, 170, 50, 1, QStringLiteral("Attraction"), true, false);
        fluxLoops(290, 120, 145, 45, 0);
        for (int i = 1; i <= 5; ++i) {
            // Outside a magnet the flux runs from N to S. With the flag false N is on the left, so
            // the arrows point right; with it true they point left.
            if (MagnetReversed[0]) {
                arrowLeft(285, 121 - 18 * i, 0, 8);
                arrowLeft(285, 144 + 18 * i, 0, 8);
            } else {
                arrowRight(295, 121 - 18 * i, 0, 8);
                arrowRight(295, 144 + 18 * i, 0, 8);
            }
        }
    } else {
        // When the picture is zoomed the magnets move right by a quarter of their width, which
        // keeps them near the loops drawn around them.
        const double offset = drawing::ZoomStep != 0 ? magnetWidth / 4 : 0;
        placeMagnet(MagnetA, drawing::XOffset + 20 + offset, top);
        placeMagnet(MagnetB, drawing::XOffset + 420 + offset, top);
        horizontalDimension(170, 170, 50, 1, QStringLiteral("Repulsion"), true, false);
        horizontalDimension(310, 170, 50, 1, QStringLiteral("Repulsion"), false, true);
        fluxLoops(85, 120, 145, 25, 0);
        fluxLoops(490, 120, 145, 25, 0);
        for (int i = 1; i <= 5; ++i)
            for (int m = 0; m < 2; ++m) {
                const int left = m == 0 ? 85 : 480, right = m == 0 ? 95 : 490;
                // Each magnet is read by its own flag here, because in repulsion the two fields
                // run in opposite directions.
                if (MagnetReversed[size_t(m)]) {
                    arrowLeft(left, 120 - 10 * i, 0, 8);
                    arrowLeft(left, 145 + 10 * i, 0, 8);
                } else {
                    arrowRight(right, 120 - 10 * i, 0, 8);
                    arrowRight(right, 145 + 10 * i, 0, 8);
                }
            }
    }

    text(20, 10, QStringLiteral("Flux = ") + values::FluxText(Flux), 6, 8, true);
    text(20, 25, QStringLiteral("Area of pole = ") + values::AreaText(PoleArea), 6, 8, true);
    DrawFluxSymbol(int(vb::roundHalfEven(50 - double(drawing::ZoomStep) * 0.5)), 233, 5);
    // The numerator is empty because the flux symbol drawn on the line before stands in its place.
    fraction(20, 235, QStringLiteral("B"), true, QString(), QStringLiteral("A"), 5, 8, true);
    // A zero pole area is no pole: B is not worked from a stand-in area of 1 square metre, which would show a
    // density that belongs to no magnet; flux through no area is an infinite density.
    const double area = PoleArea / 10000;
    // The pole area is held in square centimetres, hence the division by 10000: 40 becomes 0.004,
    // and 0.01 Wb over it gives 2.5 T. The result goes into FluxDensity, the member that the force
    // page uses as its entry.
    const bool worked = divideInto(FluxDensity, Flux, area);
    // Some flux through no area is infinite, but no flux through no area has no value at all, so
    // the two cases get different words.
    const QString failed = Flux != 0 ? infiniteResult() : notWorked();
    const QString density =
        worked ? QStringLiteral(" = ") + decimal(FluxDensity) + QStringLiteral("T") : QStringLiteral(" ") + failed;
    text(70, 235, density, 5, 8, true);
    // The symbol follows the note by the note's printed width.
    const int note = text(10, 260, QStringLiteral("Magnetic flux symbol."), 8, 8, true);
    DrawFluxSymbol(10 + note + 10, 265, 8);
    text(10, 275, QStringLiteral("B = flux density (unit tesla T)"), 8, 8, true);
    text(10, 290, QStringLiteral("A = cross sectional area of pole."), 8, 8, true);
    text(120, 302, QStringLiteral("(unit sq Metres)"), 8, 8, true);

    beginCalculation(*this);
    double quotient = 0;
    divideInto(quotient, Flux, area);
    // The flux as entered where the shown density needs it (12.345 / 0.004, not 12.35).
    const auto flux = worked ? shownFactors<1>({Flux}, [area](const One& f) { return f[0] / area; }, quotient, N)
                             : std::array<QString, 1>{N(Flux)};
    // The area is written in full, as exactDecimal gives it, because in square metres it is a
    // small number that two decimals would round away: 0.004 would read as zero.
    const int end = fraction(10, 25, QStringLiteral("B"), true, flux[0], exactDecimal(area), kCalculationColour);
    text(end + 10, 25,
         worked ? QStringLiteral(" = ") + N(quotient) + QStringLiteral(" = ") + decimal(FluxDensity) + "T"
                : QStringLiteral(" ") + failed,
         kCalculationColour);
}

// ---- Pages 1 to 3 ----

void ElectroMagnetism::StraightConductorPage() {
    // The parts are painted over one another, so their order is also their depth: card, wire,
    // field, and then the battery and leads. TriggerState decides between the ordered field and
    // the scattered filings, and SupplyReversed turns arrows and signs together.
    captionPage();
    if (QPushButton* t = trigger(1)) t->setText(QStringLiteral("Reverse Supply"));
    card(130, 3);
    // The wire is drawn in two pieces that leave out what the card hides. The upper one ends at
    // 205, where the wire goes through, and the lower one starts at 280, the card's front edge.
    line(0, 290, 280, 0, 30, 1);
    line(0, 290, 100, 0, 105, 1);
    if (TriggerState) {
        text(30, 30, QStringLiteral("Current viewed looking into"), 12);
        text(30, 45, QStringLiteral("the end of the conductor."), 12);
        line(0, 190, 45, 135, 55, 12);
        circle(0, 325, 109, 15, 12, 0.5);
        circle(0, 325, 300, 15, 12, 0.5);
        line(2, 290, 205, 0, 105, 1);
        for (int i = 1; i <= 5; ++i) {
            circle(2, 290, 205, double(25 * i), 14, 0.5);
            // In the normal direction the current flows down, so the field is clockwise seen from
            // above: up on the left of the wire and down on the right. Reversing the supply
            // exchanges the two arrows on each ring.
            if (SupplyReversed) {
                arrowDown(290 - 25 * i, 205, 13, 7);
                arrowUp(290 + 25 * i, 205, 13, 7);
            } else {
                arrowUp(290 - 25 * i, 205, 13, 7);
                arrowDown(290 + 25 * i, 205, 13, 7);
            }
        }
        text(20, 170, QStringLiteral("Compass pointers"), 5);
        text(40, 185, QStringLiteral("N to S"), 5);
        line(0, 85, 195, 60, 5, 5);
        if (!SupplyReversed) {
            circle(0, 290, 50, 30, 4, 0.5, double(120 * kOneDegree), double(350 * kOneDegree));
            arrowAtAngle(285, 40, 160, 4, 8);
            text(210, 20, QStringLiteral("Clockwise direction of field."), 5);
            arrowDown(290, 150, 1, 10);
            arrowDown(290, 305, 1, 10);
            text(320, 100, QStringLiteral("+"), 12, 10, true);
            text(321, 290, QStringLiteral("-"), 12, 10, true);
        } else {
            circle(0, 290, 50, 30, 4, 0.5, double(45 * kOneDegree), double(250 * kOneDegree));
            arrowAtAngle(280, 60, 160, 4, 8);
            text(210, 20, QStringLiteral("Anti-clockwise direction of field."), 5);
            arrowUp(290, 150, 1, 10);
            arrowUp(290, 290, 1, 10);
            text(321, 100, QStringLiteral("-"), 12, 10, true);
            text(320, 291, QStringLiteral("+"), 12, 10, true);
        }
        text(65, 85, QStringLiteral("direction of conventional"), 1);
        text(95, 100, QStringLiteral("current, i.e. + to -."), 1);
    } else {
        // With no current there is no field to arrange the filings, so they are drawn where
        // scatterFilings left them. The rings take their place when the switch closes.
        for (int i = 1; i <= kFilings; ++i)
            line(0, double(FilingX[size_t(i)]), double(FilingY[size_t(i)]), double(FilingDX[size_t(i)]),
                 double(FilingDY[size_t(i)]), 14);
    }
    DrawSupplyBattery();
    text(100, 70, QStringLiteral("Straight conductor"), 1);
    line(0, 210, 80, 75, 40, 1);
    text(450, 80, QStringLiteral("Card"), 2);
    line(0, 445, 90, -60, 40, 2);
    text(480, 180, QStringLiteral("Iron filings"), 8);
    line(0, 485, 195, -70, 25, 7);
    // From the supply at 555 the lead goes left, skips 5 at the battery and 30 at the switch, and
    // reaches x = 377. The slanting move of -88, 45 ends at 289, 100, the top of the wire. The
    // second lead goes down 255 and left 266 to the wire's lower end at 289, 310.
    commands(555, 55, QStringLiteral("c1 l15 bl5 l56 bl30 l72 m-88,45"));
    commands(555, 55, QStringLiteral("c1 d255 l266"));
    pushToMake(450, 40, TriggerState, QStringLiteral("S1"));
}

void ElectroMagnetism::SingleCoilPage() {
    captionPage();
    if (QPushButton* t = trigger(0)) t->setText(QStringLiteral("Reverse Field"));
    // With its top at 70 the card ends at 220, where the two legs of the loop appear below it.
    card(70, 12);
    // The half above the card is one arc and the part below it two, which stop at 250 degrees and
    // begin again at 290 (5.061455 radians). The gap is where the legs leave, at about 34 units on
    // either side of 290.
    circle(0, 290, 145, 100, 9, 1, double(kOneDegree), double(kPi));
    circle(2, 290, 145, 100, 9, 1, double(kPi), double(250 * kOneDegree));
    circle(2, 290, 145, 100, 9, 1, 5.061455, double(2 * kPi));
    line(0, 253, 220, 0, 50, 9);
    line(0, 325, 220, 0, 50, 9);
    line(0, 290, 90, 0, 110, 14);
    // Rings round each side of the loop; upLeft: the left arrowheads point up.
    auto rings = [](int centre, bool upLeft) {
        // The largest ring has a radius of 90, while the sides of the loop are 100 from its
        // middle, so the two sets of rings stay clear of the axis at 290.
        for (int i = 1; i <= 5; ++i) {
            circle(2, double(centre), 145, double(18 * i), 15, 0.5);
            const int left = centre - 18 * i, right = centre + 18 * i;
            if (upLeft) {
                arrowUp(left, 145, 15, 6);
                arrowDown(right, 145, 15, 6);
            } else {
                arrowDown(left, 145, 15, 6);
                arrowUp(right, 145, 15, 6);
            }
        }
    };
    // The two sides of the loop carry the current in opposite directions, so their rings turn
    // opposite ways. Between them both point the same way, up in the normal direction and down
    // when reversed, which is the direction of the central arrow.
    rings(190, SupplyReversed);
    if (SupplyReversed) arrowDown(290, 200, 14, 8);
    else arrowUp(290, 90, 14, 8);
    rings(390, !SupplyReversed);
    if (!SupplyReversed) {
        arrowUp(253, 246, 9, 8);
        arrowDown(325, 254, 9, 8);
        arrowAtAngle(230, 83, 200, 9, 8);
        arrowAtAngle(360, 89, 120, 9, 8);
        batteryPlates(285, 290, 263);
        text(270, 258, QStringLiteral("+"), 0);
        text(300, 258, QStringLiteral("-"), 0);
    } else {
        arrowDown(253, 254, 9, 8);
        arrowUp(325, 246, 9, 8);
        arrowAtAngle(216, 92, 12, 9, 8);
        arrowAtAngle(360, 89, 290, 9, 8);
        batteryPlates(293, 285, 263);
        text(273, 258, QStringLiteral("-"), 0);
        text(303, 258, QStringLiteral("+"), 0);
    }
    commands(252, 255, QStringLiteral("c9 d20 c0 r33 br10 r30 c9 u20"));
    dot(252, 275, 0);
    dot(325, 275, 0);
    text(450, 20, QStringLiteral("Card"), 12);
    line(0, 445, 30, -60, 40, 12);
    text(480, 120, QStringLiteral("Iron filings"), 8);
    line(0, 485, 135, -70, 25, 7);
    text(200, 295, QStringLiteral("Conventional current flows + to -"), 9);
}

void ElectroMagnetism::ElectroMagnetPage() {
    captionPage();
    // One flag drives three things that must agree: the relay's contacts, the object under the
    // horseshoe and the field of the long core.
    const bool closed = TriggerState;
    // The horseshoe magnet and its windings.
    line(12, 450, 192, 38, 2, 9);
    circle(27, 469, 200, 30, 7, 1, double(kOneDegree), double(kPi));
    box(430, 200, 15, 50, 7, true);
    box(492, 200, 15, 50, 7, true);
    text(433, 238, QStringLiteral("N"), 9);
    text(496, 238, QStringLiteral("S"), 9);
    for (int k = 0; k <= 4; ++k) {
        line(12, 428, double(195 + 9 * k), 21, 3, 9);
        line(12, 490, double(195 + 9 * k), 21, 3, 9);
    }
    line(0, 400, 240, 30, -3, 9);
    line(0, 510, 234, 30, 4, 9);
    dot(400, 240, 5);
    dot(540, 238, 5);
    // The horseshoe's legs end at 250, so with the switch closed the object hangs against the
    // poles, and with it open it lies 30 lower.
    const int objectY = closed ? 250 : 280;
    // Wide enough for its label, whose full stop ran past a 125-unit box.
    box(408, double(objectY), 135, 18, 4, true);
    text(413, objectY + 2, QStringLiteral("Ferrous metal object."), 14);
    text(415, 300, QStringLiteral("Horseshoe magnet."), 0);

    // The relay.
    box(50, 200, 30, 60, 6, true);
    box(45, 260, 80, 5, 0, true);
    for (int x : {50, 100, 117}) line(12, double(x), 265, 0, 12, 7);
    for (int k = 0; k <= 7; ++k) line(12, 47, double(210 + 7 * k), 36, -5, 9);
    arrowLeft(112, 200, 4, 5);
    line(12, 117, 195, 0, 65, 8);
    if (closed) {
        line(12, 53, 196, 38, -5, 12);
        // This line and the next go on from the point where the line before them ended, so the
        // three have to stay together and in this order.
        draw([] { drawing::DrawLine(-2, 0, 0, drawing::Relative, 5, 40, 12, drawing::kLine); });
        draw([] { drawing::DrawLine(-2, 0, 0, drawing::Relative, 5, 0, 12, drawing::kLine); });
        arrowRight(110, 200, 4, 5);
        line(12, 105, 195, -5, 65, 8);
    } else {
        line(13, 53, 193, 38, 0, 12);
        draw([] { drawing::DrawLine(-2, 0, 0, drawing::Relative, 0, 40, 12, drawing::kLine); });
        draw([] { drawing::DrawLine(-2, 0, 0, drawing::Relative, 5, 0, 12, drawing::kLine); });
        arrowRight(105, 200, 4, 5);
        line(12, 100, 195, 0, 65, 8);
    }
    text(47, 285, QStringLiteral("Relay switch."), 0);

    // The electro-magnet, its battery, poles and field.
    box(180, 70, 200, 30, 13, true);
    // The long plate is the positive one, and the plates and signs turn with SupplyReversed. The
    // same flag exchanges the core's poles below.
    batteryPlates(SupplyReversed ? 240 : 235, SupplyReversed ? 232 : 240, 190);
    text(220, 185, SupplyReversed ? QStringLiteral("-") : QStringLiteral("+"), 0);
    text(250, 185, SupplyReversed ? QStringLiteral("+") : QStringLiteral("-"), 0);
    if (closed) {
        text(187, 75, SupplyReversed ? QStringLiteral("N") : QStringLiteral("S"), 14, 10, true);
        text(360, 75, SupplyReversed ? QStringLiteral("S") : QStringLiteral("N"), 14, 10, true);
        fluxLoops(280, 72, 97, 30, 8);
        for (int i = 1; i <= 5; ++i) {
            // In the normal direction N is on the right, so outside the core the flux runs back to
            // the left; reversed, it runs to the right.
            if (SupplyReversed) {
                arrowRight(288, 72 - 12 * i, 8, 8);
                arrowRight(288, 97 + 12 * i, 8, 8);
            } else {
                arrowLeft(278, 72 - 12 * i, 8, 8);
                arrowLeft(278, 97 + 12 * i, 8, 8);
            }
        }
    }
    for (int x : {210, 243, 276, 309, 342}) {
        circle(12, double(x), 70, 8, 0, 1, double(kOneDegree), double(kPi));
        line(12, double(x + 8), 70, 4, 30, 0);
    }
    // Four lower arcs join the five turns. Each is centred 20 to the right of its turn, so that it
    // starts where that turn's upright ends, 12 to the right.
    for (int x : {210, 243, 276, 309}) circle(12, double(x + 20), 100, 8, 0, 1, double(kPi), double(2 * kPi));
    // The circuit from the coil's left end: down, 35 right to the battery at 235, 5 skipped for
    // its plates, 58 on to the switch, 30 skipped for that, and 27 to x = 355, from where it goes
    // up to the last turn, which ends at 354.
    commands(200, 100, QStringLiteral("w1 c0 d103 r35 br5 r58 br30 r27 u103"));
    pushToMake(300, 187, closed, QStringLiteral("S1"));
}

// ---- Pages 4 and 5 ----

void ElectroMagnetism::circuitPage(bool airGap) {
    // Both circuit pages run through here. The circuit is calculated once, then shown as formulas
    // beside the picture and as figures in the working. Two lists of rows with matching positions
    // hold these, so one failed step can be marked in both.
    captionPage();
    const MagneticCircuit c = magneticCircuit(FluxLines, PathLength, FieldStrength, CoreArea, airGap);
    // The current is divided out only after the four steps have worked; otherwise CurrentValue is
    // left as it was, and the code for failed rows below replaces its text.
    const bool currentWorked = c.worked == 4 && divideInto(CurrentValue, c.ampereTurns, Turns);

    if (!airGap) {
        box(40, 40, 30, 60, 7, true);
        box(180, 40, 30, 60, 7, true);
        box(70, 40, 110, 25, 7, true);
        for (const QRect& r : {QRect(40, 40, 30, 60), QRect(180, 40, 30, 60), QRect(70, 40, 110, 25)})
            box(double(r.x()), double(r.y()), double(r.width()), double(r.height()), 0, false);
        box(40, 100, 170, 25, 8, true);
        box(40, 100, 170, 25, 0, false);
        text(69, 112, QStringLiteral("permanent magnet"), 15);
        text(47, 110, QStringLiteral("N"), 15, 8, true);
        text(194, 110, QStringLiteral("S"), 15, 8, true);
        text(80, 42, QStringLiteral("soft iron pieces"), 0);
        box(4, 55, 54, 140, 57, 0, drawing::kBox);
        text(55, 135, QStringLiteral("Closed magnetic circuit."), 0);
    }
    // The core and its window.
    box(340, 100, 180, 200, 7, true);
    box(340, 100, 180, 200, 1, false);
    // The window is painted over the filled core, so it has to follow it. The gap below is cut out
    // of the lower limb in the same way, from y = 260 to 300.
    box(390, 140, 80, 120, 15, true);
    box(390, 140, 80, 120, 1, false);
    if (airGap) {
        box(417, 260, 25, 40, 15, true);
        line(0, 417, 260, 0, 40, 0);
        line(0, 442, 260, 0, 40, 0);
        line(0, 417, 302, 0, 15, 0);
        line(0, 442, 302, 0, 15, 0);
        commands(391, 310, QStringLiteral("c12 r25 br28 r25"));
        arrowRight(416, 310, 12, 6);
        arrowLeft(444, 310, 12, 6);
        text(475, 304, QStringLiteral("0.5cm air gap"), 12);
    }
    box(4, 360, 125, 140, 157, 0, drawing::kBox);
    for (int k = 0; k <= 9; ++k) line(12, 337, double(150 + 12 * k), 56, -5, 9);
    line(12, 300, 154, 40, -5, 9);
    line(12, 395, 254, 72, 0, 9);
    for (int k = 0; k <= 8; ++k) line(12, 467, double(150 + 12 * k), 56, 5, 9);
    line(12, 522, 140, 40, -5, 9);
    dot(300, 154, 13);
    dot(562, 135, 13);
    // Centred over the core, whose outline the longer of the two notes only just fits inside.
    if (airGap)
        centredText(430, 105, QStringLiteral("magnetic circuit with air gap"), 0);
    else text(360, 105, QStringLiteral("closed iron core, no poles."), 0);

    const int valuesX = airGap ? 360 : 300;
    text(valuesX, 15, QStringLiteral("No flux lines  = ") + decimal(FluxLines), 0);
    text(valuesX, 30,
         (airGap ? QStringLiteral("Length of path l = ") : QStringLiteral("Length of path L = ")) +
             values::LengthText(PathLength) +
             (airGap ? QStringLiteral(", iron ") + values::LengthText(c.ironPath) : QString()),
         0);
    // The page works in the old units its lines per cm² belong to: H in oersteds.
    text(valuesX, 45, QStringLiteral("Strength of magnetic field H = ") + decimal(FieldStrength) + " oersteds", 0);
    text(valuesX, 60, QStringLiteral("Core size = ") + values::AreaText(CoreArea), 0);
    if (airGap) text(valuesX, 75, QStringLiteral("permeability of air = 1.0"), 0);

    const QString sq = squared(), x = times(), mu = QStringLiteral("permeability (") + micro() + ")";
    // The texts are made even when a step has failed. They do not reach the page in that case,
    // because the failed row and those after it are changed further down.
    const QString bText = decimal(c.density), muText = decimal(c.permeability), fText = decimal(c.ampereTurns);
    const QString ironText = eightDecimals(c.ironReluctance);
    const QString airText = eightDecimals(c.airReluctance);
    const QString totalText = eightDecimals(c.totalReluctance);
    // The reluctance in the ampere-turns line carries the digits its shown result needs (280000 x 0.02532813 / 0.4pi
    // is 5643.54, the circuit's 0.025328125 gives 5643.53).
    const double flux = FluxLines;
    // own is the reluctance as the row above prints it, and it is kept when there is no finite
    // result to match. The call names kit because the shownFactors defined above takes other
    // arguments.
    const auto mmfFactor = [&](const QString& own, double reluctance) {
        if (!std::isfinite(c.ampereTurns)) return own;
        return kit::shownFactors<1>(
            {own}, {reluctance}, [flux](const std::array<double, 1>& r) { return flux * r[0] / (0.4 * values::kPi); },
            [&](double worked) { return decimal(worked) == fText; }, 9)[0];
    };
    const QString current = QStringLiteral("= ") + values::CurrentText(CurrentValue);
    const QString coreSize = QStringLiteral("Core size cm") + sq, coreSizeLower = QStringLiteral("core size cm") + sq;
    const CircuitRow density{0, "Flux density (B)", "No flux lines", coreSize, {}, {}, "= " + bText + " lines per cm" + sq};
    const CircuitRow permeability{0, mu, "Flux density (B)", "Field strength (H)", {}, {}, "= " + muText};
    const CircuitRow currentRow{0, "Current I", "Ampere turns", "No. turns", {}, {}, current};

    // The ampere turns carry the digits the shown current needs (278.52 / 280 is 994.71mA, the coil's 994.72mA).
    // A coil of no turns has no current to match: its ampere turns read as the line above shows them.
    const QString turnsText =
        Turns == 0 ? fText
                   : kit::workedFactorsUntil<2>(
            {c.ampereTurns, Turns}, [](const std::array<double, 2>& f) { return f[0] / f[1]; },
            [&](double worked) { return values::CurrentText(worked) == values::CurrentText(CurrentValue); })
            .texts[0];
    // The permeability carries the digits the shown reluctance needs: its eight decimals are worked on in the
    // ampere turns (1 / 0.026 x 25 / 20 is 48.07692308, the core's 47.94520548 needs 0.02607142857).
    const auto reluctanceFactors =
        kit::workedFactorsUntil<3>(
            {c.permeability, c.ironPath, CoreArea},
            [](const std::array<double, 3>& f) { return 1 / f[0] * (f[1] / f[2]); },
            [&](double worked) { return eightDecimals(worked) == ironText; }, 8)
            .texts;
    // The permeability's field strength and the air reluctance's core size as entered where the shown results
    // need them (14000 / 12.345, not 12.35), and the total's parts with the digits its shown sum needs.
    const auto densityFactors = shownFactors<2>(
        {FluxLines, CoreArea}, [](const Two& f) { return f[0] / f[1]; }, c.density, decimal);
    const auto muFactors = shownFactors<2>(
        {c.density, FieldStrength}, [](const Two& f) { return f[0] / f[1]; }, c.permeability, decimal);
    const auto airCore = shownFactors<1>(
        {CoreArea}, [](const One& f) { return kAirGap / f[0]; }, c.airReluctance, eightDecimals, 8);
    // The parts may need more than eight further decimals: a long iron path in a wide core is a reluctance of about
    // 100, which the page's general form writes as "100".
    const auto totalParts = shownFactors<2>(
        {c.airReluctance, c.ironReluctance}, [](const Two& f) { return f[0] + f[1]; }, c.totalReluctance,
        eightDecimals, 12);
    const QString kMmf = QStringLiteral("0.4\u03c0");
    // Row i of both lists stands for the same step. A row added to one has to be added to the
    // other at the same place, and to the heights and colours as well.
    std::vector<CircuitRow> picture, calculation;
    if (!airGap) {
        picture = {density,
                   permeability,
                   {0, "Reluctance", "1", "permeability", "length of path", coreSizeLower, "= " + ironText},
                   {0, "Ampere turns", "No flux lines " + x + " Reluctance", kMmf, {}, {}, "= " + fText},
                   currentRow};
        // One height for each row of the picture; the loop below reads as many of them as there
        // are rows.
        const int ys[] = {160, 190, 220, 250, 280};
        for (size_t i = 0; i < picture.size(); ++i) picture[i].y = ys[i];
        calculation = {
            {25, "Flux density (B)", densityFactors[0], densityFactors[1], {}, {}, "= " + bText + " lines per cm" + sq},
            {60, mu, muFactors[0], muFactors[1], {}, {}, "= " + muText},
            {95, "Reluctance", "1", reluctanceFactors[0], reluctanceFactors[1], reluctanceFactors[2], "= " + ironText},
            {130,
             "Ampere turns",
             N(FluxLines) + " " + x + " " + mmfFactor(ironText, c.ironReluctance),
             kMmf,
             {},
             {},
             "= " + fText},
            {165, "Current I", turnsText, N(Turns), {}, {}, current},
        };
    } else {
        // Seven rows, against five for the closed core: the reluctance is split into iron, air and
        // their total. The first two rows and the last are the same as without the gap.
        picture = {density,
                   permeability,
                   {0, "Reluctance (iron)", "1", "permeability 'iron'", "length of iron path", coreSizeLower,
                    "= " + ironText, {109, 105}},
                   {0, "Reluctance (air)", "1", "permeability 'air'", "length of air path", coreSizeLower,
                    "= " + airText, {103, 155}},
                   {0, "Total reluctance = for air + for iron = " + totalText, {}, {}, {}, {}, {}, {-1, -1}, true},
                   {0, "Ampere turns", "No flux lines " + x + " Total Reluctance", kMmf, {}, {}, "= " + fText,
                    {88, 240}},
                   currentRow};
        const int ys[] = {20, 50, 80, 130, 180, 215, 265};
        for (size_t i = 0; i < picture.size(); ++i) picture[i].y = ys[i];
        calculation = {
            {30, "Flux density (B)", densityFactors[0], densityFactors[1], {}, {}, "= " + bText + " lines per cm" + sq},
            {60, mu, muFactors[0], muFactors[1], {}, {}, "= " + muText},
            {90, "Reluctance (iron)", "1", reluctanceFactors[0], reluctanceFactors[1], reluctanceFactors[2],
             "= " + ironText},
            {130, "Reluctance (air)", "1", "1", exactDecimal(kAirGap), airCore[0], "= " + airText},
            {160,
             "Total reluctance = " + totalParts[0] + " + " + totalParts[1] + " = " + totalText,
             {},
             {},
             {},
             {},
             {},
             {-1, -1},
             true},
            {190,
             "Ampere turns",
             N(FluxLines) + " " + x + " " + mmfFactor(totalText, c.totalReluctance),
             kMmf,
             {},
             {},
             "= " + fText},
            {220, "Current I", turnsText, N(Turns), {}, {}, current},
        };
    }
    // A step whose division failed ends its row in words (the current of a coil of no turns is infinite); the
    // rows after it keep their formula on the picture without a result and are left out of the working.
    const size_t rowsBeforeCurrent = picture.size() - 1;
    // Turns the number of steps worked into the row that failed. For the closed core this is 0, 1,
    // 2, 3; with a gap it is 0, 1, 2, 5, because iron, air and total are one step. A failure in
    // that step is shown at the iron row.
    const size_t firstRow[] = {0, 1, 2, rowsBeforeCurrent - 1, rowsBeforeCurrent};
    // A value equal to the number of rows means that no row failed.
    size_t failed = picture.size();
    QString failure = notWorked();
    if (c.worked < 4) {
        failed = firstRow[c.worked];
    } else if (!currentWorked) {
        failed = rowsBeforeCurrent;
        // Some ampere-turns over no turns need an infinite current, while 0 / 0 has no value and
        // keeps the general words.
        if (c.ampereTurns != 0) failure = infiniteResult();
    }
    if (failed < picture.size()) {
        // The picture has no room for the words beside its drawing: there the row just ends.
        calculation[failed].result = failure;
        picture[failed].result = failure == notWorked() ? QString() : failure;
        // A sum written as one line carries its value after its last " = ": it loses that value too, else an
        // air gap alone would read as a circuit of no reluctance.
        for (size_t i = failed + 1; i < picture.size(); ++i) {
            // For example, "Total reluctance = for air + for iron = " and a number is cut at the
            // last equals sign and keeps the first one, so the formula stays readable.
            if (!picture[i].textOnly)
                picture[i].result.clear();
            else if (const qsizetype at = picture[i].name.lastIndexOf(QStringLiteral(" = ")); at > 0)
                picture[i].name.truncate(at);
        }
        // The failed row is kept, since it now ends in words that say what happened.
        calculation.resize(failed + 1);
    }
    static const int kClosedColours[] = {5, 4, 1, 12, 2};
    static const int kGapColours[] = {5, 4, 8, 12, 3, 9, 1};
    // Beside the closed core the results end before its windings at 337.
    drawCircuitRows(-30, picture, airGap ? std::span<const int>(kGapColours) : std::span<const int>(kClosedColours),
                    airGap ? 1e9 : 334);
    // The rows after this call are the working with figures; those before it belong to the
    // picture.
    beginCalculation(*this);
    static const int kCalculation[] = {kCalculationColour};
    drawCircuitRows(10, calculation, kCalculation);
}

void ElectroMagnetism::ClosedCircuitPage() {
    circuitPage(false);
}

void ElectroMagnetism::AirGapCircuitPage() {
    circuitPage(true);
}

// ---- Page 6 ----

void ElectroMagnetism::ConductorForcePage() {
    captionPage();
    // On this page TriggerState true means that the current is off. The entered current is left
    // untouched in CurrentValue, so switching on again brings it back.
    const double used = TriggerState ? 0 : CurrentValue;
    const double force = conductorForce(FluxDensity, PathLength, used, Conductors);
    const double metres = PathLength / 100;

    text(70, 75, QStringLiteral("Attracting permanent magnets"), 0);
    text(70, 85, QStringLiteral("held a small distance apart."), 0);
    if (TriggerState) {
        if (QPushButton* t = trigger(0)) t->setText(QStringLiteral("Current ON"));
        circle(0, 290, 130, 10, 8, 1);
        text(350, 20, QStringLiteral("Conductor placed in path of flux and"), 8);
        text(350, 30, QStringLiteral("current is switched OFF. Its presence"), 8);
        text(350, 40, QStringLiteral("having no effect on the magnetic field."), 8);
        line(0, 370, 55, -75, 75, 8);
        // Without current the field is seven straight lines at equal distances, which passes the
        // conductor as though it were not there.
        for (int y = 100; y <= 160; y += 10) {
            line(2, 230, double(y), 120, 0, 8);
            arrowRight(295, y, 8, 6);
        }
    } else {
        circle(0, 80, 260, 10, 1, 1);
        text(74, 250, QStringLiteral("+"), 1, 14, true);
        for (int i = 2; i <= 4; ++i) {
            circle(2, 80, 260, double(10 * i), 1, 1);
            arrowRight(83, 263 - 9 * i, 1, 6);
            arrowLeft(77, 257 + 9 * i, 1, 6);
        }
        text(140, 255, QStringLiteral("Electro-magnetic field around a"), 1);
        text(140, 265, QStringLiteral("conductor carrying current."), 1);
        text(275, 196, QStringLiteral("Force"), 4);
        commands(400, 200, QStringLiteral("c1 m+40,25 c6 nr50 c4 d50"));
        arrowAtAngle(400, 200, 300, 1, 6);
        text(375, 185, QStringLiteral("Current"), 1);
        arrowRight(490, 225, 6, 6);
        text(500, 215, QStringLiteral("Flux"), 6);
        arrowDown(440, 275, 4, 6);
        text(425, 280, QStringLiteral("Force"), 4);
        text(350, 20, QStringLiteral("Conventional current flow through single"), 1);
        text(350, 30, QStringLiteral("or multiple conductors, in a direction"), 1);
        text(350, 40, QStringLiteral("towards the screen, i.e. + to -"), 1);
        line(0, 370, 55, -75, 65, 1);
        if (QPushButton* t = trigger(0)) t->setText(QStringLiteral("Current OFF"));
        // Four lines bend up over the conductor. Line i has its middle height at 100, 110, 120 or
        // 130 and a swing of 4, 8, 12 or 16. At the poles they lie at about 104, 118, 132 and 146,
        // and above the conductor at 96, 102, 108 and 114: the spacing shrinks from 14 to 6, which
        // shows the crowded field.
        for (int i = 1; i <= 4; ++i) {
            const double a = double(4 * i);
            const double base = 90 + 2.5 * a;
            for (int v = 45; v <= 134; ++v) {
                // From v = 45 to 134 the angle 4v goes nearly once round, from 180 to 536 degrees.
                // The swing is downwards at both ends and upwards at v = 90, where x is about 290,
                // the middle of the conductor.
                const double d = vb::roundHalfEven(-std::cos(4 * v * kOneDegree) * double(a));
                line(2, double(170 + 1.33 * v), double(double(base) + d), 1, 0, 6);
            }
            line(2, 170, base, 1, 0, 6);
        }
        for (int y : {98, 103, 108, 113}) arrowRight(293, y, 6, 6);
        circle(0, 290, 130, 10, 1, 1);
        text(284, 120, QStringLiteral("+"), 1, 14, true);
        line(0, 290, 143, 0, 50, 4);
        arrowDown(290, 193, 4, 7);
        // Two straight lines below, against the four crowded ones above, show the weakened side of
        // the field.
        for (int y : {150, 160}) {
            line(2, 230, double(y), 120, 0, 6);
            arrowRight(325, y, 8, 6);
        }
    }
    // The poles are painted after the field so that they cover the ends of its lines.
    box(130, 100, 100, 60, 9, true);
    box(350, 100, 100, 60, 12, true);
    text(200, 117, QStringLiteral("N"), 14, 18);
    text(360, 117, QStringLiteral("S"), 14, 18);

    const QString x = times();
    text(-30, 5, QStringLiteral("B = flux density in tesla = ") + decimal(FluxDensity) + "T", 4);
    text(-30, 20,
         QStringLiteral("L = length 'metres' of conductor in magnetic field = ") + exactDecimal(metres) + "m",
         3);
    text(-30, 35, QStringLiteral("I = current in one of the conductors = ") + values::CurrentText(used), 1);
    text(-30, 50, QStringLiteral("N = No. conductors = ") + decimal(Conductors), 8);
    text(-30, 170, "Force F = (B " + x + " I " + x + " L) " + x + " N", 4);
    // The same text is used beside the picture and in the working, so the two cannot differ. A
    // small force keeps its figures: 3 T x 0.25 m x 0.0015 A with one conductor reads 0.001125.
    const QString forceText = significantDecimal(force);
    text(61, 185, "= " + forceText + " Newtons", 4);

    beginCalculation(*this);
    // The factors are written with their full digits, so that multiplying what is printed leads to
    // the printed force. With the current off the factor shown is 0, not the entered current.
    text(10, 25,
         "F = (" + exactDecimal(FluxDensity) + " " + x + " " + exactDecimal(used) + " " + x + " " +
             exactDecimal(metres) + ") " + x + " " + exactDecimal(Conductors) + " = " + forceText + " Newtons",
         kCalculationColour);
}

// ---- Pages 7 and 8 ----

void ElectroMagnetism::MagnetInductionPage() {
    captionPage();
    coilLeads();
    if (QPushButton* t = trigger(0)) t->setText(QStringLiteral("Insert Magnet"));
    if (QPushButton* t = trigger(1)) t->setText(QStringLiteral("Remove Magnet"));
    // The magnet is painted before the coil's turns, so that these cross in front of it and it
    // appears to slide inside.
    const int x0 = std::clamp(MagnetPosition, kMagnetLeftmost, kMagnetRightmost);
    box(double(x0), 120, 140, 30, 7, true);
    box(double(x0), 120, 30, 30, 12, true);
    box(double(x0 + 110), 120, 30, 30, 9, true);
    box(double(x0), 120, 140, 30, 0, false);
    text(x0 + 7, 125, QStringLiteral("S"), 14, 14, true);
    text(x0 + 116, 125, QStringLiteral("N"), 14, 14, true);
    drawSecondaryTurns();
    text(380, 160, QStringLiteral("The meter is shown to indicate"), 0);
    text(380, 170, QStringLiteral("the direction of current only, "), 0);
    text(380, 180, QStringLiteral("see topic notes."), 0);
    // Left of the meter's box at 240, which is drawn after them.
    text(20, 292, QStringLiteral("Current meter, centre zero. 5ohms "), 0);
    text(70, 304, QStringLiteral("(Galvanometer)"), 0);
    drawSecondaryEnds();
    const QString movement = QStringLiteral("direction of movement ");
    if (TriggerState) text(60, 170, movement + ">" + ">", 5, 8, true);
    else text(60, 170, QStringLiteral("<") + "<" + " " + movement, 5, 8, true);
    // The magnet enters from the left with its N pole leading. While it goes in the coil shows N
    // on that side and pushes it back; while it comes out the coil shows S and pulls at it.
    drawSecondaryCoil(TriggerState, 14, TriggerState ? 45 : 135);

    text(20, 20, QStringLiteral("flux = ") + values::FluxText(Flux), 8);
    text(20, 35, QStringLiteral("time = ") + values::TimeText(ChangeTime), 5);
    text(20, 50, QStringLiteral("turns = ") + decimal(Turns), 2);
    text(20, 65, QStringLiteral("Coil resistance = ") + values::ResistanceText(CoilResistance), 4);
    const int rateEnd = DrawFluxRateFraction(200, 10, QStringLiteral("Average rate of flux change"), true, 9, 3);
    // The flux through the coil rises as the magnet goes in and falls as it comes out, so the change, its rate and
    // the EMF (-N dPhi/dt) change sign with the direction of movement, as the meter's needle does.
    const double change = TriggerState ? Flux : -Flux;
    // A change in no time is an infinite rate, falling as the magnet comes out: the EMF and current that follow
    // from it are left out.
    double rate = 0;
    const bool rateWorked = divideInto(rate, change, ChangeTime);
    const QString rateText = rateWorked  ? QStringLiteral("= ") + (rate < 0 ? "-" : "") + values::FluxText(rate) + "/sec"
                             : Flux != 0 ? (change < 0 ? QStringLiteral("= -\u221E") : infiniteResult())
                                         : notWorked();
    text(rateEnd + 5, 10, QStringLiteral(" ") + rateText, 3);
    text(470, 300, QStringLiteral("d = change"), 8);
    // With the preset values the EMF is about -933.33 V as the magnet goes in and +933.33 V as it
    // comes out.
    const double emf = inducedEmf(change, ChangeTime, Turns);
    const QString emfText = values::VoltageText(emf);
    const QString emfFormula = "EMF across coil = -No.turns " + times() + " rate of flux change";
    text(200, 30, rateWorked ? emfFormula + " = " + emfText : emfFormula, 6);
    // The 5 is the resistance of the meter in ohms, in series with the coil: 933.33 V over 20 + 5
    // ohms is about 37.33 A. The formula on the page and the working add the same 5, so the three
    // have to change together.
    if (rateWorked) divideInto(CurrentValue, emf, CoilResistance + 5);
    const QString currentText = values::CurrentText(CurrentValue);
    fraction(380, 80, QStringLiteral("I"), true, QStringLiteral("EMF across coil"),
             QStringLiteral("Coil + meter resistance"), 1);
    if (rateWorked) text(389, 105, " = " + currentText, 1);

    beginCalculation(*this);
    // The change and its time as entered where the shown rate needs them ((-12.345) / 0.003, not (-12.35)).
    const auto rateFactors =
        rateWorked ? shownFactors<2>({change, ChangeTime}, [](const Two& f) { return f[0] / f[1]; }, rate,
                                     values::FluxText)
                   : std::array<QString, 2>{N(change), N(ChangeTime)};
    calculationFraction(25, QStringLiteral("Average rate of flux change"), rateFactors[0], rateFactors[1],
                        QStringLiteral(" ") + rateText);
    // Without a rate there is no EMF and no current to work out, so the working ends after its
    // first line.
    if (!rateWorked) return;
    // The rate carries the digits the EMF and its millivolts need: 280 x 3.33 would be 932.40, not the 933.33
    // shown.
    const QString rateFactor = kit::factorText(std::fabs(rate), Turns, std::fabs(emf), values::VoltageText);
    // The factor was found from magnitudes alone, so the sign is added here. The brackets keep the
    // minus of the rate apart from the minus of the formula.
    text(10, 50,
         "EMF across coil = -" + N(Turns) + " " + times() + " " +
             (rate < 0 ? "(-" + rateFactor + ")" : rateFactor) + " = " + emfText,
         kCalculationColour);
    const double coil = CoilResistance + 5;
    const auto coilFactors =
        coil != 0 ? shownFactors<2>({emf, CoilResistance}, [](const Two& f) { return f[0] / (f[1] + 5); },
                                    CurrentValue, values::CurrentText)
                  : std::array<QString, 2>{N(emf), N(CoilResistance)};
    calculationFraction(75, QStringLiteral("I"), coilFactors[0], coilFactors[1] + " + 5", " = " + currentText);
}

void ElectroMagnetism::ElectroInductionPage() {
    captionPage();
    // This page has no entries and no working; TriggerState alone chooses between its two
    // pictures. The coloured half of the curve, the arrows, the texts, the induced poles and the
    // needle have to agree with it.
    DrawCurrentCurves();
    box(240, 70, 100, 130, 0, false);
    box(210, 120, 165, 30, 7, true);
    coilLeads();
    for (int i = 1; i <= 16; ++i) line(12, double(200 + 10 * i), 165, 12, -60, 3);
    // The lead starts from the point where the pen stopped after the sixteenth turn, so nothing
    // may be drawn between the loop and this call. The horizontal shift is taken off that point
    // because the drawing command adds it again.
    draw([] {
        auto& p = drawing::picture();
        drawing::DrawCommands(double(p.CurrentX - drawing::XOffset), double(p.CurrentY - 30),
                              QStringLiteral("c3 d90 l290 bu30 r126"));
    });
    text(80, 145, QStringLiteral("+"), 0, 12);
    text(80, 195, QStringLiteral("-"), 0, 12);
    for (int x = 222; x <= 372; x += 10) {
        circle(0, double(x), 95, 5, 1, 1);
        circle(0, double(x - 12), 175, 5, 1, 1);
        text(x - 1, 88, QStringLiteral("-"), 1);
        text(x - 14, 169, QStringLiteral("+"), 1);
    }
    text(380, 150, QStringLiteral("N"), 9, 8, true);
    text(190, 150, QStringLiteral("S"), 12, 8, true);
    drawSecondaryTurns();
    text(145, 304, QStringLiteral("Galvanometer"), 0);
    drawSecondaryEnds();
    const bool reducing = TriggerState;
    const int colour = reducing ? 2 : 1;
    if (reducing) text(90, 140, QStringLiteral("Reducing current."), 2);
    text(430, 120, QStringLiteral("Changing magnetic field"), 0);
    text(430, 130, reducing ? QStringLiteral("collapsing across the") : QStringLiteral("expanding across the"), 0);
    text(430, 140, QStringLiteral("secondary coil."), 0);
    if (!reducing) text(90, 140, QStringLiteral("Increasing current."), 1);
    line(0, 100, 155, 70, 0, colour);
    line(0, 100, 205, 70, 0, colour);
    arrowRight(170, 155, colour, 8);
    arrowLeft(100, 205, colour, 8);
    if (QPushButton* t = trigger(0))
        t->setText(reducing ? QStringLiteral("Increase Current") : QStringLiteral("Reduce Current"));
    // The core has S on the left. While the current grows the coil shows N there, against the
    // core's field; while it falls the coil shows S as well and supports the field that is dying
    // away.
    drawSecondaryCoil(!reducing, 15, reducing ? 135 : 45);
}

// ---- Page 9 ----

void ElectroMagnetism::SelfInductionPage() {
    captionPage();
    // The page has a single action, so the second trigger is switched off.
    if (QPushButton* t = trigger(1)) t->setEnabled(false);
    // A change in no time induces an infinite back-EMF; a coil of no resistance passes an infinite current.
    const bool emfWorked = ChangeTime != 0 && std::isfinite(Flux / ChangeTime);
    // A growing current raises the coil's flux and the back EMF (-N dPhi/dt) opposes it; a falling current lowers
    // the flux and the EMF turns round to aid it.
    const double change = TriggerState ? Flux : -Flux;
    // A growing current gives a negative EMF, which opposes it, and a falling one a positive EMF:
    // about 933.33 V either way with the preset values, and 46.67 A through 20 ohms.
    const double backEmf = inducedEmf(change, ChangeTime, Turns);
    // The test of the EMF comes first, so CurrentValue is not overwritten with a current worked
    // from the 0 that inducedEmf returns for a change in no time.
    const bool currentWorked = emfWorked && divideInto(CurrentValue, backEmf, CoilResistance);

    commands(50, 150, QStringLiteral("c0 r70 m+20,50 br110 bu100 m+20,50 r70"));
    dot(50, 150, 3);
    dot(340, 150, 3);
    for (int x = 150; x <= 250; x += 25) commands(double(x), 100, QStringLiteral("w20 c11 m-10,+100"));
    for (int x = 150; x <= 250; x += 25)
        for (int y : {100, 200}) {
            // The lower end of each winding is 10 to the left of its upper end, as the slanting
            // stroke drawn before has it.
            const double cx = double(y == 100 ? x : x - 10);
            circle(2, cx, double(y), 28, 1, 1);
            circle(2, cx, double(y), 14, 12, 1);
        }
    for (int x = 150; x <= 250; x += 25) {
        withPaletteFill(11, [&] { circle(0, double(x), 100, 5, 0, 1); });
        withPaletteFill(11, [&] { circle(0, double(x - 10), 200, 5, 0, 1); });
        text(x - 2, 93, QStringLiteral("-"), 0);
        text(x - 13, 193, QStringLiteral("+"), 0);
        arrowLeft(x - 3, 77, 1, 6);
        arrowRight(x + 3, 122, 1, 6);
        arrowRight(x - 10, 177, 1, 6);
        arrowLeft(x - 13, 223, 1, 6);
        // The induced current's field turns the way its marks below give: against the main field while the
        // current grows, with it while the current falls.
        if (TriggerState) {
            arrowRight(x + 3, 89, 12, 5);
            arrowLeft(x - 13, 189, 12, 5);
        } else {
            arrowLeft(x - 3, 89, 12, 5);
            arrowRight(x - 7, 189, 12, 5);
        }
    }
    text(130, 45, QStringLiteral("Induced current direction"), 12);
    // True means growing here, the opposite of the electro-magnetic induction page, where true
    // means a reducing current.
    const bool increasing = TriggerState;
    if (QPushButton* t = trigger(0))
        t->setText(increasing ? QStringLiteral("Decrease Current") : QStringLiteral("Increase Current"));
    // A second row of circles, outside the windings, carries the marks of the induced current.
    // They are the reverse of the main current's marks while it grows and the same as them while
    // it falls.
    for (int x = 150; x <= 250; x += 25) {
        circle(0, double(x), 65, 5, 12, 1);
        circle(0, double(x - 10), 235, 5, 12, 1);
        if (increasing) {
            text(x - 3, 58, QStringLiteral("+"), 12);
            text(x - 11, 228, QStringLiteral("-"), 12);
        } else {
            text(x - 1, 58, QStringLiteral("-"), 12);
            text(x - 13, 228, QStringLiteral("+"), 12);
        }
    }
    // For a growing current y goes from 300 to about 251, up the screen; for a falling one it goes
    // from 240 to about 298. Both stay within the axes drawn below, which reach from 240 to 310.
    for (double c = 0; c <= 1.6; c += 0.01) {
        const double tail = std::pow(10.0, -double(c));
        const double b = increasing ? double(1.5 + 0.5 * tail) : double(1.5 - 0.6 * tail);
        // The point goes straight on the picture, offset and scaled here.
        palettePoint(50 * double(c) + 375, double(100 * b + (increasing ? 100 : 150)), 1);
    }
    commands(370, 240, QStringLiteral("c0 d70 r100"));
    text(-20, 124, increasing ? QStringLiteral("Increasing main current") : QStringLiteral("Reducing main current"), 1);
    line(0, 20, 142, 60, 0, 1);
    arrowRight(80, 142, 1, 8);
    if (increasing) {
        line(0, 60, 160, 60, 0, 12);
        arrowLeft(60, 161, 12, 8);
        text(-20, 165, QStringLiteral("Opposing induced"), 12);
        text(25, 175, QStringLiteral("current"), 12);
        text(20, 250, QStringLiteral("Each winding has a magnetic field which"), 6);
        text(20, 260, QStringLiteral("cuts the other windings, inducing a current"), 6);
        text(20, 270, QStringLiteral("in opposition to the main one. This slows current"), 6);
        text(20, 280, QStringLiteral("growth producing the exponential waveform."), 6);
    } else {
        line(0, 20, 160, 60, 0, 12);
        arrowRight(80, 160, 12, 8);
        text(-20, 165, QStringLiteral("Aiding induced"), 12);
        text(45, 175, QStringLiteral("current"), 12);
        text(60, 250, QStringLiteral("Reducing the previous main current causes"), 6);
        text(60, 260, QStringLiteral("the induced current to reverse which tries"), 6);
        text(60, 270, QStringLiteral("to prevent a fall in the main current."), 6);
    }

    const QString turnsText = decimal(Turns);
    text(320, 20, QStringLiteral("flux = ") + values::FluxText(Flux), 8);
    text(320, 35, QStringLiteral("time = ") + values::TimeText(ChangeTime), 5);
    text(320, 50, QStringLiteral("turns = ") + turnsText, 2);
    text(320, 65, QStringLiteral("Coil resistance = ") + values::ResistanceText(CoilResistance), 6);
    const int emfEnd = DrawFluxRateFraction(320, 90, "Back EMF = -N " + times(), false, 88, 4);
    // With no flux or no turns there is nothing to be made infinite by a change in no time, so the
    // words for a missing value are used instead.
    const bool emfZero = Flux == 0 || Turns == 0;
    // An infinite EMF keeps the sign of -N dPhi/dt: it opposes a growing current.
    const QString emfText = emfWorked ? QStringLiteral("= ") + values::VoltageText(backEmf)
                            : emfZero ? notWorked()
                            : change > 0 ? QStringLiteral("= -\u221E")
                                         : infiniteResult();
    text(emfEnd + 5, 90, QStringLiteral(" ") + emfText, 4);
    const int bar = fraction(320, 120, QStringLiteral("I"), true, QStringLiteral("Back EMF"),
                             QStringLiteral("Coil resistance"), 1);
    // When the current has no value because the coil has no resistance, the sign of the EMF
    // decides which infinity is shown. An EMF of 0 over no resistance has no value and gets words.
    const QString currentText = currentWorked  ? QStringLiteral("= ") + values::CurrentText(CurrentValue)
                                : backEmf < 0  ? QStringLiteral("= -\u221E")
                                : backEmf != 0 ? infiniteResult()
                                               : notWorked();
    // Clear of the bar where the font sets the fraction wider than its place allows.
    if (emfWorked) text(std::max(440, bar + 10), 120, QStringLiteral(" ") + currentText, 1);

    beginCalculation(*this);
    // The change, its time and the coil as entered where the shown EMF and current need them.
    const double turns = Turns;
    // The function repeats the order of inducedEmf, first the rate and then -turns times it, so
    // that the digits are judged by the same result the page shows.
    const auto emfFactors =
        emfWorked ? shownFactors<2>({change, ChangeTime}, [turns](const Two& f) { return -turns * (f[0] / f[1]); },
                                    backEmf, values::VoltageText)
                  : std::array<QString, 2>{N(change), N(ChangeTime)};
    const int end = fraction(10, 25, "Back EMF = -" + turnsText + " " + times(), false, emfFactors[0],
                             emfFactors[1], kCalculationColour);
    text(end + 10, 25, QStringLiteral(" ") + emfText, kCalculationColour);
    const auto currentFactors =
        currentWorked ? shownFactors<2>({backEmf, CoilResistance}, [](const Two& f) { return f[0] / f[1]; },
                                        CurrentValue, values::CurrentText)
                      : std::array<QString, 2>{N(backEmf), N(CoilResistance)};
    // Without an EMF the line for the current is left out, as it is beside the picture.
    if (emfWorked)
        calculationFraction(55, QStringLiteral("I"), currentFactors[0], currentFactors[1],
                            QStringLiteral(" ") + currentText);
}

}  // namespace topics::machines
