// Data and address bus: the bits and texts of the bus values, and the limits of their entry.
#include <QtTest>
#include "support/TestMain.h"

#include "MicroTestSupport.h"
#include "support/Fixture.h"
#include "topics/micro/BusLogic.h"
#include "topics/micro/DataAddressBus.h"
#include "values/ValueEntry.h"

using topics::micro::DataAddressBus;

// The bit and hex functions are checked on their own, then the two pages that draw with them: page
// 0 for the 8-bit data bus and page 1 for the 16-bit address bus. Each page test makes its own
// ShellFixture before opening a page, so entries made in one row do not carry over to the next.
class TestDataAddressBus : public QObject {
    Q_OBJECT
private slots:
    void bits_data() {
        // Qt Test requires each row value to have the column's exact type, which is why the
        // numbers below carry the LL suffix.
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("hex");
        QTest::newRow("data default") << 32LL << 8 << "00100000"
                                      << "20";
        // 54 is 32 + 16 + 4 + 2, so bits 5, 4, 2 and 1 are set; in groups of four, 0011 and 0110
        // give hex 36.
        QTest::newRow("example code") << 54LL << 8 << "00110110"
                                      << "36";
        // Hex F6F6 is 15 * 4096 + 6 * 256 + 15 * 16 + 6 = 63222.
        QTest::newRow("address default") << 63222LL << 16 << "1111011011110110"
                                         << "F6F6";
        // The bit text is padded to the requested width but the hex text is not: zero gives
        // sixteen 0 digits and a single hex 0.
        QTest::newRow("zero") << 0LL << 16 << "0000000000000000"
                              << "0";
        QTest::newRow("top") << 65535LL << 16 << "1111111111111111"
                             << "FFFF";
    }
    void bits() {
        QFETCH(qlonglong, value);
        QFETCH(int, digits);
        QFETCH(QString, bits);
        QFETCH(QString, hex);
        QCOMPARE(topics::micro::bitsOf(value, digits), bits);
        QCOMPARE(topics::micro::hexDigits(value), hex);
        // Bit numbers count from the right, so bit 0 is the last character of the text and bit
        // digits - 1 the first. For 54, bit 0 is 0 and bit 1 is 1.
        QCOMPARE(topics::micro::bitAt(bits, 0), bits.back());
        QCOMPARE(topics::micro::bitAt(bits, digits - 1), bits.front());
    }

    void pagesShowTheirDefaults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("data bus") << 0 << "DATA/ADDRESS BUS:   Microprocessor Data Bus."
                                  << "Range 0-255=32"
                                  << QStringList{"Data value =  32", "10", "D 0", "D 7", "8-bit", "Data into CPU."};
        QTest::newRow("address bus") << 1 << "DATA/ADDRESS BUS:   Microprocessor Address Bus."
                                     << "Range 0-65535=63222"
                                     << QStringList{"Address in decimal =  63222", "Hexadecimal = F6F6", "A 15",
                                                    "Address out of CPU."};
    }
    void pagesShowTheirDefaults() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<DataAddressBus>(QStringLiteral("DataAddressBus"), page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), caption);
        // The whole list is compared, so a second value button on the page would fail the test as
        // well as a wrong text.
        QCOMPARE(pagecheck::shownValueButtons(w), QStringList{button});
        VERIFY_SHOWS_ALL(w->Picture1, shown);
    }

    // The data bits stand in the two devices at x 405 and 505, bit i at y 95 + 15i; only D5 is 1 at 32.
    void dataBitsOnEveryLine() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<DataAddressBus>(QStringLiteral("DataAddressBus"), 0);
        QVERIFY(w);
        for (int i = 0; i < 8; ++i) {
            const double y = (95 + 15 * i) * 1.28;
            const QString bit = i == 5 ? "1" : "0";
            QCOMPARE(microtest::lastTextAt(w, 465, y), bit);
            QCOMPARE(microtest::lastTextAt(w, 565, y), bit);
        }
    }

    void entriesAreLimited_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // The message ends with the limit of the page, so each row adds its own 255 or 65535.
        const QString limited = "Your input value is out of range and has been restricted to ";
        QTest::newRow("data 300") << 0 << "300"
                                  << "255" << limited + "255"
                                  << "Data value =  255";
        // 40000 is also beyond 32767, the largest signed 16-bit number, and must still be limited
        // to 255 with the same message.
        QTest::newRow("data 40000") << 0 << "40000"
                                    << "255" << limited + "255"
                                    << "Data value =  255";
        // Zero is the lower end of the range, so it is accepted as it stands without a message.
        QTest::newRow("data zero") << 0 << "0"
                                   << "0"
                                   << ""
                                   << "Data value =  0";
        // A half goes to the even neighbour: 6.5 becomes 6, where rounding halves up would give 7.
        QTest::newRow("data half to even") << 0 << "6.5"
                                           << "6"
                                           << ""
                                           << "Data value =  6";
        // The address page has the wider limit: 70000 is cut to 65535, whose sixteen 1 bits read
        // FFFF.
        QTest::newRow("address 70000") << 1 << "70000"
                                       << "65535" << limited + "65535"
                                       << "Hexadecimal = FFFF";
        QTest::newRow("address zero") << 1 << "0"
                                      << "0"
                                      << ""
                                      << "Hexadecimal = 0";
    }
    void entriesAreLimited() {
        QFETCH(int, page);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<DataAddressBus>(QStringLiteral("DataAddressBus"), page);
        pagecheck::verifyLimitedEntry(fx, w, 0, entry, label, message);
        VERIFY_SHOWS(w->Picture1, shown);
    }

    // The kind goes straight to the dialog: the current kind is left as it was.
    void kindLeavesCurrentKind() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<DataAddressBus>(QStringLiteral("DataAddressBus"), 0);
        QVERIFY(w);
        // The kind is set after the page opens and before the entry, so that a change made by the
        // entry itself would show in the comparison below.
        values::CurrentInputKind = QStringLiteral("HEX.");
        QVERIFY(microtest::enter(w, 0, "7"));
        QCOMPARE(values::CurrentInputKind, QStringLiteral("HEX."));
        // The entry must still take effect, so that an unchanged kind cannot come from an entry
        // that did nothing.
        QCOMPARE(w->DataValue, 7.);
    }
};

VOLTARUNE_TEST_CLASS(TestDataAddressBus)
#include "test_DataAddressBus.moc"
