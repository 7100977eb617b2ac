// The binary working of the binary-arithmetic pages, worked on digit texts without widgets.
#include <QtTest>
#include <cmath>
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
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("pad");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("integer");
        QTest::addColumn<QString>("fraction");
        QTest::addColumn<QString>("ones");
        QTest::newRow("default") << -56.125 << false << "1"
                                 << "111000"
                                 << "001"
                                 << "000111.110";
        QTest::newRow("zero") << 0.0 << false << "0"
                              << "0"
                              << ""
                              << "0";
        QTest::newRow("twelve") << 12.0 << false << "0"
                                << "1100"
                                << ""
                                << "1100";
        QTest::newRow("half") << 0.5 << false << "0"
                              << "0"
                              << "1"
                              << "0.1";
        QTest::newRow("tenth cut at 12") << 0.1 << false << "0"
                                         << "0"
                                         << "000110011001"
                                         << "0.000110011001";
        QTest::newRow("-5 padded") << -5.0 << true << "1"
                                   << "0101"
                                   << ""
                                   << "1010";
        QTest::newRow("-0.5 not padded") << -0.5 << true << "1"
                                         << "0"
                                         << "1"
                                         << "1.0";
        QTest::newRow("6.75") << 6.75 << true << "0"
                              << "0110"
                              << "11"
                              << "0110.11";
        QTest::newRow("exponent form large") << 1.5e10 << false << "0"
                                             << "1101111110000100011101011000000000"
                                             << ""
                                             << "1101111110000100011101011000000000";
        QTest::newRow("exponent form small") << 1.5e-5 << false << "0"
                                             << "0"
                                             << "000000000000"
                                             << "0.000000000000";
    }
    void signAndMagnitude() {
        QFETCH(double, value);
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

    // A decimal fraction ends in binary only when its denominator, in lowest terms, is a power of two: 0.125 =
    // 1/8 ends in three digits, 1/4096 in twelve; 0.1 = 1/10 and 0.99 = 99/100 go on, so their 12 digits are cut.
    void fractionEndsOrIsCut_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("cut");
        QTest::newRow("0.125 = 1/8 ends") << -56.125 << false;
        QTest::newRow("1/4096 ends in 12 digits") << 0.000244140625 << false;
        QTest::newRow("0.1 goes on") << 0.1 << true;
        QTest::newRow("99999.99 goes on") << 99999.99 << true;
        QTest::newRow("1/8192 needs 13 digits") << 0.0001220703125 << true;
    }
    void fractionEndsOrIsCut() {
        QFETCH(double, value);
        QFETCH(bool, cut);
        QCOMPARE(signMagnitude(value).fractionCut, cut);
    }

    void twos_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("ones");
        QTest::addColumn<QString>("twos");
        QTest::newRow("default") << -87.0 << "01010111"
                                 << "10101000"
                                 << "10101001";
        QTest::newRow("-1") << -1.0 << "00000001"
                            << "11111110"
                            << "11111111";
        QTest::newRow("-255") << -255.0 << "11111111"
                              << "00000000"
                              << "00000001";
        QTest::newRow("0") << 0.0 << "00000000"
                           << "00000000"
                           << "00000000";
        QTest::newRow("255") << 255.0 << "11111111"
                             << "11111111"
                             << "11111111";
    }
    void twos() {
        QFETCH(double, value);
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
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("binary");
        QTest::addColumn<QString>("bcd");
        QTest::newRow("default") << 45679.0 << "1011001001101111"
                                 << " 0100 0101 0110 0111 1001";
        QTest::newRow("zero") << 0.0 << "0"
                              << " 0000";
        QTest::newRow("largest") << 99999.0 << "11000011010011111"
                                 << " 1001 1001 1001 1001 1001";
    }
    void bcd() {
        QFETCH(double, value);
        QFETCH(QString, binary);
        QFETCH(QString, bcd);
        const BcdForm b = bcdForm(value);
        QCOMPARE(b.binary, binary);
        QCOMPARE(b.bcdText, bcd);
    }

    void addition_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("carries");
        QTest::newRow("defaults") << 251.0 << 37.0 << "11111011"
                                  << "00100101"
                                  << "100100000"
                                  << "11111111";
        QTest::newRow("8 and 25") << 8.0 << 25.0 << "11001"
                                  << "01000"
                                  << "100001"
                                  << "11000";
        QTest::newRow("1 and 1") << 1.0 << 1.0 << "0001"
                                 << "0001"
                                 << "0010"
                                 << "0001";
        QTest::newRow("15 and 1") << 15.0 << 1.0 << "1111"
                                  << "0001"
                                  << "10000"
                                  << "1111";
        QTest::newRow("1000 and 1000") << 1000.0 << 1000.0 << "1111101000"
                                       << "1111101000"
                                       << "11111010000"
                                       << "1111101000";
    }
    void addition() {
        QFETCH(double, a);
        QFETCH(double, b);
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
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("complement");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("discarded");
        QTest::newRow("defaults") << 251.0 << 37.0 << "11111011"
                                  << "11011011"
                                  << "111010110"
                                  << "11010110";
        // 37 - 251 = -214: no final carry, so the sum 00101010 is -214 in twos complement (256 - 42 = 214).
        QTest::newRow("smaller minus larger is negative") << 37.0 << 251.0 << "00100101"
                                                          << "00000101"
                                                          << "00101010"
                                                          << "00101010";
        QTest::newRow("equal") << 100.0 << 100.0 << "01100100"
                               << "10011100"
                               << "100000000"
                               << "00000000";
        QTest::newRow("255 and 1") << 255.0 << 1.0 << "11111111"
                                   << "11111111"
                                   << "111111110"
                                   << "11111110";
        // Above 255 the word widens to the larger number, so the discarded sum is the true difference.
        QTest::newRow("1000 and 37") << 1000.0 << 37.0 << "1111101000"
                                     << "1111011011"
                                     << "11111000011"
                                     << "1111000011";
        QTest::newRow("300 and 299") << 300.0 << 299.0 << "100101100"
                                     << "011010101"
                                     << "1000000001"
                                     << "000000001";
    }
    void subtraction() {
        QFETCH(double, a);
        QFETCH(double, b);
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
        QCOMPARE(w.negative, b > a);
        QCOMPARE(double(w.size.toInt(&ok, 2)), double(std::fabs(a - b)));
        QVERIFY(ok);
    }

    void defaultCarriesShowBlanks() { QCOMPARE(binarySubtraction(251, 37).result.carries, QStringLiteral("11111 11")); }

    // Binary floating point m x 2^e: a sign bit and nine fraction digits of fractional twos complement, a sign
    // bit and five digits of integer twos complement (-32 to 31); "- -" marks an exponent that does not fit.
    void floatingPoint_data() {
        QTest::addColumn<double>("mantissa");
        QTest::addColumn<double>("exponent");
        QTest::addColumn<QString>("ordinary");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<int>("e");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("binary");  // the normalised mantissa and its power of two
        // 233678000000 = 0.85007... x 2^38: 38 is beyond the exponent's 31.
        QTest::newRow("233.678E9") << 233.678 << 9.0 << "233678000000"
                                     << "0.233678" << 12 << "0 110110011 - -"
                                     << "0 110110011 - -"
                                     << "0.110110011 38";
        QTest::newRow("negative mantissa") << -233.678 << 9.0 << "233678000000"
                                           << "0.233678" << 12 << "1 001001101 - -"
                                           << "1 001001101 - -"
                                           << "-0.110110011 38";
        // 2.33678E-10 = 0.5018 x 2^-31: kept unnormalised below 1, every digit is lost.
        QTest::newRow("negative exponent") << 233.678 << -12.0 << "2.33678E-10"
                                           << "0.233678" << -9 << "0 000000000 0 00000"
                                           << "0 100000000 1 00001"
                                           << "0.1 -31";
        QTest::newRow("a tenth") << 0.1 << 0.0 << "0.1"
                                 << "0.1" << 0 << "0 000110011 0 00000"
                                 << "0 110011001 1 11101"
                                 << "0.110011001 -3";
        QTest::newRow("minus a tenth") << -0.1 << 0.0 << "0.1"
                                       << "0.1" << 0 << "1 111001101 0 00000"
                                       << "1 001100111 1 11101"
                                       << "-0.110011001 -3";
        QTest::newRow("13.25 = 1101.01") << 13.25 << 0.0 << "13.25"
                                         << "0.1325" << 2 << "0 110101000 0 00100"
                                         << "0 110101000 0 00100"
                                         << "0.110101 4";
        QTest::newRow("-13.25") << -13.25 << 0.0 << "13.25"
                                << "0.1325" << 2 << "1 001011000 0 00100"
                                << "1 001011000 0 00100"
                                << "-0.110101 4";
        // -0.5 is 1.1 x 2^0; normalised, its first digit differs from the sign bit: 1.0 x 2^-1.
        QTest::newRow("minus a half") << -0.5 << 0.0 << "0.5"
                                      << "0.5" << 0 << "1 100000000 0 00000"
                                      << "1 000000000 1 11111"
                                      << "-0.1 0";
        QTest::newRow("rounds to one") << 999.7 << 0.0 << "999.7"
                                       << "0.9997" << 3 << "0 111110011 0 01010"
                                       << "0 111110011 0 01010"
                                       << "0.111110011 10";
        QTest::newRow("zero") << 0.0 << 0.0 << "0"
                              << "0" << 0 << "0 000000000 0 00000"
                              << "0 000000000 0 00000"
                              << "0 0";
        QTest::newRow("too small: 2^-39") << 1.0 << -12.0 << "1E-12"
                                          << "0.1" << -11 << "0 000000000 0 00000"
                                          << "0 100011001 - -"
                                          << "0.100011001 -39";
        QTest::newRow("largest exponent 31") << 2.0 << 9.0 << "2000000000"
                                             << "0.2" << 10 << "0 111011100 0 11111"
                                             << "0 111011100 0 11111"
                                             << "0.1110111 31";
        QTest::newRow("256 exactly") << 2.56 << 2.0 << "256"
                                     << "0.256" << 3 << "0 100000000 0 01001"
                                     << "0 100000000 0 01001"
                                     << "0.1 9";
    }
    void floatingPoint() {
        QFETCH(double, mantissa);
        QFETCH(double, exponent);
        QFETCH(QString, ordinary);
        QFETCH(QString, normal);
        QFETCH(int, e);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, binary);
        const FloatingPoint f = topics::datastructures::floatingPoint(mantissa, exponent);
        QCOMPARE(f.ordinary, ordinary);
        QCOMPARE(f.normalMantissa, normal);
        QCOMPARE(f.exponent, e);
        const auto cells = [](const FloatRegister& r) {
            return QStringList({r.mantissaSign, r.mantissaBits, r.fits ? r.exponentSign : QStringLiteral("-"),
                                r.fits ? r.exponentBits : QStringLiteral("-")})
                .join(' ');
        };
        QCOMPARE(cells(f.first), first);
        QCOMPARE(cells(f.normal), second);
        QCOMPARE(f.binaryMantissa + u' ' + QString::number(f.binaryExponent), binary);
        // What the registers hold is the number, its magnitude cut after nine binary digits.
        for (const FloatRegister* r : {&f.first, &f.normal}) {
            QCOMPARE(r->fits, !r->exponentBits.isEmpty());
            bool ok = false;
            const double m = -double(r->mantissaSign == u'1') + r->mantissaBits.toInt(&ok, 2) / 512.0;
            QVERIFY(ok);
            const double held = std::ldexp(m, r->exponent);
            QVERIFY2(std::fabs(held) <= std::fabs(f.value) && (held == 0 || (held < 0) == (f.value < 0)),
                     qPrintable(QString::number(held)));
            if (r == &f.normal)
                QVERIFY(std::fabs(f.value - held) < std::ldexp(1.0, f.binaryExponent - 9) || f.value == 0);
        }
    }

    void fractionBitsOfTheRoundedLabel() {
        QCOMPARE(FractionBits(0.233678), QStringLiteral("0011101011100001"));
        QCOMPARE(FractionBits(0.9997), QString());
    }
};

VOLTARUNE_TEST_CLASS(TestBinaryWorking)
#include "test_binary_working.moc"
