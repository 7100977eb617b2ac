// Operand routines and executors of the processor model, each family as one table of states before and after.
#include <QtTest>

#include <functional>
#include <map>

#include "ProcessorFixture.h"
#include "processor/AddressingModes.h"
#include "processor/Executors.h"
#include "processor/Operands.h"

using namespace processor;
using namespace processortest;

namespace {

// Runs the processor model's routines against rows of text: a routine name, the state before, the
// state after and the boxes redrawn. routines() turns the name into a call, columns() and row()
// build the tables, and run() carries out one row. The routines take their input mostly from the
// model's global variables, such as the entered text, the address and the addressing row, so run()
// writes the before state first and compares afterwards. init() resets the model ahead of each
// row, and a key left out of the before text keeps its reset value. A few slots call the routines
// directly, to follow state through several calls or to look at results that the tables leave out.
const std::map<QString, std::function<void()>>& routines() {
    // Built on the first call and shared by all rows. Routines that need arguments are wrapped in
    // lambdas with the arguments fixed, so that a row can pick its call by name alone.
    static const std::map<QString, std::function<void()>> table = {
        {"ReadWordOperand", ReadWordOperand},
        {"ReadByteOperand", ReadByteOperand},
        {"ReadImmediateOperand", ReadImmediateOperand},
        {"AbsoluteAddress", AbsoluteAddress},
        {"AbsoluteXAddress", AbsoluteXAddress},
        {"AbsoluteYAddress", AbsoluteYAddress},
        {"ZeroPageAddress", ZeroPageAddress},
        {"ZeroPageXAddress", ZeroPageXAddress},
        {"ZeroPageYAddress", ZeroPageYAddress},
        {"IndirectXAddress", IndirectXAddress},
        {"IndirectYAddress", IndirectYAddress},
        {"InputAddress", InputAddress},
        {"WriteInputToMemory", WriteInputToMemory},
        {"LoadAImmediate", LoadAImmediate},
        {"LoadXImmediate", LoadXImmediate},
        {"LoadYImmediate", LoadYImmediate},
        {"LoadProgramCounter", LoadProgramCounter},
        {"enterBranchAddress", enterBranchAddress},
        {"enterJumpPointer", enterJumpPointer},
        {"enterReturnAddress", enterReturnAddress},
        {"LDA", LDAsub},
        {"STA", STAsub},
        {"ADC", ADCsub},
        {"AND", ANDsub},
        {"ORA", ORAsub},
        {"EOR", EORsub},
        {"CMP", CMPsub},
        {"SBC", SBCsub},
        {"LDX", LDXsub},
        {"LDY", LDYsub},
        {"STX", STXsub},
        {"STY", STYsub},
        {"CPX", CPXsub},
        {"CPY", CPYsub},
        {"DEC", DECsub},
        {"INC", INCsub},
        {"ASL", ASLsub},
        {"LSR", LSRsub},
        {"ROL", ROLsub},
        {"ROR", RORsub},
        {"BIT", BITsub},
        {"JMP", JMPsub},
        {"JSR", JSRsub},
        {"NOP", NOPsub},
        {"Branch", Branchsub},
        {"ClearFlag", ClearFlagsub},
        {"SetFlag", executeSetFlag},
        {"DEX", DEXsub},
        {"DEY", DEYsub},
        {"INX", INXsub},
        {"INY", INYsub},
        {"Push", Pushsub},
        {"Pull", Pullsub},
        {"RTS", RTSsub},
        {"Transfer", Transfersub},
        {"BRK", [] { executeBreak(true); }},
        {"BRK again", [] { executeBreak(false); }},
        {"RTI", executeReturnFromInterrupt},
        {"address entry", [] { enterAddress(LastMemoryAddress); }},
        {"zero-page address entry", [] { enterAddress(ZeroPageLimit); }},
        {"first PHA", [] {
             // The flag is a fresh local on each call, so no push made by another row can affect
             // it. With false the stack starts at the top whatever the pointer held: the row with
             // SP=0 ends with the byte at 01FFh and SP=1FF.
             bool started = false;
             pushAccumulator(started);
         }},
        {"later PHA", [] {
             // With true the push goes on from the current pointer: from SP=1FF the byte lands at
             // 01FEh and SP becomes 1FE.
             bool started = true;
             pushAccumulator(started);
         }},
        {"store A", storeAccumulator},
        {"store upper byte", [] { storeEnteredByte(1); }},
        {"BEQ 86h", [] { branchIfZero(0x86); }},
        {"LDA zpage", loadZeroPage},
        {"JMP (addr)", jumpIndirect},
        {"STA base 0400h, Y", [] { storeIndexed(0x400, false); }},
        {"STA base 2710h, Y", [] { storeIndexed(0x2710, false); }},
        {"STA base FFFEh, Y", [] { storeIndexed(0xFFFE, false); }},
        {"zpage base 240, X", [] { loadZeroPageIndexed("240"); }},
        {"LDA (zpage, X)", loadIndexedIndirect},
        {"LDA (zpage), Y", loadIndirectIndexed},
    };
    return table;
}

void columns() {
    // The order and types here must match the values that row() streams, because QtTest assigns
    // them to the columns by position.
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("boxes");  // boxes redrawn in order, flag cells left out
    QTest::addColumn<bool>("fails");     // raises for the caller's skip() to absorb
}

void row(const char* name, const char* routine, const char* before, const char* after, const char* boxes,
         bool fails = false) {
    // fails defaults to false, so a row names it only when the routine itself must raise.
    // Executors that meet an address beyond memory are expected to return normally, and their rows
    // leave it out.
    QTest::newRow(name) << QString(routine) << QString(before) << QString(after) << QString(boxes) << fails;
}

}  // namespace

class TestProcessorExecutors : public QObject {
    Q_OBJECT

    void run() {
        // run() stands outside the slots section, so QtTest does not start it as a test; the
        // table-driven slots call it for their current row.
        QFETCH(QString, routine);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, boxes);
        QFETCH(bool, fails);
        // Checked before at(), which would throw std::out_of_range for a misspelt name. That
        // exception would arise while the argument of skip() is evaluated, so skip() could not
        // absorb it.
        QVERIFY2(routines().count(routine), qPrintable(routine));
        // applyState() ends by clearing the redraw log, so the boxes compared below come from the
        // routine alone.
        applyState(before);
        const bool ok = vb::skip(routines().at(routine));
        // An absorbed error must be expected, and an expected one must occur; otherwise a routine
        // that stopped halfway could still pass on the few keys its row checks.
        QCOMPARE(!ok, fails);
        // Only the keys named in the after text are compared; anything else the routine changed
        // goes unnoticed. Registers and cells are compared as text, so 5 does not match 05, while
        // SP, PC and MA are compared as numbers. On a mismatch the macro returns from run(), and
        // the boxes are not looked at.
        CHECK_STATE(after);
        // The order and repetition of redraws count: PC MT and MT PC are different results.
        QCOMPARE(boxRedraws(), boxes);
    }

private slots:
    void init() { resetModel(); }

    void operands_data() {
        // The columns must exist before the first row is added.
        columns();
        // A byte operand is always two digits: 5 is padded to 05, and of 1234 the last two digits,
        // 34, are kept. A word operand keeps the last four in the same way.
        row("byte entry padded", "ReadByteOperand", "entry=5", "op=05", "");
        row("byte entry cut", "ReadByteOperand", "entry=1234", "op=34", "");
        row("word entry cut", "ReadWordOperand", "entry=12345", "op=2345", "");
        // The case of the typed letters is not changed.
        row("typed text kept", "ReadByteOperand", "entry=ab", "op=ab", "");
        row("immediate", "ReadImmediateOperand", "entry=7 PC=0", "op=07 PC=2", "PC");
        row("absolute", "AbsoluteAddress", "entry=1234 PC=0", "MA=1234 op=1234 PC=3", "PC");
        // The index is added to the entered address, 0500h + 04h = 0504h, and the counter moves on
        // by the three bytes of the instruction.
        row("absolute X", "AbsoluteXAddress", "X=04 entry=0500 PC=0", "MA=504 PC=3", "PC MT");
        row("absolute X past FFFFh wraps to 0003h on the 16-bit bus, not 10003h", "AbsoluteXAddress",
            "X=04 entry=FFFF", "MA=3", "PC MT");
        row("absolute Y: FFF0h + 20h is 0010h", "AbsoluteYAddress", "Y=20 entry=FFF0 PC=0", "MA=10 PC=3", "PC MT");
        // The counter wraps on its own, apart from the address: FFFEh + 3 = 10001h, kept to 16
        // bits as 0001h, while the address stays 1234h.
        row("absolute at FFFEh: the counter wraps from FFFFh past the 3 bytes to 0001h", "AbsoluteAddress",
            "entry=1234 PC=FFFE", "MA=1234 PC=1", "PC");
        row("absolute Y", "AbsoluteYAddress", "Y=10 entry=0400", "MA=410 PC=3", "PC MT");
        row("zero page", "ZeroPageAddress", "entry=90 PC=0", "MA=90 PC=2", "PC");
        // Zero-page indexing keeps only the low byte of the sum: F0h + 20h = 110h gives 0010h. The
        // instruction has two bytes, so PC goes from 0 to 2.
        row("zero page X wraps", "ZeroPageXAddress", "X=20 entry=F0", "MA=10 PC=2", "MT PC");
        row("zero page Y wraps", "ZeroPageYAddress", "Y=FF entry=FF", "MA=FE PC=2", "MT PC");
        row("zero page X: FFh + 01h is 0000h, not 0100h", "ZeroPageXAddress", "X=01 entry=FF", "MA=0", "MT PC");
        // The index is added before the pointer is read: 90h + 06h = 96h, and the cells 0096h and
        // 0097h hold 00 and 05, low byte first, which gives 0500h.
        row("indirect X", "IndirectXAddress", "X=06 entry=90 M0096=00 M0097=05", "MA=500 PC=2", "MT PC");
        // FFh + FFh = 1FEh loses its carry, so the pointer is read at 00FEh and 00FFh.
        row("indirect X: X + operand drops its carry, the pointer stays in page zero", "IndirectXAddress",
            "X=FF entry=FF M00FE=34 M00FF=12", "MA=1234", "MT PC");
        row("indirect X: a pointer at FFh takes its high byte from 0000h", "IndirectXAddress",
            "X=00 entry=FF M00FF=34 M0000=12 PC=0", "MA=1234 PC=2", "MT PC");
        // Here the index is added after the pointer is read: the cells at 90h and 91h give 0500h,
        // and Y makes it 0504h.
        row("indirect Y", "IndirectYAddress", "Y=04 entry=90 M0090=00 M0091=05", "MA=504 PC=2", "PC");
        // The pointer is FFFFh, and FFFFh + FFh = 100FEh is kept as 00FEh.
        row("indirect Y: high byte from 0000h, the sum on 16 bits", "IndirectYAddress",
            "Y=FF entry=FF M00FF=FF M0000=FF", "MA=FE", "PC");
        row("indirect Y: FFF0h + 20h wraps to 0010h", "IndirectYAddress", "Y=20 entry=40 M0040=F0 M0041=FF",
            "MA=10", "PC");
        // Enters an address without counting any instruction bytes: PC stays at 5, and the operand
        // text is padded to four digits.
        row("input address", "InputAddress", "entry=10 PC=5", "MA=10 op=0010 PC=5", "MT");
        row("write to memory", "WriteInputToMemory", "MA=500 entry=7", "M0500=07", "MT");
        row("write at 2710h", "WriteInputToMemory", "MA=2710 entry=12", "M2710=12", "MT");
        row("write at 2711h, inside the 64 KiB memory", "WriteInputToMemory", "MA=2711 entry=12", "M2711=12", "MT");
        row("write at the last cell, FFFFh", "WriteInputToMemory", "MA=FFFF entry=12", "MFFFF=12", "MT");
        // Outside 0000h to FFFFh the write raises. skip() absorbs the error, the address keeps its
        // value, and no box is redrawn.
        row("write beyond FFFFh", "WriteInputToMemory", "MA=10000 entry=12", "MA=10000", "", true);
        row("write below memory", "WriteInputToMemory", "MA=-1 entry=12", "MA=-1", "", true);
        // Loading changes N and Z alone. C=1 and V=0 are set beforehand and checked again, since
        // 80h has bit 7 set and could otherwise disturb them unnoticed.
        row("load A sets only N and Z; its counter box shows the two bytes at once, not after a later redraw",
            "LoadAImmediate", "entry=80 PC=0 C=1 V=0", "A=80 C=1 V=0 N=1 Z=0 PC=2", "PC A");
        row("load A of AB leaves V", "LoadAImmediate", "entry=AB V=0", "A=AB V=0 N=1", "PC A");
        row("load X counts its two bytes as LDA # does, and shows them", "LoadXImmediate", "entry=FF PC=0",
            "X=FF N=1 Z=0 PC=2", "PC X");
        row("load Y counts and shows its two bytes", "LoadYImmediate", "entry=01 PC=5", "Y=01 N=0 Z=0 PC=7", "PC Y");
        row("load program counter", "LoadProgramCounter", "entry=12345", "PC=2345", "PC");
        row("LDA # at FFFFh: the counter wraps to 0001h", "LoadAImmediate", "entry=12 PC=FFFF", "PC=1", "PC A");
        row("immediate at FFFEh: the counter wraps to 0000h", "ReadImmediateOperand", "entry=7 PC=FFFE", "PC=0",
            "PC");
        // The branch executor later counts the two bytes of the instruction from MA itself, so
        // entering the address must not move the counter past them.
        row("branch address: the counter stands at the branch, 1234h, not 2 bytes on from 0",
            "enterBranchAddress", "entry=1234 PC=0", "MA=1234 PC=1234", "PC MT");
        row("branch address at FFFFh: the counter at FFFFh, not wrapped on to 0001h", "enterBranchAddress",
            "entry=FFFF PC=FFFF", "MA=FFFF PC=FFFF", "PC MT");
        row("a second branch address moves the counter there, not 2 bytes on", "enterBranchAddress",
            "entry=2000 PC=1238", "MA=2000 PC=2000", "PC MT");
        // Only the address changes; the counter waits for the jump to be executed.
        row("jump pointer", "enterJumpPointer", "entry=1234 PC=3", "MA=1234 PC=3", "MT");
        // The old pointer, 10h, is ignored. The high byte goes to 01FFh and the low byte to 01FEh,
        // as if two bytes had been pushed on an empty stack.
        row("return address", "enterReturnAddress", "entry=1234 SP=10", "M01FF=12 M01FE=34 SP=1FE", "SP ST");
    }
    void operands() { run(); }

    void branchOffset_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("offset");
        QTest::newRow("forward") << "06" << 6;
        // The entry is a signed byte, so values from 80h up have 256 taken off: FAh is 250 - 256 =
        // -6, and 86h is 134 - 256 = -122.
        QTest::newRow("back six") << "FA" << -6;
        QTest::newRow("86h") << "86" << -122;
        QTest::newRow("F0") << "F0" << -16;
        QTest::newRow("furthest back") << "80" << -128;
        QTest::newRow("one back") << "FF" << -1;
        QTest::newRow("furthest forward") << "7F" << 127;
    }
    void branchOffset() {
        QFETCH(QString, entry);
        QFETCH(int, offset);
        // The entry and the resulting offset are plain globals, so this table needs neither run()
        // nor the state texts.
        LastEntryText = entry;
        ReadBranchOffset();
        QCOMPARE(BranchOffset, offset);
    }

    void instructionSet1_data() {
        columns();
        // row is the addressing row: with 3 the executor takes the operand text, and with 1, 2 or
        // 4 the accumulator instructions use the cell at MA.
        row("LDA memory", "LDA", "row=1 MA=10 M0010=AA A=05", "A=AA N=1 V=0 Z=0 C=0", "MT A");
        row("LDA immediate", "LDA", "row=3 op=00 A=05", "A=00 Z=1", "MT A");
        // An address beyond memory leaves A as it was, yet both boxes are still redrawn and no
        // error reaches the caller.
        row("LDA beyond memory", "LDA", "row=4 MA=10003 A=05", "A=05", "MT A");
        row("LDA at FFFFh, the top of memory", "LDA", "row=1 MA=FFFF MFFFF=9C A=05", "A=9C N=1", "MT A");
        row("STA at 2711h, inside the 64 KiB memory", "STA", "row=4 MA=2711 A=12", "M2711=12", "A MT");
        row("ADC from FFFFh", "ADC", "row=1 MA=FFFF MFFFF=01 A=05 C=0", "A=06", "A MT");
        row("STA", "STA", "row=1 MA=500 A=12 M0500=34", "M0500=12", "A MT");
        // A holds 00 while Z=0 and N=1 are set beforehand, so a store that touched the flags would
        // show up.
        row("STA sets no flag", "STA", "row=1 MA=500 A=00 Z=0 N=1", "M0500=00 Z=0 N=1", "A MT");
        // An addressing row that the instruction lacks writes nothing, although the boxes are
        // redrawn as usual.
        row("STA row not offered", "STA", "row=3 MA=500 A=12 M0500=34", "M0500=34", "A MT");
        row("STA beyond memory, past FFFFh", "STA", "row=4 MA=10000 A=12", "A=12", "A MT");
        // 80h + 80h = 100h: the low byte 00 sets Z, the carry goes to C, and V is set because two
        // negative numbers gave a positive one.
        row("ADC carry out", "ADC", "row=3 op=80 A=80 C=0", "A=00 C=1 Z=1 V=1 N=0", "A MT");
        // The carry coming in is added too: FFh + 01h + 1 = 101h, so A is 01 and C stays set.
        row("ADC with carry in", "ADC", "row=3 op=01 A=FF C=1", "A=01 C=1 Z=0 V=0", "A MT");
        row("ADC signed overflow", "ADC", "row=3 op=50 A=50 C=0", "A=A0 C=0 V=1 N=1 Z=0", "A MT");
        // 50h + D0h = 120h. Operands of opposite signs cannot overflow, so the V=1 set beforehand
        // must be cleared, even though there is a carry.
        row("ADC of opposite signs", "ADC", "row=3 op=D0 A=50 C=0 V=1", "A=20 C=1 V=0 N=0", "A MT");
        row("ADC memory", "ADC", "row=1 MA=500 M0500=34 A=05 C=0", "A=39 C=0 V=0", "A MT");
        row("ADC beyond memory, past FFFFh", "ADC", "row=4 MA=10000 A=05 C=1", "A=05 C=1", "A MT");
        // For a subtraction C=1 means that there is no borrow, both going in and coming out.
        row("SBC to zero", "SBC", "row=3 op=06 A=06 C=1", "A=00 C=1 Z=1 N=0", "A MT");
        // With C=0 one more is taken off: 06h - 06h - 1 = -1, stored as FF, and C=0 reports the
        // borrow.
        row("SBC borrow in", "SBC", "row=3 op=06 A=06 C=0", "A=FF C=0 N=1", "A MT");
        row("SBC negative", "SBC", "row=3 op=06 A=05 C=1", "A=FF C=0 N=1 Z=0", "A MT");
        // As signed bytes this is 80 - (-80) = 160, which does not fit, so V is set. As unsigned
        // bytes 50h is below B0h, so C is cleared.
        row("SBC signed overflow", "SBC", "row=3 op=B0 A=50 C=1", "A=A0 C=0 V=1 N=1", "A MT");
        // Unlike ADC, this instruction redraws only the memory table when its address is beyond
        // memory.
        row("SBC beyond memory, past FFFFh", "SBC", "row=1 MA=10000 A=05 C=1", "A=05 C=1", "MT");
        row("AND", "AND", "row=3 op=07 A=04", "A=04 Z=0 N=0", "A MT");
        row("AND to zero", "AND", "row=3 op=F0 A=0F", "A=00 Z=1 N=0", "A MT");
        row("ORA", "ORA", "row=3 op=07 A=04", "A=07", "A MT");
        row("EOR", "EOR", "row=3 op=07 A=04", "A=03", "A MT");
        row("AND memory", "AND", "row=2 MA=10 M0010=AA A=FF", "A=AA", "A MT");
        // A comparison sets C when A is at least the operand and Z when they are equal. A itself
        // is not changed.
        row("CMP equal", "CMP", "row=3 op=05 A=05", "Z=1 C=1 N=0 A=05", "MT");
        row("CMP less", "CMP", "row=3 op=06 A=05", "N=1 Z=0 C=0", "MT");
        // N is bit 7 of the 8-bit difference, not a sign for less than: 00h - FFh leaves 01h, so N
        // is 0 although A is smaller. C=0 tells that it is.
        row("CMP less with bit 7 of the difference clear", "CMP", "row=3 op=FF A=00 N=1", "N=0 Z=0 C=0", "MT");
        row("CMP greater", "CMP", "row=3 op=05 A=06", "N=0 Z=0 C=1", "MT");
        // The opposite case: FFh - 01h = FEh sets N although A is the greater one.
        row("CMP difference from bit 7", "CMP", "row=3 op=01 A=FF", "N=1 C=1", "MT");
        row("CMP memory", "CMP", "row=1 MA=10 M0010=05 A=05", "Z=1", "MT");
        row("CMP beyond memory, past FFFFh", "CMP", "row=1 MA=10000 A=05 N=1 Z=1 C=0", "N=1 Z=1 C=0", "MT");
        row("LDX zero page, Y row", "LDX", "row=8 MA=14 M0014=56", "X=56", "MT X");
        // The index register loads accept fewer rows than LDA: for LDX rows 7 and 4 do nothing,
        // while row 8 reads the cell at MA. X is set to 04 and the cell to 56 so that a wrong load
        // would be seen.
        row("LDX has no (indirect), Y row", "LDX", "row=7 MA=504 M0504=56 X=04", "X=04", "MT X");
        row("LDX row not offered", "LDX", "row=4 MA=504 M0504=56 X=04", "X=04", "MT X");
        row("LDY", "LDY", "row=8 MA=10 M0010=AA", "Y=AA N=1", "Y MT");
        row("LDY immediate", "LDY", "row=3 op=00 Y=04", "Y=00 Z=1", "Y MT");
        row("STX", "STX", "row=8 MA=14 X=77 N=1", "M0014=77 N=1", "MT");
        row("STY", "STY", "row=1 MA=500 Y=04", "M0500=04", "MT");
        row("STX beyond memory, past FFFFh", "STX", "row=1 MA=10000 X=77", "X=77", "MT");
    }
    void instructionSet1() { run(); }

    void instructionSet2_data() {
        columns();
        // CPX and CPY follow the same flag rules as CMP, with X or Y in place of A.
        row("CPX memory", "CPX", "row=1 X=04 MA=10 M0010=04", "Z=1 C=1 N=0", "MT");
        row("CPX immediate", "CPX", "row=3 X=04 op=05", "N=1 C=0 Z=0", "MT");
        row("CPY", "CPY", "row=2 Y=10 MA=10 M0010=05", "N=0 Z=0 C=1", "MT");
        row("CPX beyond memory, past FFFFh", "CPX", "row=1 X=04 MA=10000 Z=0 C=0", "Z=0 C=0", "MT");
        row("INC at FFFFh, the top of memory", "INC", "MA=FFFF MFFFF=41", "MFFFF=42", "MT");
        // The byte wraps from 00 to FF without a borrow: C=1 set beforehand must survive, and only
        // N and Z follow the result.
        row("DEC wraps", "DEC", "MA=10 M0010=00 N=0 Z=1 C=1", "M0010=FF N=1 Z=0 C=1", "MT");
        row("INC wraps", "INC", "MA=10 M0010=FF Z=0 N=1", "M0010=00 Z=1 N=0", "MT");
        row("INC", "INC", "MA=10 M0010=05", "M0010=06", "MT");
        row("DEC beyond memory, past FFFFh", "DEC", "MA=10000", "MA=10000", "MT");
        row("ASL A, one byte: the counter moves on by 1", "ASL", "row=5 A=80 C=0 PC=0", "A=00 C=1 Z=1 PC=1", "A PC");
        row("ASL A into bit 7", "ASL", "row=5 A=40 C=1 N=0 PC=0", "A=80 C=0 Z=0 N=1 PC=1", "A PC");
        row("ASL A of zero", "ASL", "row=5 A=00 C=1 PC=0", "A=00 C=0 Z=1 PC=1", "A PC");
        // C0h shifted left is 180h: the cell keeps 80 and bit 7 goes to C. The forms that work on
        // memory do not redraw the counter box, as their bytes are counted when the address is
        // entered.
        row("ASL memory", "ASL", "row=1 MA=10 M0010=C0 C=0 Z=1 N=0", "M0010=80 C=1 Z=0 N=1", "MT");
        row("LSR A", "LSR", "row=5 A=03 PC=0", "A=01 C=1 PC=1", "A PC");
        row("LSR memory", "LSR", "row=2 MA=10 M0010=01 C=0", "M0010=00 C=1", "MT");
        row("ROL A", "ROL", "row=5 A=0F C=0 PC=0", "A=1E C=0 PC=1", "A PC");
        // The old carry enters at bit 0 while bit 7 leaves into C: 80 with C=1 becomes 01 with
        // C=1. A shift would have given 00.
        row("ROL A through carry", "ROL", "row=5 A=80 C=1 PC=0", "A=01 C=1 PC=1", "A PC");
        row("ROR A", "ROR", "row=5 A=01 C=0 PC=0", "A=00 C=1 Z=1 PC=1", "A PC");
        // 02 shifted right is 01, and the old carry enters at bit 7, giving 81; the bit that
        // leaves is 0. A=33 proves that the result went to the cell alone.
        row("ROR memory keeps A", "ROR", "row=2 MA=10 M0010=02 C=1 A=33", "M0010=81 C=0 A=33", "MT");
        row("ROL beyond memory, past FFFFh", "ROL", "row=1 MA=10000 C=1", "C=1", "MT");
        // Z comes from A AND the cell, not from a comparison: 05h AND 05h is not zero, so equal
        // values clear Z. N and V are copied from bits 7 and 6 of the cell.
        row("BIT equal", "BIT", "MA=10 M0010=05 A=05 Z=1 N=1 V=1", "Z=0 N=0 V=0", "MT");
        row("BIT equal high bits", "BIT", "MA=10 M0010=C0 A=C0", "Z=0 N=1 V=1", "MT");
        row("BIT shared bit", "BIT", "MA=10 M0010=06 A=05 N=1 V=1", "Z=0 N=0 V=0", "MT");
        // C0h AND 0Fh is 0, so Z is set, while N and V still follow the cell. The result of the
        // AND is not stored in A.
        row("BIT no shared bit, N and V from the cell", "BIT", "MA=10 M0010=C0 A=0F", "Z=1 N=1 V=1 A=0F", "MT");
        // Cells keep the case they were typed in, so the bits have to come from the value, not
        // from a comparison of texts.
        row("BIT lower-case cell", "BIT", "MA=10 M0010=ab A=AB", "Z=0 N=1 V=0", "MT");
        row("BIT beyond memory, past FFFFh", "BIT", "MA=10000 Z=0", "Z=0", "MT");
        row("JMP", "JMP", "row=1 MA=1234 PC=0", "PC=1234", "MT PC");
        // The pointer is read low byte first from 1234h and 1235h. MA is then moved to the target
        // as well, so the pointer's own address is gone after the jump.
        row("JMP indirect", "JMP", "row=2 MA=1234 M1234=34 M1235=12", "PC=1234 MA=1234", "MT PC");
        row("JMP indirect through 0500h", "JMP", "row=2 MA=400 M0400=00 M0401=05 PC=3", "PC=500 MA=500",
            "MT PC");
        row("JMP (2710h) reads 2710h and 2711h, both inside the 64 KiB memory", "JMP",
            "row=2 MA=2710 M2710=34 M2711=12 PC=3", "PC=1234 MA=1234", "MT PC");
        row("JMP (FFFFh) takes its high byte from 0000h", "JMP", "row=2 MA=FFFF MFFFF=34 M0000=12 PC=3",
            "PC=1234 MA=1234", "MT PC");
        row("JMP to FFFFh", "JMP", "row=1 MA=FFFF PC=3", "PC=FFFF", "MT PC");
        row("JMP indirect through an address past FFFFh is left out", "JMP", "row=2 MA=10000 PC=3",
            "PC=3 MA=10000", "MT PC");
        // The entry has advanced the counter past the JSR at 0500h; the stack takes 0502h, the address of the
        // instruction's last byte, high byte at 0100h + S = 01FFh, and S goes from FFh to FDh.
        row("JSR", "JSR", "PC=503 SP=200 MA=600 entry=0600", "M01FF=05 M01FE=02 SP=1FE PC=600 op=0600",
            "SP ST SP PC");
        // The stacked address is 1237h - 1 = 1236h. Its two bytes go below the byte already at
        // 01FFh, which must stay AA.
        row("JSR with one byte stacked", "JSR", "PC=1237 SP=1FF M01FF=AA MA=600 entry=0600",
            "M01FF=AA M01FE=12 M01FD=36 SP=1FD PC=600", "SP ST SP PC");
        // From S = 00h the high byte goes to 0100h and the low byte, the pointer having wrapped, to 01FFh.
        row("JSR wraps in page 1", "JSR", "PC=503 SP=101 MA=600 entry=0600", "M0100=05 M01FF=02 SP=1FF PC=600",
            "SP ST SP PC");
        row("NOP", "NOP", "PC=5", "PC=6", "PC");
        row("NOP at FFFFh: the counter wraps to 0000h", "NOP", "PC=FFFF", "PC=0", "PC");
        // JSR at FFFEh: the entry has wrapped the counter to 0001h; the stacked address is 0000h, the JSR's last
        // byte, and RTS returns to 0001h.
        row("JSR at FFFEh stacks 0000h", "JSR", "PC=1 SP=200 MA=600 entry=0600", "M01FF=00 M01FE=00 SP=1FE PC=600",
            "SP ST SP PC");
        // The three bytes of the JSR fill FFFDh to FFFFh, so the counter already stands at 0000h,
        // and one less wraps back to FFFFh.
        row("JSR at FFFDh stacks FFFFh", "JSR", "PC=0 SP=200 MA=600 entry=0600", "M01FF=FF M01FE=FF SP=1FE PC=600",
            "SP ST SP PC");
    }
    void instructionSet2() { run(); }

    void instructionSet3_data() {
        columns();
        // A taken branch goes to MA + 2 + offset: 1234h + 2 - 6 = 1230h, stored in both MA and PC.
        // The PC=2 set beforehand plays no part.
        row("BEQ taken", "Branch", "row=3 Z=1 MA=1234 off=-6 PC=2", "MA=1230 PC=1230", "MT PC");
        // When the condition fails, MA stays at the branch and the counter goes to the instruction
        // after it, 1234h + 2 = 1236h.
        row("BNE not taken", "Branch", "row=5 Z=1 MA=1234 off=-6 PC=2", "MA=1234 PC=1236", "MT PC");
        row("BCC", "Branch", "row=1 C=0 MA=1234 off=6", "MA=123C PC=123C", "MT PC");
        row("BCS not taken", "Branch", "row=2 C=0 MA=1234 off=6", "MA=1234 PC=1236", "MT PC");
        row("BMI", "Branch", "row=4 N=1 MA=1234 off=-128", "MA=11B6 PC=11B6", "MT PC");
        row("BPL", "Branch", "row=6 N=0 MA=10 off=127", "MA=91 PC=91", "MT PC");
        row("BVC", "Branch", "row=7 V=0 MA=10 off=6", "MA=18 PC=18", "MT PC");
        row("BVS", "Branch", "row=8 V=1 MA=10 off=6", "MA=18 PC=18", "MT PC");
        // 0003h + 2 - 6 = -1, which is FFFFh on 16 bits.
        row("branch back past 0000h wraps to FFFFh, not stopping at 0", "Branch", "row=3 Z=1 MA=3 off=-6",
            "MA=FFFF PC=FFFF", "MT PC");
        row("BCC at 0010h by 80h: 0012h - 128 wraps to FF92h", "Branch", "row=1 C=0 MA=10 off=-128", "MA=FF92 PC=FF92",
            "MT PC");
        row("BCC at 0000h by 80h: 0002h - 128 wraps to FF82h", "Branch", "row=1 C=0 MA=0 off=-128", "MA=FF82 PC=FF82",
            "MT PC");
        // An offset of -2 cancels the two bytes of the instruction itself.
        row("BNE at 0000h by FEh branches to itself", "Branch", "row=5 Z=0 MA=0 off=-2", "MA=0 PC=0", "MT PC");
        row("BCS at FFF0h by 7Fh: FFF2h + 127 wraps to 0071h", "Branch", "row=2 C=1 MA=FFF0 off=127",
            "MA=71 PC=71", "MT PC");
        // FF80h + 2 + 7Fh = 10001h, kept as 0001h.
        row("BPL at FF80h by 7Fh wraps to 0001h", "Branch", "row=6 N=0 MA=FF80 off=127", "MA=1 PC=1", "MT PC");
        row("BEQ at FFFEh by 00h goes on at 0000h", "Branch", "row=3 Z=1 MA=FFFE off=0", "MA=0 PC=0", "MT PC");
        row("BEQ at FFFEh not taken: the next instruction at 0000h", "Branch", "row=3 Z=0 MA=FFFE off=6",
            "MA=FFFE PC=0", "MT PC");
        row("CLC", "ClearFlag", "row=1 C=1 PC=0", "C=0 PC=1", "PC");
        row("CLV", "ClearFlag", "row=4 V=1 D=1 PC=0", "V=0 D=1 PC=1", "PC");
        // A row without a flag changes none of them, but the instruction still counts as one byte.
        row("clear on an empty row", "ClearFlag", "row=6 C=1 V=1 PC=0", "C=1 V=1 PC=1", "PC");
        row("SEC, one byte: the counter moves on by 1", "SetFlag", "row=1 C=0 PC=0", "C=1 PC=1", "PC");
        row("SEI", "SetFlag", "row=3 I=0 PC=0", "I=1 PC=1", "PC");
        row("DEX wraps", "DEX", "X=00 PC=0", "X=FF N=1 PC=1", "X PC");
        row("INX wraps", "INX", "X=FF", "X=00 Z=1", "X PC");
        row("DEY", "DEY", "Y=01", "Y=00 Z=1", "Y PC");
        row("INY", "INY", "Y=7F", "Y=80 N=1", "Y PC");
        // The stack pointer shown is StackPointer - 1: S = FEh here, so a push stores at 01FEh and S becomes FDh,
        // and a pull from S = FEh reads 01FFh and leaves S at FFh. PHP pushes B and bit 5 set; PLP ignores them.
        row("PHA", "Push", "row=1 SP=1FF A=12 PC=0", "M01FE=12 M01FF=00 SP=1FE PC=1", "SP ST PC");
        // B and bit 5 make 30h, and C adds 01h, giving 31. With N as well, 80h is added and the
        // byte is B1.
        row("PHP one digit", "Push", "row=2 SP=1FF C=1", "M01FE=31 SP=1FE", "SP ST PC");
        row("PHP two digits", "Push", "row=2 SP=1FF N=1 C=1", "M01FE=B1", "SP ST PC");
        // S = 00h pushes at 0100h and wraps to FFh; S = FFh, an empty stack, pulls from 0100h and wraps to 00h.
        row("PHA at S = 00h wraps", "Push", "row=1 SP=101 A=12 PC=0", "M0100=12 SP=200 PC=1", "SP ST PC");
        row("PLA", "Pull", "row=1 SP=1FF M01FF=80 PC=0", "A=80 N=1 V=0 Z=0 SP=200 PC=1", "A SP ST PC");
        row("PLA of zero", "Pull", "row=1 SP=1FE M01FE=00 N=1", "A=00 N=0 Z=1 SP=1FF", "A SP ST PC");
        row("PLP", "Pull", "row=2 SP=1FF M01FF=C3", "N=1 V=1 B=0 D=0 I=0 Z=1 C=1 SP=200", "SP ST PC");
        row("PLP ignores B", "Pull", "row=2 SP=1FF M01FF=3C B=0", "N=0 V=0 B=0 D=1 I=1 Z=0 C=0 SP=200", "SP ST PC");
        row("PLP keeps B", "Pull", "row=2 SP=1FF M01FF=00 B=1", "B=1 D=0 SP=200", "SP ST PC");
        // SP=200 stands for S = FFh, so the pull must wrap to 0100h. The 99 placed at 0200h would
        // turn up in A if the pointer ran on past page 1.
        row("PLA on an empty stack", "Pull", "row=1 SP=200 M0100=7F M0200=99 A=12 PC=0", "A=7F N=0 SP=101 PC=1",
            "A SP ST PC");
        row("PLP on an empty stack", "Pull", "row=2 SP=200 M0100=C3 M0200=00", "N=1 V=1 Z=1 C=1 SP=101",
            "SP ST PC");
        row("TAX", "Transfer", "row=1 A=22 PC=0", "X=22 PC=1", "X PC");
        row("TAX of zero", "Transfer", "row=1 A=00 Z=0 N=1", "X=00 Z=1 N=0", "X PC");
        row("TAY", "Transfer", "row=2 A=80", "Y=80 N=1", "Y PC");
        // X receives S, which is one less than the pointer shown: 1FFh - 1 leaves the low byte
        // FEh. C=1 must survive, as only N and Z follow the value.
        row("TSX", "Transfer", "row=3 N=0 Z=1 C=1 SP=1FF", "X=FE N=1 Z=0 C=1 SP=1FF", "X PC");
        row("TSX of 00h", "Transfer", "row=3 N=1 SP=101", "X=00 N=0 Z=1 SP=101", "X PC");
        row("TXA", "Transfer", "row=4 X=8C", "A=8C N=1", "A PC");
        // The reverse of TSX: 0100h + C3h + 1 = 1C4h. The flags stay clear although C3h has bit 7
        // set.
        row("TXS", "Transfer", "row=5 X=C3 SP=1FF", "SP=1C4 N=0 V=0 Z=0 C=0", "SP ST PC");
        row("TXS sets no flag", "Transfer", "row=5 X=00 N=1 Z=0", "SP=101 N=1 Z=0", "SP ST PC");
        row("TYA", "Transfer", "row=6 Y=34", "A=34", "A PC");
        // BRK at 1234h stacks 1236h and the status with B and bit 5 set (30h, with N 0B0h), sets I and goes to
        // the vector 1F40h.
        row("BRK", "BRK", "PC=1234 B=0 I=0 SP=200", "PC=1F40 B=1 I=1 SP=1FD M01FF=12 M01FE=36 M01FD=30",
            "PC SP SP ST IV");
        // One byte is already on the stack, so the three new ones go to 01FEh, 01FDh and 01FCh.
        // The status is 30h with N (80h) and C (01h) added, which makes B1.
        row("BRK stacks the flags", "BRK", "PC=1234 N=1 C=1 SP=1FF", "M01FE=12 M01FD=36 M01FC=B1 SP=1FC",
            "PC SP SP ST IV");
        // The pushes go to 0101h, 0100h and then, after the wrap, 01FFh, leaving SP at 1FF.
        row("BRK wraps in page 1", "BRK", "PC=1234 SP=102 B=0",
            "PC=1F40 SP=1FF B=1 I=1 M0101=12 M0100=36 M01FF=30", "PC SP SP ST IV");
        // Called with false, the break does nothing: no push, no jump to the vector and no redraw.
        row("BRK while on", "BRK again", "PC=1236 B=1 SP=200", "PC=1236 B=1 SP=200", "");
        // RTS pulls the low byte, then the high byte, and adds one; RTI pulls the status, then the counter's low
        // and high bytes, and adds nothing.
        row("RTS", "RTS", "SP=1FE M01FE=02 M01FF=05 PC=600", "PC=503 SP=200", "PC SP SP ST");
        // The return address is the pair at 01FCh and 01FDh, 12FFh, and adding one carries into
        // the high byte, 1300h. The older pair above it must not be used.
        row("RTS reads where S points", "RTS", "SP=1FC M01FC=FF M01FD=12 M01FE=02 M01FF=05", "PC=1300 SP=1FE",
            "PC SP SP ST");
        row("RTS with FFFFh stacked returns to 0000h", "RTS", "SP=1FE M01FE=FF M01FF=FF", "PC=0 SP=200",
            "PC SP SP ST");
        // The stacked address is that of the BRK plus 2: FFFFh + 2 = 10001h, kept as 0001h.
        row("BRK at FFFFh stacks 0001h", "BRK", "PC=FFFF SP=200", "PC=1F40 M01FF=00 M01FE=01 SP=1FD",
            "PC SP SP ST IV");
        // The low byte comes from 01FFh and the high byte, after the wrap, from 0100h: 0502h + 1 =
        // 0503h.
        row("RTS wraps in page 1", "RTS", "SP=1FF M01FF=02 M0100=05", "PC=503 SP=101", "PC SP SP ST");
        row("RTS on an empty stack", "RTS", "SP=200 M0100=34 M0101=12 M0200=FF", "PC=1235 SP=102",
            "PC SP SP ST");
        row("RTI", "RTI", "SP=1FD M01FD=86 M01FE=EA M01FF=03 PC=0",
            "SP=200 PC=3EA N=1 V=0 B=0 D=0 I=1 Z=1 C=0", "PC SP SP ST IV");
        // The stacked 30h holds nothing but B and bit 5, so N is cleared and B keeps its 0.
        row("RTI ignores B and bit 5", "RTI", "SP=1FD M01FD=30 M01FE=34 M01FF=12 B=0 N=1",
            "SP=200 PC=1234 N=0 B=0 D=0 I=0", "PC SP SP ST IV");
        row("RTI on an empty stack", "RTI", "SP=200 M0100=86 M0101=EA M0102=03 M0200=FF",
            "SP=103 PC=3EA N=1 I=1 Z=1 C=0", "PC SP SP ST IV");
        row("RTI wraps in page 1", "RTI", "SP=1FF M01FF=86 M0100=EA M0101=03", "SP=102 PC=3EA N=1",
            "PC SP SP ST IV");
        // The cells hold a blank and a digit each. After trimming, the high text 3 and the low
        // text A are joined digit by digit, which gives 3Ah and not 030Ah.
        row("RTI trims cells", "RTI", "SP=1FD M01FE=_A M01FF=3_", "SP=200 PC=3A", "PC SP SP ST IV");
    }
    // Values come off the stack in the reverse order they went on, and the pointer returns to where it started.
    void pullsReversePushes() {
        applyState("SP=1FF PC=0 A=11 row=1");
        Pushsub();
        // applyState() changes only the keys it names, so the pointer and the bytes pushed so far
        // carry over to the next step.
        applyState("A=22 N=1 C=1 row=1");
        Pushsub();
        // Row 2 selects the status register for Push and for Pull alike; row 1 selects A.
        applyState("row=2");
        Pushsub();
        CHECK_STATE("SP=1FC M01FE=11 M01FD=22 M01FC=B1");
        // N and C are cleared first, so that finding them set afterwards proves that they came
        // from the stacked B1.
        applyState("N=0 C=0 row=2");
        Pullsub();
        CHECK_STATE("N=1 C=1 SP=1FD");
        applyState("row=1");
        Pullsub();
        CHECK_STATE("A=22 SP=1FE");
        Pullsub();
        CHECK_STATE("A=11 N=0 SP=1FF");
    }

    // A subroutine call and its return: RTS lands on the instruction after the JSR and S is back where it was.
    void returnFollowsCall() {
        // The counter stands at 0503h because entering the JSR operand has already moved it past
        // the three bytes at 0500h.
        applyState("SP=200 PC=503 MA=600 entry=0600");
        JSRsub();
        CHECK_STATE("PC=600 SP=1FE M01FF=05 M01FE=02");
        RTSsub();
        CHECK_STATE("PC=503 SP=200");
    }

    void instructionSet3() { run(); }

    void addressingModes_data() {
        columns();
        row("address accepted", "address entry", "entry=2710 MA=7B", "MA=2710", "");
        row("2711h accepted, inside the 64 KiB memory", "address entry", "entry=2711 MA=7B", "MA=2711", "");
        row("FFFFh accepted, the top of memory", "address entry", "entry=FFFF MA=7B", "MA=FFFF", "");
        // A refused address is not an error: nothing is raised, and MA keeps its earlier value,
        // 7B.
        row("address above FFFFh refused", "address entry", "entry=10000 MA=7B", "MA=7B", "");
        row("zero-page address refused", "zero-page address entry", "entry=100 MA=7B", "MA=7B", "");
        row("first push", "first PHA", "A=C5 SP=0", "SP=1FF M01FF=C5", "SP ST SP");
        row("later push", "later PHA", "A=C5 SP=1FF", "SP=1FE M01FE=C5", "SP ST SP");
        row("later push wraps in page 1", "later PHA", "A=C5 SP=101", "SP=200 M0100=C5", "SP ST SP");
        row("STA", "store A", "MA=1234 A=AB", "M1234=AB", "MT");
        row("STA at 2711h, inside the 64 KiB memory", "store A", "MA=2711 A=AB", "M2711=AB", "MT");
        row("STA at FFFFh", "store A", "MA=FFFF A=AB", "MFFFF=AB", "MT");
        row("STA beyond FFFFh", "store A", "MA=10000 A=AB", "MA=10000", "MT");
        // The byte goes to MA + 1, the upper half of a pointer at 0400h, and MA itself does not
        // move.
        row("upper byte", "store upper byte", "MA=400 entry=5", "M0401=05", "MT");
        row("upper byte of a pointer at 2710h goes to 2711h, inside memory", "store upper byte", "MA=2710 entry=5",
            "M2710=00 M2711=05", "MT");
        row("upper byte of a pointer at FFFFh wraps to 0000h", "store upper byte", "MA=FFFF entry=5 M0000=77",
            "MFFFF=00 M0000=05", "MT");
        // 86h is -122, counted from the next instruction: 1236h - 7Ah = 11BCh.
        row("BEQ taken", "BEQ 86h", "A=00 Z=1 MA=1234", "MA=11BC PC=11BC", "A MT PC");
        row("BEQ not taken", "BEQ 86h", "A=01 Z=0 MA=1234", "MA=1234 PC=1236", "A MT PC");
        row("BEQ back past 0000h wraps to FF8Bh, not stopping at 0", "BEQ 86h", "A=00 Z=1 MA=3", "MA=FF8B PC=FF8B",
            "A MT PC");
        row("LDA zpage", "LDA zpage", "MA=90 M0090=12 A=FF N=1", "A=12 N=0 Z=0", "MT A");
        // Only MA takes the target here, and only the memory table is redrawn, whereas the JMP
        // executor also sets the counter and shows it.
        row("JMP indirect", "JMP (addr)", "MA=400 M0400=00 M0401=05", "MA=500", "MT");
        row("JMP through 2710h reads 2711h too, inside memory", "JMP (addr)", "MA=2710 M2710=12 M2711=34", "MA=3412",
            "MT");
        row("JMP through FFFFh takes its high byte from 0000h", "JMP (addr)", "MA=FFFF MFFFF=12 M0000=34",
            "MA=3412", "MT");
        // The base is fixed in routines(). The sum 0400h + 10h goes to MA, and A is stored in that
        // cell.
        row("absolute indexed", "STA base 0400h, Y", "Y=10 A=12", "MA=410 M0410=12", "MT");
        row("absolute indexed at 2715h, inside the 64 KiB memory", "STA base 2710h, Y", "Y=05 A=12",
            "MA=2715 M2715=12", "MT");
        row("absolute indexed past FFFFh wraps to 0003h", "STA base FFFEh, Y", "Y=05 A=12", "MA=3 M0003=12", "MT");
        // The base text is decimal: 240 is F0h, and with X = 20h the sum 110h is cut to 10h, the
        // cell that holds 77.
        row("zero page indexed wraps", "zpage base 240, X", "X=20 M0010=77", "MA=10 A=77", "MT A");
        // The accumulator box appears twice in the expected order, before and after the memory
        // table; dropping either redraw fails the row.
        row("indexed indirect; the counter box shows its two bytes at once", "LDA (zpage, X)", "X=06 entry=90 M0096=00 M0097=05 M0500=34 PC=0",
            "MA=500 A=34 PC=2", "PC A MT A");
        row("indexed indirect past FFh wraps to 0000h", "LDA (zpage, X)", "X=01 entry=FF M0000=00 M0001=05 M0500=34",
            "MA=500 A=34", "PC A MT A");
        row("indirect indexed", "LDA (zpage), Y", "Y=04 entry=90 M0090=00 M0091=05 M0504=56", "MA=504 A=56",
            "PC A MT A");
        row("indirect indexed past FFFFh wraps to 0003h", "LDA (zpage), Y",
            "Y=04 entry=90 M0090=FF M0091=FF M0003=77", "MA=3 A=77", "PC A MT A");
    }
    void addressingModes() { run(); }

    void zeroPageIndexedTexts() {
        applyState("X=20");
        const ZeroPageIndexedResult r = loadZeroPageIndexed("240");
        // X holds hexadecimal 20, which is reported as 32. The sum keeps its full value, 272,
        // while the address text is what remains after the page wrap, 272 - 256 = 16, written in
        // hexadecimal.
        QCOMPARE(r.index, 32);
        QCOMPARE(r.base, 240);
        QCOMPARE(r.sum, 272);
        QCOMPARE(r.zeroPageAddress, QStringLiteral("10"));
        applyState("X=02");
        QCOMPARE(loadZeroPageIndexed("").zeroPageAddress, QStringLiteral("2"));
    }

    void randomPageZero() {
        fillPageZeroRandomly();
        for (int a = 0; a <= 255; ++a) {
            const QString cell = memoryCell(a);
            QCOMPARE(cell.size(), 2);
            // Reading a cell, formatting its value again and keeping two digits must give back the
            // same text, so a single digit or a text that is not hexadecimal fails.
            QCOMPARE(detail::lastDigits(detail::hexText(detail::hexValue(cell)), 2), cell);
        }
        // The first cell after page zero must be untouched, which catches a fill that runs one too
        // far.
        QCOMPARE(memoryCell(256), QStringLiteral("00"));
    }

    void aslTwiceSetsZero() {
        applyState("row=5 A=80");
        ASLsub();
        CHECK_STATE("A=00 C=1 Z=1");
        // The second shift starts from the 00 left by the first. The bit moved out is now 0, so C
        // has to be cleared again while Z stays set.
        ASLsub();
        CHECK_STATE("A=00 C=0 Z=1");
    }

    void bitStoresZNV() {
        applyState("MA=10 M0010=46 A=01");
        BITsub();
        // Looks at the full log, since boxRedraws() leaves out the flag cells. 46h AND 01h is 0,
        // so Z is 1; bit 7 of 46h is clear and bit 6 is set, hence N:0 and V:1, in that order.
        QCOMPARE(redraws().join(u' '), QStringLiteral("MT Z:1 N:0 V:1"));
    }

    void toggles() {
        QString text = "?";
        CarryFlag = 0;
        // The toggle changes the variable and writes the new value into the text passed to it.
        ToggleCarryFlag(text);
        QCOMPARE(CarryFlag, 1);
        QCOMPARE(text, QStringLiteral("1"));
        ToggleCarryFlag(text);
        QCOMPARE(text, QStringLiteral("0"));
        ZeroFlag = 2;  // neither 0 nor 1: left alone
        text = "?";
        ToggleZeroFlag(text);
        QCOMPARE(ZeroFlag, 2);
        QCOMPARE(text, QStringLiteral("?"));
        // Besides setting the flag, applyState() empties the log, so that the list below holds
        // this one toggle alone.
        applyState("D=1");
        toggleAndStoreFlag(Flag::Decimal);
        QCOMPARE(DecimalFlag, 0);
        QCOMPARE(redraws(), QStringList{"D:0"});
    }

    void instructionSet1Walkthrough() {
        // The STA page: address 0500 on "addr", 12 on "LDA data", then execute.
        presetInstructionSet(InstructionSet::One);
        // STAsub takes its addressing row from here and its address from MA, so both must be in
        // place before it runs.
        AddressingMode = 1;
        LastEntryText = "0500";
        AbsoluteAddress();
        LastEntryText = "12";
        // Loading the byte replaces the entered text but leaves MA at 0500h for the store.
        LoadAImmediate();
        STAsub();
        // The counter has moved by 3 for the absolute address and 2 for the immediate load; the
        // store itself adds nothing.
        CHECK_STATE("M0500=12 PC=5 MA=500");
    }
};

// The tests need no window system, so they run on a QCoreApplication.
QTEST_GUILESS_MAIN(TestProcessorExecutors)
#include "test_processor_executors.moc"
