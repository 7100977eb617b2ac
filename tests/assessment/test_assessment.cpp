// The self-assessment: random values, answer options, verdicts, every built generator, and the window's cycle.
#include <QtTest>

#include "assessment/Answers.h"
#include "assessment/Assessment.h"
#include "assessment/Subjects.h"
#include "contents/Dispatch.h"
#include "drawing/Context.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Random.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "support/Fixture.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <set>

using namespace assessment;

using Floats = std::vector<float>;
Q_DECLARE_METATYPE(Floats)

namespace {

QString micro() {
    return vb::Chr(181);
}

bool near(double a, double b) {
    return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}

// The texts of the answers 0 to n - 1, whichever options carry them.
QStringList answerTexts(const AnswerOptions& o) {
    const int n = o.twoOptions ? 2 : 4;
    QStringList out;
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i)
            if (o.optionAnswer[size_t(i)] == k) out << o.captions[size_t(i)];
    return out;
}

// The last text of a picture that is not the closing note.
QString lastSolutionText(const picture::PictureBox& calc) {
    QString last;
    for (const auto* op : calc.texts())
        if (op->text != roundingNote()) last = op->text;
    return last;
}

struct Built {
    Question question;
    QString lastLine;
    bool note = false;
    float yScale = 0;
};

Built build(int subjectNumber, RandomSource& random, bool newValues = true) {
    picture::PictureBox picture(nullptr, QStringLiteral("Picture1"));
    picture::PictureBox calc(nullptr, QStringLiteral("Calcbox"));
    picture.setPixelGeometry(0, 0, 385, 273);
    calc.setPixelGeometry(0, 0, 400, 264);
    KeptValues kept;
    Asking a(random, &picture, &calc, kept);
    a.NewValues = newValues;
    askSubject(subjectNumber, a);
    Built b{a.question, lastSolutionText(calc), false, drawing::YScale};
    for (const auto* op : calc.texts()) b.note = b.note || op->text == roundingNote();
    drawing::CurrentPicture = nullptr;
    return b;
}

using Formula = std::function<float(const Floats&)>;
using Format = QString (*)(float);

QString angle(float v) {
    return values::AngleText(v);
}
QString frequency(float v) {
    return values::FrequencyText(v, 0);
}
QString decimal(float v) {
    return values::DecimalText(v, -1);
}

constexpr float k = 0.017453292f;

float parallel(float a, float b, float c) {
    return 1 / (1 / a + 1 / b + 1 / c);
}

}  // namespace

class TestAssessment : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::resetProgramState(); }

    void randomiseValue_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<float>("value");
        QTest::addColumn<Floats>("draws");
        QTest::addColumn<bool>("newValues");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("resistance drawn")
            << "Resistance." << 470.0f << Floats{0.8028632f} << true << "612.35R" << 612.35;
        QTest::newRow("current drawn") << "Current." << 0.0055f << Floats{0.613234f} << true << "6.12mA" << 0.00612;
        QTest::newRow("current kept") << "Current." << 0.0055f << Floats{} << false << "5.50mA" << 0.0055;
        QTest::newRow("resistance kept") << "Resistance." << 470.123f << Floats{} << false << "470.12R" << 470.12;
        QTest::newRow("capacitance widened")
            << "Capacitance." << 25e-6f << Floats{0.99999994f} << true << "38.50" + micro() + "F" << 38.5e-6;
        QTest::newRow("capacitance lowest") << "Capacitance." << 1e-7f << Floats{0.0f} << true << "50nF" << 5e-8;
        QTest::newRow("integer lowest") << "Integer No." << 125.0f << Floats{0.0f} << true << "62" << 62.0;
        QTest::newRow("integer highest") << "Integer No." << 125.0f << Floats{0.99999994f} << true << "187" << 187.0;
        QTest::newRow("integer one") << "Integer No." << 1.0f << Floats{0.0f} << true << "0" << 0.0;
        QTest::newRow("zero default") << "Decimal No." << 0.0f << Floats{0.7f} << true << "3E-07" << 3e-7;
        QTest::newRow("logic one") << "Logic." << 0.0f << Floats{0.1f, 0.5f} << true << "1" << 1.0;
        QTest::newRow("logic zero") << "Logic." << 1.0f << Floats{0.9f, 0.49f} << true << "0" << 0.0;
        QTest::newRow("length") << "Length." << 50.0f << Floats{0.7246f} << true << "61.23cm" << 61.23;
        QTest::newRow("frequency prefix") << "Frequency." << 1500.0f << Floats{} << false << "1.50kHz" << 1500.0;
        QTest::newRow("micro prefix") << "Capacitance." << 25.5e-6f << Floats{} << false << "25.50" + micro() + "F"
                                      << 25.5e-6;
        QTest::newRow("angle") << "Phase." << 45.0f << Floats{} << false << " 45" + vb::Chr(176) << 45.0;
        QTest::newRow("time") << "Time." << 0.02f << Floats{} << false << "20ms" << 0.02;
        QTest::newRow("kind without rule") << "Power." << 2.0f << Floats{} << false << "" << 0.0;
    }

    void randomiseValue() {
        QFETCH(QString, kind);
        QFETCH(float, value);
        QFETCH(Floats, draws);
        QFETCH(bool, newValues);
        QFETCH(QString, text);
        QFETCH(double, expected);
        ScriptedRandom random(draws);
        QString out;
        RandomiseValue(random, kind, value, out, newValues);
        QCOMPARE(out, text);
        QVERIFY2(near(value, expected), qPrintable(QString::number(double(value), 'g', 9)));
    }

    void setAnswerOptions_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("in");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("two");
        QTest::addColumn<QStringList>("answers");
        const QString pound = vb::Chr(163);
        QTest::newRow("row 0") << "Resistance." << 1000.0 << "" << 0 << false
                               << QStringList{"1k", "900R", "750R", "500R"};
        QTest::newRow("row 5") << "Voltage." << 10.0 << "" << 5 << false << QStringList{"10V", "11V", "7.50V", "15V"};
        QTest::newRow("row 6") << "Current." << 0.01 << "" << 6 << false
                               << QStringList{"10mA", "9mA", "12.50mA", "15mA"};
        QTest::newRow("integer repeats") << "Integer No." << 3.0 << "" << 7 << false << QStringList{"3", "3", "3", "4"};
        QTest::newRow("binary rounds to even")
            << "Binary No." << 45.0 << "" << 7 << false << QStringList{"00101101", "00110010", "00111000", "01000100"};
        QTest::newRow("percentage") << "Percentage." << 12.5 << "" << 0 << false
                                    << QStringList{"12.50%", "11.25%", "9.38%", "6.25%"};
        QTest::newRow("money") << "Money." << 12.0 << "" << 0 << false
                               << QStringList{pound + "12", pound + "10.80", pound + "9", pound + "6"};
        QTest::newRow("money fraction") << "Money." << 12.5 << "" << 1 << false
                                        << QStringList{pound + "12.50", pound + "13.75", pound + "9.38",
                                                       pound + "6.25"};
        QTest::newRow("logic") << "Logic." << -1.0 << "" << 3 << true << QStringList{"X = 1", "X = 0"};
        QTest::newRow("adder") << "Adder." << 0.0 << "" << 3 << true << QStringList{"SUM = 0", "SUM = 1"};
        QTest::newRow("rectangular") << "Rectangular." << 0.0 << "8.49$+j8.49" << 0 << false
                                     << QStringList{"8.49+j8.49", "7.64+j7.64", "6.37+j6.37", "4.25+j4.25"};
        QTest::newRow("zero") << "Voltage." << 0.0 << "" << 2 << false
                              << QStringList{"0" + micro() + "V", "0" + micro() + "V", "0" + micro() + "V",
                                             "0" + micro() + "V"};
        QTest::newRow("unknown kind") << "Wavelength." << 5.0 << "" << 0 << false << QStringList{"", "", "", ""};
    }

    void setAnswerOptions() {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(QString, in);
        QFETCH(int, row);
        QFETCH(bool, two);
        QFETCH(QStringList, answers);
        ScriptedRandom random({(float(row) + 0.5f) / 8, 0.3f, 0.8f, 0.1f, 0.6f});
        AnswerOptions o;
        o.twoOptions = two;
        QString text = in;
        SetAnswerOptions(random, kind, value, text, QStringLiteral("Quantity"), o);
        QCOMPARE(answerTexts(o), answers);
        QCOMPARE(text, answers.front());
        QCOMPARE(o.label.value_or(QString()), QStringLiteral("Quantity"));
        QVERIFY(o.correctOption() >= 0);
        QCOMPARE(std::count(o.optionAnswer.begin(), o.optionAnswer.begin() + (two ? 2 : 4), 0), 1);
        if (two) QCOMPARE(o.captions[2], QString());
    }

    void signedBinaryAnswers_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("correct");
        QTest::newRow("two's complement") << "Twos Compliment." << -45.0 << "(1) 11010011";
        QTest::newRow("sign and magnitude") << "Magnitude." << -45.0 << "(1) 00101101";
        QTest::newRow("positive magnitude") << "Magnitude." << 45.0 << "(0) 00101101";
    }

    void signedBinaryAnswers() {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(QString, correct);
        ScriptedRandom random({0.1f, 0.7f, 0.2f});
        AnswerOptions o;
        QString text;
        SetAnswerOptions(random, kind, value, text, QStringLiteral("Binary"), o);
        QCOMPARE(text, correct);
        for (const QString& c : o.captions) QVERIFY2(c.startsWith(u'(') && c.size() == 12, qPrintable(c));
    }

    // The shuffle gives every order, and the correct answer lands on each option about equally often.
    void everyOrderIsPossible() {
        vb::fixRandomSequence(7);
        ProgramRandom random;
        std::set<std::array<int, 4>> orders;
        std::array<int, 4> correctAt{};
        const int runs = 2400;
        for (int i = 0; i < runs; ++i) {
            AnswerOptions o;
            double v = 10;
            QString text;
            SetAnswerOptions(random, QStringLiteral("Voltage."), v, text, QStringLiteral("Voltage"), o);
            orders.insert(o.optionAnswer);
            ++correctAt[size_t(o.correctOption())];
        }
        QCOMPARE(int(orders.size()), 24);
        for (int c : correctAt) QVERIFY2(c > runs / 4 - 100 && c < runs / 4 + 100, qPrintable(QString::number(c)));
    }

    void randomBit() {
        ScriptedRandom random({0.49f, 0.5f});
        QCOMPARE(RandomBit(random), QStringLiteral("0"));
        QCOMPARE(RandomBit(random), QStringLiteral("1"));
    }

    void verdicts_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("two");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("correct") << 0 << false << "Correct.";
        QTest::newRow("close") << 1 << false << "Close.";
        QTest::newRow("not quite") << 2 << false << "Not Quite.";
        QTest::newRow("wrong") << 3 << false << "Wrong.";
        QTest::newRow("two correct") << 0 << true << "Correct.";
        QTest::newRow("two wrong") << 1 << true << "Wrong.";
        QTest::newRow("outside") << 4 << false << "";
    }

    void verdicts() {
        QFETCH(int, answer);
        QFETCH(bool, two);
        QFETCH(QString, verdict);
        QCOMPARE(AnswerVerdict(answer, two).value_or(QString()), verdict);
    }

    // Each built subject, once with the defaults (every draw 0.5 keeps a default) and once with values varied:
    // the title, the question, one correct option whose value is the formula's for the values drawn, and the
    // worked solution's last line.
    void subjects_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("questionStart");
        QTest::addColumn<QString>("label");
        QTest::addColumn<Format>("format");
        QTest::addColumn<Formula>("formula");
        QTest::addColumn<double>("defaultAnswer");
        QTest::addColumn<QString>("lastLine");
        const QString x = vb::Chr(215), sq = vb::Chr(178), ph = vb::Chr(248);
        auto row = [](int s, const char* name) {
            return &QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(s).arg(name)));
        };
        *row(0, "ohm's law") << 0 << "Ohm's Law."
                             << "A current of 5.50mA flows through a 470R resistor."
                             << "Voltage." << Format(values::VoltageText)
                             << Formula([](const Floats& v) { return v[0] * v[1]; }) << 2.585
                             << "V = 0.005 " + x + " 470 = 2.59V";
        *row(1, "series") << 1 << "Resistors in Series."
                          << "Calculate the equivalent value of three resistors 2k,"
                          << "Resistance" << Format(values::ResistanceText)
                          << Formula([](const Floats& v) { return v[0] + v[1] + v[2]; }) << 16700.0
                          << "= 2000  + 4700 + 10000 = 16.70k";
        *row(2, "parallel") << 2 << "Resistors in Parallel."
                            << "Three resistors 1k, 15k and 220k are connected"
                            << "Resistance" << Format(values::ResistanceText)
                            << Formula([](const Floats& v) { return parallel(v[0], v[1], v[2]); }) << 933.52
                            << "= 933.52R";
        *row(3, "series parallel") << 3 << "Resistors in a Series Parallel Combination."
                                   << "Resistor R1, 1k is connected"
                                   << "Resistance" << Format(values::ResistanceText)
                                   << Formula([](const Floats& v) { return v[0] + v[1] * v[2] / (v[1] + v[2]); })
                                   << 6000.0 << "= 6k";
        *row(4, "branch currents") << 4 << "Branch Currents."
                                   << "Determine the individual branch currents"
                                   << "Voltage" << Format(values::VoltageText) << Formula([](const Floats& v) {
                                          const float vr3 = v[3] * ((v[0] + v[1]) * v[2]) / (v[0] + v[1] + v[2]);
                                          return (v[3] - vr3 / v[2]) * v[1];
                                      })
                                   << 5.4 << "VR2 = 450 " + x + " 0.012 = 5.40V";
        *row(5, "dc power") << 5 << "DC Power."
                            << "A current of 220mA is made to flow through a 1k resistor."
                            << "Power" << Format(values::PowerText)
                            << Formula([](const Floats& v) { return float(std::pow(double(v[0]), 2) * v[1]); }) << 48.4
                            << "Power P = 0.22 " + x + " 0.22 " + x + " 1000 = 48.40W";
        *row(6, "series power") << 6 << "Series Resistor Power."
                                << "Calculate the power rating of each individual"
                                << "Power" << Format(values::PowerText) << Formula([](const Floats& v) {
                                       return float(std::pow(double(v[0]), 2) * double(v[1] + v[2] + v[3]));
                                   })
                                << 175.0 << "0.50" + sq + " " + x + " 700 = 175W";
        *row(7, "parallel power") << 7 << "Parallel Resistor Power."
                                  << "A potential of 25V is applied across"
                                  << "Power" << Format(values::PowerText) << Formula([](const Floats& v) {
                                         return float(std::pow(double(v[0]), 2)) / parallel(v[1], v[2], v[3]);
                                     })
                                  << 0.8337 << "= 833.74mW";
        *row(8, "rms") << 8 << "RMS Voltage."
                       << "An alternating voltage sine waveform has an RMS value of 240V."
                       << "Voltage" << Format(values::VoltageText)
                       << Formula([](const Floats& v) { return float(v[0] / 0.707) * 2; }) << 678.93
                       << "Peak-to-Peak = 339.46 " + x + " 2 = 678.93V";
        *row(9, "angular") << 9 << "Angular Values."
                           << "A sine waveform occurs at a frequency of 100Hz"
                           << "Voltage" << Format(values::VoltageText)
                           << Formula([](const Floats& v) { return v[0] * std::sin(v[2] * k); }) << 100.0
                           << "V(" + ph + ") = 100 " + x + " SIn(90) = 100V";
        *row(10, "frequency") << 10 << "Frequency Measurement."
                              << "The period of one complete cycle of a sine"
                              << "Frequency" << Format(frequency) << Formula([](const Floats& v) { return 1 / v[0]; })
                              << 50.0 << "= 50Hz";
        *row(11, "period") << 11 << "Period of AC Sine Wave."
                           << "Calculate the period of one complete cycle"
                           << "Time" << Format(values::TimeText) << Formula([](const Floats& v) { return 1 / v[0]; })
                           << 0.004 << "= 2ms";
        *row(12, "ac ohm's law") << 12 << "AC Ohm's Law."
                                 << "A capacitor has a reactance Xc of 470R"
                                 << "Current" << Format(values::CurrentText)
                                 << Formula([](const Floats& v) { return v[1] / v[0]; }) << 0.26596 << "= 265.96mA";
        *row(13, "instantaneous") << 13 << "Instantaneous Voltages."
                                  << "A sine waveform with a peak voltage of 120V"
                                  << "Voltage" << Format(values::VoltageText)
                                  << Formula([](const Floats& v) { return v[0] * -std::cos(v[1] * k); }) << -60.0
                                  << "V @  60" + vb::Chr(176) + " = 120 " + x + " -Cos(60) = -60V";
        *row(14, "phasors") << 14 << "Capacitive and Inductive Current Phasors."
                            << "Two alternating currents"
                            << "Current" << Format(values::CurrentText) << Formula([](const Floats& v) {
                                   const double r = std::numbers::pi / 180;
                                   const float ra = float(v[0] * std::cos(v[2] * r)),
                                               ia = float(v[0] * std::sin(v[2] * r));
                                   const float rb = float(v[1] * std::cos(v[3] * r)),
                                               ib = float(v[1] * std::sin(v[3] * r));
                                   return std::sqrt((ra + rb) * (ra + rb) + (ia + ib) * (ia + ib));
                               })
                            << 0.7487 << "= 748.65mA";
        *row(15, "reactance") << 15 << "Capacitor, Voltage and Current Relationship."
                              << "Voltage is applied across"
                              << "Reactance" << Format(values::ResistanceText)
                              << Formula([](const Floats& v) { return v[1] / v[0]; }) << 200.0 << "= 200R";
        *row(16, "rcl") << 16 << "Series RCL Voltage Current Relationships."
                        << "The reactance of L is 47R"
                        << "Voltage" << Format(values::VoltageText)
                        << Formula([](const Floats& v) { return v[1] * v[0]; }) << 11.75
                        << "VL = 0.25 " + x + " 47 = 11.75V";
        *row(17, "rc series") << 17 << "RC Series Circuit."
                              << "A resistor and capacitor connected as shown"
                              << "Voltage" << Format(values::VoltageText)
                              << Formula([](const Floats& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1]); }) << 51.478
                              << "= 51.48V";
        *row(18, "rc parallel") << 18 << "RC Parallel Circuit."
                                << "A current of 500mA flows through a resistor"
                                << "Phase Angle" << Format(angle) << Formula([](const Floats& v) {
                                       return float(std::atan2(double(v[0]), double(v[1])) * 180 / std::numbers::pi);
                                   })
                                << 26.565 << "= 26.57" + vb::Chr(176);
        *row(19, "charging") << 19 << "Capacitor Charging."
                             << "A 470R resistor is connected in series"
                             << "Voltage" << Format(values::VoltageText)
                             << Formula([](const Floats& v) { return float(v[0] * 0.63); }) << 18.9
                             << "VC = 30 " + x + " .63 = 18.90V";
    }

    void subjects() {
        QFETCH(int, subject);
        QFETCH(QString, title);
        QFETCH(QString, questionStart);
        QFETCH(QString, label);
        QFETCH(Format, format);
        QFETCH(Formula, formula);
        QFETCH(double, defaultAnswer);
        QFETCH(QString, lastLine);
        for (const Floats& draws : {Floats{0.5f}, Floats{0.13f, 0.77f, 0.42f, 0.91f, 0.05f, 0.6f, 0.33f}}) {
            const bool defaults = draws.size() == 1;
            ScriptedRandom random(draws);
            const Built b = build(subject, random);
            const Question& q = b.question;
            QCOMPARE(q.QuestionTitle, ":   " + title);
            if (defaults) QVERIFY2(q.text.startsWith(questionStart), qPrintable(q.text));
            QVERIFY(!q.text.isEmpty());
            QCOMPARE(q.options.label.value_or(QString()), label);
            const int correct = q.options.correctOption();
            QVERIFY(correct >= 0);
            const float expected = formula(q.varied);
            if (defaults)
                QVERIFY2(std::fabs(expected - defaultAnswer) <= 1e-4 * std::fabs(defaultAnswer),
                         qPrintable(QString::number(double(expected), 'g', 9)));
            QCOMPARE(q.options.captions[size_t(correct)], format(expected));
            QCOMPARE(q.answerText, format(expected));
            QCOMPARE(int(std::count(q.options.captions.begin(), q.options.captions.end(), q.answerText)), 1);
            if (defaults)
                QCOMPARE(b.lastLine, lastLine);
            else
                QVERIFY(!b.lastLine.isEmpty());
            QVERIFY(b.note);
            QCOMPARE(b.yScale, kDefaultYScale);
        }
    }

    // The electronics subjects beyond the first twenty: each offers its answer once, as the formula gives it for the
    // values drawn, and gives the answer of its defaults.
    void electronicsSubjects_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<Format>("format");
        QTest::addColumn<Formula>("formula");
        QTest::addColumn<double>("defaultAnswer");
        const double pi = std::numbers::pi;
        const float twoPi = 2 * std::numbers::pi_v<float>;
        auto row = [](int s, const char* title, const char* label, Format format, Formula formula, double answer) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(s).arg(QString::fromUtf8(title))))
                << s << QString::fromUtf8(title) << QString::fromUtf8(label) << format << formula << answer;
        };
        row(
            20, "Calculating Capacitor Value.", "Capacitance", values::CapacitanceText,
            [](const Floats& v) { return float(double(float(double(v[0]) * v[2] / (double(v[1]) * 1.13))) * 1e-12); },
            9.2183e-10);
        row(
            21, "Calculating Capacitor Charging Current.", "Current", values::CurrentText,
            [](const Floats& v) { return v[0] * v[1] / v[2]; }, 0.0125);
        row(
            22, "Calculating RC Time Constant.", "Time Constant", values::TimeText,
            [](const Floats& v) { return v[1] * v[2]; }, 0.047);
        row(
            23, "Capacitor Reactance.", "Reactance", values::ResistanceText,
            [](const Floats& v) { return float(1 / (2 * 3.1416 * double(v[1]) * double(v[0]))); }, 0.1421);
        row(
            24, "Capacitors in Parallel.", "Capacitance", values::CapacitanceText,
            [](const Floats& v) { return v[0] + v[1] + v[2]; }, 31.3e-6);
        row(
            25, "RL Series Impedance.", "Impedance", values::ResistanceText,
            [twoPi](const Floats& v) {
                const float xl = twoPi * v[2] * v[0];
                return std::sqrt(xl * xl + v[1] * v[1]);
            },
            915.29);
        row(
            26, "RCL Parallel Impedance.", "Impedance", values::ResistanceText,
            [twoPi](const Floats& v) {
                const float xc = 1 / (twoPi * v[0] * v[2]), xl = twoPi * v[0] * v[3], r = v[1];
                return xl * r * xc / std::sqrt((xl - xc) * (xl - xc) * r * r + xl * xl * xc * xc);
            },
            20.599);
        row(
            27, "Wavelength to Frequency.", "Frequency", frequency, [](const Floats& v) { return 300000000 / v[0]; },
            200000);
        row(
            28, "Symmetrical T Attenuator.", "Impedance.", values::ResistanceText,
            [](const Floats& v) { return std::sqrt(v[0] * v[0] + 2 * v[0] * v[1]); }, 545.44);
        row(
            29, "Band Stop Passive Filter.", "Frequency", frequency,
            [](const Floats& v) { return 1 / float(2 * 3.1415927 * std::sqrt(double(v[0]) * double(v[2]))); }, 711.76);
        row(
            30, "Finding the Q of a Tuned Circuit.", "Q factor.", decimal,
            [](const Floats& v) {
                const float fr = 1 / float(2 * 3.142 * std::sqrt(double(v[1]) * double(v[0])));
                return float(2 * 3.1415927 * double(fr) * double(v[1])) / v[2];
            },
            15.809);
        row(
            31, "RC Series Power.", "VoltAmperes", values::ApparentPowerText,
            [](const Floats& v) {
                const float vr = v[1] * v[3], vc = 1 / float(double(v[2]) * 6.28 * double(v[0])) * v[3];
                return std::sqrt(vr * vr + vc * vc) * v[3];
            },
            0.4712);
        row(
            32, "Half Wave Rectifier.", "Ripple Voltage.", values::VoltageText,
            [](const Floats& v) { return v[0] / (v[2] + v[3]) / (v[1] * 50); }, 3.026);
        row(
            33, "Zener Diode Series Resistor.", "Resistance", values::ResistanceText,
            [](const Floats& v) { return (v[2] - v[3]) / (v[1] + v[0]); }, 759.2);
        row(
            34, "Transformer Turns Ratio.", "Secondary Turns", decimal, [](const Floats& v) { return v[1] * v[2]; },
            5000);
        row(
            35, "Variable Voltage Regulator.", "Voltage out", values::VoltageText,
            [](const Floats& v) { return float((double(v[0]) / 240 + 1) * 1.25); }, 9.0625);
        row(
            36, "Light Emitting Diode.", "Forward Current", values::CurrentText,
            [](const Floats& v) { return float(5 - 1.7) / v[0]; }, 0.007021);
        row(
            37, "Transistor Configurations.", "Current Gain", decimal,
            [](const Floats& v) { return v[0] / std::min(v[1], v[0]); }, 100);
        row(
            38, "DC Transistor Amplifier.", "VCE", values::VoltageText,
            [](const Floats& v) { return float(v[1] - v[1] / 3.33) - float(v[1] / 6.66); }, 6.5946);
        row(
            39, "AC Load Line.", "Slope", values::AmpsPerVoltAnswerText,
            [](const Floats& v) {
                const float vc = float(v[1] - v[1] / 3.33);
                const float rc = float((double(v[1]) - double(vc)) / (0.98 * double(v[0])));
                return float(std::floor(1e6 / double(rc)) / 1e6);
            },
            0.013597);
        row(
            40, "Stage Gain.", "Stage Gain.", decimal, [](const Floats& v) { return v[2] / v[0]; }, 125);
        row(
            41, "Push Pull Output Stage.", "Power Output", values::PowerText,
            [](const Floats& v) { return (v[0] + v[0]) * (v[0] + v[0]) / (8 * v[1]); }, 18);
        row(
            42, "Input Impedance.", "Input Impedance", values::ResistanceText,
            [](const Floats& v) { return (v[0] + 1) * v[1]; }, 48320);
        row(
            43, "Common Emitter Amplifier.", "Emitter Current", values::CurrentText,
            [](const Floats& v) { return float(double(v[1] * (12 / (v[0] + v[1]))) - 0.6) / v[3]; }, 0.0009652);
        row(
            44, "FET Automatic Biasing.", "Source Voltage.", values::VoltageText,
            [](const Floats& v) { return v[0] * v[1]; }, 0.2585);
        row(
            45, "Inverting Op-Amp.", "Output Voltage.", values::VoltageText,
            [](const Floats& v) { return -(v[2] * (v[0] / v[1])); }, -2.5);
        row(
            46, "Non-Inverting Operational Amplifier.", "Voltage Gain.", decimal,
            [](const Floats& v) { return v[0] / v[1] + 1; }, 11);
        row(
            47, "Integrator Operational Amplifier.", "Voltage out @ t", values::VoltageText,
            [](const Floats& v) {
                const float cr = v[2] * v[1];
                return -((1 / (v[2] * v[1])) * v[0] * float(double(cr) * 0.2));
            },
            -0.5);
        row(
            48, "Differential Operational Amplifier.", "Output Voltage.", values::VoltageText,
            [](const Floats& v) { return v[3] / v[2] * (v[1] - v[0]); }, 2);
        row(
            49, "Summing Amplifier.", "Output Voltage.", values::VoltageText,
            [](const Floats& v) { return -((v[0] + v[1] + v[2]) * (v[4] / v[3])); }, -6);
        Q_UNUSED(pi);
    }

    void electronicsSubjects() {
        QFETCH(int, subject);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(Format, format);
        QFETCH(Formula, formula);
        QFETCH(double, defaultAnswer);
        // The first run keeps the defaults (no new values), the second draws new ones.
        for (const Floats& draws : {Floats{0.5f}, Floats{0.13f, 0.77f, 0.42f, 0.91f, 0.05f, 0.6f, 0.33f}}) {
            ScriptedRandom random(draws);
            const Built b = build(subject, random, draws.size() > 1);
            const Question& q = b.question;
            QCOMPARE(q.QuestionTitle, ":   " + title);
            QVERIFY(!q.text.isEmpty());
            QCOMPARE(q.options.label.value_or(QString()), label);
            const int correct = q.options.correctOption();
            QVERIFY(correct >= 0);
            const float expected = formula(q.varied);
            if (draws.size() == 1)
                QVERIFY2(std::fabs(expected - defaultAnswer) <= 2e-4 * std::fabs(defaultAnswer),
                         qPrintable(QString::number(double(expected), 'g', 9)));
            QCOMPARE(q.options.captions[size_t(correct)], format(expected));
            QCOMPARE(q.answerText, format(expected));
            QVERIFY(!b.lastLine.isEmpty());
            QVERIFY(b.note);
        }
    }

    // Without any earlier question, the Q of the tuned circuit rests on its own resistance.
    void tunedCircuitOnFreshStart() {
        ScriptedRandom random({0.5f});
        const Built b = build(30, random, false);
        QCOMPARE(b.question.answerText, values::DecimalText(15.809f, -1));
        QVERIFY(b.question.text.contains(QStringLiteral("158.09R")));
    }

    // A source that never gives a working stage: the common-emitter question stops drawing and uses its defaults.
    void commonEmitterGivesUp() {
        ScriptedRandom random({0.9999f, 0.0f, 0.5f, 0.5f});
        const Built b = build(43, random);
        QCOMPARE(b.question.varied, (Floats{100000, 15000, 5600, 1000}));
        const float VE = float(double(15000 * (12.0f / 115000)) - 0.6);
        QCOMPARE(b.question.answerText, values::CurrentText(VE / 1000));
    }

    void engineSettings_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<float>("yScale");
        QTest::addColumn<bool>("note");
        QTest::newRow("flip-flop") << 56 << 1.25f << false;
        QTest::newRow("pythagoras") << 65 << 1.0f << true;
        QTest::newRow("fractions") << 78 << 1.28f << false;
        QTest::newRow("outside") << 94 << 1.28f << true;
    }

    void engineSettings() {
        QFETCH(int, subject);
        QFETCH(float, yScale);
        QFETCH(bool, note);
        drawing::ZoomStep = 2;
        ScriptedRandom random({0.5f});
        const Built b = build(subject, random);
        QCOMPARE(b.yScale, yScale);
        QCOMPARE(b.note, note);
        QCOMPARE(drawing::ZoomStep, 2.0f);
    }

    // One pick from the contents asks one question; each option shows its verdict and the solution; "New Values."
    // asks again on the same subject.
    void windowCycle() {
        testsupport::ShellFixture fx(true, 99);
        bool blank = false;
        contents::Contents(959, blank);
        contents::setUpCurrentForm();
        auto* w = dynamic_cast<Assessment*>(shell::CurrentForm);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("Self Assessment Questions :   Ohm's Law."));
        QCOMPARE(w->SSFrame3->title(), QStringLiteral("Question No. 1."));
        QCOMPARE(w->SSFrame1->title(), QStringLiteral("Select 'Voltage.'"));
        QVERIFY(!w->SSFrame2->isEnabled());

        // The same seed, one build: the question on show is the first one drawn.
        vb::fixRandomSequence(99);
        ProgramRandom random;
        const Built once = build(0, random);
        QCOMPARE(w->Label1->text(), once.question.text);

        QStringList verdicts;
        for (int i = 0; i < 4; ++i) {
            w->SSOption1[size_t(i)]->click();
            verdicts << w->Label2->text();
            QVERIFY(w->SSFrame2->isEnabled());
            QCOMPARE(w->Picture2->image(), w->Calcbox->image());
        }
        verdicts.sort();
        QCOMPARE(verdicts, (QStringList{"Close.", "Correct.", "Not Quite.", "Wrong."}));

        const QString first = w->Label1->text();
        w->NewVals->click();
        QVERIFY(w->Label2->text().isEmpty());
        QVERIFY(!w->SSFrame2->isEnabled());
        QVERIFY(w->Label1->text() != first);
        QCOMPARE(w->SSFrame3->title(), QStringLiteral("Question No. 1."));
        for (const auto& o : w->SSOption1) {
            QVERIFY(!o->isChecked());
            QVERIFY(!o->text().isEmpty());
        }
    }

    // A subject without a generator yet opens with the window reset and no question.
    void subjectWithoutGenerator() {
        testsupport::ShellFixture fx(true);
        bool blank = false;
        contents::Contents(959 + 93, blank);
        contents::setUpCurrentForm();
        auto* w = dynamic_cast<Assessment*>(shell::CurrentForm);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("Self Assessment Questions "));
        QCOMPARE(w->SSFrame3->title(), QStringLiteral("Question No. 94."));
        QVERIFY(w->Label1->text().isEmpty());
    }

    void draw3dLine() {
        picture::PictureBox pic(nullptr, QStringLiteral("Picture1"));
        pic.setPixelGeometry(0, 0, 385, 273);
        drawing::CurrentPicture = &pic;
        drawing::YScale = 1.28f;
        Assessment::Draw3dLine(100, 4, 2);
        QCOMPARE(int(pic.drawLog().size()), 1);
        const auto& op = pic.drawLog().front();
        QCOMPARE(op.width, 2);
        QCOMPARE(op.p1, QPointF(30, 128));
        QCOMPARE(op.p2, QPointF(340, 128));
        QCOMPARE(pic.DrawWidth, 1);
        drawing::CurrentPicture = nullptr;
    }
};

QTEST_MAIN(TestAssessment)
#include "test_assessment.moc"
