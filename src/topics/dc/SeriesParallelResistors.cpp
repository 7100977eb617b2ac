// Series and parallel resistors: series, parallel and series-parallel networks, and the triangle method nomogram.
#include "topics/dc/SeriesParallelResistors.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/dc/DcCommon.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Constants.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace topics::dc {

namespace {

constexpr int kTopicNumber = 11;
// This count sizes the page table, the box heights and the theory texts, which all go by page
// index, and drawPage has one case per index. A new page therefore needs an entry in each of them
// and a case. kTrianglePage must stay the index of the triangle page, since setUpPage and
// Picture1_DragDrop test for it.
constexpr int kPages = 6;
constexpr int kTrianglePage = 5;

using Button = ValueButton;
using W = SeriesParallelResistors;
using values::CurrentText;
using values::ResistanceText;
using values::VoltageText;

// Each button ties a member pointer to the formatter for its quantity, so the page table can list
// the same button on several pages and they all edit one shared variable. A resistor entered on
// one page thus carries over to the others.
const Button kV{"V", "Positive Voltage.", &W::BatteryVoltage, VoltageText};
const Button kR1{"R1", "Resistance.", &W::Resistance1, ResistanceText};
const Button kR2{"R2", "Resistance.", &W::Resistance2, ResistanceText};
const Button kR3{"R3", "Resistance.", &W::Resistance3, ResistanceText};
const Button kR4{"R4", "Resistance.", &W::Resistance4, ResistanceText};
const Button kR5{"R5", "Resistance.", &W::Resistance5, ResistanceText};

// The same button index stores into different variables by page: button 0 is V on pages 0 and 3, R1 elsewhere.
const Page kPageTable[kPages] = {
    {.title = "Series Resistors.", .tools = kCalculationTools, .buttons = {kV, kR1, kR2, kR3}, .xOffset = kDcXOffset},
    {.title = "Two Resistors in Parallel.", .tools = kCalculationTools, .buttons = {kR1, kR2}, .xOffset = kDcXOffset},
    {.title = "Three or more Resistors in Parallel.",
     .tools = kCalculationTools,
     .buttons = {kR1, kR2, kR3},
     .xOffset = kDcXOffset},
    {.title = "Series Parallel Resistors.",
     .tools = kCalculationTools,
     .buttons = {kV, kR1, kR2, kR3},
     .xOffset = kDcXOffset},
    {.title = "Further Series Parallel Resistors.",
     .tools = kCalculationTools,
     .buttons = {kR1, kR2, kR3, kR4, kR5},
     .xOffset = kDcXOffset},
    {.title = "Triangle Method.", .tools = kCalculationTools, .xOffset = 0, .yScale = 1},
};

// Heights go by page index, and each page method passes its own entry to setCalcboxHeight before
// it draws. They have to fit the lowest worked line: the series page goes down to y 175 and has
// the tallest box, 267, while the pages with one or two lines of working have 148.
const std::array<int, kPages> kCalcboxHeights = {267, 148, 148, 167, 148, 200};

// The nomogram's origin; its three scales are 250 units long.
constexpr double kOriginX = 260;
// Screen y grows downward, so a point higher on the sloping scales has a smaller y than this.
// TriangleMethodPage also writes 260 and 275 out as plain numbers in several drawing calls and in
// the R1 pointer's limits (260 to 510), so moving the origin means changing those too.
constexpr double kOriginY = 275;

// Ends a worked line with the value twice, first as a plain number and then with its unit. The
// caller supplies the unit text because the formatter differs between volts, amperes and ohms.
QString resultTail(double value, const QString& unitText) {
    return QStringLiteral(" = ") + N(value) + QStringLiteral(" = ") + unitText;
}

QString product(const QString& a, const QString& b) {
    return a + QStringLiteral(" ") + times() + QStringLiteral(" ") + b;
}
QString sum(const QString& a, const QString& b) {
    return a + QStringLiteral(" + ") + b;
}

// The pointer pictures: black arrows on white, their tips at the middle of the top (up) or right (right) edge.
void drawPointer(picture::PictureBox& p, bool up) {
    // The picture is cleared and then measured, so the control must already have its final size.
    // createOwnControls sets the geometry before it calls here.
    p.Cls();
    const double w = p.ScaleWidth(), h = p.ScaleHeight();
    const double mid = up ? w / 2 : h / 2;
    const double length = up ? h : w;
    // Thirteen one-unit lines build the head. Line k is k x 1.2 wide, from a point at k = 0 to
    // 14.4 at k = 12, centred on mid.
    for (int k = 0; k <= 12; ++k) {
        const double half = k * 0.6;
        if (up)
            p.Line(mid - half, k, mid + half, k, Qt::black);
        else
            p.Line(length - 1 - k, mid - half, length - 1 - k, mid + half, Qt::black);
    }
    // The shaft is four units wide and starts on the head's last line (12 from the tip, or length
    // - 13 for the right arrow), so no gap shows between the two.
    if (up)
        p.Line(mid - 2, 12, mid + 2, length - 1, Qt::black, true, true);
    else
        p.Line(0, mid - 2, length - 13, mid + 2, Qt::black, true, true);
}

}  // namespace

// Five inputs are asked for because the fifth page, with R1 to R5, has the most value buttons in
// the table. The pages with fewer buttons use only the first ones.
SeriesParallelResistors::SeriesParallelResistors()
    : KitWindow({.name = "SeriesParallelResistors",
                 .topicNumber = kTopicNumber,
                 .heading = "SERIES AND PARALLEL RESISTORS",
                 .inputs = 5}) {}

std::span<const Page> SeriesParallelResistors::pages() const {
    return kPageTable;
}

void SeriesParallelResistors::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
    // Without the main picture the two pointers are never created and stay null. That is why
    // setUpPage and placePointer test them before use.
    if (!Picture1) return;
    // A twip is 1/1440 inch, so 495 twips make 33 pixels at 96 dots per inch. The offsets of 15
    // and 30 in TriangleMethodPage come from this size; a different size would move the arrow tips
    // off the scales.
    const int side = forms::twipsToPixels(495);
    // Picture1 is passed as the parent, so the pointers lie on top of the drawing and placePointer
    // can move them in Picture1's own pixels.
    Picture3 = new picture::PictureBox(Picture1, QStringLiteral("Picture3"));
    Picture4 = new picture::PictureBox(Picture1, QStringLiteral("Picture4"));
    for (picture::PictureBox* p : {Picture3.data(), Picture4.data()}) {
        p->setBackColor(Qt::white);
        p->setPixelGeometry(0, 0, side, side);
        p->DragEnabled = true;
        // They start hidden because only the triangle page uses them; setUpPage switches them on
        // there and off again elsewhere.
        p->hide();
    }
    drawPointer(*Picture3, true);
    drawPointer(*Picture4, false);
}

// The page index is ignored, so every page starts from the same values. The pointer positions are
// only rough: the first drawing of the triangle page snaps them to the scales, where (300, 275)
// reads R1 = 40 and (160, 110) reads R2 = 193.
void SeriesParallelResistors::presetDefaults(int) {
    BatteryVoltage = 25;
    Resistance1 = 4700;
    Resistance2 = 2500;
    Resistance3 = 100;
    Resistance4 = 33;
    Resistance5 = 66;
    R1PointerX = 300;
    R1PointerY = 275;
    R2PointerX = 160;
    R2PointerY = 110;
}

void SeriesParallelResistors::setUpPage(int page) {
    for (picture::PictureBox* pointer : {Picture3.data(), Picture4.data()})
        if (pointer) pointer->setVisible(page == kTrianglePage);
}

// Each page method works the results out from the entered values, draws the circuit, readings and
// formulas, and then repeats the sum with numbers in the calculation box. The results are
// recomputed at each drawing, so a changed value needs nothing more than a redraw.
void SeriesParallelResistors::drawPage(int page) {
    switch (page) {
        case 0:
            SeriesResistorsPage();
            break;
        case 1:
            TwoResistorsInParallelPage();
            break;
        case 2:
            ThreeOrMoreParallelPage();
            break;
        case 3:
            SeriesParallelPage();
            break;
        case 4:
            FurtherSeriesParallelPage();
            break;
        case 5:
            // The pointers are kept in plain picture coordinates and placePointer applies neither
            // offset nor scale. Any other setting here would draw the scales and the joining line
            // away from the pointers that are meant to sit on them.
            drawing::YScale = 1;
            drawing::XOffset = 0;
            TriangleMethodPage();
            break;
        default:
            break;
    }
}

void SeriesParallelResistors::TheoryButton() {
    const QString x = times(), parallel = bars();
    // The rows follow the page order and each holds the four theory paragraphs; an empty string
    // fills a paragraph the page does not need. The table is built at each call because some texts
    // are joined with symbols obtained at run time.
    const std::array<std::array<QString, 4>, kPages> theory = {{
        {QStringLiteral("The total resistance of any number of resistors in series is the sum of their values."),
         QStringLiteral("The current, the flow of electrons, is the same through R1, R2 and R3."),
         QStringLiteral(
             "Each resistor develops a voltage across it given by Ohm's law. The voltage drops add up to the "
             "applied, battery, voltage."),
         QString()},
        {QStringLiteral("Resistors in parallel always combine to a value less than the smallest of them. Two equal "
                        "values give half of either."),
         QStringLiteral("The simple formula shown applies to this case of two resistors."), QString(), QString()},
        {QStringLiteral("Three or more resistors in parallel need a slightly more complex approach. The total is again "
                        "less than the smallest value."),
         QStringLiteral("The reciprocal of resistance is conductance, the ease with which a current flows. Add the "
                        "conductances of all the values; the reciprocal of the sum is the equivalent resistance."),
         QString(), QString()},
        {QStringLiteral("In a series/parallel combination, as in any other, the total current depends on the combined "
                        "resistance."),
         QStringLiteral("The equivalent of R2 and R3 is found first and then added to R1."),
         QStringLiteral("The current flows through R1 and then divides into the branches I1 and I2, which add up to "
                        "the circuit current. R1 ") +
             x + QStringLiteral(" I is another way of stating the voltage across R1 (Ohm's law)."),
         QString()},
        {QStringLiteral("Find the equivalent of each parallel section first, then add the equivalents and the actual "
                        "values as for series resistors: R = R1 ") +
             parallel + QStringLiteral(" R2 + R3 + R4 ") + parallel + QStringLiteral(" R5, where ") + parallel +
             QStringLiteral(" is shorthand for in parallel."),
         QStringLiteral("Combining resistors in this way can give a value that is not a preferred value."), QString(),
         QString()},
        {QStringLiteral("A practical application of trigonometry: the equivalent resistance Requ of two parallel "
                        "resistors found graphically. Either R1 or R2 can also be found from the other and Requ. Set "
                        "the pointers on the R1 and R2 scales and read Requ on the middle scale; or set one pointer, "
                        "fit the line to the wanted Requ, and read the second value."),
         QStringLiteral("The scales must represent equal ranges of value: ohms, kilohms or megohms."),
         QStringLiteral("The method uses the right-angle triangle with a 60") + vb::Chr(176) + QStringLiteral("/30") +
             vb::Chr(176) + QStringLiteral(" relationship between its sides, in which the side opposite the 30") +
             vb::Chr(176) + QStringLiteral(" angle is half (0.5) of the hypotenuse."),
         QStringLiteral("The calculations show the formula proved by simultaneous equations.")},
    }};
    shell::CurrentForm = this;
    shell::theoryWindow()->setCaption(Caption());
    const int p = page();
    // A page index outside the table gives empty texts instead of reading past the array.
    const bool known = p >= 0 && p < kPages;
    // The four texts are shared by the topics, so each is assigned at every call, even when empty.
    // Otherwise a paragraph of the page or topic shown before would remain.
    shell::TheoryText1 = known ? theory[size_t(p)][0] : QString();
    shell::TheoryText2 = known ? theory[size_t(p)][1] : QString();
    shell::TheoryText3 = known ? theory[size_t(p)][2] : QString();
    shell::TheoryText4 = known ? theory[size_t(p)][3] : QString();
}

void SeriesParallelResistors::SeriesResistorsPage() {
    captionPage();
    setCalcboxHeight(*this, kCalcboxHeights[0]);
    const double V = BatteryVoltage, R1 = Resistance1, R2 = Resistance2, R3 = Resistance3;
    // The total is kept in the member, and the current below is worked from the same sum. With the
    // preset values it is 4700 + 2500 + 100 = 7300 ohms, which gives 25 / 7300 = 0.00342466 A.
    EquivalentResistance = R1 + R2 + R3;
    const double Rt = EquivalentResistance;
    divideInto(CircuitCurrent, V, R1 + R2 + R3);
    const double I = CircuitCurrent;
    // One current flows through the whole chain, so each drop is that current times its own
    // resistor. The presets give about 16.096 V, 8.562 V and 0.342 V, which add up to the 25 V
    // applied.
    const double V1 = I * R1, V2 = I * R2, V3 = I * R3;

    // The string moves a pen from the given point: C sets the colour, U, D, L and R draw, B before
    // a move lifts the pen and N returns to the start of the stroke. This one runs from the first
    // resistor round through the battery, whose long plate (10 each way) is the positive side, to
    // the last resistor at x 285.
    commands(110, 77, QStringLiteral("C0 L20 D60 R100 nu10 nd10 BR5 nu5 nd5 R100 U60 L10"));
    commands(175, 132, QStringLiteral("C1 L75 U34 R190 D34 L85"));
    commands(105, 75, QStringLiteral("C8 U30 BR62 D30 BR60 U30 BR62 D30"));
    horizontalDimension(106, 44, 29, 2, QStringLiteral("V1"), true, false);
    horizontalDimension(169, 44, 28, 5, QStringLiteral("V2"), true, false);
    horizontalDimension(229, 44, 29, 12, QStringLiteral("V3"), true, false);
    text(150, 120, QStringLiteral("I"), 1);
    text(188, 155, QStringLiteral("V"), 6);
    text(178, 120, QStringLiteral("+"), 0);
    text(200, 120, QStringLiteral("-"), 0);
    resistorH(101, 77, QStringLiteral("1"), 2, R1);
    resistorH(161, 77, QStringLiteral("2"), 5, R2);
    resistorH(221, 77, QStringLiteral("3"), 12, R3);

    text(400, 25, QStringLiteral("V = ") + VoltageText(V), 6, 8, true);
    text(400, 45, QStringLiteral("R1 = ") + ResistanceText(R1), 2, 8, true);
    text(400, 65, QStringLiteral("R2 = ") + ResistanceText(R2), 5, 8, true);
    text(400, 85, QStringLiteral("R3 = ") + ResistanceText(R3), 12, 8, true);
    text(400, 105, QStringLiteral("Total R = ") + ResistanceText(Rt), 4, 8, true);
    text(400, 125, QStringLiteral("I = ") + CurrentText(I), 1, 8, true);
    text(400, 145, QStringLiteral("V1 = ") + VoltageText(V1), 2, 8, true);
    text(400, 165, QStringLiteral("V2 = ") + VoltageText(V2), 5, 8, true);
    text(400, 185, QStringLiteral("V3 = ") + VoltageText(V3), 12, 8, true);

    text(0, 210, QStringLiteral("Total R = R1 + R2 + R3...Rn"), 4, 8, true);
    text(0, 235, QStringLiteral("V = I ") + times() + QStringLiteral(" Total R"), 6, 8, true);
    fraction(0, 255, QStringLiteral("I"), true, QStringLiteral("V"), QStringLiteral("Total R"), 1, 8, true);
    fraction(0, 280, QStringLiteral("Total R"), true, QStringLiteral("V"), QStringLiteral("I"), 4, 8, true);
    text(0, 300, QStringLiteral("V1 = R1 ") + times() + QStringLiteral(" I"), 2, 8, true);
    // The start is taken from where the previous formula ended, since the text width changes with
    // the font. These three lines must therefore stay in this order.
    text(penX() + 20, 300, QStringLiteral("V2 = R2 ") + times() + QStringLiteral(" I"), 5, 8, true);
    text(penX() + 20, 300, QStringLiteral("V3 = R3 ") + times() + QStringLiteral(" I"), 12, 8, true);

    // From here the drawing goes to the calculation box and the coordinates start again from its
    // corner, so everything meant for the circuit picture has to be drawn before this call.
    beginCalculation(*this);
    const int c = kCalculationColour;
    // The entered values are written with the digits they were entered with (12.345, not 12.35).
    const QString v = enteredText(V), r1 = enteredText(R1), r2 = enteredText(R2), r3 = enteredText(R3);
    // The total keeps an exact last half (2612.345), which the quotient worked back to it reads as shown.
    const QString total = halfText(R1 + R2 + R3);
    text(10, 25,
         QStringLiteral("Total R = ") + sum(sum(r1, r2), r3) + QStringLiteral(" = ") + total + QStringLiteral(" = ") +
             ResistanceText(Rt),
         c);
    // The drops and the resistors are kept in the same order, because the loops below pair them by
    // index.
    const double drops[] = {V1, V2, V3};
    const double resistors[] = {R1, R2, R3};
    // The current is written once, with the digits every product of it needs, in volts and in the unit form
    // (100 x 0.000001123 is 0.0001123, the shown 0.000112329 needs 0.00000112329).
    using Two = std::array<double, 2>;
    const auto multiply = [](const Two& f) { return f[0] * f[1]; };
    // Finds a text for the current that, multiplied by R, gives the shown voltage both as a plain
    // number and in its unit form. Only the first factor is returned; the resistor is printed
    // later with the digits it was entered with.
    const auto currentFor = [&](double R, double volts) {
        const QString plain = factorText(I, R, volts, VoltageText);
        return shownFactors<2>({plain, N(R)}, {I, R}, multiply, [&](double worked) {
            return givesN(worked, volts) && VoltageText(worked) == VoltageText(volts);
        })[0];
    };
    QString amps = currentFor(Rt, V);
    // The texts all write the same current, so the longest is taken as the one with the most
    // digits. Using it in every line keeps the current identical throughout the working while each
    // product still comes out as shown.
    for (int i = 0; i < 3; ++i) {
        const QString needed = currentFor(resistors[i], drops[i]);
        if (needed.size() > amps.size()) amps = needed;
    }
    text(10, 50, QStringLiteral("V = ") + product(amps, total) + resultTail(V, VoltageText(V)), c);
    // The operands get as many digits as they need for V / R to read as the current text chosen
    // above, so this has to follow the loop that settles that text.
    const auto division = shownFactors<2>(
        {v, total}, {V, Rt}, [](const Two& f) { return f[0] / f[1]; },
        [&](double worked) { return readsAs(worked, amps); });
    calculationFraction(75, QStringLiteral("I"), division[0], division[1],
                        QStringLiteral(" = ") + amps + QStringLiteral(" = ") + CurrentText(I));
    // The quotient's current carries the digits the shown total needs (25 / 0.003425 is 7299.27, not 7300).
    const auto quotient = workedFactorsUntil<2>(
        {V, I}, [](const Two& f) { return f[0] / f[1]; }, [&](double worked) { return readsAsN(worked, total); });
    calculationFraction(100, QStringLiteral("Total R"), quotient.texts[0], quotient.texts[1],
                        QStringLiteral(" = ") + total + QStringLiteral(" = ") + ResistanceText(Rt));
    // The three rows stand 25 apart, at y 125, 150 and 175. Each takes a resistor and its drop by
    // index, with the one shared text of the current.
    for (int i = 0; i < 3; ++i)
        text(10, 125 + 25 * i,
             QStringLiteral("V%1 = ").arg(i + 1) + product(enteredText(resistors[i]), amps) +
                 resultTail(drops[i], VoltageText(drops[i])),
             c);
}

void SeriesParallelResistors::TwoResistorsInParallelPage() {
    captionPage();
    setCalcboxHeight(*this, kCalcboxHeights[1]);
    const double R1 = Resistance1, R2 = Resistance2;
    // Product over sum: the presets give 4700 x 2500 / 7200, about 1631.9 ohms, which is less than
    // the smaller resistor. The quotient goes through divideInto because two zero resistors would
    // make the divisor zero.
    divideInto(EquivalentResistance, R1 * R2, R1 + R2);
    const double Req = EquivalentResistance;

    // The pen goes up 27 from the left junction (120, 105) to the upper branch at y 78, then down
    // 54 to the lower one at y 132, the heights of the two resistors. The gaps from x 170 to 218
    // are left for their bodies, and the right side closes at x 268, where the second junction dot
    // is drawn.
    commands(120, 105, QStringLiteral("C0 BU27 R50 BL50 D54 R50 BR48 R50 U27 U27 L50"));
    commands(90, 105, QStringLiteral("C0 R30 BR149 R30"));
    commands(95, 108, QStringLiteral("C2 D50 R70 BR60 R70 U50"));
    arrowUp(95, 108, 2, 7);
    arrowUp(295, 108, 2, 7);
    text(170, 154, QStringLiteral("Equiv R"), 2);
    smallDot(120, 105, 0);
    smallDot(268, 105, 0);
    fraction(0, 260, QStringLiteral("Equiv R"), true, product(QStringLiteral("R1"), QStringLiteral("R2")),
             QStringLiteral("R1 + R2"), 2, 8, true);
    resistorH(162, 78, QStringLiteral("1"), 5, R1);
    resistorH(162, 132, QStringLiteral("2"), 4, R2);
    text(400, 60, QStringLiteral("R1 = ") + ResistanceText(R1), 5, 8, true);
    text(400, 80, QStringLiteral("R2 = ") + ResistanceText(R2), 4, 8, true);
    text(400, 100, QStringLiteral("Equiv R = ") + ResistanceText(Req), 2, 8, true);

    beginCalculation(*this);
    // The resistors as entered (12.345, not 12.35) give the shown equivalent.
    const QString r1 = enteredText(R1), r2 = enteredText(R2);
    calculationFraction(30, QStringLiteral("Equiv R"), product(r1, r2), sum(r1, r2),
                        resultTail(Req, ResistanceText(Req)));
}

void SeriesParallelResistors::ThreeOrMoreParallelPage() {
    captionPage();
    setCalcboxHeight(*this, kCalcboxHeights[2]);
    const double R1 = Resistance1, R2 = Resistance2, R3 = Resistance3;
    // Each term divides by a resistor, so all three are tested first. The presets give 1 /
    // (0.000212766 + 0.0004 + 0.01), about 94.23 ohms, just below the smallest value of 100.
    if (R1 != 0 && R2 != 0 && R3 != 0) divideInto(EquivalentResistance, 1, 1 / R1 + 1 / R2 + 1 / R3);
    const double Req = EquivalentResistance;

    resistorH(162, 38, QStringLiteral("1"), 1, R1);
    resistorH(162, 75, QStringLiteral("2"), 2, R2);
    resistorH(162, 112, QStringLiteral("3"), 4, R3);
    commands(170, 38, QStringLiteral("C0 L50 D37 R50 BL50 D37 R50 BR48 R50 U37 L50 BR50 U37 L50"));
    commands(90, 75, QStringLiteral("C0 R30 BR149 R30"));
    commands(95, 80, QStringLiteral("C12 D70 R70 BR60 R70 U70"));
    arrowUp(95, 80, 12, 7);
    arrowUp(295, 80, 12, 7);
    text(170, 145, QStringLiteral("Equiv R"), 12);
    smallDot(120, 75, 0);
    smallDot(268, 75, 0);
    vb::skip([] {
        drawing::PrintReciprocalSum(0, 270, 8, QStringLiteral("Equiv R"), 12, 0, QStringLiteral("R1"),
                                    QStringLiteral("R2"), QStringLiteral("R3"), 0);
    });
    text(400, 40, QStringLiteral("R1 = ") + ResistanceText(R1), 1, 8, true);
    text(400, 60, QStringLiteral("R2 = ") + ResistanceText(R2), 2, 8, true);
    text(400, 80, QStringLiteral("R3 = ") + ResistanceText(R3), 4, 8, true);
    text(400, 100, QStringLiteral("Equiv R = ") + ResistanceText(Req), 12, 8, true);

    beginCalculation(*this);
    vb::skip([&] {
        drawing::PrintReciprocalSum(10, 40, 8, QStringLiteral("Equiv R"), kCalculationColour, 0, enteredText(R1),
                                    enteredText(R2), enteredText(R3), 0);
    });
    // The result is placed from the pen, which the reciprocal sum just printed has left at its
    // end. Nothing else may print between the two.
    workedLine(penX() + 10, 40, resultTail(Req, ResistanceText(Req)), kCalculationColour);
}

void SeriesParallelResistors::SeriesParallelPage() {
    captionPage();
    setCalcboxHeight(*this, kCalcboxHeights[3]);
    const double V = BatteryVoltage, R1 = Resistance1, R2 = Resistance2, R3 = Resistance3;
    double parallel = 0, I1 = 0, I2 = 0;
    // The parallel pair is worked first and R1 is added only if that division succeeded. With the
    // presets 2500 x 100 / 2600 is 96.154, and 4700 more makes 4796.154 ohms.
    if (divideInto(parallel, R2 * R3, R2 + R3)) EquivalentResistance = parallel + R1;
    const double Req = EquivalentResistance;
    divideInto(CircuitCurrent, V, Req);
    const double I = CircuitCurrent;
    // What R1 leaves of the battery voltage, V - R1 x I, stands across both branches, so each
    // current is that voltage over its own resistor. The presets leave about 0.5012 V: 0.2005 mA
    // through R2 and 5.012 mA through R3, together the circuit's 5.2125 mA.
    divideInto(I1, V - R1 * I, R2);
    divideInto(I2, V - R1 * I, R3);

    battery(100, 90, 4, true);
    commands(100, 90, QStringLiteral("c0 U50 R180 D20 BD47 BL40 R80 bd58 L80 BR40 D20 L180 U53"));
    commands(283, 45, QStringLiteral("C2 R90 D50 BD20 D65 L90"));
    arrowLeft(283, 45, 2, 6);
    arrowLeft(283, 180, 2, 6);
    text(355, 100, QStringLiteral("Equiv R"), 2);
    commands(105, 80, QStringLiteral("C1 U35 R160 D60 BL20 BD13 U5 R70 D5 BD38 D5 L70 U5 BR32 BD10 bl2 D15 L170 U35"));
    text(70, 80, QStringLiteral("V"), 4);
    text(115, 50, QStringLiteral("I"), 1);
    text(245, 93, QStringLiteral("I1"), 12);
    text(300, 93, QStringLiteral("I2"), 8);
    text(450, 25, QStringLiteral("V = ") + VoltageText(V), 4, 8, true);
    smallDot(280, 107, 0);
    smallDot(280, 165, 0);
    resistorV(280, 50, QStringLiteral("1"), 9, R1);
    text(450, 45, QStringLiteral("R1 = ") + ResistanceText(R1), 9, 8, true);
    resistorV(240, 108, QStringLiteral("2"), 5, R2);
    text(450, 65, QStringLiteral("R2 = ") + ResistanceText(R2), 5, 8, true);
    resistorV(320, 108, QStringLiteral("3"), 6, R3);
    text(450, 85, QStringLiteral("R3 = ") + ResistanceText(R3), 6, 8, true);

    text(450, 105, QStringLiteral("Equiv R = ") + ResistanceText(Req), 2, 8, true);
    text(115, 50, QStringLiteral("I = ") + CurrentText(I), 1);
    text(450, 125, QStringLiteral("I = ") + CurrentText(I), 1, 8, true);
    text(450, 145, QStringLiteral("I1 = ") + CurrentText(I1), 12, 8, true);
    text(450, 165, QStringLiteral("I2 = ") + CurrentText(I2), 8, 8, true);

    // Both branch formulas share this numerator and differ only in the resistor below the line, so
    // it is built once.
    const QString branchNumerator =
        QStringLiteral("V - (") + product(QStringLiteral("R1"), QStringLiteral("I")) + QStringLiteral(")");
    text(0, 210, QStringLiteral("Equiv R = "), 2, 8, true);
    fraction(penX() + 10, 210, QStringLiteral("R1 + "), false, product(QStringLiteral("R2"), QStringLiteral("R3")),
             QStringLiteral("R2 + R3"), 2, 8, true);
    fraction(0, 235, QStringLiteral("I"), true, QStringLiteral("V"), QStringLiteral("Equiv R"), 1, 8, true);
    text(0, 265, QStringLiteral("I1 = "), 12, 8, true);
    fraction(penX() + 10, 265, QString(), false, branchNumerator, QStringLiteral("R2"), 12, 8, true);
    text(0, 295, QStringLiteral("I2 = "), 8, 8, true);
    fraction(penX() + 10, 295, QString(), false, branchNumerator, QStringLiteral("R3"), 8, 8, true);

    beginCalculation(*this);
    const int c = kCalculationColour;
    text(10, 25, QStringLiteral("Equiv R = "), c);
    // The entered values are written with the digits they were entered with (12.345, not 12.35).
    const QString v = enteredText(V), r1 = enteredText(R1), r2 = enteredText(R2), r3 = enteredText(R3);
    fraction(penX() + 10, 25, r1 + QStringLiteral(" + "), false, product(r2, r3), sum(r2, r3), c);
    workedLine(penX() + 10, 25, resultTail(Req, ResistanceText(Req)), c);
    const double branch[] = {I1, I2};
    const double resistors[] = {R2, R3};
    // The branch currents come from a difference of nearly equal numbers, so the current is written with the
    // decimals both branch lines need to give their currents as shown (7.3V: 0.001522053 gives 5.85404E-05 for
    // 5.85405E-05, so it reads 0.00152205293), and the equivalent resistance in the current's line with the digits
    // that give that current.
    QString amps = N(I);
    // Works both branch currents the way a reader would, from the printed texts of V, R1 and the
    // current instead of the exact values. It captures amps by reference, so each call tests the
    // text as it stands at that moment.
    const auto branchesMatch = [&] {
        for (int i = 0; i < 2; ++i) {
            const double worked =
                (kit::worked_detail::valueOf(v) - kit::worked_detail::valueOf(r1) * kit::worked_detail::valueOf(amps)) /
                double(resistors[i]);
            if (!givesN(worked, branch[i]) || CurrentText(worked) != CurrentText(branch[i])) return false;
        }
        return true;
    };
    // The widening starts one decimal beyond the text: 0.005 has its point at index 1 and five
    // characters, so it continues with four decimals. A text that already matches is left alone,
    // and the limit of 16 ends the loop even if no text ever matches.
    const int point = int(amps.indexOf(QLatin1Char('.')));
    for (int decimals = point < 0 ? 1 : int(amps.size()) - point; decimals <= 16 && !branchesMatch(); ++decimals)
        amps = QString::number(double(I), 'f', decimals);
    // The point is looked up again because the loop may have rewritten the text. For 0.00152205293
    // this counts 11 decimals, the precision to which the current's own line is then checked.
    const qsizetype ampsPoint = amps.indexOf(QLatin1Char('.'));
    const int ampsDecimals = ampsPoint < 0 ? 0 : int(amps.size() - ampsPoint - 1);
    // The current's unit form too (25 / 96.65 is 258.67mA, the current 258.65mA).
    QString ohms = N(Req);
    // The check below compares with a fixed-point text, which can never equal one in exponent form
    // or in parentheses. For those the widening is skipped and the resistance keeps its usual
    // form.
    const bool plainAmps = !amps.contains(QLatin1Char('E')) && !amps.startsWith(QLatin1Char('('));
    // True when V divided by the printed resistance, rounded to the decimals of the printed
    // current, gives exactly that text and also the same unit form.
    const auto ohmsGive = [&] {
        const double worked = kit::worked_detail::valueOf(v) / ohms.toDouble();
        return QString::number(worked, 'f', ampsDecimals) == amps && CurrentText(worked) == CurrentText(I);
    };
    // Decimals are added one at a time from three to eight and stop at the first text that passes,
    // so the resistance is written no longer than the line needs. A current without decimals is
    // not refined.
    for (int decimals = 3; decimals <= 8 && plainAmps && ampsDecimals > 0 && !ohmsGive(); ++decimals)
        ohms = QString::number(double(Req), 'f', decimals);
    calculationFraction(60, QStringLiteral("I"), v, ohms,
                        QStringLiteral(" = ") + amps + QStringLiteral(" = ") + CurrentText(I));
    // The two branch lines repeat the same numerator, with the current exactly as printed in the
    // line above, so the reader can carry it down unchanged.
    const QString numbers = v + QStringLiteral(" - (") + product(r1, amps) + QStringLiteral(")");
    for (int i = 0; i < 2; ++i) {
        const int y = 90 + 30 * i;
        text(10, y, QStringLiteral("I%1 = ").arg(i + 1), c);
        fraction(penX() + 10, y, QString(), false, numbers, enteredText(resistors[i]), c);
        workedLine(penX() + 10, y, resultTail(branch[i], CurrentText(branch[i])), c);
    }
}

void SeriesParallelResistors::FurtherSeriesParallelPage() {
    captionPage();
    setCalcboxHeight(*this, kCalcboxHeights[4]);
    const double R1 = Resistance1, R2 = Resistance2, R3 = Resistance3, R4 = Resistance4, R5 = Resistance5;
    double first = 0, second = 0;
    // The second section is worked only if the first succeeded, and the total is stored only when
    // both did. With the presets 4700 and 2500 give 1631.94, 33 and 66 give 22, and with R3 = 100
    // between them the total is about 1753.94 ohms.
    if (divideInto(first, R1 * R2, R1 + R2) && divideInto(second, R4 * R5, R4 + R5))
        EquivalentResistance = first + R3 + second;
    const double Req = EquivalentResistance;

    // Starting at x 100, the pen reaches the junctions at x 120, 191, 261 and 332, where the dots
    // below are drawn. It lifts across each resistor's place, and the side bars run from y 70 to
    // 110, the heights of the parallel pairs.
    commands(100, 90, QStringLiteral("c0 R20 D20 U40 BR71 D40 U20 BR70 U20 D40 BR71 U40 D20 R20"));
    commands(100, 92, QStringLiteral("C4 D50 br253 U50"));
    for (int x : {120, 191, 261, 332}) smallDot(x, 90, 0);
    resistorH(121, 70, QStringLiteral("1"), 1, R1);
    resistorH(121, 110, QStringLiteral("2"), 2, R2);
    resistorH(191, 90, QStringLiteral("3"), 9, R3);
    resistorH(261, 70, QStringLiteral("4"), 12, R4);
    resistorH(261, 110, QStringLiteral("5"), 5, R5);
    // Values and colours are listed in resistor order, and each colour repeats the one its
    // resistor is drawn in above, so a reading can be matched to its part.
    const double values[] = {R1, R2, R3, R4, R5};
    static const int kColours[] = {1, 2, 9, 12, 5};
    for (int i = 0; i < 5; ++i)
        text(450, 45 + 20 * i, QStringLiteral("R%1 = ").arg(i + 1) + ResistanceText(values[i]), kColours[i], 8, true);
    horizontalDimension(100, 142, 125, 4, ResistanceText(Req), true, true);
    text(450, 145, QStringLiteral("Equiv R = ") + ResistanceText(Req), 4, 8, true);

    fraction(0, 240, QStringLiteral("Equiv R "), true, product(QStringLiteral("R1"), QStringLiteral("R2")),
             QStringLiteral("R1 + R2"), 4, 8, true);
    text(penX() + 10, 240, QStringLiteral("+ R3 +"), 4, 8, true);
    fraction(penX(), 240, QString(), false, product(QStringLiteral("R4"), QStringLiteral("R5")),
             QStringLiteral("R4 + R5"), 4, 8, true);

    beginCalculation(*this);
    const int c = kCalculationColour;
    text(10, 25, QStringLiteral("Equivalent R "), c);
    // The resistors as entered (12.345, not 12.35) give the shown equivalent.
    const QString r1 = enteredText(R1), r2 = enteredText(R2), r3 = enteredText(R3), r4 = enteredText(R4),
                  r5 = enteredText(R5);
    // The start of the first section is remembered so that a wrapped second line can be set under
    // it.
    const int firstX = penX() + 10;
    fraction(firstX, 25, QString(), true, product(r1, r2), sum(r1, r2), c);
    // Long entries take the second section and the result to a line of their own, under the first section or as
    // far left of it as they need, so neither runs past the box.
    const QString plusR3 = QStringLiteral(" + ") + r3 + QStringLiteral(" + ");
    const QString tail = resultTail(Req, ResistanceText(Req));
    // The width of everything after the first section is measured before any of it is printed: R3
    // with its plus signs, the second fraction, the gap of 10 left before the result, and the
    // result itself. A change to the printing below has to be repeated here.
    const double rest =
        printedWidth(plusR3.trimmed()) + drawing::FractionWidth(8, product(r4, r5), sum(r4, r5), 0) + 10 +
        printedWidth(tail.trimmed());
    int x = penX() + 10, y = 25;
    // A start far to the right with no width comes back as the box's right limit, which the
    // remaining line is compared with. If it does not fit, it moves 40 lower and starts under the
    // first section or further left, but never before x 10.
    if (x + rest > startWithin(1 << 20, 0)) {
        x = std::max(10, startWithin(firstX, rest));
        y = 65;
    }
    workedLine(x, y, plusR3, c);
    fraction(penX(), y, QString(), false, product(r4, r5), sum(r4, r5), c);
    workedLine(penX() + 10, y, tail, c);
}

// Three scales leave one origin at 0, 60 and 120 degrees. A straight line from R1 on the first to
// R2 on the last cuts the middle one at R1 x R2 / (R1 + R2), which is the parallel value. The
// method also snaps the stored pointer positions to the scales, so drawing it changes members that
// the next drawing starts from.
void SeriesParallelResistors::TriangleMethodPage() {
    captionPage();
    setCalcboxHeight(*this, kCalcboxHeights[5]);
    if (Picture1) Picture1->setToolTipText(QStringLiteral("Drag the large pointers along the scales."));
    const QString x = times(), degree = vb::Chr(176);
    // Gives the pen's position after the last stroke, or the origin when no picture is current.
    // The sloping scales use it to place labels, because the drawing call itself works out where a
    // tick ends.
    auto pen = [] {
        return drawing::CurrentPicture ? QPointF(drawing::CurrentPicture->CurrentX, drawing::CurrentPicture->CurrentY)
                                       : QPointF();
    };
    auto majorTick = [](int i) { return i % 50 == 0; };

    // The R1 scale at 0 degrees.
    line(0, kOriginX, kOriginY, 250, 0, 12);
    // There is a tick every 10 units, and every fifth one is longer and carries its number, 0 to
    // 250.
    for (int i = 0; i <= 250; i += 10) {
        line(0, kOriginX + i, kOriginY, 0, majorTick(i) ? 10 : 5, 12);
        if (majorTick(i)) text(255 + i, 290, N(double(i)), 12);
    }
    // The R2 scale at 120 degrees; an invisible white line brings the pen to each tick.
    for (int i = 0; i <= 250; i += 10) {
        vb::skip([&] { drawing::DrawLineAtAngle(0, 260, 275, i, 120, 15, 0); });
        if (majorTick(i)) {
            vb::skip([] { drawing::DrawLine(-2, 0, 0, drawing::Relative, -10, 5, 9, drawing::kLine); });
            // The position must be read before the label is printed, since printing moves the pen.
            const QPointF p = pen();
            text(vb::cint(p.x() - 15), vb::cint(p.y()), N(double(i)), 9);
        } else {
            vb::skip([] { drawing::DrawLine(-2, 0, 0, drawing::Relative, -5, 3, 9, drawing::kLine); });
        }
    }
    // The coloured scale line is drawn after the ticks, over the white guide lines, and at full
    // length. It leaves the pen at the scale's end, which is read next for the dotted vertical.
    vb::skip([] { drawing::DrawLineAtAngle(0, 260, 275, 250, 120, 9, 0); });
    // From the scale's end a dotted vertical down to the extension of the R1 scale: a 30/60 degree triangle.
    const QPointF end = pen();
    vb::skip([&] {
        drawing::DrawLine(2, double(end.x()), double(end.y()), drawing::Absolute, double(end.x()), 275, 7, drawing::kLine);
    });
    line(2, 140, 275, 120, 0, 7);
    // The Requ scale at 60 degrees.
    for (int i = 0; i <= 250; i += 10) {
        vb::skip([&] { drawing::DrawLineAtAngle(0, 260, 275, i, 60, 15, 0); });
        // The zero of this scale gets no number, because the other two scales already label the
        // shared origin.
        if (i != 0 && majorTick(i)) {
            vb::skip([] { drawing::DrawLine(-2, 0, 0, drawing::Relative, -10, -5, 2, drawing::kLine); });
            const QPointF p = pen();
            text(vb::cint(p.x() - 15), vb::cint(p.y() - 10), N(double(i)), 2);
        } else {
            vb::skip([] { drawing::DrawLine(-2, 0, 0, drawing::Relative, -5, -3, 0, drawing::kLine); });
        }
    }
    vb::skip([] { drawing::DrawLineAtAngle(0, 260, 275, 250, 60, 2, 0); });
    // The arc starts at one degree: a start of 0 would draw the whole circle.
    vb::skip([] {
        drawing::DrawCircle(0, kOriginX, kOriginY, 25, 5, double(std::numbers::pi / 180), double(std::numbers::pi), 1.0);
    });

    text(220, 260, QStringLiteral("60") + degree, 0);
    text(250, 235, QStringLiteral("60") + degree, 0);
    text(285, 255, QStringLiteral("60") + degree, 0);
    text(120, 40, QStringLiteral("R2"), 9);
    text(330, 30, QStringLiteral("Requ"), 2);
    text(520, 270, QStringLiteral("R1"), 12);

    // The R1 pointer stays on its scale; the R2 pointer stays left of x 300 and above the R1 scale.
    // The R1 pointer stays between the scale's 0 and 250 marks, as the R2 pointer does on its own scale.
    R1PointerX = std::clamp(R1PointerX, 260.0, 510.0);
    R1PointerY = 276;
    // The up arrow's tip is at the middle of its top edge, so the picture is set back by about
    // half its width to bring the tip under the mark.
    placePointer(Picture3, R1PointerX - 15, R1PointerY);
    if (R2PointerX > 300) R2PointerX = 300;
    if (R2PointerY > R1PointerY) R2PointerY = R1PointerY;
    // R2 is read on its own scale at 120 degrees: the distance from the origin of the pointer's foot on that scale
    // (not its height), and the pointer then sits on the scale at the mark it reads.
    const double along = -(R2PointerX - kOriginX) / 2 - (R2PointerY - kOriginY) * values::kSqrt3 / 2;
    R2ScaleValue = int(vb::roundHalfEven(std::clamp(along, 0.0, 250.0)));
    // The pointer is put back at the exact place of the whole mark: 193 gives x 163.5 and y about
    // 107.86. Projecting that point gives 193 again, so further redraws do not let the pointer
    // drift.
    R2PointerX = kOriginX - R2ScaleValue / 2.0;
    R2PointerY = kOriginY - R2ScaleValue * values::kSqrt3 / 2;
    // The right arrow's tip is at the middle of its right edge, so the picture is moved left by
    // about its whole width and up by half its height.
    placePointer(Picture4, R2PointerX - 30, R2PointerY - 15);
    lineTo(R1PointerX, R1PointerY, R2PointerX, R2PointerY, 5);

    R1ScaleValue = int(vb::roundHalfEven(R1PointerX - 260));
    const long long R1 = R1ScaleValue, R2 = R2ScaleValue;
    double RequHalf = 0, RequExact = 0;
    int Requ = 0;
    // With both pointers at zero there is nothing to divide by, and the three results keep their
    // starting value of 0.
    if (R1 + R2 != 0) {
        RequExact = double(R1 * R2) / double(R1 + R2);
        // On a scale at 60 degrees the horizontal distance from the origin is half the reading, as
        // cos 60 is 0.5. For 40 and 193 that is 16.57, where the dotted vertical below passes
        // through the crossing point.
        RequHalf = double(0.5 * double(R1 * R2) / double(R1 + R2));
        // Whole ohms, a half rounded away from zero as every shown reading is (5 R with 45 R is 4.5 R: 5 R).
        Requ = int(std::round(double(R1 * R2) / double(R1 + R2)));
    }
    text(530, 10, QStringLiteral("R1 = ") + ResistanceText(double(R1)), 12, 8, true);
    text(530, 30, QStringLiteral("R2 = ") + ResistanceText(double(R2)), 9, 8, true);
    text(530, 50, QStringLiteral("Requ = ") + ResistanceText(double(Requ)), 2, 8, true);
    line(2, kOriginX + RequHalf, 275, 0, -150, 5);

    resistorH(450, 190, QStringLiteral("2"), 9, double(R2));
    resistorH(450, 230, QStringLiteral("1"), 12, double(R1));
    commands(430, 210, QStringLiteral("C0 r20 u20 d40 br70 u40 d20 r20"));
    text(550, 200, QStringLiteral(" = "), 8, 10, true);
    resistorH(570, 210, QStringLiteral("equ"), 2, double(Requ));
    text(500, 90, QStringLiteral("Task. To graphically find the"), 8);
    text(500, 105, QStringLiteral("equivalent resistance Requ for"), 8);
    text(500, 120, QStringLiteral("an R1,R2 parallel combination."), 8);

    // The proof, with symbols, below the R1 scale, where no construction line runs: its first lines on the left,
    // the reciprocal form on the right.
    const QString half = QStringLiteral(".5 ") + x;
    // The proof rests on two similar triangles that share the R2 corner. Measured along the R2
    // scale, the R1 point lies .5 x R1 beyond the origin and the Requ point .5 x Requ before it,
    // hence the plus above the line and the minus below. With 40 and 193 both sides come to about
    // 1.207.
    fraction(3, 298, QString(), false, QStringLiteral("R1"), QStringLiteral("Requ"), 0);
    fraction(penX() + 5, 298, QString(), true, QStringLiteral("(") + half + QStringLiteral(" R1) + R2"),
             QStringLiteral("R2 - (") + half + QStringLiteral(" Requ)"), 0);
    text(10, 325,
         QStringLiteral("(R1 ") + x + QStringLiteral(" R2) - ") + half + QStringLiteral(" (R1 ") + x +
             QStringLiteral(" Requ)"),
         0);
    text(10, 343,
         QStringLiteral("= ") + half + QStringLiteral(" (R1 ") + x + QStringLiteral(" Requ) + (Requ ") + x +
             QStringLiteral(" R2)"),
         0);
    text(10, 365,
         QStringLiteral("(R1 ") + x + QStringLiteral(" R2) = (R1 ") + x + QStringLiteral(" Requ) + (Requ ") + x +
             QStringLiteral(" R2)"),
         0);
    fraction(290, 345, QString(), false, QStringLiteral("1"), QStringLiteral("Requ"), 0);
    fraction(penX() + 5, 345, QString(), true, QStringLiteral("1"), QStringLiteral("R1"), 0);
    fraction(penX() + 5, 345, QStringLiteral("+"), false, QStringLiteral("1"), QStringLiteral("R2"), 0);
    // The last line of the proof stands beside the line it follows, where the picture still shows it.
    int sumX = penX() + 40;
    vb::skip([&] {
        PrintTwoReciprocalSum(sumX, 360, 8, QStringLiteral("Requ"), 0, QStringLiteral("R1"), QStringLiteral("R2"),
                              false);
    });

    beginCalculation(*this);
    const int c = kCalculationColour;
    if (R1 == 0 || R2 == 0) {
        // A zero resistance is a short circuit across the other: the proof's divisions by Requ and by R1 or R2 cannot
        // be worked.
        text(10, 25, QStringLiteral("A 0R resistor shorts the other resistor: Requ = 0R."), c);
        text(10, 45, QStringLiteral("The divisions by zero of the proof cannot be worked."), c);
        // The diagram and readings are already complete here; only the numeric proof is left out.
        return;
    }
    // The working carries Requ to six figures: with the whole-ohm reading (33 for 33.133) its lines would not
    // balance, 40 x 193 being 7720 where 40 x 33 + 33 x 193 is 7689.
    const QString n1 = N(double(R1)), n2 = N(double(R2)), nq = QString::number(RequExact, 'g', 6);
    fraction(10, 25, QString(), false, n1, nq, c);
    fraction(penX() + 5, 25, QString(), true,
             QStringLiteral("(") + half + QStringLiteral(" ") + n1 + QStringLiteral(") + ") + n2,
             n2 + QStringLiteral(" - (") + half + QStringLiteral(" ") + nq + QStringLiteral(")"), c);
    text(10, 55,
         QStringLiteral("(") + product(n1, n2) + QStringLiteral(") - ") + half + QStringLiteral(" (") +
             product(n1, nq) + QStringLiteral(")"),
         c);
    workedLine(penX() + 10, 55,
               QStringLiteral("= ") + half + QStringLiteral(" (") + product(n1, nq) + QStringLiteral(") + (") +
                   product(nq, n2) + QStringLiteral(")"),
               c);
    // For 40 and 193, Requ is written as 33.133, so the right side is 1325.32 + 6394.67 = 7719.99
    // against 7720 on the left.
    text(10, 75,
         QStringLiteral("(") + product(n1, n2) + QStringLiteral(" ) = (") + product(n1, nq) + QStringLiteral(") + (") +
             product(nq, n2) + QStringLiteral(")"),
         c);
    fraction(10, 100, QString(), false, QStringLiteral("1"), nq, c);
    fraction(penX() + 5, 100, QString(), true, QStringLiteral("1"), n1, c);
    fraction(penX() + 5, 100, QStringLiteral("+"), false, QStringLiteral("1"), n2, c);
    int calcX = 10;
    vb::skip([&] { PrintTwoReciprocalSum(calcX, 145, 8, QStringLiteral("Requ"), c, n1, n2, false); });
    // The reading at the end is the whole-ohm value shown beside the diagram, while the fractions
    // before it use six figures.
    workedLine(penX() + 5, 132, QStringLiteral(" = ") + ResistanceText(double(Requ)), c);
}

// Prints name = 1 / (1/a + 1/b) as a fraction with two small fractions below the line. The lower
// part is printed first, because the upper 1 and the long bar depend on its width. On return x
// holds the left edge of the fraction, not the start of the name, so a caller has to pass a
// variable it can spare.
void SeriesParallelResistors::PrintTwoReciprocalSum(int& x, int y, int size, const QString& name, int colour,
                                                    const QString& a, const QString& b, bool bold) {
    const int flag = bold ? 1 : 0;
    drawing::setTextFont(QStringLiteral("Verdana"), vb::cint(drawing::ZoomStep) + 9, drawing::ZoomStep != 0);
    // The height is taken after the font is set, as the name, the upper 1 and the bar are all
    // positioned by it.
    const int h = vb::cint(drawing::textHeight(name));
    int width = flag;
    drawing::PrintText(x, y - h, name + QStringLiteral(" = "), colour, size, width, 0);
    x = penX();
    // The primitives hand widths back through their bold argument; each call gets the flag afresh.
    drawing::PrintFraction(x, y, size, QString(), colour, 0, QStringLiteral("1"), a, int(flag));
    drawing::PrintFraction(penX() + 10, y, size, QStringLiteral("+"), colour, 0, QStringLiteral("1"), b, int(flag));
    // The pen now stands after the second fraction, so its distance from x is the width of the
    // whole lower part. The 1 is centred over that width and the bar drawn as long.
    const int w = vb::cint(penX() - x);
    drawing::PrintText(vb::cint(x + w / 2.0), vb::cint(y - 1.5 * h), QStringLiteral("1"), colour, size, int(flag), 0);
    drawing::DrawLine(0, x + h / 2.0, y - h / 2.0, drawing::Relative, double(w), 0, colour, drawing::kLine);
}

// Converts a position in Picture1's drawing units to pixels and moves the control's top left
// corner there. Limits and the offset to the arrow's tip are the caller's task, and without a
// pointer or picture nothing happens.
void SeriesParallelResistors::placePointer(picture::PictureBox* pointer, double x, double y) {
    if (!pointer || !Picture1) return;
    const QPointF px = Picture1->toPixels(x, y);
    pointer->move(vb::cint(px.x()), vb::cint(px.y()));
}

void SeriesParallelResistors::Picture1_DragDrop(QWidget* source, double x, double y) {
    if (page() == kTrianglePage) {
        // The source is tested for null first, because the pointers may be null as well and a
        // missing source would then match one.
        if (source && source == Picture3.data()) {
            // The drop point is stored as it comes, even off the scale. TriangleMethodPage limits
            // and snaps it at the next drawing, so the rules for valid positions are kept in that
            // one place.
            R1PointerX = double(x);
            R1PointerY = double(y);
            placePointer(Picture3, R1PointerX, R1PointerY);
        } else if (source && source == Picture4.data()) {
            R2PointerX = double(x);
            R2PointerY = double(y);
            placePointer(Picture4, R2PointerX, R2PointerY);
        }
    }
    results();
}

}  // namespace topics::dc
