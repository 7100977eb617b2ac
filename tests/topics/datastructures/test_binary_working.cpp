// The binary working of the binary-arithmetic pages, worked on digit texts without widgets.
#include <QtTest>
#include "support/TestMain.h"

#include "topics/datastructures/BinaryWorking.h"

using namespace topics::datastructures;

class TestBinaryWorking : public QObject {
    Q_OBJECT
private slots:
    void fixedPoint_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fixed");
        QTest::newRow("plain") << "-56.125"
                               << "-56.125";
        QTest::newRow("large") << "1.5E+10"
                               << "15000000000";
        QTest::newRow("small negative") << "-2.5E-05"
                                        << "-.000025";
        QTest::newRow("whole mantissa") << "3E+07"
                                        << "30000000";
    }
    void fixedPoint() {
        QFETCH(QString, text);
        QFETCH(QString, fixed);
        QCOMPARE(fixedPointText(text), fixed);
    }

    void signAndMagnitude_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("pad");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("integer");
        QTest::addColumn<QString>("fraction");
        QTest::addColumn<QString>("ones");
        QTest::newRow("default") << -56.125f << false << "1"
                                 << "111000"
                                 << "001"
                                 << "000111.110";
        QTest::newRow("zero") << 0.0f << false << "0"
                              << "0"
                              << ""
                              << "0";
        QTest::newRow("twelve") << 12.0f << false << "0"
                                << "1100"
                                << ""
                                << "1100";
        QTest::newRow("half") << 0.5f << false << "0"
                              << "0"
                              << "1"
                              << "0.1";
        QTest::newRow("tenth cut at 12") << 0.1f << false << "0"
                                         << "0"
                                         << "000110011001"
                                         << "0.000110011001";
        QTest::newRow("-5 padded") << -5.0f << true << "1"
                                   << "0101"
                                   << ""
                                   << "1010";
        QTest::newRow("-0.5 not padded") << -0.5f << true << "1"
                                         << "0"
                                         << "1"
                                         << "1.0";
        QTest::newRow("6.75") << 6.75f << true << "0"
                              << "0110"
                              << "11"
                              << "0110.11";
        QTest::newRow("exponent form large") << 1.5e10f << false << "0"
                                             << "1101111110000100011101011000000000"
                                             << ""
                                             << "1101111110000100011101011000000000";
        QTest::newRow("exponent form small") << 1.5e-5f << false << "0"
                                             << "0"
                                             << "000000000000"
                                             << "0.000000000000";
    }
    void signAndMagnitude() {
        QFETCH(float, value);
        QFETCH(bool, pad);
        QFETCH(QString, sign);
        QFETCH(QString, integer);
        QFETCH(QString, fraction);
        QFETCH(QString, ones);
        const SignMagnitude s = signMagnitude(value, pad);
        QCOMPARE(s.signBit, sign);
        QCOMPARE(s.integerBits, integer);
        QCOMPARE(s.fractionBits, fraction);
        QCOMPARE(s.hasFraction, !fraction.isEmpty());
        QCOMPARE(onesComplement(s), ones);
    }

    void twos_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("ones");
        QTest::addColumn<QString>("twos");
        QTest::newRow("default") << -87.0f << "01010111"
                                 << "10101000"
                                 << "10101001";
        QTest::newRow("-1") << -1.0f << "00000001"
                            << "11111110"
                            << "11111111";
        QTest::newRow("-255") << -255.0f << "11111111"
                              << "00000000"
                              << "00000001";
        QTest::newRow("0") << 0.0f << "00000000"
                           << "00000000"
                           << "00000000";
        QTest::newRow("255") << 255.0f << "11111111"
                             << "11111111"
                             << "11111111";
    }
    void twos() {
        QFETCH(float, value);
        QFETCH(QString, magnitude);
        QFETCH(QString, ones);
        QFETCH(QString, twos);
        const TwosComplement t = twosComplement(value);
        QCOMPARE(t.magnitude, magnitude);
        QCOMPARE(t.ones, ones);
        QCOMPARE(t.twos, twos);
        QCOMPARE(t.signBit, value < 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }

    void bcd_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("binary");
        QTest::addColumn<QString>("bcd");
        QTest::newRow("default") << 45679.0f << "1011001001101111"
                                 << " 0100 0101 0110 0111 1001";
        QTest::newRow("zero") << 0.0f << "0"
                              << " 0000";
        QTest::newRow("largest") << 99999.0f << "11000011010011111"
                                 << " 1001 1001 1001 1001 1001";
    }
    void bcd() {
        QFETCH(float, value);
        QFETCH(QString, binary);
        QFETCH(QString, bcd);
        const BcdForm b = bcdForm(value);
        QCOMPARE(b.binary, binary);
        QCOMPARE(b.bcdText, bcd);
    }

    void addition_data() {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("carries");
        QTest::newRow("defaults") << 251.0f << 37.0f << "11111011"
                                  << "00100101"
                                  << "100100000"
                                  << "11111111";
        QTest::newRow("8 and 25") << 8.0f << 25.0f << "11001"
                                  << "01000"
                                  << "100001"
                                  << "11000";
        QTest::newRow("1 and 1") << 1.0f << 1.0f << "0001"
                                 << "0001"
                                 << "0010"
                                 << "0001";
        QTest::newRow("15 and 1") << 15.0f << 1.0f << "1111"
                                  << "0001"
                                  << "10000"
                                  << "1111";
        QTest::newRow("1000 and 1000") << 1000.0f << 1000.0f << "1111101000"
                                       << "1111101000"
                                       << "11111010000"
                                       << "1111101000";
    }
    void addition() {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        QFETCH(QString, sum);
        QFETCH(QString, carries);
        const AdditionWork w = binaryAddition(a, b);
        QCOMPARE(w.top, top);
        QCOMPARE(w.bottom, bottom);
        QCOMPARE(w.result.sum, sum);
        QCOMPARE(w.result.carries, carries);
        QCOMPARE(w.first, std::max(a, b));
    }

    void subtraction_data() {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("complement");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("discarded");
        QTest::newRow("defaults") << 251.0f << 37.0f << "11111011"
                                  << "11011011"
                                  << "111010110"
                                  << "11010110";
        QTest::newRow("swapped") << 37.0f << 251.0f << "11111011"
                                 << "11011011"
                                 << "111010110"
                                 << "11010110";
        QTest::newRow("equal") << 100.0f << 100.0f << "01100100"
                               << "10011100"
                               << "100000000"
                               << "00000000";
        QTest::newRow("255 and 1") << 255.0f << 1.0f << "11111111"
                                   << "11111111"
                                   << "111111110"
                                   << "11111110";
        // Above 255 the word widens to the larger number, so the discarded sum is the true difference.
        QTest::newRow("1000 and 37") << 1000.0f << 37.0f << "1111101000"
                                     << "1111011011"
                                     << "11111000011"
                                     << "1111000011";
        QTest::newRow("300 and 299") << 300.0f << 299.0f << "100101100"
                                     << "011010101"
                                     << "1000000001"
                                     << "000000001";
    }
    void subtraction() {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(QString, first);
        QFETCH(QString, complement);
        QFETCH(QString, sum);
        QFETCH(QString, discarded);
        const SubtractionWork w = binarySubtraction(a, b);
        QCOMPARE(w.firstBits, first);
        QCOMPARE(w.complement, complement);
        QCOMPARE(w.result.sum, sum);
        QCOMPARE(w.discarded, discarded);
        bool ok = false;
        QCOMPARE(double(w.discarded.toInt(&ok, 2)), double(std::fabs(a - b)));
        QVERIFY(ok);
    }

    void defaultCarriesShowBlanks() { QCOMPARE(binarySubtraction(251, 37).result.carries, QStringLiteral("11111 11")); }

    void floatingPoint_data() {
        QTest::addColumn<double>("mantissa");
        QTest::addColumn<float>("exponent");
        QTest::addColumn<QString>("ordinary");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<int>("e");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("defaults") << 233.678 << 9.0f << "233678000000"
                                  << "0.233678" << 12 << "0 001110101 0 01100"
                                  << "0 111010100 0 01010";
        QTest::newRow("negative mantissa") << -233.678 << 9.0f << "233678000000"
                                           << "0.233678" << 12 << "1 110001011 0 01100"
                                           << "1 110001011 0 01100";
        QTest::newRow("negative exponent") << 233.678 << -12.0f << "2.33678E-10"
                                           << "0.233678" << -9 << "0 001110101 1 10111"
                                           << "0 111010100 1 10101";
        QTest::newRow("a tenth") << 0.1 << 0.0f << "0.1"
                                 << "0.1" << 0 << "0 000110011 0 00000"
                                 << "0 110011000 1 11101";
        QTest::newRow("rounds to one") << 999.7 << 0.0f << "999.7"
                                       << "0.9997" << 3 << "0 000000000 0 00011"
                                       << "0 000000000 1 11001";
        QTest::newRow("zero") << 0.0 << 0.0f << "0"
                              << "0" << 0 << "0 000000000 0 00000"
                              << "0 000000000 1 10110";
    }
    void floatingPoint() {
        QFETCH(double, mantissa);
        QFETCH(float, exponent);
        QFETCH(QString, ordinary);
        QFETCH(QString, normal);
        QFETCH(int, e);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const FloatingPoint f = topics::datastructures::floatingPoint(mantissa, exponent);
        QCOMPARE(f.ordinary, ordinary);
        QCOMPARE(f.normalMantissa, normal);
        QCOMPARE(f.exponent, e);
        QCOMPARE(QStringList({f.mantissaSign, f.mantissaBits, f.exponentSign, f.exponentBits}).join(' '), first);
        QCOMPARE(QStringList({f.mantissaSign, f.normalMantissaBits, f.normalSign, f.normalExponentBits}).join(' '),
                 second);
    }

    void fractionBitsOfTheRoundedLabel() {
        QCOMPARE(FractionBits(0.233678f), QStringLiteral("0011101011100001"));
        QCOMPARE(FractionBits(0.9997f), QString());
    }
};

VOLTARUNE_TEST_CLASS(TestBinaryWorking)
#include "test_binary_working.moc"
