// Processor state: register and flag rules, box texts, memory and stack tables, the addressing-mode table.
#include <QtTest>

#include "ProcessorFixture.h"
#include "processor/Displays.h"

using namespace processor;
using namespace processortest;

// Checks the processor model through its shared registers, flags and memory, and through the texts
// and tables built from them. A typical test puts the model into a known state, calls one store,
// display or preset function, then compares the resulting state, the recorded redraws or the
// returned text. Later tests cover the addressing-mode table, its captions and its examples, which
// must agree with the memory that the presets fill. Since the state is shared, steps within a test
// build on each other and their order matters.
class TestProcessorState : public QObject {
    Q_OBJECT
private slots:
    void init() { resetModel(); }

    void hexValueRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("two digits") << "FF" << 255;
        QTest::newRow("lower case, blanks") << " ab " << 171;
        QTest::newRow("empty") << "" << 0;
        // In "1G" nothing stands to the right of G, so it adds 0 and the result is 16. In "G5" it
        // repeats the 5, which gives 5 + 5 = 10.
        QTest::newRow("non-digit repeats the term to its right") << "1G" << 16;
        QTest::newRow("G in front") << "G5" << 10;
        // The top F would be worth F0000000h, more than a signed 32-bit int holds. It counts as
        // the term to its right instead, 0F000000h, so the sum is 1EFFFFFBh.
        QTest::newRow("eight digits from F drop the top term") << "FFFFFFFB" << 0x0FFFFFFB + 0x0F000000;
    }
    void hexValueRules() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(detail::hexValue(text), value);
    }

    // A display only normalises and draws: the flags stay the last instruction's, whatever the register holds.
    void accumulatorDisplayKeepsFlags_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("after");
        QTest::newRow("three digits") << "1FE" << "C=1 Z=1 V=1 N=1" << "A=FE C=1 Z=1 V=1 N=1";
        QTest::newRow("100h") << "100" << "C=0 Z=0 V=0 N=0" << "A=00 C=0 Z=0 V=0 N=0";
        // The odd value of the top digit does not matter here, since the display keeps only the
        // low byte, FBh.
        QTest::newRow("eight digits") << "FFFFFFFB" << "C=0 Z=1 V=0 N=0" << "A=FB C=0 Z=1 V=0 N=0";
        QTest::newRow("AB shows no V") << "AB" << "C=0 Z=0 V=0 N=1" << "A=AB C=0 Z=0 V=0 N=1";
        QTest::newRow("one digit padded") << "5" << "C=1 Z=1 V=1 N=1" << "A=05 C=1 Z=1 V=1 N=1";
    }
    void accumulatorDisplayKeepsFlags() {
        QFETCH(QString, a);
        QFETCH(QString, flags);
        QFETCH(QString, after);
        applyState(flags);
        RegisterA = a;
        ShowAccumulator();
        CHECK_STATE(after);
        // Exactly one redraw is expected: showing the accumulator must not redraw a flag as well.
        QCOMPARE(redraws(), QStringList{"A"});
    }

    // Z and N of a result, from its low byte; C and V untouched.
    void zeroNegativeRule_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("after");
        QTest::newRow("zero") << 0x00 << "Z=1 N=0 C=1 V=1";
        QTest::newRow("7F positive") << 0x7F << "Z=0 N=0 C=1 V=1";
        QTest::newRow("80 negative") << 0x80 << "Z=0 N=1 C=1 V=1";
        QTest::newRow("FF negative") << 0xFF << "Z=0 N=1 C=1 V=1";
        // 100h is not zero as a number, but its low byte is 00h, and that byte alone decides Z and
        // N.
        QTest::newRow("100h low byte zero") << 0x100 << "Z=1 N=0 C=1 V=1";
    }
    void zeroNegativeRule() {
        QFETCH(int, value);
        QFETCH(QString, after);
        // C and V start at 1 so that a rule that wrongly cleared them would show.
        applyState("C=1 V=1 Z=0 N=0");
        setZeroNegative(value);
        CHECK_STATE(after);
    }

    void indexRule_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("shown");
        // X becomes 00 while Z stays 0: wrapping the register for display is not an instruction
        // and sets no flag.
        QTest::newRow("above FFh wraps") << "100" << "X=00 Z=0 N=0 C=1 V=1" << "00h";
        // Unlike the accumulator, which is stored back as 05, X keeps its single digit; only the
        // box text is padded.
        QTest::newRow("one digit kept") << "5" << "X=5 Z=0 N=0" << "05h";
        QTest::newRow("negative bit shown, N kept") << "80" << "X=80 Z=0 N=0" << "80h";
    }
    void indexRule() {
        QFETCH(QString, x);
        QFETCH(QString, after);
        QFETCH(QString, shown);
        applyState("C=1 V=1");
        RegisterX = x;
        ShowXRegister();
        CHECK_STATE(after);
        QCOMPARE(xRegisterBoxText().value, shown);
    }

    void registerBoxes() {
        applyState("A=AA SP=200 PC=0");
        const RegisterBoxText a = accumulatorBoxText();
        QCOMPARE(a.value, QStringLiteral("AAh"));
        QCOMPARE(a.decimal, QStringLiteral("Decimal = 170"));
        QCOMPARE(a.binaryDigits, QStringLiteral("10101010"));
        // StackPointer stands one above the cell that S names: 200h - 1 = 1FFh, and the box shows
        // its low byte, FFh.
        QCOMPARE(stackPointerBoxText().value, QStringLiteral("FFh"));
        StackPointer = 0x1FF;
        QCOMPARE(stackPointerBoxText().value, QStringLiteral("FEh"));
        QCOMPARE(stackPointerBoxText().binaryLabel, QStringLiteral("Binary = 11111110"));
        StackPointer = 0;  // the cell below 0 reads as the low byte of -1
        QCOMPARE(stackPointerBoxText().value, QStringLiteral("FFh"));
        const RegisterBoxText pc = programCounterBoxText();
        QCOMPARE(pc.value, QStringLiteral("0000h"));
        QCOMPARE(pc.decimal, QStringLiteral("Decimal = 0"));
        QCOMPARE(pc.binaryDigits, QString(16, u'0'));
    }

    void flagStores() {
        StoreCarryFlag("1");
        QCOMPARE(CarryFlag, 1);
        StoreCarryFlag("X");
        QCOMPARE(CarryFlag, 0);
        // The flag itself falls to 0 for any text like this one, but the redraw carries the text
        // as it was passed in.
        QCOMPARE(redraws().last(), QStringLiteral("C:X"));
        StoreStatusBits("11111111");
        // Bit 5 has no flag behind it, so eight ones give 255 - 32 = 223. The value comes back as
        // decimal text.
        QCOMPARE(StatusRegisterValue(), QStringLiteral("223"));
        StoreStatusBits("00100000");  // bit 5 reaches no flag
        QCOMPARE(StatusRegisterValue(), QStringLiteral("0"));
        // The last seven redraws belong to the second store. They run from bit 7 down to bit 0 and
        // leave out bit 5.
        QCOMPARE(redraws().mid(redraws().size() - 7).join(u' '), QStringLiteral("N:0 V:0 B:0 D:0 I:0 Z:0 C:0"));
        applyState("N=1 C=1");
        // The store before cleared every flag, so only N and C count: 128 + 1 = 129.
        QCOMPARE(StatusRegisterValue(), QStringLiteral("129"));
    }

    void allRegistersOrder() {
        applyState("A=05 X=04 Y=04");
        ShowAllRegisters();
        // The order is part of the expected result, and the stack pointer box is not among the
        // boxes redrawn.
        QCOMPARE(boxRedraws(), QStringLiteral("X Y A SR PC"));
    }

    void memoryCells() {
        setMemoryCell(0x10, "1");
        // A shorter text is filled up with a blank on the right, so the cell reads back as two
        // characters.
        QCOMPARE(memoryCell(0x10), QStringLiteral("1 "));
        setMemoryCell(0x10, "1FE");  // a fixed-length cell keeps the first two characters
        QCOMPARE(memoryCell(0x10), QStringLiteral("1F"));
        // The 6502's 64 KiB: 0000h to FFFFh, 2711h (the old end plus one) included; nothing beyond FFFFh.
        QVERIFY(!vb::skip([] { setMemoryCell(0x10000, "12"); }));
        // skip returns false when the call inside it raises an error, so the negated checks expect
        // a refusal and the plain ones expect success.
        QVERIFY(!vb::skip([] { memoryCell(-1); }));
        QVERIFY(vb::skip([] { setMemoryCell(10000, "12"); }));
        QVERIFY(vb::skip([] { setMemoryCell(10001, "34"); }));
        QVERIFY(vb::skip([] { setMemoryCell(0xFFFF, "56"); }));
        QCOMPARE(memoryCell(10001), QStringLiteral("34"));
        QCOMPARE(memoryCell(0xFFFF), QStringLiteral("56"));
    }

    void memoryTable_data() {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("highlightedRow");
        QTest::newRow("low address") << 0x0C << 0 << 12;
        // The table starts ten cells before the address: 10h is 16, so the first row is cell 6 and
        // the address falls in row index 10.
        QTest::newRow("eleventh row") << 0x10 << 6 << 10;
        QTest::newRow("2710h, no longer the end of memory") << 10000 << 9990 << 10;
        QTest::newRow("FFF4h, the last address in the eleventh row") << 0xFFF4 << 0xFFEA << 10;
        // Starting ten cells earlier would give FFEBh and run past the end. The start stays at
        // FFEAh, since FFEAh + 21 = FFFFh, and the highlight moves down to row index 11 instead.
        QTest::newRow("FFF5h: the table keeps to the last 22 cells") << 0xFFF5 << 0xFFEA << 11;
        QTest::newRow("FFFFh in the last row") << 0xFFFF << 0xFFEA << 21;
        // An address outside memory still gives a full table at the nearer end, with -1 here
        // meaning that no row is highlighted.
        QTest::newRow("negative") << -6 << 0 << -1;
        QTest::newRow("above FFFFh, left by another topic") << 0x10005 << 0xFFEA << -1;
    }
    void memoryTable() {
        QFETCH(int, address);
        QFETCH(int, first);
        QFETCH(int, highlightedRow);
        MemoryAddress = address;
        // The second row gets a one-digit cell, "5 ", to show that the table pads it to 05h where
        // the cell itself keeps the blank.
        setMemoryCell(first + 1, "5 ");
        const auto rows = memoryTableRows();
        QCOMPARE(int(rows.size()), 22);
        QCOMPARE(rows[0].address, first);
        QCOMPARE(rows[0].addressText, detail::lastDigits(detail::hexText(first), 4));
        QCOMPARE(rows[1].contentText, QStringLiteral("05h"));
        // Comparing each row with the expected index also proves that no second row is
        // highlighted. For -1 no index matches, so all rows must be plain.
        for (int k = 0; k < 22; ++k) QCOMPARE(rows[size_t(k)].highlighted, k == highlightedRow);
        // Every row is a cell of memory, up to FFFFh in the last row at the top.
        for (const TableRow& r : rows) QVERIFY(!r.contentText.isEmpty());
        if (first == 0xFFEA) QCOMPARE(rows[21].addressText, QStringLiteral("FFFF"));
    }

    void stackTable() {
        StackPointer = 0x1FF;
        auto rows = stackTableRows();
        QCOMPARE(int(rows.size()), 12);
        // The box shows S = FEh; the highlighted row is the cell it names, 01FEh, the next free one.
        QCOMPARE(stackPointerBoxText().value, QStringLiteral("FEh"));
        // Three rows come before the highlighted one: 01FEh - 3 = 01FBh.
        QCOMPARE(rows[0].addressText, QStringLiteral("01FB"));
        QVERIFY(rows[3].highlighted);
        QCOMPARE(rows[3].addressText, QStringLiteral("01FE"));
        for (int k = 0; k < 12; ++k) QCOMPARE(rows[size_t(k)].highlighted, k == 3);
        // The rows stay in page 1 as the pointer does: after 01FFh comes 0100h, where a pull from S = FFh reads.
        QCOMPARE(rows[4].addressText, QStringLiteral("01FF"));
        QCOMPARE(rows[5].addressText, QStringLiteral("0100"));
        QCOMPARE(rows[11].addressText, QStringLiteral("0106"));
        setMemoryCell(0x101, "5A");
        // Moving the pointer to the low end of the page tests the wrap in the other direction:
        // three cells before 0101h come 01FEh, 01FFh and 0100h.
        setStackPointerByte(0x01);
        // The table has to be built again, because the rows held here describe the old pointer.
        rows = stackTableRows();
        QCOMPARE(stackPointerBoxText().value, QStringLiteral("01h"));
        QCOMPARE(rows[0].addressText, QStringLiteral("01FE"));
        QCOMPARE(rows[2].addressText, QStringLiteral("0100"));
        QCOMPARE(rows[3].addressText, QStringLiteral("0101"));
        QCOMPARE(rows[3].contentText, QStringLiteral("5Ah"));
        QVERIFY(rows[3].highlighted);
    }

    void presets() {
        // This byte and the program counter are set first to tell apart what a preset overwrites
        // and what it leaves: set Two clears 0200h but keeps PC at 20h.
        setMemoryCell(0x0200, "77");
        ProgramCounter = 0x20;
        presetInstructionSet(InstructionSet::Two);
        CHECK_STATE("A=05 X=04 Y=04 row=1 N=0 C=0 M0010=AA M0091=05 M0097=05 M0500=34 M0504=56 M1234=AB "
                    "M0200=00 PC=20");
        // Set Two has just cleared this cell, so it is filled again to show that set Three leaves
        // it alone while returning PC to 0.
        setMemoryCell(0x0200, "77");
        presetInstructionSet(InstructionSet::Three);
        CHECK_STATE("SP=1FF M01FD=86 M01FE=EA M01FF=03 M0200=77 PC=0");
        // Address 0 gets a byte of its own because the addressing-mode preset spares that cell.
        // Set One, run last, clears it, so the two presets must stay in this order.
        setMemoryCell(0, "99");
        setMemoryCell(0x2711, "77");
        setMemoryCell(0xFFFF, "77");
        presetAddressingModes();
        // Cells 1 to FFFFh are cleared, the top of the 64 KiB included; address 0 keeps its byte.
        CHECK_STATE("A=AB X=02 Y=05 MA=7B M0000=99 M0010=00 M2711=00 MFFFF=00");
        setMemoryCell(0xFFFF, "77");
        presetInstructionSet(InstructionSet::One);
        CHECK_STATE("MFFFF=00 M0000=00");
    }

    void modeTableLda() {
        // The list is indexed by table row, 1 to 8, so the entry at index 0 is only there to keep
        // the numbering.
        const OpcodeList ops{"", "AD", "A5", "A9", "BD", "B9", "A1", "B1", "B5"};
        const ModeTable t = instructionModeTable("LDA. Data replaces previous", ops, 1);
        // Each text joins six columns with bars, and two bars in a row mean an empty third byte,
        // as in two-byte instructions.
        const QStringList expected{
            "LDA|addr|AD|Low|High|Absolute",          "LDA|zpage|A5|zpage||Zero page",
            "LDA|#data|A9|data||Immediate",            "LDA|addr, X|BD|Low|High|Absolute, X",
            "LDA|addr, Y|B9|Low|High|Absolute, Y",    "LDA|(zpage, X)|A1|zpage||(Indirect, X)",
            "LDA|(zpage), Y|B1|zpage||(Indirect), Y", "LDA|zpage, X|B5|zpage||Zero Page, X"};
        // Rows count from 1 but the expected list from 0, hence the r - 1 below.
        for (int r = 1; r <= 8; ++r) {
            const ModeRow& row = t.rows[size_t(r)];
            QCOMPARE(QStringList({row.mnemonic, row.syntax, row.opcode, row.byte2, row.byte3, row.modeName})
                         .join(u'|'),
                     expected[r - 1]);
        }
        QCOMPARE(t.selectedMode, 1);
        QVERIFY(t.captions && (*t.captions)[0].isEmpty());
    }

    void modeTableSpecialRows() {
        OpcodeList inx{"", "E8"};
        // INX has a code in row 1 only. Mode 6 is asked for, rows 6 to 8 offer nothing, and the
        // search wraps round to row 1.
        ModeTable t = instructionModeTable("INX. Increments contents of", inx, 6);
        QCOMPARE(t.rows[1].syntax, QStringLiteral(" "));
        QCOMPARE(t.rows[1].modeName, QStringLiteral("Implied."));
        QVERIFY(t.rows[1].byte2.isEmpty() && t.rows[1].byte3.isEmpty());
        // Rows without a code stay in the table with a blank mnemonic and no mode name.
        QCOMPARE(t.rows[2].mnemonic, QStringLiteral(" "));
        QVERIFY(t.rows[2].modeName.isEmpty());
        QCOMPARE(t.selectedMode, 1);
        QCOMPARE(*t.captions, (std::array<QString, 3>{"LDX ??h", "", ""}));

        const OpcodeList asl{"", "0E", "06", "", "1E", "0A", "", "", "16"};
        t = instructionModeTable("ASL. Left by one bit shift", asl, 5);
        // Row 5 is absolute,Y for LDA but the accumulator form for ASL, which has no operand byte.
        QCOMPARE(t.rows[5].syntax, QStringLiteral("A"));
        QCOMPARE(t.rows[5].modeName, QStringLiteral("Accumulator"));
        QVERIFY(t.rows[5].byte2.isEmpty());
        QCOMPARE(*t.captions, (std::array<QString, 3>{"LDA ??h", "", ""}));

        const OpcodeList jmp{"", "4C", "6C"};
        t = instructionModeTable("JMP. Specified address placed in", jmp, 2);
        // For JMP, row 2 is the indirect form instead of zero page, so it takes a full two-byte
        // address.
        QCOMPARE(t.rows[2].syntax, QStringLiteral("(addr)"));
        QCOMPARE(t.rows[2].byte2 + t.rows[2].byte3, QStringLiteral("LowHigh"));
        QCOMPARE(t.rows[2].modeName, QStringLiteral("Indirect"));
        QCOMPARE(*t.captions, (std::array<QString, 3>{"(addr)", "", ""}));

        const OpcodeList stx{"", "8E", "86", "", "", "", "", "", "96"};
        t = instructionModeTable("STX. Stores the X Register", stx, 8);
        // STX cannot index by the register it stores, so row 8 uses Y here where LDA uses X, and
        // the captions load Y to match.
        QCOMPARE(t.rows[8].syntax, QStringLiteral("zpage, Y"));
        QCOMPARE(t.rows[8].byte2, QStringLiteral("zpage"));
        QCOMPARE(*t.captions, (std::array<QString, 3>{"zpage, Y", "LDX data", "LDY ??h"}));
    }

    void modeSelection_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("selected");
        QTest::newRow("offered") << 2 << 2;
        // STA has no immediate form, so row 3 is empty and the selection moves on to row 4.
        QTest::newRow("next offered") << 3 << 4;
        // Rows 7 and 8 are both empty in this list, so the search passes the end and starts again
        // at row 1.
        QTest::newRow("wraps from 8") << 7 << 1;
        QTest::newRow("above 8") << 12 << 1;
        QTest::newRow("below 1") << -3 << 1;
    }
    void modeSelection() {
        QFETCH(int, mode);
        QFETCH(int, selected);
        const OpcodeList sta{"", "8D", "85", "", "9D", "99", "81", "", ""};
        const ModeTable t = instructionModeTable("STA. Stores the accumulator", sta, mode);
        QCOMPARE(t.selectedMode, selected);
    }

    void modeCaptions_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("captions");
        // The first caption is the operand form; the others name the loads that prepare the
        // accumulator and then the index register.
        QTest::newRow("ADC row 4") << "ADC. Adds" << 4 << "addr, X|LDA data|LDX ??h";
        QTest::newRow("SBC row 7") << "SBC. Subtracts" << 7 << "(zpage), Y|LDA data|LDY ??h";
        QTest::newRow("STY row 8") << "STY. Stores" << 8 << "zpage, X|LDY data|LDX ??h";
        QTest::newRow("LDX row 8 is zero page, Y (B6)") << "LDX. Data" << 8 << "zpage, Y|LDY ??h|";
        QTest::newRow("NOP") << "NOP. No operation performed." << 1 << "NOP||";
        QTest::newRow("CPY row 3") << "CPY. Compares" << 3 << "data|LDY data|";
        QTest::newRow("LDA row 3") << "LDA. Data" << 3 << "data||";
        // This pair has no captions of its own, and the table then returns none at all, which
        // differs from returning three empty ones.
        QTest::newRow("JSR row 2 unlisted") << "JSR. Next" << 2 << "unchanged";
    }
    void modeCaptions() {
        QFETCH(QString, line);
        QFETCH(int, mode);
        QFETCH(QString, captions);
        // Every row has a code here, so no mode is skipped and the captions depend only on the
        // mnemonic and the mode asked for.
        const OpcodeList all{"", "01", "02", "03", "04", "05", "06", "07", "08"};
        const ModeTable t = instructionModeTable(line, all, mode);
        const QString got = t.captions ? QStringList{(*t.captions)[0], (*t.captions)[1], (*t.captions)[2]}.join(u'|')
                                       : QStringLiteral("unchanged");
        QCOMPARE(got, captions);
    }

    // Each indexed example names the cell its operand and index reach, with the byte the preset memory holds there.
    void modeExamplesNameTheCellRead_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("cell");
        // 0500h + X 04h reads 0504h, which holds 56h: not the 34h of 0500h.
        QTest::newRow("absolute,X 0500h with X = 04h reads 0504h = 56h, not 34h") << 4 << 0x504 << "addr(0504h) = 56h";
        QTest::newRow("absolute,Y 0500h with Y = 04h reads 0504h = 56h, not 0500h") << 5 << 0x504 << "addr(0504h) = 56h";
        // The index is added before the pointer is read: 90h + 06h = 96h, and the address held
        // there is 0500h.
        QTest::newRow("(90h + X 06h) points to 0500h = 34h") << 6 << 0x500 << "addr(0500h) = 34h";
        // Here the index is added after the pointer is read: the address held at 90h is 0500h, and
        // 0500h + 04h = 0504h.
        QTest::newRow("(90h) + Y 04h reads 0504h = 56h") << 7 << 0x504 << "addr(0504h) = 56h";
    }
    void modeExamplesNameTheCellRead() {
        QFETCH(int, mode);
        QFETCH(int, address);
        QFETCH(QString, cell);
        presetInstructionSet(InstructionSet::One);
        // The cell must open the example or follow a separator, so a match in the middle of
        // another phrase does not count.
        QVERIFY2(modeExampleText(mode).startsWith(cell) || modeExampleText(mode).contains(" : " + cell),
                 qPrintable(modeExampleText(mode)));
        // The last three characters of the expected text, such as 56h, are compared with memory
        // itself, so changing the preset or the example alone makes the test fail.
        QCOMPARE(memoryCell(address) + "h", cell.right(3));
    }

    // Every cell an example names holds the byte it names in the preset memory, and no example names an
    // instruction's result (an LDA of a C2h no cell holds showed on the STX page).
    void modeExamplesNameOnlyHeldCells() {
        presetInstructionSet(InstructionSet::One);
        const QRegularExpression cellPattern(QStringLiteral("addr\\(([0-9A-F]{4})h\\) = ([0-9A-F]{2})h"));
        for (int mode = 1; mode <= 8; ++mode) {
            const QString example = modeExampleText(mode);
            QVERIFY2(!example.contains(QStringLiteral("C2h")), qPrintable(example));
            // Addresses are captured as hexadecimal text and converted to read the cell. An
            // example that names no cell, such as the immediate one, passes this loop without a
            // check.
            for (const auto& m : cellPattern.globalMatch(example))
                QVERIFY2(memoryCell(m.captured(1).toInt(nullptr, 16)) == m.captured(2), qPrintable(example));
        }
        QVERIFY(!modeExampleText(1).contains(QStringLiteral("LDA")) &&
                !modeExampleText(2).contains(QStringLiteral("LDA")));
        QCOMPARE(modeExampleText(1), QStringLiteral("addr(0504h) = 56h : addr(1234h) = ABh."));
    }

    void texts() {
        QCOMPARE(modeTableHeader(),
                 QStringLiteral("Mnemonic     OP Code (Byte 1)      Byte 2.      Byte 3.       Address Mode"));
        QCOMPARE(modeExampleText(3), QStringLiteral("data = BCh."));
        // Mode 0 lies below the first table row and gives an empty text.
        QVERIFY(modeExampleText(0).isEmpty());
        QCOMPARE(oddInstructionRow("BEQ").modeName, QStringLiteral("Relative."));
        QCOMPARE(oddInstructionRow("TAX").syntax, QStringLiteral(" "));
        // No captions come back for this instruction, whereas a branch such as BCC has them and
        // names its displacement in the second.
        QVERIFY(!oddInstructionCaptions("PHA", 3));
        QCOMPARE((*oddInstructionCaptions("BCC", 5))[1], QStringLiteral("Displacement."));
    }
};

// The tests read texts, tables and recorded redraws, so a main function without a GUI application
// is enough.
QTEST_GUILESS_MAIN(TestProcessorState)
#include "test_processor_state.moc"
