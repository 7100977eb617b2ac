// The frame the algebra and graph windows share: the nine frames and the markers of the worked rows.
#include <QtTest>
#include "support/TestMain.h"

#include "platform/vb/Vb.h"
#include "topics/kit/frames/AlgebraFrame.h"

using namespace topics::kit;

class TestAlgebraFrame : public QObject {
    Q_OBJECT
private slots:
    void frames_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("triggers");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<bool>("oncePerLoad");
        QTest::addColumn<bool>("clearsCalcbox");
        QTest::addColumn<double>("yScale");
        QTest::addColumn<bool>("hidesAnswers");
        QTest::addColumn<QString>("trigger0");
        auto row = [](AlgebraWindow w, const char* name, int topic, const char* heading, int triggers, int inputs,
                      bool once, bool clears, double yScale, bool hides, const char* trigger0) {
            QTest::newRow(name) << int(w) << name << topic << heading << triggers << inputs << once << clears << yScale
                                << hides << trigger0;
        };
        row(AlgebraWindow::AlgebraRules, "AlgebraRules", 66, "ALGEBRA", 3, 4, true, false, 1.28, true, "Next Example");
        row(AlgebraWindow::Algebra1, "Algebra1", 67, "ALGEBRA 1", 3, 4, false, true, 1.28, false, "Equation Editor");
        row(AlgebraWindow::Algebra2, "Algebra2", 68, "ALGEBRA 2", 3, 4, false, true, 1.28, false, "Equation Editor");
        row(AlgebraWindow::MathematicalRules, "MathematicalRules", 69, "MATHEMATICAL RULES", 3, 4, true, false, 1.28,
            true, "Equation Editor");
        row(AlgebraWindow::PowersIndices, "PowersIndices", 70, "POWERS AND INDICES", 3, 4, false, false, 1.28, false,
            "Equation Editor");
        row(AlgebraWindow::Simplifying, "Simplifying", 71, "SIMPLIFYING", 3, 4, true, false, 1.28, true,
            "Equation Editor");
        row(AlgebraWindow::LinearEquations, "LinearEquations", 72, "LINEAR EQUATIONS", 3, 4, false, false, 1.28, false,
            "Equation Editor");
        row(AlgebraWindow::Graphing, "Graphing", 73, "GRAPHING", 0, 4, false, true, 1.0, false, "");
        row(AlgebraWindow::SlopeTranslation, "SlopeTranslation", 74, "SLOPE and TRANSLATION", 0, 6, false, true, 1.28,
            false, "");
    }
    void frames() {
        QFETCH(int, window);
        QFETCH(QString, name);
        QFETCH(int, topic);
        QFETCH(QString, heading);
        QFETCH(int, triggers);
        QFETCH(int, inputs);
        QFETCH(bool, oncePerLoad);
        QFETCH(bool, clearsCalcbox);
        QFETCH(double, yScale);
        QFETCH(bool, hidesAnswers);
        QFETCH(QString, trigger0);
        const topics::kit::Frame& f = algebraFrame(AlgebraWindow(window));
        QCOMPARE(QString::fromUtf8(f.name), name);
        QCOMPARE(f.topicNumber, topic);
        QCOMPARE(QString::fromUtf8(f.heading), heading);
        QCOMPARE(f.triggers, triggers);
        QCOMPARE(f.inputs, inputs);
        QCOMPARE(f.defaults, oncePerLoad ? Defaults::OncePerLoad : Defaults::EveryChoice);
        QCOMPARE(f.clearsCalcbox, clearsCalcbox);
        QCOMPARE(f.xOffsetAfter, 0);
        QCOMPARE(f.yScaleAfter, yScale);
        QCOMPARE(f.hidesAnswers, hidesAnswers);
        QCOMPARE(QString::fromUtf8(f.triggerCaptions[0] ? f.triggerCaptions[0] : ""), trigger0);
    }

    void markers_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("expected");
        QTest::newRow("values and signs")
            << "{a} {*} {b} {/} {c}{^2} {1/4}" << true
            << "2 " + vb::Chr(215) + " (-3) " + vb::Chr(247) + " 0.50" + vb::Chr(178) + " " + vb::Chr(188);
        QTest::newRow("a result") << " = {r}" << true << " = 12";
        QTest::newRow("a failed result") << " = {s}" << false << QString();
    }
    void markers() {
        QFETCH(QString, pattern);
        QFETCH(bool, result);
        QFETCH(QString, expected);
        const Fill fill{.a = "2", .b = "(-3)", .c = "0.50", .r = QStringLiteral("12")};
        const QByteArray utf8 = pattern.toUtf8();
        const std::optional<QString> s = filled(utf8.constData(), fill);
        QCOMPARE(s.has_value(), result);
        if (result) QCOMPARE(*s, expected);
    }

    void results_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative in brackets") << -12.0 << "(-12)";
        QTest::newRow("two decimals") << 3.6 << "3.60";
        QTest::newRow("beyond single precision, held in double") << 1e39 << QStringLiteral("1E+39");
        QTest::newRow("infinite") << qInf() << QString();
        QTest::newRow("not a number") << std::nan("") << QString();
    }
    void results() {
        QFETCH(double, value);
        QFETCH(QString, text);
        const std::optional<QString> s = resultText(value);
        QCOMPARE(s.value_or(QString()), text);
    }
};

VOLTARUNE_TEST_CLASS(TestAlgebraFrame)
#include "test_algebra_frame.moc"
