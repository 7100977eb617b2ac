// The binary numbers window: its pages, value buttons and their limits, and the theory notes.
#include "topics/datastructures/BinaryNumbers.h"

#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Controls.h"
#include "values/Conversions.h"
#include "values/Formatting.h"
#include "values/LimitInput.h"
#include "values/ValueEntry.h"

#include <cmath>

namespace topics::datastructures {

using kit::Page;
using kit::TheoryNotes;
using kit::ValueButton;

namespace {

constexpr int kTopicNumber = 89;
constexpr int kPictureOffset = 60;

enum NumbersPage : int {
    kSimpleDecimalPage = 0,
    kSimpleBinaryPage = 1,
    kDecimalPage = 2,
    kBinaryPage = 3,
    kOctalFromDecimalPage = 4,
    kOctalPage = 5,
    kHexFromDecimalPage = 6,
    kHexPage = 7,
};

// The entry limits: every decimal and the binary numbers through the range message, the octal number silently.
constexpr double kSimpleDecimalLimit = 255;
constexpr double kSimpleBinaryLimit = 11111111;
constexpr double kDecimalLimit = 1000;
constexpr double kMixedBinaryLimit = 1000000000;
constexpr double kOctalLimit = 1000000;

QString rounded(double v) {
    return values::DecimalText(v, 1);
}
QString unrounded(double v) {
    return values::DecimalText(v, 0);
}

using W = BinaryNumbers;
const Page kPageTable[] = {
    {.title = "Simple Decimal To Binary.",
     .buttons = {{"Integer <= 255", "Positive Integer No.", &W::SimpleDecimalValue, rounded}},
     .xOffset = kPictureOffset},
    {.title = "Simple Binary to Decimal.",
     .buttons = {{"Binary Value", "Binary No.", &W::SimpleBinaryText, kit::kAsTyped}},
     .xOffset = kPictureOffset},
    {.title = "Decimal To Binary.",
     .buttons = {{"Decimal No.", "Positive Decimal No.", &W::DecimalValue, rounded}},
     .xOffset = kPictureOffset},
    {.title = "Binary to Decimal.",
     .tools = kit::kCalculationTools,
     .buttons = {{"Binary No.", "Mixed Binary No.", &W::MixedBinaryValue, nullptr}},
     .xOffset = kPictureOffset,
     .calcboxHeight = 247},
    {.title = "Decimal to Octal.",
     .buttons = {{"Decimal No.", "Positive Decimal No.", &W::DecimalValue, unrounded}},
     .xOffset = kPictureOffset},
    {.title = "Octal to Decimal.",
     .tools = kit::kCalculationTools,
     .buttons = {{"Octal No.", "Octal.", &W::OctalValue, nullptr}},
     .xOffset = kPictureOffset,
     .calcboxHeight = 247},
    // The page works the unrounded digits, so its label shows them too.
    {.title = "Decimal to Hexadecimal.",
     .buttons = {{"Decimal No.", "Positive Decimal No.", &W::DecimalValue, unrounded}},
     .xOffset = kPictureOffset},
    {.title = "Hexadecimal to Decimal.",
     .tools = kit::kCalculationTools,
     .buttons = {{"Hex No.", "Hexadecimal.", &W::HexNumberText, kit::kAsTyped}},
     .xOffset = kPictureOffset,
     .calcboxHeight = 300},
};

const TheoryNotes kNotes[] = {
    {"This example converts whole numbers. On a computer the binary equivalent is found by repeated division by "
     "two: the remainder is always 1 or 0.",
     "Read the result from the bottom to the top: the top remainder is the least significant binary digit.",
     "Zeros are inserted on the left so that the output is always an eight-bit byte, which makes numbers easier to "
     "compare.",
     nullptr},
    {"To convert a whole binary number to decimal, list the weights 1, 2, 4, 8 ... 128 of its eight positions, multiply "
     "each digit by its weight and add the products.",
     "The zero positions can be left out of the sum, but every position has its place value.", nullptr, nullptr},
    {"A decimal number can have an integer part and a fractional part, each converted by its own method. The "
     "integer part is converted by repeated division by two, as before.",
     "The fractional part is multiplied by two: a result of 1 or more gives the binary digit 1, a smaller one 0. "
     "The fraction of each result is multiplied again.",
     "The two binary strings are joined by the binary point. The accuracy is limited only by the space on the "
     "screen, so a limit is usually applied.",
     nullptr},
    {"The value of a binary digit depends on its position; a 0 has the value 0 wherever it stands.",
     "Each place to the left of the binary point raises the weight by a power of two.",
     "Each place to the right of the point lowers it by a power of two, 2 to the power -n. The integer and "
     "fractional parts are joined by the decimal point.",
     "Enter 111.11111111 to see the fractional weights; otherwise keep the fraction to four digits."},
    {"Octal numbers have the base eight, with the digits 0 to 7. The integer and fractional parts are converted to "
     "binary separately.",
     "Zeros are added to make groups of three binary digits: on the most significant side (the left) of the "
     "integer part, and after the last digit (on the right) of the fraction.",
     "Each group is looked up in the table. Octal is more compact than binary, but it is used mainly in specialist "
     "work.",
     nullptr},
    {"Octal to decimal works as binary to decimal does, with the weights 8 to the power n and 8 to the power -n.",
     "Enter 1111.1111 (as octal) to see the position powers, which are added to give the decimal equivalent.", nullptr,
     nullptr},
    {"Decimal to hexadecimal converts the integer and fractional parts separately, first into binary strings.",
     "Zeros are added to divide the strings into groups of four bits, each looked up in the table.",
     "The binary equivalents of the hexadecimal digits become familiar with use.", nullptr},
    {"Hexadecimal numbers represent very large or very small numbers with few digits.",
     "Conversion to decimal works as for binary with the base sixteen: the digits 0 to 9, then A to F, are each "
     "multiplied by their weighting and added.",
     nullptr, nullptr},
};

}  // namespace

BinaryNumbers::BinaryNumbers()
    : KitWindow({.name = "BinaryNumbers", .topicNumber = kTopicNumber, .heading = "BINARY NUMBERS", .inputs = 4}) {}

std::span<const Page> BinaryNumbers::pages() const {
    return kPageTable;
}

void BinaryNumbers::Form_Load() {
    for (int d = 0; d < 16; ++d) NibbleTable[size_t(d)] = values::HexDigitTable[d];
    KitWindow::Form_Load();
}

void BinaryNumbers::createOwnControls(QWidget*) {
    kit::layOutRowPanel(*this);
}

void BinaryNumbers::presetDefaults(int) {
    DecimalValue = 25.479;
    SimpleDecimalValue = 125;
    OctalValue = 127.521;
    OctalDigits = QStringLiteral("127.521");
    HexNumberText = QStringLiteral("AA23.16");
    MixedBinaryValue = 1101.101;
    MixedBinaryDigits = QStringLiteral("1101.101");
    SimpleBinaryText = values::GeneralText(11011011.0);
}

QString BinaryNumbers::labelOf(int page) const {
    switch (page) {
        case kSimpleBinaryPage:
            return values::EightBitText(vb::checkedInt32(vb::Val(SimpleBinaryText)));
        case kBinaryPage:
            // Every digit the entry holds: cutting the text from the left would drop the most significant ones.
            return MixedBinaryDigits;
        case kOctalPage:
            return OctalDigits + QStringLiteral("o");
        case kHexPage:
            return values::HexText(HexNumberText);
        default:
            return {};
    }
}

void BinaryNumbers::setUpPage(int page) {
    // The text and digit values show in their own forms, which the button table's formatters do not know.
    const QString label = labelOf(page);
    if (!label.isEmpty()) kit::relabel(*this, 0, label);
}

void BinaryNumbers::valueEntered(int page, int index) {
    if (index != 0) return;
    switch (page) {
        case kSimpleDecimalPage:
            SimpleDecimalValue = std::floor(std::fabs(SimpleDecimalValue));
            kit::limitEntered(SimpleDecimalValue, kSimpleDecimalLimit, -1);
            break;
        case kSimpleBinaryPage: {
            double v = std::fabs(vb::Val(SimpleBinaryText));
            kit::limitEntered(v, kSimpleBinaryLimit, -1);
            SimpleBinaryText = values::GeneralText(v);
            kit::relabel(*this, 0, labelOf(page));
            break;
        }
        case kDecimalPage:
        case kOctalFromDecimalPage:
        case kHexFromDecimalPage:
            DecimalValue = std::fabs(DecimalValue);
            kit::limitEntered(DecimalValue, kDecimalLimit, -1);
            break;
        case kBinaryPage: {
            // The digits as entered, not the single-precision value's text, which turns into exponent form.
            MixedBinaryValue = std::fabs(MixedBinaryValue);
            MixedBinaryDigits = entryDigits(values::InputValueText());
            bool limited = values::limitedValue(vb::Val(MixedBinaryDigits), kMixedBinaryLimit, -1).has_value();
            if (limited) {
                MixedBinaryValue = double(kMixedBinaryLimit);
                MixedBinaryDigits = values::GeneralText(kMixedBinaryLimit);
            } else if (MixedBinaryDigits.size() > kToDecimalCharacters) {
                // The page works the digits it can show: the entry keeps those, and says so, rather than the
                // label holding digits the result leaves out.
                MixedBinaryDigits = MixedBinaryDigits.left(kToDecimalCharacters);
                MixedBinaryValue = vb::Val(MixedBinaryDigits);
                limited = true;
            }
            kit::relabel(*this, 0, labelOf(page));
            if (limited)
                forms::MsgBox(values::limitPhrase(-1) + MixedBinaryDigits, forms::vbOKOnly,
                              QStringLiteral("Input range limited."));
            break;
        }
        case kOctalPage: {
            OctalValue = std::fabs(OctalValue);
            OctalDigits = entryDigits(values::InputValueText());
            // The restriction is told, as on the other pages: the page works another number than the one typed.
            bool limited = vb::Val(OctalDigits) > kOctalLimit;
            if (limited) {
                OctalValue = double(kOctalLimit);
                OctalDigits = values::GeneralText(kOctalLimit);
            } else if (OctalDigits.size() > kToDecimalCharacters) {
                // As on the binary page: the entry keeps the digits the page works, and says so.
                OctalDigits = OctalDigits.left(kToDecimalCharacters);
                OctalValue = vb::Val(OctalDigits);
                limited = true;
            }
            kit::relabel(*this, 0, labelOf(page));
            if (limited)
                forms::MsgBox(values::limitPhrase(-1) + OctalDigits, forms::vbOKOnly,
                              QStringLiteral("Input range limited."));
            break;
        }
        default:
            break;
    }
}

void BinaryNumbers::TheoryButton() {
    if (page() == kHexPage) {
        showTheory(
            std::array<QString, 4>{QString::fromUtf8(kNotes[kHexPage][0]), QString::fromUtf8(kNotes[kHexPage][1]),
                                   QStringLiteral("A = 10, B = 11, C = 12 and so on. In the default example A ") +
                                       vb::Chr(215) + QStringLiteral(" 4096 = 40960"),
                                   QString()});
        return;
    }
    showPageTheory(kNotes);
}

void BinaryNumbers::drawPage(int page) {
    switch (page) {
        case kSimpleDecimalPage:
            DrawSimpleDecimalToBinary();
            break;
        case kSimpleBinaryPage:
            DrawSimpleBinaryToDecimal();
            break;
        case kDecimalPage:
            DrawDecimalToBinary();
            break;
        case kBinaryPage:
            DrawBinaryToDecimal();
            break;
        case kOctalFromDecimalPage:
            DrawDecimalToOctal();
            break;
        case kOctalPage:
            DrawOctalToDecimal();
            break;
        case kHexFromDecimalPage:
            DrawDecimalToHexadecimal();
            break;
        case kHexPage:
            DrawHexadecimalToDecimal();
            break;
        default:
            break;
    }
}

}  // namespace topics::datastructures
