// The resistor colour-code test: band names and answers per value, the random draw and redraws that keep the value.
#include "support/TestMain.h"
#include <QtTest>

#include "DcBasicsTestSupport.h"
#include "platform/vb/Vb.h"
#include "support/Fixture.h"
#include "topics/dc/ResistorValueTest.h"
#include "values/Units.h"

using topics::dc::ResistorValueTest;
using namespace dcbasics;

// Opens the resistor colour-code page in a fresh shell fixture for each test and judges it by its
// recorded draw operations, button captions and public fields. Tests that need a fixed value write
// ResistorValue and call results(), which redraws without choosing another value; the random path
// goes through a click on Trigger[0], and Trigger[1] puts the answer on the picture. The _data
// slots feed rows to the slots of the same name, so one check runs over several legend lines or
// resistor values.
class TestResistorValueTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsButtons() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ResistorValueTest>(ResistorValueTestGroup, 0);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("RESISTOR VALUE TEST:   Select Random Value."));
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Next Value"));
        QCOMPARE(w->Trigger[1]->text(), QStringLiteral("Answer"));
        QVERIFY(!w->Trigger[0]->isHidden() && !w->Trigger[1]->isHidden());
        QCOMPARE(shell::ToolbarMask(4), 7);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("What is Resistor Value ?")));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("0 Black")));
    }

    // The legend's lightest colours stand on a grey box; without it they hardly show on the white picture.
    void lightLegendLinesOnABox_data() {
        QTest::addColumn<QString>("line");
        // The trailing blank is part of the drawn text, and the lookup compares whole strings, so
        // a row without it would find nothing.
        QTest::newRow("9 WHITE") << "9 WHITE ";
        QTest::newRow("10% = Silver: its light grey had no box and hardly showed") << "10% = Silver";
        QTest::newRow("10% = Silver: the box was narrower than the line, its last letter on white") << "10% = Silver";
    }
    void lightLegendLinesOnABox() {
        QFETCH(QString, line);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ResistorValueTest>(ResistorValueTestGroup, 0);
        // A negative x means the line was not drawn; the check after the loop then fails before
        // any box is examined.
        QPointF at(-1, -1);
        QColor ink;
        double width = 0;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == line) {
                at = op->p1;
                ink = op->colour;
                // The pixel width is turned into the picture's own units, the ones p1 is in, so
                // that it can be added to the position. The trailing blank is trimmed because the
                // box need only reach the last visible letter.
                width = picture::textPixelWidth(op->fontName, op->fontSize, op->bold, line.trimmed()) *
                        w->Picture1->unitsPerPixelX();
            }
        QVERIFY(at.x() >= 0);
        // The box under the text differs from the text's colour by a clear step of lightness, from its first
        // letter to its last.
        int contrast = 0;
        // One box must hold both ends of the line: for text at (10, 20) and 60 wide, the points
        // (14, 24) and (70, 24). The last such box in the log decides, and with none the contrast
        // stays 0 and the test fails.
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            const QRectF r = QRectF(op.p1, op.p2).normalized();
            if (op.kind == picture::DrawOp::FilledBox && r.contains(at + QPointF(4, 4)) &&
                r.contains(at + QPointF(width, 4)))
                contrast = std::abs(op.fillColour.lightness() - ink.lightness());
        }
        QVERIFY2(contrast >= 40, qPrintable(QString::number(contrast)));
    }

    // A legend line is inked in the hue of the band it names, dark enough to read on white.
    void legendInksMatchTheirBands_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("leastHue");
        QTest::addColumn<int>("mostHue");
        // The limits are hue degrees on the colour wheel, where red is 0, yellow 60 and green 120.
        QTest::newRow("3 ORANGE: it was olive, another colour than the orange band") << "3 ORANGE " << 20 << 40;
        QTest::newRow("5% = Gold: it was orange, another colour than the gold band") << "5% = Gold" << 38 << 52;
        QTest::newRow("2% = Red") << "2% = Red" << 0 << 5;
    }
    void legendInksMatchTheirBands() {
        QFETCH(QString, line);
        QFETCH(int, leastHue);
        QFETCH(int, mostHue);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ResistorValueTest>(ResistorValueTestGroup, 0);
        const picture::DrawOp* found = nullptr;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == line) found = op;
        QVERIFY(found);
        const QColor ink = found->colour;
        // hslHue() gives -1 for a grey, so an ink without colour fails even the red row, whose
        // range starts at 0.
        QVERIFY2(ink.hslHue() >= leastHue && ink.hslHue() <= mostHue, qPrintable(QString::number(ink.hslHue())));
        QVERIFY2(ink.lightness() <= 140, qPrintable(QString::number(ink.lightness())));
    }

    void bandsAndAnswer_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QStringList>("bands");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("answer");
        // The first two bands are the digits and the third the power of ten: 4700 is 47 x 10^2, so
        // yellow, violet, red. One ohm is 10 x 0.1, which needs the gold multiplier. The blank
        // after each band name is compared too.
        QTest::newRow("1 ohm") << 1.0 << QStringList{"BROWN ", "BLACK ", "Gold "} << "Silver" << "Resistor value =  1ohms or " + values::ResistanceText(1);
        QTest::newRow("1.1 ohm, E24 only: 5 % gold") << 1.1 << QStringList{"BROWN ", "BROWN ", "Gold "} << "Gold"
                                 << "Resistor value =  1.1ohms or " + values::ResistanceText(1.1);
        QTest::newRow("4.7 ohm") << 4.7 << QStringList{"YELLOW ", "VIOLET ", "Gold "} << "Silver"
                                 << "Resistor value =  4.7ohms or " + values::ResistanceText(4.7);
        QTest::newRow("10 ohm") << 10.0 << QStringList{"BROWN ", "BLACK ", "BLACK "} << "Silver"
                                << "Resistor value =  10ohms or " + values::ResistanceText(10);
        QTest::newRow("2k, E24 only: 5 % gold") << 2000.0 << QStringList{"RED ", "BLACK ", "RED "} << "Gold" << "Resistor value =  2kOhms or " + values::ResistanceText(2000);
        QTest::newRow("4k7") << 4700.0 << QStringList{"YELLOW ", "VIOLET ", "RED "} << "Silver"
                             << "Resistor value =  4.7kOhms or " + values::ResistanceText(4700);
        QTest::newRow("9M1, E24 only: 5 % gold") << 9100000.0 << QStringList{"WHITE ", "BROWN ", "GREEN "} << "Gold"
                             << "Resistor value =  9.1MOhms or " + values::ResistanceText(9100000);
    }
    void bandsAndAnswer() {
        QFETCH(double, value);
        QFETCH(QStringList, bands);
        QFETCH(QString, tolerance);
        QFETCH(QString, answer);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ResistorValueTest>(ResistorValueTestGroup, 0);
        w->ResistorValue = value;
        // Setting the field alone changes nothing on the page; this call works out the band names
        // and redraws the picture for the new value.
        w->results();
        for (int i = 0; i < 3; ++i) QCOMPARE(w->BandNames[size_t(i)], bands[i]);
        // The fourth band: silver (10 %) only for the E12 values, the range made to that tolerance.
        QString fourth;
        // The tolerance label is found by its place, within one unit of x = 200, as BandNames is
        // read for the first three bands only.
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (qAbs(op->p1.x() - 200) < 1) fourth = op->text;
        QCOMPARE(fourth, tolerance);
        // The note is tested both ways: present at 4.7 ohms (47 x 0.1), absent from 10 ohms (10 x
        // 1) upwards.
        QCOMPARE(texts(w->Picture1).contains(QStringLiteral("Third band coloured gold, multiplier of 0.1")),
                 value < 10);
        w->Trigger[1]->click();
        QCOMPARE(w->answerText(), answer);
        QVERIFY(texts(w->Picture1).contains(answer));
        QCOMPARE(w->ResistorValue, value);
    }

    void nextValueDrawsFromTheProgramsGenerator() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ResistorValueTest>(ResistorValueTestGroup, 0);
        // Seeding twice with the same number replays the same sequence: first by hand, then
        // through the button. The page must therefore take its two numbers in this order, value
        // index before power of ten, with no other draw ahead of them.
        vb::Randomize(12345);
        const int n = vb::cint(double(vb::Rnd()) * 24);
        const int d = vb::cint(double(vb::Rnd()) * 6);
        // Index 0 stands for 1 ohm whatever the power drawn; otherwise 4.7 with d = 3, for
        // example, gives 4700.
        const double expected = n == 0 ? 1.0 : w->PreferredValues[size_t(n)] * std::pow(10.0, double(d));
        vb::Randomize(12345);
        w->Trigger[0]->click();
        QCOMPARE(w->ResistorValue, expected);
        QVERIFY(w->answerText().startsWith(QStringLiteral("Resistor value = ")));
        // Every value is one of the E24 values times a power of ten from 1 to 10^6.
        for (int i = 0; i < 200; ++i) {
            w->Trigger[0]->click();
            // The upper limit is the largest value at the highest power, 9.1 x 10^6.
            QVERIFY(w->ResistorValue >= 1 && w->ResistorValue <= 9100000);
        }
    }

    void redrawsKeepTheQuestion() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<ResistorValueTest>(ResistorValueTestGroup, 0);
        const double value = w->ResistorValue;
        w->results();
        w->results();
        QCOMPARE(w->ResistorValue, value);
        w->Trigger[1]->click();
        w->results();
        // A redraw takes a shown answer off the picture, while the question's value stays.
        QVERIFY(!texts(w->Picture1).contains(w->answerText()));
    }
};

VOLTARUNE_TEST_CLASS(TestResistorValueTest)
#include "test_resistor_value_test.moc"
