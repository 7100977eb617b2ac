// Instruction set 3: choose a page and row, enter operands, press the execute and reset buttons, check the model.
#include "support/TestMain.h"
#include <QtTest>

#include "MicroTestSupport.h"
#include "processor/Displays.h"
#include "processor/Processor.h"
#include "shell/Framework.h"
#include "support/Fixture.h"
#include "topics/micro/Instr_3.h"

using namespace processor;
using Entries = QList<QPair<int, QString>>;
using Clicks = QList<int>;

Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(Clicks)

namespace {

QString flagsShown() {
    QString s;
    for (int f : {NegativeFlag, OverflowFlag, BreakFlag, DecimalFlag, InterruptFlag, ZeroFlag, CarryFlag})
        s += QString::number(f);
    return s;
}

}  // namespace

class TestInstr3 : public QObject {
    Q_OBJECT
private slots:
    void executes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<Clicks>("clicks");  // Trigger indexes, in order
        QTest::addColumn<QString>("flags");  // N V B D I Z C
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("stack");
        QTest::addColumn<int>("address");  // MemoryAddress, -1 unchecked
        QTest::addColumn<QString>("x");

        // Choosing the branch page's row sets its flag and clears the page's other flags. The displacement is a
        // two's complement byte counted from the next instruction, 1234h + 2; a branch not taken goes on there.
        const auto branch = [](const char* name, int row, const char* displacement, const Clicks& clicks,
                               const char* flags, int target, int address) {
            QTest::newRow(name) << 0 << row << Entries{{0, "1234"}, {1, displacement}} << clicks << flags << target
                                << 0x1FF << address << "04";
        };
        branch("BEQ 86h taken: back 122", 3, "86", {0}, "0000010", 0x11BC, 0x11BC);
        branch("BEQ 86h after Reset Zero: not taken", 3, "86", {1, 0}, "0000000", 0x1236, 0x1234);
        branch("BEQ 06h taken: forward 6", 3, "06", {0}, "0000010", 0x123C, 0x123C);
        branch("BEQ FAh taken: back 6", 3, "FA", {0}, "0000010", 0x1230, 0x1230);
        branch("BEQ 80h taken: back 128", 3, "80", {0}, "0000010", 0x11B6, 0x11B6);
        branch("BEQ 7Fh taken: forward 127", 3, "7F", {0}, "0000010", 0x12B5, 0x12B5);
        branch("BNE FAh with Z set: not taken", 5, "FA", {0}, "0000010", 0x1236, 0x1234);
        branch("BNE FAh after Reset Zero: taken", 5, "FA", {1, 0}, "0000000", 0x1230, 0x1230);
        branch("BCS 7Fh taken", 2, "7F", {0}, "0000001", 0x12B5, 0x12B5);
        branch("BCC 06h with C set: not taken", 1, "06", {0}, "0000001", 0x1236, 0x1234);
        branch("BCC typed, not yet run: the counter at the branch, 1234h, not 0002h", 1, "06", {}, "0000001", 0x1234,
               0x1234);
        // The 16-bit program counter wraps at both ends of the 64 KiB: from 0010h back 128 to FF92h, from FFF0h
        // forward 127 to 0071h, and past a branch at FFFEh not taken to 0000h.
        QTest::newRow("BCC 80h at 0010h after Reset Carry: 0012h - 128 wraps to FF92h")
            << 0 << 1 << Entries{{0, "0010"}, {1, "80"}} << Clicks{1, 0} << "0000000" << 0xFF92 << 0x1FF << 0xFF92
            << "04";
        QTest::newRow("BCS 7Fh at FFF0h: FFF2h + 127 wraps to 0071h")
            << 0 << 2 << Entries{{0, "FFF0"}, {1, "7F"}} << Clicks{0} << "0000001" << 0x71 << 0x1FF << 0x71 << "04";
        QTest::newRow("BCC 06h at FFFEh with C set: not taken, on at 0000h")
            << 0 << 1 << Entries{{0, "FFFE"}, {1, "06"}} << Clicks{0} << "0000001" << 0 << 0x1FF << 0xFFFE << "04";
        // BRK stacks three bytes below S = FEh and goes to the vector 1F40h; while the break is on a second BRK
        // only sets B again.
        QTest::newRow("BRK twice interrupts once")
            << 2 << 1 << Entries{{0, "1234"}} << Clicks{0, 0} << "0010100" << 0x1F40 << 0x1FC << -1 << "04";
        QTest::newRow("BRK after Reset Break")
            << 2 << 1 << Entries{{0, "1234"}} << Clicks{0, 1, 0} << "0010100" << 0x1F40 << 0x1F9 << -1 << "04";
        // LDX #00h (two bytes) then DEX (one): the counter stands at 3.
        QTest::newRow("DEX of 00") << 3 << 1 << Entries{{0, "00"}} << Clicks{0} << "1000000" << 3 << 0x1FF << -1
                                   << "FF";
        QTest::newRow("RTI") << 7 << 1 << Entries{} << Clicks{0} << "1010110" << 0x3EA << 0x200 << -1 << "04";
        // The example frame lies at 01FDh to 01FFh (S = FCh); RTI pulls it whole and leaves S at FFh. B is the
        // register's own and stays as the page set it. RTS adds one to the address it pulls.
        QTest::newRow("RTI after the entry") << 7 << 1 << Entries{{0, "1234"}} << Clicks{0} << "1010110" << 0x3EA
                                             << 0x200 << -1 << "04";
        // Loading the counter touches no flag: the stacked status (86h) reaches the register only when RTI pulls it.
        QTest::newRow("RTI page entry loads the counter only, the flags wait for RTI")
            << 7 << 1 << Entries{{0, "1234"}} << Clicks{} << "1011101" << 0x1234 << 0x1FD << -1 << "04";
        QTest::newRow("RTS") << 10 << 1 << Entries{{0, "1234"}} << Clicks{0} << "0000000" << 0x1235 << 0x200 << -1
                             << "04";
        // The set-up stacks 03EAh as JSR would (S = FDh): RTS returns to 03EBh and leaves the stack empty.
        QTest::newRow("RTS at the set-up") << 10 << 1 << Entries{} << Clicks{0} << "0000000" << 0x3EB << 0x200 << -1
                                           << "04";
        // A pull from the empty stack (S = FFh) wraps to S = 00h and reads 0100h: a second RTI pulls 00h, 00h and
        // 00h from 0100h to 0102h, leaving S = 02h; a second PLA leaves S = 00h.
        QTest::newRow("RTI twice wraps in page 1")
            << 7 << 1 << Entries{} << Clicks{0, 0} << "0010000" << 0 << 0x103 << -1 << "04";
        QTest::newRow("PLA twice wraps in page 1")
            << 9 << 1 << Entries{{0, "00"}} << Clicks{0, 0} << "0000010" << 4 << 0x101 << -1 << "04";
        QTest::newRow("RTS twice wraps in page 1")
            << 10 << 1 << Entries{} << Clicks{0, 0} << "0000000" << 0x001 << 0x102 << -1 << "04";
        QTest::newRow("TAX") << 12 << 1 << Entries{{0, "22"}} << Clicks{0} << "0000000" << 3 << 0x1FF << -1 << "22";
        // The stack pointer shows FEh: TSX copies it to X and sets N; TXS copies X to it and leaves the flags.
        QTest::newRow("TSX") << 12 << 3 << Entries{} << Clicks{0} << "1000000" << 1 << 0x1FF << -1 << "FE";
        QTest::newRow("TXS") << 12 << 5 << Entries{{1, "C3"}} << Clicks{0} << "1000000" << 3 << 0x1C4 << -1 << "C3";
        QTest::newRow("CLC") << 1 << 1 << Entries{} << Clicks{0} << "0000000" << 1 << 0x1FF << -1 << "04";
        // SED is one byte, as CLC is: the counter moves on by 1.
        QTest::newRow("SED") << 11 << 2 << Entries{} << Clicks{0} << "0001000" << 1 << 0x1FF << -1 << "04";
    }

    void executes() {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(Entries, entries);
        QFETCH(Clicks, clicks);
        QFETCH(QString, flags);
        QFETCH(int, counter);
        QFETCH(int, stack);
        QFETCH(int, address);
        QFETCH(QString, x);

        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), page);
        QVERIFY(w);
        if (row != 1) microtest::clickRow(w, row);
        QCOMPARE(AddressingMode, row);
        for (const auto& e : entries) QVERIFY(microtest::enter(w, e.first, e.second));
        for (int c : clicks) QVERIFY(microtest::click(w, c));

        QCOMPARE(flagsShown(), flags);
        QCOMPARE(ProgramCounter, counter);
        QCOMPARE(StackPointer, stack);
        if (address >= 0) QCOMPARE(MemoryAddress, address);
        QCOMPARE(RegisterX, x);
    }

    // The memory at the branch address holds the branch the page executes, its opcode and displacement, not what an
    // earlier page left there (ABh ABh); another row is another opcode.
    void branchBytesInMemory_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<int>("laterRow");  // chosen after the entries; 0: none
        QTest::addColumn<Clicks>("clicks");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("opcode");
        QTest::addColumn<QString>("displacement");
        QTest::newRow("BEQ 06h at 1234h: F0h 06h, was ABh ABh")
            << 3 << Entries{{0, "1234"}, {1, "06"}} << 0 << Clicks{} << 0x1234 << "F0" << "06";
        QTest::newRow("BCC then the BNE row: D0h, the row's opcode")
            << 1 << Entries{{0, "1234"}, {1, "FA"}} << 5 << Clicks{} << 0x1234 << "D0" << "FA";
        QTest::newRow("BEQ taken to 123Ch: the branch stays at 1234h")
            << 3 << Entries{{0, "1234"}, {1, "06"}} << 0 << Clicks{0} << 0x1234 << "F0" << "06";
        QTest::newRow("BCC at FFFFh: its displacement at 0000h")
            << 1 << Entries{{0, "FFFF"}, {1, "80"}} << 0 << Clicks{} << 0xFFFF << "90" << "80";
    }
    void branchBytesInMemory() {
        QFETCH(int, row);
        QFETCH(Entries, entries);
        QFETCH(int, laterRow);
        QFETCH(Clicks, clicks);
        QFETCH(int, at);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), 0);
        QVERIFY(w);
        const int next = busAddress(int64_t(at) + 1);
        setMemoryCell(at, QStringLiteral("AB"));
        setMemoryCell(next, QStringLiteral("AB"));
        if (row != 1) microtest::clickRow(w, row);
        for (const auto& e : entries) QVERIFY(microtest::enter(w, e.first, e.second));
        if (laterRow != 0) microtest::clickRow(w, laterRow);
        for (int c : clicks) QVERIFY(microtest::click(w, c));
        QTEST(memoryCell(at), "opcode");
        QTEST(memoryCell(next), "displacement");
    }

    // A set instruction shows its effect: the page or row choice leaves its flag clear, the instruction sets it.
    void setInstructionsStartFromAClearFlag_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");  // N V B D I Z C
        QTest::newRow("SEC: C clear at the choice, not already set") << 1 << "0000001";
        QTest::newRow("SED: D clear at the choice, not already set") << 2 << "0001000";
        QTest::newRow("SEI: I clear at the choice, not already set") << 3 << "0000100";
    }
    void setInstructionsStartFromAClearFlag() {
        QFETCH(int, row);
        QFETCH(QString, after);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), 11);
        QVERIFY(w);
        if (row != 1) microtest::clickRow(w, row);
        QCOMPARE(flagsShown(), QStringLiteral("0000000"));
        QVERIFY(microtest::click(w, 0));
        QCOMPARE(flagsShown(), after);
        QCOMPARE(ProgramCounter, 1);
    }

    // The flag button says what a press does to the selected row's flag as it stands.
    void flagButtonSaysWhatItDoes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<Clicks>("clicks");
        QTest::addColumn<QString>("caption");
        QTest::newRow("BCC with C set at the choice: Reset Carry") << 0 << 1 << Clicks{} << "Reset Carry";
        QTest::newRow("BCC after a reset, C clear: Set Carry, not Reset Carry") << 0 << 1 << Clicks{1} << "Set Carry";
        QTest::newRow("BCC after two presses, C set again: Reset Carry") << 0 << 1 << Clicks{1, 1} << "Reset Carry";
        QTest::newRow("BNE after a reset, Z clear: Set Zero") << 0 << 5 << Clicks{1} << "Set Zero";
        QTest::newRow("CLC with C clear at the choice: Set Carry, not a blank button") << 1 << 1 << Clicks{}
                                                                                      << "Set Carry";
        QTest::newRow("CLC after a set and CLC, C clear: Set Carry") << 1 << 1 << Clicks{1, 0} << "Set Carry";
        QTest::newRow("SEC with C clear at the choice: Set Carry, not Reset Carry") << 11 << 1 << Clicks{}
                                                                                    << "Set Carry";
        QTest::newRow("SEC executed, C set: Reset Carry") << 11 << 1 << Clicks{0} << "Reset Carry";
        QTest::newRow("SEI with I clear: Set Interrupt") << 11 << 3 << Clicks{} << "Set Interrupt";
    }
    void flagButtonSaysWhatItDoes() {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(Clicks, clicks);
        QFETCH(QString, caption);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), page);
        QVERIFY(w);
        if (row != 1) microtest::clickRow(w, row);
        for (int c : clicks) QVERIFY(microtest::click(w, c));
        QCOMPARE(w->trigger(1)->text(), caption);
    }

    void pushAndPullUseTheStack() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), 8);
        QVERIFY(w);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("PHA"));
        QVERIFY(microtest::enter(w, 0, QStringLiteral("AB")));
        // The stack pointer is FEh: the push stores at 01FEh and the pointer then shows FDh.
        QVERIFY(microtest::click(w, 0));
        QCOMPARE(memoryCell(0x1FE), QStringLiteral("AB"));
        QCOMPARE(memoryCell(0x1FF), QStringLiteral("03"));
        QCOMPARE(StackPointer, 0x1FE);
        QVERIFY(microtest::texts(w).contains(QStringLiteral("FDh")));
        QVERIFY(microtest::texts(w).contains(QStringLiteral("Interrupt Addr.")));
        for (int i = 0; i < 3; ++i) QVERIFY(microtest::click(w, 0));
        QCOMPARE(memoryCell(0x1FB), QStringLiteral("AB"));
        // A set-up of this window rewrites only its stack example; what the pushes wrote below it stays.
        w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), 9);
        QCOMPARE(memoryCell(0x1FB), QStringLiteral("AB"));
        QCOMPARE(StackPointer, 0x1FF);
        // The pull raises the pointer to FFh and reads the cell it now names, 01FFh.
        QVERIFY(microtest::enter(w, 0, QStringLiteral("00")));
        QVERIFY(microtest::click(w, 0));
        QCOMPARE(RegisterA, QStringLiteral("03"));
        QCOMPARE(StackPointer, 0x200);
        QVERIFY(microtest::texts(w).contains(QStringLiteral("FFh")));
    }

    // However often RTI pulls, the pointer stays in page 1 and the table lists page-1 cells, highlighting the one
    // the pointer box names; the stack pages show the stack table in place of the memory table.
    void hundredReturnsStayInPageOne() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), 7);
        QVERIFY(w);
        for (int i = 0; i < 100; ++i) QVERIFY(microtest::click(w, 0));
        // S = FCh + 3 x 100, modulo 256: 28h.
        QCOMPARE(stackPointerByte(), 0x28);
        QCOMPARE(StackPointer, 0x129);
        for (const TableRow& r : stackTableRows()) {
            QVERIFY(r.address >= 0x100 && r.address <= 0x1FF);
            QCOMPARE(r.highlighted, r.address == 0x128);
        }
        const QStringList shown = microtest::texts(w);
        QVERIFY(shown.contains(QStringLiteral("28h")));
        QVERIFY(shown.contains(QStringLiteral("0128")));
        static const QRegularExpression outsidePageOne(QStringLiteral("^0[02-9A-F][0-9A-F]{2}$"));
        QVERIFY(shown.filter(outsidePageOne).isEmpty());
    }

    void stackPagesShowTheStackAlone_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("BRK") << 2;
        QTest::newRow("RTI") << 7;
        QTest::newRow("push") << 8;
        QTest::newRow("pull") << 9;
        QTest::newRow("RTS") << 10;
        QTest::newRow("transfers") << 12;
    }
    void stackPagesShowTheStackAlone() {
        QFETCH(int, page);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), page);
        QVERIFY(w);
        QVERIFY(microtest::texts(w).contains(QStringLiteral("Microprocessor")));
        QVERIFY(microtest::click(w, 0));
        QVERIFY(!microtest::texts(w).contains(QStringLiteral("Random Access")));
        w->results();
        QVERIFY(microtest::texts(w).contains(QStringLiteral("Microprocessor")));
        QVERIFY(!microtest::texts(w).contains(QStringLiteral("Random Access")));
    }

    // The strip under the table is the page's own example: an entry on a single-instruction page redrew it as the
    // absolute row's example of the load and store pages ("addr(0504h) = 56h : ...").
    void entryKeepsThePageExample_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("strip");
        QTest::newRow("BRK: the strip named LDA's absolute example") << 2 << "1234" << "Program counter = 1234h";
        QTest::newRow("DEX: the strip named LDA's absolute example") << 3 << "7A" << "LDX #7Ah";
        QTest::newRow("INX: the strip named LDA's absolute example") << 4 << "55" << "LDX #55h";
        QTest::newRow("INY: the strip named LDA's absolute example") << 6 << "DC" << "LDY #DCh";
        QTest::newRow("RTI: the strip named LDA's absolute example") << 7 << "1234" << "Program Counter =1234h";
    }
    void entryKeepsThePageExample() {
        QFETCH(int, page);
        QFETCH(QString, entry);
        QFETCH(QString, strip);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), page);
        QVERIFY(w);
        QCOMPARE(microtest::lastTextAt(w, 36, 390.4), strip);
        QVERIFY(microtest::enter(w, 0, entry));
        QCOMPARE(microtest::lastTextAt(w, 36, 390.4), strip);
        QVERIFY(microtest::click(w, 0));
        QCOMPARE(microtest::lastTextAt(w, 36, 390.4), strip);
    }

    // The status register's bit 5 is not a flag, but a 6502 always reads it as 1: it showed 0.
    void unusedStatusBitReadsOne_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("execute");
        QTest::newRow("BRK, before and after") << 2 << true;
        QTest::newRow("RTI, after pulling 86h, whose bit 5 is clear") << 7 << true;
        QTest::newRow("push") << 8 << false;
    }
    void unusedStatusBitReadsOne() {
        QFETCH(int, page);
        QFETCH(bool, execute);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), page);
        QVERIFY(w);
        QCOMPARE(microtest::lastTextAt(w, 343, 175), QStringLiteral("1"));
        if (!execute) return;
        QVERIFY(microtest::click(w, 0));
        QCOMPARE(microtest::lastTextAt(w, 343, 175), QStringLiteral("1"));
    }

    // A redraw of the RTI page, as a resize runs it, keeps the flags and the pointer the return left.
    void rtiRedrawKeepsTheReturn() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), 7);
        QVERIFY(w);
        QCOMPARE(StackPointer, 0x1FD);
        QVERIFY(microtest::click(w, 0));
        w->results();
        QCOMPARE(flagsShown(), QStringLiteral("1010110"));
        QCOMPARE(StackPointer, 0x200);
        QCOMPARE(ProgramCounter, 0x3EA);
    }

    // The pointer box shows S: FDh with the entered return address on the stack, FFh once RTS has pulled it.
    void rtsShowsTheStackPointer() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), 10);
        QVERIFY(w);
        QVERIFY(microtest::enter(w, 0, QStringLiteral("034A")));
        QCOMPARE(memoryCell(0x1FF), QStringLiteral("03"));
        QCOMPARE(memoryCell(0x1FE), QStringLiteral("4A"));
        QVERIFY(microtest::texts(w).contains(QStringLiteral("FDh")));
        QVERIFY(microtest::click(w, 0));
        QCOMPARE(ProgramCounter, 0x34B);
        QVERIFY(microtest::texts(w).contains(QStringLiteral("FFh")));
    }

    // The notes teach the stack as last in, first out, with the pointer rising on a pull, and name the stack
    // pointer (not the status register) as what TSX and TXS move.
    void stackNotes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("never");
        QTest::newRow("push") << 8 << "reverse order" << "same order";
        QTest::newRow("pull") << 9 << "stack pointer is incremented" << "stack pointer is decremented";
        QTest::newRow("pull into flags") << 9 << "no transfer instruction" << "transfer instructions.";
        QTest::newRow("RTS adds one") << 10 << "one is added" << "decrements the stack pointer";
        QTest::newRow("RTI adds nothing") << 7 << "adds nothing to the address" << "adds one";
    }
    void stackNotes() {
        QFETCH(int, page);
        QFETCH(QString, says);
        QFETCH(QString, never);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), page);
        QVERIFY(w);
        w->TheoryButton();
        const QString notes = shell::TheoryText1 + shell::TheoryText2 + shell::TheoryText3 + shell::TheoryText4;
        QVERIFY(notes.contains(says));
        QVERIFY(!notes.contains(never));
    }

    void transferDescriptions() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), 12);
        QVERIFY(w);
        microtest::clickRow(w, 3);
        QVERIFY(microtest::texts(w).contains(QStringLiteral("TSX. Stack pointer to X Register.")));
        microtest::clickRow(w, 5);
        QVERIFY(microtest::texts(w).contains(QStringLiteral("TXS. X Register to stack pointer.")));
    }

    void buttonsByPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("execute");
        QTest::addColumn<QString>("operand");
        QTest::newRow("branches") << 0 << true << "BCC"
                                  << "addr.";
        QTest::newRow("clear flags") << 1 << true << "CLC"
                                     << "";
        QTest::newRow("BRK") << 2 << true << "BRK"
                             << "Prog Counter";
        QTest::newRow("INX") << 4 << false << "INX"
                             << "LDX ??h";
        QTest::newRow("RTS") << 10 << false << "RTS"
                             << "Subroutine ?";
        QTest::newRow("set flags") << 11 << true << "SEC"
                                   << "";
        QTest::newRow("transfers") << 12 << false << "TAX"
                                   << "LDA #data.";
    }

    void buttonsByPage() {
        QFETCH(int, page);
        QFETCH(bool, reset);
        QFETCH(QString, execute);
        QFETCH(QString, operand);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), page);
        QVERIFY(w);
        QCOMPARE(!w->trigger(1)->isHidden(), reset);
        QCOMPARE(w->trigger(0)->text(), execute);
        QCOMPARE(w->SelectButton[0]->isHidden(), operand.isEmpty());
        if (!operand.isEmpty()) QCOMPARE(w->SelectButton[0]->text(), operand);
    }

    void anEmptyRowOfTheClearPageOnlyAdvances() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<topics::micro::Instr_3>(QStringLiteral("Instr_3"), 1);
        QVERIFY(w);
        microtest::clickRow(w, 6);
        QCOMPARE(w->trigger(0)->text(), QString());
        const QString before = flagsShown();
        QVERIFY(microtest::click(w, 0));
        QCOMPARE(flagsShown(), before);
        QCOMPARE(ProgramCounter, 1);
    }
};

VOLTARUNE_TEST_CLASS(TestInstr3)
#include "test_Instr_3.moc"
