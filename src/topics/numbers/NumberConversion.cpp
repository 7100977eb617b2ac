// Number conversion: five pages that write the working of rounding, significant figures and the exponent and
// standard forms as lines of text.
#include "topics/numbers/NumberConversion.h"

#include "drawing/Equations.h"
#include "drawing/Text.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"
#include "topics/numbers/NumberTexts.h"
#include "topics/numbers/NumbersCommon.h"
#include "values/Formatting.h"
#include "values/ValueEntry.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace topics::numbers {

namespace {

using namespace kit;

constexpr int kTopicNumber = 52;
constexpr const char* kDecimalKind = "Positive Decimal No.";

QString rounded(double value) {
    return values::DecimalText(value, -1);
}
QString signedTrimmed(double value) {
    return vb::Trim(values::PlainText(value));
}
QString signedTrimmedDouble(double value) {
    return vb::Trim(values::PlainText(value));
}

const ValueButton kNumber{"Number", kDecimalKind, &NumberConversion::DecimalNumber, signedTrimmed};

const Page kPageTable[] = {
    {.title = "Rounding Numbers.",
     .triggers = kNoTriggers,
     .buttons = {kNumber, {"Decimal Places", "Positive Integer No.", &NumberConversion::PlacesIndex, rounded}},
     .xOffset = 60},
    {.title = "Significant Figures.",
     .triggers = kNoTriggers,
     .buttons = {kNumber, {"Significant Figs", "Positive Integer No.", &NumberConversion::PlacesIndex, rounded}},
     .xOffset = 60},
    {.title = "Exponent To Ordinary Form.",
     .triggers = {kShown},
     .buttons = {{"Exponent Form", "Exponent No.", &NumberConversion::ExponentText, kAsTyped}},
     .xOffset = 40},
    {.title = "Standard Form or Index (SI) To Ordinary Form.",
     .triggers = {kShown},
     .buttons = {{"Base Number", kDecimalKind, &NumberConversion::BaseNumber, signedTrimmedDouble},
                 {"Index", "Integer No.", &NumberConversion::PlacesIndex, rounded}}},
    {.title = "Ordinary to Standard Form or Index (SI).",
     .triggers = kNoTriggers,
     .buttons = {{"Ordinary Form", kDecimalKind, &NumberConversion::OrdinaryNumber, signedTrimmed}}},
};

// The factor of ten the standard-form lines repeat, for a positive or a negative index.
QString timesTen() {
    return times() + QStringLiteral(" 10");
}
QString divideByTen() {
    return vb::Chr(247) + QStringLiteral(" 10");
}

const QString kLineFeed = vb::Chr(10);

// A number in exponent form with the digits it holds ("1E+11", "-2.5E-12").
QString exponentForm(double value) {
    char text[40];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    return QString::fromLatin1(text, end - text).toUpper();
}

}  // namespace

NumberConversion::NumberConversion()
    : KitWindow({.name = "NumberConversion",
                 .topicNumber = kTopicNumber,
                 .heading = "NUMBER CONVERSION",
                 .triggers = 3,
                 .inputs = 4,
                 .clearsCalcbox = false,
                 .triggerCaptions = {"Equation Editor"}}) {}

std::span<const Page> NumberConversion::pages() const {
    return kPageTable;
}

void NumberConversion::presetDefaults(int) {
    DecimalNumber = 1.2345;
    PlacesIndex = 3;
    ExponentText = QStringLiteral("123E-2");
    BaseNumber = 2.123456;
    OrdinaryNumber = 129.85;
}

void NumberConversion::createOwnControls(QWidget*) {
    layOutNumbersPanel(*this);
}

void NumberConversion::Trigger_Click(int) {
    showEquationEditor();
}

void NumberConversion::drawPage(int page) {
    // The caption panel shows the caption it had until the page has drawn its own.
    showCaptionPanel();
    switch (page) {
        case 0:
            RoundingPage();
            break;
        case 1:
            SignificantFiguresPage();
            break;
        case 2:
            ExponentPage();
            break;
        case 3:
            StandardFormPage();
            break;
        case 4:
            OrdinaryToStandardPage();
            break;
        default:
            break;
    }
}

void NumberConversion::InputLabel_Change(int index) {
    if (values::InputLatch) return;
    if (page() == 2 && index == 0) {
        vb::skip([&] { exponentEntered(); });
        return;
    }
    KitWindow::InputLabel_Change(index);
}

void NumberConversion::exponentEntered() {
    QString entered = values::InputValueText();
    const std::optional<double> number = numberOfText(entered);
    if (number) {
        double v = *number;
        limitEntered(v, 1E+11, -1);
        limitToAtLeast(v, 1E-11);
        // A limited number stays in exponent form, so the page takes it.
        if (v != *number) entered = exponentForm(v);
    }
    const int marks = exponentMarks(entered);
    // One "E" is not enough: a mantissa and a whole exponent must stand either side of it ("E5", "2E+" and
    // "1.23E-2.5" are no numbers in exponent form).
    if (marks != 1 || !number) {
        if (marks == 0)
            forms::MsgBox(QStringLiteral("Number input in Ordinary Form."), forms::vbOKOnly,
                          QStringLiteral("Incorrect input"));
        else
            forms::MsgBox(QStringLiteral("Error. Exponent number format incorrect."), forms::vbOKOnly);
        // A refused entry is not kept: the label and every later drawing show the number in use.
        relabel(*this, 0, ExponentText);
        return;
    }
    ExponentText = entered;
    relabel(*this, 0, ExponentText);
    results();
}

void NumberConversion::valueEntered(int page, int index) {
    // A number is corrected to one significant figure at least (to none it has no figures to show), and to no more
    // than the figures a double holds.
    if (page == 1 && index == 1) {
        values::LimitInput(PlacesIndex, 1, 3);
        values::LimitInput(PlacesIndex, kMostSignificantFigures, -1);
    }
    if (page != 3) return;
    // Every base below ten is standard form (9.95 × 10² is): the largest the entry's figures reach is kept.
    if (index == 0) limitEntered(BaseNumber, 9.99999999, -1);
    if (index == 1) values::LimitInput(PlacesIndex, 9, -1);
}

void NumberConversion::TheoryButton() {
    static const std::array<std::array<const char*, 4>, 5> kTheory = {{
        {"Decimal places are the figures after the decimal point: 1.2345 has four decimal places.",
         "To round to n decimal places by hand, look at the figure after the n-th place, the decider. If it is five "
         "or greater, increase the figure before it by one; then discard the figures after the n-th place.",
         "When estimating, decimal fractions are often rounded to whole numbers.",
         "The fraction part matters more in a small number: rounding 2.4 to 2 changes it far more than rounding "
         "120.4 to 120."},
        {"Significant figures are counted from the first figure that is not zero, over the whole and the decimal "
         "part of the number. A corrected number shows every figure asked for, zeros too: 1.996 to 3 significant "
         "figures is 2.00.",
         "A product or a quotient is no more accurate than its least accurate factor.",
         "Computers and calculators drop trailing zeros, so the figures they show are not always the figures that "
         "are significant.",
         "0.120 may be any value of 0.120 ± 0.0005, but 0.12 any value of 0.12 ± 0.005."},
        {"Exponent form is a shorthand for very large and very small numbers: 12.3E+6 is 12.3 times ten to the power "
         "six.",
         "To convert to ordinary form, move the decimal point to the right by a positive exponent, or to the left "
         "by a negative one.",
         "Enter the examples in the Equation Editor and vary them to see the results.", nullptr},
        {"Standard form is also called standard index (SI) form or scientific notation.",
         "A positive index multiplies the base number by ten for each step, a negative index divides it by ten for "
         "each step.",
         "The base lies between 1 and 10 (9.9 is allowed, 10 is not) and the index is a whole number.",
         "A whole base such as 6 is in standard form too; a base below 1, such as .5, is not and produces the "
         "format message."},
        {"A number in standard form has one whole figure before the decimal point.",
         "The index counts how many times the number was multiplied or divided by ten to bring it into that form.",
         "A positive index means multiply by ten, a negative index divide by ten.",
         "Try values above and below 1, such as 456.1234 and .0004516."},
    }};
    const int p = page();
    showTheory(p >= 0 && p < int(kTheory.size()) ? kTheory[size_t(p)] : std::array<const char*, 4>{});
}

void NumberConversion::RoundingPage() {
    captionPage();
    // 0 is a whole number like any other: it gets the message, never a number the user did not type.
    const double x = DecimalNumber;
    const Rounding r = roundToPlaces(x, PlacesIndex);
    text(100, 100, QStringLiteral("Number to be Rounded....") + r.number, 4, 10, true);
    relabel(*this, 0, values::GeneralText(x));
    // The page stops at its message and keeps what it has drawn; the message shows for the user's change only.
    if (r.whole) {
        if (firstDrawOfChange())
            forms::MsgBox(QStringLiteral("Error. You have either input an integer or whole number,") + kLineFeed +
                              QStringLiteral("or your number is too large."),
                          forms::vbInformation, QStringLiteral("Rounding error."));
        return;
    }
    text(100, 130, QStringLiteral("No. of decimal places selected  ") + rounded(PlacesIndex), 2, 10, true);
    if (r.tooMany) {
        if (firstDrawOfChange())
            forms::MsgBox(QStringLiteral("Error. You have selected too many decimal places."), forms::vbInformation,
                          QStringLiteral("Rounding error."));
        return;
    }
    text(100, 160,
         QStringLiteral("Rounded to ") + values::PlainText(r.roundedPlaces) + QStringLiteral(" Decimal Places = ") +
             r.rounded,
         9, 8, true);
    text(20, 280, QStringLiteral("Fractional part of decimal number rounded to n decimal places."), 12, 8, true);
    text(20, 295, QStringLiteral("If the first discarded figure is 5 or more, the previous figure is increased by one."),
         12, 8, true);
    exampleHeading(25, 210, QStringLiteral("Example."));
    exampleLine(25, 230, QStringLiteral("Decimal Number = 1.99567"));
    exampleLine(25, 245, QStringLiteral("to 3 decimal places."));
}

void NumberConversion::SignificantFiguresPage() {
    captionPage();
    const double x = DecimalNumber;
    const QString e = rounded(PlacesIndex);
    // The figures asked for are read back from their text, as the label shows them.
    const int m = int(std::min(std::fabs(vb::Val(e)), 32767.0));
    const SignificantFigures f = toSignificantFigures(x, m);
    relabel(*this, 0, values::GeneralText(x));
    text(100, 70, QStringLiteral("Decimal Number....") + f.number, 9, 10, true);
    text(100, 120, QStringLiteral("No. of significant figures selected  ") + e, 12, 10, true);
    text(100, 90, QStringLiteral("Possible range of values ") + f.low + QStringLiteral(" to ") + f.high, 9, 8);
    const QString corrected =
        QStringLiteral("Number corrected to ") + e +
        (m == 1 ? QStringLiteral(" significant figure = ") : QStringLiteral(" significant figures = ")) + f.result;
    // Fifteen figures of a small number (.0000123456780000000) would run off the picture at size 10.
    int size = 10;
    kit::draw([&] {
        if (100 + drawing::XOffset + drawing::SubSupTextWidth(corrected, 10, true) > 690) size = 8;
    });
    text(100, 150, corrected, 1, size, true);
    text(20, 260, QStringLiteral("The first significant figure is the"), 5, 8, true);
    text(20, 275, QStringLiteral("first non zero number reading from the left."), 5, 8, true);
    text(20, 290, QStringLiteral("The number is also rounded as necessary."), 5, 8, true);
    exampleHeading(25, 190, QStringLiteral("Example."));
    exampleLine(25, 210, QStringLiteral("Decimal Number = 6842.561"));
    exampleLine(25, 225, QStringLiteral("to 5 significant figures."));
}

void NumberConversion::ExponentPage() {
    captionPage();
    text(100, 70, QStringLiteral("Number in Exponent Form. ") + ExponentText, 2, 10, true);
    text(100, 90, QStringLiteral("Ordinary = ") + ordinaryFormText(vb::Val(ExponentText)), 12, 10, true);
    text(20, 260, QStringLiteral("Conversion of number from Exponent to Ordinary form."), 9, 8, true);
    text(20, 275, QStringLiteral("A negative exponent (E) value moves the decimal point"), 9, 8, true);
    text(20, 290, QStringLiteral("n places to the left. Positive exponent n places to the right."), 9, 8, true);
    text(390, 160, QStringLiteral("Format of Exponent Values."), 0, 8, true, drawing::Underlined);
    static const std::array<const char*, 5> kExamples = {"12.3E+6", "55E4.", "55E-4.", "-6.5E5.", "6.5E-5."};
    for (size_t i = 0; i < kExamples.size(); ++i)
        text(440, 175 + 15 * int(i), QString::fromUtf8(kExamples[i]), 0, 8, true);
}

void NumberConversion::StandardFormPage() {
    captionPage();
    double b = BaseNumber == 0 ? 1.23456 : BaseNumber;
    const int n = PlacesIndex;
    QString s = vb::Trim(values::PlainText(b));
    // Standard form needs a base from 1 up to (not including) 10: a whole base such as 6 is one (6 × 10² is 600),
    // but .5 has no figure from 1 to 9 before its point.
    if (std::fabs(b) < 1) {
        if (firstDrawOfChange())
            forms::MsgBox(QStringLiteral("Error. Number you have input is. ") + s +
                              QStringLiteral("  which is not in standard form.") + kLineFeed +
                              QStringLiteral("There should be one digit from 1 to 9 before the decimal point, i.e. 6.4 "
                                             "or 1.234") +
                              kLineFeed + QStringLiteral("See topic Notes."),
                          forms::vbInformation, QStringLiteral("Format error."));
        // No standard form is drawn for it (0.5 × 10² is 50, not 0): the entry stays, the notes below stay.
        text(20, 260, QStringLiteral("Conversion of number from Standard to Ordinary form."), 1, 8, true);
        text(20, 275, QStringLiteral("Positive Power moves decimal point n places to the right."), 1, 8, true);
        text(20, 290, QStringLiteral("Negative Power moves decimal point n places to the left."), 1, 8, true);
        return;
    }
    relabel(*this, 0, values::GeneralText(b));
    const QString index = rounded(double(n));

    const int end =
        100 +
        text(100, 50, QStringLiteral("Number in Standard Form = ") + s + QStringLiteral(" ") + timesTen(), 2, 10, true);
    text(end + 1, 45, index, 12, 8, true);
    text(150, 75, QStringLiteral("Index = ") + index, 12, 8, true);

    const int steps = std::abs(n);
    int x = n >= 0 ? 190 : vb::cint((440.0 - 20.0 * steps) / 2 - 30);
    // Nine factors after the longest base (9.99999999) would run past the right edge from x 190: the line then
    // starts further left, so that it ends inside the picture.
    kit::draw([&] {
        const int width = drawing::SubSupTextWidth(QStringLiteral("=  ") + vb::LTrim(s), 10, true) +
                          steps * (5 + drawing::SubSupTextWidth(n >= 0 ? timesTen() : divideByTen(), 10, true));
        if (x + drawing::XOffset + width > 690) x = std::max(20, 690 - drawing::XOffset - width);
    });
    x += text(x, 95, QStringLiteral("=  ") + vb::LTrim(s), 9, 10, true);
    for (int i = 0; i < steps; ++i) x += 5 + text(x + 5, 95, n >= 0 ? timesTen() : divideByTen(), 9, 10, true);

    text(100, 125, QStringLiteral("Ordinary form = ") + vb::LTrim(ordinaryFormText(std::pow(10.0, n) * b)), 5, 10,
         true);
    text(20, 260, QStringLiteral("Conversion of number from Standard to Ordinary form."), 1, 8, true);
    text(20, 275, QStringLiteral("Positive Power moves decimal point n places to the right."), 1, 8, true);
    text(20, 290, QStringLiteral("Negative Power moves decimal point n places to the left."), 1, 8, true);
    exampleHeading(525, 190, QStringLiteral("Example."));
    exampleLine(525, 210, QStringLiteral("Decimal Number = 4.3"));
    exampleLine(525, 225, QStringLiteral("index 4."));
    exampleHeading(525, 240, QStringLiteral("Equation Editor."));
    exampleLine(525, 260, QStringLiteral("4.3 ") + times() + QStringLiteral(" 10^4"));
}

void NumberConversion::OrdinaryToStandardPage() {
    captionPage();
    QString s = values::GeneralText(OrdinaryNumber);
    if (vb::Val(s) == 0) s = values::GeneralText(1.23456);
    text(100, 50, QStringLiteral("Number in Ordinary Form. ") + ordinaryFormText(vb::Val(s)), 12, 10, true);
    relabel(*this, 0, vb::Trim(ordinaryFormText(vb::Val(s))));

    const StandardForm f = toStandardForm(s);
    const QString m = values::PlainText(vb::Val(f.mantissa));
    const int end =
        100 + text(100, 110, QStringLiteral("Standard Form.") + m + QStringLiteral(" ") + timesTen(), 1, 10, true);
    text(end + 1, 105, values::PlainText(f.index), 1, 8, true);
    text(20, 275, QStringLiteral("Multiplying by 10 to a negative index is the"), 5, 8, true);
    text(20, 290, QStringLiteral("same as dividing by 10 to the positive index."), 5, 8, true);

    if (f.index != 0) {
        const int colour = f.index < 0 ? 4 : 1;
        const QString factor = f.index < 0 ? divideByTen() : timesTen();
        // Ten factors and more (99999999999) would run off the picture at the usual spacing: the factors then close
        // up, and the fourteen of 999999999999999 are written smaller as well.
        int gap = 10;
        int size = 10;
        kit::draw([&] {
            const int room = 680 - 100 - drawing::SubSupTextWidth(QStringLiteral("= ") + m, 10, true);
            auto fits = [&] { return std::abs(f.index) * (gap + drawing::SubSupTextWidth(factor, size, true)) <= room; };
            while (gap > 2 && !fits()) --gap;
            if (fits()) return;
            gap = 10;
            while (size > 6 && !fits()) --size;
            while (gap > 2 && !fits()) --gap;
        });
        int x = 100 + text(100, 80, QStringLiteral("= ") + m, colour, 10, true);
        for (int i = 0; i < std::abs(f.index); ++i) x += gap + text(x + gap, 80, factor, colour, size, true);
    }

    // Ten to the power 0 is 1 and to the power 1 is 10.
    int x = 450 + text(450, 290, QStringLiteral("Note: 10"), 0, 8, true);
    x += text(x, 287, QStringLiteral("0"), 0, 7, true);
    x += 5 + text(x + 5, 290, QStringLiteral("= 1 and 10"), 0, 8, true);
    x += text(x, 287, QStringLiteral("1"), 0, 7, true);
    text(x + 5, 290, QStringLiteral("= 10"), 0, 8, true);

    exampleHeading(25, 190, QStringLiteral("Example."));
    exampleLine(25, 210, QStringLiteral("Decimal Numbers = 46256.25  :  0.2356"));
}

}  // namespace topics::numbers
