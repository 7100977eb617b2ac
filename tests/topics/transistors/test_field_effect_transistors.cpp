// The field-effect transistor window: the step buttons of every stepping page with their clamps, made in the click
// so that no redraw moves them, the states each set-up restores or keeps, and the worked bias voltages.
#include <QtTest>
#include "support/TestMain.h"

#include "shell/Framework.h"
#include "support/Fixture.h"
#include "pagedump/LayoutCheck.h"
#include "topics/transistors/FieldEffectTransistors.h"
#include "topics/transistors/TransistorTests.h"
#include "values/Units.h"

using namespace topics::transistors;
using pagecheck::near;

namespace {

FieldEffectTransistors* openPage(int page) {
    return pagecheck::openPage<FieldEffectTransistors>(QStringLiteral("FieldEffectTransistors"), page);
}

// The page's state as one text, to compare before and after.
QString stateOf(const FieldEffectTransistors* w, int page) {
    switch (page) {
        case 0:
            return QStringLiteral("%1 %2").arg(w->JfetDepletionWidth).arg(w->JfetGateVoltage);
        case 1:
            return QStringLiteral("%1 %2").arg(w->MosfetDepletionOffset).arg(w->MosfetGateVoltage);
        case 2:
            return QString::number(w->GateBiasTenths);
        case 4:
            return QStringLiteral("%1 %2 %3")
                .arg(w->DualModeGateVoltage)
                .arg(w->DualModeDrainCurrent)
                .arg(w->DualModeBiasMarker);
        case 5:
            return QStringLiteral("%1 %2 %3")
                .arg(w->EnhancementGateVoltage)
                .arg(w->EnhancementDrainCurrent)
                .arg(w->EnhancementBiasMarker);
        default:
            return {};
    }
}

void clickTimes(FieldEffectTransistors* w, int trigger, int times) {
    for (int i = 0; i < times; ++i) transistortest::click(w, trigger);
}

}  // namespace

class TestFieldEffectTransistors : public QObject {
    Q_OBJECT
private slots:
    // ---- Arithmetic ----

    void biasPages_data() {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        const NegativeBias n = negativeBias(11);
        QTest::newRow("VGG") << double(n.gateVolts) << -1.1;
        QTest::newRow("VD") << double(n.drainVolts) << 2.55;
        // 85 units from 0V to VDD = 5V: VD = 2.55V stands 43.35 units up, not 4 units a tenth of bias (44).
        QTest::newRow("DC level is VD on the 5V display: 43.35, not 44") << double(n.level) << 43.35;
        QTest::newRow("DC level at no bias is VD = 1.45V: 24.65, not 0") << double(negativeBias(0).level) << 24.65;
        QTest::newRow("VD at no bias") << double(negativeBias(0).drainVolts) << 1.45;
        const AutomaticBias a = automaticBias(0.001, 5000);
        QTest::newRow("VS") << double(a.source) << 5.0;
        QTest::newRow("VG") << double(a.gate) << 1e-4;
        QTest::newRow("VGS") << double(a.gateSource) << -(5 - 1e-4);
        QTest::newRow("VGS without current") << double(automaticBias(0, 5000).gateSource) << 1e-4;
    }
    void biasPages() {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QVERIFY2(near(actual, expected, 1e-6), qPrintable(QString::number(actual, 'g', 9)));
    }

    // The negative-bias output, a 40-unit swing about VD on the display's 85 units to 5V: flattened on the VDD line
    // from a bias of 12, cut at the 0V line from 9 down.
    void negativeBiasClipping_data() {
        QTest::addColumn<double>("tenths");
        QTest::addColumn<bool>("positive");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<int>("onZero");
        QTest::addColumn<int>("onVdd");
        // VD = 2.55V is 43.35 units up: the swing reaches 83.35 and 3.35, not 84 and 4.
        QTest::newRow("default, about VD = 2.55V: 83.35 to 3.35, not 84 to 4")
            << 11.0 << false << false << -83.35 << -3.35 << 0 << 0;
        QTest::newRow("12 flat on VDD, its trough at VD 2.65V less the swing: 5.05, not 8")
            << 12.0 << true << false << -85.0 << -5.05 << 0 << 10;
        QTest::newRow("10 clear of 0V by 1.65 units, as VD = 2.45V") << 10.0 << false << false << -81.65 << -1.65 << 0 << 0;
        QTest::newRow("9 cut at 0V, its peak at 79.95 as VD = 2.35V, not 76")
            << 9.0 << false << true << -79.95 << 0.0 << 10 << 0;
        QTest::newRow("0 cut at 0V about VD = 1.45V: 206 of 720 points, not half the cycle")
            << 0.0 << false << true << -64.65 << 0.0 << 206 << 0;
        QTest::newRow("20 flat on VDD about VD = 3.45V, its trough at 18.65")
            << 20.0 << true << false << -85.0 << -18.65 << 0 << 194;
    }
    void negativeBiasClipping() {
        QFETCH(double, tenths);
        QFETCH(bool, positive);
        QFETCH(bool, negative);
        QFETCH(double, highest);
        QFETCH(double, lowest);
        QFETCH(int, onZero);
        QFETCH(int, onVdd);
        const NegativeBias n = negativeBias(tenths);
        QCOMPARE(n.clipsPositive, positive);
        QCOMPARE(n.clipsNegative, negative);
        double top = 0, bottom = -1000;
        int zeros = 0, flats = 0;
        for (int t = 1; t <= 720; ++t) {
            const double v = negativeBiasOutput(t, tenths);
            top = std::min(top, v);
            bottom = std::max(bottom, v);
            if (v == 0) ++zeros;
            if (v == -85) ++flats;
        }
        QVERIFY2(near(top, highest, 1e-3), qPrintable(QString::number(top)));
        QVERIFY2(near(bottom, lowest, 1e-3), qPrintable(QString::number(bottom)));
        QCOMPARE(zeros, onZero);
        QCOMPARE(flats, onVdd);
    }

    // ---- The window ----

    void pagesOfTheWindow_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("increase");
        QTest::addColumn<QString>("shown");
        QTest::newRow("JFET") << 0 << "Basic N Channel FET."
                              << "Increase Bias"
                              << "p-type gate (+)";
        QTest::newRow("MOSFET") << 1 << "Basic MOSFET Transistor."
                                << "Increase Bias"
                                << "Enhancement mode.";
        QTest::newRow("negative bias") << 2 << "FET Negative Biasing."
                                       << "Increase Bias"
                                       << "-1.10V";
        QTest::newRow("automatic bias") << 3 << "FET Automatic Biasing."
                                        << ""
                                        << "Source voltage = 5V";
        QTest::newRow("dual mode") << 4 << "Depletion / Enhancement MOSFET."
                                   << "Increase VGS"
                                   << "VGS = 0V";
        QTest::newRow("enhancement") << 5 << "Enhancement MOSFET."
                                     << "Increase VGS"
                                     << "VGS = 6V";
    }
    void pagesOfTheWindow() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, increase);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("FIELD EFFECT TRANSISTORS:   ") + title);
        QCOMPARE(shell::ToolbarMask(46), page == 3 ? 15 : 7);
        QCOMPARE(pagecheck::visibleButtons(w),
                 page == 3 ? QStringList({"Drain Current ID", "Source RS"}) : QStringList());
        QCOMPARE(!w->trigger(0)->isHidden(), page != 3);
        QCOMPARE(!w->trigger(1)->isHidden(), page != 3);
        QVERIFY(w->trigger(2)->isHidden());
        if (page != 3) QCOMPARE(w->trigger(0)->text(), increase);
        VERIFY_SHOWS(w->Picture1, shown);
        if (page != 3) QVERIFY(pagecheck::texts(w->Calcbox).isEmpty());
    }

    // Each click is one step, held to the page's range; a redraw without a click moves nothing.
    void stepButtons_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("trigger");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("state");
        // The page opens at -2V with the width that voltage gives; each width belongs to one gate voltage.
        QTest::newRow("JFET opens at -2V, width 20") << 0 << 0 << 0 << "20 2";
        QTest::newRow("JFET up") << 0 << 0 << 1 << "25 2.5";
        QTest::newRow("JFET five up: -4V and pinched off, not a narrower region at the same -4V") << 0 << 0 << 5
                                                                                                << "40 4";
        QTest::newRow("JFET two down: -1V gives width 10, not none") << 0 << 1 << 2 << "10 1";
        QTest::newRow("JFET down to 0V, no region") << 0 << 1 << 5 << "0 0";
        QTest::newRow("JFET to the widest") << 0 << 0 << 9 << "40 4";
        QTest::newRow("MOSFET six up") << 1 << 0 << 6 << "-10 1";
        QTest::newRow("MOSFET nine down") << 1 << 1 << 9 << "16 -1.6";
        QTest::newRow("bias up to 20") << 2 << 0 << 10 << "20";
        QTest::newRow("bias down to 0") << 2 << 1 << 12 << "0";
        QTest::newRow("dual mode six up") << 4 << 0 << 6 << "3 7 30";
        QTest::newRow("dual mode seven up") << 4 << 0 << 7 << "3 7 30";
        QTest::newRow("dual mode six down") << 4 << 1 << 6 << "-3 1 -30";
        QTest::newRow("enhancement six down") << 5 << 1 << 6 << "3 1 -30";
        QTest::newRow("enhancement seven up") << 5 << 0 << 7 << "9 7 30";
    }
    void stepButtons() {
        QFETCH(int, page);
        QFETCH(int, trigger);
        QFETCH(int, clicks);
        QFETCH(QString, state);
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(page);
        clickTimes(w, trigger, clicks);
        QCOMPARE(stateOf(w, page), state);
        w->Form_Resize();
        w->results();
        QCOMPARE(stateOf(w, page), state);
    }

    void stepsAreShown() {
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(0);
        // The gate supply's -2V is applied from the start, and its depletion regions are drawn.
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Gate Voltage -2Volts"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Depletion Region."));
        transistortest::click(w, 0);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Gate Voltage -2.50Volts"));
        clickTimes(w, 1, 5);
        VERIFY_NOT_SHOWS_PART(w->Picture1, QStringLiteral("Gate Voltage -"));
        w = openPage(1);
        clickTimes(w, 1, 2);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Depletion mode."));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("-400mV"));
        w = openPage(2);
        transistortest::click(w, 0);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Clipping pos peaks."));
        clickTimes(w, 1, 3);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Clipping neg peaks."));
        w = openPage(4);
        clickTimes(w, 1, 6);
        // A label reads as the other gate labels do: -3V, not the bracketed (-3) of a worked substitution.
        VERIFY_SHOWS(w->Picture1, QStringLiteral("VGS = -3V"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("= -3V"));
        VERIFY_NOT_SHOWS_PART(w->Picture1, QStringLiteral("(-3)"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("ID = 1mA"));
        w = openPage(5);
        clickTimes(w, 0, 2);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("= 7V"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("= 5mA"));
    }

    // The MOSFET page's electron-flow label stands between its pointer and the drain supply wire at every step.
    void mosfetElectronFlowLabelClear_data() {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<int>("clicks");
        QTest::newRow("first opening: the full stop of \"channel.\" sat on the drain supply wire") << 0 << 0;
        QTest::newRow("nine decreases, -1.6V: the same label on the wire") << 1 << 9;
    }
    void mosfetElectronFlowLabelClear() {
        QFETCH(int, trigger);
        QFETCH(int, clicks);
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(1);
        QVERIFY(w);
        clickTimes(w, trigger, clicks);
        QCOMPARE(pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("Electron flow")) +
                     pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("n-type channel")),
                 QStringList());
    }

    // The enhancement page's gate label stays clear of R2 at every step, the half volts its longest form.
    void enhancementGateLabelClearOfR2_data() {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<int>("clicks");
        QTest::newRow("first opening, VGS = 6V") << 0 << 0;
        QTest::newRow("one increase, VGS = 6.50V ran into R2") << 0 << 1;
        QTest::newRow("five decreases, VGS = 3.50V ran into R2") << 1 << 5;
    }
    void enhancementGateLabelClearOfR2() {
        QFETCH(int, trigger);
        QFETCH(int, clicks);
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(5);
        QVERIFY(w);
        clickTimes(w, trigger, clicks);
        QCOMPARE(pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("VGS = ")), QStringList());
    }

    // The enhancement page's bias marker steps ten units to the volt; each VGS tick stands at that scale, so the
    // marker stands over the volt it shows (ticks twelve units apart put 9 V between the 8 and the 9).
    void enhancementMarkerStandsOverItsVolt_data() {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("volts");
        QTest::newRow("first opening, 6 V") << 0 << 0 << "6";
        QTest::newRow("six increases, 9 V: the marker stood 4 units left of the 9") << 0 << 6 << "9";
        QTest::newRow("six decreases, 3 V: the marker stood 8 units right of the 3") << 1 << 6 << "3";
    }
    void enhancementMarkerStandsOverItsVolt() {
        QFETCH(int, trigger);
        QFETCH(int, clicks);
        QFETCH(QString, volts);
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(5);
        QVERIFY(w);
        clickTimes(w, trigger, clicks);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("VGS = ") + volts + QStringLiteral("V"));
        double marker = -1, tick = -1;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && op.style != picture::Solid && op.p1.x() == op.p2.x() &&
                op.p1.y() > 300)
                marker = op.p1.x();
        for (const picture::DrawOp* op : w->Picture1->texts())
            if (op->text == volts && op->p1.y() > 340) tick = op->p1.x();
        QVERIFY(marker > 0 && tick > 0);
        // The digit, about six units wide, is centred under the marker.
        QVERIFY2(marker - tick >= 0 && marker - tick <= 6,
                 qPrintable(QStringLiteral("marker %1, tick %2").arg(marker).arg(tick)));
    }

    // The MOSFET transfer graphs draw the rule the values follow, 1 mA a volt: the bias marker rises from its volt
    // to the curve's straight part, which carries the shown drain current at every step.
    void transferMarkerMeetsTheCurve_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("trigger");
        QTest::addColumn<int>("clicks");
        QTest::newRow("enhancement, 6 V and 4 mA: the marker ran 60 units up, past the curve") << 5 << 0 << 0;
        QTest::newRow("enhancement, 3 V and 1 mA: the curve's foot gave 0.6 mA on its own 6 V scale") << 5 << 1 << 6;
        QTest::newRow("enhancement, 9 V and 7 mA: the curve gave 9.6 mA on its own 6 V scale") << 5 << 0 << 6;
        QTest::newRow("depletion/enhancement, -2.5 V and 1.5 mA: the marker ran up through its label") << 4 << 1 << 5;
    }
    void transferMarkerMeetsTheCurve() {
        QFETCH(int, page);
        QFETCH(int, trigger);
        QFETCH(int, clicks);
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(page);
        QVERIFY(w);
        clickTimes(w, trigger, clicks);
        const picture::DrawOp* marker = nullptr;
        QList<const picture::DrawOp*> straight;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Line) continue;
            if (op.style != picture::Solid && op.p1.x() == op.p2.x() && std::max(op.p1.y(), op.p2.y()) > 340)
                marker = &op;
            else if (op.style == picture::Solid && std::abs(op.p2.x() - op.p1.x()) > 30 && op.p1.y() != op.p2.y())
                straight << &op;
        }
        QVERIFY(marker);
        QCOMPARE(straight.size(), 1);
        const picture::DrawOp& c = *straight.first();
        const double x = marker->p1.x(), top = std::min(marker->p1.y(), marker->p2.y());
        const double onCurve = c.p1.y() + (c.p2.y() - c.p1.y()) * (x - c.p1.x()) / (c.p2.x() - c.p1.x());
        QVERIFY2(std::abs(top - onCurve) < 1, qPrintable(QStringLiteral("marker top %1, curve %2").arg(top).arg(onCurve)));
        // The shown current on the graph's scale, 8 units of y a milliampere above the VGS axis at y 270.
        const double mA = page == 4 ? w->DualModeDrainCurrent : w->EnhancementDrainCurrent;
        QVERIFY(near(std::max(marker->p1.y(), marker->p2.y()) - top, 8 * 1.28 * mA, 0.5));
    }

    // The enhancement MOSFET's channel is drawn broken, in three parts, with the n-channel substrate arrow.
    void enhancementChannelIsBroken() {
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(5);
        int channelParts = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::FilledBox && std::abs(op.p1.x() - (232 + 60)) < 1 &&
                std::abs(std::abs(op.p2.y() - op.p1.y()) - 8 * 1.28) < 1)
                ++channelParts;
        QCOMPARE(channelParts, 3);
    }

    // Set-up restores the gate voltage, the bias and the automatic-bias values; the rest lasts the run.
    // An n-channel JFET works with its gate junction reverse biased: the gate supply's negative terminal faces the
    // gate (above it), its positive terminal the source line below; the drain supply has its positive at the top.
    void jfetGateSupplyPolarity() {
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(0);
        QVERIFY(w);
        double plusY = -1, minusY = -1, drainPlusY = -1, drainMinusY = -1;
        for (const picture::DrawOp* op : w->Picture1->texts()) {
            const double x = op->p1.x();
            double* gate = op->text == u"+" ? &plusY : op->text == u"-" ? &minusY : nullptr;
            double* drain = op->text == u"+" ? &drainPlusY : op->text == u"-" ? &drainMinusY : nullptr;
            if (gate && std::abs(x - (203 + 60)) < 2) *gate = op->p1.y();
            if (drain && std::abs(x - (430 + 60)) < 2) *drain = op->p1.y();
        }
        QVERIFY(plusY > 0 && minusY > 0);
        QVERIFY2(minusY < plusY, "the gate supply's - terminal faces the gate");
        QVERIFY(drainPlusY > 0 && drainMinusY > 0);
        QVERIFY2(drainPlusY < drainMinusY, "the drain supply's + terminal faces the drain");
    }

    // The MOSFET's gate supply shows the bias it gives: + towards the gate for a positive gate, - towards it for a
    // negative one (it kept + at the top while the page read -1.60V and "Depletion mode.").
    void mosfetGateSupplyPolarity_data() {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("ups");
        QTest::addColumn<QString>("volts");
        QTest::addColumn<bool>("plusOnTop");
        QTest::addColumn<QString>("mode");
        const QString enhancement = QStringLiteral("Enhancement mode."), depletion = QStringLiteral("Depletion mode.");
        QTest::newRow("+1V, + at the gate") << 0 << 0 << values::VoltageText(1) << true << enhancement;
        QTest::newRow("0V, + at the gate") << 5 << 0 << values::VoltageText(0) << true << enhancement;
        QTest::newRow("-1.60V, - at the gate, not +") << 14 << 0 << values::VoltageText(-1.6) << false << depletion;
        // From +1V nine steps down and four up summed to -5.6E-17 V: "Depletion mode." and - at the gate at 0V.
        QTest::newRow("back to 0V is 0V, not depletion") << 9 << 4 << values::VoltageText(0) << true << enhancement;
    }
    void mosfetGateSupplyPolarity() {
        QFETCH(int, downs);
        QFETCH(int, ups);
        QFETCH(QString, volts);
        QFETCH(bool, plusOnTop);
        QFETCH(QString, mode);
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(1);
        QVERIFY(w);
        clickTimes(w, 0, 6);
        clickTimes(w, 1, downs);
        clickTimes(w, 0, ups);
        VERIFY_SHOWS(w->Picture1, volts);
        VERIFY_SHOWS(w->Picture1, mode);
        double plusY = -1, minusY = -1;
        for (const picture::DrawOp* op : w->Picture1->texts()) {
            double* mark = op->text == u"+" ? &plusY : op->text == u"-" ? &minusY : nullptr;
            if (mark && std::abs(op->p1.x() - (125 + 60)) < 2) *mark = op->p1.y();
        }
        QVERIFY(plusY > 0 && minusY > 0);
        QCOMPARE(plusY < minusY, plusOnTop);
    }

    // The depletion region's name stands at the end of its pointer, right of the drain supply wire; at the left
    // end of the box it covered the electron-flow note and the wire and stood far from its pointer.
    void jfetDepletionNameAtItsPointer() {
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(0);
        QVERIFY(w);
        transistortest::click(w, 0);
        QPointF pointerEnd(-1, -1);
        for (const picture::DrawOp& op : w->Picture1->drawLog())
            if (op.kind == picture::DrawOp::Line && std::abs(op.p1.x() - (319 + 60)) < 1 && op.p2.x() > op.p1.x() + 100)
                pointerEnd = op.p2;
        QPointF name(-1, -1), flow(-1, -1);
        for (const picture::DrawOp* op : w->Picture1->texts()) {
            if (op->text == u"Depletion Region.") name = op->p1;
            if (op->text == u"Electron flow.") flow = op->p1;
        }
        QVERIFY(pointerEnd.x() > 0 && name.x() > 0 && flow.x() > 0);
        QVERIFY2(name.x() > 420 + 60, "right of the drain supply wire");
        QVERIFY2(std::abs(name.x() - pointerEnd.x()) < 8 && std::abs(name.y() - pointerEnd.y()) < 16,
                 qPrintable(QStringLiteral("name at %1,%2, pointer end %3,%4")
                                .arg(name.x()).arg(name.y()).arg(pointerEnd.x()).arg(pointerEnd.y())));
        // "Electron flow." is about 80 units wide at its size: the name starts past its end.
        QVERIFY2(std::abs(name.y() - flow.y()) > 16 || name.x() > flow.x() + 100,
                 qPrintable(QStringLiteral("clear of the electron-flow note: %1,%2 %3,%4")
                                .arg(name.x()).arg(name.y()).arg(flow.x()).arg(flow.y())));
    }

    void whatSetUpRestores() {
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(0);
        clickTimes(w, 0, 3);
        QCOMPARE(stateOf(w, 0), QStringLiteral("35 3.5"));
        w = openPage(1);
        clickTimes(w, 1, 3);
        w = openPage(2);
        clickTimes(w, 0, 4);
        w = openPage(4);
        clickTimes(w, 0, 4);
        w = openPage(5);
        clickTimes(w, 1, 1);
        w = openPage(3);
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], "0.0012"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("VRS = 0.0012 \u00d7 5000 = 6 = 6V"));
        w = openPage(3);
        QCOMPARE(pagecheck::visibleLabels(w), (QStringList{"1mA", "5k"}));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("VRS = 0.001 \u00d7 5000 = 5 = 5V"));
        // The gate voltage goes back to -2V and its depletion width with it.
        QCOMPARE(stateOf(w, 0), QStringLiteral("20 2"));
        QCOMPARE(stateOf(w, 1), QStringLiteral("6 -0.6"));
        QCOMPARE(stateOf(w, 2), QStringLiteral("11"));
        QCOMPARE(stateOf(w, 4), QStringLiteral("2 6 20"));
        QCOMPARE(stateOf(w, 5), QStringLiteral("5.5 3.5 -5"));
        w = openPage(4);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("VGS = 2V"));
    }

    void automaticBiasCalculation() {
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(3);
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("VRS = 0.001 \u00d7 5000 = 5 = 5V"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Gate to Source voltage = -5V"));
        // VGS is the gate measured from the source: VG - VS.
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Gate to Source voltage = Gate - Source"));
        // 0.0001 - 5 is exactly -4.9999: the difference in full, its unit form rounded.
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("Gate to Source voltage = 0.0001 - 5 = (-4.9999) = -5V"));
        // Zero drain current leaves the gate a hundred microvolts above the source; nothing is bounded.
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], "0"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Gate to Source voltage = 100\u00b5V"));
        // 0.001 x 0.0473 is 4.73E-05: RS as entered gives the shown 4.7294E-05.
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[0], "0.001"));
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[1], "0.047294"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("VRS = 0.001 \u00d7 0.047294 = 4.7294E-05 = 47.29\u00b5V"));
        QVERIFY(fx.boxes.empty());
    }

    // A JFET's channel closes at its pinch-off voltage, at most about -8V for a small-signal device: ID x RS is held
    // to 8V, the entry just made giving way, so VGS never reads -200V.
    void automaticBiasHeldToPinchOff_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");  // the message's value; empty: none
        QTest::addColumn<QString>("gateSource");
        QTest::newRow("RS 200k at 1mA held to 8k") << 1 << "200000"
                                                   << "8k"
                                                   << "-8V";
        QTest::newRow("ID 40mA through 5k held to 1.6mA") << 0 << "0.04"
                                                          << "1.60mA"
                                                          << "-8V";
        QTest::newRow("RS 2k within") << 1 << "2000"
                                      << ""
                                      << "-2V";
        QTest::newRow("RS 8k at the limit") << 1 << "8000"
                                            << ""
                                            << "-8V";
    }
    void automaticBiasHeldToPinchOff() {
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        QFETCH(QString, gateSource);
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(3);
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[size_t(button)], entry));
        QCOMPARE(fx.boxes.size(), size_t(shown.isEmpty() ? 0 : 1));
        if (!shown.isEmpty())
            QCOMPARE(fx.boxes[0].prompt,
                     QStringLiteral("Your input value is out of range and has been restricted to ") + shown);
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Gate to Source voltage = ") + gateSource);
    }

    void theoryNotes() {
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(3);
        w->TheoryButton();
        QVERIFY(shell::TheoryText2.startsWith(
            QStringLiteral("To demonstrate the principle, assume a 100\u00b5V across RG")));
        QVERIFY(shell::TheoryText4.contains(QStringLiteral("So ID \u00d7 RS is held to 8V here.")));
        w = openPage(5);
        w->TheoryButton();
        QVERIFY(shell::TheoryText3.endsWith(
            QStringLiteral("There is a 180\u00b0 phase change between the gate and the drain.")));
        QVERIFY(shell::TheoryText4.isEmpty());
        w = openPage(0);
        w->TheoryButton();
        QVERIFY(shell::TheoryText3.contains(QStringLiteral("\"pinch off\"")));
        // A JFET is a fixed resistor only at small drain voltages; a MOSFET's oxide is tens of nanometres thick.
        QVERIFY(shell::TheoryText3.contains(QStringLiteral("only while the drain voltage is small")));
        QVERIFY(shell::TheoryText4.contains(QStringLiteral("tens of nanometres")));
        QVERIFY(!shell::TheoryText4.contains(QStringLiteral("hundreds of megohms")));
        // At VGS = 0V the standing current is the device's own (its curve), not something RL sets.
        w = openPage(4);
        w->TheoryButton();
        QVERIFY(shell::TheoryText1.contains(QStringLiteral("own drain current at VGS = 0V")));
        QVERIFY(!shell::TheoryText1.contains(QStringLiteral("set by RL")));
    }
    // 0.0001 - 0.0123 is -12.20mV, the gate-source voltage -12.25mV needs the source voltage's digits.
    void gateSourceLineAtAnEntry() {
        testsupport::ShellFixture fx(true);
        FieldEffectTransistors* w = openPage(3);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, 1, QStringLiteral("12.345")));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("Gate to Source voltage = 0.0001 - 0.012345 = (-0.0122) = -12.25mV"));
    }
};

VOLTARUNE_TEST_CLASS(TestFieldEffectTransistors)
#include "test_field_effect_transistors.moc"
