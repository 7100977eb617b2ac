// The analogue multi-meter window: each page's worked results at its defaults and after an entry, the magnitudes
// and entered values, the input limit of the overload page, the connect button, and a full-scale current of 0.
#include <QtTest>
#include "support/TestMain.h"

#include "platform/picture/PictureBox.h"
#include "shell/SharedWindows.h"
#include "support/Fixture.h"
#include "support/TopicPages.h"
#include "topics/instruments/AnalogueMeter.h"

#include <QStringList>

using topics::instruments::AnalogueMeter;

namespace {

AnalogueMeter* openPage(int page) {
    return testsupport::openPage<AnalogueMeter>(QStringLiteral("AnalogueMeter"), page);
}

QStringList texts(const picture::PictureBox* pic) {
    QStringList out;
    if (pic)
        for (const picture::DrawOp* op : pic->texts()) out << op->text;
    return out;
}

QString missingFrom(const picture::PictureBox* pic, const QStringList& wanted) {
    const QStringList drawn = texts(pic);
    for (const QString& t : wanted)
        if (!drawn.contains(t)) return t + QStringLiteral(" not in ") + drawn.join(QStringLiteral(" | "));
    return {};
}

bool enter(AnalogueMeter* w, int index, const QString& value) {
    return w && testsupport::enterThroughValueEntry(w->SelectButton[size_t(index)], value);
}

QStringList shownButtons(const AnalogueMeter* w) {
    QStringList out;
    for (size_t i = 0; i < w->SelectButton.size(); ++i)
        if (!w->SelectButton[i]->isHidden()) out << w->SelectButton[i]->text() + u'=' + w->InputLabel[i]->caption();
    return out;
}

const QString kMicro = QStringLiteral("\u00b5");
const QString kTimes = QStringLiteral("\u00d7");

}  // namespace

class TestAnalogueMeter : public QObject {
    Q_OBJECT
private slots:
    void pagesAtTheirDefaults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("calculation");
        QTest::addColumn<double>("multiplier");
        // The 1kV range's multiplier is 1kV / 100uA - 1k = 9.999M (two decimals would round it to 10M).
        QTest::newRow("voltmeter, R4 9.999M not 10M") << 0 << "Measuring Voltage. (Voltmeter)"
                                   << QStringList{"Ra=1k", "FSD Current=100" + kMicro + "A", "Voltage range=100V"}
                                   << QStringList{"= 999k", "999k", "Voltage range.100V", "Rm", "1kV", "Common",
                                                  "9k", "99k", "9.999M"}
                                   << QStringList{"- 1000 = 999000 = 999k"} << 999000.0;
        QTest::newRow("ammeter") << 1 << "Measuring Current. (Ammeter)"
                                 << QStringList{"Ra=1k", "FSD Current=100" + kMicro + "A", "Current range=10mA"}
                                 << QStringList{"10.10R", "10mA", "100mA"}
                                 << QStringList{kTimes + " 1000 = 10.10 = 10.10R"} << 10000.0;
        QTest::newRow("ohmmeter") << 2 << "Measuring Resistance. (Ohmmeter)"
                                  << QStringList{"Ra=1k", "FSD Current=100" + kMicro + "A", "RV1 Volts=1.50V"}
                                  << QStringList{"3V", "= 14k", "14k", "100" + kMicro + "A FSD.", "1k coil resistance."}
                                  << QStringList{"- 1000 = 14000 = 14k"} << 14000.0;
        QTest::newRow("loading, disconnected")
            << 3 << "Effect of Meter Loading." << QStringList{"Vin=100V", "R2=15k", "Meter Ohms/volt=10k"}
            << QStringList{"With meter disconnected, Vout = 60V", "Meter Voltage range = 100V"}
            << QStringList{"= 60 = 60V", "Effective meter resistance = 100 " + kTimes + " 10000 = 1000000 = 1M",
                           "= 59.64 = 59.64V", kTimes + " 100 = 0.6%"}
            << 10000.0;
        // The movement's share of a peak-to-peak input is peak to peak too: 9.09V is not a peak beside 0.6V.
        QTest::newRow("overload, clamped: the movement's 9.09V is pk-pk")
            << 4 << "Meter Overload Protection." << QStringList{"Pk-Pk input=100V", "Rm=10k"}
            << QStringList{"= 9.09V pk-pk", "(clamped to \u00b1 0.6V)", "Diode D1 conducts.", "Diode D2 conducts.",
                           "FSD = 100" + kMicro + "A"}
            << QStringList{"= 9.09 = 9.09V pk-pk"} << 10000.0;
    }
    void pagesAtTheirDefaults() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, picture);
        QFETCH(QStringList, calculation);
        QFETCH(double, multiplier);
        testsupport::ShellFixture fx(true);
        AnalogueMeter* w = openPage(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), "ANALOGUE MULTI-METER:   " + caption);
        QCOMPARE(shownButtons(w), buttons);
        QCOMPARE(missingFrom(w->Picture1, picture), QString());
        QCOMPARE(missingFrom(w->Calcbox, calculation), QString());
        QCOMPARE(w->MultiplierResistance, multiplier);
        QCOMPARE(shell::ToolbarMask(91), 15);
        QVERIFY(fx.boxes.empty());
        w->TheoryButton();
        QVERIFY(!shell::TheoryText4.isEmpty());
    }

    // Rs = FSD x Ra / (I - FSD): the shunt goes as 1 / (I - FSD), not 1 / I (the 1mA and 10mA shunts of the
    // drawn meter are 111.11R and 10.10R, eleven times apart, not ten).
    void theoryNotesFollowTheFormula_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("fourth");
        QTest::addColumn<QString>("notSaid");
        QTest::newRow("ammeter shunt inversely proportional to I - FSD, not to the range")
            << 1 << "inversely proportional to the current it carries, the range less the FSD current"
            << "inversely proportional to the current range:";
    }
    void theoryNotesFollowTheFormula() {
        QFETCH(int, page);
        QFETCH(QString, fourth);
        QFETCH(QString, notSaid);
        testsupport::ShellFixture fx(true);
        AnalogueMeter* w = openPage(page);
        QVERIFY(w);
        w->TheoryButton();
        QVERIFY2(shell::TheoryText4.contains(fourth), qPrintable(shell::TheoryText4));
        QVERIFY(!shell::TheoryText4.contains(notSaid));
    }

    // The second examples of each page, entered as the user enters them.
    void entriesRecompute_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("connect");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("calculation");
        QTest::addColumn<QStringList>("notShown");
        // Where the working finds no multiplier or shunt, the page labels none: no resistor value, no result, and no
        // shunt current Is (at or below the FSD the shunt carries none).
        const QString noMultiplier = QStringLiteral("< 0: no multiplier can give it.");
        // 100 / 0.0001 - 12.35 is 999987.65 and 12.35 / 0.0001 - 1000 is 122500: the entered 12.345 gives the
        // shown 999987.66 and 122450.
        QTest::newRow("multiplier at Ra 12.345 ohms: the shown factors give the shown result")
            << 0 << 0 << "12.345" << false << QStringList{}
            << QStringList{"- 12.345 = 999987.66 = 999.99k"} << QStringList{};
        QTest::newRow("multiplier at 12.345V: the shown factors give the shown result")
            << 0 << 2 << "12.345" << false << QStringList{} << QStringList{"12.345", "- 1000 = 122450 = 122.45k"}
            << QStringList{};
        QTest::newRow("wiper multiplier at Ra 12.345 ohms: the shown factors give the shown result")
            << 2 << 0 << "12.345" << false << QStringList{} << QStringList{"- 12.345 = 14987.66 = 14.99k"}
            << QStringList{};
        // 12.35 x 10000 is 123500 and 12.35 x 13374.86 / 23374.86 is 7.07: Vin as entered and the parallel pair's
        // 13374.865 give 123450 and 7.06V.
        QTest::newRow("meter loading at Vin 12.345V: the shown factors give the shown result, with Vin's digits 13374.86 does")
            << 3 << 0 << "12.345" << false << QStringList{}
            << QStringList{"Effective meter resistance = 12.345 " + kTimes + " 10000 = 123450 = 123.45k",
                           "Vout = 12.345 " + kTimes, "13374.86"}
            << QStringList{};
        QTest::newRow("meter loading at 12.345 ohms per volt: the shown factors give the shown result")
            << 3 << 2 << "12.345" << false << QStringList{}
            << QStringList{"Effective meter resistance = 100 " + kTimes + " 12.345 = 1234.50 = 1.23k"} << QStringList{};
        // (90000 - 89999.64) / 90000 x 100 is 0.0004, and 8.19999E-05 - 8.19999E-05 is 0: the outputs carry the
        // figures the shown error needs.
        QTest::newRow("meter loading error at Vin 150kV: the shown factors give the shown result")
            << 3 << 0 << "150000" << false << QStringList{} << QStringList{"90000 - 89999.6400014"} << QStringList{};
        QTest::newRow("meter loading error at R2 0.0082 ohms: the shown factors give the shown result")
            << 3 << 1 << "0.0082" << false << QStringList{}
            << QStringList{"8.19999327600551E-05 - 8.19999320876562E-05", kTimes + " 100 = 8.199993E-07%"}
            << QStringList{};
        QTest::newRow("shunt of a range below FSD")
            << 1 << 2 << "0.00005" << false << QStringList{}
            << QStringList{kTimes + " 1000", "A shunt only raises the range: none gives one below the FSD."}
            << QStringList{"100R", "-100R", "Is"};
        // At the FSD the shunt carries nothing: an open circuit, and the meter alone is the range.
        QTest::newRow("shunt of a range equal to FSD, worked with leading zeros (0.0001, not .0001)")
            << 1 << 2 << "0.0001" << false << QStringList{}
            << QStringList{"0.0001 - 0.0001", kTimes + " 1000 = \u221e",
                           "The range is the FSD: the meter alone gives it, no shunt is needed."}
            << QStringList{"0.10R", "1", "Is"};
        // A 10.25mA range: 0.0001 / (0.01025 - 0.0001) x 1000 = 9.85; written 0.0103 the line would give 9.80.
        QTest::newRow("shunt of a 10.25mA range: the range keeps its digits in the worked line")
            << 1 << 2 << "0.01025" << false << QStringList{}
            << QStringList{"0.01025 - 0.0001", kTimes + " 1000 = 9.85 = 9.85R"} << QStringList{"0.0103 - 0.0001"};
        QTest::newRow("wiper below Ra x FSD")
            << 2 << 2 << "0.05" << false << QStringList{noMultiplier} << QStringList{"- 1000 < 0", QStringLiteral("The voltage is below FSD \u00d7 Ra: no multiplier can give it.")}
            << QStringList{"= 500R", "500R"};
        QTest::newRow("voltage range below Ra x FSD")
            << 0 << 2 << "0.05" << false << QStringList{noMultiplier}
            << QStringList{"- 1000 < 0", QStringLiteral("The voltage is below FSD \u00d7 Ra: no multiplier can give it.")}
            << QStringList{"= 500R", "500R"};
        // A range of exactly FSD x Ra needs a multiplier of 0: the meter alone.
        QTest::newRow("voltage range equal to Ra x FSD")
            << 0 << 2 << "0.1" << false << QStringList{"= 0R"} << QStringList{"- 1000 = 0 = 0R"}
            << QStringList{noMultiplier};
        QTest::newRow("loading at 20k per volt")
            << 3 << 2 << "20000" << true
            << QStringList{"With meter connected, Vout = 59.82V", "Percentage error = 0.3%",
                           "Effective meter resistance = 2M"}
            << QStringList{kTimes + " 100 = 0.3%"} << QStringList{};
        // The worked figures give the shown error: 0.60 - 0.38 would be 36.67%, not 37.5%.
        QTest::newRow("loading at 1V: the loaded 0.375 carries its third digit")
            << 3 << 0 << "1" << true << QStringList{"Percentage error = 37.5%"}
            << QStringList{"= 0.375 = 375mV", "0.60 - 0.375", kTimes + " 100 = 37.5%"} << QStringList{"0.60 - 0.38"};
        // 1.50 - 1.21 would give 19.33%; the loaded 1.2097 gives the 19.35% shown.
        QTest::newRow("loading at 2.5V: the loaded 1.2097 gives 19.35%")
            << 3 << 0 << "2.5" << true << QStringList{"Percentage error = 19.35%"}
            << QStringList{"1.50 - 1.2097"} << QStringList{"1.50 - 1.21"};
        QTest::newRow("overload unclamped at 200k: pk-pk, worked to 0.498 (0.50 reads 500mV)")
            << 4 << 1 << "200000" << false << QStringList{"= 497.51mV pk-pk"}
            << QStringList{"= 0.498 = 497.51mV pk-pk"} << QStringList{};
        // 990mV peak to peak is a peak of 495mV each way: below the diodes' 0.6V, so neither conducts.
        QTest::newRow("overload unclamped at 100k, 495mV peaks")
            << 4 << 1 << "100000" << false << QStringList{"= 990.10mV pk-pk"} << QStringList{}
            << QStringList{"Diode D1 conducts.", "Diode D2 conducts.", QStringLiteral("(clamped to \u00b1 0.6V)")};
        QTest::newRow("overload clamped at 20V on 1k")
            << 4 << 0 << "20" << false << QStringList{"Diode D1 conducts.", "= 1.82V pk-pk"} << QStringList{} << QStringList{};
    }
    void entriesRecompute() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, value);
        QFETCH(bool, connect);
        QFETCH(QStringList, picture);
        QFETCH(QStringList, calculation);
        QFETCH(QStringList, notShown);
        testsupport::ShellFixture fx(true);
        AnalogueMeter* w = openPage(page);
        QVERIFY(w);
        QVERIFY(enter(w, button, value));
        if (connect) w->Trigger[0]->click();
        QCOMPARE(missingFrom(w->Picture1, picture), QString());
        QCOMPARE(missingFrom(w->Calcbox, calculation), QString());
        const QStringList drawn = texts(w->Picture1) + texts(w->Calcbox);
        for (const QString& t : notShown) QVERIFY2(!drawn.contains(t), qPrintable(t));
    }

    void unclampedOverloadShowsNoDiodeTexts() {
        testsupport::ShellFixture fx(true);
        AnalogueMeter* w = openPage(4);
        QVERIFY(enter(w, 1, QStringLiteral("200000")));
        QVERIFY(!texts(w->Picture1).contains(QStringLiteral("Diode D1 conducts.")));
        QVERIFY(!texts(w->Picture1).join(u' ').contains(QStringLiteral("clamped")));
    }

    // The wave across the movement is the divider's share of the input, drawn with the diodes' 0.6V peak 10 units
    // from its axis and flattened there while they conduct; and the worked line stays inside its box.
    // A moving-coil movement on AC reads the wave's average, 0, clamped or not: the needle rests on the scale's
    // zero, never deflected.
    void needleRestsAtZeroOnAc_data() {
        QTest::addColumn<QString>("vin");
        QTest::addColumn<QString>("rm");
        QTest::newRow("defaults, clamped: average 0, the needle at zero (was drawn deflected)") << "100" << "10000";
        QTest::newRow("200V on 1M, unclamped: average 0, the needle at zero") << "200" << "1000000";
    }
    void needleRestsAtZeroOnAc() {
        QFETCH(QString, vin);
        QFETCH(QString, rm);
        testsupport::ShellFixture fx(true);
        AnalogueMeter* w = openPage(4);
        QVERIFY(enter(w, 1, rm));
        QVERIFY(enter(w, 0, vin));
        constexpr double kYScale = 1.28;
        const QPointF pivot(350 + 60, 85 * kYScale);
        int needles = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Line || op.colour != QColor(Qt::black)) continue;
            if (QLineF(op.p1, pivot).length() > 0.01) continue;
            ++needles;
            // Along the scale's left end at 140 degrees.
            const double angle = std::atan2(-(op.p2.y() - op.p1.y()) / kYScale, op.p2.x() - op.p1.x()) * 180 / M_PI;
            QVERIFY2(std::abs(angle - 140) < 1.5, qPrintable(QString::number(angle)));
        }
        QCOMPARE(needles, 1);
    }

    void meterWaveFollowsTheMovementVoltage_data() {
        QTest::addColumn<QString>("vin");
        QTest::addColumn<QString>("rm");
        QTest::addColumn<double>("peak");  // picture units from the axis
        QTest::newRow("defaults: 9.09V pk-pk clamped flat at 0.6V") << "100" << "10000" << 10.0;
        QTest::newRow("20V on 10k: 1.82V pk-pk is clamped, flat although the input is small") << "20" << "10000"
                                                                                             << 10.0;
        QTest::newRow("200V on 1M: 199.8mV pk-pk, a 0.1V peak, not the 200V input's 40 units")
            << "200" << "1000000" << 1.664;
        QTest::newRow("100V on 200k: 497.5mV pk-pk, a 0.249V peak, not 20 units") << "100" << "200000" << 4.143;
        QTest::newRow("1.2V on 1R: a 0.599V peak just short of the clamp") << "1.2" << "1" << 9.984;
    }
    void meterWaveFollowsTheMovementVoltage() {
        QFETCH(QString, vin);
        QFETCH(QString, rm);
        QFETCH(double, peak);
        testsupport::ShellFixture fx(true);
        AnalogueMeter* w = openPage(4);
        QVERIFY(enter(w, 1, rm));
        QVERIFY(enter(w, 0, vin));
        constexpr double kYScale = 1.28;
        double highest = 0;
        int segments = 0;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Line || (op.colour != QColor(Qt::blue) && op.colour != QColor(Qt::red)))
                continue;
            // The meter wave spans x 200 to 290, after the offset of 60.
            if (op.p1.x() < 255 || op.p2.x() > 355 || op.p1.x() > 355) continue;
            ++segments;
            for (const QPointF p : {op.p1, op.p2}) highest = std::max(highest, std::abs(p.y() / kYScale - 200));
        }
        QCOMPARE(segments, 89);
        QVERIFY2(std::abs(highest - peak) < 0.01, qPrintable(QString::number(highest)));
        for (const picture::DrawOp* op : w->Calcbox->texts())
            QVERIFY2(op->p1.x() + w->Calcbox->TextWidth(op->text) <= w->Calcbox->ScaleWidth(), qPrintable(op->text));
    }

    void magnitudesAndEnteredValues_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<double>("stored");
        QTest::newRow("FSD as its magnitude") << 0 << 1 << "-0.0002"
                                              << "FsdCurrent" << 0.0002;
        QTest::newRow("current range as its magnitude") << 1 << 2 << "-0.05"
                                                        << "CurrentRange" << 0.05;
        QTest::newRow("supply as entered") << 3 << 0 << "-50"
                                           << "InputVoltage" << -50.0;
        QTest::newRow("sensitivity as entered") << 3 << 2 << "-20000"
                                                << "OhmsPerVolt" << -20000.0;
    }
    void magnitudesAndEnteredValues() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, value);
        QFETCH(QString, variable);
        QFETCH(double, stored);
        testsupport::ShellFixture fx(true);
        AnalogueMeter* w = openPage(page);
        QVERIFY(enter(w, button, value));
        const double got = variable == "FsdCurrent"     ? w->FsdCurrent
                          : variable == "CurrentRange" ? w->CurrentRange
                          : variable == "InputVoltage" ? w->InputVoltage
                                                       : w->OhmsPerVolt;
        QCOMPARE(got, stored);
    }

    void overloadInputIsLimitedTo200V() {
        testsupport::ShellFixture fx(true);
        AnalogueMeter* w = openPage(4);
        QVERIFY(enter(w, 0, QStringLiteral("250")));
        QCOMPARE(fx.boxes.size(), size_t(1));
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
        QCOMPARE(fx.boxes[0].prompt,
                 QStringLiteral("Your input value is out of range and has been restricted to 200V"));
        QCOMPARE(w->InputVoltage, 200.0);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("200V"));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Peak-to-Peak measured AC voltage = 200V")));
    }

    void connectButtonTogglesAndResetsOnSetUp() {
        testsupport::ShellFixture fx(true);
        AnalogueMeter* w = openPage(3);
        QVERIFY(!w->Trigger[0]->isHidden());
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Connect Meter"));
        QVERIFY(!texts(w->Picture1).join(u'|').contains(QStringLiteral("Percentage error")));
        w->Trigger[0]->click();
        QVERIFY(w->MeterConnected);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Disconnect Meter"));
        QCOMPARE(missingFrom(w->Picture1, {QStringLiteral("With meter connected, Vout = 59.64V"),
                                           QStringLiteral("Percentage error = 0.6%"),
                                           QStringLiteral("Effective meter resistance = 1M")}),
                 QString());
        // A redraw keeps the connection; choosing the page again disconnects.
        w->results();
        QVERIFY(w->MeterConnected);
        w->Trigger[0]->click();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Connect Meter"));
        w->Trigger[0]->click();
        w = openPage(3);
        QVERIFY(!w->MeterConnected);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Connect Meter"));
        QVERIFY(openPage(0)->Trigger[0]->isHidden());
    }

    void everyPageChoiceRestoresTheDefaults() {
        testsupport::ShellFixture fx(true);
        AnalogueMeter* w = openPage(0);
        QVERIFY(enter(w, 2, QStringLiteral("50")));
        w = openPage(2);
        QCOMPARE(w->InputLabel[2]->caption(), QStringLiteral("1.50V"));
        QCOMPARE(w->MultiplierResistance, 14000.0);
        w = openPage(0);
        QCOMPARE(w->InputLabel[2]->caption(), QStringLiteral("100V"));
        w = openPage(4);
        QCOMPARE(w->InputLabel[1]->caption(), QStringLiteral("10k"));
    }

    // With no full-scale current the multiplier has no value: its texts show infinity, the stored multiplier
    // keeps the last one, and the rest of the page is drawn.
    void zeroFullScaleCurrent_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<double>("kept");
        QTest::newRow("voltmeter") << 0 << 999000.0;
        QTest::newRow("ohmmeter") << 2 << 14000.0;
    }
    void zeroFullScaleCurrent() {
        QFETCH(int, page);
        QFETCH(double, kept);
        testsupport::ShellFixture fx(true);
        AnalogueMeter* w = openPage(page);
        QVERIFY(enter(w, 1, QStringLiteral("0")));
        QCOMPARE(w->FsdCurrent, 0.0);
        QCOMPARE(w->MultiplierResistance, kept);
        const QStringList drawn = texts(w->Picture1);
        QVERIFY2(drawn.contains(QStringLiteral("= \u221e")), qPrintable(drawn.join(u'|')));
        QVERIFY(drawn.contains(QStringLiteral("Ra = Meter resistance.")));
        QVERIFY(texts(w->Calcbox).join(u'|').contains(QStringLiteral("= \u221e")));
        for (const QString& t : drawn) QVERIFY2(!t.contains(QStringLiteral("nan"), Qt::CaseInsensitive), qPrintable(t));
    }
};

VOLTARUNE_TEST_CLASS(TestAnalogueMeter)
#include "test_analogue_meter.moc"
