// The ratio pages' arithmetic, pictures and calculations.
#include "topics/numbers/RatioDrawing.h"

#include "drawing/Equations.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "topics/numbers/NumbersCommon.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>

namespace topics::numbers {

namespace {

using namespace kit;

QString num(double value) {
    return values::NumberText(value);
}

// " × " and what follows it.
QString timesThen(const QString& rest) {
    return QStringLiteral(" ") + times() + QStringLiteral(" ") + rest;
}

constexpr std::array<int, 3> kBarColours = {12, 13, 2};
constexpr std::array<int, 3> kShareColours = {12, 2, 5};
// The proportional-parts example starts left of the ratio page's so that its longest line ends inside the picture.
constexpr int kPartsExampleX = 500;

}  // namespace

QString ratioLabel(double value) {
    return values::DecimalText(value, -1);
}

// " part" after exactly one, " parts" after any other count.
QString partsAfter(double count) {
    return count == 1 ? QStringLiteral(" part") : QStringLiteral(" parts");
}

RatioBar ratioBar(double a, double b, double c) {
    RatioBar bar;
    bar.total = a + b + c;
    double k = 0;
    divideInto(k, 620.0, std::fabs(bar.total));
    bar.widths = {k * a, k * b, k * c};
    bar.left = vb::cint((700 - (bar.widths[0] + bar.widths[1] + bar.widths[2])) / 2);
    return bar;
}

constexpr double kTallestShareBar = 180;

ProportionalShares proportionalShares(double quantity, double a, double b, double c) {
    ProportionalShares s;
    s.total = a + b + c;
    double perPart = 0;
    if (divideInto(perPart, quantity, s.total)) s.shares = {perPart * a, perPart * b, perPart * c};
    divideInto(s.barScale, 200.0, std::fabs(s.shares[0]) + std::fabs(s.shares[1]) + std::fabs(s.shares[2]));
    // The bars stand on y 190: a share of nearly the whole (1 : 1 : 1000) would rise above the picture's top, so the
    // scale shrinks until the tallest bar ends at y 10.
    const double tallest = std::max({std::fabs(s.shares[0]), std::fabs(s.shares[1]), std::fabs(s.shares[2])});
    if (tallest * s.barScale > kTallestShareBar) divideInto(s.barScale, kTallestShareBar, tallest);
    return s;
}

void drawRatioPicture(double a, double b, double c) {
    const std::array<QString, 3> t = {ratioLabel(a), ratioLabel(b), ratioLabel(c)};
    text(40, 180, QStringLiteral("Part a. = ") + t[0], 12, 10, true);
    text(40, 200, QStringLiteral("Part b. = ") + t[1], 13, 10, true);
    text(40, 220, QStringLiteral("Part c. = ") + t[2], 2, 10, true);

    const RatioBar bar = ratioBar(a, b, c);
    text(250, 15, QStringLiteral("a + b + c = ") + num(bar.total) + QStringLiteral(" parts"), 8, 10, true);
    // A part narrower than its label (99999 : 1 : 1) leaves its neighbours' labels no room: the middle part's
    // dimension then stands higher, so that no two labels print over each other.
    constexpr double kLabelRoom = 80;
    const bool crowded = std::min({std::fabs(bar.widths[0]), std::fabs(bar.widths[1]), std::fabs(bar.widths[2])}) <
                         kLabelRoom;
    const std::array<double, 3> counts = {a, b, c};
    std::array<QString, 3> labels;
    std::array<double, 3> lefts{}, from{}, to{};
    std::array<int, 3> levels{};
    std::array<bool, 3> fits{};
    double x = double(bar.left);
    for (size_t i = 0; i < 3; ++i) {
        labels[i] = t[i] + partsAfter(counts[i]);
        lefts[i] = x;
        levels[i] = crowded && i == 1 ? 60 : 80;
        // A dimension line narrower than its label would run back through it: such a part shows its label alone,
        // centred over the part.
        const int half = vb::cint(bar.widths[i] / 2 - 1);
        const double w = drawing::SubSupTextWidth(labels[i], 8, false);
        fits[i] = half - w / 2 >= 2;
        const double centre = x + bar.widths[i] / 2;
        from[i] = fits[i] ? x : centre - w / 2 - 4;
        to[i] = fits[i] ? x + bar.widths[i] : centre + w / 2 + 4;
        x += bar.widths[i];
    }
    // A lone label takes the lowest level where nothing else is drawn across it (1 : 1 : 1000 lifts both ones above
    // the thousand's line).
    for (size_t i = 0; i < 3; ++i) {
        if (fits[i]) continue;
        for (const int level : {80, 60, 40}) {
            bool free = true;
            for (size_t j = 0; j < 3; ++j)
                if (j != i && levels[j] == level && from[j] < to[i] && from[i] < to[j]) free = false;
            if (free) {
                levels[i] = level;
                break;
            }
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        box(0, lefts[i], 100, bar.widths[i], 30, kBarColours[i], QStringLiteral("BFS"));
        if (fits[i])
            horizontalDimension(lefts[i], levels[i], vb::cint(bar.widths[i] / 2 - 1), kBarColours[i], labels[i], true,
                                true);
        else
            centredText(vb::cint(lefts[i] + bar.widths[i] / 2), levels[i] - 6, labels[i], kBarColours[i], 8);
    }
    // The whole's dimension spans the bar: 620 wide for any parts, nothing for none (its label then stands beside).
    horizontalDimension(double(bar.left), 147, vb::cint((bar.widths[0] + bar.widths[1] + bar.widths[2]) / 2), 0,
                        values::PlainText(bar.total) + QStringLiteral(" parts"), true, true);

    // The ratio stands right of the parts' lines; where long parts (fifteen figures each) leave it no room there
    // before the example, it goes under them, smaller if it must.
    const QString ratio =
        QStringLiteral("Ratio  ") + t[0] + QStringLiteral(" : ") + t[1] + QStringLiteral(" : ") + t[2];
    double partsEnd = 0;
    for (const QString& line : {QStringLiteral("Part a. = ") + t[0], QStringLiteral("Part b. = ") + t[1],
                                QStringLiteral("Part c. = ") + t[2]})
        partsEnd = std::max(partsEnd, 40 + printedWidth(line, 10, true));
    constexpr double kExampleLeft = 515;
    if (partsEnd + 10 <= 200 && 200 + printedWidth(ratio, 10, true) <= kExampleLeft)
        text(200, 180, ratio, 1, 10, true);
    else
        text(40, 240, ratio, 1, sizeWithin(ratio, 10, true, kExampleLeft - 40), true);
    text(20, 260, QStringLiteral("To find ratio between individual parts. a : b : c"), 6, 10, true);
    const QString whole = QStringLiteral("a + b + c");
    int end = fraction(20, 285, QString(), false, QStringLiteral("a"), whole, 6, 10, true);
    end += 15;
    end = fraction(end + text(end, 285, QStringLiteral("+"), 6, 10, true) + 10, 285, QString(), false,
                   QStringLiteral("b"), whole, 6, 10, true);
    end += 15;
    fraction(end + text(end, 285, QStringLiteral("+"), 6, 10, true) + 10, 285, QString(), false, QStringLiteral("c"),
             whole, 6, 10, true);

    exampleHeading(520, 190, QStringLiteral("Example."));
    exampleLine(520, 210, QStringLiteral("a = 55 : b = 63 : c = 25"));
    exampleHeading(520, 230, QStringLiteral("Equation Editor."));
    exampleLine(520, 250, QStringLiteral("d = a + b + c"));
    exampleLine(520, 270, QStringLiteral("whole = a/d + b/d + c/d"));
}

void writeRatioCalculation(double a, double b, double c) {
    const QString total = num(a + b + c);
    const int k = kCalculationColour;
    // Parts that add up to nothing are no fractions of a whole.
    if (a + b + c == 0) {
        text(10, 20, QStringLiteral("a + b + c = 0: ") + notWorked(), k);
        return;
    }
    int x = fraction(10, 20, QString(), false, ratioLabel(a), total, k);
    x += 5;
    x = fraction(x + text(x, 20, QStringLiteral("+"), k) + 1, 20, QString(), false, ratioLabel(b), total, k);
    x += 5;
    x = fraction(x + text(x, 20, QStringLiteral("+"), k) + 1, 20, QString(), false, ratioLabel(c), total, k);
    text(x + 5, 20, QStringLiteral(" = 1"), k);
}

void drawProportionalPartsPicture(double quantity, double a, double b, double c) {
    const std::array<QString, 3> t = {ratioLabel(a), ratioLabel(b), ratioLabel(c)};
    text(30, 25, QStringLiteral("Quantity. = ") + ratioLabel(quantity), 9, 10, true);
    text(30, 45, QStringLiteral("a. = ") + t[0] + partsAfter(a), 12, 10, true);
    text(30, 65, QStringLiteral("b. = ") + t[1] + partsAfter(b), 2, 10, true);
    text(30, 85, QStringLiteral("c. = ") + t[2] + partsAfter(c), 5, 10, true);

    const ProportionalShares s = proportionalShares(quantity, a, b, c);
    // A count wider than the bars' pitch (fifteen figures) would print over its neighbour's: the counts then stand
    // one row below another, each with its word.
    const bool crowded = std::any_of(t.begin(), t.end(), [](const QString& n) { return printedWidth(n) > 52; });
    for (size_t i = 0; i < 3; ++i) {
        const double height = s.shares[i] * s.barScale;
        const double x = 245 + 55 * double(i);
        box(0, x, 190 - height, 50, height, kShareColours[i], QStringLiteral("BFS"));
        const QString word = partsAfter(std::array<double, 3>{a, b, c}[i]);
        if (crowded) {
            centredText(int(x) + 25, 197 + 14 * int(i), t[i] + word, kShareColours[i]);
            continue;
        }
        // Each bar's parts stand under it in its colour, the number over the word, so neighbours keep apart.
        centredText(int(x) + 25, 197, t[i], kShareColours[i]);
        centredText(int(x) + 25, 211, word.trimmed(), kShareColours[i]);
    }

    text(20, 240, QStringLiteral("To divide a quantity into given ratios."), 4, 8, true);
    text(20, 260, QStringLiteral("Total number of parts = a + b + c"), 4, 8, true);
    const QString q = QStringLiteral("Quantity"), parts = QStringLiteral("Total parts");
    // Each formula names the share it gives: "a = Quantity / Total parts × a" would say a part equals itself scaled.
    int x = fraction(20, 290, QStringLiteral("Share a"), true, q, parts, 4, 8, true) + 10;
    x += text(x, 290, timesThen(QStringLiteral("a")), 4, 8, true) + 20;
    x = fraction(x, 290, QStringLiteral("Share b"), true, q, parts, 4, 8, true) + 8;
    x += text(x, 290, timesThen(QStringLiteral("b")), 4, 8, true) + 20;
    x = fraction(x, 290, QStringLiteral("Share c"), true, q, parts, 4, 8, true) + 10;
    text(x, 290, timesThen(QStringLiteral("c")), 4, 10, true);

    exampleHeading(kPartsExampleX, 110, QStringLiteral("Example."));
    exampleLine(kPartsExampleX, 130, QStringLiteral("x = 125 : a = 6 : b = 12 : c = 8"));
    exampleHeading(kPartsExampleX, 150, QStringLiteral("Equation Editor."));
    exampleLine(kPartsExampleX, 170, QStringLiteral("d = a + b + c"));
    exampleLine(kPartsExampleX, 190, QStringLiteral("y = x/d"));
    exampleLine(kPartsExampleX, 210,
                QStringLiteral("total = y ") + times() + QStringLiteral(" a + y ") + times() +
                    QStringLiteral(" b + y ") + times() + QStringLiteral(" c"));
}

void writeProportionalPartsCalculation(double quantity, double a, double b, double c) {
    const ProportionalShares s = proportionalShares(quantity, a, b, c);
    const QString tt = ratioLabel(s.total);
    const std::array<QString, 3> t = {ratioLabel(a), ratioLabel(b), ratioLabel(c)};
    const std::array<const char*, 3> names = {"a.)", "b.)", "c.)"};
    std::array<QString, 3> shares;
    // A quantity shared among no parts cannot be worked.
    if (s.total == 0) {
        for (size_t i = 0; i < 3; ++i)
            fractionThen(10, 20 + 30 * int(i), QString::fromLatin1(names[i]), false, num(quantity), tt,
                         kCalculationColour, QStringLiteral(" ") + notWorked());
        return;
    }
    for (size_t i = 0; i < 3; ++i) {
        shares[i] = ratioLabel(s.shares[i]);
        fractionThen(10, 20 + 30 * int(i), QString::fromLatin1(names[i]), false, num(quantity), tt, kCalculationColour,
                     timesThen(t[i] + QStringLiteral(" = ") + shares[i]));
    }
    // The line adds the shares as written; where their rounding leaves a difference (0.33 + 0.33 + 0.33 = 0.99 of
    // 1), it says so rather than claim the quantity.
    // The sum keeps as many decimals as the most precise share written (0.001 + 0.001 + 1 = 1.002, not 1).
    double shownSum = 0;
    qsizetype decimals = 0;
    for (const QString& share : shares) {
        shownSum += vb::Val(share);
        if (const qsizetype point = share.indexOf(u'.'); point >= 0)
            decimals = std::max(decimals, share.size() - point - 1);
    }
    QString sumText = ratioLabel(shownSum);
    if (decimals > 2) {
        sumText = QString::number(shownSum, 'f', int(decimals));
        while (sumText.contains(u'.') && (sumText.endsWith(u'0') || sumText.endsWith(u'.'))) sumText.chop(1);
    }
    const QString quantityText = ratioLabel(quantity);
    const QString added = QStringLiteral("Total Quantity = ") + shares[0] + QStringLiteral(" + ") + shares[1] +
                          QStringLiteral(" + ") + shares[2];
    const QString sum = QStringLiteral(" = ") + sumText;
    // Shares of a fifteen-figure quantity make the line longer than the box: its sum then goes on the next line.
    int y = 110;
    const double room = drawing::CurrentPicture ? drawing::CurrentPicture->ScaleWidth() - 15 : 1e9;
    if (printedWidth(added + sum) <= room) {
        text(10, y, added + sum, kCalculationColour);
    } else {
        const int size = sizeWithin(added, 8, false, room);
        text(10, y, added, kCalculationColour, size);
        y += 15;
        text(10 + vb::cint(printedWidth(QStringLiteral("Total Quantity"), size)), y, sum, kCalculationColour, size);
    }
    if (sumText != quantityText)
        text(10, y + 15,
             QStringLiteral("(the shares are rounded; unrounded they total ") + quantityText + QStringLiteral(")"),
             kCalculationColour);
}

const kit::TheoryNotes kRatioTheory[2] = {
    {"A ratio compares the parts that make up a whole. If every ingredient of a cake is doubled the ratio between "
     "them stays the same and the cake is twice the size.",
     "To read a ratio, add its numbers together and write each part as a fraction of that sum. The fractions of "
     "all the parts add up to one.",
     "In electronics a cable may be cut in the ratio 7 : 5, or two branch currents may be in the ratio 4 : 5 where "
     "the smaller is 20mA: 20 ÷ 4 = 5mA, 5mA × 5 = 25mA, so the total is 45mA.",
     "Ratios also describe the logarithmic change between two levels of sound or of power."},
    {"One hundred and twenty five items are to be shared in the ratio 5 : 8 : 10 among three people. Must some of "
     "the items be broken up, and how many does each person receive?",
     "To complete the share, add the whole numbers each person receives and subtract them from the total: one "
     "item is left over.",
     "The calculation writes the quantity as a fraction of the total parts and multiplies it by each number of the "
     "ratio; here the decimal parts cannot be avoided.",
     nullptr},
};

}  // namespace topics::numbers
