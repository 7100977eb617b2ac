// Combinational logic: adders, decoder, encoder, multiplexer, masking and parity, each node worked out afresh from
// the window's inputs at every drawing.
#include "topics/digital/CombinationalLogic.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Logic.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/digital/BinaryWord.h"
#include "topics/digital/DigitalFrame.h"
#include "values/Conversions.h"
#include "values/DigitColumns.h"
#include "values/Formatting.h"

#include <QPoint>
#include <array>
#include <cmath>

namespace topics::digital {

namespace sym = drawing::symbols;

namespace {

constexpr const char* kName = "CombinationalLogic";
using W = CombinationalLogic;

QString digitLabel(double digit) {
    return values::DecimalText(digit, -1);
}

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table =
        framePages(kName, {
                              {.title = "Half Adder.", .triggers = {kShown, kShown}},
                              {.title = "Full Adder.", .triggers = {kShown, kShown, kShown}},
                              {.title = "Parallel Adder.",
                               .triggers = kNoTriggers,
                               .buttons = {{"1st Binary No.", "Binary No.", &W::FirstNumber, binaryWordText},
                                           {"2nd Binary No.", "Binary No.", &W::SecondNumber, binaryWordText}}},
                              {.title = "2-4 Line Binary Decoder.", .triggers = {kShown, kShown}},
                              {.title = "Decimal to BCD Encoder.",
                               .triggers = kNoTriggers,
                               .buttons = {{"No. 0 - 9", "Positive Integer No.", &W::DecimalDigit, digitLabel}}},
                              {.title = "Binary Multiplexer.",
                               .triggers = {kShown, kShown},
                               .buttons = {{"1 Byte Data", "Binary No.", &W::FirstNumber, binaryWordText}}},
                              {.title = "Data Masking.",
                               .triggers = kNoTriggers,
                               .buttons = {{"1 Byte Data", "Binary No.", &W::DataByte, binaryWordText},
                                           {"1 Byte Mask", "Binary No.", &W::MaskByte, binaryWordText}}},
                              {.title = "Adding a Data Parity Bit.",
                               .triggers = kNoTriggers,
                               .buttons = {{"1 Byte Data", "Binary No.", &W::FirstNumber, binaryWordText}}},
                          });
    return table;
}

// The largest value each page's value button takes.
struct EntryLimit {
    int page, index;
    double limit;
};
constexpr EntryLimit kLimits[] = {
    {W::ParallelAdder, 0, 1111},   {W::ParallelAdder, 1, 1111},   {W::BcdEncoder, 0, 9}, {W::Multiplexer, 0, 1111},
    {W::DataMasking, 0, 11111111}, {W::DataMasking, 1, 11111111}, {W::Parity, 0, 1111},
};

void gate(void (*symbol)(int, int), int x, int y) {
    draw([&] { symbol(x, y); });
}

void smallAndGate(int x, int y) {
    draw([&] { sym::SmallAndGateSymbol(x, y); });
}

void digitColumns(int x, int y, const QString& digits, int colour) {
    draw([&] { values::PrintDigitColumns(x, y, digits, colour); });
}

void textVertically(int x, int y, const QString& s, int colour) {
    draw([&] { drawing::PrintTextVertically(x, y, s, colour, -1); });
}

// ---- The adders ----

// One half adder: an exclusive-OR for the sum and an AND for the carry, A and B fanned out to both.
void HalfAdderCircuit(int x, int y) {
    gate(sym::XorGateSymbol, x - 43, y - 22);
    gate(sym::AndGateSymbol, x - 33, y + 60);
    commands(x - 140, y - 35, QStringLiteral("c0 R66 L30 D107 R40 L10 BU25 nr20 U57 L65 br192 bd70"));
}

void PrintAdditionTableRow(int y, const QString& b, const QString& a, const QString& carry, const QString& sum,
                           int colour) {
    centredText(365, y, b, colour);
    centredText(413, y, a, colour);
    centredText(460, y, carry, colour);
    centredText(508, y, sum, colour);
}

// One stage of the parallel adder, stage "1" the half adder at the top.
void AdderStage(int x, int y, const QString& stage) {
    const bool half = stage == QLatin1String("1");
    box(0, x, y, 50, 37, 0, drawing::kShadowFilledBox);
    box(0, x, y, 50, 37, half ? 14 : 11, drawing::kFilledBox);
    text(x + 12, y + 8, half ? QStringLiteral("Half") : QStringLiteral("Full"), 0);
    text(x + 12, y + 17, QStringLiteral("Adder"), 0);
    if (!half) {
        text(x - 50, y + 7, QStringLiteral("D") + stage, 9);
        text(x - 50, y + 20, QStringLiteral("D") + stage, 12);
        text(x + 80, y + 4, QStringLiteral("Sum"), 2);
        text(x + 80, y + 28, QStringLiteral("Cout"), 5);
        text(x - 50, y - 5, QStringLiteral("Cin"), 5);
    }
    if (stage != QLatin1String("4")) commands(x + 51, y + 30, QStringLiteral("C5 R10 D13 L73 D15 R10"));
    commands(x - 1, y + 8, QStringLiteral("BD10 C9 L108 BR28 C12 BD13 R80"));
    dot(x - 83, y + 31, 12);
    dot(x - 110, y + 18, 9);
    dot(x + 132, y + 16, 2);
    commands(x + 52, y + 16, QStringLiteral("C2 R80"));
}

// The two words added column by column as on paper, with the carry digits and the stage outputs.
void AddBinaryWords(const QString& first, const QString& second) {
    digitColumns(330, 242, first, 9);
    digitColumns(330, 257, second, 12);
    const ColumnSum result = addColumns(first, second);
    line(0, 330, 283, -80, 0, 0);
    line(0, 330, 298, -80, 0, 0);
    digitColumns(330, 285, result.sum, 2);
    // The carry out of each column stands over the next column to its left; a 0 is written in white.
    for (int i = 1; i <= 8 && i <= result.carries.size(); ++i) {
        const bool one = result.carries.at(i - 1) == QLatin1Char('1');
        text(251 + 9 * (i - 1), 300, QString(result.carries.at(i - 1)), one ? 4 : 15, 8, true);
    }
    const auto digitAt = [](const QString& s, qsizetype i) { return i >= 0 && i < s.size() && s.at(i) == '1'; };
    for (int bit = 0; bit < 4; ++bit)
        oneZeroBox(400, 40 + 50 * bit, 2, digitAt(result.sum, result.sum.size() - 1 - bit));
    for (int bit = 0; bit < 3; ++bit) oneZeroBox(370, 58 + 50 * bit, 5, digitAt(result.carries, 7 - bit));
    const bool msb = digitAt(result.carries, 4);
    oneZeroBox(370, 208, 5, msb);
    if (msb) horizontalDimension(400, 215, 85, 5, QStringLiteral("MSB added in result."), true, false);
}

// ---- The encoder ----

struct Branch {
    int height, run, litRun;
};
struct EncoderInput {
    std::vector<Branch> branches;
    std::vector<QPoint> junctions;
};
// Digit k's branches into the OR gates of its BCD bits (1's at the top), and the junctions of its lower branches.
const std::array<EncoderInput, 9> kEncoderInputs = {{
    {{{37, 333, 333}}, {}},
    {{{87, 300, 304}}, {}},
    {{{43, 270, 274}, {95, 270, 274}}, {{107, 95}}},
    {{{137, 238, 238}}, {}},
    {{{50, 209, 209}, {145, 208, 209}}, {{171, 145}}},
    {{{105, 176, 176}, {154, 176, 176}}, {{203, 154}}},
    {{{56, 144, 144}, {112, 144, 144}, {162, 142, 142}}, {{235, 112}, {235, 162}}},
    {{{187, 109, 109}}, {}},
    {{{62, 78, 81}, {212, 78, 81}}, {{299, 212}}},
}};

void encoderInput(int digit, bool lit) {
    const EncoderInput& in = kEncoderInputs[size_t(digit - 1)];
    const int x = 32 * digit + 11, colour = lit ? 12 : 0;
    for (const Branch& b : in.branches) {
        line(0, x, 225, 0, b.height - 225, colour);
        line(0, x, b.height, lit ? b.litRun : b.run, 0, colour);
    }
    dot(x, 225, lit ? 12 : 7);
    for (const QPoint& j : in.junctions) smallDot(j.x(), j.y(), lit ? 12 : 0);
}

}  // namespace

CombinationalLogic::CombinationalLogic() : KitWindow(digitalFrame(kName)) {}

std::span<const Page> CombinationalLogic::pages() const {
    return pageTable();
}

void CombinationalLogic::createOwnControls(QWidget*) {
    layOutDigitalPanel(*this, digitalWindow(kName).layout);
}

void CombinationalLogic::presetDefaults(int) {
    InputA = true;
    InputB = false;
    CarryIn = false;
    FirstNumber = 1101;
    SecondNumber = 1100;
    DecimalDigit = 6;
    DataByte = 10011011;
    MaskByte = 11001111;
}

void CombinationalLogic::valueEntered(int page, int index) {
    for (const EntryLimit& l : kLimits)
        if (l.page == page && l.index == index) {
            double& value = this->*currentPage().buttons[size_t(index)].value;
            value = std::fabs(value);
            limitEntered(value, l.limit, -1);
        }
}

void CombinationalLogic::Trigger_Click(int index) {
    shell::CurrentForm = this;
    bool* const inputs[] = {&InputA, &InputB, &CarryIn};
    flipInput(index, inputs);
    results();
}

void CombinationalLogic::drawPage(int page) {
    switch (page) {
        case HalfAdder:
            HalfAdderPage();
            break;
        case FullAdder:
            FullAdderPage();
            break;
        case ParallelAdder:
            ParallelAdderPage();
            break;
        case Decoder:
            DecoderPage();
            break;
        case BcdEncoder:
            BcdEncoderPage();
            break;
        case Multiplexer:
            MultiplexerPage();
            break;
        case DataMasking:
            DataMaskingPage();
            break;
        case Parity:
            ParityPage();
            break;
        default:
            break;
    }
}

void CombinationalLogic::TheoryButton() {
    static const std::array<const char*, 4> kTheory[8] = {
        {"The half-adder is a circuit that can produce a SUM and generate a CARRY through the addition of one pair "
         "of logic bits.",
         "The Exclusive OR output goes to logic 1 when either, but not both inputs A and B are HIGH. This will sum "
         "two bits 0 and 1 or 1 and 0.",
         "The AND gate generates the carry-out when both inputs are at logic 1, at which time the Exclusive OR gate "
         "output goes to logic 0.",
         nullptr},
        {"The full-adder enables a carry-in bit to be entered from a preceding addition.",
         "The circuit is built around two half-adders and an OR gate. Follow the truth table of each gate for every "
         "combination of the inputs A, B and Carry in to see how the Sum and the Carry out are produced.",
         "A parallel adder can be built up from any number of full adders cascaded together, where the carry-out "
         "becomes the carry-in for the next pair of bits to be added.",
         nullptr},
        {"The parallel-adder for N bits is made up of a half-adder and N - 1 full-adders, each will add a parallel pair of bits "
         "(every bit of both words is presented at the same time, hence parallel).",
         "Beginning with the least significant bit. The carry-out of each stage becomes the carry-in of the next, "
         "and the carry-out of the last stage becomes the most significant bit of the result.",
         "It is important to make the last carry out, the most significant bit of the sum. In a microprocessor the "
         "last carry is held in the carry flag, the ninth bit of a result that has gone past 255 in an eight-bit "
         "accumulator.",
         "Parallel adders can be any number of bits wide, i.e. 8, 16, 32 etc."},
        {"The decoder circuit is commonly used for memory addressing. The two address bits A0 and A1 have four "
         "possible combinations, each of which selects one of the four output lines.",
         "Adding one more address bit doubles the no of lines that can be selected. Three address bits select one "
         "of eight lines and four bits one of sixteen, giving the 2 - 4, 3 - 8 and 4 - 16 line decoders.",
         nullptr, nullptr},
        {"Encoding information is changing it from one number representation to another, For example, converting a "
         "decimal value to a BCD code. Logic circuits called encoders are used to determine the BCD value.",
         "The output of each OR gate will go to logic 1 when any input is taken HIGH. Decimal zero is the Default "
         "State, BCD 0000.",
         nullptr, nullptr},
        {"The multiplexer operates as a data selector. Switch inputs A0 and A1 have four possible combinations, each "
         "of which enables one of the four AND gates.",
         "The inverters generate the four switch states. The AND gates will output logic 1 when all the inputs are "
         "HIGH. The OR gate acting as a logic combining point.",
         nullptr, nullptr},
        {"The purpose of a data-mask is to enable individual bits within a register to be selected. The mask is a "
         "series of AND gates, each of which outputs a 1 only when both its data and its mask input are HIGH.",
         "If a data input bit is set to logic 0 this is present at the output irrespective of the mask status.",
         nullptr, nullptr},
        {"As a method of protection against errors during data transmission, additional parity bits are added to "
         "the data stream.",
         "Detection of an even number of bits in the receiver on a system designed for ODD PARITY would be flagged as "
         "an error. The exclusive-OR gates output logic 1 only when one of their inputs is HIGH, and the NOT gate "
         "turns the even parity bit into the odd one.",
         "Odd parity always ensures that at least one bit is at logic 1 this includes a logic 0 input. This pulse "
         "can then also be used for synchronisation purposes.",
         "Adding more Exclusive OR gates enables data words greater than four bits to be checked."},
    };
    const int p = page();
    showTheory(p >= 0 && p < 8 ? kTheory[p] : std::array<const char*, 4>{});
}

// ---- Page 0 ----

void CombinationalLogic::HalfAdderPage() {
    captionPage();
    captionTrigger(*this, 0, InputA, "A = 0", "A = 1");
    captionTrigger(*this, 1, InputB, "B = 0", "B = 1");
    labels({{"Binary Addition Rules.", 400, 190},
            {"0 + 0 = 0", 400, 212},
            {"0 + 1 = 1", 400, 234},
            {"1 + 0 = 1", 400, 256},
            {"1 + 1 = 0   carry 1", 400, 278}},
           5, 8, true);
    HalfAdderCircuit(220, 100);
    for (const QPoint& p : {QPoint(76, 65), QPoint(76, 90), QPoint(290, 78), QPoint(290, 160)}) dot(p.x(), p.y(), 4);
    smallDot(116, 65, 0);
    smallDot(146, 90, 0);
    labels({{"A", 80, 45}, {"B", 80, 98}}, 9, 8, false);
    labels({{"SUM", 290, 62}, {"CARRY", 290, 142}}, 12, 8, false);

    box(345, 67, 198, 88, 5, true);
    for (int y : {83, 97, 111, 125, 139}) line(0, 345, y, 198, 0, 0);
    for (int x : {392, 440, 488}) line(0, x, 83, 0, 72, 0);
    text(400, 68, QStringLiteral("Addition Table"), 15);
    PrintAdditionTableRow(84, QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("Carry"), QStringLiteral("Sum"),
                          15);
    const auto row = [](int r, int colour) {
        const bool b = (r & 2) != 0, a = (r & 1) != 0;
        const HalfAdderLevels out = halfAdder(a, b);
        PrintAdditionTableRow(98 + 14 * r, levelText(b), levelText(a), levelText(out.carry), levelText(out.sum),
                              colour);
    };
    for (int r = 0; r < 4; ++r) row(r, 15);

    text(50, 60, levelText(InputA), 4, 8, true);
    text(50, 85, levelText(InputB), 4, 8, true);
    const HalfAdderLevels out = halfAdder(InputA, InputB);
    text(300, 85, levelText(out.sum), 1, 8, true);
    text(300, 170, levelText(out.carry), 1, 8, true);
    row(decoderLine(InputA, InputB), 14);
}

// ---- Page 1 ----

void CombinationalLogic::FullAdderPage() {
    captionPage();
    HalfAdderCircuit(160, 100);
    HalfAdderCircuit(360, 113);
    commands(286, 150,
             QStringLiteral("c0 D50 L263 BR262 BU97 c15 L80 BR51 BU5 c0 D10 BL30 BD52 D60 R200 u11 bu25 u12"));
    // Either half adder's carry makes the carry out: the two never carry together.
    gate(sym::OrGateSymbol, 457, 197);
    for (const QPoint& p : {QPoint(16, 65), QPoint(16, 90), QPoint(18, 200), QPoint(430, 91), QPoint(570, 197)})
        dot(p.x(), p.y(), 4);
    for (const QPoint& p : {QPoint(56, 65), QPoint(86, 90), QPoint(256, 78), QPoint(286, 160)})
        smallDot(p.x(), p.y(), 0);
    labels({{"A", 15, 40}, {"B", 15, 103}, {"Carry in", 35, 183}}, 2, 8, true);
    labels({{"Sum", 415, 73}, {"Carry out", 500, 230}}, 12, 8, true);

    box(90, 207, 130, 105, 5, true);
    line(0, 90, 220, 130, 0, 0);
    text(115, 208, QStringLiteral("Full Adder Table"), 15);
    for (const PlainLabel& l : {PlainLabel{"A", 103, 220}, PlainLabel{"B", 123, 220}, PlainLabel{"Cin", 145, 220},
                                PlainLabel{"Sum", 175, 220}, PlainLabel{"Cout", 205, 220}})
        centredText(l.x, l.y, QString::fromUtf8(l.text), 14);

    captionTrigger(*this, 0, InputA, "A = 0", "A = 1");
    captionTrigger(*this, 1, InputB, "B = 0", "B = 1");
    captionTrigger(*this, 2, CarryIn, "Carry in = 0", "Carry in = 1");
    text(30, 50, levelText(InputA), 4, 8, true);
    text(30, 100, levelText(InputB), 4, 8, true);
    text(30, 210, levelText(CarryIn), 4, 8, true);

    const FullAdderLevels out = fullAdder(InputA, InputB, CarryIn);
    text(455, 75, levelText(out.sum), 1, 8, true);
    text(540, 180, levelText(out.carryOut), 1, 8, true);
    box(95, 232 + 10 * fullAdderRow(InputA, InputB, CarryIn), 120, 8, 12, true);
    for (int r = 0; r < 8; ++r) {
        const bool a = (r & 1) != 0, b = (r & 2) != 0, c = (r & 4) != 0;
        const FullAdderLevels row = fullAdder(a, b, c);
        const int y = 230 + 10 * r;
        text(100, y, levelText(a), 15);
        text(120, y, levelText(b), 15);
        text(140, y, levelText(c), 15);
        text(170, y, levelText(row.sum), 15);
        text(200, y, levelText(row.carryOut), 15);
    }
    oneZeroBox(215, 145, 9, out.firstCarry);
    oneZeroBox(230, 60, 9, out.firstSum);
    oneZeroBox(420, 157, 9, out.secondCarry);
}

// ---- Page 2 ----

void CombinationalLogic::ParallelAdderPage() {
    captionPage();
    text(330, 34, QStringLiteral("Sum"), 2);
    text(200, 36, QStringLiteral("D1"), 9);
    text(200, 50, QStringLiteral("D1"), 12);
    for (int stage = 1; stage <= 4; ++stage) AdderStage(250, 30 + 50 * (stage - 1), QString::number(stage));
    commands(302, 210, QStringLiteral("C5 R5 D15 R70"));
    dot(380, 225, 5);
    labels({{"Binary Addition Rules.", 530, 60},
            {"0 + 0 = 0", 530, 75},
            {"0 + 1 = 1", 530, 90},
            {"1 + 0 = 1", 530, 105},
            {"1 + 1 = 0 carry 1", 530, 120},
            {"1 + 1 + 0 = 0 carry 1", 530, 135},
            {"1 + 1 + 1 = 1 carry 1", 530, 150}},
           8, 8, false);
    labels({{"Least significant bits.", 10, 55},
            {"Most significant bits.", 10, 205},
            {"Only four least significant bits", 450, 295},
            {"are used as inputs in this example.", 450, 305}},
           0, 7, false);
    const BinaryWord first = binaryWord(FirstNumber), second = binaryWord(SecondNumber);
    for (int bit = 0; bit < 4; ++bit) {
        oneZeroBox(110, 43 + 50 * bit, 9, first.bit(bit));
        oneZeroBox(137, 55 + 50 * bit, 12, second.bit(bit));
    }
    text(120, 242, QStringLiteral("1st Binary number."), 9);
    text(120, 257, QStringLiteral("2nd Binary number."), 12);
    text(120, 285, QStringLiteral("Addition Result."), 2);
    text(120, 300, QStringLiteral("Carry digits."), 5);
    vb::skip([&] { AddBinaryWords(first.digits, second.digits); });
}

// ---- Page 3 ----

void CombinationalLogic::DecoderPage() {
    captionPage();
    gate(sym::InverterSymbol, 60, 28);
    gate(sym::InverterSymbol, 60, 60);
    dot(55, 28, 4);
    dot(55, 60, 4);
    for (const QPoint& p : {QPoint(95, 28), QPoint(75, 60), QPoint(95, 102), QPoint(75, 177)})
        smallDot(p.x(), p.y(), 4);
    smallDot(196, 52, 2);
    smallDot(205, 77, 2);
    commands(163, 28, QStringLiteral("C2 R33 D24 R30 L30 D100 R30"));
    commands(163, 60, QStringLiteral("C2 r41 D17 R50 L50 D50 R50"));
    commands(95, 28, QStringLiteral("C4 D74 R164 L164 D100 R164"));
    commands(75, 60, QStringLiteral("C4 D117 R184 L184 D50 R184"));
    for (int n = 0; n < 4; ++n) gate(sym::AndGateSymbol, 255, 65 + 50 * n);
    commands(331, 65, QStringLiteral("C5 R100 BD50 L100 BD50 R100 BD50 L100"));
    for (int n = 0; n < 4; ++n) dot(432, 65 + 50 * n, 5);
    labels({{"A0", 15, 20}, {"A1", 15, 52}}, 4, 8, false);

    oneZeroBox(35, 20, 4, InputA);
    oneZeroBox(150, 15, 2, !InputA);
    captionTrigger(*this, 0, InputA, "A0 = 0", "A0 = 1");
    oneZeroBox(35, 52, 4, InputB);
    oneZeroBox(150, 47, 2, !InputB);
    captionTrigger(*this, 1, InputB, "A1 = 0", "A1 = 1");

    const int n = decoderLine(InputA, InputB);
    oneZeroBox(350, 50 + 50 * n, 5, true);
    text(400, 50 + 50 * n,
         QStringLiteral("Selected line... Address = ") + levelText(InputB) + QStringLiteral(" ") + levelText(InputA),
         5);
}

// ---- Page 4 ----

void CombinationalLogic::BcdEncoderPage() {
    captionPage();
    for (int n = 0; n < 4; ++n) gate(sym::OrGateSymbol, 362, 50 + 50 * n);
    for (int k = 1; k <= 9; ++k) text(32 * k, 230, values::NumberText(double(k), 0), 9, 10, true);
    for (int k = 1; k <= 9; ++k) encoderInput(k, false);
    textVertically(540, 70, QStringLiteral("BCD Output"), 4);
    text(130, 250, QStringLiteral("Decimal Input."), 9, 10, true);
    labels({{"1's", 500, 40}, {"2's", 500, 90}, {"4's", 500, 140}, {"8's", 500, 190}}, 2, 8, true);
    for (int n = 0; n < 4; ++n) dot(472, 50 + 50 * n, 5);

    const QString bits = bcdDigits(DecimalDigit);
    if (bits.isEmpty()) return;
    const int d = int(DecimalDigit);
    if (d > 0) encoderInput(d, true);
    // The boxes from the 1's bit at the top; the text reads 8's first.
    for (int n = 0; n < 4; ++n) oneZeroBox(480, 33 + 50 * n, 4, bits.at(3 - n) == QLatin1Char('1'));
    text(340, 250, QStringLiteral("BCD equiv. ") + bits, 4, 10, true);
}

// ---- Page 5 ----

void CombinationalLogic::MultiplexerPage() {
    captionPage();
    captionTrigger(*this, 0, true, "A0", "A0");
    captionTrigger(*this, 1, true, "A1", "A1");
    for (int n = 0; n < 4; ++n) gate(sym::AndGateSymbol, 250, 65 + 50 * n);
    gate(sym::OrGateSymbol, 437, 140);
    gate(sym::InverterSymbol, 70, 28);
    gate(sym::InverterSymbol, 70, 60);
    dot(64, 28, 5);
    dot(64, 60, 9);
    for (int n = 0; n < 4; ++n) {
        line(0, 60, 77 + 50 * n, 189, 0, 12);
        dot(55, 77 + 50 * n, 12);
    }
    // The select lines: each address and its inverse into the gates that need them.
    line(0, 173, 28, 47, 0, 2);
    lineFromPen(0, 124, 2);
    line(0, 173, 60, 77, 0, 2);
    line(0, 173, 60, 0, 42, 2);
    lineFromPen(77, 0, 2);
    line(0, 100, 28, 0, 174, 5);
    lineFromPen(151, 0, 5);
    line(0, 100, 114, 151, 0, 5);
    line(0, 90, 60, 0, 154, 9);
    lineFromPen(160, 0, 9);
    line(0, 90, 164, 160, 0, 9);
    smallDot(100, 28, 5);
    smallDot(100, 114, 5);
    smallDot(90, 60, 9);
    smallDot(90, 164, 9);
    smallDot(173, 60, 2);
    smallDot(220, 52, 2);
    commands(348, 65, QStringLiteral("c0 R38 D62 nr25 BD25 nr25 D63 L38 BU50 U20 R104 BU10 L104 U20"));
    dot(552, 140, 1);

    text(15, 20, QStringLiteral("A0"), 5, 8, true);
    text(15, 52, QStringLiteral("A1"), 9, 8, true);
    text(500, 160, QStringLiteral("Data out."), 1, 8, true);
    labels({{"D0", 10, 69}, {"D1", 10, 119}, {"D2", 10, 169}, {"D3", 10, 219}}, 12, 8, true);
    labels({{"Only least significant four of eight bits", 350, 280}, {"are used in this example D3 - D0.", 350, 295}},
           0, 8, false);

    const BinaryWord data = binaryWord(FirstNumber);
    for (int n = 0; n < 4; ++n) levelBox(35, 69 + 50 * n, 12, data.bit(n));
    levelBox(35, 20, 5, InputA);
    levelBox(35, 52, 9, InputB);
    for (int n = 0; n < 4; ++n) levelBox(360, 50 + 50 * n, 6, false);
    levelBox(530, 125, 1, false);
    if (multiplexerOutput(data, InputA, InputB)) {
        levelBox(360, 50 + 50 * decoderLine(InputA, InputB), 6, true);
        levelBox(530, 125, 1, true);
    }
}

// ---- Page 6 ----

void CombinationalLogic::DataMaskingPage() {
    captionPage();
    const auto rowY = [](int k) { return 40 + 25 * k; };
    for (int k = 0; k < 8; ++k) {
        const int y = rowY(k);
        const QString name = QStringLiteral("D") + QString::number(k);
        smallAndGate(300, y);
        line(0, 80, y - 6, 199, 0, 0);
        dot(80, y - 6, 12);
        text(30, y - 10, name, 0);
        line(0, 240 - 20 * k, 235, 0, y + 6 - 235, 0);
        lineFromPen(288 - (240 - 20 * k), 0, 0);
        line(0, 338, y, 78, 0, 0);
        text(420, y - 10, name, 0);
    }
    for (int j = 0; j < 8; ++j) dot(100 + 20 * j, 235, 2);
    for (int j = 0; j < 8; ++j) oneZeroBox(95 + 20 * j, 260, 2, false);
    for (int k = 0; k < 8; ++k) {
        oneZeroBox(55, rowY(k) - 10, 12, false);
        oneZeroBox(445, rowY(k) - 10, 5, false);
    }
    text(140, 280, QStringLiteral("Data Mask"), 2, 10, true);
    textVertically(15, 70, QStringLiteral("Data Input"), 12);
    text(320, 250, QStringLiteral("Selected Data Output"), 5, 10, true);

    const BinaryWord data = binaryWord(DataByte), mask = binaryWord(MaskByte);
    const BinaryWord output = maskedWord(data, mask);
    for (int k = 0; k < 8; ++k) {
        if (data.bit(k)) oneZeroBox(55, rowY(k) - 10, 12, true);
        if (mask.bit(k)) oneZeroBox(235 - 20 * k, 260, 2, true);
        if (output.bit(k)) oneZeroBox(445, rowY(k) - 10, 5, true);
    }
}

// ---- Page 7 ----

void CombinationalLogic::ParityPage() {
    captionPage();
    gate(sym::XorGateSymbol, 181, 90);
    gate(sym::XorGateSymbol, 181, 160);
    gate(sym::XorGateSymbol, 323, 125);
    gate(sym::InverterSymbol, 452, 175);
    const int dataY[4] = {77, 102, 147, 172};
    for (int y : dataY) {
        line(0, 60, y, 108, 0, 0);
        dot(60, y, 4);
    }
    commands(293, 90, QStringLiteral("c0 D22 BD25 D23 BU35 BR140 R130 L112 D50"));
    smallDot(451, 125, 0);
    dot(560, 125, 2);
    dot(559, 175, 1);
    labels({{"D0", 10, 72}, {"D1", 10, 97}, {"D2", 10, 142}, {"D3", 10, 167}}, 4, 8, false);
    labels({{"Only least significant D3 - D0", 350, 280}, {"are used in this example.", 350, 295}}, 0, 8, false);
    text(410, 90, QStringLiteral("Even Parity Added."), 2, 8, true);
    text(400, 190, QStringLiteral("Odd Parity Added."), 1, 8, true);

    for (int n = 0; n < 4; ++n) oneZeroBox(30, dataY[n] - 5, 4, false);
    oneZeroBox(305, 90, 12, false);
    oneZeroBox(305, 150, 12, false);
    oneZeroBox(540, 105, 2, false);
    oneZeroBox(540, 160, 1, true);

    const BinaryWord data = binaryWord(FirstNumber);
    for (int n = 0; n < 4; ++n)
        if (data.bit(n)) oneZeroBox(30, dataY[n] - 5, 4, true);
    const ParityLevels parity = parityOf(data);
    if (parity.x1) oneZeroBox(305, 90, 12, true);
    if (parity.x2) oneZeroBox(305, 150, 12, true);
    if (parity.even) {
        oneZeroBox(540, 105, 2, true);
        oneZeroBox(540, 160, 1, false);
    }
    text(300, 215, parity.even ? QStringLiteral("(1)") : QStringLiteral("(0)"), 2, 8, true);
    text(300, 230, parity.even ? QStringLiteral("(0)") : QStringLiteral("(1)"), 1, 8, true);

    text(150, 195, QStringLiteral("Transmitted Data."), 5, 10, true);
    text(150, 215, QStringLiteral("For Even Parity."), 5, 8, true);
    text(150, 230, QStringLiteral("For Odd Parity."), 5, 8, true);
    const QString digits = data.lastDigits(4);
    text(320, 215, digits, 4, 8, true);
    text(320, 230, digits, 4, 8, true);
}

}  // namespace topics::digital
