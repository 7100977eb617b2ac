// The combinational logic window: the word handling, and the sums, carries, decoder line, BCD bits, multiplexer
// output, masked byte and parity bits each page draws from its inputs and entered words.
#include <QtTest>
#include "support/TestMain.h"

#include "DigitalTestSupport.h"
#include "drawing/Context.h"
#include "support/Fixture.h"
#include "topics/digital/BinaryWord.h"
#include "topics/digital/CombinationalLogic.h"

using namespace digitaltest;
using topics::digital::CombinationalLogic;
namespace dg = topics::digital;

namespace {

const QString kWindow = QStringLiteral("CombinationalLogic");
constexpr double kY = 1.28;

// The level texts drawn last at a column of positions, one digit per position.
QString levelsAt(CombinationalLogic* w, std::initializer_list<QPoint> at, int xOffset) {
    QString out;
    for (const QPoint& p : at) out += lastTextAt(w, p.x(), p.y(), xOffset, kY);
    return out;
}

// Texts drawn at a row in one colour.
int textsInColour(CombinationalLogic* w, int y, int colour) {
    int n = 0;
    const double py = std::nearbyint(double(double(y) * double(kY)));
    for (const picture::DrawOp* op : w->Picture1->texts())
        if (std::abs(op->p1.y() - py) < 0.6 && op->colour == drawing::paletteColour(colour)) ++n;
    return n;
}

}  // namespace

class TestCombinational : public QObject {
    Q_OBJECT
private slots:
    // ---- Words ----

    void wordsReadByCharacter_data() {
        QTest::addColumn<double>("word");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("bits");  // bit 0 first
        QTest::newRow("four bits") << 1101.0 << "00001101"
                                   << "10110000";
        QTest::newRow("byte") << 11001111.0 << "11001111"
                              << "11110011";
        QTest::newRow("zero") << 0.0 << "00000000"
                              << "00000000";
        QTest::newRow("more than eight digits keeps the last eight") << 1111111111.0 << "11111111"
                                                                     << "11111111";
        QTest::newRow("far beyond what the text holds") << 1e20 << "11111111"
                                                        << "11111111";
    }
    void wordsReadByCharacter() {
        QFETCH(double, word);
        QFETCH(QString, digits);
        QFETCH(QString, bits);
        const dg::BinaryWord w = dg::binaryWord(word);
        QCOMPARE(w.digits, digits);
        QString read;
        for (int n = 0; n < 8; ++n) read += w.bit(n) ? '1' : '0';
        QCOMPARE(read, bits);
        QVERIFY(!w.bit(8));
        QVERIFY(!w.bit(-1));
    }

    // ---- Pages 0 and 1: the adders ----

    void halfAdderFollowsItsInputs() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<CombinationalLogic>(kWindow, 0);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("COMBINATIONAL LOGIC:   Half Adder."));
        QCOMPARE(caption(w, 0), QStringLiteral("A = 0"));
        QCOMPARE(caption(w, 1), QStringLiteral("B = 1"));
        QVERIFY(!shown(w, 2));
        QVERIFY(w->SelectButton[0]->isHidden());
        QCOMPARE(lastTextAt(w, 300, 85, 60, kY), QStringLiteral("1"));
        QCOMPARE(lastTextAt(w, 300, 170, 60, kY), QStringLiteral("0"));
        // The row of the present inputs (B 0, A 1) in yellow.
        QCOMPARE(textsInColour(w, 112, 14), 4);
        QVERIFY(click(w, 1));
        QCOMPARE(lastTextAt(w, 300, 85, 60, kY), QStringLiteral("0"));
        QCOMPARE(lastTextAt(w, 300, 170, 60, kY), QStringLiteral("1"));
        QCOMPARE(textsInColour(w, 140, 14), 4);
        QCOMPARE(textsInColour(w, 112, 14), 0);
        QCOMPARE(caption(w, 1), QStringLiteral("B = 0"));
    }

    void fullAdderRows_data() {
        QTest::addColumn<bool>("a");
        QTest::addColumn<bool>("b");
        QTest::addColumn<bool>("carryIn");
        QTest::addColumn<QString>("sumCarry");
        QTest::addColumn<QString>("nodes");  // first carry, first sum, second carry
        QTest::addColumn<int>("row");
        for (int r = 0; r < 8; ++r) {
            const bool a = r & 1, b = r & 2, c = r & 4;
            const int ones = int(a) + int(b) + int(c);
            const QString sc = QString::number(ones % 2) + QString::number(ones >= 2 ? 1 : 0);
            const QString nodes = QString::number(a && b) + QString::number(a != b) + QString::number((a != b) && c);
            QTest::addRow("row %d", r) << a << b << c << sc << nodes << r;
        }
    }
    // The carry out is the OR of the two half adders' carries: an OR gate, without the exclusive-OR's second arc.
    void fullAdderCarryOutGateIsAnOr() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<CombinationalLogic>(kWindow, 1);
        QVERIFY(w);
        QColor body;
        QCOMPARE(filledBoxesAt(w, 457, 197 - 24, 60, kY, &body), 1);
        QCOMPARE(body, drawing::paletteColour(13));
        int secondArcs = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Circle && std::abs(op.p1.x() - (457 - 9 + 60)) < 0.6 &&
                std::abs(op.p1.y() - (197 + 1) * kY) < 0.6)
                ++secondArcs;
        QCOMPARE(secondArcs, 0);
    }

    void fullAdderRows() {
        QFETCH(bool, a);
        QFETCH(bool, b);
        QFETCH(bool, carryIn);
        QFETCH(QString, sumCarry);
        QFETCH(QString, nodes);
        QFETCH(int, row);
        const dg::FullAdderLevels l = dg::fullAdder(a, b, carryIn);
        QCOMPARE(QString::number(l.sum) + QString::number(l.carryOut), sumCarry);
        QCOMPARE(QString::number(l.firstCarry) + QString::number(l.firstSum) + QString::number(l.secondCarry), nodes);
        QCOMPARE(dg::fullAdderRow(a, b, carryIn), row);

        // The page shows the same levels once the triggers set the inputs (A starts at 1, B and Carry in at 0).
        testsupport::ShellFixture fx(true);
        auto* w = openPage<CombinationalLogic>(kWindow, 1);
        QVERIFY(w);
        if (!a) QVERIFY(click(w, 0));
        if (b) QVERIFY(click(w, 1));
        if (carryIn) QVERIFY(click(w, 2));
        QCOMPARE(levelsAt(w, {{455, 75}, {540, 180}}, 60), sumCarry);
        QCOMPARE(levelsAt(w, {{215, 145}, {230, 60}, {420, 157}}, 60), nodes);
        QColor bar;
        QCOMPARE(filledBoxesAt(w, 95, 232 + 10 * row, 60, kY, &bar), 1);
        QCOMPARE(bar, drawing::paletteColour(12));
        QCOMPARE(caption(w, 2), carryIn ? QStringLiteral("Carry in = 0") : QStringLiteral("Carry in = 1"));
    }

    // ---- Page 2: the parallel adder ----

    // The least significant pair needs no carry in, so N bits take one half adder and N - 1 full adders (the
    // drawn four-bit adder has one half adder and three full adders).
    void parallelAdderTheoryCountsItsStages() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<CombinationalLogic>(kWindow, 2);
        QVERIFY(w);
        w->TheoryButton();
        QVERIFY(shell::TheoryText1.contains(QStringLiteral("a half-adder and N - 1 full-adders")));
        QVERIFY(!shell::TheoryText1.contains(QStringLiteral("a half-adder and N full-adders")));
    }

    void parallelAdderAddsByColumns_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("carries");
        QTest::addColumn<QString>("sumBoxes");    // bits 0 to 3
        QTest::addColumn<QString>("carryBoxes");  // carries out of bits 0 to 3
        QTest::newRow("defaults") << "1101"
                                  << "1100"
                                  << "00011001"
                                  << "00001100"
                                  << "1001"
                                  << "0011";
        QTest::newRow("largest") << "1111"
                                 << "1111"
                                 << "00011110"
                                 << "00001111"
                                 << "0111"
                                 << "1111";
        QTest::newRow("zero") << "0"
                              << "0"
                              << "00000000"
                              << "00000000"
                              << "0000"
                              << "0000";
    }
    void parallelAdderAddsByColumns() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, sum);
        QFETCH(QString, carries);
        QFETCH(QString, sumBoxes);
        QFETCH(QString, carryBoxes);
        const dg::ColumnSum r =
            dg::addColumns(dg::binaryWord(first.toFloat()).digits, dg::binaryWord(second.toFloat()).digits);
        QCOMPARE(r.sum, sum);
        QCOMPARE(r.carries, carries);
        // A carry out of the top column becomes a ninth digit.
        QCOMPARE(dg::addColumns(QStringLiteral("11111111"), QStringLiteral("00000001")).sum,
                 QStringLiteral("100000000"));

        testsupport::ShellFixture fx(true);
        auto* w = openPage<CombinationalLogic>(kWindow, 2);
        QVERIFY(w);
        QCOMPARE(w->SelectButton[0]->text(), QStringLiteral("1st Binary No."));
        QCOMPARE(w->InputLabel[1]->caption(), QStringLiteral("00001100"));
        QVERIFY(!w->SelectButton[1]->isHidden());
        QVERIFY(w->SelectButton[2]->isHidden());
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], first));
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[1], second));
        QCOMPARE(fx.boxes.size(), size_t(0));
        QCOMPARE(levelsAt(w, {{400, 40}, {400, 90}, {400, 140}, {400, 190}}, 0), sumBoxes);
        QCOMPARE(levelsAt(w, {{370, 58}, {370, 108}, {370, 158}, {370, 208}}, 0), carryBoxes);
        QCOMPARE(texts(w).contains(QStringLiteral("MSB added in result.")), carryBoxes.endsWith('1'));
        // The carry digits: red for 1, white for 0.
        for (int i = 1; i <= 8; ++i) {
            const picture::DrawOp* op = lastTextOpAt(w, 251 + 9 * (i - 1), 300, 0, kY);
            QVERIFY(op);
            QCOMPARE(op->text, QString(carries.at(i - 1)));
            QCOMPARE(op->colour, drawing::paletteColour(carries.at(i - 1) == '1' ? 4 : 15));
        }
    }

    void wordsAreClampedWithTheMessage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("message");
        QTest::newRow("first number above 1111") << 2 << 0 << "10101"
                                                 << "00001111" << true;
        QTest::newRow("second number within") << 2 << 1 << "111"
                                              << "00000111" << false;
        QTest::newRow("digit above 9") << 4 << 0 << "12"
                                       << "9" << true;
        QTest::newRow("multiplexer data above 1111") << 5 << 0 << "11000"
                                                     << "00001111" << true;
        QTest::newRow("mask above a byte") << 6 << 1 << "101010101"
                                           << "11111111" << true;
        QTest::newRow("data byte within") << 6 << 0 << "11110000"
                                          << "11110000" << false;
        QTest::newRow("parity data above 1111") << 7 << 0 << "10000"
                                                << "00001111" << true;
    }
    void wordsAreClampedWithTheMessage() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(bool, message);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<CombinationalLogic>(kWindow, page);
        QVERIFY(w);
        fx.boxes.clear();
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[size_t(index)], entry));
        QCOMPARE(w->InputLabel[size_t(index)]->caption(), label);
        QCOMPARE(fx.boxes.size(), size_t(message ? 1 : 0));
        if (message) {
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QCOMPARE(fx.boxes[0].prompt,
                     QStringLiteral("Your input value is out of range and has been restricted to ") + label);
        }
    }

    // ---- Pages 3 to 7 ----

    void decoderSelectsOneLine_data() {
        QTest::addColumn<int>("presses");  // of Trigger(0), then Trigger(1)
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("captions");
        QTest::newRow("defaults") << 0 << 1 << "0 1"
                                  << "A0 = 0|A1 = 1";
        QTest::newRow("A0 pressed") << 1 << 0 << "0 0"
                                    << "A0 = 1|A1 = 1";
        QTest::newRow("both pressed") << 3 << 2 << "1 0"
                                      << "A0 = 1|A1 = 0";
        QTest::newRow("A1 pressed") << 2 << 3 << "1 1"
                                    << "A0 = 0|A1 = 0";
    }
    void decoderSelectsOneLine() {
        QFETCH(int, presses);
        QFETCH(int, line);
        QFETCH(QString, address);
        QFETCH(QString, captions);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<CombinationalLogic>(kWindow, 3);
        QVERIFY(w);
        if (presses & 1) QVERIFY(click(w, 0));
        if (presses & 2) QVERIFY(click(w, 1));
        QCOMPARE(dg::decoderLine(w->InputA, w->InputB), line);
        QCOMPARE(caption(w, 0) + '|' + caption(w, 1), captions);
        for (int n = 0; n < 4; ++n) {
            QCOMPARE(lastTextAt(w, 350, 50 + 50 * n, 60, kY), n == line ? QStringLiteral("1") : QString());
            QCOMPARE(lastTextAt(w, 400, 50 + 50 * n, 60, kY),
                     n == line ? QStringLiteral("Selected line... Address = ") + address : QString());
        }
        // Each address and its inverse.
        QCOMPARE(levelsAt(w, {{35, 20}, {150, 15}, {35, 52}, {150, 47}}, 60),
                 QString(w->InputA ? "10" : "01") + (w->InputB ? "10" : "01"));
    }

    void encoderShowsTheBcdBits_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("bcd");
        QTest::addColumn<int>("litLines");
        QTest::newRow("default six") << ""
                                     << "0110" << 2;
        QTest::newRow("nine") << "9"
                              << "1001" << 2;
        QTest::newRow("zero") << "0"
                              << "0000" << 0;
        QTest::newRow("seven") << "7"
                               << "0111" << 3;
        QTest::newRow("twelve held at nine") << "12"
                                             << "1001" << 2;
    }
    void encoderShowsTheBcdBits() {
        QFETCH(QString, entry);
        QFETCH(QString, bcd);
        QFETCH(int, litLines);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<CombinationalLogic>(kWindow, 4);
        QVERIFY(w);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("6"));
        if (!entry.isEmpty()) QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], entry));
        QCOMPARE(dg::bcdDigits(w->DecimalDigit), bcd);
        QCOMPARE(lastTextAt(w, 340, 250, 0, kY), QStringLiteral("BCD equiv. ") + bcd);
        // The boxes read from the 1's bit at the top.
        QString boxes;
        for (int n = 3; n >= 0; --n) boxes += lastTextAt(w, 480, 33 + 50 * n, 0, kY);
        QCOMPARE(boxes, bcd);
        // The digit's branches, vertical and horizontal, lit in light red.
        int lit = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.colour == drawing::paletteColour(12)) ++lit;
        QCOMPARE(lit, 2 * litLines);
        QVERIFY(dg::bcdDigits(10).isEmpty());
        QVERIFY(dg::bcdDigits(2.5).isEmpty());
    }

    void multiplexerPassesTheSelectedBit_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("output");
        QTest::newRow("defaults select D1 = 0") << "" << 0 << 1 << "0";
        QTest::newRow("A0 pressed selects D0 = 1") << "" << 1 << 0 << "1";
        QTest::newRow("both pressed select D2 = 1") << "" << 3 << 2 << "1";
        QTest::newRow("A1 pressed selects D3 = 1") << "" << 2 << 3 << "1";
        QTest::newRow("entered 0010 selects D1 = 1") << "10" << 0 << 1 << "1";
    }
    void multiplexerPassesTheSelectedBit() {
        QFETCH(QString, data);
        QFETCH(int, presses);
        QFETCH(int, selected);
        QFETCH(QString, output);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<CombinationalLogic>(kWindow, 5);
        QVERIFY(w);
        QCOMPARE(caption(w, 0), QStringLiteral("A0"));
        QCOMPARE(caption(w, 1), QStringLiteral("A1"));
        if (!data.isEmpty()) QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], data));
        if (presses & 1) QVERIFY(click(w, 0));
        if (presses & 2) QVERIFY(click(w, 1));
        QCOMPARE(dg::decoderLine(w->InputA, w->InputB), selected);
        QCOMPARE(lastTextAt(w, 530, 125, 0, kY), output);
        for (int n = 0; n < 4; ++n)
            QCOMPARE(lastTextAt(w, 360, 50 + 50 * n, 0, kY), n == selected ? output : QStringLiteral("0"));
    }

    void maskPassesTheMaskedBits_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("output");  // bit 7 first
        QTest::newRow("defaults") << ""
                                  << ""
                                  << "10001011";
        QTest::newRow("mask all") << ""
                                  << "11111111"
                                  << "10011011";
        QTest::newRow("data zero") << "0"
                                   << ""
                                   << "00000000";
    }
    void maskPassesTheMaskedBits() {
        QFETCH(QString, data);
        QFETCH(QString, mask);
        QFETCH(QString, output);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<CombinationalLogic>(kWindow, 6);
        QVERIFY(w);
        if (!data.isEmpty()) QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], data));
        if (!mask.isEmpty()) QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[1], mask));
        QCOMPARE(dg::maskedWord(dg::binaryWord(w->DataByte), dg::binaryWord(w->MaskByte)).digits, output);
        QString drawn;
        for (int k = 7; k >= 0; --k) drawn += lastTextAt(w, 445, 40 + 25 * k - 10, 60, kY);
        QCOMPARE(drawn, output);
    }

    void parityBitsFollowTheData_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("stages");  // X1, X2
        QTest::addColumn<QString>("even");
        QTest::addColumn<QString>("odd");
        QTest::addColumn<QString>("digits");
        QTest::newRow("default 1101") << ""
                                      << "10"
                                      << "1"
                                      << "0"
                                      << "1101";
        QTest::newRow("0000") << "0"
                              << "00"
                              << "0"
                              << "1"
                              << "0000";
        QTest::newRow("0011") << "11"
                              << "00"
                              << "0"
                              << "1"
                              << "0011";
        QTest::newRow("0111") << "111"
                              << "01"
                              << "1"
                              << "0"
                              << "0111";
    }
    void parityBitsFollowTheData() {
        QFETCH(QString, data);
        QFETCH(QString, stages);
        QFETCH(QString, even);
        QFETCH(QString, odd);
        QFETCH(QString, digits);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<CombinationalLogic>(kWindow, 7);
        QVERIFY(w);
        if (!data.isEmpty()) QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], data));
        const dg::ParityLevels p = dg::parityOf(dg::binaryWord(w->FirstNumber));
        QCOMPARE(QString::number(p.x1) + QString::number(p.x2), stages);
        QCOMPARE(levelsAt(w, {{305, 90}, {305, 150}}, 60), stages);
        QCOMPARE(lastTextAt(w, 540, 105, 60, kY), even);
        QCOMPARE(lastTextAt(w, 540, 160, 60, kY), odd);
        QCOMPARE(lastTextAt(w, 300, 215, 60, kY), '(' + even + ')');
        QCOMPARE(lastTextAt(w, 300, 230, 60, kY), '(' + odd + ')');
        QCOMPARE(lastTextAt(w, 320, 215, 60, kY), digits);
    }

    void everyPageHasItsNotes() {
        testsupport::ShellFixture fx(true);
        const int paragraphs[8] = {3, 3, 4, 2, 2, 2, 2, 4};
        for (int page = 0; page < 8; ++page) {
            auto* w = openPage<CombinationalLogic>(kWindow, page);
            QVERIFY(w);
            w->TheoryButton();
            const QString texts[4] = {shell::TheoryText1, shell::TheoryText2, shell::TheoryText3, shell::TheoryText4};
            for (int i = 0; i < 4; ++i) QCOMPARE(!texts[i].isEmpty(), i < paragraphs[page]);
        }
    }
};

VOLTARUNE_TEST_CLASS(TestCombinational)
#include "test_combinational.moc"
