// The magnetism window: page set-ups, worked calculations, value entry and its limits, the triggers, the pole
// letters of the bar magnets and the iron filings.
#include "support/TestMain.h"
#include <QtTest>

#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "drawing/Context.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "support/Fixture.h"
#include "support/LayoutChecks.h"
#include "topics/machines/ElectroMagnetism.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>

using topics::machines::ElectroMagnetism;

namespace {

ElectroMagnetism* openPage(int page) {
    int group = 1;
    while (group < contents::GroupCount && contents::groupWindow(group) != QStringLiteral("ElectroMagnetism")) ++group;
    const int position = contents::TopicFirst(group) + page;
    bool blank = false;
    contents::CurrentPosition = position;
    contents::Contents(position, blank);
    contents::setUpCurrentForm();
    return dynamic_cast<ElectroMagnetism*>(shell::CurrentForm);
}

QStringList texts(const picture::PictureBox* pic) {
    QStringList out;
    if (!pic) return out;
    for (const picture::DrawOp* op : pic->texts()) out << op->text;
    return out;
}

bool enter(ElectroMagnetism* w, int index, const QString& value) {
    return testsupport::enterThroughValueEntry(w->SelectButton[size_t(index)], value);
}

// The strokes of the scattered filings: every yellow line of the picture.
std::vector<QLineF> filingStrokes(const picture::PictureBox* pic) {
    std::vector<QLineF> out;
    const QColor yellow = drawing::paletteColour(14);
    for (const picture::DrawOp& op : pic->drawLog())
        if (op.kind == picture::DrawOp::Line && op.colour == yellow) out.emplace_back(op.p1, op.p2);
    return out;
}

}  // namespace

class TestElectroMagnetism : public QObject {
    Q_OBJECT
private slots:
    void pagesOpenWithTheirCaptionsButtonsAndTriggers_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("trigger0");  // empty: hidden
        QTest::addColumn<QString>("trigger1");
        QTest::newRow("magnets") << 0 << "Attraction and Repulsion." << 15 << 2 << "" << "";
        QTest::newRow("conductor") << 1 << "Magnetic Field of a Straight Conductor." << 7 << 0 << "Switch S1"
                                   << "Reverse Supply";
        QTest::newRow("coil") << 2 << "Magnetic Field of a Single Coil." << 7 << 0 << "Reverse Field" << "";
        QTest::newRow("electro-magnet") << 3 << "Electro-magnet." << 7 << 0 << "Switch S1" << "";
        QTest::newRow("closed circuit") << 4 << "A Closed Magnetic Circuit." << 15 << 5 << "" << "";
        QTest::newRow("air gap") << 5 << "Magnetic Circuit with an Air Gap." << 15 << 5 << "" << "";
        QTest::newRow("force") << 6 << "Force on a Conductor in a Magnetic Field." << 15 << 4 << "Current OFF" << "";
        QTest::newRow("magnet induction") << 7 << "Permanent Magnet Induction." << 15 << 4 << "Insert Magnet"
                                          << "Remove Magnet";
        QTest::newRow("induction") << 8 << "Electro-magnetic Induction." << 7 << 0 << "Reduce Current" << "";
        QTest::newRow("self induction") << 9 << "Self Induction and Back EMF" << 15 << 4 << "Increase Current"
                                        << "";
    }
    void pagesOpenWithTheirCaptionsButtonsAndTriggers() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(int, mask);
        QFETCH(int, buttons);
        QFETCH(QString, trigger0);
        QFETCH(QString, trigger1);
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("MAGNETISM:   ") + title);
        QCOMPARE(w->SSPanel1->text(), w->Caption());
        QCOMPARE(shell::ToolbarMask(36), mask);
        for (int i = 0; i < 5; ++i) QCOMPARE(!w->SelectButton[size_t(i)]->isHidden(), i < buttons);
        QCOMPARE(!w->Trigger[0]->isHidden(), !trigger0.isEmpty());
        QCOMPARE(!w->Trigger[1]->isHidden(), !trigger1.isEmpty());
        QVERIFY(w->Trigger[2]->isHidden());
        if (!trigger0.isEmpty()) QCOMPARE(w->Trigger[0]->text(), trigger0);
        if (!trigger1.isEmpty()) QCOMPARE(w->Trigger[1]->text(), trigger1);
        QCOMPARE(!w->MagnetA->isHidden() && !w->MagnetB->isHidden(), page == 0);
        QCOMPARE(w->Picture1->ToolTipText().isEmpty(), page != 0);
        QVERIFY(!w->Picture1->drawLog().empty());
        w->TheoryButton();
        QVERIFY(!shell::TheoryText1.isEmpty());
        QCOMPARE(shell::TheoryText4.isEmpty(), page == 2 || page == 5 || page == 9);
    }

    void defaultCalculations_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("pictureText");
        QTest::addColumn<QString>("calculationText");
        QTest::addColumn<double>("current");  // CurrentValue after the drawing
        const QString x = vb::Chr(215);
        const QString density = values::DecimalText(2.5, -1), force = values::DecimalText(37.5, -1);
        QTest::newRow("flux density") << 0 << "= " + density + "T"
                                      << "= " + values::NumberText(2.5) + " = " + density + "T" << 10.0;
        QTest::newRow("closed circuit") << 4 << "= " + values::CurrentText(0.99472) << "= 278.52" << 0.99472;
        QTest::newRow("air gap") << 5 << "Total reluctance = for air + for iron = 0.026225" << "= 5843.37" << 20.8692;
        QTest::newRow("force") << 6 << "= " + force + " Newtons"
                               << "F = (3 " + x + " 10 " + x + " 0.25) " + x + " 5 = " + force + " Newtons" << 10.0;
        // The rate with the digits the EMF needs: 280 x 3.33333 gives 933.33 (280 x 3.33 would be 932.40). The page
        // opens with the magnet coming out: the flux falls, so e = -N dPhi/dt is +933.33 V (it was shown -933.33).
        QTest::newRow("induced, magnet withdrawn: falling flux gives +933.33 V, was -933.33")
            << 7 << "EMF across coil = -No.turns " + x + " rate of flux change = " + values::VoltageText(933.3333)
            << "EMF across coil = -280 " + x + " (-3.33333) = " + values::VoltageText(933.3333) << 37.33333;
        QTest::newRow("induced current signed by the EMF") << 7 << "EMF across coil" << "933.33" << 37.33333;
        // The page opens with the main current reducing: the back EMF aids it, +933.33 V and +46.67 A (it was shown
        // -933.33 V and -46.67 A, the opposing EMF of a growing current).
        QTest::newRow("back emf of a reducing current aids it: +933.33 V, was -933.33")
            << 9 << "= " + values::VoltageText(933.3333) << "= " + values::CurrentText(46.66667) << 46.66667;
    }
    void defaultCalculations() {
        QFETCH(int, page);
        QFETCH(QString, pictureText);
        QFETCH(QString, calculationText);
        QFETCH(double, current);
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(page);
        QVERIFY2(texts(w->Picture1).contains(pictureText), qPrintable(texts(w->Picture1).join(" | ")));
        QVERIFY2(texts(w->Calcbox).contains(calculationText), qPrintable(texts(w->Calcbox).join(" | ")));
        QVERIFY(std::fabs(w->CurrentValue - current) < 1e-3 * std::max(1.0, std::fabs(current)));
    }

    void magneticCircuitQuantities() {
        const auto closed = topics::machines::magneticCircuit(280000, 25, 14, 20, false);
        QCOMPARE(closed.density, 14000.0);
        QCOMPARE(closed.permeability, 1000.0);
        QCOMPARE(closed.totalReluctance, 0.00125);
        const auto gap = topics::machines::magneticCircuit(280000, 25, 14, 20, true);
        // The 0.5 cm gap is part of the 25 cm path: 24.5 cm of iron, counted once.
        QCOMPARE(gap.ironPath, 24.5);
        QVERIFY(std::fabs(gap.ironReluctance - 0.001225) < 1e-12);
        QCOMPARE(gap.airReluctance, 0.025);
        QVERIFY(std::fabs(gap.totalReluctance - 0.026225) < 1e-12);
        // Ampere-turns are the m.m.f. over 0.4 pi exactly.
        QVERIFY(std::fabs(gap.ampereTurns - 5843.37) < 0.01);
        // A zero core area or field strength leaves every later quotient at 0.
        for (const auto& c : {topics::machines::magneticCircuit(280000, 25, 14, 0, true),
                              topics::machines::magneticCircuit(280000, 25, 0, 20, false)}) {
            QCOMPARE(c.permeability, 0.0);
            QCOMPARE(c.ironReluctance, 0.0);
            QCOMPARE(c.ampereTurns, 0.0);
        }
    }

    void valueEntryStoresMagnitudesWithinLimits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::newRow("area limited") << 0 << 1 << "20000" << 10000.0
                                      << "Your input value is out of range and has been restricted to " +
                                             values::AreaText(10000);
        QTest::newRow("negative area") << 0 << 1 << "-50" << 50.0 << "";
        QTest::newRow("air-gap path raised") << 5 << 1 << "0.2" << 0.5
                                             << "Your input value is out of range and must be at least " +
                                                    values::LengthText(0.5);
        QTest::newRow("closed path unlimited") << 4 << 1 << "0.2" << 0.2 << "";
        QTest::newRow("turns half down") << 4 << 4 << "2.5" << 2.0 << "";
        QTest::newRow("turns half up") << 9 << 2 << "3.5" << 4.0 << "";
        QTest::newRow("negative conductors") << 6 << 3 << "-7" << 7.0 << "";
        QTest::newRow("flux lines unrounded") << 5 << 0 << "1000.5" << 1000.5 << "";
    }
    void valueEntryStoresMagnitudesWithinLimits() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(double, stored);
        QFETCH(QString, message);
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(page);
        QVERIFY(enter(w, index, entry));
        double* const byButton[10][5] = {
            {&w->Flux, &w->PoleArea},
            {},
            {},
            {},
            {&w->FluxLines, &w->PathLength, &w->FieldStrength, &w->CoreArea, &w->Turns},
            {&w->FluxLines, &w->PathLength, &w->FieldStrength, &w->CoreArea, &w->Turns},
            {&w->FluxDensity, &w->PathLength, &w->CurrentValue, &w->Conductors},
            {&w->Flux, &w->ChangeTime, &w->Turns, &w->CoilResistance},
            {},
            {&w->Flux, &w->ChangeTime, &w->Turns, &w->CoilResistance},
        };
        QCOMPARE(*byButton[page][index], stored);
        if (message.isEmpty()) {
            QVERIFY(fx.boxes.empty());
        } else {
            QCOMPARE(int(fx.boxes.size()), 1);
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QCOMPARE(fx.boxes[0].prompt, message);
        }
    }

    void countsBeyondSixteenBitsAreRefused() {
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(6);
        QVERIFY(enter(w, 3, QStringLiteral("40000")));
        QCOMPARE(w->Conductors, 5.0);
        QCOMPARE(w->InputLabel[3]->caption(), QStringLiteral("5"));
        QVERIFY(texts(w->Picture1).contains("= " + values::DecimalText(37.5, -1) + " Newtons"));
        w = openPage(7);
        QVERIFY(enter(w, 2, QStringLiteral("-32768")));
        QCOMPARE(w->Turns, 280.0);
        QCOMPARE(w->InputLabel[2]->caption(), QStringLiteral("280"));
        QVERIFY(enter(w, 2, QStringLiteral("32767")));
        QCOMPARE(w->Turns, 32767.0);
    }

    // A flux change in no time is an infinite rate and EMF, signed as dPhi/dt and -N dPhi/dt are: the line ends in
    // "= ∞" or "= -∞" and the EMF and current worked from it are left out, the current keeping its last value.
    void zeroTimeIsAnInfiniteRate_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("press");  // the first button: magnet inserted, current growing
        QTest::addColumn<QString>("infinite");
        QTest::newRow("magnet removed: the flux falls, dPhi/dt is minus infinity (was shown as plus)")
            << 7 << false << QString::fromUtf8("= -\u221E");
        QTest::newRow("magnet inserted: the flux rises") << 7 << true << QString::fromUtf8("= \u221E");
        QTest::newRow("self induction at the page's first state") << 9 << false << QString::fromUtf8("= \u221E");
        QTest::newRow("self induction, the other state: -N dPhi/dt is minus infinity (was shown as plus)")
            << 9 << true << QString::fromUtf8("= -\u221E");
    }
    void zeroTimeIsAnInfiniteRate() {
        QFETCH(int, page);
        QFETCH(bool, press);
        QFETCH(QString, infinite);
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(page);
        if (press) w->Trigger[0]->click();
        const double before = w->CurrentValue;
        QVERIFY(enter(w, 1, QStringLiteral("0")));
        QCOMPARE(w->CurrentValue, before);
        QVERIFY2(texts(w->Calcbox).contains(infinite), qPrintable(texts(w->Calcbox).join(" | ")));
        QCOMPARE(texts(w->Calcbox).filter(QStringLiteral("I =")).size(), 0);
    }

    // A pole of no area is no magnet: the density is not worked over a stand-in 1 square metre (0.01T), the
    // flux through no area reads "= ∞", and no flux through no area cannot be worked.
    void zeroPoleAreaIsNoStandInSquareMetre() {
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(0);
        QVERIFY(enter(w, 1, QStringLiteral("0")));
        QVERIFY(texts(w->Picture1).contains(QString::fromUtf8("= \u221E")));
        QVERIFY(texts(w->Calcbox).contains(QString::fromUtf8("= \u221E")));
        QCOMPARE(texts(w->Picture1).filter(QStringLiteral("0.01T")).size(), 0);
        QVERIFY(enter(w, 0, QStringLiteral("0")));
        QCOMPARE(texts(w->Calcbox).filter(QString::fromUtf8("\u221E")).size(), 0);
        QCOMPARE(texts(w->Calcbox).filter(QStringLiteral("T")).size(), 0);
    }

    // A magnetic circuit whose division fails ends that step in words (or "= ∞" for the current of a coil without
    // turns) and works nothing after it.
    void magneticCircuitFailures_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("lastWorked");  // the last result still worked in the box, empty: none
        QTest::addColumn<QStringList>("leftOut");
        QTest::addColumn<QString>("pictureLeftOut");  // a worked value the picture must not show, empty: none
        QTest::addColumn<QString>("pathShown");  // the path line the picture still shows, empty: not checked
        const QString cannot = QStringLiteral("cannot be worked: division by zero");
        const QString sq = QString::fromUtf8("\u00b2");
        const QString path = QStringLiteral("Length of path l = 25cm, iron 24.50cm");
        QTest::newRow("no core area") << 4 << 3 << cannot << QString() << QStringList{"= 0", "Current I ="} << QString() << QString();
        QTest::newRow("no field strength")
            << 4 << 2 << cannot << "= 14000 lines per cm" + sq << QStringList{"Reluctance =", "Current I ="} << QString() << QString();
        QTest::newRow("no flux") << 5 << 0 << cannot << "= 0" << QStringList{"Ampere turns =", "Current I ="}
            << "Total reluctance = for air + for iron = 0" << path;
        QTest::newRow("no turns") << 4 << 4 << QString::fromUtf8("= \u221E") << "= 278.52" << QStringList{} << QString()
                                  << QString();
        QTest::newRow("no turns, air gap: ampere turns as the line above shows them")
            << 5 << 4 << QString::fromUtf8("= \u221E") << "= 5843.37" << QStringList{"5843.373736"} << QString() << path;
        // With no field strength the iron's permeability is unknown; the gap's 0.025 is no total of 0 either.
        QTest::newRow("air gap, no field strength: total reluctance not 0")
            << 5 << 2 << cannot << "= 14000 lines per cm" + sq << QStringList{"Ampere turns =", "Current I ="}
            << "Total reluctance = for air + for iron = 0" << path;
        // The iron is the path less its gap whichever step fails, never a path of 0cm.
        QTest::newRow("air gap, no core area: iron path still 24.50cm")
            << 5 << 3 << cannot << QString() << QStringList{"Ampere turns =", "Current I ="} << QString() << path;
    }
    void magneticCircuitFailures() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, failure);
        QFETCH(QString, lastWorked);
        QFETCH(QStringList, leftOut);
        QFETCH(QString, pictureLeftOut);
        QFETCH(QString, pathShown);
        const QString cannot = QStringLiteral("cannot be worked: division by zero");
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(page);
        const double before = w->CurrentValue;
        QVERIFY(enter(w, index, QStringLiteral("0")));
        const QStringList calc = texts(w->Calcbox);
        QVERIFY2(calc.contains(failure), qPrintable(calc.join(" | ")));
        // The picture, with no room for words beside its drawing, ends the row; an infinity it shows.
        QCOMPARE(texts(w->Picture1).contains(failure), failure != cannot);
        if (!lastWorked.isEmpty()) QVERIFY2(calc.contains(lastWorked), qPrintable(calc.join(" | ")));
        for (const QString& t : leftOut) QVERIFY2(!calc.contains(t), qPrintable(t));
        if (!pictureLeftOut.isEmpty()) QVERIFY(!texts(w->Picture1).contains(pictureLeftOut));
        if (!pathShown.isEmpty()) QVERIFY2(texts(w->Picture1).contains(pathShown), qPrintable(texts(w->Picture1).join(" | ")));
        QCOMPARE(w->CurrentValue, before);
        QVERIFY(fx.boxes.empty());
    }

    void poleLettersTurnTheirMagnetRound() {
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(0);
        auto letters = [w] {
            QString s;
            for (const auto& l : w->Label1) s += l->text();
            return s;
        };
        QCOMPARE(letters(), QStringLiteral("NSNS"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Attraction")));
        // Either letter of a magnet turns it; the redraw shows the new state.
        w->Label1[3]->click();
        QCOMPARE(letters(), QStringLiteral("NSSN"));
        QCOMPARE(w->MagnetReversed[1], true);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Repulsion")));
        w->Label1[0]->click();
        QCOMPARE(letters(), QStringLiteral("SNSN"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Attraction")));
        // The loop arrowheads follow MagnetA's letters: pointing left while its left letter is S.
        w->Label1[1]->click();
        w->Label1[1]->click();
        QCOMPARE(letters(), QStringLiteral("SNSN"));
        // Choosing the page again sets both magnets back, drawing once.
        openPage(0);
        QCOMPARE(letters(), QStringLiteral("NSNS"));
        QCOMPARE(w->MagnetReversed[0], false);
        QCOMPARE(w->MagnetReversed[1], false);
        const double magnetA = w->MagnetA->x(), magnetB = w->MagnetB->x();
        QVERIFY(magnetA < magnetB);
        QVERIFY(std::abs((magnetA + w->MagnetA->width()) - magnetB) <= 2);
    }

    void filingsKeepThroughRedrawsAndChangeOnTheSwitch() {
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(1);
        QCOMPARE(w->TriggerState, false);
        const std::vector<QLineF> first = filingStrokes(w->Picture1);
        QCOMPARE(int(first.size()), 500);
        for (const QLineF& l : first) {
            QVERIFY(l.x1() >= 180 + 60 && l.x1() <= 401 + 60);
            QVERIFY(l.dx() >= 0 && l.dx() <= 5 && l.dy() >= 0 && l.dy() <= 5 * 1.28 + 1);
        }
        w->results();
        QVERIFY(filingStrokes(w->Picture1) == first);
        // Closing S1 draws the rings; opening it again scatters new filings.
        w->Trigger[0]->click();
        QCOMPARE(w->TriggerState, true);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("S1 Open"));
        QVERIFY(filingStrokes(w->Picture1).empty());
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Clockwise direction of field.")));
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("S1 Closed"));
        const std::vector<QLineF> second = filingStrokes(w->Picture1);
        QCOMPARE(int(second.size()), 500);
        QVERIFY(second != first);
    }

    void switchesCarryOverBetweenPages() {
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(1);
        w->Trigger[0]->click();
        w->Trigger[1]->click();
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Anti-clockwise direction of field.")));
        w = openPage(3);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Switch S1"));
        QVERIFY(w->TriggerState && w->SupplyReversed);
        // Energised with the supply reversed: N at the left end of the core.
        bool northLeft = false;
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == QStringLiteral("N") && op->p1.x() == 187 + 60) northLeft = true;
        QVERIFY(northLeft);
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("S1 Closed"));
        QVERIFY(!w->TriggerState);
    }

    void magnetStepsAndStopsAtTheEnds() {
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(7);
        QCOMPARE(w->MagnetPosition, 90);
        w->Trigger[1]->click();
        QCOMPARE(w->MagnetPosition, 90);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("<< direction of movement")));
        for (int i = 0; i < 30; ++i) w->Trigger[0]->click();
        QCOMPARE(w->MagnetPosition, 220);
        QVERIFY(w->TriggerState);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("direction of movement >>")));
        w->results();
        QCOMPARE(w->MagnetPosition, 220);
        w->Trigger[1]->click();
        QCOMPARE(w->MagnetPosition, 215);
        QVERIFY(!w->TriggerState);
        openPage(7);
        QCOMPARE(w->MagnetPosition, 90);
    }

    // Faraday's law with Lenz's sign: the flux change, its rate, the EMF and the current turn round with the
    // direction of the change, as the coil's poles and the meter's needle do.
    void inducedEmfSignFollowsTheChange_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("trigger");  // the button clicked first, -1 for none
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("emf");
        QTest::addColumn<double>("current");
        const QString x = vb::Chr(215);
        QTest::newRow("magnet inserted: rising flux, e = -933.33 V")
            << 7 << 0 << "= 3.33Wb/sec" << "EMF across coil = -280 " + x + " 3.33333 = " + values::VoltageText(-933.3333)
            << -37.33333;
        QTest::newRow("magnet removed: falling flux, e = +933.33 V, was -933.33")
            << 7 << 1 << "= -3.33Wb/sec" << "EMF across coil = -280 " + x + " (-3.33333) = " + values::VoltageText(933.3333)
            << 37.33333;
        QTest::newRow("current increasing: back EMF opposes, -933.33 V")
            << 9 << 0 << "= " + values::VoltageText(-933.3333) << "(-933.33)" << -46.66667;
        QTest::newRow("current reducing: back EMF aids, +933.33 V, was -933.33")
            << 9 << -1 << "= " + values::VoltageText(933.3333) << "933.33" << 46.66667;
    }
    void inducedEmfSignFollowsTheChange() {
        QFETCH(int, page);
        QFETCH(int, trigger);
        QFETCH(QString, rate);
        QFETCH(QString, emf);
        QFETCH(double, current);
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(page);
        if (trigger >= 0) w->Trigger[size_t(trigger)]->click();
        const QStringList calc = texts(w->Calcbox);
        QVERIFY2(calc.contains(" " + rate) || calc.contains(rate), qPrintable(calc.join(" | ")));
        QVERIFY2(calc.contains(emf), qPrintable(calc.join(" | ")));
        QVERIFY(std::fabs(w->CurrentValue - current) < 1e-3 * std::fabs(current));
        QCOMPARE(topics::machines::inducedEmf(-0.01, 0.003, 280) > 0, true);
    }

    // The induced current's field (red arrows round each winding) turns with the induced current's marks: against
    // the main field while the current grows, with it while the current falls.
    void selfInductionFieldFollowsTheInducedCurrent_data() {
        QTest::addColumn<bool>("increase");
        QTest::addColumn<bool>("upperRight");  // the arrows at the tops of the upper windings' red circles
        QTest::newRow("increasing: induced field opposes, clockwise at the upper windings") << true << true;
        QTest::newRow("reducing: induced field aids, anticlockwise as the main field, was drawn clockwise")
            << false << false;
    }
    void selfInductionFieldFollowsTheInducedCurrent() {
        QFETCH(bool, increase);
        QFETCH(bool, upperRight);
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(9);
        if (increase) w->Trigger[0]->click();
        QCOMPARE(w->TriggerState, increase);
        // The size-5 red arrowheads: a right-pointing head opens its pie at 160 degrees, a left-pointing one at 340.
        std::vector<std::pair<double, bool>> heads;  // (y, points right)
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Circle && op.radius == 5 && op.colour == drawing::paletteColour(12) &&
                op.start != 0)
                heads.push_back({op.p1.y(), std::fabs(std::fabs(op.start) - 160 * M_PI / 180) < 1e-4});
        QCOMPARE(int(heads.size()), 10);
        double top = 1e9;
        for (const auto& h : heads) top = std::min(top, h.first);
        for (const auto& h : heads) QCOMPARE(h.second, (std::fabs(h.first - top) < 1) == upperRight);
    }

    // Entered values on the worked lines with the digits they were typed with, so that the shown factors give the
    // shown result, and small results with their significant figures.
    void workedLinesKeepTheirDigits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("entries");  // index=value
        QTest::addColumn<QString>("pictureText");
        QTest::addColumn<QString>("calculationText");
        const QString x = vb::Chr(215);
        // 280000 x 0.02532813 / 0.4pi is 5643.54: the total reluctance 0.025328125 with the digits the line needs
        // gives the shown 5643.53.
        QTest::newRow("ampere turns at H 3.75: the reluctance gives the shown ampere-turns")
            << 5 << QStringList{"2=3.75"} << "= 20.16A"
            << "280000 " + x + " 0.0253281";
        QTest::newRow("force 0.001125 N, was rounded to 0.001")
            << 6 << QStringList{"0=0.45", "1=0.1", "2=2.5", "3=1"} << "= 0.001125 Newtons"
            << "F = (0.45 " + x + " 2.5 " + x + " 0.001) " + x + " 1 = 0.001125 Newtons";
        QTest::newRow("force: L 0.01234 m, was 0.0123 in a line giving .0001851")
            << 6 << QStringList{"1=1.234", "2=0.001"}
            << "L = length 'metres' of conductor in magnetic field = 0.01234m"
            << "F = (3 " + x + " 0.001 " + x + " 0.01234) " + x + " 5 = 0.0001851 Newtons";
        // 1.2345 x 0.001 x 0.005 x 200 is 0.0012345: rounded half away it reads 0.001235 (the binary value gave 0.001234).
        QTest::newRow("force 0.0012345 N reads 0.001235, was 0.001234")
            << 6 << QStringList{"0=1.2345", "1=0.5", "2=0.001", "3=200"} << "= 0.001235 Newtons"
            << "F = (1.2345 " + x + " 0.001 " + x + " 0.005) " + x + " 200 = 0.001235 Newtons";
        QTest::newRow("pole area 0.004 square metres, was .004") << 0 << QStringList{} << "= 2.50T" << "0.004";
        QTest::newRow("air gap 0.5 cm, was .5") << 5 << QStringList{} << "= 5843.37" << "0.5";
        QTest::newRow("H with its unit, oersteds (lines per cm² are gauss), was a bare 14")
            << 4 << QStringList{} << "Strength of magnetic field H = 14 oersteds" << "= 278.52";
        // Current I = ampere turns / turns: 278.52 / 280 is 994.71mA, the coil's 278.521 give the shown 994.72mA.
        QTest::newRow("closed circuit current: the shown factors give the shown result")
            << 4 << QStringList{} << "Strength of magnetic field H = 14 oersteds" << "278.521";
        // Reluctance = 1 / µ × L / A: 1 / 0.026 × 25 / 20 is 48.07692308, the core's 47.94520548 needs µ 0.02607142857.
        QTest::newRow("closed circuit reluctance: the shown factors give the shown result")
            << 4 << QStringList{"0=7.3"} << "Strength of magnetic field H = 14 oersteds" << "0.02607142857";
        QTest::newRow("iron reluctance with air gap: the shown factors give the shown result")
            << 5 << QStringList{"0=7.3"} << "permeability of air = 1.0" << "0.02607142857";
        // B = flux / area: 12.35 / 0.004 is 3087.50, the flux as entered gives the shown 3086.25.
        QTest::newRow("pole flux density: the shown factors give the shown result")
            << 0 << QStringList{"0=12.345"} << "= 3086.25T" << "12.345";
        // 14000 / 0.008 is 1750000, the permeability 1707317.07 needs H as entered.
        QTest::newRow("closed circuit permeability: the shown factors give the shown result")
            << 4 << QStringList{"2=0.0082"} << "Strength of magnetic field H = 0.008 oersteds" << "0.0082";
        // 280000 / 12.35 is 22672.06 lines and 0.5 / 12.35 is 0.04048583: the core as entered gives 22681.25 and
        // 0.04050223, and 1.06 + 0.001225 the total 1.06505479 only with the air's 1.06382979.
        QTest::newRow("air gap density and air reluctance: the shown factors give the shown result")
            << 5 << QStringList{"3=12.345"} << "permeability of air = 1.0" << "12.345";
        QTest::newRow("air gap total reluctance: the shown factors give the shown result")
            << 5 << QStringList{"3=0.47"} << "permeability of air = 1.0"
            << "Total reluctance = 1.06382979 + 0.001225 = 1.06505479";
        // 5.0000500005E-06 + 99.99750101 is 99.99750601: the total 99.997506015 reads 99.99750602 only with the iron's
        // 99.997501015.
        QTest::newRow("air gap total reluctance at the entries' limits: the iron part carries the sum's digits")
            << 5 << QStringList{"0=99999999", "1=99999", "2=99999", "3=99999"} << "permeability of air = 1.0"
            << "Total reluctance = 5.0000500005E-06 + 99.997501015 = 99.99750602";
        QTest::newRow("closed circuit reluctance 5.00000005E-12 at the entries' limits, was shown as 0.0")
            << 4 << QStringList{"0=99999999", "1=0.5", "2=0.001", "3=0.001", "4=1"} << "= 5.00000005E-12" << "= 5.00000005E-12";
        // (-12.35) / 0.003 is -4116.67, the rate -4115Wb/sec needs the flux as entered.
        QTest::newRow("flux change rate: the shown factors give the shown result")
            << 7 << QStringList{"0=12.345"} << "time = 3ms" << "(-12.345)";
        // 280 x 0.00137 is 383.60mV, the EMF's 383.56mV needs the rate's 0.00136986; 0.384 / 25 is 15.36mA.
        QTest::newRow("coil EMF and current: the shown factors give the shown result")
            << 7 << QStringList{"1=7.3"} << "time = 7.30s" << "EMF across coil = -280 " + x + " (-0.00136986) = 383.56mV";
        QTest::newRow("coil current: the shown factors give the shown result")
            << 7 << QStringList{"1=7.3"} << "time = 7.30s" << "0.3836";
        // -280 x (-0.01) / 12.35 is 226.72mV and 0.227 / 20 is 11.35mA: the time as entered and the EMF's 0.2268.
        QTest::newRow("back EMF: the shown factors give the shown result")
            << 9 << QStringList{"1=12.345"} << "time = 12.35s" << "12.345";
        QTest::newRow("back EMF current: the shown factors give the shown result")
            << 9 << QStringList{"1=12.345"} << "time = 12.35s" << "0.2268";
        QTest::newRow("self induction note without its doubled word")
            << 9 << QStringList{"-1"} << "cuts the other windings, inducing a current" << "Back EMF = -280 " + x;
    }
    void workedLinesKeepTheirDigits() {
        QFETCH(int, page);
        QFETCH(QStringList, entries);
        QFETCH(QString, pictureText);
        QFETCH(QString, calculationText);
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(page);
        for (const QString& e : entries) {
            if (e == QStringLiteral("-1")) {
                w->Trigger[0]->click();
                continue;
            }
            const QStringList kv = e.split(QLatin1Char('='));
            QVERIFY(enter(w, kv[0].toInt(), kv[1]));
        }
        QVERIFY2(texts(w->Picture1).contains(pictureText), qPrintable(texts(w->Picture1).join(" | ")));
        QVERIFY2(texts(w->Calcbox).contains(calculationText), qPrintable(texts(w->Calcbox).join(" | ")));
    }

    // The ferrous object's label stays on its red box, held up or dropped (its full stop ran past the box).
    void ferrousObjectLabelInsideItsBox_data() {
        QTest::addColumn<bool>("closed");
        QTest::newRow("dropped") << false;
        QTest::newRow("held by the closed switch") << true;
    }
    void ferrousObjectLabelInsideItsBox() {
        QFETCH(bool, closed);
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(3);
        if (closed) w->Trigger[0]->click();
        const picture::DrawOp* label = nullptr;
        const picture::DrawOp* red = nullptr;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind == picture::DrawOp::Text && op.text == QStringLiteral("Ferrous metal object.")) label = &op;
            if (op.kind == picture::DrawOp::FilledBox && op.colour == drawing::paletteColour(4)) red = &op;
        }
        QVERIFY(label && red);
        const QFontMetricsF metrics(picture::pictureFont(label->fontName, label->fontSize, label->bold));
        const double right = label->p1.x() + metrics.horizontalAdvance(label->text) * w->Picture1->unitsPerPixelX();
        QVERIFY2(right <= std::max(red->p1.x(), red->p2.x()), qPrintable(QString::number(right)));
        QVERIFY(label->p1.x() >= std::min(red->p1.x(), red->p2.x()));
    }

    // Flux density as the tesla defines it: webers per square metre (the note counted lines per square centimetre,
    // the gauss of the old units, against the tesla it named).
    void fluxDensityNoteMatchesTheTesla() {
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(0);
        w->TheoryButton();
        QVERIFY(shell::TheoryText3.contains(QStringLiteral("the flux passing through each square metre of the pole")));
        QVERIFY(!shell::TheoryText3.contains(QStringLiteral("square centimetre")));
    }

    void togglesNameTheNextChange_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("force") << 6 << "Current OFF" << "Current ON"
                               << "I = current in one of the conductors = " + values::CurrentText(0);
        QTest::newRow("induction") << 8 << "Reduce Current" << "Increase Current" << "Reducing current.";
        QTest::newRow("self induction") << 9 << "Increase Current" << "Decrease Current"
                                        << "Increasing main current";
    }
    void togglesNameTheNextChange() {
        QFETCH(int, page);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, shownAfter);
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(page);
        QCOMPARE(w->Trigger[0]->text(), before);
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), after);
        QVERIFY(texts(w->Picture1).contains(shownAfter));
        w->results();
        QCOMPARE(w->Trigger[0]->text(), after);
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), before);
    }

    void curvesArePointsInPaletteColours() {
        testsupport::ShellFixture fx(true);
        ElectroMagnetism* w = openPage(8);
        int blue = 0, grey = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Point) {
                if (op.colour == drawing::paletteColour(1)) ++blue;
                if (op.colour == drawing::paletteColour(7)) ++grey;
                QVERIFY(op.p1.x() >= 40 && op.p1.x() <= 200);
            }
        QVERIFY(blue > 150 && blue == grey);
        w = openPage(9);
        int filled = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Circle && op.fillStyle == picture::FillSolid &&
                op.fillColour == drawing::paletteColour(11))
                ++filled;
        QCOMPARE(filled, 10);
    }

    // Labels that move with a typed value stay clear of the wires, curves, texts and edges beside them.
    void labelsClearAtEntries_data() {
        pagecheck::labelsClearColumns();
        QTest::newRow("closed core, path 0.0082cm: the reluctance ran into the core")
            << "ElectroMagnetism" << 4 << QStringList{"1=0.0082"} << QStringList{"= 0.0"};
    }
    void labelsClearAtEntries() {
        pagecheck::verifyLabelsClear();
    }
};

VOLTARUNE_TEST_CLASS(TestElectroMagnetism)
#include "test_electromagnetism.moc"
