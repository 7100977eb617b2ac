// Microprocessor memory: the decoder's row, the ROM's random contents and the RAM's row write and read.
#include <QtTest>
#include "support/TestMain.h"

#include "MicroTestSupport.h"
#include "shell/Framework.h"
#include "support/Fixture.h"
#include "topics/micro/InPlace.h"
#include "topics/micro/MicroMemory.h"

using topics::micro::MicroMemory;

namespace {

QString shownAt(const MicroMemory* w, double x, double y) {
    return microtest::lastTextAt(w, x + 75, y * 1.28);
}

// The decoder's four outputs as shown, output 0 first.
QString decoderOutputs(const MicroMemory* w) {
    QString s;
    for (int y : {55, 95, 165, 222}) s += shownAt(w, 55, y);
    return s;
}

// The ROM's data outputs as shown, D3 first.
QString romOutputs(const MicroMemory* w) {
    QString s;
    for (int b = 3; b >= 0; --b) s += shownAt(w, 395 - 80 * b, 256);
    return s;
}

QString romRow(const MicroMemory* w, int row) {
    QString s;
    for (int b = 3; b >= 0; --b) s += w->RomData[size_t(b)][size_t(row)];
    return s;
}

// The RAM's data lines and the cells of a row as shown, D3 first.
QString dataLines(const MicroMemory* w) {
    QString s;
    for (int x : {130, 210, 290, 370}) s += shownAt(w, x, 281);
    return s;
}
QString ramCells(const MicroMemory* w, int row) {
    QString s;
    for (int x : {125, 205, 285, 365}) s += shownAt(w, x, 37 + 70 * row);
    return s;
}

// Clicks A0 and A1 until the decoder selects row.
void selectRow(MicroMemory* w, int row) {
    if (w->AddressA0 != bool(row & 1)) microtest::click(w, 0);
    if (w->AddressA1 != bool(row & 2)) microtest::click(w, 1);
}

}  // namespace

class TestMicroMemory : public QObject {
    Q_OBJECT
private slots:
    void ramWords_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("bits");  // D3 to D0
        QTest::newRow("padded") << "101"
                                << "0101"
                                << "0101";
        QTest::newRow("last four") << "110011"
                                   << "0011"
                                   << "0011";
        QTest::newRow("non-zero digits count 1") << "1a50"
                                                 << "1a50"
                                                 << "1010";
        QTest::newRow("empty") << ""
                               << "0000"
                               << "0000";
    }
    void ramWords() {
        QFETCH(QString, entry);
        QFETCH(QString, word);
        QFETCH(QString, bits);
        QCOMPARE(topics::micro::ramWordOf(entry), word);
        const std::array<bool, 4> b = topics::micro::ramBits(word);
        QString shown;
        for (int d = 3; d >= 0; --d) shown += b[size_t(d)] ? u'1' : u'0';
        QCOMPARE(shown, bits);
    }

    void decoderSelectsTheRow() {
        QCOMPARE(topics::micro::selectedRow(false, false), 0);
        QCOMPARE(topics::micro::selectedRow(true, false), 1);
        QCOMPARE(topics::micro::selectedRow(false, true), 2);
        QCOMPARE(topics::micro::selectedRow(true, true), 3);
    }

    void romPageChoiceProgramsAndMovesRow() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MicroMemory>(QStringLiteral("MicroMemory"), 0);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("MICROPROCESSOR MEMORY:   Read Only Memory."));
        QVERIFY(pagecheck::visibleButtons(w).isEmpty());
        QCOMPARE(w->trigger(2)->text(), QStringLiteral("Re-Program"));
        // Drawing the page chosen moves A0 on, to row 1.
        QVERIFY(w->AddressA0);
        QCOMPARE(w->SelectedRow, 1);
        QCOMPARE(decoderOutputs(w), QStringLiteral("0100"));
        QCOMPARE(romOutputs(w), romRow(w, 1));
        const auto contents = w->RomData;
        // A redraw shows the same contents at the same row.
        w->Form_Resize();
        QCOMPARE(w->RomData, contents);
        QVERIFY(w->AddressA0);
        QCOMPARE(romOutputs(w), romRow(w, 1));
        // The next choice of the page programs it again and goes back to row 0.
        w = microtest::openPage<MicroMemory>(QStringLiteral("MicroMemory"), 0);
        QVERIFY(!w->AddressA0);
        QVERIFY(w->RomData != contents);
        QCOMPARE(romOutputs(w), romRow(w, 0));
    }

    void romButtons() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MicroMemory>(QStringLiteral("MicroMemory"), 0);
        QVERIFY(microtest::click(w, 1));
        QCOMPARE(w->SelectedRow, 3);
        QCOMPARE(decoderOutputs(w), QStringLiteral("0001"));
        QCOMPARE(romOutputs(w), romRow(w, 3));
        const auto contents = w->RomData;
        QVERIFY(microtest::click(w, 2));
        QVERIFY(w->RomData != contents);
        QCOMPARE(w->SelectedRow, 3);
        QCOMPARE(romOutputs(w), romRow(w, 3));
        // Each cell is one draw with an even chance of 0 and 1.
        int ones = 0;
        for (int n = 0; n < 50; ++n) {
            QVERIFY(microtest::click(w, 2));
            for (const auto& bit : w->RomData)
                for (const QString& cell : bit) ones += cell == u"1";
        }
        QVERIFY2(ones > 320 && ones < 480, qPrintable(QString::number(ones)));
    }

    void ramRowWriteAndRead_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("label");
        QTest::newRow("row 2") << 2 << "101"
                               << "0101"
                               << "00000101";
        QTest::newRow("row 3: the label follows the row, it kept row 3's word beside Data Row 0") << 3 << "1"
                               << "0001"
                               << "00000001";
        QTest::newRow("row 1, last four") << 1 << "110011"
                                          << "0011"
                                          << "00110011";
    }
    void ramRowWriteAndRead() {
        QFETCH(int, row);
        QFETCH(QString, entry);
        QFETCH(QString, word);
        QFETCH(QString, label);
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MicroMemory>(QStringLiteral("MicroMemory"), 1);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QStringLiteral("MICROPROCESSOR MEMORY:   Random Access Memory."));
        QCOMPARE(w->SelectedRow, 0);
        QCOMPARE(pagecheck::visibleButtons(w), QStringList{"Data Row 0."});
        selectRow(w, row);
        QCOMPARE(pagecheck::visibleButtons(w), QStringList{QStringLiteral("Data Row %1.").arg(row)});
        QVERIFY(microtest::enter(w, 0, entry));
        QCOMPARE(w->RamWord[size_t(row)], word);
        QCOMPARE(w->InputLabel[0]->caption(), label);
        QCOMPARE(dataLines(w), word);
        QCOMPARE(ramCells(w, row), word);
        // Read mode: no entry, and selecting a row shows its stored word.
        QVERIFY(microtest::click(w, 2));
        QVERIFY(w->ReadMode);
        QVERIFY(!w->SelectButton[0]->isEnabled());
        QVERIFY(!w->InputLabel[0]->isEnabled());
        selectRow(w, 0);
        QCOMPARE(dataLines(w), QStringLiteral("0000"));
        // The label beside "Data Row 0." shows row 0's word, not the one typed for the row before.
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("00000000"));
        selectRow(w, row);
        QCOMPARE(dataLines(w), word);
        QCOMPARE(w->InputLabel[0]->caption(), QStringLiteral("0000") + word);
        // A redraw shows the row, its word and the mode as they were.
        w->Form_Resize();
        QCOMPARE(w->SelectedRow, row);
        QCOMPARE(dataLines(w), word);
        QCOMPARE(ramCells(w, row), word);
        QCOMPARE(shownAt(w, 60, 290), QStringLiteral("1"));
        QVERIFY(microtest::click(w, 2));
        QVERIFY(w->SelectButton[0]->isEnabled());
    }

    void ramPageChoiceKeepsTheMode() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MicroMemory>(QStringLiteral("MicroMemory"), 1);
        QVERIFY(microtest::click(w, 0));
        QVERIFY(microtest::enter(w, 0, QStringLiteral("1111")));
        QVERIFY(microtest::click(w, 2));
        w = microtest::openPage<MicroMemory>(QStringLiteral("MicroMemory"), 1);
        QVERIFY(w->ReadMode);
        QVERIFY(!w->SelectButton[0]->isEnabled());
        QCOMPARE(w->SelectedRow, 0);
        QCOMPARE(w->RamWord[1], QStringLiteral("0000"));
        QCOMPARE(ramCells(w, 1), QStringLiteral("0000"));
        QCOMPARE(shownAt(w, 60, 290), QString());
        // A table of bit texts shown on the data lines for the selected row.
        std::array<std::array<QString, 5>, 5> table{};
        for (int b = 0; b < 4; ++b) table[size_t(b)][0] = b % 2 ? QStringLiteral("1") : QStringLiteral("x");
        {
            topics::micro::InPlace in(*w, 75, 1.28);
            w->ReadRamCell(table);
        }
        QCOMPARE(dataLines(w), QStringLiteral("1010"));
    }

    // Fusing diodes open is how a PROM is programmed; a mask ROM gets its pattern when it is made.
    void romNotesNameTheFusedPromAndTheMaskRom() {
        testsupport::ShellFixture fx(true);
        auto* w = microtest::openPage<MicroMemory>(QStringLiteral("MicroMemory"), 0);
        w->TheoryButton();
        QVERIFY(shell::TheoryText1.contains(QStringLiteral("mask ROM has its bits set when the chip is made")));
        QVERIFY(shell::TheoryText1.contains(QStringLiteral("programmable ROM (PROM) every cell is made as a 1")));
        QVERIFY(!shell::TheoryText1.contains(QStringLiteral("in a real ROM")));
    }
};

VOLTARUNE_TEST_CLASS(TestMicroMemory)
#include "test_MicroMemory.moc"
