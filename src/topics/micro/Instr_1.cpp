// Instruction set 1: loads, stores, arithmetic, logic and compare of the accumulator and index registers.
#include "topics/micro/Instr_1.h"

#include "platform/vb/Vb.h"
#include "processor/Executors.h"
#include "processor/Operands.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "values/ValueEntry.h"

#include <QRegularExpression>

namespace topics::micro {

using namespace processor;

namespace {

constexpr int TopicNumber = 102;

const InstructionPage catalogue[] = {
    {"LDA",
     "LDA Load the Accumulator.",
     "LDA. Data replaces previous",
     "accumulator contents.",
     {"AD", "A5", "A9", "BD", "B9", "A1", "B1", "B5"}},
    {"STA",
     "STA Store Accumulator in Memory.",
     "STA. Stores the accumulator",
     "contents at selected address.",
     {"8D", "85", "", "9D", "99", "81", "91", "95"}},
    {"ADC",
     "ADC Add with Carry.",
     "ADC. Adds content of specified",
     "address to Accumulator with carry",
     {"6D", "65", "69", "7D", "79", "61", "71", "75"}},
    {"AND",
     "AND Logical AND.",
     "AND. Logical AND accumulator",
     "and specified data or address.",
     {"2D", "25", "29", "3D", "39", "21", "31", "35"}},
    {"ORA",
     "ORA Inclusive OR with Accumulator.",
     "ORA. Logical OR accumulator",
     "and specified data or address.",
     {"0D", "05", "09", "1D", "19", "01", "11", "15"}},
    {"EOR",
     "EOR Exclusive OR.",
     "EOR. Logical Exclusive OR accum",
     "and specified data or address.",
     {"4D", "45", "49", "5D", "59", "41", "51", "55"}},
    {"CMP",
     "CMP Compare Accumulator.",
     "CMP. Compares accumulator with",
     "specified data, sets flags.",
     {"CD", "C5", "C9", "DD", "D9", "C1", "D1", "D5"}},
    {"SBC",
     "SBC Subtract with Carry.",
     "SBC. Subtracts content of specified",
     "address from accum with borrow.",
     {"ED", "E5", "E9", "FD", "F9", "E1", "F1", "F5"}},
    {"LDX",
     "LDX Load the X Register.",
     "LDX. Data replaces previous",
     "X Register contents.",
     {"AE", "A6", "A2", "", "BE", "", "", "B6"}},
    {"LDY",
     "LDY Load the Y Register.",
     "LDY. Data replaces previous",
     "Y Register contents.",
     {"AC", "A4", "A0", "BC", "", "", "", "B4"}},
    {"STX",
     "STX Store X in Memory.",
     "STX. Stores the X Register",
     "contents at selected address.",
     {"8E", "86", "", "", "", "", "", "96"}},
    {"STY",
     "STY Store Y in Memory.",
     "STY. Stores the Y Register",
     "contents at selected address.",
     {"8C", "84", "", "", "", "", "", "94"}},
};

void (*const executors[])() = {LDAsub, STAsub, ADCsub, ANDsub, ORAsub, EORsub,
                               CMPsub, SBCsub, LDXsub, LDYsub, STXsub, STYsub};

constexpr int LDAPage = 0;
constexpr int LDXPage = 8;
constexpr int LDYPage = 9;
constexpr int STXPage = 10;

// The registers the second and third value buttons load, by row and page.
const RegisterLoadRule registerLoads[] = {
    {1, {1, 2, 3}, {10}, LoadXImmediate},
    {1, {1, 2, 3}, {11}, LoadYImmediate},
    {1, {1, 2, 3}, {}, LoadAImmediate},
    {1, {4, 6, 8}, {0, 1, 9, 10}, LoadXImmediate},
    {1, {4, 6, 8}, {2, 3, 4, 5, 6, 7}, LoadAImmediate},
    {1, {4, 6, 8}, {11}, LoadYImmediate},
    {1, {5, 7}, {0, 1, 8}, LoadYImmediate},
    {1, {8}, {8}, LoadYImmediate},
    {1, {5, 7}, {2, 3, 4, 5, 6, 7}, LoadAImmediate},
    {2, {4, 6, 8}, {2, 3, 4, 5, 6, 7}, LoadXImmediate},
    {2, {4, 6, 8}, {10}, LoadYImmediate},
    {2, {4, 6, 8}, {11}, LoadXImmediate},
    {2, {5, 7}, {2, 3, 4, 5, 6, 7}, LoadYImmediate},
};

using Theory = std::array<const char*, 4>;

const Theory theory[] = {
    {"The LDA instruction uses all the available addressing modes to access data in the RAM, which can then be "
     "loaded directly into the accumulator.",
     "A full description of the addressing modes can be found by selecting Address Modes in the Micro main "
     "menu.",
     "To explore each instruction mode click over the Op-code. Alternatively, the easiest way is to select #data "
     "mode and input directly to the accumulator as this avoids having to concentrate on how the memory location "
     "is being addressed.",
     "To execute the instruction click the LDA button."},
    {"STA or store instruction is the opposite of the LDA instruction.",
     "STA copies the contents of the accumulator to a specified RAM location, using any of the available "
     "addressing modes.",
     "Data cannot be loaded directly into memory, it is first loaded into a register, the accumulator, X or Y, "
     "and copied from there. Note, data is copied, never moved, the original register values remain until overwritten by new "
     "data.",
     "To clear the contents of a register or memory location you must load it with 00h, which is a valid data "
     "value."},
    {"To add the contents of a memory location to the accumulator the arithmetic ADC instruction is used.",
     "The memory location can be addressed in any of the available modes, or data can be added directly. The "
     "accumulator is always updated to hold the result or accumulation of the last arithmetic or logic "
     "instruction.",
     "This instruction sets the carry flag when the sum exceeds FFh (255), the overflow flag V when the signed "
     "result does not fit in eight bits, and Z and N from the result in the accumulator.",
     ""},
    {"The AND function is performed between the accumulator and the selected memory byte or data value. The "
     "result is stored back in the accumulator, overwriting the previous contents.",
     "Explore the instruction by using low values for the accumulator and memory contents, say 04 and 07 for "
     "these locations respectively.",
     "The decimal and binary equivalents shown beside each register make the effect easier to follow than the "
     "hexadecimal values.",
     ""},
    {"The second of our logical instructions is the OR function.",
     "It operates on the same accumulator and memory address contents as for the AND function except this time "
     "applying the OR truth table rules.",
     "", ""},
    {"Exclusive OR is a logical function, performed between the accumulator and data or contents of a selected "
     "memory address.",
     "The rules are, the output from any pair of inputs will be logic 1 if either, but not both inputs are HIGH or "
     "logic 1.",
     "Monitor the binary equivalent strings to make a Bitwise comparison between the register contents.", ""},
    {"CMP compares the contents of a memory location or data with the accumulator and sets the status register "
     "flags. Result zero Z is set. If bit-7 of the comparison is 1 or negative then flag N is set. If the "
     "accumulator is greater than or equals the data or memory location contents the carry flag is set.",
     "This instruction does not update the accumulator.",
     "The three comparison instructions CMP, CPX and CPY can be thought of as a binary subtraction, whose "
     "differences set the flags.",
     ""},
    {"SBC subtracts with borrow the contents of the specified memory location or data from the accumulator. The "
     "result being placed in the accumulator.",
     "The accumulator always holds the result of the last logic or arithmetic operation.",
     "The borrow is the inverse of the carry flag: the carry is set (SEC) before a subtraction, and C = 0 after it "
     "means a borrow occurred.",
     ""},
    {"To change the contents of the X Register, the LDX instruction is executed. The data copied from any memory "
     "address using the appropriate addressing modes.",
     "Data can also be directly input using the #data instruction.", "", ""},
    {"The LDY instruction has the same function as LDX except it is performed on the Y Register.", "", "", ""},
    {"The reverse of LDX is STX which copies the contents of the X Register to a RAM location using any of the "
     "specified addressing modes.",
     "", "", ""},
    {"STY is the same function as STX except it is performed on the Y Register.", "", "", ""},
};

}  // namespace

Instr_1::Instr_1()
    : CatalogueSetFrame("Instr_1", TopicNumber, "INSTRUCTION SET 1", InstructionSet::One, catalogue, executors,
                        registerLoads) {}

void Instr_1::TheoryButton() {
    showTheory(theory[page()]);
}

// LDX and STX index their zero-page operand with Y (B6 and 96), the only two instructions that do.
void Instr_1::enterFirstOperand() {
    if (zeroPageIndexedByY())
        placeOperand([] { vb::skip(ZeroPageYAddress); });
    else
        enterAddressOperand();
}

bool Instr_1::zeroPageIndexedByY() const {
    return AddressingMode == 8 && (page() == LDXPage || page() == STXPage);
}

// A strip's "LDA = 7Ah" or "LDY = 20h" is a value to load before the instruction runs. On the page of the load
// into that same register it would read as the result, which the instruction does not give (LDY F0h,X with
// X = 20h loads AAh), so that entry is left out there.
QString Instr_1::exampleText(int mode) const {
    QString text = CatalogueSetFrame::exampleText(mode);
    const QLatin1String loaded = page() == LDAPage ? QLatin1String("LDA") : page() == LDYPage ? QLatin1String("LDY")
                                                                                                 : QLatin1String();
    if (!loaded.isEmpty()) text.remove(QRegularExpression(QStringLiteral(" : %1 = [0-9A-F]{2}h").arg(loaded)));
    return text;
}

}  // namespace topics::micro
