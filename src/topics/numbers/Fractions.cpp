// Fractions: eight pages of fraction work, each drawn on the picture; the arithmetic is in FractionWork.
#include "topics/numbers/Fractions.h"

#include "drawing/Arrows.h"
#include "drawing/Equations.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "topics/numbers/Factors.h"
#include "topics/numbers/FractionWork.h"
#include "topics/numbers/NumbersCommon.h"
#include "values/Constants.h"
#include "values/Formatting.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace topics::numbers {

namespace {

using namespace kit;

constexpr int kTopicNumber = 62;
constexpr const char* kDecimalKind = "Positive Decimal No.";
constexpr const char* kIntegerKind = "Positive Integer No.";

QString rounded(double value) {
    return values::DecimalText(value, -1);
}
QString exact(double value) {
    return values::DecimalText(value, 0);
}
QString plain(double value) {
    return values::GeneralText(double(value));
}
QString divided() {
    return vb::Chr(247);
}

const Triggers kEditorTrigger{kShown};

Page decimalPage(const char* title) {
    return {.title = title,
            .triggers = kEditorTrigger,
            .buttons = {{"Decimal No.", kDecimalKind, &Fractions::DecimalValue, exact}}};
}
Page operationPage(const char* title) {
    return {.title = title,
            .triggers = kEditorTrigger,
            .buttons = {{"n1", kIntegerKind, &Fractions::Numerator1, rounded},
                        {"d1", kIntegerKind, &Fractions::Denominator1, rounded},
                        {"n2", kIntegerKind, &Fractions::Numerator2, rounded},
                        {"d2", kIntegerKind, &Fractions::Denominator2, rounded}}};
}
Page conversionPage(const char* title) {
    return {.title = title,
            .triggers = kEditorTrigger,
            .buttons = {{"n", kIntegerKind, &Fractions::Numerator1, rounded},
                        {"d", kIntegerKind, &Fractions::Denominator1, rounded}}};
}

const Page kPageTable[] = {
    decimalPage("Proper and Improper Fractions."), decimalPage("Mixed Numbers."),
    operationPage("Addition of Fractions."),       operationPage("Subtraction of Fractions."),
    operationPage("Multiplication of Fractions."), operationPage("Division of Fractions."),
    conversionPage("Fractions to Decimals."),      conversionPage("Fractions to Percentages."),
};

// Each page's separator colour and the y of its second separator.
struct FrameStyle {
    int colour;
    int lowerRule;
};
constexpr std::array<FrameStyle, 8> kFrames = {
    {{9, 200}, {3, 200}, {13, 200}, {14, 200}, {4, 230}, {12, 230}, {10, 200}, {11, 200}}};

const TheoryNotes kTheory[] = {
    {"A fraction is written as one number over another: the numerator above the line and the denominator below "
     "it. In a proper fraction the numerator is less than the denominator; in an improper fraction it is greater "
     "than or equal to it (5/4, 4/4).",
     "The denominator says into how many equal parts the whole is divided and the numerator how many of those parts "
     "are taken: 3/4 is three of four quarters.",
     "A fraction is a division problem: 3/4 means 3 ÷ 4. A decimal becomes a fraction by writing its digits over a "
     "\"1\" followed by one zero for each decimal digit: 0.25 is 25/100.",
     "The fraction is then simplified by dividing numerator and denominator by the same number; a fraction whose "
     "numerator and denominator have no common factor cannot be simplified."},
    {"A mixed number has a whole part and a fractional part, such as 4 5/8.",
     "Only the fractional part is simplified; the whole part stays as it is.",
     "A fraction of tenths, hundredths or thousandths is simplified by dividing again and again by two, five or ten "
     "while both numbers allow it.",
     "Mixed numbers are added and subtracted by working the whole parts and the fractional parts separately; to "
     "multiply or divide them, turn them into improper fractions first."},
    {"Enter the numerator and the denominator of each fraction with the value buttons.",
     "Fractions can only be added when their denominators are the same.",
     "The lowest common denominator of d1 and d2 is the smallest number that both divide into exactly; it is never "
     "more than d1 × d2. Each numerator is multiplied by the same number as its denominator.",
     "An improper result is turned into a mixed number, and the pies show the fractions and their sum. To add "
     "further fractions, enter the result as n1/d1 and the next fraction as n2/d2."},
    {"Fractions can only be subtracted when their denominators are the same.",
     "The lowest common multiple of the two denominators is the common denominator; each numerator is multiplied "
     "by the same number as its own denominator.",
     "The result is then cancelled down to its lowest terms; taking a larger fraction from a smaller one leaves a "
     "negative result.",
     nullptr},
    {"To multiply fractions, draw one division line across both fractions, as in Step 2, and multiply the numbers "
     "above the line and the numbers below it.",
     "The bar picture shows the first fraction as coloured cells and the part of one cell that the second fraction "
     "takes.",
     "Two winners share £1000 equally and each gives 3/4 of the share to the children: each child's gift is 1/2 × "
     "3/4 of £1000.",
     "Simplify the result by dividing numerator and denominator by their common factor."},
    {"Division is the inverse of multiplication.",
     "To divide by a fraction, turn the second fraction upside down and multiply, as Step 2 shows.",
     "Multiply the numerators and the denominators and simplify the result.",
     "The question in words asks how many parts of the second size there are in the first fraction."},
    {"To turn a fraction into a decimal, divide the numerator by the denominator.",
     "The result is the decimal equivalent of the fraction: 2/5 is 0.4.",
     "An improper fraction gives a decimal with a whole-number part: 7/4 is 1.75.", nullptr},
    {"A percentage is a fraction out of 100: 25% is 25/100, which is 1/4.",
     "To turn a fraction into a percentage, find its decimal equivalent and multiply it by 100.",
     "The pie shows the fraction as a part of the whole, which is 100%.", nullptr},
};

// The operands of an operation page as its lines use them.
struct Operands {
    double n1, d1, n2, d2;
    QString d1Text, d2Text;
};

// Step 1: the two fractions with the operator; and the common multiple of the denominators.
double ShowOperandsAndLcm(Operands& o, const QString& op) {
    o.d1Text = rounded(o.d1);
    o.d2Text = rounded(o.d2);
    int x = fraction(200, 30, QString(), false, rounded(o.n1), o.d1Text, 5, 10, true) + 10;
    x += text(x, 30, op, 5, 10, true);
    fraction(x + 1, 30, QString(), false, rounded(o.n2), o.d2Text, 5, 10, true);
    // The least common multiple of the denominators, so that both numerators stay whole (1/101 + 1/103 over 10403).
    return double(std::lcm(std::llabs(int64_t(o.d1)), std::llabs(int64_t(o.d2))));
}

// Why a page has no working, in two lines in the working's place: below the example at the page's right, which
// the long first line would otherwise run into, and right of the steps' names at the left.
void undefinedMessage(const QString& first, const QString& second) {
    text(200, 100, first, 6, 10, true);
    text(200, 120, second, 6, 10, true);
}

// A denominator of 0 divides by zero: the fractions have no value, and the lines under the operands say so in
// place of the working.
bool undefinedDenominator(const Operands& o) {
    if (o.d1 != 0 && o.d2 != 0) return false;
    undefinedMessage(QStringLiteral("A denominator of 0 is undefined (division by zero):"),
                     QStringLiteral("the fractions cannot be worked."));
    return true;
}

// Step 2 of addition and subtraction: both fractions over L. n1 and n2 become the scaled numerators and the d1 text
// that of L. True when a subtraction would go below zero: the page then shows no result.
bool CommonDenominatorStep(double L, Operands& o, double& n1, double& n2, const QString& op, bool subtract) {
    double first = 0, second = 0;
    if (!divideInto(first, o.n1, o.d1) || !divideInto(second, o.n2, o.d2)) return false;
    double g = 0, h = 0;
    if (!divideInto(g, L, o.d1) || !divideInto(h, L, o.d2)) return false;
    n1 = g * o.n1;
    n2 = h * o.n2;
    const double m1 = readBack(twoDecimals(g)), m2 = readBack(twoDecimals(h));
    o.d1Text = twoDecimals(L);
    // Eight-figure numerators over an eight-figure denominator (9999/9998 + 9997/9996) would run the row into the
    // examples at x 405: the row is then written smaller.
    const QString t1 = twoDecimals(n1), t2 = twoDecimals(n2);
    const auto widest = [&](const QString& n) {
        return std::max(drawing::SubSupTextWidth(n, 10, true), drawing::SubSupTextWidth(o.d1Text, 10, true));
    };
    const int size = 200 + widest(t1) + widest(t2) + 40 > 400 ? 8 : 10;
    int x = fraction(200, 70, QString(), false, t1, o.d1Text, 9, size, true) + 5;
    x += text(x, 70, op, 9, size, true);
    fraction(x + 5, 70, QString(), false, t2, o.d1Text, 9, size, true);
    const QString scaled1 =
        QStringLiteral("n1 = n1 ") + times() + QStringLiteral(" ") + plain(m1) + QStringLiteral(" :");
    const QString scaled2 = QStringLiteral("n2 = n2 ") + times() + QStringLiteral(" ") + plain(m2);
    // Four-figure multipliers would run the working under the fractions at x 200: it then takes two lines.
    if (20 + drawing::SubSupTextWidth(scaled1 + QStringLiteral(" ") + scaled2, 8, false) > 195) {
        text(20, 60, scaled1, 1);
        text(20, 72, scaled2, 1);
    } else {
        text(20, 70, scaled1 + QStringLiteral(" ") + scaled2, 1);
    }
    return false;
}

// The result fraction at y 115; gives back N and D as its texts read.
void ShowResultFraction(double value, const QString& denominator, double& N, double& D) {
    // A negative numerator is written with its plain minus sign over the line (-11 over 40).
    const QString size = twoDecimals(std::fabs(value));
    const QString numerator = value < 0 ? QStringLiteral("-") + size : size;
    fraction(200, 115, QString(), true, numerator, denominator, 12, 10, true);
    N = value < 0 ? -readBack(size) : readBack(size);
    D = readBack(denominator);
}

// The result as a whole or mixed number: the working block at the right when a common divisor above 1 simplifies
// it, and the final line when the simplified fraction differs from the result.
void ShowSimplifiedResult(double N, double D) {
    const SimplifiedResult s = simplifiedResult(N, D);
    if (!s.valid) return;
    if (s.whole) {
        text(200, 145, QStringLiteral("= ") + s.quotient, 2, 10, true);
        return;
    }
    // Divided by 1 the block says nothing: it is left out.
    if (s.g != 1) {
        fraction(350, 120, (QStringLiteral(" = ") + s.w).trimmed(), false, s.r, s.t, 6);
        text(350, 145, QStringLiteral("Numerator and Denominator both"), 6);
        text(350, 160, QStringLiteral("divided by ") + twoDecimals(double(s.g)), 6);
    }
    if (s.differs) {
        const int x = 200 + text(200, 155, QStringLiteral(" = ") + s.w, 2, 10, true);
        fraction(x - 5, 155, QString(), false, s.rs, s.ts, 2, 10, true);
    }
}

// n1 = ..., d1 = ..., n2 = ..., d2 = ... from y, 20 apart; returns where the widest of them ends.
int valueLines(const Operands& o, int y, int colour) {
    const std::array<std::pair<const char*, double>, 4> lines = {
        {{"n1 = ", o.n1}, {"d1 = ", o.d1}, {"n2 = ", o.n2}, {"d2 = ", o.d2}}};
    int end = 450;
    for (const auto& [name, value] : lines) {
        end = std::max(end, 450 + text(450, y, QString::fromLatin1(name) + rounded(value), colour, 10, true));
        y += 20;
    }
    return end;
}

// An example fraction of the example blocks: grey, not bold.
int exampleFraction(int x, int y, const char* name, const char* n, const char* d, int size = 8) {
    return fraction(x, y, QString::fromUtf8(name), false, QString::fromUtf8(n), QString::fromUtf8(d), 8, size);
}

// "Example.", a fraction operation at (x, 40) and its form for the equation editor.
void operationExample(int x, const char* n1, const char* d1, const QString& op, const char* n2, const char* d2,
                      const QString& typed) {
    exampleHeading(x, 20, QStringLiteral("Example."));
    const int end = exampleFraction(x, 40, "", n1, d1);
    fraction(end + 10, 40, op, false, QString::fromUtf8(n2), QString::fromUtf8(d2), 8);
    exampleHeading(x, 65, QStringLiteral("Equation Editor."));
    exampleLine(x, 85, typed);
}

// The formula line of the multiplication and division pages: n1/d1 op n2/d2 = the product over the product.
void productFormula(const QString& op, const QString& numerators, const QString& denominators) {
    int x = fraction(20, 260, QString(), false, QStringLiteral("n1"), QStringLiteral("d1"), 6, 8, true) + 10;
    x = fraction(x, 260, op, false, QStringLiteral("n2"), QStringLiteral("d2"), 6, 8, true) + 10;
    fraction(x, 260, QString(), true, numerators, denominators, 6, 8, true);
}

}  // namespace

// The most parts a pie's sectors are counted in.
constexpr double kMostPieParts = 32767;

int DrawFractionPie(int x, int y, int n, int d, int fillColour, int restColour, bool roomBeside) {
    // A zero denominator has no pie; the signs after it keep their places.
    if (d == 0) return x + 40;
    if (n > d) {
        const int whole = (n - n % d) / d;
        n %= d;
        const int width = text(x + 10, y - 10, QString::number(whole), 0, 10, true);
        x = x + width;
    }
    if (n == 0) fillColour = restColour;
    const double cx = double(x + 35);
    circle(-2, cx, double(y), 20, fillColour);
    // The rest of the disc, from the end of the fraction's sector round to the start.
    if (n != 0 && n != d)
        // It ends a ten-thousandth of a degree past the start, so that the arc closes without being a whole turn.
        circle(-4, cx, double(y), 20, restColour, 1, double(n) / double(d) * values::kTwoPi,
               values::kRadiansPerDegree * 1e-4);
    for (double angle : pieLineAngles(d)) lineAtAngle(x + 35, y, 20, angle, 8, false);
    // The fraction's digits on a white card over the pie's centre, so that its sectors and lines never cross them.
    // The card is at least as wide as its digits print, with a margin each side.
    const QString nt = QString::number(n), dt = QString::number(d);
    const double digits = std::max(printedWidth(nt, 8, true), printedWidth(dt, 8, true));
    const double card = std::max(6.0 * double(std::max(nt.size(), dt.size())) + 6, digits + 4);
    // A card across more than 60 % of the pie's 40-unit width (three digits or more) would hide the sectors it
    // explains: with room at the right, it stands there, 6 units clear of the disc.
    constexpr double kRadius = 20, kMostCard = 0.6 * 2 * kRadius;
    const int cardX = roomBeside && card > kMostCard ? int(std::ceil(cx + kRadius + 6 + card / 2)) : x + 35;
    box(double(cardX) - card / 2, double(y - 13), card, 26, 15, true);
    centredText(cardX, y - 12, nt, 12, 8, true);
    centredText(cardX, y + 2, dt, 12, 8, true);
    box(double(cardX) - (card - 4) / 2, y, card - 4, 1, 12, true);
    // The pen stands as far back from the card's right edge as it does from the disc's when the card is on it.
    return cardX == x + 35 ? x + 40 : int(std::ceil(cardX + card / 2)) - 15;
}

Fractions::Fractions()
    : KitWindow({.name = "Fractions",
                 .topicNumber = kTopicNumber,
                 .heading = "FRACTIONS",
                 .triggers = 3,
                 .inputs = 4,
                 .clearsCalcbox = false,
                 .triggerCaptions = {"Equation Editor"}}) {}

std::span<const Page> Fractions::pages() const {
    return kPageTable;
}

void Fractions::presetDefaults(int) {
    Numerator1 = 2;
    Denominator1 = 5;
    Numerator2 = 1;
    Denominator2 = 8;
    DecimalValue = 1.25;
}

void Fractions::createOwnControls(QWidget*) {
    layOutNumbersPanel(*this);
}

void Fractions::Trigger_Click(int) {
    showEquationEditor();
}

void Fractions::TheoryButton() {
    showPageTheory(kTheory);
}

void Fractions::drawPage(int page) {
    if (page < 0 || page >= int(kFrames.size())) return;
    frame(page);
    switch (page) {
        case 0:
            ProperImproperPage();
            break;
        case 1:
            MixedNumbersPage();
            break;
        case 2:
            sumOrDifferencePage(false);
            break;
        case 3:
            sumOrDifferencePage(true);
            break;
        case 4:
            FractionMultiplicationPage();
            break;
        case 5:
            FractionDivisionPage();
            break;
        case 6:
            FractionsToDecimalsPage();
            break;
        case 7:
            FractionsToPercentagesPage();
            break;
        default:
            break;
    }
}

void Fractions::frame(int page) {
    captionPage();
    const FrameStyle f = kFrames[size_t(page)];
    draw([&] { drawing::DrawSeparatorLine(10, f.colour); });
    draw([&] { drawing::DrawSeparatorLine(f.lowerRule, f.colour); });
}

void Fractions::ProperImproperPage() {
    const QString number = exact(DecimalValue);
    text(80, 30, QStringLiteral("Decimal Number = ") + number, 2, 10, true);
    const DecimalFraction d = decimalFraction(number);
    if (d.whole) {
        text(80, 150, number + QStringLiteral(" is a Whole Number"), 2, 10, true);
        return;
    }
    double sN = d.sN;
    const QString divisor = twoDecimals(double(d.g));
    if (vb::Val(d.wholeText) == 0) {
        fraction(80, 60, QStringLiteral("Expressed as a Proper Fraction"), true, plain(d.I), plain(d.D), 1, 10, true);
        if (d.g > 1) {
            text(80, 90, QStringLiteral("To simplify fraction Numerator and Denominator are divided by ") + divisor, 8);
            fraction(80, 120, QStringLiteral("As a simplified Proper Fraction"), true, plain(sN), plain(d.sD), 12, 10,
                     true);
        }
    } else {
        sN = readBack(twoDecimals(double(vb::Val(d.wholeText) * d.sD + d.sN)));
        fraction(80, 60, QStringLiteral("Expressed as an Improper Fraction"), false, plain(d.I), plain(d.D), 1, 10,
                 true);
        if (d.g > 1) {
            text(80, 90, QStringLiteral("To simplify fraction Numerator and Denominator divided by ") + divisor, 8);
            fraction(80, 120, QStringLiteral("As a simplified Improper Fraction"), false, plain(sN), plain(d.sD), 12,
                     10, true);
        }
    }
    text(150, 180,
         QStringLiteral("Check. ") + plain(sN) + QStringLiteral(" ") + divided() + QStringLiteral(" ") + plain(d.sD) +
             QStringLiteral(" = ") + number,
         8);
    text(20, 275, QStringLiteral("Proper Fraction: Numerator less than Denominator."), 5, 8, true);
    text(20, 290, QStringLiteral("Improper Fraction: Numerator greater than or equal to Denominator."), 5, 8, true);
    exampleHeading(25, 210, QStringLiteral("Examples."));
    exampleLine(25, 230, QStringLiteral("Decimal Number = 0.25 : 4.625"));
}

void Fractions::MixedNumbersPage() {
    const QString number = exact(DecimalValue);
    text(80, 30, QStringLiteral("Decimal Number = ") + number, 2, 10, true);
    const DecimalFraction d = decimalFraction(number);
    if (d.whole) {
        text(80, 100, number + QStringLiteral(" is a Whole Number"), 12, 10, true);
        return;
    }
    if (std::floor(DecimalValue) == 0) {
        text(120, 120, number + QStringLiteral(" will not produce a Mixed Number."), 6, 10, true);
    } else {
        int x = 80 + text(80, 60, QStringLiteral("Expressed as a Mixed Number   ") + d.wholeText, 1, 10, true);
        fraction(x - 4, 60, QString(), false, plain(d.f), plain(d.D), 1, 10, true);
        if (d.g > 1) {
            text(100, 100,
                 QStringLiteral("To simplify fraction Numerator and Denominator are divided by ") +
                     twoDecimals(double(d.g)),
                 8);
            x = 80 + text(80, 130, QStringLiteral("As a simplified Mixed Number   ") + d.wholeText, 9, 10, true);
            fraction(x - 4, 130, QString(), false, plain(d.sN), plain(d.sD), 9, 10, true);
        }
    }
    labels({{"Numbers with whole and fractional parts.", 20, 255},
            {"Fractions are simplified by dividing by the Highest", 20, 270},
            {"Common Factor of the numerator and the denominator.", 20, 285}},
           12, 8, true);
    text(350, 180, QStringLiteral("See topic Highest Common Factor."), 8, 7);
    exampleHeading(25, 210, QStringLiteral("Example."));
    exampleLine(25, 230, QStringLiteral("Decimal Number = 4.625"));
}

void Fractions::sumOrDifferencePage(bool subtract) {
    Operands o{double(Numerator1), double(Denominator1), double(Numerator2), double(Denominator2), {}, {}};
    const QString op = subtract ? QStringLiteral("-") : QStringLiteral("+");
    const int colour = subtract ? 5 : 1;
    valueLines(o, 220, subtract ? 3 : 6);

    int x = DrawFractionPie(50, 230, Numerator1, Denominator1, 1, 7, true) + 25;
    x += text(x, 223, op, 0, 10, true);
    x = DrawFractionPie(x, 230, Numerator2, Denominator2, 1, 7, true) + 25;
    const int resultX = x + text(x, 223, QStringLiteral("="), 0, 10, true);

    const double L = ShowOperandsAndLcm(o, op);
    const bool undefined = undefinedDenominator(o);
    if (o.d2Text != o.d1Text && !undefined)
        text(20, 88,
             (subtract ? QStringLiteral("find LCM of ") : QStringLiteral("Find LCM of ")) + o.d1Text +
                 QStringLiteral(" and ") + o.d2Text + QStringLiteral("."),
             1);
    double n1 = o.n1, n2 = o.n2;
    if (undefined) {
    } else if (CommonDenominatorStep(L, o, n1, n2, op, subtract)) {
        if (firstDrawOfChange())
            messageWhileDrawing(QStringLiteral("The values input have produced an error and cannot be calculated."),
                                QStringLiteral("Input error."));
    } else {
        double N = 0, D = 0;
        // Taking the larger fraction away from the smaller leaves a negative fraction, shown with its sign.
        ShowResultFraction(subtract ? n1 - n2 : n1 + n2, o.d1Text, N, D);
        ShowSimplifiedResult(N, D);
        if (N < 0)
            // A pie shows a part of a whole, never less than nothing: the negative result is written instead.
            fraction(resultX + 10, 223, QString(), false, QStringLiteral("-") + twoDecimals(-N), o.d1Text, 4, 10, true);
        else if (std::max(N, D) > kMostPieParts)
            // Nor more parts than a pie can be cut into: such a result is written too.
            fraction(resultX + 10, 223, QString(), false, twoDecimals(N), o.d1Text, 4, 10, true);
        else
            draw([&] { DrawFractionPie(resultX, 230, vb::cint(N), vb::cint(D), 4, 7, true); });
    }

    x = fraction(20, 270, QString(), false, QStringLiteral("n1"), QStringLiteral("d1"), colour, 8, true) + 10;
    fraction(x, 270, QStringLiteral(" ") + op + QStringLiteral(" "), false, QStringLiteral("n2"), QStringLiteral("d2"),
             colour, 8, true);
    text(20, 295, QStringLiteral("n = numerator : d = denominator."), colour, 8, true);
    text(350, 180, QStringLiteral("See topic Lowest Common Multiple."), 8, 7);
    text(280, 300,
         subtract ? QStringLiteral("Note. To subtract fractions denominators must be the same.")
                  : QStringLiteral("Note. To add fractions denominators must be the same."),
         8, 7);

    if (subtract) {
        operationExample(485, "3", "5", QStringLiteral("-"), "1", "8", QStringLiteral("(3 / 5) - (1 / 8)"));
        return;
    }
    text(405, 20, QStringLiteral("Examples."), 8, 7, false, drawing::Underlined);
    x = exampleFraction(405, 40, "", "7", "8", 7) + 10;
    x = exampleFraction(x, 40, "+", "1", "4", 7) + 15;
    x = exampleFraction(x, 40, ":   ", "23", "5", 7) + 10;
    x = exampleFraction(x, 40, "+", "5", "16", 7) + 10;
    exampleFraction(x, 40, "+", "2", "32", 7);
    text(405, 65, QStringLiteral("Equation Editor."), 8, 7, false, drawing::Underlined);
    text(405, 85, QStringLiteral("(7 / 8) + (1 / 4)  :  (23 / 5) + (5 / 16) + (2 / 32)"), 8, 7);
}

void Fractions::FractionMultiplicationPage() {
    Operands o{double(Numerator1), double(Denominator1), double(Numerator2), double(Denominator2), {}, {}};
    const QString timesSign = QStringLiteral(" ") + times() + QStringLiteral(" ");
    const int valuesEnd = valueLines(o, 240, 4);
    ShowOperandsAndLcm(o, timesSign);
    const bool undefined = undefinedDenominator(o);
    if (!undefined) {
        fraction(200, 70, QString(), true, twoDecimals(o.n1) + timesSign + twoDecimals(o.n2),
                 twoDecimals(o.d1) + timesSign + twoDecimals(o.d2), 9, 10, true);
        fraction(200, 115, QString(), true, twoDecimals(std::fabs(o.n1 * o.n2)), twoDecimals(std::fabs(o.d1 * o.d2)),
                 12, 10, true);
        ShowSimplifiedResult(o.n1 * o.n2, o.d1 * o.d2);
    }

    double w = 0;
    // The bar is one whole: an improper fraction (7/2) is more than it holds, and a bar clamped to one whole would
    // show 7/2 × 5/3 as 1. The page then says so instead of drawing it.
    const bool improper = std::fabs(o.n1) > std::fabs(o.d1) || std::fabs(o.n2) > std::fabs(o.d2);
    if (!undefined && !improper && divideInto(w, 250.0, o.d1)) {
        for (int k = 1; k <= int(o.d1); ++k) {
            const double left = 30 + double(k - 1) * w;
            box(left, 190, w, 15, k <= int(o.n1) ? 13 : 14, true);
            box(left, 190, w, 15, 11, false);
        }
        // Each cell of the first fraction split into d2 parts and n2 of them coloured in every coloured cell: n1 × n2
        // of the d1 × d2 parts of the whole (2/5 × 1/8 colours 2 of 40).
        double part = 0;
        if (divideInto(part, w * std::clamp(o.n2, 0.0, o.d2), o.d2))
            for (int k = 1; k <= std::min(int(o.n1), int(o.d1)); ++k)
                box(31 + double(k - 1) * w, 191, part, 13, 2, true);
    }
    text(28, 210,
         !undefined && improper
             ? QStringLiteral("No graphical representation: the bar holds one whole, less than an improper fraction.")
             : QStringLiteral("Graphical representation of multiplying fractions."),
         0);
    // The key's colours stand right of the values, further right for long ones.
    const int keyX = std::max(520, valuesEnd + 15);
    box(keyX, 240, 25, 13, 13, true);
    box(keyX, 260, 25, 13, 14, true);
    box(keyX, 290, 25, 13, 2, true);
    draw([&] { drawing::DrawBrace(keyX - 15, 278, 8, 2, QString(), QString(), QString(), 0); });
    text(120, 30, QStringLiteral("Step 1."), 0);
    text(120, 70, QStringLiteral("Step 2."), 0);

    productFormula(timesSign, QStringLiteral("n1") + timesSign + QStringLiteral("n2"),
                   QStringLiteral("d1") + timesSign + QStringLiteral("d2"));
    text(20, 295, QStringLiteral("n = numerator : d = denominator."), 6, 8, true);
    operationExample(485, "9", "15", times(), "8", "2",
                     QStringLiteral("(9 / 15) ") + times() + QStringLiteral(" (8 / 2)"));
}

void Fractions::FractionDivisionPage() {
    Operands o{double(Numerator1), double(Denominator1), double(Numerator2), double(Denominator2), {}, {}};
    const QString timesSign = QStringLiteral(" ") + times() + QStringLiteral(" ");
    valueLines(o, 240, 1);
    // Four-figure fractions and a long answer would run the question past the picture's right edge: the block then
    // starts further left, where the page has room.
    double early = 0;
    const bool answered = o.d1 != 0 && o.d2 != 0 && o.n2 != 0 && divideInto(early, o.n1 * o.d2, o.d1 * o.n2);
    const auto width = [](const QString& t) { return drawing::SubSupTextWidth(t, 8, false); };
    const int questionWidth =
        width(QStringLiteral("How many")) + std::max(width(rounded(o.n2)), width(rounded(o.d2))) +
        width(QStringLiteral(" parts are there in ")) + std::max(width(rounded(o.n1)), width(rounded(o.d1))) +
        width(QStringLiteral(" of a whole?")) + (answered ? width(QStringLiteral(" Ans. ") + twoDecimals(early)) : 0) +
        30;
    const int left = std::max(20, std::min(325, 685 - questionWidth));
    text(left, 185, QStringLiteral("Explanation of fractions division."), 0, 8, false, drawing::Underlined);
    int x = fraction(left, 205, QStringLiteral("How many"), false, rounded(o.n2), rounded(o.d2), 0) + 5;
    x = fraction(x, 205, QStringLiteral(" parts are there in "), false, rounded(o.n1), rounded(o.d1), 0) + 5;
    const int questionEnd = x + text(x, 205, QStringLiteral(" of a whole?"), 0);

    ShowOperandsAndLcm(o, divided());
    bool undefined = undefinedDenominator(o);
    if (!undefined && o.n2 == 0) {
        // Inverted, a divisor of 0 puts 0 in the denominator: dividing by zero has no answer.
        undefinedMessage(QStringLiteral("Dividing by 0 is undefined (division by zero):"),
                         QStringLiteral("inverted, 0 / ") + rounded(o.d2) + QStringLiteral(" is ") + rounded(o.d2) +
                             QStringLiteral(" / 0."));
        undefined = true;
    }
    if (!undefined) {
        fraction(200, 70, QString(), true, twoDecimals(o.n1) + timesSign + twoDecimals(o.d2),
                 twoDecimals(o.d1) + timesSign + twoDecimals(o.n2), 9, 10, true);
        fraction(200, 115, QString(), true, twoDecimals(std::fabs(o.n1 * o.d2)), twoDecimals(std::fabs(o.d1 * o.n2)),
                 12, 10, true);
        ShowSimplifiedResult(o.n1 * o.d2, o.d1 * o.n2);
    }
    double answer = 0;
    if (!undefined && divideInto(answer, o.n1 * o.d2, o.d1 * o.n2))
        text(questionEnd + 5, 205, QStringLiteral(" Ans. ") + twoDecimals(answer), 0);
    text(120, 30, QStringLiteral("Step 1."), 0);
    text(120, 70, QStringLiteral("Step 2."), 0);

    productFormula(QStringLiteral(" ") + divided() + QStringLiteral(" "), QStringLiteral("n1") + timesSign + "d2",
                   QStringLiteral("d1") + timesSign + "n2");
    text(20, 285, QStringLiteral("Invert n2, d2 and multiply."), 6, 8, true);
    operationExample(485, "25", "12", divided(), "1", "6",
                     QStringLiteral("(25 / 12) ") + divided() + QStringLiteral(" (1 / 6)"));
}

// Dividing by 0 gives no number at all, so the result line names the reason.
namespace {
QString undefinedQuotient() { return QStringLiteral("undefined (division by zero)"); }
}  // namespace

void Fractions::FractionsToDecimalsPage() {
    const double n = Numerator1, d = Denominator1;
    DrawFractionPie(450, 50, Numerator1, Denominator1, 9, 7, true);
    fraction(200, 50, QString(), false, rounded(n), rounded(d), 9, 10, true);
    text(200, 90,
         QStringLiteral("= ") + twoDecimals(n) + QStringLiteral(" ") + divided() + QStringLiteral(" ") + twoDecimals(d),
         12, 10, true);
    // A zero denominator has no quotient: the line says why instead of showing a value.
    double q = 0;
    const bool divides = divideInto(q, n, d);
    // The decimal as a teacher writes it, with its 0 before the point (0.4, not .4).
    text(200, 120, QStringLiteral(" = ") + (divides ? values::GeneralText(q) : undefinedQuotient()), 2, 10, true);
    fraction(20, 260, QString(), false, QStringLiteral("n"), QStringLiteral("d"), 5, 10, true);
    text(20, 290, QStringLiteral("Divide the denominator into the numerator."), 5, 10, true);

    exampleHeading(485, 220, QStringLiteral("Examples."));
    // The second example follows the first's bar, so the comma stays clear of it.
    const int end = exampleFraction(485, 240, "", "13", "15");
    exampleFraction(std::max(505, end + 4), 240, ",    ", "34", "10");
    exampleHeading(485, 260, QStringLiteral("Equation Editor."));
    exampleLine(485, 275, QStringLiteral("1 / 12 or 24 / 6"));
}

void Fractions::FractionsToPercentagesPage() {
    const double n = Numerator1, d = Denominator1;
    const QString hundred = QStringLiteral(" ") + times() + QStringLiteral(" 100");
    DrawFractionPie(450, 50, Numerator1, Denominator1, 2, 7, true);
    int x = fraction(200, 50, QString(), false, rounded(n), rounded(d), 2, 10, true);
    text(x + 10, 50, hundred, 2, 10, true);
    text(200, 100,
         QStringLiteral("=  (") + twoDecimals(n) + QStringLiteral(" ") + divided() + QStringLiteral(" ") +
             twoDecimals(d) + QStringLiteral(")") + hundred,
         13, 10, true);
    // A zero denominator has no percentage: the line says why instead of showing a value.
    double q = 0;
    const bool divides = divideInto(q, n, d);
    text(200, 140, QStringLiteral("= ") + (divides ? twoDecimals(q * 100) + QStringLiteral("%") : undefinedQuotient()),
         4, 10, true);
    x = fraction(20, 260, QString(), false, QStringLiteral("n"), QStringLiteral("d"), 12, 10, true);
    text(x + 10, 260, hundred, 12, 10, true);
    text(20, 290, QStringLiteral("Divide n by d and multiply by 100."), 12, 10, true);

    exampleHeading(485, 220, QStringLiteral("Example."));
    exampleFraction(485, 240, "", "7", "8");
    exampleHeading(485, 260, QStringLiteral("Equation Editor."));
    exampleLine(485, 275, QStringLiteral("1 / 4 or 5 / 64"));
}

}  // namespace topics::numbers
