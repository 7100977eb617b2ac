// Roots: square roots, the square root of a product and cube roots, each with an example for the equation editor.
#include "topics/numbers/Roots.h"

#include "drawing/Arrows.h"
#include "drawing/Context.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/numbers/NumbersCommon.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace topics::numbers {

namespace {

using namespace kit;

constexpr int kTopicNumber = 54;
constexpr double kYScale = 1.2;
constexpr const char* kDecimalKind = "Positive Decimal No.";

QString rounded(double value) {
    return values::DecimalText(value, -1);
}

const Triggers kEditorTrigger{kShown};

const Page kPageTable[] = {
    {.title = "Square Roots.",
     .tools = kCalculationTools,
     .triggers = kEditorTrigger,
     .buttons = {{"Number", kDecimalKind, &Roots::RootNumber, rounded}},
     .yScale = kYScale,
     .calcboxHeight = 148},
    {.title = "Square Root of a Product.",
     .tools = kCalculationTools,
     .triggers = kEditorTrigger,
     .buttons = {{"Value a", kDecimalKind, &Roots::ValueA, rounded},
                 {"Value b", kDecimalKind, &Roots::ValueB, rounded},
                 {"Value c", kDecimalKind, &Roots::ValueC, rounded}},
     .yScale = kYScale,
     .calcboxHeight = 148},
    {.title = "Cube Roots.",
     .tools = kPlainTools,
     .triggers = kEditorTrigger,
     .buttons = {{"Number", "Cubed.", &Roots::RootNumber, values::VolumeText}},
     .yScale = kYScale},
};

// The multiplication sign between two factors.
QString timesSign() {
    return QStringLiteral(" ") + times() + QStringLiteral(" ");
}

// The small "3" of a cube root, above the root sign's hook.
void cubeIndex(int x, int y, int colour, int size, bool bold = true) {
    text(x, y, QStringLiteral("3"), colour, size, bold);
}

}  // namespace

Roots::Roots()
    : KitWindow({.name = "Roots",
                 .topicNumber = kTopicNumber,
                 .heading = "ROOTS",
                 .triggers = 3,
                 .inputs = 4,
                 .yScaleAfter = kYScale,
                 .triggerCaptions = {"Equation Editor"}}) {}

std::span<const Page> Roots::pages() const {
    return kPageTable;
}

void Roots::presetDefaults(int) {
    RootNumber = 2.54;
    ValueA = 5;
    ValueB = 2.3;
    ValueC = 9.4;
}

void Roots::drawPage(int page) {
    switch (page) {
        case 0:
            SquareRootsPage();
            break;
        case 1:
            RootOfProductPage();
            break;
        case 2:
            CubeRootsPage();
            break;
        default:
            break;
    }
}

void Roots::createOwnControls(QWidget*) {
    layOutNumbersPanel(*this);
}

void Roots::Trigger_Click(int) {
    showEquationEditor();
}

void Roots::TheoryButton() {
    static const std::array<std::array<const char*, 4>, 3> kTheory = {{
        {"The square of a number is the number multiplied by itself: 4 squared is 4 × 4 = 16. The square root "
         "reverses this: the square root of 16 is 4, the number that multiplied by itself gives 16.",
         "On a calculator enter the number and press the square-root key; in the Equation Editor type Sqr( ) "
         "with the number inside the brackets.",
         "Without a calculator, estimate two equal factors of the number, multiply them and compare the product "
         "with the number. Adjust the estimate up or down and repeat until the product is close enough.",
         nullptr},
        {"To find the square root of a product, multiply the numbers together first and then take the square root "
         "of the result.",
         "Or take the square root of each number separately and multiply the roots together, as the page shows: "
         "both ways give the same answer.",
         nullptr, nullptr},
        {"The cube of a number is the number taken three times as a factor: 9 cubed is 9 × 9 × 9 = 729, and the "
         "cube root of 729 is 9. A cube whose volume is the cube number has the cube root as its side.",
         "To find a cube root by trial, cube a guess and compare the result with the cube number, then change the "
         "guess and try again until the cube matches.",
         "Start with one large and one small guess: comparing their cubes with the cube number shows which way to "
         "go, and the root lies between them.",
         nullptr},
    }};
    const int p = page();
    showTheory(p >= 0 && p < int(kTheory.size()) ? kTheory[size_t(p)] : std::array<const char*, 4>{});
}

void Roots::SquareRootsPage() {
    captionPage();
    draw([] { drawing::DrawSeparatorLine(50, 6); });
    draw([] { drawing::DrawSeparatorLine(220, 6); });

    const double number = RootNumber;
    // The number with every digit typed: rounded, 0.999 would read as the root of 1.
    const QString Nt = enteredText(number);
    text(120, 70, QStringLiteral("Number ...  ") + Nt, 2, 10, true);
    squareRoot(120, 110, QString(), true, Nt, 5, 10);

    // A negative number has no root: the root stays 0.
    double root = 0;
    if (number >= 0) root = std::sqrt(number);
    text(120, 160, QStringLiteral("Square root =  ") + values::GeneralText(root), 12, 10, true);

    const int x = squareRoot(20, 275, QStringLiteral("N"), true, QStringLiteral("n"), 9, 10);
    text(x + 10, 275, QStringLiteral("when N") + vb::Chr(178) + QStringLiteral(" = n"), 9, 10, true);

    exampleHeading(425, 240, QStringLiteral("Example."));
    squareRoot(425, 260, QStringLiteral("5.196"), true, QStringLiteral("27"), 8, 8, false);
    exampleHeading(425, 285, QStringLiteral("Equation Editor."));
    exampleLine(425, 305, QStringLiteral("Sqr(27)"));

    beginCalculation(*this);
    // The root with the digits the page shows: squared, it gives the number back (1.59 × 1.59 is only 2.53).
    const QString r = values::GeneralText(root);
    text(10, 25, QStringLiteral("Check."), kCalculationColour);
    text(10, 50, QStringLiteral("= ") + r + timesSign() + r + QStringLiteral(" = ") + Nt, kCalculationColour);
}

void Roots::RootOfProductPage() {
    captionPage();
    draw([] { drawing::DrawSeparatorLine(50, 3); });
    draw([] { drawing::DrawSeparatorLine(220, 3); });

    const double a = ValueA, b = ValueB, c = ValueC;
    int x = 100 + text(100, 30, QStringLiteral("a = ") + rounded(a), 9, 10, true);
    x += 100 + text(x + 100, 30, QStringLiteral("b = ") + rounded(b), 2, 10, true);
    text(x + 100, 30, QStringLiteral("c = ") + rounded(c), 12, 10, true);

    const QString at = N(a), bt = N(b), ct = N(c);
    const QString product = at + timesSign() + bt + timesSign() + ct;
    x = squareRoot(120, 115, QString(), false, product, 5, 10);
    // The separate roots take the product's room again, with " = " and two more root signs and their gaps: where
    // that would run past the picture they start a row of their own under the product, the result below them.
    const double rootSign = (x - 120) - printedWidth(product, 10, true);
    const double rootsWidth = printedWidth(QStringLiteral(" = ") + product, 10, true) + 3 * rootSign + 30;
    int rootsX = x + 10, rootsY = 115, resultY = 145;
    if (startWithin(rootsX, rootsWidth) < rootsX) {
        rootsX = 120;
        rootsY = 145;
        resultY = 175;
    }
    x = squareRoot(rootsX, rootsY, QString(), true, at, 4, 10);
    x = squareRoot(x + 10, rootsY, timesSign(), false, bt, 2, 10);
    squareRoot(x + 10, rootsY, timesSign(), false, ct, 12, 10);

    // A negative product has no root, and one beyond single precision none to show: the result is left out.
    const double abc = a * b * c;
    QString result;
    if (abc >= 0 && std::isfinite(abc)) result = N(std::sqrt(abc));
    text(150, resultY, QStringLiteral("= ") + result, 1, 10, true);

    x = squareRoot(20, 275, QString(), false,
                   QStringLiteral(" a") + timesSign() + QStringLiteral("b") + timesSign() + "c", 6, 10);
    x = squareRoot(x + 10, 275, QString(), true, QStringLiteral("a"), 6, 10);
    x = squareRoot(x + 10, 275, timesSign(), false, QStringLiteral("b"), 6, 10);
    squareRoot(x + 10, 275, timesSign(), false, QStringLiteral("c"), 6, 10);

    exampleHeading(425, 240, QStringLiteral("Example."));
    exampleLine(425, 260, QStringLiteral("a = 25 : b = 12 : c = 56"));
    exampleHeading(425, 285, QStringLiteral("Equation Editor."));
    exampleLine(
        425, 305,
        QStringLiteral("Sqr(a)") + timesSign() + QStringLiteral("Sqr(b)") + timesSign() + QStringLiteral("Sqr(c)"));

    // The factors with the digits the shown product needs (12.345 x 2.30 x 9.40, not 12.35, for 266.90).
    beginCalculation(*this);
    const int k = kCalculationColour;
    const QString abcText = N(abc);
    const auto f = workedFactorsUntil<3>(
        {a, b, c}, [](const std::array<double, 3>& v) { return v[0] * v[1] * v[2]; },
        [&](double worked) { return !std::isfinite(abc) || readsAsN(worked, abcText); }, 7);
    x = squareRoot(10, 25, QString(), false, f.texts[0] + timesSign() + f.texts[1] + timesSign() + f.texts[2], k, 8,
                   false);
    const int productEnd = x;
    x = squareRoot(x + 5, 25, QString(), true, std::isfinite(abc) ? N(abc) : QString(), k, 8, false);
    // A result too long for the rest of the line goes under the product's root, from its equals sign.
    const QString resultLine = QStringLiteral("= ") + result;
    const double resultWidth = printedWidth(resultLine);
    if (startWithin(x + 10, resultWidth) < x + 10) text(startWithin(productEnd + 5, resultWidth), 55, resultLine, k);
    else text(x + 10, 25, resultLine, k);
}

void Roots::CubeRootsPage() {
    captionPage();
    const double number = RootNumber;
    // The number with every digit typed: rounded, 3.375 would read 3.38 beside its side of 1.50.
    const QString entered = enteredText(number);
    const QString cube = entered + QStringLiteral("cm") + vb::Chr(179);
    relabel(*this, 0, cube);
    text(280, 15, QStringLiteral("Cube number = ") + cube, 9, 10, true);

    // A negative number has no real cube root here: the side stays 0.
    double side = 0;
    if (number >= 0) side = double(std::pow(double(number), 1.0 / 3.0));
    // The side with the fewest significant figures (seven at least) that, cubed, give the number back as the page
    // writes it (1.36³ is only 2.52): all fifteen would run off the picture.
    QString st = values::GeneralText(side);
    for (int figures = 7; figures < 15; ++figures) {
        const QString shorter = QString::number(side, 'g', figures);
        const double s = shorter.toDouble();
        if (values::VolumeText(s * s * s) == values::VolumeText(number) && readsAs(s * s * s, entered)) {
            st = shorter;
            break;
        }
    }
    const QString sideText = values::LengthText(side);

    squareRoot(300, 110, QString(), true, entered, 2, 10);
    cubeIndex(311, 102, 2, 8);
    // The product of three sides stands under the cube root of the number; a long one (a side of many figures)
    // starts further left, no nearer the cube than x 240, and is written smaller until it ends inside the picture.
    const QString product = st + timesSign() + st + timesSign() + st;
    int productX = 300, productSize = 10;
    for (int size : {10, 8, 7, 6}) {
        productSize = size;
        const double width =
            printedWidth(QStringLiteral("="), size, true) + 2 * size + printedWidth(product, size, true);
        productX = startWithin(300, width);
        if (productX >= 240) break;
    }
    productX = std::max(productX, 240);
    squareRoot(productX, 160, QString(), true, product, 6, productSize);
    cubeIndex(productX + vb::cint(1.1 * productSize), 162 - productSize, 6, std::min(8, productSize));

    // The cube is drawn at one size whatever the number: a square front face and its receding edges.
    const double D = 100, Y = drawing::YScale, depth = D / 3;
    box(100, 70, D, D / Y, 0, false);
    line(0, 100, 70, depth, -depth / Y, 0);
    line(0, 100 + D, 70, depth, -depth / Y, 0);
    line(0, 100 + D, 70 + D / Y, depth, -depth / Y, 0);
    line(0, 100 + depth, 70 - depth / Y, D, 0, 0);
    line(0, 100 + depth + D, 70 - depth / Y, 0, D / Y, 0);

    // The side labels stand clear of the cube's edges: the depth's left of its edge, the height's left of the face.
    rightText(110, vb::cint(75 - depth), sideText, 12);
    verticalDimension(74, 154, 40 / Y, 12, true, sideText, true, true);
    horizontalDimension(138, 30, 45, 12, sideText, true, true);
    draw([] { drawing::DrawLineAtAngle(0, 92, 68, 20, 45, 12, 0); });
    draw([] { drawing::DrawArrowheadAtAngle(92, 68, 15, 12, 7); });
    draw([&] {
        drawing::DrawLineAtAngle(0, 116, 43, 15, 44, 12, 0);
        const double a = 44 * std::numbers::pi / 180;
        drawing::DrawArrowheadAtAngle(vb::cint(116 + 15 * std::cos(a)), vb::cint(43 - 15 * std::sin(a) / Y), 205, 12,
                                      7);
    });
    text(280, 35, QStringLiteral("Side = ") + sideText, 12, 10, true);

    exampleHeading(120, 210, QStringLiteral("Example."));
    squareRoot(120, 240, QString(), true, QStringLiteral("64"), 8, 8, false);
    cubeIndex(129, 232, 8, 8, false);
    squareRoot(120, 270, QString(), true, QStringLiteral("4") + timesSign() + QStringLiteral("4") + timesSign() + "4",
               8, 8, false);
    cubeIndex(130, 262, 8, 7, false);
    exampleLine(120, 295, QStringLiteral("= 4"));
    exampleHeading(535, 265, QStringLiteral("Equation Editor."));
    exampleLine(535, 285, QStringLiteral("64 ^(1 / 3)"));
}

}  // namespace topics::numbers
