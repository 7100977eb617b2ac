// The arithmetic of the data-files pages, without widgets: index lookup, hashed addresses, bucket location,
// check digits, parity and the packet polynomial.
#include <QtTest>
#include "support/TestMain.h"

#include "topics/datastructures/DataFileWork.h"

using namespace topics::datastructures;

class TestDataFileWork : public QObject {
    Q_OBJECT
private slots:
    void indexLookup_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("cylinder");
        QTest::addColumn<int>("surface");
        QTest::addColumn<int>("sector");
        QTest::newRow("default") << 452 << 2 << 2 << 4;
        QTest::newRow("first") << 1 << 0 << 0 << 0;
        QTest::newRow("21") << 21 << 0 << 1 << 0;
        QTest::newRow("200") << 200 << 0 << 9 << 7;
        QTest::newRow("201") << 201 << 1 << 0 << 0;
        QTest::newRow("last") << 2000 << 9 << 9 << 7;
    }
    void indexLookup() {
        QFETCH(int, key);
        QFETCH(int, cylinder);
        QFETCH(int, surface);
        QFETCH(int, sector);
        const IndexPlace p = indexPlace(key);
        QCOMPARE(p.cylinder, cylinder);
        QCOMPARE(p.surface, surface);
        QCOMPARE(p.sector, sector);
        QVERIFY(sectorFirstKey(p.firstKey, sector) <= key && key <= sectorLastKey(p.firstKey, sector));
    }

    void sectorsCoverTheSurfaceOnce() {
        int next = 41;
        for (int n = 0; n < 8; ++n) {
            QCOMPARE(sectorFirstKey(41, n), next);
            QVERIFY(sectorLastKey(41, n) >= sectorFirstKey(41, n));
            next = sectorLastKey(41, n) + 1;
        }
        QCOMPARE(next, 61);
    }

    void hashing() {
        QCOMPARE(hashKey("45", "03", "67"), QStringLiteral("450367"));
        QCOMPARE(hashSquare("450367"), QStringLiteral(" 202830434689"));
        QCOMPARE(hashAddress("450367"), QStringLiteral("434689"));
        QCOMPARE(hashKey("5", "03", "7"), QStringLiteral("005037"));
    }

    // The division method's address is the remainder, 0 to the prime less one; the quotient is only the working.
    void divisionHashing_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("quotient");
        QTest::addColumn<int>("remainder");
        QTest::newRow("500388 = 879 x 569 + 237, address the remainder") << "500388" << 879 << 237;
        QTest::newRow("a multiple of the prime, address 0") << "001138" << 2 << 0;
        QTest::newRow("key below the prime") << "000568" << 0 << 568;
    }
    void divisionHashing() {
        QFETCH(QString, key);
        QFETCH(int, quotient);
        QFETCH(int, remainder);
        const DivisionHash h = divisionHash(key, 569);
        QCOMPARE(int(h.quotient), quotient);
        QCOMPARE(int(h.remainder), remainder);
    }

    void bucket_data() {
        QTest::addColumn<double>("search");
        QTest::addColumn<double>("firstBucket");
        QTest::addColumn<double>("records");
        QTest::addColumn<double>("firstKey");
        QTest::addColumn<int>("bucket");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("location");  // as the worked line shows it: its whole part is the bucket
        QTest::newRow("defaults") << 1234.0 << 125.0 << 12.0 << 100.0 << 219 << 7 << "219.50";
        QTest::newRow("worked example") << 12764.0 << 1200.0 << 10.0 << 1425.0 << 2333 << 10 << "2333.90";
        QTest::newRow("first key") << 100.0 << 125.0 << 12.0 << 100.0 << 125 << 1 << "125.00";
        QTest::newRow("97 of 100") << 197.0 << 1.0 << 100.0 << 100.0 << 1 << 98 << "1.97";
        QTest::newRow("97 of 100 from bucket 125") << 197.0 << 125.0 << 100.0 << 100.0 << 125 << 98 << "125.97";
        QTest::newRow("last of 20000") << 20099.0 << 125.0 << 20000.0 << 100.0 << 125 << 20000 << "125.9999";
    }
    void bucket() {
        QFETCH(double, search);
        QFETCH(double, firstBucket);
        QFETCH(double, records);
        QFETCH(double, firstKey);
        QFETCH(int, bucket);
        QFETCH(int, place);
        const auto b = bucketPlace(search, firstBucket, records, firstKey);
        QVERIFY(b);
        QCOMPARE(b->bucket, bucket);
        QCOMPARE(b->place, place);
        QTEST(locationText(*b), "location");
    }

    void noRecordsInABucketHasNoPlace() { QVERIFY(!bucketPlace(1234, 125, 0, 100)); }

    void checkDigits_data() {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("written");
        // The check digit is 11 less the remainder, so that the total plus the check digit divides by 11.
        QTest::newRow("default entry, remainder 1 gives 10 written X") << "55443320" << 144 << 10 << "X";
        QTest::newRow("remainder ten gives 1") << "12345678" << 120 << 1 << "1";
        QTest::newRow("stored, 11 - 2") << "13572468" << 134 << 9 << "9";
        QTest::newRow("swapped pair, 11 - 4") << "13572486" << 136 << 7 << "7";
        QTest::newRow("same check digit") << "15263748" << 134 << 9 << "9";
        QTest::newRow("remainder 0 gives 11 written 0") << "00000019" << 11 << 0 << "0";
        QTest::newRow("picture default, 192 = 17 x 11 + 5, 11 - 5") << "29627855" << 192 << 6 << "6";
    }
    void checkDigits() {
        QFETCH(QString, digits);
        QFETCH(int, total);
        QFETCH(int, check);
        QFETCH(QString, written);
        QCOMPARE(weightedTotal(digits), total);
        QCOMPARE(checkDigit(digits), check);
        QCOMPARE((total + check) % 11, 0);
        QCOMPARE(checkDigitText(check), written);
    }

    void checkDigitWorkings_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("remainder");
        QTest::addColumn<QString>("check");
        QTest::newRow("192") << 192 << " = 17 remainder 5" << "11 - 5 = 6";
        QTest::newRow("144, written X") << 144 << " = 13 remainder 1" << "11 - 1 = 10, written X";
        QTest::newRow("11, written 0") << 11 << " = 1 remainder 0" << "11 - 0 = 11, written 0";
    }
    void checkDigitWorkings() {
        QFETCH(int, total);
        QFETCH(QString, remainder);
        QFETCH(QString, check);
        QCOMPARE(remainderWorking(total), remainder);
        QCOMPARE(checkDigitWorking(total), check);
    }

    void parity_data() {
        QTest::addColumn<QString>("bits");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("bit");
        QTest::newRow("even, five ones") << "10011011" << 0 << "1";
        QTest::newRow("odd, five ones") << "10011011" << 1 << "0";
        QTest::newRow("odd, zero byte") << "00000000" << 1 << "1";
        QTest::newRow("even, zero byte") << "00000000" << 0 << "0";
        QTest::newRow("none") << "10011011" << 2 << "";
    }
    void parity() {
        QFETCH(QString, bits);
        QFETCH(int, mode);
        QFETCH(QString, bit);
        QCOMPARE(parityBit(bits, mode), bit);
    }

    void polynomial() {
        QCOMPARE(packetPolynomial({10, 20, 30, 40, 50, 60, 70, 80}, 4), 81600.0);
        QCOMPARE(packetPolynomial({255, 255, 255, 255, 255, 255, 255, 255}, 9), 4681800.0);
        QCOMPARE(packetPolynomial({}, 1), 0.0);
    }
};

VOLTARUNE_TEST_CLASS(TestDataFileWork)
#include "test_data_file_work.moc"
