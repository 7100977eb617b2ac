// Number types: six pages of whole-number work drawn as text, on factor routines that have no widgets.
#include "topics/numbers/NumberTypes.h"

#include "drawing/Text.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "topics/numbers/Factors.h"
#include "topics/numbers/NumbersCommon.h"
#include "values/Formatting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace topics::numbers {

namespace {

using namespace kit;

constexpr int kTopicNumber = 53;
constexpr const char* kKind = "Positive Integer No.";
constexpr double kPageFiveYScale = 1.0;
// 2^24: every whole number up to it is exact in single precision.
constexpr double kLargestExactWhole = 16777216;

QString rounded(double value) {
    return values::DecimalText(value, -1);
}

QString num(double value) {
    return values::NumberText(double(value));
}

ValueButton button(const char* caption, int16_t NumberTypes::*value) {
    return ValueButton(caption, kKind, value, rounded).keepingCurrentKind();
}
ValueButton button(const char* caption, double NumberTypes::*value) {
    return ValueButton(caption, kKind, value, rounded).keepingCurrentKind();
}

Page valueNPage(const char* title, int xOffset = 0) {
    return {.title = title, .buttons = {button("Value N", &NumberTypes::ValueN)}, .xOffset = xOffset};
}
Page twoValuePage(const char* title, double yScale = 1.28) {
    return {.title = title,
            .buttons = {button("Value N1", &NumberTypes::ValueN1), button("Value N2", &NumberTypes::ValueN2)},
            .yScale = yScale};
}

const Page kPageTable[] = {
    {.title = "Rational and Irrational Numbers.",
     .buttons = {button("Numerator", &NumberTypes::Numerator), button("Denominator", &NumberTypes::Denominator)}},
    valueNPage("Factors of N.", 50),
    valueNPage("Prime Numbers."),
    valueNPage("Prime Factors."),
    twoValuePage("Lowest Common Multiple."),
    twoValuePage("Highest Common Factor.", kPageFiveYScale),
};

// The entry limit of each page's values (0: none).
constexpr std::array<double, 6> kLimits = {0, 1000, 1000, 1000, 1000, 100};

const TheoryNotes kTheory[] = {
    {"A rational number is one that can be written as a fraction, one whole number over another. Its decimal value "
     "is found by dividing the numerator by the denominator, and the decimal either ends or repeats.",
     "An irrational number cannot be written as a fraction: the square root of two is one. Its decimal places go on "
     "for ever without repeating.",
     "Irrational numbers cannot be held exactly in the binary registers of a computer, so they are rounded to the "
     "number of places the computer keeps.",
     "A decimal with infinitely many places is rounded, or overflows the space set aside for it. Try 1/6."},
    {"The factors of a number are the whole numbers that divide into it exactly; the number is a multiple of each of "
     "its factors. Factors and multiples are natural numbers: 1, 2, 3 and so on.",
     "Factors help in simplifying fractions and in finding the common denominator of two fractions.",
     "The table of the numbers 2 to 20 is a starting point: 12 = 2 × 2 × 3, so the factors of 12 are 1, 2, 3, 4, 6 "
     "and 12.",
     "All the factors of a number are found by dividing it by 1, 2, 3 ... in turn and keeping the divisors that "
     "leave no remainder, which is what a program loop does."},
    {"A prime number has just two factors: one and itself.",
     "To test whether a number is prime, count its factors: more than two factors means it is not a prime number.",
     "Every prime number except 2 is odd, and every prime number above 5 ends in 1, 3, 7 or 9.", nullptr},
    {"A prime factor is a factor of a number that is also a prime number.",
     "First find all the factors of N by dividing it by 1, 2, 3 ... in turn.",
     "Then test which of those factors are prime numbers: those with only two factors, 1 and themselves.", nullptr},
    {"The lowest common multiple (LCM) of two numbers is the smallest number into which both divide exactly.",
     "Find the prime factors of N1 and of N2 and combine them so that each combination equals its number.",
     "Then find the smallest combination of prime factors that satisfies both numbers: its product is the LCM.",
     "As proof, both combinations lie within the factors of the LCM. A short way is to take the larger group of "
     "prime factors and add the factors that are unique to the other."},
    {"The highest common factor (HCF) of two numbers is the largest number that divides exactly into each of them.",
     "It is also called the greatest common factor.",
     "Work along the lists of the factors of each number and pick out those common to both: 12 and 18 have the "
     "common factors 1, 2, 3 and 6, so their HCF is 6.",
     "The HCF is used in simplifying fractions: dividing numerator and denominator by it gives the lowest terms."},
};

// The prime factorisation of n as a block of four lines from top: its primes in a row, then their product line.
void DrawPrimeFactorisation(int64_t n, int top, int colour) {
    const std::vector<int64_t> primes = distinctPrimes(divisorFactorTable(n, 24));
    text(200, top + 4, QStringLiteral("Prime factors of ") + num(double(n)), colour, 8, true);
    int x = 200;
    for (int64_t p : primes) {
        x += 5;
        x += text(x, top + 20, num(double(p)), colour, 8, true);
    }
    text(200, top + 35, QStringLiteral("Combination of prime factors to equal ") + num(double(n)), colour, 8, true);
    text(205, top + 50, productLine(n, productFactors(n, primes)), colour, 8, true);
}

// One "i is a factor of n" line per divisor from y 40, 12 apart; returns the y after the last line. More divisors
// than fit above the page's notes (360 has 24) stand in two columns of a closer layout, the second 170 to the right.
int factorLines(int64_t n, int rightEdge, int verbX, int valueX, std::array<int, 3> colours) {
    constexpr int kTop = 40, kPitch = 12, kRowsInOneColumn = 17, kColumnGap = 170;
    const std::vector<int64_t> divisors = divisorsOf(n);
    const int count = int(divisors.size());
    const bool twoColumns = count > kRowsInOneColumn;
    const int rows = twoColumns ? (count + 1) / 2 : count;
    if (twoColumns) {
        rightEdge = std::min(rightEdge, 40);
        verbX = rightEdge + 10;
        valueX = rightEdge + 100;
    }
    for (int k = 0; k < count; ++k) {
        const int shift = twoColumns && k >= rows ? kColumnGap : 0;
        const int y = kTop + kPitch * (twoColumns ? k % rows : k);
        rightText(rightEdge + shift, y, num(double(divisors[size_t(k)])), colours[0], 8, true);
        text(verbX + shift, y, QStringLiteral("is a factor of"), colours[1], 8, true);
        text(valueX + shift, y, num(double(n)), colours[2], 8, true);
    }
    return kTop + kPitch * rows;
}

// Whether the divisors of n stand in two columns (see factorLines): the blocks beside them then move to the right.
bool factorsInTwoColumns(int64_t n) {
    return divisorsOf(n).size() > 17;
}

int64_t whole(double value) {
    return std::isfinite(value) ? int64_t(std::nearbyint(value)) : 0;
}

}  // namespace

NumberTypes::NumberTypes()
    : KitWindow({.name = "NumberTypes",
                 .topicNumber = kTopicNumber,
                 .heading = "NUMBER TYPES",
                 .inputs = 4,
                 .clearsCalcbox = false}) {}

std::span<const Page> NumberTypes::pages() const {
    return kPageTable;
}

void NumberTypes::presetDefaults(int page) {
    Numerator = 5;
    Denominator = 7;
    ValueN = 64;
    ValueN1 = page == 5 ? 16 : 30;
    ValueN2 = page == 5 ? 24 : 36;
}

void NumberTypes::createOwnControls(QWidget*) {
    layOutNumbersPanel(*this);
}

void NumberTypes::valueEntered(int page, int index) {
    if (page < 1 || page >= int(kLimits.size())) return;
    const double limit = kLimits[size_t(page)];
    // Factors, primes and multiples are of the natural numbers: every whole number divides 0.
    if (page <= 3) {
        limitEntered(ValueN, limit, -1);
        limitEntered(ValueN, 1, 0);
    } else {
        double& value = index == 0 ? ValueN1 : ValueN2;
        limitEntered(value, limit, -1);
        limitEntered(value, 1, 0);
    }
}

void NumberTypes::drawPage(int page) {
    switch (page) {
        case 0:
            RationalNumbersPage();
            break;
        case 1:
            FactorsPage();
            break;
        case 2:
            PrimeNumbersPage();
            break;
        case 3:
            PrimeFactorsPage();
            break;
        case 4:
            LowestCommonMultiplePage();
            break;
        case 5:
            HighestCommonFactorPage();
            break;
        default:
            break;
    }
}

void NumberTypes::TheoryButton() {
    showPageTheory(kTheory);
}

void NumberTypes::RationalNumbersPage() {
    captionPage();
    fraction(100, 25, QStringLiteral("Fraction input "), true, rounded(Numerator), rounded(Denominator), 12, 10, true);

    // A fraction over 0 is no number: there is nothing to simplify. The search runs up to the larger of the two
    // numbers, so the fraction comes out in its lowest terms (2002/4004 is 1/2, not 7/14 from a search stopped at
    // 1000).
    const int64_t searchTo = std::max(std::llabs(int64_t(Numerator)), std::llabs(int64_t(Denominator)));
    const int h = Denominator != 0 ? highestCommonDivisor(Numerator, Denominator, int(searchTo)) : 0;
    if (h > 1) {
        text(100, 50, QStringLiteral("To simplify fraction, Numerator and Denominator are divided by ") + num(h), 8);
        fraction(100, 75, QStringLiteral("Expressed as a simplified fraction "), false, num(double(Numerator) / h),
                 num(double(Denominator) / h), 2, 10, true);
    }
    text(100, 100, QStringLiteral("Divide numerator by denominator to convert to decimal."), 8);
    // A zero denominator has no quotient: the line says so.
    const QString quotient = Denominator != 0
                                 ? values::PlainText(double(Numerator) / double(Denominator)).trimmed()
                                 : notWorked();
    text(100, 120, QStringLiteral("= ") + quotient, 8, 8, true);

    const int x = text(100, 140, QStringLiteral("Look for recurring decimal places."), 8);
    fraction(100 + x + 10, 140, QStringLiteral("e.g. 714285 in "), true, QStringLiteral("5"), QStringLiteral("7"), 8);

    labels({{"Rational numbers can be expressed as a vulgar fraction.", 20, 245},
            {"Irrational numbers are non-terminating, non-recurring decimals.", 20, 260},
            {"(Note. recurring decimals are limited to fifteen", 20, 275},
            {"significant figures.)", 20, 290}},
           3, 8, true);
    exampleHeading(450, 200, QStringLiteral("Example."));
    exampleLine(450, 220, QStringLiteral("Numerator = 1 , Denominator = 6"));
}

void NumberTypes::FactorsPage() {
    captionPage();
    text(150, 10, QStringLiteral("N = ") + rounded(ValueN), 2, 8, true);
    factorLines(ValueN, 50, 90, 200, {12, 9, 2});

    for (int k = 2; k <= 20; ++k) {
        const QString entry = smallFactorEntry(k);
        if (entry.isEmpty())
            text(390, 15 * k - 15, QString::number(k) + QStringLiteral("   is a Prime Number"), 8);
        else
            text(390, 15 * k - 15, QString::number(k) + entry, 1);
    }

    text(20, 260, QStringLiteral("All the numbers which divide exactly into N"), 4, 8, true);
    text(20, 275, QStringLiteral("without leaving a remainder or decimal part."), 4, 8, true);
    exampleHeading(25, 295, QStringLiteral("Examples."));
    exampleLine(95, 295, QStringLiteral("Integer Numbers = 456, 123, 5"));
}

void NumberTypes::PrimeNumbersPage() {
    captionPage();
    const QString t = rounded(ValueN);
    text(150, 10, QStringLiteral("N = ") + t, 1, 8, true);
    const int64_t n = ValueN;
    const int y = factorLines(n, 80, 110, 210, {4, 5, 1});
    const size_t k = divisorsOf(n).size();

    text(220, y + 10,
         QStringLiteral("Number ") + num(double(n)) + QStringLiteral(" has ") + num(double(k)) +
             (k == 1 ? QStringLiteral(" factor.") : QStringLiteral(" factors.")),
         12, 8, true);
    text(220, y + 30,
         t + (k == 2 ? QStringLiteral("   Is a Prime Number.") : QStringLiteral("   Is not a Prime Number.")), 5, 8,
         true);

    text(20, 295, QStringLiteral("A number having only two factors 1 and itself."), 9, 8, true);
    const int exampleX = factorsInTwoColumns(n) ? 420 : 325;
    exampleHeading(exampleX, 210, QStringLiteral("Example."));
    exampleLine(exampleX, 230, QStringLiteral("Prime numbers 2, 3, 5, 7, 11, 13, 17, ..."));
}

void NumberTypes::PrimeFactorsPage() {
    captionPage();
    const int64_t n = ValueN;
    text(150, 10, QStringLiteral("N = ") + num(double(n)), 5, 8, true);
    factorLines(n, 50, 90, 200, {1, 2, 5});

    const int primesX = factorsInTwoColumns(n) ? 420 : 250;
    text(primesX, 100, QStringLiteral("Prime Factors"), 12, 8, true);
    int x = primesX;
    for (int64_t p : distinctPrimes(divisorFactorTable(n, 12))) {
        // A blank's width after each comma: the printed text drops its own trailing blank.
        x += 4;
        x += text(x, 120, num(double(p)) + QStringLiteral(","), 12, 8, true);
    }

    labels({{"A prime factor is a factor that is also a prime number.", 330, 265},
            {"First find the factors and then test for those which", 330, 280},
            {"comprise only two factors, 1 and the number itself.", 330, 295}},
           12, 8, true);
    exampleHeading(25, 295, QStringLiteral("Example."));
    exampleLine(90, 295, QStringLiteral("Integer Number = 788"));
}

void NumberTypes::LowestCommonMultiplePage() {
    captionPage();
    const double a = ValueN1, b = ValueN2;
    text(110, 30, QStringLiteral("N1 = ") + rounded(a), 12, 8, true);
    DrawPrimeFactorisation(whole(a), 10, 12);
    text(110, 90, QStringLiteral("N2 = ") + rounded(b), 2, 8, true);
    DrawPrimeFactorisation(whole(b), 70, 2);

    const auto closing = [] {
        text(20, 275, QStringLiteral("The lowest common number into which"), 6, 8, true);
        text(20, 290, QStringLiteral("both N1 and N2 divides equally."), 6, 8, true);
        exampleHeading(525, 210, QStringLiteral("Examples."));
        exampleLine(525, 230, QStringLiteral("N1 = 21 : N2 = 39"));
        exampleLine(525, 245, QStringLiteral("N1 = 34 : N2 = 45"));
    };
    // Zero has no common multiple to look for, and the checks would divide by it.
    if (a == 0 || b == 0) {
        closing();
        return;
    }
    // The product of the two is always a common multiple, so the search goes on that far.
    const CommonMultiple found =
        commonMultipleSearch(a, b, std::max(100, int(std::min(std::ceil(std::max(a, b)), 1e6))));
    const double x = double(found.x), y = double(found.y);
    if (x != std::trunc(x) || y != std::trunc(y)) {
        closing();
        return;
    }
    const auto stop = [&] {
        if (firstDrawOfChange())
            messageWhileDrawing(QStringLiteral("Cannot continue. Problem with relationship between the selected "
                                               "numbers."),
                                forms::vbOKOnly | forms::vbInformation, QStringLiteral("Number overflow error."));
        closing();
    };
    const std::array<std::pair<double, double>, 2> checks = {{{x, a}, {y, b}}};
    int checkY = 160;
    for (const auto& [multiple, value] : checks) {
        const int end = fraction(20, checkY, QStringLiteral("Check."), false, num(multiple), num(value), 0, 8, true);
        const double q = multiple / value;
        if (q != std::trunc(q)) return stop();
        text(end + 10, checkY, QStringLiteral(" = ") + num(q), 0, 8, true);
        checkY += 40;
    }
    // Without a meeting within the search the candidate is no common multiple to name; nor is one beyond the whole
    // numbers the page's single-precision values hold exactly.
    if (!found.found || found.x > kLargestExactWhole) return stop();

    const int64_t L = whole(x);
    // Every divisor is recorded, so a prime beyond the first two dozen divisors still joins the product line.
    const std::vector<int64_t> primes = distinctPrimes(divisorFactorTable(L));
    text(200, 142, QStringLiteral("Smallest combination which includes all above factors."), 1, 8, true);
    text(205, 160, productLine(L, productFactors(L, primes)), 1, 8, true);
    text(150, 250, QStringLiteral("Lowest Common Multiple = ") + num(double(L)), 9, 8, true);
    closing();
}

void NumberTypes::HighestCommonFactorPage() {
    captionPage();
    const QString a = rounded(ValueN1), b = rounded(ValueN2);
    const int64_t n1 = whole(ValueN1), n2 = whole(ValueN2);
    const auto factorRow = [](int64_t n, int y, int colour) {
        int x = 30;
        for (int64_t i : divisorsOf(n)) {
            rightText(x + 50, y, num(double(i)), colour, 8, true);
            x += 30;
        }
    };
    text(150, 10, QStringLiteral("N1 = ") + a, 2, 8, true);
    text(50, 60, QStringLiteral("Factors of ") + a, 9, 8, true, drawing::Underlined);
    factorRow(n1, 90, 9);
    text(250, 10, QStringLiteral("N2 = ") + b, 5, 8, true);
    text(50, 120, QStringLiteral("Factors of ") + b, 5, 8, true, drawing::Underlined);
    factorRow(n2, 150, 5);

    text(50, 180, QStringLiteral("Common Factors of ") + a + QStringLiteral(" and ") + b, 12, 8, true,
         drawing::Underlined);
    int x = 30, h = 0;
    for (int i : commonFactors(n1, n2, 100)) {
        rightText(x + 50, 210, num(i), 12, 8, true);
        h = i;
        x += 30;
    }
    text(
        100, 250,
        QStringLiteral("Highest Common Factor of ") + a + QStringLiteral(" and ") + b + QStringLiteral(" is ") + num(h),
        1, 8, true);
    exampleHeading(25, 300, QStringLiteral("Example."));
    exampleLine(25, 320, QStringLiteral("N1 = 100 : N2 = 56"));
}

}  // namespace topics::numbers
