// The topic-title file and the contents search: parsing, caps, the shipped file against the tree, matching and order.
#include <QtTest>

#include <sys/stat.h>
#include <QTemporaryDir>

#include "contents/ContentsSearch.h"
#include "contents/ContentsTree.h"
#include "contents/TitleFile.h"
#include "platform/vb/Vb.h"
#include "support/TestCore.h"

using namespace contents;

namespace {

// Checks the way from a title file on disk to search hits: readTitleFile turns bytes into a list
// of items, and searchTitles turns matching items into positions with their text. An item's place
// in the list is its only link to a position, item 0 standing for position 9, so a lost or added
// item would shift every later one. The helpers write small files, read the shipped one and split
// hits into plain lists for comparing. writeFile uses one fixed name, so a second call in the same
// folder replaces the first file, and it returns an empty path on failure.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QLatin1String(TitleFileName));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

// The folder is fixed at build time. A missing file gives an empty list, so callers need a check
// that fails on one.
QStringList shippedEntries() {
    return readTitleFile(QStringLiteral(VOLTARUNE_DATA_DIR "/") + QLatin1String(TitleFileName));
}

QList<int> positionsOf(const std::vector<SearchHit>& hits) {
    QList<int> out;
    for (const SearchHit& h : hits) out << h.position;
    return out;
}

QStringList textsOf(const std::vector<SearchHit>& hits) {
    QStringList out;
    for (const SearchHit& h : hits) out << h.text;
    return out;
}

}  // namespace

class TestContentsSearch : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::resetCore(); }

    // The file we ship holds, for each position from 9 to 958, the text of the tree node at that position.
    void shippedFileMatchesTree() {
        const QStringList items = shippedEntries();
        // Checked before the loop, which would otherwise index past the end of a short list.
        QCOMPARE(items.size(), TitleItemCount);
        for (int n = 0; n < TitleItemCount; ++n) {
            // Positions run one ahead of node indexes: item 0 is position 9 and node 8, and item
            // 949 is position 958 and node 957.
            const int position = ListFirstPosition + n;
            QCOMPARE(items[n], node(position - 1).text);
        }
    }

    // Commas and line ends both separate items, and a final line end adds none. A blank line must
    // still give an empty item, because dropping it would move all later titles to wrong
    // positions. A quote protects commas only up to the end of its line, and text between a
    // closing quote and the next separator is dropped.
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("lines") << "a\nb\nc\n" << QStringList{"a", "b", "c"};
        QTest::newRow("no final line end") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("commas") << "a,b\nc" << QStringList{"a", "b", "c"};
        QTest::newRow("quoted comma") << "\"Pull Up, Pull Down\",x\n" << QStringList{"Pull Up, Pull Down", "x"};
        QTest::newRow("quoted then text") << "\"a\" junk,b" << QStringList{"a", "b"};
        QTest::newRow("blanks trimmed") << "  a  , b \n" << QStringList{"a", "b"};
        QTest::newRow("blank line") << "a\n\nb" << QStringList{"a", "", "b"};
        QTest::newRow("open quote ends at line end") << "\"abc\ndef\n" << QStringList{"abc", "def"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(parseTitleItems(text), items);
    }

    void itemCountCapped() {
        QString text;
        // Writes 970 numbered lines; the first 950 are kept, so the last item reads 949.
        for (int i = 0; i < TitleItemCount + 20; ++i) text += QString::number(i) + u'\n';
        const QStringList items = parseTitleItems(text);
        QCOMPARE(items.size(), TitleItemCount);
        QCOMPARE(items.last(), QString::number(TitleItemCount - 1));
    }

    // A missing file, a folder and a named pipe give no titles; the pipe is never opened, so nothing waits on it.
    void missingOrIrregularFileGivesNothing() {
        QTemporaryDir dir;
        QVERIFY(readTitleFile(dir.filePath("absent.txt")).isEmpty());
        QVERIFY(readTitleFile(dir.path()).isEmpty());
        const QString pipe = dir.filePath(QLatin1String(TitleFileName));
        // The result is checked because, without a pipe, the next line would pass merely as
        // another absent file.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(readTitleFile(pipe).isEmpty());
    }

    void readsWindows1252() {
        QTemporaryDir dir;
        // In this encoding the bytes e9 and b2 are the accented e and the superscript two. Each
        // hex escape ends where it should only because the letter after it, v or L, is no hex
        // digit.
        const QString path = writeFile(dir, QByteArray("Th\xe9venin's Theorem 1.\nI\xb2L\n\"a, b\"\n"));
        const QStringList expected{QStringLiteral("Th\u00e9venin's Theorem 1."), QStringLiteral("I\u00b2L"), "a, b"};
        QCOMPARE(readTitleFile(path), expected);
    }

    // Beyond the size cap only whole lines are read, so the first 950 items of an over-long file still count.
    void oversizeFileReadsWholeLinesOnly() {
        QTemporaryDir dir;
        QByteArray bytes;
        for (int i = 0; i < 10; ++i) bytes += "item" + QByteArray::number(i) + '\n';
        // The ten short lines take 60 bytes, so the cap falls inside the run of x. That unfinished
        // line is dropped and ten items remain. The second file has no line end at all, so nothing
        // of it counts.
        const QByteArray padded = bytes + QByteArray(TitleFileMaxBytes, 'x');
        QCOMPARE(readTitleFile(writeFile(dir, padded)).size(), 10);
        QVERIFY(readTitleFile(writeFile(dir, QByteArray(TitleFileMaxBytes + 5, 'y'))).isEmpty());
    }

    // A file of ten items: positions 9 to 18 can be found, no other.
    void shortFile() {
        QTemporaryDir dir;
        QByteArray bytes;
        for (int i = 0; i < 10; ++i) bytes += "Entry " + QByteArray::number(i) + '\n';
        const QStringList entries = readTitleFile(writeFile(dir, bytes));
        QCOMPARE(entries.size(), 10);
        // An empty search text matches each entry that has text. Hits come sorted by text, which
        // here equals position order because the entries end in single digits.
        const std::vector<SearchHit> hits = searchTitles(entries, QString());
        QCOMPARE(positionsOf(hits), (QList<int>{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
        QVERIFY(searchTitles({}, QString()).empty());
    }

    void matchingIgnoresCase_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("upper") << "OHM";
        QTest::newRow("lower") << "ohm";
        QTest::newRow("mixed") << "oHm";
    }
    void matchingIgnoresCase() {
        QFETCH(QString, text);
        const QStringList entries = shippedEntries();
        const std::vector<SearchHit> hits = searchTitles(entries, text);
        const QList<int> positions = positionsOf(hits);
        // The Ohm's law heading and pages, AC Ohm's law and the ohmmeter page.
        for (int expected : {44, 45, 46, 47, 48, 80, 360})
            QVERIFY2(positions.contains(expected), qPrintable(QString::number(expected)));
        // The list above shows that known titles are found; this loop shows that nothing else is,
        // and that each hit carries its entry unchanged. Position 44, for example, must hold entry
        // 35.
        for (const SearchHit& h : hits) {
            QVERIFY(h.text.contains("ohm", Qt::CaseInsensitive));
            QCOMPARE(h.text, entries[h.position - ListFirstPosition]);
        }
        QCOMPARE(positions, positionsOf(searchTitles(entries, "Ohm")));
    }

    // The empty entry is left out but still takes position 10, so Alpha stays at 11. Sorting
    // ignores case, and equal texts keep the order of their positions: beta at 9 comes before beta
    // at 14.
    void emptyTextListsEveryNonEmptyEntry() {
        const QStringList entries{"beta", "", "Alpha", "alpha", "Gamma", "beta"};
        const std::vector<SearchHit> hits = searchTitles(entries, QString());
        QCOMPARE(textsOf(hits), (QStringList{"Alpha", "alpha", "beta", "beta", "Gamma"}));
        QCOMPARE(positionsOf(hits), (QList<int>{11, 12, 9, 14, 13}));
    }

    void noMatch() { QVERIFY(searchTitles({"Ohm's Law", "Capacitance"}, "xyz").empty()); }

    // Entries past the last position of the range are never searched.
    void entriesBeyondRangeIgnored() {
        QStringList entries(TitleItemCount, QString());
        entries << "late";
        // Both texts contain the search text. Item 949 is position 958 and is found; item 950
        // would be 959, where the assessment subjects begin.
        entries[TitleItemCount - 1] = "last";
        const std::vector<SearchHit> hits = searchTitles(entries, "la");
        QCOMPARE(positionsOf(hits), QList<int>{ListLastPosition});
    }
};

// No window is opened here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestContentsSearch)
#include "test_contents_search.moc"
