// Instructions and control: the logic functions, the chip-select decoding, the control bus's clock and banner on
// timer ticks, the chip-select flashing for each device, and redraws that change nothing.
#include <QtTest>
#include "support/TestMain.h"

#include "MicroTestSupport.h"
#include "drawing/Context.h"
#include "support/Fixture.h"
#include "topics/micro/Instructions.h"

#include <cmath>

using topics::micro::Instructions;

namespace {

constexpr int kXOffset = 50;

// The last text drawn at a place given in page units, with its colour.
struct Shown {
    QString text;
    QColor colour;
};
Shown shownAt(const Instructions* w, int x, int y, double yScale) {
    Shown found;
    const double px = x + kXOffset, py = std::nearbyint(y * yScale);
    for (const picture::DrawOp* op : w->Picture1->texts())
        if (qAbs(op->p1.x() - px) < 0.6 && qAbs(op->p1.y() - py) < 0.6) found = {op->text, op->colour};
    return found;
}

// Whether the last thing drawn over a tag's place (page units) is a white filled box: the tag blanked.
bool blankedAt(const Instructions* w, int x, int y, double yScale) {
    const QPointF textAt(x + kXOffset, std::nearbyint(y * yScale));
    const QPointF inside = textAt + QPointF(1, 1);
    bool blank = false;
    for (const picture::DrawOp& op : w->Picture1->drawLog()) {
        if (op.kind == picture::DrawOp::FilledBox && QRectF(op.p1, op.p2).normalized().contains(inside))
            blank = op.colour == QColor(Qt::white);
        if (op.kind == picture::DrawOp::Text && (op.p1 - textAt).manhattanLength() < 1) blank = false;
    }
    return blank;
}

QColor colour(int code) {
    return drawing::colourOf(code);
}

constexpr double kControlScale = 1.28;
constexpr double kChipScale = 1.21;

}  // namespace

class TestInstructions : public QObject {
    Q_OBJECT
private slots:
    void logicResults_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("operand");
        QTest::addColumn<QString>("result");
        QTest::newRow("AND defaults") << "00"
                                      << "10101111"
                                      << "11010001"
                                      << "10000001";
        QTest::newRow("OR defaults") << "01"
                                     << "10101111"
                                     << "11010001"
                                     << "11111111";
        QTest::newRow("XOR defaults") << "10"
                                      << "10101111"
                                      << "11010001"
                                      << "01111110";
        QTest::newRow("NOT defaults") << "11"
                                      << "10101111"
                                      << "11010001"
                                      << "01010000";
        QTest::newRow("AND example") << "00"
                                     << "00001010"
                                     << "00011111"
                                     << "00001010";
        QTest::newRow("XOR example") << "10"
                                     << "00001010"
                                     << "00011111"
                                     << "00010101";
        QTest::newRow("NOT example") << "11"
                                     << "00001010"
                                     << "00011111"
                                     << "11110101";
        QTest::newRow("other characters are zeros") << "01"
                                                    << "1x1?"
                                                    << ""
                                                    << "10100000";
        QTest::newRow("no function") << "R"
                                     << "11111111"
                                     << "11111111"
                                     << "00000000";
    }
    void logicResults() {
        QFETCH(QString, code);
        QFETCH(QString, a);
        QFETCH(QString, operand);
        QFETCH(QString, result);
        QCOMPARE(topics::micro::instructionResult(code, a, operand), result);
    }

    void chipDecoding_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("device");
        QTest::newRow("output register") << "00110101" << int(topics::micro::OutputRegister);
        QTest::newRow("ROM") << "01110101" << int(topics::micro::Rom);
        QTest::newRow("input register") << "10110101" << int(topics::micro::InputRegister);
        QTest::newRow("RAM") << "11110101" << int(topics::micro::Ram);
        QTest::newRow("A7 not a bit") << "2111" << -1;
        QTest::newRow("A6 missing") << "1" << -1;
    }
    void chipDecoding() {
        QFETCH(QString, address);
        QFETCH(int, device);
        const auto bits = topics::micro::addressBitsOf(address);
        QCOMPARE(bits[7], address.left(1));
        QCOMPARE(topics::micro::selectedChip(bits[7], bits[6]), device);
    }

    void registerPageFollowsCodesAndEntries() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Instructions>(QStringLiteral("Instructions"), 0);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("INSTRUCTIONS and CONTROL:   Instruction Register."));
        QCOMPARE(w->ResultBits, QStringLiteral("10000001"));
        QCOMPARE(shownAt(w, 90, 55, 1.28).text, QStringLiteral("10000001"));
        QVERIFY(microtest::click(w, 3));
        QCOMPARE(w->OperationCode, QStringLiteral("11"));
        QCOMPARE(w->ResultBits, QStringLiteral("01010000"));
        QVERIFY(!w->SelectButton[1]->isEnabled() && !w->InputLabel[1]->isEnabled());
        QVERIFY(microtest::click(w, 1));
        QVERIFY(w->SelectButton[1]->isEnabled());
        QVERIFY(microtest::enter(w, 0, QStringLiteral("101")));
        QCOMPARE(w->RegisterABits, QStringLiteral("00000101"));
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("00000101"));
        QVERIFY(microtest::enter(w, 1, QStringLiteral("1111000011")));
        QCOMPARE(w->OperandBits, QStringLiteral("11000011"));
        QCOMPARE(w->ResultBits, QStringLiteral("11000111"));
    }

    void decoderSpacesDigitsByZoom() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Instructions>(QStringLiteral("Instructions"), 1);
        QVERIFY(w);
        QVERIFY(microtest::click(w, 2));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("1  0"));
        drawing::ZoomStep = 2;
        w->results();
        VERIFY_SHOWS(w->Picture1, QStringLiteral("1    0"));
        QCOMPARE(shownAt(w, 116, 260, 1.28).text, QStringLiteral("B"));
        drawing::ZoomStep = 0;
    }

    void ticksDrawNothingOnRegisterPages() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Instructions>(QStringLiteral("Instructions"), 0);
        QVERIFY(w);
        const size_t drawn = w->Picture1->drawLog().size();
        w->Timer1_Timer();
        w->Timer2_Timer();
        QCOMPARE(w->Picture1->drawLog().size(), drawn);
        QVERIFY(w->Timer2->Enabled() != w->Timer1->Enabled());
    }

    void controlBannerFollowsTheChoices() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Instructions>(QStringLiteral("Instructions"), 2);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("INSTRUCTIONS and CONTROL:   Control Signals."));
        // The clock pin is the phase phi 1, not the digits 01.
        VERIFY_SHOWS(w->Picture1, QString(QChar(0x3c6)) + QStringLiteral("1"));
        // One chain of the two timers runs.
        QVERIFY(w->Timer1->Enabled() != w->Timer2->Enabled());
        QVERIFY(!w->ClockPhase);
        QCOMPARE(shownAt(w, 460, 114, kControlScale).text, QStringLiteral("1"));
        QCOMPARE(shownAt(w, 460, 129, kControlScale).text, QStringLiteral("0"));

        // The falling edge: the choices as they start, writing to the input/output port.
        w->Timer2_Timer();
        QVERIFY(w->Timer1->Enabled() && !w->Timer2->Enabled());
        QVERIFY(w->ClockPhase);
        QCOMPARE(shownAt(w, 50, 20, kControlScale).text, QStringLiteral("Writing"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Input/Output Port."));
        QCOMPARE(shownAt(w, 460, 114, kControlScale).text, QStringLiteral("0"));
        QCOMPARE(shownAt(w, 460, 129, kControlScale).text, QStringLiteral("1"));
        // After the falling edge the clock is low.
        QCOMPARE(shownAt(w, 460, 174, kControlScale).text, QStringLiteral("0"));

        // The choices wait for the next falling edge.
        QVERIFY(microtest::click(w, 0));
        QVERIFY(microtest::click(w, 1));
        QCOMPARE(w->OperationCode, QStringLiteral("S"));
        QVERIFY(w->ReadSelected && w->RamSelected);
        w->Timer1_Timer();
        QVERIFY(w->Timer2->Enabled() && !w->Timer1->Enabled());
        w->Timer2_Timer();
        QVERIFY(!w->ClockPhase);
        QCOMPARE(shownAt(w, 50, 20, kControlScale).text, QStringLiteral("Writing"));
        // The rising edge leaves it high, and acts on nothing.
        QCOMPARE(shownAt(w, 460, 174, kControlScale).text, QStringLiteral("1"));
        w->Timer1_Timer();
        w->Timer2_Timer();
        const Shown banner = shownAt(w, 50, 20, kControlScale);
        QCOMPARE(banner.text, QStringLiteral("Reading"));
        QCOMPARE(banner.colour, colour(1));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Random Access Memory."));
        QCOMPARE(shownAt(w, 460, 114, kControlScale).text, QStringLiteral("1"));
        QCOMPARE(shownAt(w, 460, 144, kControlScale).text, QStringLiteral("1"));
        QCOMPARE(shownAt(w, 460, 159, kControlScale).text, QStringLiteral("0"));
        QCOMPARE(shownAt(w, 460, 174, kControlScale).text, QStringLiteral("0"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Output Port."));
    }

    void clockButtonAndRedrawsLeaveTheTimers() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Instructions>(QStringLiteral("Instructions"), 2);
        QVERIFY(w);
        w->Timer2_Timer();
        QVERIFY(microtest::click(w, 0));
        const size_t drawn = w->Picture1->drawLog().size();
        QVERIFY(microtest::click(w, 2));
        QCOMPARE(w->OperationCode, QStringLiteral("C"));
        QCOMPARE(w->Picture1->drawLog().size(), drawn + 2);
        QCOMPARE(w->Picture1->drawLog().back().colour, colour(15));
        QVERIFY(w->Timer1->Enabled() && !w->Timer2->Enabled());

        // A resize draws the page as it stands: no timer switched, no choice or phase changed, the banner kept.
        const bool phase = w->ClockPhase;
        w->Form_Resize();
        QVERIFY(w->Timer1->Enabled() && !w->Timer2->Enabled());
        QCOMPARE(w->ClockPhase, phase);
        QVERIFY(w->ReadSelected && !w->RamSelected);
        QCOMPARE(shownAt(w, 50, 20, kControlScale).text, QStringLiteral("Writing"));
        QCOMPARE(shownAt(w, 460, 174, kControlScale).text, QStringLiteral("0"));

        // Choosing the page again opens it as first drawn, its two choices kept.
        w = microtest::openPage<Instructions>(QStringLiteral("Instructions"), 2);
        QCOMPARE(w->OperationCode, QStringLiteral("00"));
        QVERIFY(w->ReadSelected);
        QVERIFY(!pagecheck::shows(w->Picture1, QStringLiteral("Writing")));
    }

    void chipSelectFlashesTheDevice_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("device");
        QTest::newRow("default") << QString() << int(topics::micro::InputRegister);
        QTest::newRow("1") << "1" << int(topics::micro::OutputRegister);
        QTest::newRow("ROM") << "01110101" << int(topics::micro::Rom);
        QTest::newRow("RAM") << "11000000" << int(topics::micro::Ram);
    }
    void chipSelectFlashesTheDevice() {
        QFETCH(QString, entry);
        QFETCH(int, device);
        struct Place {
            QString legend;
            QPoint legendAt, tagAt;
        };
        const Place places[] = {{"0  0 = Output Register.", {160, 10}, {430, 235}},
                                {"0  1 = Read Only Memory.", {160, 25}, {200, 220}},
                                {"1  0 = Input Register.", {370, 10}, {430, 175}},
                                {"1  1 = Random Access Memory.", {370, 25}, {110, 220}}};
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Instructions>(QStringLiteral("Instructions"), 3);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("INSTRUCTIONS and CONTROL:   Chip Select."));
        if (!entry.isEmpty()) {
            const size_t drawn = w->Picture1->drawLog().size();
            QVERIFY(microtest::enter(w, 0, entry));
            // The address is drawn in place, not the whole page.
            QVERIFY(w->Picture1->drawLog().size() > drawn);
        }
        const QString address = w->ChipAddressBits;
        QCOMPARE(address.size(), 8);
        for (int i = 0; i < 8; ++i) QCOMPARE(shownAt(w, 15, 43 + 10 * i, kChipScale).text, address.mid(i, 1));

        w->Timer2_Timer();
        for (int k = 0; k < 4; ++k) {
            const Shown t = shownAt(w, places[k].tagAt.x(), places[k].tagAt.y(), kChipScale);
            QCOMPARE(t.text, k == device ? QStringLiteral("1") : QStringLiteral("0"));
            QCOMPARE(t.colour, colour(k == device ? 12 : 2));
            QCOMPARE(shownAt(w, places[k].legendAt.x(), places[k].legendAt.y(), kChipScale).colour, colour(6));
        }
        w->Timer1_Timer();
        for (int k = 0; k < 4; ++k) {
            const Place& p = places[k];
            QCOMPARE(shownAt(w, p.legendAt.x(), p.legendAt.y(), kChipScale).colour, colour(k == device ? 12 : 6));
            QCOMPARE(blankedAt(w, p.tagAt.x(), p.tagAt.y(), kChipScale), k == device);
        }

        // A resize shows the flashing as it stands and changes no state.
        const bool timer1 = w->Timer1->Enabled(), timer2 = w->Timer2->Enabled();
        w->Form_Resize();
        QCOMPARE(w->ChipAddressBits, address);
        QCOMPARE(w->Timer1->Enabled(), timer1);
        QCOMPARE(w->Timer2->Enabled(), timer2);
        QCOMPARE(shownAt(w, places[device].legendAt.x(), places[device].legendAt.y(), kChipScale).colour, colour(12));
        QVERIFY(blankedAt(w, places[device].tagAt.x(), places[device].tagAt.y(), kChipScale));
    }

    void addressNamingNoDeviceFlashesNothing() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Instructions>(QStringLiteral("Instructions"), 3);
        QVERIFY(w);
        w->ChipAddressBits = QStringLiteral("x0110101");
        w->Form_Resize();
        QCOMPARE(shownAt(w, 15, 43, kChipScale).text, QStringLiteral("0"));
        const size_t drawn = w->Picture1->drawLog().size();
        w->Timer1_Timer();
        QCOMPARE(w->Picture1->drawLog().size(), drawn);
        w->Timer2_Timer();
        for (QPoint tagAt : {QPoint(430, 235), QPoint(200, 220), QPoint(430, 175), QPoint(110, 220)})
            QCOMPARE(shownAt(w, tagAt.x(), tagAt.y(), kChipScale).text, QStringLiteral("0"));
    }

    void timersStopWhenInactive() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<Instructions>(QStringLiteral("Instructions"), 3);
        QVERIFY(w);
        QVERIFY(w->Timer1->Enabled() != w->Timer2->Enabled());
        w->Form_Deactivate();
        QVERIFY(!w->Timer1->Enabled() && !w->Timer2->Enabled());
        w->results();
        QVERIFY(!w->Timer1->Enabled() && !w->Timer2->Enabled());
        w->Form_Activate();
        QVERIFY(w->Timer1->Enabled() != w->Timer2->Enabled());
    }
};

VOLTARUNE_TEST_CLASS(TestInstructions)
#include "test_Instructions.moc"
