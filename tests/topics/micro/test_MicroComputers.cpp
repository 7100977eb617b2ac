// Micro-computers: the clock steps of the two program pages, the block diagram's instructions, and redraws that keep
// the step reached.
#include <QtTest>
#include "support/TestMain.h"

#include "MicroTestSupport.h"
#include "pagedump/LayoutCheck.h"
#include "drawing/Context.h"
#include "shell/MainWindow.h"
#include "shell/ToolbarDispatch.h"
#include "support/Fixture.h"
#include "topics/micro/BusLogic.h"
#include "topics/micro/MicroComputers.h"

using topics::micro::MicroComputers;
using Entries = QList<QPair<int, QString>>;

namespace {

// The text drawn last at drawing position (x, y) of the window's pages.
QString at(const shell::TopicWindow* w, int x, int y) {
    // The picture's draw log uses its own coordinates: x moves right by 60 and y is stretched by
    // 1.28, so drawing position (280, 205) is looked up at (340, 262.4). Taking the last text
    // matters because a step may draw over what an earlier one left at the same place.
    return microtest::lastTextAt(w, x + 60, y * 1.28);
}

// The number of the ROM instruction the basic page's yellow bar marks last (-1 when none is marked).
int markedInstruction(const shell::TopicWindow* w) {
    // The loop never stops early, so a later matching box replaces an earlier one. This matters
    // after a redraw, when the log may hold bars from several steps.
    int marked = -1;
    // A box counts as the bar only if its left edge is at 411 + 60 = 471, within 0.6. Its row then
    // comes from undoing the 1.28 stretch: rows start at 205 and are 13 apart, so a box at y =
    // 295.68 gives 231, and (231 - 205) / 13 = 2.
    for (const picture::DrawOp& op : w->Picture1->drawLog())
        if (op.kind == picture::DrawOp::FilledBox && qAbs(op.p1.x() - (411 + 60)) < 0.6)
            marked = qRound((op.p1.y() / 1.28 - 205) / 13);
    return marked;
}

// Opens a page, types the entries in list order and then presses trigger 0 the given number of
// times. The values are therefore in place before the first step runs. On the two program pages
// trigger 0 is the clock; on the block diagram it is the data latch.
MicroComputers* openAt(int page, int presses, const Entries& entries = {}) {
    auto* w = microtest::openPage<MicroComputers>(QStringLiteral("MicroComputers"), page);
    // Failures come back as a null pointer because QVERIFY returns without a value and so cannot
    // be used in a function with a result. Callers check the pointer with QVERIFY before using the
    // page.
    if (!w) return nullptr;
    for (const auto& [index, value] : entries)
        if (!microtest::enter(w, index, value)) return nullptr;
    for (int i = 0; i < presses; ++i)
        if (!microtest::click(w, 0)) return nullptr;
    return w;
}

}  // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one with the same name plus
// _data, once per row. A test that opens a page first builds its own ShellFixture, which has to
// outlive the window pointer it uses.
class TestMicroComputers : public QObject {
    Q_OBJECT
private slots:
    // Rows count clock presses from a freshly opened page. They run past one full cycle, so they
    // cover both the wrap to the first address and what the second cycle inherits from the first.
    void basicSteps_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("wordOpen");
        QTest::newRow("opened") << 0 << "ROM Address. 1."
                                << "0000"
                                << "0000" << true;
        QTest::newRow("read") << 1 << "ROM Address. 2."
                              << "1010"
                              << "0000" << true;
        // From the store on, the word's button is closed: changing the entry now could no longer
        // agree with the word already in RAM. It opens again when the cycle returns to its first
        // step.
        QTest::newRow("store") << 2 << "ROM Address. 3."
                               << "1010"
                               << "0000" << false;
        QTest::newRow("clear") << 3 << "ROM Address. 4."
                               << "0000"
                               << "0000" << false;
        // The output turns to 1010 while the input already reads 0000, so the copied word must
        // come from the stored one and not from the input.
        QTest::newRow("copy") << 4 << "ROM Address. 5."
                              << "0000"
                              << "1010" << false;
        QTest::newRow("jump") << 5 << "ROM Address. 6."
                              << "0000"
                              << "1010" << false;
        // Step 0 is reached again here, yet the output differs from the "opened" row. What is
        // drawn therefore depends on the presses so far and not on the step number alone.
        QTest::newRow("back to the start: the output register holds its word")
            << 6 << "ROM Address. 1."
            << "0000"
            << "1010" << true;
        QTest::newRow("next cycle's read, output still held") << 7 << "ROM Address. 2."
                                                              << "1010"
                                                              << "1010" << true;
    }
    void basicSteps() {
        QFETCH(int, presses);
        QFETCH(QString, address);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(bool, wordOpen);
        testsupport::ShellFixture fx(true);
        auto* w = openAt(0, presses);
        QVERIFY(w);
        // ClockStep wraps while presses keeps counting. The cast gives both sides of QCOMPARE the
        // same type, which the macro needs.
        QCOMPARE(w->ClockStep, int16_t(presses % MicroComputers::kBasicSteps));
        QCOMPARE(at(w, 280, 205), address);
        QCOMPARE(at(w, 75, 22), input);
        QCOMPARE(at(w, 470, 22), output);
        QCOMPARE(w->SelectButton[0]->isEnabled(), wordOpen);
        // The word stored in RAM location five stays drawn into the next cycle.
        QCOMPARE(at(w, 90, 256), QString(presses >= 2 ? "1010" : "0000"));
    }

    // Data passes both ways between RAM and processor, but a ROM is only read: the instruction path's only
    // arrowhead (its slanting sides) is at the processor, none points down into the ROM.
    void basicInstructionPathRunsOneWay() {
        testsupport::ShellFixture fx(true);
        auto* w = openAt(0, 0);
        QVERIFY(w);
        // Colour is the only thing that tells the instruction path's lines from the others in the
        // log, so this value must match the page's green exactly.
        const QColor green(0x00, 0x80, 0x00);
        int headSides = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Line || op.colour != green) continue;
            // Shafts run level or upright, so a line whose ends differ by less than 0.5 in x or in
            // y is skipped. What is left are the slanting sides of arrowheads.
            if (qAbs(op.p1.x() - op.p2.x()) < 0.5 || qAbs(op.p1.y() - op.p2.y()) < 0.5) continue;
            ++headSides;
            // The right-hand end of the side is tested, so the whole side has to lie left of
            // drawing x = 420, shifted by the same 60 as in at().
            QVERIFY2(qMax(op.p1.x(), op.p2.x()) < (420 + 60), "an arrowhead side away from the processor");
        }
        // One arrowhead has two sides. The count also keeps the test from passing when no slanting
        // green line was drawn and the check in the loop never ran.
        QCOMPARE(headSides, 2);
    }

    // A short word is filled with zeros on the left and a long one keeps its last four digits.
    // Keeping the first four of 110011 would give 1100, so the second row tells the two ways of
    // cutting apart.
    void basicWordIsPaddedOrCut_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("word");
        QTest::newRow("short") << "11"
                               << "0011";
        QTest::newRow("long") << "110011"
                              << "0011";
    }
    void basicWordIsPaddedOrCut() {
        QFETCH(QString, entry);
        QFETCH(QString, word);
        testsupport::ShellFixture fx(true);
        auto* w = openAt(0, 0, {{0, entry}});
        QVERIFY(w);
        // The word is checked in three places: the stored member, the label beside the button,
        // and, after one clock, the input drawn on the page. The drawn input is still 0000 before
        // that press.
        QCOMPARE(w->InputWord, word);
        QCOMPARE(w->InputLabel[0]->caption(), word);
        QVERIFY(microtest::click(w, 0));
        QCOMPARE(at(w, 75, 22), word);
    }

    // An empty carry or zero column means that the flag is not 1, and an empty message means that
    // no text is expected. An empty sum means the sum is not compared at all in that row.
    void architectureSteps_data() {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("pulse");
        QTest::addColumn<QString>("carry");
        QTest::addColumn<QString>("zero");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("sum");
        QTest::newRow("opened") << Entries{} << 0 << "Clock Pulse = 0"
                                << ""
                                << ""
                                << ""
                                << "";
        // With the default inputs 5 and 9 the sum is 14, or 1110, which fits in four bits and is
        // not zero. Neither flag is set at the add step.
        QTest::newRow("no flag") << Entries{} << 5 << "Clock Pulse = 5"
                                 << ""
                                 << ""
                                 << ""
                                 << "";
        QTest::newRow("sum stored") << Entries{} << 7 << "Clock Pulse = 7"
                                    << ""
                                    << ""
                                    << ""
                                    << "1110";
        QTest::newRow("15 + 15 carries out of four bits") << Entries{{0, "15"}, {1, "15"}} << 5 << "Clock Pulse = 5"
                                                          << "1"
                                                          << ""
                                                          << "Carry: sum above 15."
                                                          << "";
        // 30 is 11110 and the four bits kept are 1110, the same bits as the default sum 14. Only
        // the carry flag and the message tell the two results apart.
        QTest::newRow("low bits of 30") << Entries{{0, "15"}, {1, "15"}} << 6 << "Clock Pulse = 6"
                                        << "1"
                                        << ""
                                        << "Carry: sum above 15."
                                        << "1110";
        QTest::newRow("8 + 8 = 10000: carry, and the four bits kept are zero")
            << Entries{{0, "8"}, {1, "8"}} << 6 << "Clock Pulse = 6"
            << "1"
            << "1"
            << "Carry: result = zero."
            << "0000";
        // The zero flag is set here without a carry, while 8 + 8 sets both. The message differs as
        // well, so the two ways to reach a zero result are kept separate.
        QTest::newRow("zero") << Entries{{0, "0"}, {1, "0"}} << 5 << "Clock Pulse = 5"
                              << ""
                              << "1"
                              << "Result = Zero."
                              << "";
        QTest::newRow("wraps to the start") << Entries{} << 8 << "Clock Pulse = 0"
                                            << ""
                                            << ""
                                            << ""
                                            << "";
    }
    void architectureSteps() {
        QFETCH(Entries, entries);
        QFETCH(int, presses);
        QFETCH(QString, pulse);
        QFETCH(QString, carry);
        QFETCH(QString, zero);
        QFETCH(QString, message);
        QFETCH(QString, sum);
        testsupport::ShellFixture fx(true);
        auto* w = openAt(1, presses, entries);
        QVERIFY(w);
        QCOMPARE(at(w, 10, 10), pulse);
        // The comparison is between two truth values, not two texts. A flag drawn as 0 and a flag
        // not drawn yet both count as not set, and both match an empty column.
        QCOMPARE(at(w, 105, 58) == "1", carry == "1");
        QCOMPARE(at(w, 122, 58) == "1", zero == "1");
        QCOMPARE(at(w, 25, 25), message);
        // At the last step the sum must also appear at a second place, (510, 248). Earlier steps
        // are not checked there.
        if (!sum.isEmpty()) QCOMPARE(at(w, 545, 62), sum);
        if (presses == 7) QCOMPARE(at(w, 510, 248), sum);
    }

    // R/W high reads, low writes: each instruction's bus transfer sets the line at all four of its tags.
    void architectureReadWrite_data() {
        // The number of presses picks the instruction, from 0 for RUN to 7 for OUT P. The level
        // follows the direction of the transfer seen from the processor, so INP and ADD give 1
        // while STA and OUT give 0.
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("level");
        QTest::newRow("RUN") << 0 << "1";
        QTest::newRow("INP A reads the input port") << 1 << "1";
        QTest::newRow("STA 5 writes RAM") << 2 << "0";
        QTest::newRow("INP B reads the input port") << 3 << "1";
        QTest::newRow("STA 1 writes RAM") << 4 << "0";
        QTest::newRow("ADD 5 reads its operand from RAM") << 5 << "1";
        QTest::newRow("STA 3 writes RAM") << 6 << "0";
        QTest::newRow("OUT P writes the port") << 7 << "0";
    }
    void architectureReadWrite() {
        QFETCH(int, presses);
        QFETCH(QString, level);
        testsupport::ShellFixture fx(true);
        auto* w = openAt(1, presses);
        QVERIFY(w);
        // Every tag is compared separately, so a step that updates only some of the four places
        // fails.
        for (const auto& [x, y] : {std::pair{70, 240}, {515, 110}, {495, 210}, {335, 155}}) QCOMPARE(at(w, x, y), level);
    }

    // The accumulator holds what the last instruction put there: A after INP A, B after INP B, the sum after ADD;
    // ADD 5 brings RAM location 5 (A) into the operand register.
    void architectureAccumulator_data() {
        // The default inputs give distinct patterns: A = 5 is 0101, B = 9 is 1001 and their sum 14
        // is 1110. A mix-up of the registers therefore shows in the text. The operand stays empty
        // until ADD 5 runs and keeps its word afterwards.
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("accumulator");
        QTest::addColumn<QString>("operand");
        QTest::newRow("INP A") << 1 << "0101"
                               << "";
        QTest::newRow("INP B replaces A in the accumulator") << 3 << "1001"
                                                             << "";
        QTest::newRow("ADD 5 reads A from RAM and leaves the sum, not B, in the accumulator") << 5 << "1110"
                                                                                              << "0101";
        QTest::newRow("the sum") << 6 << "1110"
                                 << "0101";
    }
    void architectureAccumulator() {
        QFETCH(int, presses);
        QFETCH(QString, accumulator);
        QFETCH(QString, operand);
        testsupport::ShellFixture fx(true);
        auto* w = openAt(1, presses);
        QVERIFY(w);
        QCOMPARE(at(w, 385, 220), accumulator);
        QCOMPARE(at(w, 385, 230), operand);
    }

    // The input port presents the word each input instruction reads, whichever was entered last.
    void architecturePortShowsTheWordRead_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("accumulator");
        QTest::newRow("INP A reads A at the port, not the B entered last") << 1 << "0111"
                                                                           << "0111";
        QTest::newRow("INP B reads B at the port") << 3 << "1001"
                                                   << "1001";
    }
    void architecturePortShowsTheWordRead() {
        QFETCH(int, presses);
        QFETCH(QString, port);
        QFETCH(QString, accumulator);
        testsupport::ShellFixture fx(true);
        // A is entered first and B second. A port that simply showed the latest entry would read
        // 1001 after one press, where A's 0111 is expected.
        auto* w = openAt(1, presses, {{0, "7"}, {1, "9"}});
        QVERIFY(w);
        QCOMPARE(at(w, 20, 223), port);
        QCOMPARE(at(w, 385, 220), accumulator);
    }

    // An entry can be limited, rounded or refused. A value above 15 becomes 15 with a message, and
    // a half goes to the even neighbour, so 7.5 gives 8 and 6.5 gives 6, both without a message.
    void architectureEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("a");
        const QString limited = "Your input value is out of range and has been restricted to 15";
        QTest::newRow("limited") << "20"
                                 << "15" << limited << 15;
        QTest::newRow("half up to even") << "7.5"
                                         << "8"
                                         << "" << 8;
        QTest::newRow("half down to even") << "6.5"
                                           << "6"
                                           << "" << 6;
        // 40000 is above 32767, the largest signed 16-bit number. Unlike 20 it is not limited to
        // 15: the default 5 stays and no message appears.
        QTest::newRow("beyond 16 bits refused") << "40000"
                                                << "5"
                                                << "" << 5;
    }
    void architectureEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, message);
        QFETCH(int, a);
        testsupport::ShellFixture fx(true);
        auto* w = openAt(1, 0);
        pagecheck::verifyLimitedEntry(fx, w, 0, entry, label, message);
        QCOMPARE(int(w->InputA), a);
        // The number and its four-bit form are kept in separate members, so both are checked. A
        // change to one without the other would leave the page drawing an old word.
        QCOMPARE(w->BinaryA, topics::micro::bitsOf(a, 4));
    }

    // A new value after the last step shows that step again, with the sum formed at its step and both flags reset.
    void valueAfterLastStepShowsItAgain() {
        testsupport::ShellFixture fx(true);
        auto* w = openAt(1, 5, {{0, "15"}, {1, "15"}});
        QVERIFY(w);
        QCOMPARE(at(w, 105, 58), QStringLiteral("1"));
        // Five presses were made while opening, and these two bring the page to step 7, the last
        // before the wrap.
        for (int i = 0; i < 2; ++i) QVERIFY(microtest::click(w, 0));
        // Only A changes. The new value must reach the port and the sum's text without a clock
        // press and without running the earlier steps again.
        QVERIFY(microtest::enter(w, 0, "1"));
        QCOMPARE(w->ClockStep, int16_t(7));
        QCOMPARE(at(w, 10, 10), QStringLiteral("Clock Pulse = 7"));
        // 1110 is the low part of 15 + 15 = 30, formed before the entry. Adding again with the new
        // A would give 1 + 15 = 16, whose four low bits are 0000.
        QCOMPARE(at(w, 510, 248), QStringLiteral("1110"));
        QCOMPARE(at(w, 15, 285), QStringLiteral("1 + 15 = 16"));
        // The carry had been 1 since the add step. 1 + 15 = 16 would set it as well, so a 0 shows
        // that the flag was reset and not worked out again from the new value.
        QCOMPARE(at(w, 105, 58), QStringLiteral("0"));
        QCOMPARE(at(w, 20, 223), QStringLiteral("0001"));
    }

    // Buttons are pressed in list order: 0 latches the data bus, 1 to 3 load the accumulator, X
    // and Y, 4 increments X, 5 adds and 6 does the AND. The counter starts at 0F3C and goes up by
    // one per button, so three presses give 0F3F.
    void blockInstructions_data() {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QString>("acc");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("latch");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("counter");
        const QString none = "Carry.0  Zero.0";
        QTest::newRow("latch") << Entries{{1, "AA"}} << QList<int>{0} << "00000000"
                               << "00000000"
                               << "10101010" << none << "0F3D";
        QTest::newRow("example: latch, LDX, INX") << Entries{{1, "AA"}} << QList<int>{0, 2, 4} << "00000000"
                                                  << "10101011"
                                                  << "10101010" << none << "0F3F";
        // The accumulator is zero before and after, so only the zero flag and the counter show
        // that the load ran.
        QTest::newRow("LDA of zero") << Entries{{1, "00"}} << QList<int>{0, 1} << "00000000"
                                     << "00000000"
                                     << "00000000"
                                     << "Carry.0  Zero.1"
                                     << "0F3E";
        // FF + 1 = 100h leaves 00 in X and sets the zero flag, but the carry stays 0: INX, unlike
        // ADC, does not report the overflow there.
        QTest::newRow("INX wraps to zero and sets the zero flag")
            << Entries{{1, "FF"}} << QList<int>{0, 2, 4} << "00000000"
            << "00000000"
            << "11111111"
            << "Carry.0  Zero.1"
            << "0F3F";
        QTest::newRow("LDX of zero sets the zero flag") << Entries{{1, "00"}} << QList<int>{0, 2} << "00000000"
                                                        << "00000000"
                                                        << "00000000"
                                                        << "Carry.0  Zero.1"
                                                        << "0F3E";
        QTest::newRow("ADC keeps the low eight bits of FF + FF = 1FE and sets the carry")
            << Entries{{1, "FF"}} << QList<int>{0, 1, 2, 5} << "11111110"
            << "11111111"
            << "11111111"
            << "Carry.1  Zero.0"
            << "0F40";
        // X was never loaded and still holds 00, so AA AND 00 gives 00 and the zero flag is set.
        QTest::newRow("AND") << Entries{{1, "AA"}} << QList<int>{0, 1, 6} << "00000000"
                             << "00000000"
                             << "10101010"
                             << "Carry.0  Zero.1"
                             << "0F3F";
        // No latch press comes first, so LDY takes the latch's opening value 00. The same press
        // moves the counter from FFFF to 0000, still written with four digits.
        QTest::newRow("counter wraps; LDY of 00 sets the zero flag")
            << Entries{{0, "FFFF"}} << QList<int>{3} << "00000000"
            << "00000000"
            << "00000000"
            << "Carry.0  Zero.1"
            << "0000";
        QTest::newRow("one digit counter") << Entries{{0, "F"}} << QList<int>{} << "00000000"
                                           << "00000000"
                                           << "00000000" << none << "000F";
    }
    // No control line crosses a letter of the buses' vertical names on the block diagram, before and after an
    // instruction runs.
    void blockDiagramLinesClearOfTheBusNames_data() {
        // One press here runs the data latch, since openAt presses trigger 0.
        QTest::addColumn<int>("presses");
        QTest::newRow("at the defaults") << 0;
        QTest::newRow("after a clock") << 1;
    }
    void blockDiagramLinesClearOfTheBusNames() {
        QFETCH(int, presses);
        testsupport::ShellFixture fx(true);
        auto* w = openAt(2, presses);
        QVERIFY(w);
        // Only the findings about crossings are kept; other kinds of layout findings do not fail
        // this test. The ones left are joined into the failure message so that it names the lines
        // at fault.
        const QStringList findings = pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("crosses:"));
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QStringLiteral(" | "))));
    }

    // A hexadecimal entry's label is the word as its register holds it: every digit of its width, then h.
    void blockDiagramLabels_data() {
        // The counter is 16 bits wide and gets four digits; the data bus is 8 bits wide and gets
        // two. So 0 is labelled 0000h in one and 00h in the other.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::newRow("counter 0") << 0 << "0" << "0000h";
        QTest::newRow("counter 12") << 0 << "12" << "0012h";
        QTest::newRow("counter FFFF") << 0 << "FFFF" << "FFFFh";
        QTest::newRow("data bus 0") << 1 << "0" << "00h";
        QTest::newRow("data bus A") << 1 << "A" << "0Ah";
    }
    void blockDiagramLabels() {
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        testsupport::ShellFixture fx(true);
        auto* w = openAt(2, 0, Entries{{index, entry}});
        QVERIFY(w);
        QCOMPARE(w->InputLabel[size_t(index)]->caption(), label);
    }

    void blockInstructions() {
        QFETCH(Entries, entries);
        QFETCH(QList<int>, buttons);
        QFETCH(QString, acc);
        QFETCH(QString, x);
        QFETCH(QString, latch);
        QFETCH(QString, status);
        QFETCH(QString, counter);
        testsupport::ShellFixture fx(true);
        auto* w = openAt(2, 0, entries);
        QVERIFY(w);
        // The clicks must follow the entries made in openAt, because the latch takes the word that
        // is on the data bus at the moment of the press.
        for (int b : buttons) QVERIFY(microtest::click(w, b));
        QCOMPARE(w->AccBits, acc);
        QCOMPARE(w->XBits, x);
        QCOMPARE(w->LatchBits, latch);
        QCOMPARE(w->ProgCounter, counter);
        // From here on the drawn page is compared, after the members. A register that is updated
        // but not redrawn would pass the checks above and fail here.
        QCOMPARE(at(w, 331, 225), status);
        QCOMPARE(at(w, 161, 162), "A " + acc);
        // The clock generator's two phases, phi 1 and phi 2.
        const QString phi(QChar(0x3c6));
        VERIFY_SHOWS_ALL(w->Picture1, {phi + "1 Clock", phi + "2 Clock"});
        // The address is drawn in two halves, low byte above high byte. For 0F3D the upper
        // position shows 3D and the lower one 0F.
        QCOMPARE(at(w, 210, 185), counter.right(2));
        QCOMPARE(at(w, 210, 207), counter.left(2));
    }

    // The block diagram's entries: a word longer than its register is restricted to the largest word, with a
    // message, not cut to its last digits; leading zeros are no overflow.
    void blockEntriesBeyondTheirWidth_data() {
        // The value decides, not the number of digits typed: 01234 has five digits but is 1234h
        // and fits, while 10000 does not. The largest words are FFFFh for the counter and FFh for
        // the data bus.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("messages");
        QTest::newRow("12345h is beyond 16 bits: FFFFh, not 2345h") << 0 << "12345" << "FFFFh" << "FFFF" << 1;
        QTest::newRow("10000h is beyond 16 bits: FFFFh, not 0000h") << 0 << "10000" << "FFFFh" << "FFFF" << 1;
        QTest::newRow("leading zeros: 01234 is 1234h") << 0 << "01234" << "1234h" << "1234" << 0;
        QTest::newRow("100h is beyond a byte: FFh, not 00h") << 1 << "100" << "FFh" << "FF" << 1;
        QTest::newRow("1FFh is beyond a byte: FFh") << 1 << "1FF" << "FFh" << "FF" << 1;
        QTest::newRow("one byte") << 1 << "7" << "07h" << "07" << 0;
    }
    void blockEntriesBeyondTheirWidth() {
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, word);
        QFETCH(int, messages);
        testsupport::ShellFixture fx(true);
        auto* w = openAt(2, 0);
        QVERIFY(w);
        // Boxes raised while the page was opened are dropped, so the count below covers this entry
        // only.
        fx.boxes.clear();
        QVERIFY(microtest::enter(w, index, entry));
        QCOMPARE(w->InputLabel[size_t(index)]->caption(), label);
        QCOMPARE(index == 0 ? w->ProgCounter : w->DataBusHex, word);
        QCOMPARE(int(fx.boxes.size()), messages);
        // The count was compared just before, and a failed QCOMPARE leaves the test, so boxes[0]
        // exists whenever a message is expected.
        if (messages) QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
    }

    // These rows call the register functions directly, with no window. sumZero belongs to the
    // addition and zero to the AND of the same two words: FF and 01 add up to 00 but have the
    // conjunction 01.
    void registerArithmetic_data() {
        QTest::addColumn<QString>("acc");
        QTest::addColumn<QString>("operand");
        QTest::addColumn<bool>("carryIn");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<bool>("carry");
        QTest::addColumn<bool>("sumZero");
        QTest::addColumn<QString>("conjunction");
        QTest::addColumn<bool>("zero");
        QTest::newRow("FF + 01 = 100: the register keeps 00 and the carry is set")
            << "11111111"
            << "00000001" << false << "00000000" << true << true << "00000001" << false;
        QTest::newRow("plain sum") << "00000101"
                                   << "00001000" << false << "00001101" << false << false << "00000000" << true;
        QTest::newRow("the carry in adds one") << "00000101"
                                               << "00001000" << true << "00001110" << false << false << "00000000"
                                               << true;
        // 255 + 255 + 1 = 511, or 1FFh, is the largest sum possible. The register keeps FF, and
        // the ninth bit goes to the carry.
        QTest::newRow("FF + FF + carry = 1FF") << "11111111"
                                               << "11111111" << true << "11111111" << true << false << "11111111"
                                               << false;
        // AAh + 0Fh = 170 + 15 = 185 = B9h, and AAh AND 0Fh = 0Ah. The two results differ, so
        // swapping the operations would be noticed.
        QTest::newRow("AA and 0F") << "10101010"
                                   << "00001111" << false << "10111001" << false << false << "00001010" << false;
    }
    void registerArithmetic() {
        QFETCH(QString, acc);
        QFETCH(QString, operand);
        QFETCH(bool, carryIn);
        QFETCH(QString, sum);
        QFETCH(bool, carry);
        QFETCH(bool, sumZero);
        QFETCH(QString, conjunction);
        QFETCH(bool, zero);
        const auto added = topics::micro::addWithCarry(acc, operand, carryIn);
        QCOMPARE(added.bits, sum);
        QCOMPARE(added.carry, carry);
        QCOMPARE(added.zero, sumZero);
        // AND and the loads leave the carry as it was.
        for (bool c : {false, true}) {
            // Both carry values are tried, because a function that returned a fixed carry would
            // pass with one of them.
            const auto anded = topics::micro::andBits(acc, operand, c);
            QCOMPARE(anded.bits, conjunction);
            QCOMPARE(anded.zero, zero);
            QCOMPARE(anded.carry, c);
            QCOMPARE(topics::micro::loadBits(acc, c).carry, c);
        }
        QCOMPARE(topics::micro::incremented("11111111"), QStringLiteral("00000000"));
        QCOMPARE(topics::micro::nextCounter("FFFF"), QStringLiteral("0000"));
        // The leading zero has to survive the step, since the counter is kept as text of four
        // digits.
        QCOMPARE(topics::micro::nextCounter("0F3C"), QStringLiteral("0F3D"));
    }

    // The carry an ADC sets is added by the next ADC and survives the loads and AND in between.
    void adcCarriesIntoTheNextAddition() {
        testsupport::ShellFixture fx(true);
        auto* w = openAt(2, 0, {{1, "01"}});
        QVERIFY(w);
        // X gets 01 through the latch. The next entry changes the data bus alone, so X keeps 01
        // until it is loaded again.
        for (int b : {0, 2}) QVERIFY(microtest::click(w, b));
        QVERIFY(microtest::enter(w, 1, "FF"));
        // FF + 01 = 100: the accumulator keeps 00, carry and zero set.
        for (int b : {0, 1, 5}) QVERIFY(microtest::click(w, b));
        QCOMPARE(w->AccBits, QStringLiteral("00000000"));
        QCOMPARE(at(w, 331, 225), QStringLiteral("Carry.1  Zero.1"));
        // LDA loads FF again and keeps the carry; AND with X gives 01 and keeps it too.
        QVERIFY(microtest::click(w, 1));
        QCOMPARE(at(w, 331, 225), QStringLiteral("Carry.1  Zero.0"));
        QVERIFY(microtest::click(w, 6));
        QCOMPARE(w->AccBits, QStringLiteral("00000001"));
        QCOMPARE(at(w, 331, 225), QStringLiteral("Carry.1  Zero.0"));
        // 01 + 01 + carry 1 = 03, and the carry clears.
        QVERIFY(microtest::click(w, 5));
        // The sum is 3 only if the carry from the first ADC took part; without it the result would
        // be 00000010.
        QCOMPARE(w->AccBits, QStringLiteral("00000011"));
        QCOMPARE(at(w, 331, 225), QStringLiteral("Carry.0  Zero.0"));
    }

    // ADC takes the index register last loaded: Y after LDY, X after LDX or INX.
    void adcUsesTheIndexInUse() {
        testsupport::ShellFixture fx(true);
        auto* w = openAt(2, 0, {{1, "03"}});
        QVERIFY(w);
        // Y is loaded with 03 first and X with 01 afterwards. The first ADC must then give 0 + 1 =
        // 1; adding Y instead would give 3.
        for (int b : {0, 3}) QVERIFY(microtest::click(w, b));
        QVERIFY(microtest::enter(w, 1, "01"));
        for (int b : {0, 2, 5}) QVERIFY(microtest::click(w, b));
        QCOMPARE(w->AccBits, QStringLiteral("00000001"));
        // The latch still holds 01, so this LDY replaces the 03 in Y and makes Y the index in use.
        // The next ADC gives 1 + 1 = 2, with no carry left over to change it.
        QVERIFY(microtest::click(w, 3));
        QVERIFY(microtest::click(w, 5));
        QCOMPARE(w->AccBits, QStringLiteral("00000010"));
        QCOMPARE(w->IndexInUse, QStringLiteral("Y"));
        // Button 7 puts the counter back to 0F3C, its opening value, and clears the accumulator.
        QVERIFY(microtest::click(w, 7));
        QCOMPARE(w->ProgCounter, QStringLiteral("0F3C"));
        QCOMPARE(w->AccBits, QStringLiteral("00000000"));
    }

    void triggersByPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("basic") << 0 << "Clock" << 1 << QStringList{"4-bit Word.=1010"};
        QTest::newRow("architecture") << 1 << "Clock" << 1 << QStringList{"Input A=5", "Input B=9"};
        QTest::newRow("block diagram") << 2 << "Data Latch" << 8 << QStringList{"Prog Counter=0F3Ch", "Data Bus=ABh"};
    }
    void triggersByPage() {
        QFETCH(int, page);
        QFETCH(QString, first);
        QFETCH(int, shown);
        QFETCH(QStringList, buttons);
        testsupport::ShellFixture fx(true);
        // Leaving the basic page at a late step and choosing another page opens the word's button again.
        QVERIFY(openAt(0, 3));
        // The page opened before this had passed the store step, where the word's button is
        // closed. The check at the end of the test would fail if that state were carried over.
        auto* w = openAt(page, 0);
        QVERIFY(w);
        QCOMPARE(w->trigger(0)->text(), first);
        int visible = 0;
        // isHidden tells whether the button itself was hidden. isVisible would also be false for a
        // button whose window is not on screen.
        for (int i = 0; i < 8; ++i) visible += w->trigger(i)->isHidden() ? 0 : 1;
        QCOMPARE(visible, shown);
        QCOMPARE(pagecheck::shownValueButtons(w), buttons);
        QVERIFY(w->SelectButton[0]->isEnabled());
    }

    // A resize or a scale step redraws the step the user reached, all of it, and never advances it.
    void resizeLeavesTheStep_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("scaleUp");  // else resized twice
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("shown");
        QTest::newRow("basic") << 0 << 2 << false << 75 << 22 << "1010";
        QTest::newRow("architecture") << 1 << 5 << false << 10 << 10 << "Clock Pulse = 5";
        QTest::newRow("basic scaled up: the address") << 0 << 3 << true << 280 << 205 << "ROM Address. 4.";
        QTest::newRow("basic scaled up: location five") << 0 << 3 << true << 90 << 256 << "1010";
        // Seven presses are one full cycle plus one step. A redraw that worked only from ClockStep
        // would take this for the first read, before any store, and draw 0000 at location five.
        QTest::newRow("basic scaled up: the next cycle keeps location five") << 0 << 7 << true << 90 << 256 << "1010";
        QTest::newRow("basic scaled up when opened") << 0 << 0 << true << 280 << 205 << "ROM Address. 1.";
    }
    void resizeLeavesTheStep() {
        QFETCH(int, page);
        QFETCH(int, presses);
        QFETCH(bool, scaleUp);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        auto* w = openAt(page, presses);
        QVERIFY(w);
        // The bar's row is read before the redraw and compared after it, so the expected row need
        // not be written out for each case.
        const int marked = markedInstruction(w);
        if (scaleUp) {
            // A main window with room for the larger page.
            QWidget* desk = forms::FormRegistry::instance().get<shell::MainWindow>(QStringLiteral("MDIForm1"))->window();
            // The window is taken out of any maximised state first, so that the size set next
            // takes effect.
            desk->showNormal();
            desk->resize(1600, 1400);
            shell::CurrentForm = w;
            int button = shell::ButtonScaleUp;
            shell::HandleToolbarButton(button);
            // Without this check a scale step that did nothing would leave the old drawing in
            // place, and the comparisons below would pass.
            QVERIFY(drawing::ZoomStep > 0);
        } else {
            // Two calls are made so that an advance by one step per redraw, or a state that
            // survives only the first redraw, shows up.
            w->Form_Resize();
            w->Form_Resize();
        }
        QCOMPARE(w->ClockStep, int16_t(presses % (page == 0 ? MicroComputers::kBasicSteps : 8)));
        // The same drawing position is used before and after scaling, so the expected texts do not
        // depend on the page's size on screen.
        QCOMPARE(at(w, x, y), shown);
        QCOMPARE(markedInstruction(w), marked);
    }
};

VOLTARUNE_TEST_CLASS(TestMicroComputers)
#include "test_MicroComputers.moc"
