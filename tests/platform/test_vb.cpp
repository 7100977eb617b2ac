// Runtime helpers: rounding, checked narrowing, Val, Windows-1252 and the random generator.
#include <QtTest>

#include <cstring>
#include <limits>

#include "platform/vb/Vb.h"
#include "support/TestCore.h"

using namespace vb;

// Checks the vb helpers against tables of fixed values and short call sequences. A slot ending in
// _data fills a table, and QtTest then runs the slot of the same name once per row, fetching the
// columns by name. init() runs before each of these calls, which is why skipAbsorbs can expect a
// count of exactly 1.
class TestVb : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::resetCore(); }

    void rounding_data() {
        QTest::addColumn<double>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("12.5 to even") << 12.5 << 12;
        QTest::newRow("17.5 to even") << 17.5 << 18;
        QTest::newRow("-2.5 to even") << -2.5 << -2;
        QTest::newRow("2.51 up") << 2.51 << 3;
        // The range applies to the rounded value: 32767.4 becomes 32767 and passes, while 32767.5
        // goes to the even 32768 and overflows.
        QTest::newRow("max") << 32767.4 << 32767;
        QTest::newRow("min") << -32768.0 << -32768;
    }
    void rounding() {
        QFETCH(double, in);
        QFETCH(int, out);
        QCOMPARE(int(checkedInt16(in)), out);
    }

    void overflowRaises_data() {
        QTest::addColumn<double>("in");
        QTest::newRow("above") << 32767.5;
        // By the half-to-even rule -32768.5 would still give -32768, so the value lies just past
        // the half.
        QTest::newRow("below") << -32768.6;
        QTest::newRow("nan") << std::nan("");
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
    }
    void overflowRaises() {
        QFETCH(double, in);
        try {
            checkedInt16(in);
            // QFAIL leaves the function here, so a call that raises nothing cannot pass.
            QFAIL("no error");
        } catch (const VbError& e) {
            QCOMPARE(e.code(), ErrorCode::Overflow);
        }
    }

    void skipAbsorbs() {
        bool after = false;
        // skip() returns false when its callable raises and true when it finishes; reaching the
        // next line proves that the error did not escape.
        QVERIFY(!skip([] { raise(ErrorCode::Overflow); }));
        after = true;
        QVERIFY(after);
        QCOMPARE(skippedCount(), 1);
        QVERIFY(skip([] {}));
    }

    void val_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("plain") << "12.5" << 12.5;
        // Blanks are dropped even between digits, leaving 12.5k, and reading stops at the k.
        QTest::newRow("blanks inside") << " 1 2 . 5k" << 12.5;
        QTest::newRow("trailing text") << "4.7kOhm" << 4.7;
        QTest::newRow("exponent") << "1.5E3" << 1500.0;
        QTest::newRow("lone E") << "2E" << 2.0;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("hex") << "&HFF" << 255.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("two points") << "1.2.3" << 1.2;
        // Up to four hex digits read as a signed 16-bit value, so FFFF is -1; a fifth digit makes
        // it 32 bits wide, so 10000 is 65536.
        QTest::newRow("hex Integer") << "&HFFFF" << -1.0;
        QTest::newRow("hex Long") << "&H10000" << 65536.0;
        QTest::newRow("hex Long sign") << "&HFFFFFFFF" << -1.0;
        QTest::newRow("hex past a Long") << "&H123456789ABCDEF0" << double(0x12345678);
        // Ten octal sevens are 30 bits; an eleventh would need 33, so the digits after the tenth
        // are ignored.
        QTest::newRow("octal past a Long") << "&O777777777777" << double(07777777777);
        // Past the double range an infinity, which no value entry stores; below its smallest magnitude 0.
        QTest::newRow("past the double range") << "1E400" << std::numeric_limits<double>::infinity();
        QTest::newRow("past the double range, negative") << "-1E400" << -std::numeric_limits<double>::infinity();
        QTest::newRow("below the smallest magnitude") << "1E-400" << 0.0;
        QTest::newRow("a long fraction below it") << "0." + QString(400, u'0') + "1" << 0.0;
        QTest::newRow("a long whole number past it")
            << "1" + QString(400, u'0') << std::numeric_limits<double>::infinity();
        // Mantissa and exponent count together: 0.001E312 is 1E309, above the largest double of
        // about 1.8E308.
        QTest::newRow("past it by its exponent") << "0.001E312" << std::numeric_limits<double>::infinity();
    }
    void val() {
        QFETCH(QString, in);
        QFETCH(double, out);
        // QCOMPARE allows doubles a small relative difference; valReadsTheNearestDouble compares
        // the bits.
        QCOMPARE(Val(in), out);
    }

    // A number reads as the double nearest to it, to the last bit, at the ends of the range too.
    void valReadsTheNearestDouble_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("leading plus") << "+2.5" << 2.5;
        QTest::newRow("many digits") << "0.1000000000000000055511151231257827" << 0.1;
        // 2^53 + 1 lies midway between two doubles, and the tie goes to the even mantissa.
        QTest::newRow("halfway, to even") << "9007199254740993" << 9007199254740992.0;
        // The last decimal breaks the tie upwards, so no digit may be dropped before rounding.
        QTest::newRow("just past halfway") << "9007199254740993.0000001" << 9007199254740994.0;
        QTest::newRow("smallest subnormal") << "4.9E-324" << std::numeric_limits<double>::denorm_min();
        QTest::newRow("largest double") << "1.7976931348623157E308" << std::numeric_limits<double>::max();
        QTest::newRow("a hundred digits") << "1" + QString(99, u'0') << 1e99;
        QTest::newRow("point first") << ".5E-1" << 0.05;
        QTest::newRow("negative zero") << "-0" << -0.0;
    }
    void valReadsTheNearestDouble() {
        QFETCH(QString, in);
        QFETCH(double, out);
        const double v = Val(in);
        // Comparing bytes also tells -0 from 0, which == does not.
        QVERIFY2(std::memcmp(&v, &out, sizeof v) == 0, qPrintable(QString::number(v, 'g', 17)));
    }

    void windows1252() {
        QCOMPARE(Chr(181), QString(QChar(0x00B5)));
        QCOMPARE(Chr(176), QStringLiteral("°"));
        QCOMPARE(Chr(128), QString(QChar(0x20AC)));
        // Asc returns the Windows-1252 code, 150, not the Unicode value 2013h of the decoded
        // character.
        QCOMPARE(Asc(Chr(150)), 150);
        // The A is written as \x41 because a plain A after \xB5 would be read as another hex
        // digit.
        QCOMPARE(decodeWindows1252(QByteArray("\xB5\x41", 2)), QString(QChar(0xB5)) + u'A');
        // The codes 0x80 to 0x9F are the ones that differ from Latin-1; an unassigned one keeps its code.
        QCOMPARE(decodeWindows1252(QByteArray("\x80\x81\x96\x9F\xFF", 5)),
                 QString::fromUtf16(u"\u20AC\u0081\u2013\u0178\u00FF"));
        QVERIFY_THROWS_EXCEPTION(VbError, Chr(256));
    }

    void rndIsSeedable() {
        Randomize(42);
        const float a = Rnd(), b = Rnd();
        // The same seed must replay the same draws in the same order.
        Randomize(42);
        QCOMPARE(Rnd(), a);
        QCOMPARE(Rnd(), b);
        for (int i = 0; i < 1000; ++i) {
            const float r = Rnd();
            QVERIFY(r >= 0.0f && r < 1.0f);
        }
    }
};

QTEST_GUILESS_MAIN(TestVb)
#include "test_vb.moc"
