// The voltage divider window: defaults, worked calculations, value entry and the load button.
#include "support/TestMain.h"
#include <QtTest>

#include "drawing/Context.h"
#include "support/Fixture.h"
#include "support/PageChecks.h"
#include "topics/dc/DcVoltage.h"

using pagecheck::findText;
using pagecheck::openPosition;

namespace {
constexpr int kFirstPosition = 50;  // "Voltage Divider"
}

class TestDcVoltage : public QObject {
    Q_OBJECT
private slots:
    // 1.23 x 4700 / 14700 is 393.27mV: the input as entered gives the shown 394.70mV.
    void enteredInputCarriesItsDigits() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + 1);
        QVERIFY(w);
        QVERIFY(pagecheck::enterValue(w, 0, QStringLiteral("1.2345")));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("Vout = 1.2345 \u00d7"));
        VERIFY_SHOWS(w->Calcbox, QStringLiteral("= 0.395 = 394.70mV"));
    }

    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("pictureTexts");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::newRow("divider") << 0 << "Voltage Divider." << QStringList{"Vin", "R1", "R2"}
                                 << QStringList{"30V", "10k", "4.70k"}
                                 << QStringList{"Vin = 30V", "Total R = 14.70k", "I = 2.04mA", "Vout = 9.59V"}
                                 << QStringList{QStringLiteral("Vin = 0.002041 \u00d7 (10000 + 4700) = 30 = 30V"),
                                                QStringLiteral("Vout = 0.002041 \u00d7 4700 = 9.59 = 9.59V"),
                                                "= 14700 = 14.70k"};
        // Rtotal = Vin / I: the current carries the digits that give 14700 (30 / 0.002041 is 14698.68).
        QTest::newRow("divider: the shown factors give the shown result")
            << 0 << "Voltage Divider." << QStringList{"Vin", "R1", "R2"} << QStringList{"30V", "10k", "4.70k"}
            << QStringList{"Total R = 14.70k"} << QStringList{"30", "0.002040816", "= 14700 = 14.70k"};
        QTest::newRow("loading") << 1 << "Loading a Voltage Divider." << QStringList{"Vin", "R1", "R2", "Load"}
                                 << QStringList{"30V", "10k", "4.70k", "10k"}
                                 << QStringList{"Vout = 9.59V", "I = 2.04mA"}
                                 << QStringList{"Unloaded output.", "= 9.59 = 9.59V"};
    }
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, pictureTexts);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("DC VOLTAGE:   ") + title);
        QCOMPARE(pagecheck::visibleButtons(w), buttons);
        QCOMPARE(pagecheck::visibleLabels(w), labels);
        const QStringList drawn = pagecheck::texts(w->Picture1);
        for (const QString& t : pictureTexts) QVERIFY2(drawn.contains(t), qPrintable(t + " in " + drawn.join('|')));
        const QStringList calc = pagecheck::texts(w->Calcbox);
        for (const QString& t : calculationTexts) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
        QCOMPARE(shell::ToolbarMask(9), 15);
        QCOMPARE(w->trigger(0)->isHidden(), page == 0);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Add Load"));
        QVERIFY(!findText(w->Picture1, "Effect of connecting"));
    }

    // The worked lines after an entry.
    void workedLinesAtAnEntry_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("calculationTexts");
        const QString x = QStringLiteral(" \u00d7 ");
        // 0.006382 x 4700 is 29.9954, which reads 30: the current's further digits give the shown 29.99V.
        QTest::newRow("divider at R1 1 ohm: the shown factors give the shown result")
            << 0 << 1 << "1"
            << QStringList{"Vin = 0.0063816" + x + "(1 + 4700) = 30 = 30V", "Vout = 0.0063816" + x + "4700 = 29.99 = 29.99V"};
    }
    void workedLinesAtAnEntry() {
        QFETCH(int, page);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        const QString missing = pagecheck::missingAfterEntry(kFirstPosition + page, button, entry, calculationTexts);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    // The loaded output's worked fraction at entered values, the load connected.
    void loadedLineAtValues_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("calculationTexts");
        QTest::newRow("defaults") << QStringList{} << QStringList{"3197.28", "10000 + 3197.28", "= 7.27 = 7.27V"};
        // 1.5 x 0.971 / 1000000.971 is 1.4565E-06: the pair's further digits give the shown 1.45588E-06.
        QTest::newRow("1.5V, 1M, 33R, 1R load: the shown factors give the shown result")
            << QStringList{"1.5", "1000000", "33", "1"}
            << QStringList{"0.97059", "1000000 + 0.97059", QStringLiteral("= 1.45588E-06 = 1.46\u00b5V")};
        // 99999 x 1.23 / 10000000.23 is 12.30mV: the pair's third decimal gives the shown 12.35mV.
        QTest::newRow("99999V, 10M, 1.23456R, 10M load: the shown factors give the result in mV too")
            << QStringList{"99999", "9999999", "1.23456", "9999999"}
            << QStringList{"1.235", "9999999 + 1.235", "= 0.0123 = 12.35mV"};
    }
    void loadedLineAtValues() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, calculationTexts);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + 1);
        QVERIFY(w);
        for (int k = 0; k < entries.size(); ++k) QVERIFY(pagecheck::enterValue(w, k, entries[k]));
        w->trigger(0)->click();
        const QStringList calc = pagecheck::texts(w->Calcbox);
        for (const QString& t : calculationTexts) QVERIFY2(calc.contains(t), qPrintable(t + " in " + calc.join('|')));
    }

    void loadPullsTheOutputDown() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + 1);
        w->trigger(0)->click();
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Remove Load"));
        QVERIFY(findText(w->Picture1, "Loaded Vout = 7.27V"));
        QVERIFY(findText(w->Picture1, "I = 2.27mA"));
        QVERIFY(findText(w->Picture1, QStringLiteral("R2 || Load = 3.20k")));
        QVERIFY(pagecheck::texts(w->Calcbox).contains("Loaded output."));
        // A larger load resistor pulls less; the new value is drawn at once.
        QVERIFY(pagecheck::enterValue(w, 3, "1000000"));
        QVERIFY(findText(w->Picture1, "Load = 1M"));
        // Choosing the page again takes the load off.
        w = openPosition(kFirstPosition + 1);
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Add Load"));
        QVERIFY(findText(w->Picture1, "Vout = 9.59V"));
    }

    // The current path drawn beside the circuit follows the currents: through R1 and R2 unloaded; with the load,
    // through R1 and then divided, one part down beside R2 and the other round through the load.
    void currentPathFollowsTheCurrents_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("beside");  // the parts a stretch of the path runs beside
        QTest::addColumn<QStringList>("clear");   // the parts none does
        QTest::newRow("unloaded: one loop through R1 and R2")
            << false << QStringList{"R1", "R2"} << QStringList{"load", "load wire", "load return"};
        QTest::newRow("loaded: R1's current divides into R2 and the load, once drawn through R2 alone")
            << true << QStringList{"R1", "R2", "load", "load wire", "load return"} << QStringList{};
    }
    void currentPathFollowsTheCurrents() {
        QFETCH(bool, loaded);
        QFETCH(QStringList, beside);
        QFETCH(QStringList, clear);
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + 1);
        QVERIFY(w);
        if (loaded) w->trigger(0)->click();
        // Stretches in drawing units (x before the page's offset of 60, y before its scale of 1.28): a vertical
        // one beside a resistor's body, a horizontal one along a wire of the load's loop.
        struct Stretch {
            QString part;
            bool vertical;
            double at, from, to;  // the x (or y) it runs at within 20 units, and the span it must cover
        };
        const Stretch stretches[] = {{"R1", true, 280, 62, 94},
                                     {"R2", true, 280, 112, 144},
                                     {"load", true, 430, 122, 154},
                                     {"load wire", false, 105, 300, 420},
                                     {"load return", false, 170, 300, 420}};
        const QColor blue = drawing::colourOf(1);
        const auto runs = [&](const Stretch& s) {
            for (const picture::DrawOp& op : w->Picture1->drawLog()) {
                if (op.kind != picture::DrawOp::Line || op.colour != blue) continue;
                const double x1 = op.p1.x() - 60, x2 = op.p2.x() - 60, y1 = op.p1.y() / 1.28, y2 = op.p2.y() / 1.28;
                const bool along = s.vertical ? std::abs(x1 - x2) < 0.5 && std::abs(x1 - s.at) <= 20
                                              : std::abs(y1 - y2) < 0.5 && std::abs(y1 - s.at) <= 20;
                const double lo = s.vertical ? std::min(y1, y2) : std::min(x1, x2);
                const double hi = s.vertical ? std::max(y1, y2) : std::max(x1, x2);
                if (along && lo <= s.from && hi >= s.to) return true;
            }
            return false;
        };
        for (const Stretch& s : stretches) {
            if (beside.contains(s.part)) QVERIFY2(runs(s), qPrintable(QStringLiteral("no path beside ") + s.part));
            if (clear.contains(s.part)) QVERIFY2(!runs(s), qPrintable(QStringLiteral("a path beside ") + s.part));
        }
    }

    void loadValueWaitsForTheLoad() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + 1);
        const QStringList before = pagecheck::texts(w->Picture1);
        QVERIFY(pagecheck::enterValue(w, 3, "4700"));
        QCOMPARE(pagecheck::texts(w->Picture1), before);
        w->trigger(0)->click();
        QVERIFY(findText(w->Picture1, "Load = 4.70k"));
    }

    void equalResistorsHalveTheInput() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition);
        QVERIFY(pagecheck::enterValue(w, 2, "10000"));
        QCOMPARE(w->InputLabel[2]->caption(), QStringLiteral("10k"));
        QVERIFY(findText(w->Picture1, "Vout = 15V"));
    }

    void calcboxKeepsItsHeightWhenZoomed() {
        testsupport::ShellFixture fx(true);
        auto* w = openPosition(kFirstPosition + 1);
        drawing::ZoomStep = 2;
        w->results();
        QCOMPARE(w->Calcbox->pixelHeight(), 148);
        drawing::ZoomStep = 0;
    }
};

VOLTARUNE_TEST_CLASS(TestDcVoltage)
#include "test_dc_voltage.moc"
