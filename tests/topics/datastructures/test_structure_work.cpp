// The data structures without widgets: sort interchanges, merge order, binary search, range sums, stack, queue,
// linked list walks and the binary tree.
#include <QtTest>
#include "support/TestMain.h"

#include "topics/datastructures/StructureWork.h"

#include <numeric>

using namespace topics::datastructures;

namespace {

std::vector<int16_t> listData(const LinkedList& list) {
    std::vector<int16_t> out;
    for (const int p : list.walk()) out.push_back(list.data[size_t(p)]);
    return out;
}

const std::vector<int16_t> kStandardList = {kStartData, 700, 400, 200, 100, 800, 500, 900, 600};

}  // namespace

class TestStructureWork : public QObject {
    Q_OBJECT
private slots:
    void sortOrderAndInterchanges_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<std::vector<double>>("sorted");
        QTest::addColumn<int>("interchanges");
        QTest::addColumn<int>("partials");
        QTest::newRow("ascending") << std::vector<double>{3, 1, 2} << false << std::vector<double>{1, 2, 3} << 2 << 0;
        QTest::newRow("sorted nine reversed") << std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9} << true
                                              << std::vector<double>{9, 8, 7, 6, 5, 4, 3, 2, 1} << 36 << 3;
        QTest::newRow("equal entries stay ascending")
            << std::vector<double>{5, 5} << false << std::vector<double>{5, 5} << 0 << 0;
        QTest::newRow("only pairs out of order exchanged")
            << std::vector<double>{2, 1, 2} << false << std::vector<double>{1, 2, 2} << 1 << 0;
        QTest::newRow("equal entries stay descending")
            << std::vector<double>{5, 5} << true << std::vector<double>{5, 5} << 0 << 0;
        QTest::newRow("one item") << std::vector<double>{4} << false << std::vector<double>{4} << 0 << 0;
        QTest::newRow("negatives") << std::vector<double>{-2.5, 7, -9} << false << std::vector<double>{-9, -2.5, 7} << 2
                                   << 0;
    }
    void sortOrderAndInterchanges() {
        QFETCH(std::vector<double>, values);
        QFETCH(bool, descending);
        QFETCH(std::vector<double>, sorted);
        QFETCH(int, interchanges);
        QFETCH(int, partials);
        const SortRun run = exchangeSort(values, descending);
        QCOMPARE(values, sorted);
        QCOMPARE(run.interchanges, interchanges);
        QCOMPARE(int(run.shown.size()), std::min(interchanges, kShownInterchanges));
        QCOMPARE(int(run.partial.size()), partials);
        QCOMPARE(run.compared, values.size() > 1);
    }

    void sortRecordsTheStateBeforeEachShownExchange() {
        std::vector<double> v = {1, 2, 3, 4};
        const SortRun run = exchangeSort(v, true);
        QCOMPARE(run.interchanges, 6);
        QCOMPARE(run.shown[0].i, 0);
        QCOMPARE(run.shown[0].j, 1);
        QCOMPARE(run.shown[0].first, 1.0);
        QCOMPARE(run.shown[0].second, 2.0);
        // The third exchange (entries 0 and 3) finds 3, 1, 2, 4.
        QCOMPARE(run.partial.at(0), (std::vector<double>{3, 1, 2, 4}));
    }

    void mergeOrder_data() {
        QTest::addColumn<std::vector<double>>("file1");
        QTest::addColumn<std::vector<double>>("file2");
        QTest::addColumn<std::vector<double>>("output");
        QTest::addColumn<QString>("sources");  // 1 or 2 per step
        QTest::newRow("interleaved") << std::vector<double>{90, 50, 20, kEndOfFile}
                                     << std::vector<double>{70, 60, 10, kEndOfFile}
                                     << std::vector<double>{90, 70, 60, 50, 20, 10, kEndOfFile} << "122112";
        QTest::newRow("empty file #1") << std::vector<double>{kEndOfFile} << std::vector<double>{30, 20, kEndOfFile}
                                       << std::vector<double>{30, 20, kEndOfFile} << "22";
        QTest::newRow("empty file #2") << std::vector<double>{30, kEndOfFile} << std::vector<double>{kEndOfFile}
                                       << std::vector<double>{30, kEndOfFile} << "1";
        QTest::newRow("both empty") << std::vector<double>{kEndOfFile} << std::vector<double>{kEndOfFile}
                                    << std::vector<double>{kEndOfFile} << "";
        QTest::newRow("equal records take file #2 first")
            << std::vector<double>{40, kEndOfFile} << std::vector<double>{40, kEndOfFile}
            << std::vector<double>{40, 40, kEndOfFile} << "21";
        QTest::newRow("file without its end record") << std::vector<double>{80} << std::vector<double>{60, kEndOfFile}
                                                     << std::vector<double>{80, 60, kEndOfFile} << "12";
    }
    void mergeOrder() {
        QFETCH(std::vector<double>, file1);
        QFETCH(std::vector<double>, file2);
        QFETCH(std::vector<double>, output);
        QFETCH(QString, sources);
        const MergeRun run = mergeFiles(file1, file2);
        QCOMPARE(run.output, output);
        QString got;
        for (const MergeStep& s : run.steps) got += s.fromFirst ? u'1' : u'2';
        QCOMPARE(got, sources);
    }

    void mergeStepsNameTheExhaustedFile() {
        const std::vector<double> file1 = {15, kEndOfFile}, file2 = {50, 40, kEndOfFile};
        const MergeRun run = mergeFiles(file1, file2);
        QCOMPARE(int(run.steps.size()), 3);
        QCOMPARE(run.steps[2].fromFirst, true);
        QCOMPARE(run.steps[2].b, kEndOfFile);
        QCOMPARE(run.steps[2].source, 0);
        QCOMPARE(run.steps[2].output, 2);
    }

    void binarySearchProbes_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("found");
        QTest::addColumn<std::vector<int>>("mids");
        // The table holds 10, 20, 30, ...
        QTest::newRow("middle at once") << 17 << 90.0 << true << std::vector<int>{8};
        QTest::newRow("found after moving back") << 17 << 30.0 << true << std::vector<int>{8, 3, 1, 2};
        QTest::newRow("between two values") << 17 << 35.0 << false << std::vector<int>{8, 3, 1, 2};
        QTest::newRow("below all") << 25 << 1.0 << false << std::vector<int>{12, 5, 2, 0};
        QTest::newRow("above all") << 25 << 1000.0 << false << std::vector<int>{12, 18, 21, 23, 24};
        QTest::newRow("single entry") << 1 << 12.63 << false << std::vector<int>{0};
    }
    void binarySearchProbes() {
        QFETCH(int, entries);
        QFETCH(double, value);
        QFETCH(bool, found);
        QFETCH(std::vector<int>, mids);
        std::vector<double> table(static_cast<size_t>(entries));
        for (int k = 0; k < entries; ++k) table[size_t(k)] = double(10 * (k + 1));
        const SearchRun run = binarySearch(table, value);
        QCOMPARE(run.found, found);
        std::vector<int> got;
        for (const Probe& p : run.probes) got.push_back(p.mid);
        QCOMPARE(got, mids);
        QVERIFY(run.probes.size() <= 5);
        QCOMPARE(run.probes.back().comparison == 0, found);
    }

    void comparisonsOfAFile() {
        // At most Int(Log2 N) + 1 probes: 35000 records need 16, 16 records 5, one record 1.
        QCOMPARE(comparisonsFor(35000), std::optional<double>(16));
        QCOMPARE(comparisonsFor(16), std::optional<double>(5));
        QCOMPARE(comparisonsFor(15), std::optional<double>(4));
        QCOMPARE(comparisonsFor(1), std::optional<double>(1));
        QCOMPARE(comparisonsFor(0), std::nullopt);
    }

    void rangeSums_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("valued");
        // Entry k holds k + 1.
        QTest::newRow("defaults") << 2 << 3 << 12.0 << 3 << 3;
        QTest::newRow("one cell") << 2 << 1 << 3.0 << 1 << 1;
        QTest::newRow("no cells") << 5 << 0 << 0.0 << 0 << 0;
        QTest::newRow("past the last entry") << 24 << 5 << 51.0 << 5 << 2;
        QTest::newRow("wholly beyond") << 30 << 2 << 0.0 << 2 << 0;
    }
    void rangeSums() {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(double, total);
        QFETCH(int, rows);
        QFETCH(int, valued);
        Cells cells{};
        std::iota(cells.begin(), cells.end(), 1.0);
        const RangeSum sum = rangeSum(cells, start, count);
        QCOMPARE(sum.total, total);
        QCOMPARE(int(sum.rows.size()), rows);
        QCOMPARE(int(std::count_if(sum.rows.begin(), sum.rows.end(), [](const RangeRow& r) { return r.value; })),
                 valued);
        for (size_t k = 0; k < sum.rows.size(); ++k) QCOMPARE(sum.rows[k].index, start + int(k));
    }

    void stackFullEmptyAndOrder() {
        Cells cells{};
        int16_t count = 0;
        double out = -1;
        QCOMPARE(pop(cells, count, 16, out), StepResult::Empty);
        QCOMPARE(out, -1.0);
        for (int k = 1; k <= 16; ++k) QCOMPARE(push(cells, count, 16, double(k)), StepResult::Done);
        const Cells full = cells;
        QCOMPARE(push(cells, count, 16, 99), StepResult::Full);
        QCOMPARE(count, int16_t(16));
        QCOMPARE(cells, full);
        for (int k = 16; k >= 1; --k) {
            QCOMPARE(pop(cells, count, 16, out), StepResult::Done);
            QCOMPARE(out, double(k));
        }
        QCOMPARE(pop(cells, count, 16, out), StepResult::Empty);
        QCOMPARE(push(cells, count, 16, 12.345), StepResult::Done);
        QCOMPARE(cells[0], 12.35);
    }

    void stackSmallerThanItsItems() {
        Cells cells{};
        int16_t count = 0;
        for (int k = 1; k <= 5; ++k) push(cells, count, 16, double(k));
        QCOMPARE(push(cells, count, 3, 6), StepResult::Full);
        double out = 0;
        QCOMPARE(pop(cells, count, 3, out), StepResult::Done);
        QCOMPARE(out, 5.0);
        QCOMPARE(count, int16_t(4));
    }

    void queueFullEmptyAndOrder() {
        Cells cells{};
        int16_t count = 0;
        double out = -1;
        QCOMPARE(remove(cells, count, 15, out), StepResult::Empty);
        for (int k = 1; k <= 15; ++k) QCOMPARE(add(cells, count, 15, double(10 * k)), StepResult::Done);
        QCOMPARE(add(cells, count, 15, 1), StepResult::Full);
        QCOMPARE(count, int16_t(15));
        for (int k = 1; k <= 15; ++k) {
            QCOMPARE(remove(cells, count, 15, out), StepResult::Done);
            QCOMPARE(out, double(10 * k));
        }
        QCOMPARE(count, int16_t(0));
        QCOMPARE(remove(cells, count, 15, out), StepResult::Empty);
    }

    void standardListReadsFromTheStart() {
        const LinkedList list = LinkedList::standard();
        QCOMPARE(listData(list), kStandardList);
        for (int i = 10; i <= kShownPositions; ++i) QCOMPARE(list.pointer[size_t(i)], kFreeMark);
    }

    void insertAndUndo() {
        LinkedList list = LinkedList::standard();
        QVERIFY(list.insert(5, 555));
        list.markFree();
        QCOMPARE(list.pointer[5], int16_t(10));
        QCOMPARE(list.pointer[10], int16_t(9));
        QCOMPARE(list.freePointer, int16_t(11));
        QCOMPARE(listData(list), (std::vector<int16_t>{kStartData, 700, 400, 200, 100, 800, 500, 555, 900, 600}));
        QVERIFY(list.remove(555));
        list.markFree();
        QCOMPARE(list.freePointer, int16_t(10));
        QVERIFY(list.isFree(10));
        QCOMPARE(list.pointer[10], kFreeMark);
        QCOMPARE(listData(list), kStandardList);
    }

    void undoOfAMissingValueChangesNothing() {
        LinkedList list = LinkedList::standard();
        const LinkedList before = list;
        QVERIFY(!list.remove(555));
        QCOMPARE(list.data, before.data);
        QCOMPARE(list.pointer, before.pointer);
        QCOMPARE(list.freePointer, before.freePointer);
    }

    void walksStopOnLoopsAndFreePointers_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("pointer");
        QTest::addColumn<int>("visited");
        QTest::newRow("loop back to the start") << 9 << 3 << 8;
        QTest::newRow("record pointing at itself") << 4 << 4 << 3;
        QTest::newRow("free mark as a pointer") << 2 << int(kFreeMark) << 4;
        QTest::newRow("pointer to a free position") << 1 << 11 << 5;
        QTest::newRow("pointer outside the table") << 8 << 40 << 6;
        QTest::newRow("negative pointer") << 7 << -3 << 2;
    }
    void walksStopOnLoopsAndFreePointers() {
        QFETCH(int, position);
        QFETCH(int, pointer);
        QFETCH(int, visited);
        LinkedList list = LinkedList::standard();
        list.pointer[size_t(position)] = int16_t(pointer);
        QCOMPARE(int(list.walk().size()), visited);
        QCOMPARE(int(list.walk(3).size()), std::min(visited, 3));
        // A delete walk over the same table ends and finds nothing.
        const auto data = list.data;
        QVERIFY(!list.remove(555));
        QCOMPARE(list.data, data);
    }

    void insertOutsideTheTableIsRefused() {
        LinkedList list = LinkedList::standard();
        const LinkedList before = list;
        QVERIFY(!list.insert(40, 1));
        list.freePointer = kListPositions;
        QVERIFY(!list.insert(5, 1));
        QCOMPARE(list.pointer, before.pointer);
    }

    // Steps as "d500" (delete 500), "i9:111" (insert 111 after position 9), "!" before a step the list refuses;
    // the table is marked after every step, as the page draws it.
    void freedPlacesAreRefilledWithoutOverwritingRecords_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<std::vector<int16_t>>("listed");
        QTest::addColumn<int>("freePointer");
        QTest::newRow("freed place refilled, then the next unused one, not the record 600 beyond it")
            << "d500 i9:111 i5:222" << std::vector<int16_t>{kStartData, 700, 400, 200, 100, 800, 900, 111, 222, 600}
            << 11;
        QTest::newRow("two places freed in a full table: the later freed filled first, no record lost")
            << "i5:555 i5:556 d700 d800 i1:1 i1:2"
            << std::vector<int16_t>{kStartData, 400, 200, 100, 2, 1, 500, 556, 555, 900, 600} << 12;
        QTest::newRow("the start record heads the list and is not deleted") << "!d1000" << kStandardList << 10;
        QTest::newRow("a new record after a free place would be lost: refused")
            << "d500 !i5:7 !i10:7" << std::vector<int16_t>{kStartData, 700, 400, 200, 100, 800, 900, 600} << 5;
        QTest::newRow("0 and 999 mark free places: refused as data") << "!i5:0 !i5:999" << kStandardList << 10;
        QTest::newRow("1000 is the start record's data, listed as Start.: refused as data")
            << "!i5:1000" << kStandardList << 10;
    }
    void freedPlacesAreRefilledWithoutOverwritingRecords() {
        QFETCH(QString, steps);
        QFETCH(std::vector<int16_t>, listed);
        QFETCH(int, freePointer);
        LinkedList list = LinkedList::standard();
        for (QString step : steps.split(u' ')) {
            const bool refused = step.startsWith(u'!');
            if (refused) step.remove(0, 1);
            bool done = false;
            if (step.startsWith(u'd')) {
                done = list.remove(int16_t(step.mid(1).toInt()));
            } else {
                const QStringList parts = step.mid(1).split(u':');
                done = list.insert(parts[0].toInt(), int16_t(parts[1].toInt()));
            }
            QVERIFY2(done != refused, qPrintable(step));
            list.markFree();
        }
        QCOMPARE(listData(list), listed);
        QCOMPARE(int(list.freePointer), freePointer);
    }

    void treeIsTheOneTheKeysBuild() {
        const Tree tree = standardTree();
        constexpr TreeNode expected[] = {{},        {54, 3, 2}, {78, 9, 10}, {12, 4, 5}, {6, 6, 0},   {33, 0, 8},
                                         {2, 0, 7}, {5, 0, 0},  {42, 0, 0},  {63, 0, 0}, {80, 0, 11}, {96, 0, 0}};
        for (int n = 1; n <= kTreeNodes; ++n) {
            QCOMPARE(tree[size_t(n)].key, expected[n].key);
            QCOMPARE(tree[size_t(n)].left, expected[n].left);
            QCOMPARE(tree[size_t(n)].right, expected[n].right);
        }
    }

    void preorderVisitsEachNodeOnce() {
        const Tree tree = standardTree();
        std::vector<int16_t> keys;
        for (const int n : preorder(tree)) keys.push_back(tree[size_t(n)].key);
        QCOMPARE(keys, (std::vector<int16_t>{54, 12, 6, 2, 5, 33, 42, 78, 63, 80, 96}));
        Tree looped = tree;
        looped[7].left = 1;
        looped[8].right = 40;
        QCOMPARE(int(preorder(looped).size()), kTreeNodes);
    }
};

VOLTARUNE_TEST_CLASS(TestStructureWork)
#include "test_structure_work.moc"
