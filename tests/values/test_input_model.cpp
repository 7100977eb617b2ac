// The value-entry rules without widgets: the kind table, keypad and keyboard, multipliers and what OK hands over.
#include "support/TestCore.h"

#include "platform/vb/Vb.h"
#include "values/Conversions.h"
#include "values/Formatting.h"
#include "values/InputKinds.h"
#include "values/InputModel.h"
#include "values/Units.h"

#include <QSet>

using namespace values;

namespace {

const QString mu = vb::Chr(181);
const QString x = vb::Chr(215);

// The captions of the enabled keys, "Delete" left out.
QString enabledKeys(const InputModel& m) {
    QString out;
    for (int k = 0; k < InputModel::kKeyCount; ++k)
        if (k != InputModel::kDeleteKey && m.keyEnabled(k)) out += InputModel::keyCaption(k);
    return out;
}

int keyOf(const QString& caption) {
    for (int k = 0; k < InputModel::kKeyCount; ++k)
        if (InputModel::keyCaption(k) == caption) return k;
    return -1;
}

// Presses keypad keys named by their captions; "~" stands for "Delete".
void press(InputModel& m, const QString& keys) {
    for (QChar c : keys) m.pressKey(c == QChar('~') ? InputModel::kDeleteKey : keyOf(QString(c)));
}

InputModel opened(const QString& kind) {
    InputModel m;
    m.open(QStringLiteral("Value"), kind);
    return m;
}

}  // namespace

class TestInputModel : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::resetCore(); }

    void tableHoldsEachKindOnce() {
        QCOMPARE(inputKindCount(), 41);
        QSet<QString> names;
        for (const auto& k : inputKinds()) {
            QVERIFY2(!names.contains(k.name), qPrintable(k.name));
            names.insert(k.name);
            QVERIFY2(k.format, qPrintable(k.name));
            QCOMPARE(findInputKind(k.name), &k);
        }
        QVERIFY(!findInputKind(QStringLiteral("resistance.")));  // compared exactly
        QCOMPARE(InputModel::keyCaption(18), QStringLiteral("Delete"));
        QCOMPARE(InputModel::keyCaption(19), QStringLiteral("G"));
        QCOMPARE(InputModel::keyCaption(38), QStringLiteral("Z"));
    }

    void multiplierButtons_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("captions");  // of the visible buttons
        QTest::addColumn<QStringList>("hiddenCaptions");
        QTest::newRow("resistance") << "Resistance." << QStringList{"Ohms", "kOhms", "Mohms"} << QStringList{};
        QTest::newRow("voltage") << "Voltage." << QStringList{"Volts", "mVolts", mu + "Volts"} << QStringList{};
        QTest::newRow("capacitance") << "Capacitance." << QStringList{mu + "F", "nF", "pF"} << QStringList{};
        QTest::newRow("weight") << "Weight." << QStringList{"grams", "kgrams"} << QStringList{"Command1"};
        QTest::newRow("integer") << "Integer No."
                                 << QStringList{"Integer No. " + x + " 1", "Integer No. " + x + " 10",
                                                "Integer No. " + x + " 100"}
                                 << QStringList{};
        QTest::newRow("money") << "Money."
                               << QStringList{"Currency " + x + " 1", "Currency " + x + " 10", "Currency " + x + " 100"}
                               << QStringList{};
        QTest::newRow("area") << "Area."
                              << QStringList{"Positive Decimal No. " + x + " 1", "Positive Decimal No. " + x + " 10",
                                             "Positive Decimal No. " + x + " 100"}
                              << QStringList{};
        QTest::newRow("joules") << "Joules."
                                << QStringList{"Decimal No. " + x + " 1", "Decimal No. " + x + " .1",
                                               "Decimal No. " + x + " .01"}
                                << QStringList{};
        QTest::newRow("angle") << "Angle." << QStringList{} << QStringList{"", "", ""};
        QTest::newRow("density") << "Density." << QStringList{} << QStringList{"Command1", "Command1", "Command1"};
        QTest::newRow("unknown") << "Ohms" << QStringList{"Command1", "Command1", "Command1"} << QStringList{};
    }
    void multiplierButtons() {
        QFETCH(QString, kind);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, hiddenCaptions);
        const InputModel m = opened(kind);
        QStringList visible, hidden;
        for (int b = 1; b <= 3; ++b) (m.multiplierVisible(b) ? visible : hidden) << m.multiplierCaption(b);
        QCOMPARE(visible, captions);
        QCOMPARE(hidden, hiddenCaptions);
        QVERIFY(!m.multipliersEnabled());
        QCOMPARE(m.hint(), QString());
    }

    void timeShowsItsHint() {
        QCOMPARE(opened(QStringLiteral("Time.")).hint(),
                 QStringLiteral("1 minute = 60 seconds\n1 hour = 3600 seconds."));
    }

    void keypadPerKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("keys");
        const QString all = QStringLiteral("0123456789ABCDEF.-GHIJKLMNOPQRSTUVWXYZ");
        QTest::newRow("voltage") << "Voltage."
                                 << "0123456789.-";
        QTest::newRow("unknown") << "Volts"
                                 << "0123456789.-";
        QTest::newRow("resistance") << "Resistance."
                                    << "0123456789.";
        QTest::newRow("positive decimal") << "Positive Decimal No."
                                          << "0123456789.";
        QTest::newRow("integer") << "Integer No."
                                 << "0123456789-";
        QTest::newRow("bytes") << "Bytes."
                               << "0123456789";
        QTest::newRow("binary") << "Binary No."
                                << "01";
        QTest::newRow("mixed binary") << "Mixed Binary No."
                                      << "01.";
        QTest::newRow("octal") << "Octal."
                               << "01234567.";
        QTest::newRow("hexadecimal") << "Hexadecimal."
                                     << "0123456789ABCDEF.";
        QTest::newRow("HEX") << "HEX."
                             << "0123456789ABCDEF";
        QTest::newRow("exponent") << "Exponent No."
                                  << "0123456789E.-";
        QTest::newRow("alpha") << "Alpha Numeric." << all;
    }
    void keypadPerKind() {
        QFETCH(QString, kind);
        QFETCH(QString, keys);
        const InputModel m = opened(kind);
        QCOMPARE(enabledKeys(m), keys);
        QCOMPARE(m.keyEnabled(InputModel::kDeleteKey), kind == QStringLiteral("Alpha Numeric."));
    }

    void typing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");  // '\b' is backspace
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("positive decimal drops -") << "Positive Decimal No."
                                                  << "12-.5"
                                                  << "12.5" << DecimalText(12.5, 0);
        QTest::newRow("binary drops 2") << "Binary No."
                                        << "12031"
                                        << "101"
                                        << "00000101";
        QTest::newRow("hexadecimal upper") << "Hexadecimal."
                                           << "ab"
                                           << "AB"
                                           << "ABh";
        QTest::newRow("HEX drops point") << "HEX."
                                         << "1.f"
                                         << "1F" << PaddedHexText(QStringLiteral("1F"));
        QTest::newRow("exponent") << "Exponent No."
                                  << "1x/ e3"
                                  << "1E3" << ScientificText(1000.0);
        QTest::newRow("integer drops point") << "Integer No."
                                             << "-1.5"
                                             << "-15" << DecimalText(-15.0, -1);
        QTest::newRow("current drops -") << "Current."
                                         << "-3"
                                         << "3" << CurrentText(3.0);
        QTest::newRow("voltage takes -") << "Voltage."
                                         << "-3"
                                         << "-3" << VoltageText(-3.0);
        QTest::newRow("alpha takes no letters") << "Alpha Numeric."
                                                << "ab1"
                                                << "1"
                                                << "1";
        QTest::newRow("octal") << "Octal."
                               << "1782"
                               << "172" << OctalText(172.0);
        QTest::newRow("backspace") << "Resistance."
                                   << "47\b"
                                   << "4" << ResistanceText(4.0);
        QTest::newRow("backspace on empty") << "Resistance."
                                            << "\b\b"
                                            << ""
                                            << "";
        QTest::newRow("sixteenth refused") << "Decimal No."
                                           << "1234567890123456"
                                           << "123456789012345" << DecimalText(123456789012345.0, 0);
        QTest::newRow("angle limited") << "Angle."
                                       << "400"
                                       << "400" << AngleText(360.0);
        QTest::newRow("not yet a number keeps") << "Voltage."
                                                << "5-"
                                                << "5-" << VoltageText(5.0);
    }
    void typing() {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QFETCH(QString, formatted);
        InputModel m = opened(kind);
        QVERIFY(!m.typeText(typed));
        QCOMPARE(m.entry(), entry);
        QCOMPARE(m.formatted(), formatted);
        QVERIFY(m.multipliersEnabled());
    }

    void discardedKeyStillEnablesMultipliers() {
        InputModel m = opened(QStringLiteral("Resistance."));
        m.typeText(QStringLiteral("x"));
        QCOMPARE(m.entry(), QString());
        QVERIFY(m.multipliersEnabled());
        QVERIFY(opened(QStringLiteral("Resistance.")).typeText(QStringLiteral("4\r7")));
    }

    void pastedTextIsFiltered_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("kept");
        QTest::newRow("binary") << "Binary No."
                                << "1"
                                << "1a102"
                                << "110";
        QTest::newRow("hex in the middle") << "HEX."
                                           << "12"
                                           << "1ab2"
                                           << "1AB2";
        QTest::newRow("keypad letters survive") << "Alpha Numeric."
                                                << "AB"
                                                << "AB7"
                                                << "AB7";
        QTest::newRow("limit") << "Decimal No."
                               << "12345678901234"
                               << "1234567890123456"
                               << "123456789012345";
        QTest::newRow("delete key") << "Voltage."
                                    << "123"
                                    << "13"
                                    << "13";
    }
    void pastedTextIsFiltered() {
        QFETCH(QString, kind);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, kept);
        QCOMPARE(opened(kind).acceptEdit(before, after), kept);
    }

    void keypad_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("keys");  // '~' is "Delete"
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<bool>("deleteEnabled");
        QTest::newRow("sign change") << "Voltage."
                                     << "12-"
                                     << "-12" << VoltageText(-12.0) << true;
        QTest::newRow("sign back") << "Voltage."
                                   << "12--"
                                   << " 12" << VoltageText(12.0) << true;
        QTest::newRow("sign of empty") << "Voltage."
                                       << "-"
                                       << " 0" << VoltageText(0.0) << true;
        QTest::newRow("current keeps sign key") << "Current."
                                                << "3-"
                                                << "-3" << CurrentText(-3.0) << true;
        QTest::newRow("exponent appends") << "Exponent No."
                                          << "1E-3"
                                          << "1E-3" << ScientificText(0.001) << true;
        QTest::newRow("disabled key ignored") << "Binary No."
                                              << "1291"
                                              << "11"
                                              << "00000011" << true;
        QTest::newRow("delete to empty") << "Resistance."
                                         << "4~"
                                         << ""
                                         << "" << false;
        QTest::newRow("not yet a number keeps") << "Exponent No."
                                                << "5E"
                                                << "5E" << ScientificText(5.0) << true;
        QTest::newRow("alpha letters") << "Alpha Numeric."
                                       << "AZ9"
                                       << "AZ9"
                                       << "AZ9" << true;
        QTest::newRow("fifteen at most") << "Decimal No."
                                         << "1234567890123456"
                                         << "123456789012345" << DecimalText(123456789012345.0, 0) << true;
        // A 16-bit word stopped at its fifteenth digit; a 32-bit word and its point fit.
        QTest::newRow("binary digits, 32 and a point at most")
            << "Mixed Binary No." << QString(34, u'1') << QString(33, u'1') << QString(33, u'1') << true;
    }
    void keypad() {
        QFETCH(QString, kind);
        QFETCH(QString, keys);
        QFETCH(QString, entry);
        QFETCH(QString, formatted);
        QFETCH(bool, deleteEnabled);
        InputModel m = opened(kind);
        press(m, keys);
        QCOMPARE(m.entry(), entry);
        QCOMPARE(m.formatted(), formatted);
        QCOMPARE(m.keyEnabled(InputModel::kDeleteKey), deleteEnabled);
    }

    void deleteAloneDoesNotEnableMultipliers() {
        InputModel m = opened(QStringLiteral("Alpha Numeric."));
        m.pressKey(InputModel::kDeleteKey);
        QVERIFY(!m.multipliersEnabled());
        m.pressKey(keyOf(QStringLiteral("A")));
        QVERIFY(m.multipliersEnabled());
    }

    void keyboardAndKeypadShareTheEntry() {
        // The entry is the value whichever way it was made.
        InputModel m = opened(QStringLiteral("Resistance."));
        press(m, QStringLiteral("47"));
        m.typeText(QStringLiteral("1"));
        QCOMPARE(m.entry(), QStringLiteral("471"));
        QCOMPARE(m.formatted(), ResistanceText(471.0));
        QCOMPARE(m.accept().label, ResistanceText(471.0));
    }

    void multipliers_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("kilo") << "Resistance."
                              << "4.7"
                              << "2"
                              << "4700" << ResistanceText(4700.0);
        QTest::newRow("no compounding") << "Resistance."
                                        << "4.7"
                                        << "23"
                                        << "4700000" << ResistanceText(4.7e6);
        QTest::newRow("back to entered") << "Resistance."
                                         << "4.7"
                                         << "231"
                                         << "4.7" << ResistanceText(4.7);
        QTest::newRow("micro") << "Voltage."
                               << "5"
                               << "3"
                               << "5E-06" << VoltageText(5e-6);
        QTest::newRow("nanofarads") << "Capacitance."
                                    << "10"
                                    << "2"
                                    << "0.01" << CapacitanceText(1e-8);
        QTest::newRow("joules compound") << "Joules."
                                         << "5"
                                         << "22"
                                         << "0.05" << EnergyText(0.05);
        QTest::newRow("joules restore") << "Joules."
                                        << "5"
                                        << "221"
                                        << "5" << EnergyText(5.0);
        QTest::newRow("weight") << "Weight."
                                << "2"
                                << "2"
                                << "2000" << MassText(2000.0);
        QTest::newRow("hidden button") << "Weight."
                                       << "2"
                                       << "3"
                                       << "2" << MassText(2.0);
        QTest::newRow("tens") << "Integer No."
                              << "7"
                              << "3"
                              << "700" << DecimalText(700.0, -1);
    }
    void multipliers() {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, buttons);
        QFETCH(QString, entry);
        QFETCH(QString, formatted);
        InputModel m = opened(kind);
        m.typeText(typed);
        for (QChar b : buttons) m.pressMultiplier(b.digitValue());
        QCOMPARE(m.entry(), entry);
        QCOMPARE(m.formatted(), formatted);
        QCOMPARE(m.accept().label, formatted);
    }

    void multipliersNeedAKeyFirst() {
        InputModel m = opened(QStringLiteral("Resistance."));
        m.pressMultiplier(2);
        QCOMPARE(m.entry(), QString());
    }

    void typingAfterAMultiplierContinuesTheEntry() {
        InputModel m = opened(QStringLiteral("Resistance."));
        m.typeText(QStringLiteral("4.7"));
        m.pressMultiplier(2);
        m.typeText(QStringLiteral("1"));
        QCOMPARE(m.entry(), QStringLiteral("47001"));
        QCOMPARE(m.formatted(), ResistanceText(47001.0));
        m.pressMultiplier(2);  // the new entry is now the entered value
        QCOMPARE(m.entry(), QStringLiteral("47001000"));
    }

    void accept_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");  // what the window reads
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");  // the first paragraph, empty for none
        const QString resistance = QStringLiteral("Zero resistance is a short-circuit and has been adjusted to 1 Ohm.");
        const QString voltage =
            QStringLiteral("To avoid calculation errors 0V is not allowed and has been adjusted to 1V.");
        QTest::newRow("resistance") << "Resistance."
                                    << "4.7"
                                    << "4.7" << ResistanceText(4.7) << "";
        QTest::newRow("zero resistance") << "Resistance."
                                         << "0"
                                         << "1" << ResistanceText(1.0) << resistance;
        QTest::newRow("point is zero") << "Resistance."
                                       << "."
                                       << "1" << ResistanceText(1.0) << resistance;
        QTest::newRow("zero voltage") << "Voltage."
                                      << "0.0"
                                      << "1" << VoltageText(1.0) << voltage;
        QTest::newRow("zero positive voltage") << "Positive Voltage."
                                               << "0"
                                               << "1" << VoltageText(1.0) << voltage;
        QTest::newRow("zero inductance") << "Inductance."
                                         << "0"
                                         << "1" << InductanceText(1.0)
                                         << "Zero inductance is a short-circuit and has been adjusted to 1H.";
        QTest::newRow("zero frequency")
            << "Frequency."
            << "0"
            << "1" << FrequencyText(1.0, 0)
            << "Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz.";
        QTest::newRow("zero capacitance")
            << "Capacitance."
            << "0"
            << "1E-06" << CapacitanceText(1e-6)
            << "Zero capacitance is an open-circuit and has been adjusted to 1" + mu + "F.";
        QTest::newRow("farads") << "Capacitance."
                                << "4.7"
                                << "4.7E-06" << CapacitanceText(4.7e-6) << "";
        QTest::newRow("zero current") << "Current."
                                      << "0"
                                      << "0" << CurrentText(0.0) << "";
        QTest::newRow("angle above") << "Angle."
                                     << "400"
                                     << "360" << AngleText(360.0) << "";
        QTest::newRow("angle below") << "Angle."
                                     << "-500"
                                     << "-360" << AngleText(-360.0) << "";
        QTest::newRow("positive angle") << "Positive Angle."
                                        << "400"
                                        << "360" << AngleText(360.0) << "";
        QTest::newRow("positive angle within") << "Positive Angle."
                                               << "300"
                                               << "300" << AngleText(300.0) << "";
        QTest::newRow("integer leading number") << "Integer No."
                                                << "12-3"
                                                << "12-3" << DecimalText(12.0, -1) << "";
        QTest::newRow("hex text") << "Hexadecimal."
                                  << "1f"
                                  << "1F"
                                  << "1Fh"
                                  << "";
        QTest::newRow("binary") << "Binary No."
                                << "110"
                                << "110"
                                << "00000110"
                                << "";
        QTest::newRow("unknown kind") << "Ohms"
                                      << "12"
                                      << "12"
                                      << "12"
                                      << "";
    }
    void accept() {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, message);
        InputModel m = opened(kind);
        m.typeText(typed);
        const InputModel::Acceptance a = m.accept();
        QVERIFY(a.write);
        QCOMPARE(a.entry, entry);
        QCOMPARE(a.label, label);
        if (message.isEmpty())
            QCOMPARE(a.message, QString());
        else
            QCOMPARE(a.message, message + QStringLiteral("\n\nSee CHANGING VALUES in 'Additional Information' "
                                                         "from Window Menu."));
    }

    void emptyEntryWritesNothing() {
        InputModel m = opened(QStringLiteral("Resistance."));
        QVERIFY(!m.accept().write);
    }

    void beyondSingleWritesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("written");
        QTest::newRow("largest single") << "Decimal No." << "3.4E+38" << true;
        QTest::newRow("beyond single") << "Decimal No." << "3.5E+38" << false;
        QTest::newRow("beyond single, negative") << "Resistance." << "-9E+90" << false;
        QTest::newRow("limited to the kind's top") << "Angle." << "9E+90" << true;
        QTest::newRow("no kind") << "" << "9E+90" << false;
    }
    void beyondSingleWritesNothing() {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(bool, written);
        InputModel m = opened(kind);
        m.setEntry(typed);
        QCOMPARE(m.accept().write, written);
    }

    void okFormatsTheEntryNotAnEarlierOpening() {
        InputModel m = opened(QStringLiteral("Resistance."));
        m.typeText(QStringLiteral("47"));
        m.open(QStringLiteral("Other"), QStringLiteral("Voltage."));
        QCOMPARE(m.formatted(), QString());
        press(m, QStringLiteral("."));
        QCOMPARE(m.accept().label, VoltageText(1.0));
    }
};

QTEST_MAIN(TestInputModel)
#include "test_input_model.moc"
