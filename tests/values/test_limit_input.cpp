// LimitInput: each mode's rule, the corrected value, the label text of the value's kind and the message.
#include <QtTest>

#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "support/TestCore.h"
#include "values/Conversions.h"
#include "values/Formatting.h"
#include "values/LimitInput.h"

using namespace values;

namespace {
const QString kRestricted = QStringLiteral("Your input value is out of range and has been restricted to ");
const QString kGreater = QStringLiteral("Your input value is out of range and must be at least ");
const QString kAtMost = QStringLiteral("Your input value is out of range and must be at most ");
const QString kGreaterOrEqual =
    QStringLiteral("Your input value is out of range and must be greater than or equal to ");
}  // namespace

class TestLimitInput : public QObject {
    Q_OBJECT

    struct Box {
        QString prompt;
        int buttons;
        QString title;
    };
    QList<Box> boxes;
    QStringList captions;
    int latchSets = 0;
    InputTarget target;

private slots:
    void init() {
        testsupport::resetCore();
        FullPrecision = false;
        HexDigitCount = 2;
        boxes.clear();
        captions.clear();
        latchSets = 0;
        forms::setMsgBoxResponder([this](const QString& prompt, int buttons, const QString& title) {
            boxes.append({prompt, buttons, title});
            return int(forms::vbOK);
        });
        target.setInputLatch = [this] { ++latchSets; };
        target.setCaption = [this](const QString& c) { captions.append(c); };
    }
    void cleanup() { forms::setMsgBoxResponder({}); }

    void modes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<double>("after");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::newRow("-1 above") << -1 << 100.0 << 150.0 << "Positive Decimal No." << true << 100.0 << "100"
                                  << kRestricted + "100";
        QTest::newRow("-1 negative") << -1 << 12.0 << -20.0 << "Voltage." << true << -12.0 << "-12V"
                                     << kRestricted + "-12V";
        QTest::newRow("-1 at the limit passes") << -1 << 100.0 << 100.0 << "Decimal No." << false << 100.0 << ""
                                                << "";
        QTest::newRow("-1 negative at the limit passes") << -1 << 100.0 << -100.0 << "Decimal No." << false
                                                         << -100.0 << "" << "";
        QTest::newRow("-1 a fraction at the limit passes") << -1 << 6.28 << 6.28 << "Decimal No." << false << 6.28
                                                           << "" << "";
        QTest::newRow("-1 negative fraction at the limit passes") << -1 << 6.28 << -6.28 << "Decimal No." << false
                                                                  << -6.28 << "" << "";
        QTest::newRow("2 a fraction at the limit passes") << 2 << 0.7 << 0.7 << "Decimal No." << false << 0.7 << ""
                                                          << "";
        QTest::newRow("1 is -1") << 1 << 360.0 << 400.0 << "Angle." << true << 360.0 << " 360°"
                                 << kRestricted + " 360°";
        QTest::newRow("0 zero counts positive") << 0 << 1.0 << 0.0 << "Resistance." << true << 1.0 << "1R"
                                                << kGreater + "1R";
        // -0.5 is already at least -1: a negative value must be at most minus the limit.
        QTest::newRow("0 negative: at most -1, not at least") << 0 << 1.0 << -0.5 << "Decimal No." << true << -1.0
                                                             << "(-1)" << kAtMost + "(-1)";
        QTest::newRow("0 at the limit passes") << 0 << 1.0 << -1.0 << "Decimal No." << false << -1.0 << "" << "";
        QTest::newRow("2 below") << 2 << 10.0 << 3.0 << "Frequency." << true << 10.0 << "10Hz"
                                 << kGreaterOrEqual + "10Hz";
        QTest::newRow("2 negative becomes the limit") << 2 << 10.0 << -3.0 << "Decimal No." << true << 10.0 << "10"
                                                      << kGreaterOrEqual + "10";
        QTest::newRow("2 negative beyond passes") << 2 << 10.0 << -30.0 << "Decimal No." << false << -30.0 << ""
                                                  << "";
        QTest::newRow("3 zero passes") << 3 << 0.0 << 0.0 << "Decimal No." << false << 0.0 << "" << "";
        QTest::newRow("3 negative") << 3 << 0.0 << -5.0 << "Decimal No." << true << 0.0 << "0"
                                    << kGreaterOrEqual + "0";
        QTest::newRow("4 negative, no message") << 4 << 0.0 << -5.0 << "Current." << true << 0.0
                                                << QStringLiteral("0A") << "";
        QTest::newRow("4 positive passes") << 4 << 0.0 << 5.0 << "Current." << false << 5.0 << "" << "";
        QTest::newRow("unknown kind writes the number") << -1 << 2.5 << 3.0 << "" << true << 2.5 << "2.5"
                                                        << kRestricted + "2.5";
    }
    void modes() {
        QFETCH(int, mode);
        QFETCH(double, limit);
        QFETCH(double, value);
        QFETCH(QString, kind);
        QFETCH(bool, limited);
        QFETCH(double, after);
        QFETCH(QString, label);
        QFETCH(QString, message);
        LimitInput(value, limit, mode, kind, target);
        QCOMPARE(value, after);
        QCOMPARE(latchSets, limited ? 1 : 0);
        QCOMPARE(captions, limited ? QStringList{label} : QStringList{});
        QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(boxes[0].prompt, message);
            QCOMPARE(boxes[0].buttons, int(forms::vbOKOnly));
            QCOMPARE(boxes[0].title, QStringLiteral("Input range limited."));
        }
    }

    // The caption is rewritten only after the user has answered the message.
    void captionFollowsTheMessage() {
        QStringList order;
        forms::setMsgBoxResponder([&](const QString&, int, const QString&) {
            order << "box";
            return int(forms::vbOK);
        });
        InputTarget t{[&] { order << "latch"; }, [&](const QString&) { order << "caption"; }};
        double v = 5.0;
        LimitInput(v, 1.0, -1, QStringLiteral("Decimal No."), t);
        QCOMPARE(order, (QStringList{"latch", "box", "caption"}));
    }

    // A double holds nine whole digits exactly, in the value, the label and the message.
    void doubleVariable_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("after");
        QTest::addColumn<QString>("label");
        QTest::newRow("above nine digits") << 1234567890.0 << 999999999.0 << "999999999";
        QTest::newRow("at nine digits passes") << 999999999.0 << 999999999.0 << "";
        QTest::newRow("a fraction above its limit") << 7.0 << 6.28 << "6.28";
    }
    void doubleVariable() {
        QFETCH(double, value);
        QFETCH(double, after);
        QFETCH(QString, label);
        LimitInput(value, after, -1, QStringLiteral("Positive Decimal No."), target);
        QCOMPARE(value, after);
        QCOMPARE(captions, label.isEmpty() ? QStringList{} : QStringList{label});
        QCOMPARE(boxes.size(), label.isEmpty() ? 0 : 1);
        if (!label.isEmpty()) QCOMPARE(boxes[0].prompt, kRestricted + label);
    }

    void sixteenBitVariable() {
        int16_t v = 300;
        LimitInput(v, 250.0, -1, QStringLiteral("Positive Integer No."), target);
        QCOMPARE(int(v), 250);
        QCOMPARE(captions, QStringList{"250"});
        v = 300;
        LimitInput(v, 249.5, -1, QStringLiteral("Integer No."), target);
        QCOMPARE(int(v), 250);  // a limit written into a 16-bit variable rounds half to even
    }

    void limitBeyond16BitsLeavesEverything() {
        int16_t v = -5;
        QVERIFY_THROWS_EXCEPTION(vb::VbError, LimitInput(v, 40000.0, 2, QStringLiteral("Decimal No."), target));
        QCOMPARE(int(v), -5);
        QCOMPARE(latchSets, 0);
        QVERIFY(boxes.isEmpty());
        QVERIFY(captions.isEmpty());
    }

    void emptyTargetIsSkipped() {
        double v = -5.0;
        LimitInput(v, 0.0, 3, QStringLiteral("Decimal No."), InputTarget{});
        QCOMPARE(v, 0.0);
        QCOMPARE(boxes.size(), 1);
    }

    void badArgumentsRaise_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("mode");
        QTest::newRow("mode 5") << 1.0 << 0.0 << 5;
        QTest::newRow("mode -2") << 1.0 << 0.0 << -2;
        QTest::newRow("value not a number") << std::nan("") << 1.0 << -1;
        QTest::newRow("limit not a number") << 1.0 << std::nan("") << -1;
    }
    void badArgumentsRaise() {
        QFETCH(double, value);
        QFETCH(double, limit);
        QFETCH(int, mode);
        QVERIFY_THROWS_EXCEPTION(vb::VbError, limitedValue(value, limit, mode));
    }

    void kindTexts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer rounds") << "Integer No." << 2.5 << "2.50";
        QTest::newRow("decimal keeps") << "Decimal No." << 2.5 << "2.5";
        QTest::newRow("temperature C") << "Temperature C." << 100.0 << "100°C";
        QTest::newRow("temperature F") << "Temperature F." << 100.0 << "100°F";
        QTest::newRow("binary") << "Binary No." << 101.0 << "00000101";
        QTest::newRow("hexadecimal") << "Hexadecimal." << 255.0 << "255h";
        QTest::newRow("HEX") << "HEX." << 5.0 << "05h";
        QTest::newRow("octal") << "Octal." << 17.0 << " 17o";
        QTest::newRow("exponent") << "Exponent No." << 12345.0 << "1.23E+04";
        QTest::newRow("cubed") << "Cubed." << 2.0 << "2cm³";
        QTest::newRow("money") << "Money." << 12.5 << "£12.50";
        QTest::newRow("alpha numeric") << "Alpha Numeric." << 0.5 << "0.5";
    }
    void kindTexts() {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(InputKindText(kind, value), text);
    }
};

QTEST_GUILESS_MAIN(TestLimitInput)
#include "test_limit_input.moc"
