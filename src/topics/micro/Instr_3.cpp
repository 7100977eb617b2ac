// Instruction set 3: branches, flag instructions, BRK, index steps, RTI, stack, RTS and register transfers.
#include "topics/micro/Instr_3.h"

#include "platform/vb/Vb.h"
#include "processor/AddressingModes.h"
#include "processor/Executors.h"
#include "processor/Operands.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/micro/ProcessorDisplays.h"

namespace topics::micro {

using namespace processor;

namespace {

constexpr int TopicNumber = 104;

struct GroupRow {
    const char* mnemonic;
    const char* opcode;
    const char* description;
};

// The flag button of a row: the flag's name and the flag it toggles. Its caption says what a press does: "Set Carry"
// while C is 0, "Reset Carry" while it is 1.
struct FlagButton {
    std::initializer_list<int> rows;
    const char* name;
    Flag flag;
};

struct Page {
    const char* title;
    bool severalInstructions;
    std::initializer_list<GroupRow> rows;  // a single instruction: its one row, described by the two lines
    const char* line1;
    const char* line2;
    const char* example;  // nullptr: the strip stays empty
    std::initializer_list<FlagButton> flagButtons;
};

const std::initializer_list<FlagButton> flagResets = {{{1}, "Carry", Flag::Carry},
                                                      {{2}, "Decimal", Flag::Decimal},
                                                      {{3}, "Interrupt", Flag::Interrupt},
                                                      {{4}, "Overflow", Flag::Overflow}};

const Page catalogue[] = {
    {"Branching.",
     true,
     {{"BCC", "90", "BCC. Branch if carry clear."},
      {"BCS", "B0", "BCS. Branch if carry set."},
      {"BEQ", "F0", "BEQ. Branch if zero."},
      {"BMI", "30", "BMI. Branch if sign (-)."},
      {"BNE", "D0", "BNE. Branch if not zero."},
      {"BPL", "10", "BPL. Branch if sign (+)."},
      {"BVC", "50", "BVC. Branch if overflow clear."},
      {"BVS", "70", "BVS. Branch if overflow set."}},
     "",
     "",
     "addr 1234h : displacement = #06h or #FAh",
     {{{1, 2}, "Carry", Flag::Carry},
      {{3, 5}, "Zero", Flag::Zero},
      {{4, 6}, "Sign", Flag::Negative},
      {{7, 8}, "Overflow", Flag::Overflow}}},
    {"Clear Flags.",
     true,
     {{"CLC", "18", "CLC. Clear carry flag."},
      {"CLD", "D8", "CLD. Clear decimal flag."},
      {"CLI", "58", "CLI. Clear Interrupt flag."},
      {"CLV", "B8", "CLV. Clear overflow flag."}},
     "",
     "",
     nullptr,
     flagResets},
    {"BRK Break.",
     false,
     {{"BRK", "00", ""}},
     "BRK. Force break. PC + 2, status",
     "stacked, set I, PC from FFFE/FFFF.",
     "Program counter = 1234h ",
     {}},
    {"DEX Decrement X Register.",
     false,
     {{"DEX", "CA", ""}},
     "DEX. Decrements contents of",
     "X Register by one.",
     "LDX #7Ah",
     {}},
    {"INX Increment X Register.",
     false,
     {{"INX", "E8", ""}},
     "INX. Increments contents of",
     "X Register by one.",
     "LDX #55h",
     {}},
    {"DEY Decrement Y Register.",
     false,
     {{"DEY", "88", ""}},
     "DEY. Decrements contents of",
     "Y Register by one.",
     "LDY #CBh",
     {}},
    {"INY Increment Y Register.",
     false,
     {{"INY", "C8", ""}},
     "INY. Increments contents of",
     "Y Register by one.",
     "LDY #DCh",
     {}},
    {"RTI Return from Interrupt.",
     false,
     {{"RTI", "40", ""}},
     "RTI. Return from Interrupt. Status reg,",
     "prog counter popped from stack.",
     "Program Counter =1234h",
     {}},
    {"Push Register Contents.",
     true,
     {{"PHA", "48", "PHA. Push accumulator to stack."}, {"PHP", "08", "PHP. Push status register to stack."}},
     "",
     "",
     "LDA #ABh",
     {}},
    {"Pull Register Contents.",
     true,
     {{"PLA", "68", "PLA. Pull accumulator from stack."}, {"PLP", "28", "PLP. Pull status register from stack."}},
     "",
     "",
     "LDA #00h",
     {}},
    {"RTS Return from Subroutine.",
     true,
     {{"RTS", "60", "RTS. Return from subroutine."}},
     "",
     "",
     "Subroutine location in RAM 034Ah",
     {}},
    {"Set Status Register Flags.",
     true,
     {{"SEC", "38", "SEC. Set Carry."}, {"SED", "F8", "SED. Set Decimal."}, {"SEI", "78", "SEI. Set Interrupt."}},
     "",
     "",
     nullptr,
     flagResets},
    {"Transfer between Registers.",
     true,
     {{"TAX", "AA", "TAX. Accumulator content to X register."},
      {"TAY", "A8", "TAY. Accumulator content to Y Register."},
      {"TSX", "BA", "TSX. Stack pointer to X Register."},
      {"TXA", "8A", "TXA. X Register to accumulator."},
      {"TXS", "9A", "TXS. X Register to stack pointer."},
      {"TYA", "98", "TYA. Y Register to accumulator."}},
     "",
     "",
     "LDA #22h : LDX #8Ch : LDY #34h",
     {}},
};

enum PageNumber : int {
    Branches = 0,
    ClearFlags = 1,
    Break = 2,
    DEXPage = 3,
    INXPage = 4,
    DEYPage = 5,
    INYPage = 6,
    RTIPage = 7,
    Push = 8,
    Pull = 9,
    RTSPage = 10,
    SetFlags = 11,
    Transfers = 12
};

bool worksTheStack(int page) {
    return oneOf(page, {Break, RTIPage, Push, Pull, RTSPage, Transfers});
}

bool hasResetButton(int page) {
    return oneOf(page, {Branches, ClearFlags, Break, SetFlags});
}

void executeFlagPage(int page) {
    switch (page) {
        case Branches:
            Branchsub();
            break;
        case ClearFlags:
            ClearFlagsub();
            break;
        case SetFlags:
            executeSetFlag();
            break;
        default:
            break;
    }
}

using Theory = std::array<const char*, 4>;

const Theory theory[] = {
    {"Branching instructions are conditional on the settings of the various Status Register flags.",
     "There are four flags, which can be set or reset manually to demonstrate each instruction Carry, Zero, Sign "
     "and Overflow.",
     "Select the instruction address and then load the displacement. The displacement (+) forward or (-) backwards "
     "is determined by the most significant bit of the equivalent binary number.",
     "The displacement is a two's complement byte counted from the instruction after the branch (its address + 2): "
     "#06h, leftmost bit 0, jumps forward by six and #FAh, leftmost bit 1, backwards by six, or any other value you "
     "choose from 80h (back 128) to 7Fh (forward 127)."},
    {"CLC, CLD, CLI and CLV clear the Carry, Decimal, Interrupt and Overflow flags of the status register.",
     "To demonstrate the effect we have provided a manual set/reset for each flag.",
     "Each flag would normally be cleared by executing that particular instruction in your program code.", ""},
    {"BRK forces a program interrupt, it is not an end instruction.",
     "The B Flag is set and the program counter plus two is stored on the stack, high byte first, followed by the "
     "status register with B and bit 5 set; the Interrupt flag is then set and the program counter is loaded from "
     "the interrupt vector at FFFE and FFFF, here 1F40h.",
     "To demonstrate that you cannot execute an instruction whilst the Break is ON, changing the program counter "
     "value is disabled until you do a reset.",
     ""},
    {"The DEX instruction decrements the value stored in the X Register by one.",
     "A typical use is a loop which decrements X each time round and tests for a value at which to jump out of the "
     "loop.",
     "", ""},
    {"Incrementing the X Register is carried out through the INX instruction.",
     "Adding one to the value stored in X each time the instruction is executed.", "", ""},
    {"The DEY instruction is the same as DEX except it is now carried out on the Y Register.",
     "Decrementing the value stored in Y each time the instruction is encountered within the program code.", "", ""},
    {"INY increments the Y Register by one as is the case for INX and the X Register.", "", "", ""},
    {"RTI is a return from a program interrupt. Load the program counter with the example 1234h and execute the "
     "instruction; a representation of the stack is shown with the interrupt address.",
     "The stack counts downwards beginning at 01FF, first the interrupt address is stored as two consecutive bytes "
     "followed by the HEX value for the status register. Executing the RTI instruction places this address to the "
     "program counter and updates the status register.",
     "Note the stack pointer occupies a single byte as there is a maximum of 256 memory locations allocated to the "
     "stack.",
     "RTI pulls the status register first (its B and bit 5 are not flags and are ignored), then the low and the "
     "high byte of the program counter, so the stack pointer goes up by three, from FCh to FFh; unlike RTS it "
     "adds nothing to the address."},
    {"The PUSH instructions save the accumulator or the status register on the stack. Repeat the PUSH simulation "
     "and watch the value appear in the decremented stack position.",
     "The status register can be changed through a zero or non-zero accumulator or with the Set Flag instructions.",
     "The stack is a temporary storage location and as you will see with the PULL instruction the values can only "
     "be retrieved in the reverse order to that in which they were PUSHED on: the last value in is the first out.",
     "PHP stores the status register with the B flag and the unused bit 5 set, so with every flag clear the stack "
     "shows 30h."},
    {"The PULL instruction restores the values that were placed on the stack by the PUSH instruction.",
     "A value pushed from the accumulator can be pulled into the status register: no transfer instruction joins "
     "the two, so this is the way to load the flags from the accumulator.",
     "Note that the contents of the stack memory remain unchanged until they are overwritten by new values, the "
     "stack pointer is incremented.",
     "PLP loads the flags from the byte on the stack; its B and bit 5 are not flags and are ignored."},
    {"RTS is a return from a subroutine instruction.",
     "It restores the program counter from the stack and increments the stack pointer.",
     "The low byte is pulled first and then the high byte, so the stack pointer goes up by two; the address JSR "
     "stored is that of its own last byte, so one is added and the program continues with the instruction after "
     "the JSR: entering 1234h returns to 1235h.",
     ""},
    {"The SET Flag instructions are the opposite of clearing the flags.", "", "", ""},
    {"Transferring the contents of the registers is easily carried out using these six simple instructions.",
     "Note the contents of the register where the data is coming from are left unchanged and so these instructions "
     "should really be called COPY.",
     "Try changing the values of the accumulator and the X and Y Registers to see the effect of the instructions as "
     "they are executed.",
     ""},
};

}  // namespace

Instr_3::Instr_3()
    : InstructionSetFrame("Instr_3", TopicNumber, "INSTRUCTION SET 3",
                          InstructionSet::Three, int(std::size(catalogue)), 2, 3) {}

void Instr_3::Form_Load() {
    // The only clearing of this window's memory: its set-ups keep what pushes and returns wrote.
    fillMemory(1, LastMemoryAddress, QStringLiteral("00"));
    InstructionSetFrame::Form_Load();
}

// ---- Set-up, redraw and theory ----

void Instr_3::presetButtons() {
    if (!SelectButton.empty() && SelectButton[0]) SelectButton[0]->setEnabled(true);
    RowMnemonics.fill({});
    RowDescriptions.fill({});
    RowOpcodes.fill({});
    if (QPushButton* b = trigger(1)) b->setVisible(hasResetButton(page()));
}

void Instr_3::drawInstructions() {
    if (catalogue[page()].severalInstructions)
        drawGroupPage();
    else
        drawSingleInstructionPage();
    vb::skip([&] { ShowPageExample(page()); });
}

void Instr_3::TheoryButton() {
    showTheory(theory[page()]);
}

// ---- Page procedures ----

void Instr_3::drawGroupPage() {
    const Page& p = catalogue[page()];
    startPage(QLatin1String(p.title));
    int row = 1;
    for (const GroupRow& r : p.rows) {
        RowDescriptions[size_t(row)] = QLatin1String(r.description);
        RowMnemonics[size_t(row)] = QLatin1String(r.mnemonic);
        ++row;
    }
    if (page() == SetFlags) vb::skip([&] { presetRowFlags(); });
    const int mode = AddressingMode;
    setTriggerCaption(0, mode >= 1 && mode <= 8 ? RowMnemonics[size_t(mode)] : QString());
    if (page() == RTSPage) setTriggerCaption(0, QStringLiteral("RTS"));
    // A page choice sets the RTS example up: 03EAh at 01FEh (low) and 01FFh (high) as JSR stacks a return address,
    // S = FDh, so RTS returns to 03EBh. A redraw keeps what an RTS left.
    if (page() == RTSPage && firstDrawOfChange()) setStackPointerByte(0xFD);
    if (page() == Branches) vb::skip([&] { presetRowFlags(); });
    row = 1;
    for (const GroupRow& r : p.rows) RowOpcodes[size_t(row++)] = QLatin1String(r.opcode);
    vb::skip([&] { AddressingMode = oddinst(); });
    vb::skip([&] { showFlagButton(); });
}

void Instr_3::drawSingleInstructionPage() {
    const Page& p = catalogue[page()];
    startPage(QLatin1String(p.title));
    if (page() != Break) {
        if (QPushButton* b = trigger(1)) b->hide();
    } else {
        vb::skip([&] { resetAction(); });
    }
    if (page() == RTIPage) {
        // A page choice sets the example up: the interrupt frame at 01FDh to 01FFh, its status byte on top (S = FCh),
        // and flags other than the stacked ones. A redraw (resize, print) keeps what an RTI left.
        if (firstDrawOfChange()) {
            StackPointer = 0x1FD;
            vb::skip([] { StoreStatusBits(QStringLiteral("10111101")); });
            vb::skip([] { StoreNegativeFlag(QStringLiteral("1")); });
        } else {
            vb::skip(ShowStatusRegister);
        }
    }
    const GroupRow& r = *p.rows.begin();
    setTriggerCaption(0, QLatin1String(r.mnemonic));
    RowOpcodes[1] = QLatin1String(r.opcode);
    if (page() == Break) vb::skip([] { StoreBreakFlag(QStringLiteral("0")); });
    vb::skip([&] { showInstructionModes(QLatin1String(p.line1), QLatin1String(p.line2), RowOpcodes); });
}

bool Instr_3::showsStack() const { return worksTheStack(page()); }

int Instr_3::oddinst() {
    if (showsStack())
        ShowStack();
    else
        ShowMemoryTable();
    drawTableFrame();
    for (int i = 1; i <= 8; ++i) {
        const QString& mnemonic = RowMnemonics[size_t(i)];
        const OddRowText text = oddInstructionRow(mnemonic);
        drawTableRow(i, {mnemonic, text.syntax, RowOpcodes[size_t(i)], text.syntax, QString(), text.modeName});
    }
    const int mode = AddressingMode;
    drawDescriptionBox(mode >= 1 && mode <= 8 ? RowDescriptions[size_t(mode)] : QString(), QString());
    drawRowHighlight(mode);
    if (const auto captions = oddInstructionCaptions(RowMnemonics[1], mode)) SetOperandButtons(*captions);
    return AddressingMode;
}

void Instr_3::ShowPageExample(int page) {
    const char* example = catalogue[page].example;
    drawExampleStrip(example ? QLatin1String(example) : QString(), example != nullptr);
}

QString Instr_3::exampleText(int) const {
    const char* example = catalogue[page()].example;
    return example ? QLatin1String(example) : QString();
}

// ---- Value entry and execution ----

int Instr_3::hexDigitCount(int index) const {
    int digits = 4;
    if (page() == Branches && index == 1) digits = 2;
    if (oneOf(page(), {DEXPage, INXPage, DEYPage, INYPage, Push, Pull}) && index == 0) digits = 2;
    if (page() == Transfers) digits = 2;
    return digits;
}

void Instr_3::enterOperand(int index) {
    switch (page()) {
        case Branches:
            if (index == 0)
                vb::skip(enterBranchAddress);
            else if (index == 1)
                vb::skip(ReadBranchOffset);
            vb::skip([&] { placeSelectedBranch(); });
            break;
        case Break:
            vb::skip(LoadProgramCounter);
            break;
        case DEXPage:
        case INXPage:
            vb::skip(LoadXImmediate);
            break;
        case DEYPage:
        case INYPage:
            vb::skip(LoadYImmediate);
            break;
        case RTIPage:
            // The entry loads the program counter only: the status register and the counter come off the stack
            // when RTI runs, not before.
            vb::skip(LoadProgramCounter);
            break;
        case Push:
        case Pull:
            vb::skip(LoadAImmediate);
            break;
        case RTSPage:
            vb::skip(enterReturnAddress);
            break;
        case Transfers:
            if (index == 0)
                vb::skip(LoadAImmediate);
            else if (index == 1)
                vb::skip(LoadXImmediate);
            else if (index == 2)
                vb::skip(LoadYImmediate);
            break;
        default:
            break;
    }
}

void Instr_3::Trigger_Click(int index) {
    beginExecute();
    if (index == 1) {
        if (hasResetButton(page())) vb::skip([&] { resetAction(); });
        return;
    }
    if (index != 0) return;
    switch (page()) {
        case Break: {
            QPushButton* counterButton = SelectButton.empty() ? nullptr : SelectButton[0].data();
            vb::skip([&] { executeBreak(counterButton && counterButton->isEnabled()); });
            if (counterButton) counterButton->setEnabled(false);
            break;
        }
        case DEXPage:
            vb::skip(DEXsub);
            break;
        case INXPage:
            vb::skip(INXsub);
            break;
        case DEYPage:
            vb::skip(DEYsub);
            break;
        case INYPage:
            vb::skip(INYsub);
            break;
        case RTIPage:
            vb::skip(executeReturnFromInterrupt);
            break;
        case Push:
            vb::skip(Pushsub);
            vb::skip(IntAddr);
            break;
        case Pull:
            vb::skip(Pullsub);
            vb::skip(IntAddr);
            break;
        case RTSPage:
            vb::skip(RTSsub);
            break;
        case Transfers:
            vb::skip(Transfersub);
            break;
        default:
            if (page() == Branches) vb::skip([&] { placeSelectedBranch(); });
            vb::skip([&] { executeFlagPage(page()); });
            vb::skip([&] { showFlagButton(); });
            break;
    }
}

void Instr_3::placeSelectedBranch() {
    const int mode = processor::AddressingMode;
    if (mode < 1 || mode > 8) return;
    processor::placeBranch(RowOpcodes[size_t(mode)], processor::BranchOffset);
}

void Instr_3::Picture1_MouseDown(int button, int shift, double x, double y) {
    const int before = processor::AddressingMode;
    InstructionSetFrame::Picture1_MouseDown(button, shift, x, y);
    // Another branch row is another opcode in the branch's first byte.
    if (page() != Branches || processor::AddressingMode == before) return;
    vb::skip([&] { placeSelectedBranch(); });
    results();
}

void Instr_3::presetRowFlags() {
    // A page or row choice sets the selected row's flag and clears the page's other flags, so the instruction
    // shows its effect; the set-flag page clears them all, so SEC, SED and SEI show theirs, 0 to 1. A redraw
    // (resize, print) leaves the flags as the user left them.
    const bool chosen = firstDrawOfChange();
    for (const FlagButton& b : catalogue[page()].flagButtons) {
        const bool selected = oneOf(AddressingMode, b.rows);
        if (chosen) storeFlag(b.flag, selected && page() != SetFlags ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void Instr_3::resetAction() {
    if (page() == Break) {
        setTriggerCaption(1, QStringLiteral("Reset Break"));
        StoreBreakFlag(QStringLiteral("0"));
        if (!SelectButton.empty() && SelectButton[0]) SelectButton[0]->setEnabled(true);
        return;
    }
    for (const FlagButton& b : catalogue[page()].flagButtons) {
        if (!oneOf(AddressingMode, b.rows)) continue;
        toggleAndStoreFlag(b.flag);
        showFlagButton();
        return;
    }
}

void Instr_3::showFlagButton() {
    for (const FlagButton& b : catalogue[page()].flagButtons) {
        if (!oneOf(AddressingMode, b.rows)) continue;
        const char* action = flagVariable(b.flag) != 0 ? "Reset " : "Set ";
        setTriggerCaption(1, QLatin1String(action) + QLatin1String(b.name));
        return;
    }
}

}  // namespace topics::micro
