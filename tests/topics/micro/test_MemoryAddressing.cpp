// Memory addressing: the decoders of the memory-cell page under its toggles, and the chip chosen by an address.
#include <QtTest>
#include "support/TestMain.h"

#include "MicroTestSupport.h"
#include "pagedump/LayoutCheck.h"
#include "support/Fixture.h"
#include "topics/micro/BusLogic.h"
#include "topics/micro/MemoryAddressing.h"

using topics::micro::MemoryAddressing;

namespace {

// The level a level box at drawing position (x, y) shows last.
QString levelAt(const shell::TopicWindow* w, int x, int y) {
    return microtest::lastTextAt(w, x + 60, y * 1.28);
}

// The four latch enables from the left, then the write and read lines.
QString decoded(const shell::TopicWindow* w) {
    QString out;
    for (int x : {25, 135, 245, 345}) out += levelAt(w, x, 212);
    return out + " " + levelAt(w, 310, 147) + levelAt(w, 310, 175);
}

}  // namespace

class TestMemoryAddressing : public QObject {
    Q_OBJECT
private slots:
    void toggles_data() {
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QString>("shown");
        // R/W-bar starts at 0, a write; CE-bar at 0 enables the chip.
        QTest::newRow("after set-up") << QList<int>{} << "0001 10";
        QTest::newRow("A0") << QList<int>{0} << "0010 10";
        QTest::newRow("A0 then A1") << QList<int>{0, 1} << "1000 10";
        QTest::newRow("A1") << QList<int>{1} << "0100 10";
        QTest::newRow("A0 twice") << QList<int>{0, 0} << "0001 10";
        QTest::newRow("R/W 1 reads") << QList<int>{2} << "0001 01";
        QTest::newRow("R/W then CE") << QList<int>{2, 3} << "0001 00";
        QTest::newRow("CE on a write") << QList<int>{3} << "0001 00";
    }
    void toggles() {
        QFETCH(QList<int>, presses);
        QFETCH(QString, shown);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MemoryAddressing>(QStringLiteral("MemoryAddressing"), 0);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("MEMORY ADDRESSING:   Memory Cell Addressing."));
        for (int t : presses) QVERIFY(microtest::click(w, t));
        QCOMPARE(decoded(w), shown);
    }

    // A resize redraws the page as it stands; choosing the page again sets every line back to 0.
    void redrawKeepsLinesAndSetUpClearsThem() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MemoryAddressing>(QStringLiteral("MemoryAddressing"), 0);
        QVERIFY(w);
        for (int t : {0, 2}) QVERIFY(microtest::click(w, t));
        w->Form_Resize();
        QCOMPARE(decoded(w), QStringLiteral("0010 01"));
        QCOMPARE(levelAt(w, 535, 216), QStringLiteral("1"));
        w = microtest::openPage<MemoryAddressing>(QStringLiteral("MemoryAddressing"), 0);
        QCOMPARE(decoded(w), QStringLiteral("0001 10"));
        QCOMPARE(w->LevelRW, int16_t(0));
        VERIFY_SHOWS(w->Picture1, "Address Decode.");
        const picture::DrawOp* label = pagecheck::findText(w->Picture1, "Address Decode.");
        QVERIFY(label && label->colour != QColor(Qt::white));
    }

    void devices_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("hex");
        QTest::newRow("RAM example") << "07B0"
                                     << "07B0" << 1 << "1110110000"
                                     << " 944"
                                     << "3B0";
        QTest::newRow("ROM example") << "02B5"
                                     << "02B5" << 0 << "1010110101"
                                     << " 693"
                                     << "2B5";
        QTest::newRow("I/O example") << "0872"
                                     << "0872" << 2 << "0001110010"
                                     << " 114"
                                     << "72";
        QTest::newRow("other example") << "0E0F"
                                       << "0E0F" << 3 << "1000001111"
                                       << " 527"
                                       << "20F";
        QTest::newRow("RAM start") << "0400"
                                   << "0400" << 1 << "0000000000"
                                   << " 0"
                                   << "0";
        QTest::newRow("ROM end") << "03FF"
                                 << "03FF" << 0 << "1111111111"
                                 << " 1023"
                                 << "3FF";
        QTest::newRow("beyond 12 bits: capped at 0FFF, and the restriction told") << "1234"
                                        << "0FFF" << 3 << "1111111111"
                                        << " 1023"
                                        << "3FF";
        QTest::newRow("beyond 32 bits: capped at 0FFF, and the restriction told") << "123456789ABC"
                                        << "0FFF" << 3 << "1111111111"
                                        << " 1023"
                                        << "3FF";
        QTest::newRow("FFFF: capped at 0FFF, and the restriction told") << "FFFF"
                              << "0FFF" << 3 << "1111111111"
                              << " 1023"
                              << "3FF";
        // A short entry fills its four-digit word.
        QTest::newRow("zero") << "0"
                              << "0000" << 0 << "0000000000"
                              << " 0"
                              << "0";
        QTest::newRow("7B") << "7B"
                            << "007B" << 0 << "0001111011"
                            << " 123"
                            << "7B";
    }
    void devices() {
        QFETCH(QString, entry);
        QFETCH(QString, address);
        QFETCH(int, device);
        QFETCH(QString, low);
        QFETCH(QString, decimal);
        QFETCH(QString, hex);
        QCOMPARE(topics::kit::paddedWord(topics::micro::cappedAddress(entry), 4), address);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MemoryAddressing>(QStringLiteral("MemoryAddressing"), 1);
        QVERIFY(w);
        if (entry != "07B0") QVERIFY(microtest::enter(w, 0, entry));
        QCOMPARE(w->HexAddress, address);
        // The label is the word the address holds, ending in h.
        QCOMPARE(w->InputLabel[0]->caption(), address + "h");
        // An entry beyond the twelve address lines is capped, and the user is told so.
        const bool capped = address != topics::kit::paddedWord(entry, 4);
        if (capped) {
            QCOMPARE(int(fx.boxes.size()), 1);
            QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
            QCOMPARE(fx.boxes[0].prompt,
                     QStringLiteral("Your input value is out of range and has been restricted to 0FFFh"));
        } else {
            QVERIFY(fx.boxes.empty());
        }
        VERIFY_SHOWS_ALL(w->Picture1, {"Hexadecimal A0 - A11 = " + address, "A0 - A9 " + low, "Decimal = " + decimal,
                                       "HEX = " + hex});
        const int boxes[4][2] = {{175, 190}, {325, 190}, {475, 190}, {525, 225}};
        for (int d = 0; d < 4; ++d) QCOMPARE(levelAt(w, boxes[d][0], boxes[d][1]), QString(d == device ? "1" : "0"));
    }

    // No line or gate is drawn through a label: the decode label on the cell page, the location bits and the CPU
    // note on the chip-select page at the widest address.
    void labelsStandClearOfTheLines_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("entry");
        QTest::newRow("cell addressing") << 0 << "";
        QTest::newRow("chip select at the default") << 1 << "";
        QTest::newRow("chip select, ten 1 bits") << 1 << "FFF";
        QTest::newRow("chip select, beyond 12 bits") << 1 << "FFFF";
    }
    void labelsStandClearOfTheLines() {
        QFETCH(int, page);
        QFETCH(QString, entry);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MemoryAddressing>(QStringLiteral("MemoryAddressing"), page);
        QVERIFY(w);
        if (!entry.isEmpty()) QVERIFY(microtest::enter(w, 0, entry));
        const QStringList findings = pagedump::layoutFindings(w->Picture1).filter(QStringLiteral("crosses:"));
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QStringLiteral(" | "))));
    }

    void chipSelectPageAfterSetUp() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MemoryAddressing>(QStringLiteral("MemoryAddressing"), 1);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("MEMORY ADDRESSING:   Chip Select and Addressing."));
        QCOMPARE(pagecheck::shownValueButtons(w), QStringList{"HEX Address=07B0h"});
        QVERIFY(w->trigger(0)->isHidden());
        VERIFY_SHOWS_ALL(w->Picture1, {"Decimal A0 - A11 =  1968", "A 15", "A 0", "Valid Addresses."});
    }
};

VOLTARUNE_TEST_CLASS(TestMemoryAddressing)
#include "test_MemoryAddressing.moc"
