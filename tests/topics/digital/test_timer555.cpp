// The 555 timer window: its times, frequency and duty cycle with their worked calculations at the defaults and
// after a value change, and the monostable's pulse on the two timers.
#include <QtTest>
#include "support/TestMain.h"

#include "DigitalTestSupport.h"
#include "platform/vb/Vb.h"
#include "support/Fixture.h"
#include "topics/digital/Timer555.h"
#include "values/Formatting.h"
#include "values/Units.h"

using namespace digitaltest;
using topics::digital::Timer555;
namespace dg = topics::digital;

namespace {

const QString kWindow = QStringLiteral("Timer555");
constexpr double kY = 1.28;
constexpr int kX = 50;

QStringList calculation(Timer555* w) {
    QStringList out;
    for (const picture::DrawOp* op : w->Calcbox->texts()) out << op->text;
    return out;
}

QString x() {
    return vb::Chr(215);
}

// The contact bar of S1 (open or closed) drawn at its page-2 place.
int s1Bars(Timer555* w, bool closed) {
    return filledBoxesAt(w, closed ? 474 : 469, 198, kX, kY);
}

}  // namespace

class TestTimer555 : public QObject {
    Q_OBJECT
private slots:
    void timesFollowTheFormulas_data() {
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("vr1");
        QTest::addColumn<double>("c1");
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("f");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("t");
        // C1 swings between 1/3 and 2/3 of the supply: each half-cycle is RC ln 2 = 0.693RC, not 0.7RC.
        QTest::newRow("defaults, 0.693 = ln 2") << 1000.0 << 2000.0 << 1e-4 << "207.90ms"
                                                << "2.89Hz" << 60.0 << "220ms";
        QTest::newRow("equal resistors, 1.443 / 3RC") << 1000.0 << 1000.0 << 1e-4 << "138.60ms"
                                                      << "4.81Hz" << 200.0 / 3 << "110ms";
        QTest::newRow("VR1 of one ohm") << 1000.0 << 1.0 << 1e-4 << "69.37ms"
                                        << "14.40Hz" << 1001.0 / 1002 * 100 << "110" + QString(QChar(0xb5)) + "s";
    }
    void timesFollowTheFormulas() {
        QFETCH(double, r2);
        QFETCH(double, vr1);
        QFETCH(double, c1);
        QFETCH(QString, t1);
        QFETCH(QString, f);
        QFETCH(double, percent);
        QFETCH(QString, t);
        const dg::AstableTimes a = dg::astableTimes(r2, vr1, c1);
        QCOMPARE(values::TimeText(a.t1), t1);
        QVERIFY(a.frequency);
        QCOMPARE(values::FrequencyText(*a.frequency, 0), f);
        const dg::DutyCycle d = dg::dutyCycle(r2, vr1, c1);
        QVERIFY(d.percent);
        QVERIFY(std::abs(*d.percent - percent) < 1e-3);
        QCOMPARE(values::TimeText(dg::monostableTime(vr1, c1)), t);
        // No frequency or duty cycle when the times add to nothing.
        QVERIFY(!dg::astableTimes(-2 * vr1, vr1, c1).frequency);
        QVERIFY(!dg::dutyCycle(-2 * vr1, vr1, c1).percent);
    }

    void limitsOfA555_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("cycle");
        QTest::addColumn<bool>("pulse");
        QTest::newRow("defaults' 350ms cycle") << 0.35 << true << true;
        QTest::newRow("2us cycle, 500kHz") << 2e-6 << true << false;
        QTest::newRow("1.99us cycle") << 1.99e-6 << false << false;
        QTest::newRow("10us pulse") << 10e-6 << true << true;
        QTest::newRow("9.9us pulse") << 9.9e-6 << true << false;
    }
    void limitsOfA555() {
        QFETCH(double, seconds);
        QFETCH(bool, cycle);
        QFETCH(bool, pulse);
        QCOMPARE(topics::digital::astableWithin555(seconds), cycle);
        QCOMPARE(topics::digital::pulseWithin555(seconds), pulse);
    }

    void pagesShowTheirResultsAndCalculations_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");  // -1: the defaults
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("calcbox");
        // C1 as the worked lines write it.
        const QString c = values::WorkedText(1e-4);
        QTest::newRow("astable defaults")
            << 0 << -1 << ""
            << QStringList{"Output frequency = 2.89Hz", "t2 = 0.693 " + x() + " VR1 " + x() + " C1", "1k", "2k"}
            << QStringList{"t1 = 0.693 " + x() + " (1000 + 2000) " + x() + " " + c + " = 207.90ms",
                           "t2 = 0.693 " + x() + " 2000 " + x() + " " + c + " = 138.60ms", "0.2079 + 0.1386",
                           "= 2.89Hz"};
        // 1 / (1.70 + 1.14) is 352.11mHz: the periods' further digits give the shown 351.95mHz.
        QTest::newRow("astable after C1 of 820uF: the shown factors give the shown result")
            << 0 << 2 << "820" << QStringList{"Output frequency = 351.95mHz"}
            << QStringList{"1.7048 + 1.1365", "= 351.95mHz"};
        QTest::newRow("astable after VR1 of 1k")
            << 0 << 1 << "1000" << QStringList{"Output frequency = 4.81Hz"}
            << QStringList{"t1 = 0.693 " + x() + " (1000 + 1000) " + x() + " " + c + " = 138.60ms",
                           "t2 = 0.693 " + x() + " 1000 " + x() + " " + c + " = 69.30ms", "= 4.81Hz"};
        QTest::newRow("duty cycle defaults") << 1 << -1 << ""
                                             << QStringList{"Period t1 = 207.90ms",
                                                            "Period t2 = 138.60ms",
                                                            "R2 = 1k",
                                                            "VR1 = 2k",
                                                            "C1 = 100" + QString(QChar(0xb5)) + "F",
                                                            "Mark - To - Space Ratio = 207.90ms : 138.60ms",
                                                            "207.90ms",
                                                            "138.60ms"}
                                             << QStringList{"0.2079", "0.2079 + 0.1386", x() + " 100 = 60%"};
        QTest::newRow("duty cycle after R2 of 2k")
            << 1 << 0 << "2000" << QStringList{"Period t1 = 277.20ms", "Mark - To - Space Ratio = 277.20ms : 138.60ms"}
            << QStringList{"0.2772 + 0.1386", x() + " 100 = 66.67%"};
        // Periods far below a millisecond keep their own unit; C1 does not change the duty cycle.
        QTest::newRow("duty cycle after C1 of 10pF, raised to the data sheet's least 100pF")
            << 1 << 2 << "0.00001"
            << QStringList{"Period t1 = 207.90ns", "Mark - To - Space Ratio = 207.90ns : 138.60ns", "138.60ns"}
            << QStringList{x() + " 100 = 60%"};
        // The rounded periods carry the digits the result needs: 0.155 over 0.155 + 0.0855 would give 64.45%.
        QTest::newRow("duty cycle after VR1 of 1234R")
            << 1 << 1 << "1234" << QStringList{"Period t1 = 154.82ms"}
            << QStringList{"0.15482", "0.15482 + 0.085516", x() + " 100 = 64.42%"};
        // C1 always discharges for a while, and through less than it charges through: never 100 %, never 50 %.
        // R2 + VR1 is held to 16M (the threshold current), so an entry of 1G stands for the largest the page takes.
        // With VR1 at least 1k the cycle then stays more than 0.005% short of 100%: two places read it.
        // The held value is one its label shows in full: 16M less 2k is 15.998M, held at 15.99M, not shown as 16M.
        QTest::newRow("duty cycle of R2 held to 15.99M, not a 15.998M shown as 16M beside VR1's 2k: 99.99%")
            << 1 << 0 << "999999999" << QStringList{"R2 = 15.99M"}
            << QStringList{"1108.25", "1108.25 + 0.1386", x() + " 100 = 99.99%"};
        QTest::newRow("duty cycle of VR1 held to 15.99M, not a 15.999M shown as 16M: above 50%, two places read 50%")
            << 1 << 1 << "999999999" << QStringList{"VR1 = 15.99M"}
            << QStringList{"1108.18", "1108.18 + 1108.11", x() + " 100 = 50.002%"};
        QTest::newRow("astable after VR1 of 1234R")
            << 0 << 1 << "1234" << QStringList{"Output frequency = 4.16Hz"}
            << QStringList{"0.155 + 0.0855", "= 4.16Hz"};
        QTest::newRow("monostable defaults")
            << 2 << -1 << "" << QStringList{"Time t = 220ms", "VR1 = 2k", "C1 discharging into pin 7"}
            << QStringList{"t = 1.1 " + x() + " 2000 " + x() + " " + c + " = 220ms"};
        QTest::newRow("monostable after C1 of 10uF")
            << 2 << 1 << "10" << QStringList{"Time t = 22ms", "C1 = 10" + QString(QChar(0xb5)) + "F"}
            << QStringList{"t = 1.1 " + x() + " 2000 " + x() + " " + values::WorkedText(1e-5) + " = 22ms"};
        // A 555's output takes about 100ns to rise and to fall: no faster than about 500kHz, no pulse below 10us.
        // The formula's 2.89MHz is no result beside the limit: the page shows the limit, the worked line says why.
        QTest::newRow("astable at 100pF runs faster than a 555 can: the limit, not 2.89MHz")
            << 0 << 2 << "0.0001"
            << QStringList{"Output frequency: beyond a 555", "A 555 cannot run above about 500kHz."}
            << QStringList{"= 2.89MHz", "not reached: a 555 runs up to about 500kHz, its output taking",
                           "about 100ns to rise and to fall."};
        QTest::newRow("duty cycle at 10pF runs faster than a 555 can")
            << 1 << 2 << "0.00001"
            << QStringList{"A 555 cannot run above about 500kHz: its output takes", "about 100ns to rise and to fall."}
            << QStringList{"not reached: these periods are shorter than a 555 can run."};
        QTest::newRow("monostable at 10pF, raised to 100pF: 220ns is shorter than a 555 gives, no result")
            << 2 << 1 << "0.00001"
            << QStringList{"Time t: below a 555", "A 555 gives no pulse below about 10" + QString(QChar(0xb5)) + "s."}
            << QStringList{"t = 1.1 " + x() + " 2000 " + x() + " " + values::WorkedText(1e-10) + " = 220ns",
                           "not given: a 555's shortest pulse is about 10" + QString(QChar(0xb5)) + "s."};
    }
    void pagesShowTheirResultsAndCalculations() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QStringList, picture);
        QFETCH(QStringList, calcbox);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Timer555>(kWindow, page);
        QVERIFY(w);
        QCOMPARE(shell::ToolbarMask(87), 15);
        if (button >= 0) QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[size_t(button)], entry));
        const QStringList drawn = texts(w), worked = calculation(w);
        for (const QString& s : picture) QVERIFY2(drawn.contains(s), qPrintable(s + " in " + drawn.join('|')));
        for (const QString& s : calcbox) QVERIFY2(worked.contains(s), qPrintable(s + " in " + worked.join('|')));
        // The calculation is written afresh on every redraw.
        const int lines = int(w->Calcbox->texts().size());
        w->results();
        QCOMPARE(int(w->Calcbox->texts().size()), lines);
    }

    // The data sheet's working range: a resistor below 1k would have the discharge transistor on pin 7 sink more
    // than 12mA (1R asks 12A of a part rated for about 200mA), a C1 below 100pF is lost among the strays. Such an
    // entry is raised to the limit with the range message, as other windows' entries are.
    void entriesHeldToTheDataSheet_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        const QString least = QStringLiteral("Your input value is out of range and must be at least ");
        QTest::newRow("astable R2 of 1R, 12A into pin 7") << 0 << 0 << "1" << "1k" << least + "1k";
        QTest::newRow("astable VR1 of 470R") << 0 << 1 << "470" << "1k" << least + "1k";
        QTest::newRow("duty cycle C1 of 10pF") << 1 << 2 << "0.00001" << "100pF" << least + "100pF";
        QTest::newRow("monostable VR1 of 10R, 1.2A into pin 7") << 2 << 0 << "10" << "1k" << least + "1k";
        // C1 charges through R2 + VR1 (VR1 alone on the monostable): at 8V they have 4V across them, and above
        // 4V / 0.25uA = 16M the threshold input takes all the current, so C1 never reaches the threshold.
        const QString held = QStringLiteral("Your input value is out of range and has been restricted to ");
        const QString why = QStringLiteral(" the 555's threshold input (up to 0.25\u00b5A) takes all of C1's charging "
                                           "current, and C1 never reaches 8V.");
        QTest::newRow("astable R2 of 1G held at 15.99M, as shown, not a 15.998M the label and message called 16M")
            << 0 << 0 << "1000000000" << "15.99M" << held + "15.99M, so that R2 + VR1 is at most 16M: above it" + why;
        QTest::newRow("duty cycle VR1 of 20M held at 15.99M, not a 15.999M (16M less R2's 1k) called 16M")
            << 1 << 1 << "20000000" << "15.99M" << held + "15.99M, so that R2 + VR1 is at most 16M: above it" + why;
        QTest::newRow("monostable VR1 of 1G held to 16M") << 2 << 0 << "1000000000" << "16M"
                                                          << held + "16M: above 16M" + why;
        QTest::newRow("astable R2 of 15M with VR1 2k is within the range") << 0 << 0 << "15000000" << "15M" << "";
        QTest::newRow("astable R2 of 1k is within the range") << 0 << 0 << "1000" << "1k" << "";
        QTest::newRow("astable C1 of 100pF is within the range") << 0 << 2 << "0.0001" << "100pF" << "";
    }
    void entriesHeldToTheDataSheet() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, message);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Timer555>(kWindow, page);
        QVERIFY(w);
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[size_t(button)], entry));
        QCOMPARE(w->InputLabel[size_t(button)]->caption(), label);
        if (message.isEmpty()) {
            QVERIFY(fx.boxes.empty());
        } else {
            QVERIFY(!fx.boxes.empty());
            QCOMPARE(fx.boxes.back().prompt, message);
        }
        QVERIFY(w->ResistorR2 >= dg::kLeastTimingResistance && w->VariableVR1 >= dg::kLeastTimingResistance);
        QVERIFY(w->CapacitorC1 >= dg::kLeastTimingCapacitance * (1 - 1e-12));
        const double charging = page == 2 ? w->VariableVR1 : w->ResistorR2 + w->VariableVR1;
        QVERIFY2(charging <= 16e6 * (1 + 1e-12), qPrintable(QString::number(charging, 'g', 12)));
    }

    void valueButtonsOfEachPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("trigger");
        const QString uF = QString(QChar(0xb5)) + "F";
        QTest::newRow("astable") << 0 << QStringList{"Resistor R2", "Variable VR1", "Capacitor C1"}
                                 << QStringList{"1k", "2k", "100" + uF} << false;
        QTest::newRow("duty cycle") << 1 << QStringList{"Resistor R2", "Variable VR1", "Capacitor C1"}
                                    << QStringList{"1k", "2k", "100" + uF} << false;
        QTest::newRow("monostable") << 2 << QStringList{"Variable VR1", "Capacitor C1"} << QStringList{"2k", "100" + uF}
                                    << true;
    }
    void valueButtonsOfEachPage() {
        QFETCH(int, page);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, labels);
        QFETCH(bool, trigger);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Timer555>(kWindow, page);
        QVERIFY(w);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(!w->SelectButton[size_t(i)]->isHidden(), i < captions.size());
            if (i < captions.size()) {
                QCOMPARE(w->SelectButton[size_t(i)]->text(), captions[i]);
                QCOMPARE(w->InputLabel[size_t(i)]->caption(), labels[i]);
            }
        }
        QCOMPARE(shown(w, 0), trigger);
        if (trigger) QCOMPARE(caption(w, 0), QStringLiteral("Trigger"));
        QVERIFY(!shown(w, 1) && !shown(w, 2));
        // A changed value lasts until the page is chosen again.
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], QStringLiteral("4700")));
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("4.70k"));
        w = openPage<Timer555>(kWindow, page);
        QCOMPARE(w->InputLabel[0]->caption(), labels[0]);
        QCOMPARE(w->VariableVR1, 2000.0);
        w->TheoryButton();
        QCOMPARE(shell::TheoryText4.isEmpty(), page == 0);
        QVERIFY(!shell::TheoryText3.isEmpty());
    }

    // The notes name the switch the page draws, the animated pulse's fixed length, and the astable's duty cycle
    // always above 50%.
    void notesMatchTheCircuit() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Timer555>(kWindow, 2);
        QVERIFY(w);
        w->TheoryButton();
        QVERIFY(shell::TheoryText2.contains(QStringLiteral("taking pin 2 low via S1.")));
        QVERIFY(!shell::TheoryText2.contains(QStringLiteral("S2")));
        // The animated pulse lasts 300 ms + 1000 ms whatever t: the notes say so, lest t be read from it.
        QVERIFY(shell::TheoryText2.contains(QStringLiteral("lights the LED for 1.3 seconds whatever t")));
        QVERIFY(shell::TheoryText4.contains(QStringLiteral("large values for C1 and VR1 and/or cascading")));
        w = openPage<Timer555>(kWindow, 1);
        w->TheoryButton();
        QVERIFY(shell::TheoryText1.contains(QStringLiteral("the duty cycle lies above 50%")));
        QVERIFY(shell::TheoryText3.startsWith(QStringLiteral("C1 sets the length of the period but not the duty cycle")));
    }

    // The OFF time's label lies inside its dimension where the segment has room, else just after the segment's
    // last mark, never under the arrowheads and marks of a segment narrower than itself.
    void offTimeLabelStaysClearOfItsMarks_data() {
        QTest::addColumn<QString>("r2");
        QTest::addColumn<double>("lastMark");  // 50 + w1 + w2, before the offset
        QTest::addColumn<bool>("inside");
        QTest::newRow("defaults, t2 100 units wide") << "1000" << 300.0 << true;
        QTest::newRow("R2 47k beside VR1 2k, t2 9.8 units wide") << "47000" << 300.0 << false;
    }
    void offTimeLabelStaysClearOfItsMarks() {
        QFETCH(QString, r2);
        QFETCH(double, lastMark);
        QFETCH(bool, inside);
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Timer555>(kWindow, 1);
        QVERIFY(w);
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], r2));
        const picture::DrawOp* label = nullptr;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == QStringLiteral("t2")) label = op;
        QVERIFY(label);
        const double markX = lastMark + kX;
        if (inside)
            QVERIFY2(label->p1.x() < markX - 10, qPrintable(QString::number(label->p1.x())));
        else
            QVERIFY2(label->p1.x() > markX, qPrintable(QString::number(label->p1.x())));
    }

    void monostablePulseRunsOnTheTimers() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Timer555>(kWindow, 2);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("TIMERS:   Monostable."));
        QVERIFY(w->MonostableIdle);
        QCOMPARE(s1Bars(w, false), 1);
        QVERIFY(texts(w).contains(QStringLiteral("C1 discharging into pin 7")));
        QCOMPARE(w->Timer1->Interval(), 300);
        QCOMPARE(w->Timer2->Interval(), 1000);

        // The press: S1 closed, the LED lit, C1 charging, the output pulse drawn at once.
        QVERIFY(click(w, 0));
        QVERIFY(!w->MonostableIdle);
        QVERIFY(w->Timer1->Enabled());
        QVERIFY(!w->Timer2->Enabled());
        QCOMPARE(s1Bars(w, true), 1);
        QCOMPARE(s1Bars(w, false), 0);
        QVERIFY(texts(w).contains(QStringLiteral("C1 charging via VR1")));
        QVERIFY(texts(w).contains(QStringLiteral("t")));

        // 300 ms on: S1 is drawn released over the page, the pulse runs on.
        w->Timer1->fire();
        QVERIFY(!w->Timer1->Enabled());
        QVERIFY(w->Timer2->Enabled());
        QCOMPARE(s1Bars(w, false), 1);
        QVERIFY(texts(w).contains(QStringLiteral("C1 charging via VR1")));
        // A redraw meanwhile shows the same picture.
        w->results();
        QCOMPARE(s1Bars(w, true), 0);
        QCOMPARE(s1Bars(w, false), 1);

        // 1000 ms later: back to rest.
        w->Timer2->fire();
        QVERIFY(w->MonostableIdle);
        QVERIFY(!w->Timer1->Enabled() && !w->Timer2->Enabled());
        QVERIFY(texts(w).contains(QStringLiteral("C1 discharging into pin 7")));
        QVERIFY(!texts(w).contains(QStringLiteral("C1 charging via VR1")));
    }

    void secondPressRestartsThePulse() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Timer555>(kWindow, 2);
        QVERIFY(w);
        QVERIFY(click(w, 0));
        w->Timer1->fire();
        QVERIFY(click(w, 0));
        QCOMPARE(s1Bars(w, true), 1);
        QVERIFY(w->Timer1->Enabled());
        QVERIFY(!w->Timer2->Enabled());
    }

    void pulseStopsWhenThePageChanges() {
        testsupport::ShellFixture fx(true);
        auto* w = openPage<Timer555>(kWindow, 2);
        QVERIFY(w);
        QVERIFY(click(w, 0));
        w = openPage<Timer555>(kWindow, 0);
        QVERIFY(!w->Timer1->Enabled());
        QVERIFY(!w->Timer2->Enabled());
        QVERIFY(w->MonostableIdle);
    }
};

VOLTARUNE_TEST_CLASS(TestTimer555)
#include "test_timer555.moc"
