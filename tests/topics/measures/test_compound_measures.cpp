// The compound measures window: each page with the defaults, zero divisors, the graph window, and its topic number
// shared with the Ohm's-law window.
#include <QtTest>
#include "support/TestMain.h"

#include "MeasuresTestSupport.h"
#include "drawing/Context.h"
#include "shell/SharedWindows.h"
#include "topics/dc/OhmsLaw.h"
#include "topics/kit/Statements.h"
#include "topics/measures/CompoundMeasures.h"

using namespace measurestest;
using topics::dc::OhmsLaw;
using topics::measures::CompoundMeasures;

namespace {

CompoundMeasures* open(int page) {
    return openPage<CompoundMeasures>(QStringLiteral("CompoundMeasures"), page);
}

}  // namespace

class TestCompoundMeasures : public QObject {
    Q_OBJECT
private slots:
    void defaultPages_data() {
        addPageColumns();
        QTest::newRow("density")
            << 0 << "Density." << QStringList{"Mass=70g", u("Volume=35cm³")}
            << QStringList{u("Density = Mass ÷ Volume"),      "Mass = 70g", u("Volume = 35cm³"), u("= 2g/cm³"),
                           "Mass a = 22.5 : Volume b = 72.6", "a / b"}
            << QStringList{"70", "35", u("= 2 = 2g/cm³")};
        QTest::newRow("mass") << 1 << "Mass." << QStringList{u("Density=15.36g/cm³"), u("Volume=12.50cm³")}
                              << QStringList{u("Density = 15.36g/cm³"), u("M = D × V = 192g"), u("a × b")}
                              << QStringList{u("M = 15.36 × 12.50 = 192 = 192g")};
        QTest::newRow("volume") << 2 << "Volume." << QStringList{"Mass=19.55g", u("Density=23.36g/cm³")}
                                << QStringList{u("= 0.84cm³")} << QStringList{u("= 0.837 = 0.84cm³")};
        QTest::newRow("speed: the time's seconds shown over 3600, where 3.489 hours stood alone")
            << 3 << "Speed." << QStringList{"Distance=125miles", "Time=3.49hours"}
            << QStringList{"Time = 3.49hours", "= 35.83mph", "1 hour = 3600 seconds.", "a / (b / 3600)"}
            << QStringList{u("S = 125 / (12560 / 3600) = 35.83 = 35.83mph")};
        QTest::newRow("distance") << 4 << "Distance." << QStringList{"Speed=65mph", "Time=41.67mins"}
                                  << QStringList{"T = 41.67mins", u("D = S × T = 45.14miles"), "1 minute = 60 seconds"}
                                  << QStringList{u("D = 65 × (2500 / 3600) = 45.14 = 45.14miles")};
        QTest::newRow("time") << 5 << "Time." << QStringList{"Distance=560miles", "Speed=55mph"}
                              << QStringList{"Distance = 560miles", "Speed = 55mph", "= 10.18hours"}
                              << QStringList{"= 10.18 = 10.18hours"};
    }
    void defaultPages() {
        testsupport::ShellFixture fx(true);
        CompoundMeasures* w = nullptr;
        checkDefaultPage(QStringLiteral("CompoundMeasures"), QStringLiteral("COMPOUND MEASURES"), 8, w);
        QVERIFY(w);
        w->TheoryButton();
        QVERIFY(!shell::TheoryText4.isEmpty());
    }

    // The colours tie each value to its letter in the formula triangle (top red, left blue, right green): the
    // heading and the result in the sought letter's colour, each given value in its own letter's.
    void valuesTakeTheirLettersColours_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QList<int>>("colours");  // heading, first, second
        QTest::newRow("density") << 0 << u("Density =") << "Mass =" << "Volume =" << QList<int>{1, 4, 2};
        QTest::newRow("mass") << 1 << "Mass =" << "Density =" << "Volume =" << QList<int>{4, 1, 2};
        QTest::newRow("volume") << 2 << "Volume =" << "Mass =" << "Density =" << QList<int>{2, 4, 1};
        QTest::newRow("speed") << 3 << "Speed =" << "Distance =" << "Time =" << QList<int>{1, 4, 2};
        QTest::newRow("distance") << 4 << "Distance =" << "S =" << "T =" << QList<int>{4, 1, 2};
        QTest::newRow("time: distance red as D, speed blue as S") << 5 << "Time =" << "Distance =" << "Speed ="
                                                                  << QList<int>{2, 4, 1};
    }
    void valuesTakeTheirLettersColours() {
        QFETCH(int, page);
        QFETCH(QString, heading);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QList<int>, colours);
        testsupport::ShellFixture fx(true);
        CompoundMeasures* w = open(page);
        const auto colourOf = [&](const QString& start, qreal y) {
            for (const picture::DrawOp* op : w->Picture1->texts())
                if (op->text.startsWith(start) && op->p1.y() == y) return op->colour;
            return QColor();
        };
        const QList<qreal> rows{26, 102, 134};
        const QStringList starts{heading, first, second};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(colourOf(starts[i], rows[i]), drawing::colourOf(colours[i]));
    }

    // A divisor of 0: no number follows the division. A distance at no speed or in no time is infinite; a mass over
    // no volume or no density cannot be worked.
    void zeroDivisorSaysWhatHappened_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("calculationPart");
        QTest::addColumn<QString>("said");
        const QString words = topics::kit::notWorked(), inf = u("= ∞");
        QTest::newRow("density of no volume") << 0 << 1 << u("Volume = 0cm³") << "0" << words;
        QTest::newRow("speed in no time: the seconds shown over 3600")
            << 3 << 1 << u("Time = 0s") << u("S = 125 / (0 / 3600) = ∞") << inf;
        QTest::newRow("time at no speed") << 5 << 1 << "Speed = 0mph"
                                          << "0" << inf;
    }
    void zeroDivisorSaysWhatHappened() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, given);
        QFETCH(QString, calculationPart);
        QFETCH(QString, said);
        testsupport::ShellFixture fx(true);
        CompoundMeasures* w = open(page);
        QVERIFY(enter(w, index, QStringLiteral("0")));
        QVERIFY2(texts(w->Picture1).contains(given), qPrintable(texts(w->Picture1).join('|')));
        // No result after the division: only the given values carry numbers.
        for (const QString& t : texts(w->Picture1) + texts(w->Calcbox))
            QVERIFY2(!t.contains(QRegularExpression(QStringLiteral("^ *= [0-9]"))) && !t.contains(QStringLiteral("nan")),
                     qPrintable(t));
        QVERIFY(texts(w->Calcbox).contains(calculationPart));
        // A one-line working ends in what it says.
        QVERIFY(texts(w->Calcbox).contains(said) || calculationPart.endsWith(u(" ") + said));
        QVERIFY(texts(w->Picture1).contains(said == u("= ∞") ? said : QStringLiteral("cannot be worked")));
        QVERIFY(finiteDrawing(w->Picture1));
        QVERIFY(fx.boxes.empty());
    }

    // A density is a positive amount: a negative or zero one is refused with the range message and the density in
    // use stays, where it was taken and its mass written without its sign ((-0.50) x 12.50 = (-6.25) = 6.25g).
    void densityIsPositive_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("given");
        QTest::newRow("mass of a negative density: refused, not a mass without its sign")
            << 1 << 0 << "-0.5" << u("Density = 15.36g/cm³");
        QTest::newRow("mass of no density: refused") << 1 << 0 << "0" << u("Density = 15.36g/cm³");
        QTest::newRow("volume of no density: refused, where it was taken and not worked")
            << 2 << 1 << "0" << u("Density = 23.36g/cm³");
        QTest::newRow("volume of a negative density: refused") << 2 << 1 << "-3.75" << u("Density = 23.36g/cm³");
    }
    void densityIsPositive() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(QString, given);
        testsupport::ShellFixture fx(true);
        CompoundMeasures* w = open(page);
        QVERIFY(enter(w, index, entry));
        QCOMPARE(int(fx.boxes.size()), 1);
        QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
        QCOMPARE(fx.boxes[0].prompt, QStringLiteral("Your input value is out of range and must be greater than 0"));
        QVERIFY2(texts(w->Picture1).contains(given), qPrintable(texts(w->Picture1).join('|')));
        QCOMPARE(w->InputLabel[size_t(index)]->caption(), given.section(QStringLiteral(" = "), 1));
        for (const QString& t : texts(w->Calcbox)) QVERIFY2(!t.contains(QStringLiteral("(-")), qPrintable(t));
    }

    // A worked line's shown factors give its shown result: a rounded factor carries the digits the result needs.
    void workedFactorsGiveTheResult_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("calculation");
        QTest::newRow("mass, 10.542 exact") << 1 << "1.255" << "8.4" << QStringList{u("M = 1.255 × 8.40 = 10.542 = 10.54g")};
        QTest::newRow("volume") << 2 << "10" << "2.565"
                                << QStringList{"V =", "10", "2.565", u("= 3.90 = 3.90cm³")};
        // The time is typed in seconds and the speed worked in hours: the line shows the division by 3600, as the
        // distance page does, where it showed the hours alone.
        QTest::newRow("speed in 7000 s: the seconds shown over 3600, not 1.9444 hours from nowhere")
            << 3 << "100" << "7000" << QStringList{u("S = 100 / (7000 / 3600) = 51.43 = 51.43mph")};
        QTest::newRow("speed in 7.3 s: 125 / (7.30 / 3600) is 61643.84, the seconds shown over 3600")
            << 3 << "125" << "7.3" << QStringList{u("S = 125 / (7.30 / 3600) = 61643.84 = 61643.84mph")};
        QTest::newRow("speed in 0.0082 s: 125 / (0.0082 / 3600) is 54878048.78, the seconds shown over 3600")
            << 3 << "125" << "0.0082" << QStringList{u("S = 125 / (0.0082 / 3600) = 54878048.78 = 54878048.78mph")};
        // 99999999 x 3600 / 0.0001 is 3599999964000000 exactly; the double's seventeenth digit read 3599999963999999.50.
        QTest::newRow("speed of 99999999 miles in 0.0001 s: 3.599999964E+15, not 3599999963999999.50")
            << 3 << "99999999" << "0.0001"
            << QStringList{u("S = 99999999 / (0.0001 / 3600) = 3.599999964E+15 = 3.599999964E+15mph")};
        QTest::newRow("time") << 5 << "100" << "7.777" << QStringList{"T =", "100", "7.777", "= 12.86 = 12.86hours"};
        // The working is in hours; a result read in minutes or seconds names them, or 0.0167 stands equal to 1.
        QTest::newRow("time of 1 mile at 60 mph: 0.0167 hours is 1 minute, the hours named")
            << 5 << "1" << "60" << QStringList{"T =", "1", "60", "= 0.0167 hours = 1mins"};
        // The worked number carries the digits the result in its unit needs.
        QTest::newRow("time of 3 miles at 7 mph: 0.42857 hours is 25.71 minutes, where 0.429 hours is 25.74")
            << 5 << "3" << "7" << QStringList{"T =", "3", "7", "= 0.42857 hours = 25.71mins"};
        QTest::newRow("time of half a mile at 70 mph: 0.007143 hours is 25.71 seconds, where 0.00714 hours is 25.70")
            << 5 << "0.5" << "70" << QStringList{"T =", "0.50", "70", "= 0.007143 hours = 25.71s"};
        QTest::newRow("mass of 0.123456 x 7.654321: 0.94497 reads as 0.94g, where 0.945 reads as 0.95")
            << 1 << "0.123456" << "7.654321" << QStringList{u("M = 0.123456 × 7.65432 = 0.94497 = 0.94g")};
        // Past seven digits: 99999 g in 0.001 cm³ is 99999000 g/cm³, not the 99998990 of single precision.
        QTest::newRow("density past seven digits") << 0 << "99999" << "0.001"
                                                   << QStringList{"99999", u("= 99999000 = 99999000g/cm³")};
    }
    void workedFactorsGiveTheResult() {
        QFETCH(int, page);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, calculation);
        testsupport::ShellFixture fx(true);
        CompoundMeasures* w = open(page);
        QVERIFY(enter(w, 0, first));
        QVERIFY(enter(w, 1, second));
        VERIFY_TEXTS(w->Calcbox, calculation);
    }

    void valueChangeAndDefaults() {
        testsupport::ShellFixture fx(true);
        CompoundMeasures* w = open(0);
        QVERIFY(enter(w, 0, QStringLiteral("1500")));
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Mass = 1.50kg")));
        QVERIFY(texts(w->Calcbox).contains(u("= 42.86 = 42.86g/cm³")));
        // A redraw keeps the value, choosing the page again restores the default.
        w->results();
        QCOMPARE(w->DensityPageMass, 1500.0);
        open(0);
        QVERIFY(texts(w->Picture1).contains(QStringLiteral("Mass = 70g")));
    }

    void pictureClickHidesTheSharedWindows() {
        testsupport::ShellFixture fx(true);
        CompoundMeasures* w = open(1);
        shell::plotWindow()->show();
        w->TheoryButton();
        QVERIFY(shell::plotWindow()->isVisible());
        w->Picture1->onClick();
        QVERIFY(!shell::plotWindow()->isVisible());
    }

    // Each window of topic 8 keeps its own page and toolbar, whichever was used last.
    void sharedTopicNumber() {
        testsupport::ShellFixture fx(true);
        CompoundMeasures* c = open(4);
        QVERIFY(c);
        auto* ohm = openPage<OhmsLaw>(QStringLiteral("OhmsLaw"), 1);
        QVERIFY(ohm);
        QCOMPARE(shell::ToolbarMask(8), 31);
        c->activate();
        QCOMPARE(c->page(), 4);
        QVERIFY(!shell::ToolbarGraph);
        QCOMPARE(shell::ToolbarMask(8), 15);
        c->results();
        QCOMPARE(c->Caption(), QStringLiteral("COMPOUND MEASURES:   Distance."));
        ohm->activate();
        QVERIFY(shell::ToolbarGraph);
        QCOMPARE(ohm->page(), 1);

        // Closed and opened again, each window comes back at its own page.
        c->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        c->show();
        QCOMPARE(c->page(), 4);
        QCOMPARE(c->Caption(), QStringLiteral("COMPOUND MEASURES:   Distance."));
        QCOMPARE(shell::ToolbarMask(8), 15);
        // Choosing a page from the contents still opens that page.
        QCOMPARE(open(2)->page(), 2);
        ohm->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ohm->show();
        QCOMPARE(ohm->page(), 1);
        QCOMPARE(ohm->Caption(), QStringLiteral("OHM'S LAW:   Voltage."));
        QVERIFY(shell::ToolbarGraph);
    }

    // Eight-digit entries write the worked line smaller, inside the box.
    void longEntriesStayInTheCalculationBox_data() {
        addLongEntryColumns();
        QTest::newRow("distance") << 4 << QStringList{"0=99999999", "1=99999999"}
                                  << QStringList{u("D = 99999999 × (99999999 / 3600) = 2777777722222.22 = "
                                                   "2777777722222.22miles")};
    }
    void longEntriesStayInTheCalculationBox() {
        checkLongEntriesInside<CompoundMeasures>(QStringLiteral("CompoundMeasures"));
    }
};

VOLTARUNE_TEST_CLASS(TestCompoundMeasures)
#include "test_compound_measures.moc"
