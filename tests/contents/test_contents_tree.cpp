// The contents tree and the group table: shape, texts, invariants, and what each list position opens.
#include <QtTest>

#include <QSet>

#include "contents/ContentsTree.h"
#include "contents/GroupTable.h"
#include "platform/vb/Vb.h"
#include "support/TestCore.h"

using namespace contents;

// Checks the contents tree, the group table and resolvePosition against fixed values and against
// each other. Nodes are numbered from 1 in the order roots, then each group heading followed by
// its pages, then the assessment subjects; a list position is the node index plus one. The group
// table holds the heading indexes, and window, page and topic number are derived from these, so a
// node added or moved in one place must be matched in the other. The declaration below lets a test
// data column hold a TargetKind.
Q_DECLARE_METATYPE(contents::TargetKind)

class TestContentsTree : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so that no state of the test core carries
    // over.
    void init() { testsupport::resetCore(); }

    void rootsInOrder() {
        // An empty parent key asks for the nodes without a parent, which are the roots.
        const std::vector<int> roots = childrenOf(QString());
        const std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8};
        // The total is 8 roots, 124 group headings, 825 pages and 94 subjects;
        // groupTableInvariants does the same sum from the table.
        QCOMPARE(nodeCount(), 1051);
        QCOMPARE(roots, expected);
        const QStringList keys{"Electronics", "PIC", "Mechanics", "Computing",
                               "Digital", "Microprocessor", "Mathematics", "Assessment"};
        const QStringList texts{"Electronics", "PIC Microcontroller", "Mechanics", "Computing",
                                "Digital", "Microprocessor", "Mathematics", "Self Assessment Questions"};
        for (int i = 1; i <= 8; ++i) {
            // Nodes count from 1 and the lists from 0. Key and text are compared separately
            // because they may differ, as they do for PIC and Assessment.
            QCOMPARE(node(i).key, keys[i - 1]);
            QCOMPARE(node(i).text, texts[i - 1]);
            QVERIFY(node(i).parentKey.isEmpty());
            QCOMPARE(nodeDepth(i), 0);
        }
    }

    // Each section's first group is the previous first plus the previous number of groups: 1 + 53
    // = 54, then 54 + 6 = 60. The last section ends at 101 + 24 - 1 = 124, so the rows cover all
    // groups without a gap. Assessment has no row, as its subjects hang directly under the root.
    void childrenPerRoot_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<int>("firstGroup");
        QTest::addColumn<int>("groups");
        QTest::newRow("Electronics") << "Electronics" << 1 << 53;
        QTest::newRow("PIC") << "PIC" << 54 << 6;
        QTest::newRow("Mechanics") << "Mechanics" << 60 << 8;
        QTest::newRow("Computing") << "Computing" << 68 << 10;
        QTest::newRow("Digital") << "Digital" << 78 << 11;
        QTest::newRow("Microprocessor") << "Microprocessor" << 89 << 12;
        QTest::newRow("Mathematics") << "Mathematics" << 101 << 24;
    }
    // Each section's children are its group headings, standing exactly at GroupStart, each followed by its pages.
    void childrenPerRoot() {
        QFETCH(QString, root);
        QFETCH(int, firstGroup);
        QFETCH(int, groups);
        const std::vector<int> headings = childrenOf(root);
        // The count is compared first, so the loop never reads past the headings found.
        QCOMPARE(int(headings.size()), groups);
        for (int i = 0; i < groups; ++i) {
            const int k = firstGroup + i;
            // For group 1 the heading is node 9 and its four pages are nodes 10 to 13, which puts
            // the heading of group 2 at node 14.
            QCOMPARE(headings[size_t(i)], GroupStart(k));
            const ContentsNode& heading = node(GroupStart(k));
            QVERIFY(!heading.key.isEmpty());
            QCOMPARE(nodeDepth(GroupStart(k)), 1);
            const std::vector<int> pages = childrenOf(heading.key);
            QCOMPARE(int(pages.size()), groupPageCount(k));
            for (size_t p = 0; p < pages.size(); ++p) {
                // Pages must follow their heading without a gap, since a page number is worked out
                // purely from the distance to the heading.
                QCOMPARE(pages[p], GroupStart(k) + 1 + int(p));
                // Pages carry no key, so nothing can be hung under them and the tree ends at depth
                // 2.
                QVERIFY(node(pages[p]).key.isEmpty());
                QCOMPARE(nodeDepth(pages[p]), 2);
            }
        }
    }

    void assessmentSubjects() {
        const std::vector<int> subjects = childrenOf("Assessment");
        QCOMPARE(int(subjects.size()), 94);
        for (size_t n = 0; n < subjects.size(); ++n) {
            // The 94 subjects fill nodes 958 to 1051, which are list positions 959 to 1052.
            QCOMPARE(subjects[n], 958 + int(n));
            QCOMPARE(listPosition(subjects[n]), 959 + int(n));
            QVERIFY(node(subjects[n]).key.isEmpty());
            QCOMPARE(nodeDepth(subjects[n]), 1);
        }
        // The table has one entry more than there are groups. It marks the end of group 124 and
        // must equal the first subject's node, or the last group's page count would be wrong.
        QCOMPARE(GroupStart(GroupCount + 1), 958);
    }

    // Keys name parents only while the tree is built: each must be unique, ignoring case, and added before use.
    void keysAndParents() {
        QSet<QString> seen;
        for (int i = 1; i <= nodeCount(); ++i) {
            const ContentsNode& n = node(i);
            // The parent is looked up before the node's own key is added, so a node naming itself
            // as parent fails too. Lower case on both sides makes the comparison ignore case.
            if (!n.parentKey.isEmpty()) QVERIFY2(seen.contains(n.parentKey.toLower()), qPrintable(n.text));
            if (!n.key.isEmpty()) {
                QVERIFY2(!seen.contains(n.key.toLower()), qPrintable(n.key));
                seen.insert(n.key.toLower());
            }
            QVERIFY(!n.text.isEmpty());
        }
        // Only the 8 roots and the 124 group headings have keys.
        QCOMPARE(seen.size(), 132);
    }

    // Samples the ends of sections, texts with characters outside ASCII, and headings whose key
    // and text differ. A page has an empty key and names its heading's key as parent.
    void nodes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("first heading") << 9 << "Electronics" << "Conductor" << "DC Current Flow";
        QTest::newRow("last page of group 15") << 98 << "RCLparallel" << "" << "RCL Waveforms";
        QTest::newRow("group 16") << 99 << "Electronics" << "Capacitance" << "Capacitance";
        QTest::newRow("e acute 1") << 182 << "CircuitTheorems" << "" << QStringLiteral("Th\u00e9venin's Theorem 1.");
        QTest::newRow("e acute 2") << 183 << "CircuitTheorems" << "" << QStringLiteral("Th\u00e9venin's Theorem 2.");
        // The parent must repeat the heading's key letter for letter; changing the spelling in one
        // of them alone would leave the page without a parent.
        QTest::newRow("misspelt key") << 240 << "ElectricalMachnines" << "" << "A Simple AC EMF Generator";
        QTest::newRow("last Electronics") << 372 << "ComponentTesting" << "" << "Logic Probe";
        QTest::newRow("joined heading") << 373 << "PIC" << "PICIntroduction" << "PIC Introduction";
        QTest::newRow("registered 1") << 374 << "PICIntroduction" << ""
                                       << QStringLiteral("Microprocessor / PIC\u00ae Microcontroller");
        QTest::newRow("registered 2") << 375 << "PICIntroduction" << ""
                                       << QStringLiteral("Basic PIC\u00ae Operation Diagram");
        QTest::newRow("registered 3") << 376 << "PICIntroduction" << ""
                                       << QStringLiteral("Basic PIC\u00ae Application");
        QTest::newRow("registered 4") << 379 << "PICIntroduction" << ""
                                       << QStringLiteral("PIC\u00ae Program Structure");
        QTest::newRow("A/D key") << 401 << "PIC" << "PICA-D" << "PIC16C71 A/D";
        QTest::newRow("last PIC") << 450 << "PICLiteralInstructions" << "" << "XORLW k : XOR Literal and W";
        QTest::newRow("degrees 1") << 486 << "Geometry" << ""
                                       << QStringLiteral("Draw Fixed Angles of 30\u00b0 and 60\u00b0");
        QTest::newRow("degrees 2") << 487 << "Geometry" << ""
                                       << QStringLiteral("Draw Fixed Angles of 90\u00b0 and 45\u00b0");
        QTest::newRow("systems key") << 573 << "Computing" << "SystemsDevelopment" << "System Development";
        QTest::newRow("last Computing") << 621 << "BinaryArithmetic" << "" << "Floating Point Binary Numbers";
        QTest::newRow("superscript L") << 649 << "LogicFamilies" << ""
                                        << QStringLiteral("I\u00b2L (Integrated Injection Logic)");
        // Key and text are different words here, and both have to stay as they are: the pages
        // refer to the key, and the text is what the tree shows.
        QTest::newRow("crossed heading") << 669 << "Digital" << "Counting" << "Counters";
        QTest::newRow("last Digital") << 703 << "BooleanAlgebra" << "" << "Simplifying using DeMorgan's Theorem's";
        QTest::newRow("last Microprocessor") << 783 << "Instr_3" << "" << "Transfer between Registers";
        QTest::newRow("quadratic 1") << 931 << "Graphing" << "" << QStringLiteral("Quadratic Graph: y = ax\u00b2");
        QTest::newRow("quadratic 2") << 932 << "Graphing" << ""
                                       << QStringLiteral("Quadratic Graph: y = ax\u00b2 + bx + c");
        QTest::newRow("last page") << 957 << "PersonalFinance" << "" << "Income Tax.";
        QTest::newRow("first subject") << 958 << "Assessment" << "" << "Ohms Law";
        QTest::newRow("subject 28") << 986 << "Assessment" << "" << "Symmetrical 'T' Attenuator";
        QTest::newRow("subject 41") << 999 << "Assessment" << "" << "Push Pull Output Stage";
        QTest::newRow("subject 50") << 1008 << "Assessment" << "" << "AND Gate";
        QTest::newRow("last subject") << 1051 << "Assessment" << "" << "Standard Deviation";
    }
    void nodes() {
        QFETCH(int, index);
        QFETCH(QString, parent);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const ContentsNode& n = node(index);
        QCOMPARE(n.parentKey, parent);
        QCOMPARE(n.key, key);
        QCOMPARE(n.text, text);
    }

    // Valid indexes run from 1 to 1051, so 0 and 1052 are the nearest ones on either side.
    void indexOutOfRange_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("0") << 0;
        QTest::newRow("1052") << 1052;
        QTest::newRow("negative") << -1;
    }
    void indexOutOfRange() {
        QFETCH(int, index);
        // A plain try block is used because the error code matters as well as the type. If node
        // returns normally, QFAIL records the failure and leaves the function.
        try {
            node(index);
            QFAIL("no error");
        } catch (const vb::VbError& e) {
            QCOMPARE(e.code(), vb::ErrorCode::Subscript);
        }
        QVERIFY_THROWS_EXCEPTION(vb::VbError, nodeDepth(index));
    }

    // Ties the table's derived values to GroupStart and to the size of the tree. An edit that
    // shifts one group shows up here as an overlap, a gap or a wrong total.
    void groupTableInvariants() {
        QCOMPARE(GroupStart(1), 9);
        int pages = 0;
        QMultiHash<int, int> groupsByTopic;
        for (int k = 1; k <= GroupCount; ++k) {
            QVERIFY(GroupStart(k) < GroupStart(k + 1));
            // TopicFirst and TopicLast are list positions while GroupStart is a node index. The
            // first page is one node after the heading and its position one more, hence + 2. The
            // last page is the node before the next heading, so its position equals that heading's
            // index: 11 and 14 for group 1.
            QCOMPARE(TopicFirst(k), GroupStart(k) + 2);
            QCOMPARE(TopicLast(k), GroupStart(k + 1));
            QVERIFY(groupPageCount(k) >= 1);
            // Exactly one position, the next heading, lies between two groups: group 1 ends at 14,
            // the heading is 15 and group 2 starts at 16.
            if (k > 1) QCOMPARE(TopicFirst(k), TopicLast(k - 1) + 2);
            pages += groupPageCount(k);
            // A multi-hash keeps both groups when two have the same topic number; a plain hash
            // would keep only the later one.
            groupsByTopic.insert(groupTopicNumber(k), k);
        }
        QCOMPARE(pages, 825);
        QCOMPARE(8 + GroupCount + pages + 94, nodeCount());
        // There are 124 groups but 123 different numbers, because OhmsLaw and CompoundMeasures
        // both have 8. Pages are stored by topic number, so these two windows share one stored
        // page.
        QCOMPARE(groupsByTopic.uniqueKeys().size(), 123);
        QCOMPARE(groupsByTopic.values(8).size(), 2);
        // No group may take one of these numbers. 127 is the one the assessment subjects are
        // stored under, and a group using it would overwrite the chosen subject.
        for (int unused : {0, 23, 28, 75, 126, 127, 129}) QVERIFY(!groupsByTopic.contains(unused));
        const QStringList windows = topicWindowNames();
        QCOMPARE(windows.size(), GroupCount);
        // Putting the names in a set removes duplicates, so an equal size proves that no two
        // groups name the same window.
        QCOMPARE(QSet<QString>(windows.begin(), windows.end()).size(), GroupCount);
        QVERIFY(!windows.contains(AssessmentWindowName));
        QVERIFY_THROWS_EXCEPTION(vb::VbError, GroupStart(0));
        // The last position of group 125 would need the start of a group 126, and the table ends
        // with the end mark at 125.
        QVERIFY_THROWS_EXCEPTION(vb::VbError, TopicLast(125));
        QVERIFY_THROWS_EXCEPTION(vb::VbError, groupWindow(126));
    }

    // A heading's key is its window's name but for five spellings that only the tree uses.
    void headingKeysNameWindows() {
        // The comparison is exact, so a difference in case alone, as in PICIntroduction, needs an
        // entry too. A new heading whose key differs from its window's name has to be added here.
        const QHash<QString, QString> differing{{"ElectricalMachnines", "ElectricalMachines"},
                                                {"OpAmpApplications", "OPAmpApplications"},
                                                {"PICIntroduction", "PICintroduction"},
                                                {"PICA-D", "PICa_d"},
                                                {"SystemsDevelopment", "SystemDevelopment"}};
        for (int k = 1; k <= GroupCount; ++k) {
            const QString key = node(GroupStart(k)).key;
            // Looking up a key that is not listed gives back the key itself, so for all other
            // groups the two names must be equal.
            QCOMPARE(groupWindow(k), differing.value(key, key));
        }
    }

    // A page is numbered by its distance from the group's first position: Radio starts at 131, so
    // 144 is page 13. Headings and positions outside the ranges give an empty window, page 0 and
    // topic number 0.
    void positions_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<contents::TargetKind>("kind");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("topicNumber");
        const auto topic = TargetKind::Topic;
        const auto heading = TargetKind::Heading;
        const auto subject = TargetKind::Assessment;
        QTest::newRow("first page") << 11 << topic << "Conductor" << 0 << 2;
        QTest::newRow("Conductor last") << 14 << topic << "Conductor" << 3 << 2;
        QTest::newRow("heading of group 2") << 15 << heading << "" << 0 << 0;
        QTest::newRow("single page 3") << 26 << topic << "ResistorValueTest" << 0 << 4;
        QTest::newRow("OhmsLaw first") << 45 << topic << "OhmsLaw" << 0 << 8;
        QTest::newRow("OhmsLaw last") << 48 << topic << "OhmsLaw" << 3 << 8;
        QTest::newRow("DC Voltage page") << 40 << topic << "VariableVoltages" << 0 << 7;
        QTest::newRow("DC Voltage heading") << 49 << heading << "" << 0 << 0;
        QTest::newRow("RCLparallel last") << 99 << topic << "RCLparallel" << 3 << 16;
        QTest::newRow("Capacitance heading") << 100 << heading << "" << 0 << 0;
        QTest::newRow("Radio last") << 144 << topic << "Radio" << 13 << 22;
        QTest::newRow("Thevenin") << 183 << topic << "CircuitTheorems" << 4 << 30;
        QTest::newRow("machines") << 241 << topic << "ElectricalMachines" << 0 << 37;
        QTest::newRow("op-amp applications") << 346 << topic << "OPAmpApplications" << 0 << 49;
        QTest::newRow("single page 52") << 364 << topic << "Wheatstone" << 0 << 92;
        QTest::newRow("Electronics last") << 373 << topic << "ComponentTesting" << 7 << 124;
        QTest::newRow("PIC heading") << 374 << heading << "" << 0 << 0;
        QTest::newRow("PIC first") << 375 << topic << "PICintroduction" << 0 << 105;
        QTest::newRow("A/D last") << 410 << topic << "PICa_d" << 7 << 107;
        QTest::newRow("PIC last") << 451 << topic << "PICLiteralInstructions" << 13 << 110;
        // Topic number 8 again, as for OhmsLaw above, but a different window: only the position
        // tells the two apart.
        QTest::newRow("shared topic number") << 478 << topic << "CompoundMeasures" << 5 << 8;
        QTest::newRow("system development") << 575 << topic << "SystemDevelopment" << 0 << 113;
        QTest::newRow("Instr_3 last") << 784 << topic << "Instr_3" << 12 << 104;
        QTest::newRow("single page 114") << 887 << topic << "AlgebraRules" << 0 << 66;
        QTest::newRow("Algebra 1 heading") << 888 << heading << "" << 0 << 0;
        QTest::newRow("last topic page") << 958 << topic << "PersonalFinance" << 5 << 116;
        QTest::newRow("first subject") << 959 << subject << "Assessment" << 0 << 127;
        QTest::newRow("last subject") << 1052 << subject << "Assessment" << 93 << 127;
        // Subjects are recognised by range and not by looking up a node, so 1053 to 1058 still
        // resolve although the tree ends at 1052. From 1059 on the result is a heading.
        QTest::newRow("beyond the tree") << 1058 << subject << "Assessment" << 99 << 127;
        QTest::newRow("past the range") << 1059 << heading << "" << 0 << 0;
        QTest::newRow("zero") << 0 << heading << "" << 0 << 0;
        QTest::newRow("one") << 1 << heading << "" << 0 << 0;
        QTest::newRow("Electronics root") << 2 << heading << "" << 0 << 0;
        QTest::newRow("assessment root") << 9 << heading << "" << 0 << 0;
        QTest::newRow("heading of group 1") << 10 << heading << "" << 0 << 0;
        // This value and the next lie far outside the tree; they must come back as headings and
        // raise no error, unlike node with a bad index.
        QTest::newRow("negative") << -32768 << heading << "" << 0 << 0;
        QTest::newRow("far above") << 40000 << heading << "" << 0 << 0;
    }
    void positions() {
        QFETCH(int, position);
        QFETCH(contents::TargetKind, kind);
        QFETCH(QString, window);
        QFETCH(int, page);
        QFETCH(int, topicNumber);
        const ContentsTarget target = resolvePosition(position);
        QCOMPARE(target.kind, kind);
        QCOMPARE(target.window, window);
        QCOMPARE(target.page, page);
        QCOMPARE(target.topicNumber, topicNumber);
    }

    // Every tree node opens what its place says: a page opens its group at its place under the heading,
    // a subject its number, a root or heading nothing.
    void everyNodeAgreesWithDispatch() {
        // Covers all 1051 nodes, so a group whose table entry and tree place disagree is caught
        // even if no row above samples it.
        for (int i = 1; i <= nodeCount(); ++i) {
            const ContentsTarget target = resolvePosition(listPosition(i));
            const ContentsNode& n = node(i);
            // Depth 2 picks out the pages. Subjects stand at depth 1 like group headings, so the
            // next branch has to recognise them by their parent.
            if (nodeDepth(i) == 2) {
                QCOMPARE(target.kind, TargetKind::Topic);
                // Compares the resolved group's heading key with the page's parent, because the
                // window's name may be spelt differently from the key.
                QCOMPARE(node(GroupStart(target.group)).key, n.parentKey);
                // Node 12 is position 13 and belongs to group 1, whose heading is node 9: 12 - 9 -
                // 1 gives page 2.
                QCOMPARE(target.page, i - GroupStart(target.group) - 1);
            } else if (n.parentKey == "Assessment") {
                QCOMPARE(target.kind, TargetKind::Assessment);
                QCOMPARE(target.page, i - 958);
            } else {
                QCOMPARE(target.kind, TargetKind::Heading);
            }
        }
    }
};

// Only tables and lookups are tested, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestContentsTree)
#include "test_contents_tree.moc"
