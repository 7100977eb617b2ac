// The computer systems window: its pages, the network page's topologies, notes and click-over spots.
#include <QtTest>
#include "support/TestMain.h"

#include "ClickOverChecks.h"
#include "support/LayoutChecks.h"
#include "support/PressAreas.h"
#include "topics/computing/ComputerSystems.h"

#include <optional>

using topics::computing::ComputerSystems;

namespace {

// Opens the ComputerSystems window at a chosen page and checks it from outside: captions, notes,
// what the picture records as drawn, and which text a press at a point opens. A typical test
// builds a ShellFixture, opens a page, presses the view button through step as often as needed,
// and then calls the picture's mouse handler with picture units. The result is read back through
// shownSpot, or from the draw log where lines and boxes are compared as shapes. The kSymbols table
// feeds both the symbol presses and the two tests of the links between networks, which pick its
// first three rows by position.
ComputerSystems* open(int page) {
    return clickover::open<ComputerSystems>("ComputerSystems", page);
}

using clickover::shownSpot;
using clickover::step;

// The three spaces after the colon belong to the compared caption: page 3 must read this text
// followed directly by "Wide Area Network."
const QString kHeading = QStringLiteral("COMPUTER SYSTEMS:   ");

// The drawn symbols of the network and telephone pages in picture units, from their draw logs: each network's
// computers, cable and drops; each exchange's and the backbone's circle; a house from its chimney to its foot; a
// business's block.
struct Symbol {
    // The page to open, and also the key by which the symbol test gathers the other symbols drawn
    // beside this one.
    int page;
    // Compared with the title of the opened text, so it must match in capitals and full stops.
    // Titles repeat, as several houses open the same one.
    const char* title;
    // Given as top left and bottom right corners, not as a corner and a size.
    QRectF bounds;
    const char* once;  // where the area lay before
};
// The order matters for the first three rows: the link tests take London as index 0, Tokyo as 1
// and New York as 2. New rows belong after them, or those tests would measure the wrong network.
const Symbol kSymbols[] = {
    {3, "LOCAL AREA NETWORK LONDON", QRectF(QPointF(35, 38.4), QPointF(208, 199.7)), "3 to 4 off every edge"},
    {3, "LOCAL AREA NETWORK TOKYO", QRectF(QPointF(495, 89.6), QPointF(668, 250.9)), "2 to 4 off every edge"},
    {3, "LOCAL AREA NETWORK NEW YORK", QRectF(QPointF(245, 236.8), QPointF(418, 398.1)), "2 to 4 off every edge"},
    {4, "SHARED TELEPHONE EXCHANGE", QRectF(QPointF(115, 93), QPointF(185, 163)), "a box 6 to 14 inside its circle"},
    {4, "SHARED TELEPHONE EXCHANGE", QRectF(QPointF(535, 297.8), QPointF(605, 367.8)), "6 to 14 inside"},
    {4, "LOCAL EXCHANGE", QRectF(QPointF(66, 27.2), QPointF(114, 75.2)), "a box 3 to 13 inside its circle"},
    {4, "LOCAL EXCHANGE", QRectF(QPointF(186, 40), QPointF(234, 88)), "3 to 13 inside"},
    {4, "LOCAL EXCHANGE", QRectF(QPointF(36, 97.6), QPointF(84, 145.6)), "3 to 13 inside"},
    {4, "LOCAL EXCHANGE", QRectF(QPointF(486, 232), QPointF(534, 280)), "3 to 13 inside"},
    {4, "LOCAL EXCHANGE", QRectF(QPointF(606, 244.8), QPointF(654, 292.8)), "3 to 13 inside"},
    {4, "LOCAL EXCHANGE", QRectF(QPointF(456, 302.4), QPointF(504, 350.4)), "3 to 13 inside"},
    {4, "TELEPHONE CABLE/FIBRE OPTIC NETWORK.", QRectF(QPointF(250, 167.6), QPointF(450, 267.6)),
     "7 left of its ellipse and 52 below it"},
    {4, "DOMESTIC CONNECTION.", QRectF(QPointF(19, 16.6), QPointF(51, 51.2)), "short of the chimney and the roof"},
    {4, "DOMESTIC CONNECTION.", QRectF(QPointF(139, 42.2), QPointF(171, 76.8)), "short of the chimney"},
    {4, "DOMESTIC CONNECTION.", QRectF(QPointF(249, 3.8), QPointF(281, 38.4)), "short of the chimney"},
    {4, "DOMESTIC CONNECTION.", QRectF(QPointF(39, 170.2), QPointF(71, 204.8)), "3 right of the house"},
    {4, "DOMESTIC CONNECTION.", QRectF(QPointF(159, 183), QPointF(191, 217.6)), "short of the chimney"},
    {4, "DOMESTIC CONNECTION.", QRectF(QPointF(439, 221.44), QPointF(471, 256)), "short of the chimney"},
    {4, "DOMESTIC CONNECTION.", QRectF(QPointF(559, 247), QPointF(591, 281.6)), "short of the chimney"},
    {4, "DOMESTIC CONNECTION.", QRectF(QPointF(669, 208.6), QPointF(701, 243.2)), "3 right of the house"},
    {4, "DOMESTIC CONNECTION.", QRectF(QPointF(459, 375), QPointF(491, 409.6)), "3 right of the house"},
    {4, "DOMESTIC CONNECTION.", QRectF(QPointF(579, 387.8), QPointF(611, 422.4)), "short of the chimney"},
    {4, "BUSINESS CONNECTION.", QRectF(QPointF(230, 102.4), QPointF(275, 153.6)), "3 right of its block"},
    {4, "BUSINESS CONNECTION.", QRectF(QPointF(650, 307.2), QPointF(695, 358.4)), "3 right of its block"},
};

}  // namespace

// Qt Test runs the private slots as tests and calls a slot's namesake ending in _data first to
// fill its rows. Each test function builds its own fixture and opens its own page, so no row
// relies on a page left by another.
class TestComputerSystems : public QObject {
    Q_OBJECT
private slots:
    // The title column holds what follows the common heading. On the network page that includes
    // the current view's name, so the row expects the star view, the one a newly chosen page
    // starts with.
    void pages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("hardware") << 0 << "Computer Hardware Configuration."
                                  << "Typical data entry methods.";
        QTest::newRow("operating system") << 1 << "Computer Operating System."
                                          << "Large Computer Operating System.";
        QTest::newRow("networks") << 2 << "Local Area Networks.    Star Network."
                                  << "Star Local Area Network.";
        QTest::newRow("wide area") << 3 << "Wide Area Network."
                                   << "New York";
        QTest::newRow("telephone") << 4 << "UK Telephone System."
                                   << "-Zarvelk-";
    }
    // A page is checked from its caption inward: the drawn text, the tool tip, the panels, and
    // last the four notes.
    void pages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, drawn);
        testsupport::ShellFixture fx(true);
        ComputerSystems* w = open(page);
        // A failed QVERIFY returns from the test, so the lines below do not use a null window.
        QVERIFY(w);
        QCOMPARE(w->Caption(), kHeading + title);
        VERIFY_SHOWS(w->Picture1, drawn);
        QCOMPARE(w->Picture1->toolTip(), QStringLiteral("Click over for details."));
        QCOMPARE(shell::ToolbarMask(112), 7);
        // Only the network page has the button panel and the caption panel.
        QCOMPARE(w->Panel3D1->isHidden(), page != 2);
        QCOMPARE(w->SSPanel1->isHidden(), page != 2);
        // The notes are shared strings of the shell, not members of the window, so they are read
        // after TheoryButton has been called on the page under test.
        w->TheoryButton();
        for (const QString* t : {&shell::TheoryText1, &shell::TheoryText2, &shell::TheoryText3, &shell::TheoryText4})
            QVERIFY(!t->isEmpty());
    }

    // Notes checked against what the page itself draws.
    void notes_data() {
        QTest::addColumn<int>("page");
        // Counts from 1 as the names of the notes do: 3 means TheoryText3, which the test finds at
        // index 2.
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("says");
        // A wording that must be absent. Both this and the wanted text are matched as exact
        // substrings with regard to case, so a rewritten note needs its row rewritten too.
        QTest::addColumn<QString>("never");
        // The single PC's list already swaps between tasks: what a mainframe adds is multiprogramming and time
        // sharing among many users, as its own list says.
        QTest::newRow("mainframe adds time sharing, a PC multitasks too")
            << 1 << 3 << "the mainframe adds multiprogramming and time sharing" << "adds multitasking";
    }
    void notes() {
        QFETCH(int, page);
        QFETCH(int, note);
        QFETCH(QString, says);
        QFETCH(QString, never);
        testsupport::ShellFixture fx(true);
        ComputerSystems* w = open(page);
        QVERIFY(w);
        w->TheoryButton();
        const QString* notes[] = {&shell::TheoryText1, &shell::TheoryText2, &shell::TheoryText3, &shell::TheoryText4};
        // The index is not checked against the array, so a row's note has to stay from 1 to 4.
        const QString& text = *notes[note - 1];
        // The whole note is the failure message, which shows at once how its wording differs from
        // the row's.
        QVERIFY2(text.contains(says), qPrintable(text));
        QVERIFY2(!text.contains(never), qPrintable(text));
    }

    // Steps from the star through bus and ring and back to the star, then checks separately what a
    // redraw and a new choice of the page do to the view.
    void topologies() {
        testsupport::ShellFixture fx(true);
        ComputerSystems* w = open(2);
        // The columns are the view's name in the caption, the button's text and a text drawn on
        // the picture. The button names the next view, so in the first row the star is shown while
        // the button reads "Bus Network". The fourth row equals the first because the views wrap
        // round.
        const QString views[][3] = {{"Star Network.", "Bus Network", "Star Local Area Network."},
                                    {"Bus Network.", "Ring Network", "Bus Local Area Network."},
                                    {"Ring Network.", "Star Network", "Ring Local Area Network."},
                                    {"Star Network.", "Bus Network", "Star Local Area Network."}};
        for (int v = 0; v < 4; ++v) {
            QCOMPARE(w->Caption(), kHeading + "Local Area Networks.    " + views[v][0]);
            QCOMPARE(w->Trigger[0]->text(), views[v][1]);
            VERIFY_SHOWS(w->Picture1, views[v][2]);
            // The panel repeats the full caption, heading included, and has to follow it at every
            // step.
            QCOMPARE(w->SSPanel1->text(), w->Caption());
            // Four views are checked with three steps between them, so the loop ends on the star
            // again and the step below leads to the bus.
            if (v < 3) step(w);
        }
        // A redraw keeps the view; choosing the page again goes back to the star.
        step(w);
        // After the redraw the button still has to offer the ring, which shows that the bus is
        // still the current view.
        w->results();
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Ring Network"));
        // The window stands on the bus here, so a ViewStep of 0 afterwards can come only from
        // choosing the page again.
        w = open(2);
        QCOMPARE(w->ViewStep, 0);
        QCOMPARE(w->Trigger[0]->text(), QStringLiteral("Bus Network"));
    }

    // Points come in pairs where an edge matters, one on either side of it. The CPU's top, for
    // example, lies between 109, which opens nothing, and 110, which opens its text.
    void spots_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("clicks");  // of Trigger(0) before the press
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("title");  // empty: no spot
        QTest::newRow("CPU") << 0 << 0 << 350.0 << 150.0 << "CENTRAL PROCESSING UNIT (CPU)";
        // The left edge itself counts as outside: x of 300 opens nothing at a height where 350
        // opens the CPU's text.
        QTest::newRow("CPU left edge") << 0 << 0 << 300.0 << 150.0 << "";
        QTest::newRow("CPU top edge, scaled") << 0 << 0 << 350.0 << 109.0 << "";
        QTest::newRow("CPU just inside the top") << 0 << 0 << 350.0 << 110.0 << "CENTRAL PROCESSING UNIT (CPU)";
        QTest::newRow("CPU bottom edge") << 0 << 0 << 350.0 << 237.0 << "";
        QTest::newRow("cache") << 0 << 0 << 350.0 << 280.0 << "CACHE MEMORY";
        QTest::newRow("utilities") << 1 << 0 << 350.0 << 150.0 << "UTILITIES.";
        QTest::newRow("hardware core") << 1 << 0 << 350.0 << 380.0 << "COMPUTER HARDWARE.";
        QTest::newRow("star server") << 2 << 0 << 330.0 << 220.0 << "CENTRAL SERVER";
        QTest::newRow("star station 1") << 2 << 0 << 90.0 << 300.0 << "WORK STATION 1.";
        // 1.28 * 122 is 156.16 and opens the station, while the next row's 1.28 * 126, or 161.28,
        // does not, so the area must end between the two.
        QTest::newRow("star station 2's keyboard, once below its area") << 2 << 0 << 95.0 << 1.28 * 122 << "WORK STATION 2.";
        QTest::newRow("below star station 2's keyboard") << 2 << 0 << 95.0 << 1.28 * 126 << "";
        // The same point is the server in the star and nothing in the bus and the ring. This shows
        // that the areas change along with the drawing.
        QTest::newRow("bus, where the star's server was") << 2 << 1 << 330.0 << 220.0 << "";
        QTest::newRow("bus printer server") << 2 << 1 << 330.0 << 260.0 << "PRINTER SERVER.";
        QTest::newRow("ring, empty middle") << 2 << 2 << 330.0 << 220.0 << "";
        QTest::newRow("ring station 6") << 2 << 2 << 100.0 << 260.0 << "WORK STATION 6.";
        QTest::newRow("London") << 3 << 0 << 100.0 << 100.0 << "LOCAL AREA NETWORK LONDON";
        QTest::newRow("Tokyo") << 3 << 0 << 600.0 << 150.0 << "LOCAL AREA NETWORK TOKYO";
        QTest::newRow("London's name") << 3 << 0 << 60.0 << 1.28 * 128 << "LOCAL AREA NETWORK LONDON";
        // This point lies 5 units left of the network's bounds in kSymbols, so it tests an area of
        // the name's own, beside that of the drawing.
        QTest::newRow("Tokyo's name, above its network") << 3 << 0 << 490.0 << 1.28 * 78 << "LOCAL AREA NETWORK TOKYO";
        QTest::newRow("the links' name, left of Tokyo's") << 3 << 0 << 430.0 << 1.28 * 139 << "";
        QTest::newRow("shared exchange") << 4 << 0 << 150.0 << 125.0 << "SHARED TELEPHONE EXCHANGE";
        QTest::newRow("a house") << 4 << 0 << 30.0 << 30.0 << "DOMESTIC CONNECTION.";
        QTest::newRow("the sea between") << 4 << 0 << 650.0 << 60.0 << "";
    }
    void spots() {
        QFETCH(int, page);
        QFETCH(int, clicks);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, title);
        testsupport::ShellFixture fx(true);
        ComputerSystems* w = open(page);
        // The steps come before the press, since the areas that answer it belong to the view then
        // shown.
        for (int i = 0; i < clicks; ++i) step(w);
        // The first argument is 2 here and 1 in the block and symbol tests. A text has to open in
        // both cases.
        w->Picture1->onMouseDown(2, 0, x, y);
        // For the rows without a spot the title is empty, and so must be what shownSpot returns.
        QCOMPARE(shownSpot(), title);
        // The text window takes over the caption of the page it was opened from. This is checked
        // only when the press opened a text.
        if (!title.isEmpty()) QCOMPARE(shell::subTextWindow()->Caption(), w->Caption());
    }

    // Every drawn block opens its own text wherever it is pressed, just inside each corner and side as at its middle,
    // and a press just outside it on nothing drawn opens none (the window is closed before each press, which else
    // keeps its text).
    void drawnBlocksOpenTheirOwnText_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("clicks");  // of Trigger(0) before the presses
        // Belongs to the view reached after the row's clicks: the same page gives 13 for the star,
        // 16 for the bus and 12 for the ring.
        QTest::addColumn<int>("boxes");
        QTest::newRow("hardware: the disk's area once began 15 left of its box and ended 9 short, the cache's and the "
                      "main memory's reached 6 and 7 past theirs") << 0 << 0 << 10;
        QTest::newRow("operating system: the applications' area once began 10 left of its box, the utilities' ended "
                      "6 short, the system's and the hardware's reached 4 and 9 past theirs") << 1 << 0 << 5;
        QTest::newRow("star: each computer's area once ended above its keyboard's last 5 units") << 2 << 0 << 13;
        QTest::newRow("bus: each computer's area once ended above its keyboard's last 5 units") << 2 << 1 << 16;
        QTest::newRow("ring: each computer's area once ended above its keyboard's last 5 units") << 2 << 2 << 12;
    }
    void drawnBlocksOpenTheirOwnText() {
        QFETCH(int, page);
        QFETCH(int, clicks);
        QFETCH(int, boxes);
        testsupport::ShellFixture fx(true);
        ComputerSystems* w = open(page);
        for (int i = 0; i < clicks; ++i) step(w);
        // Turns one point into the title it opens, for the helper to call at points of its own
        // choosing. It captures the window by reference, so it may be used only while this test
        // runs.
        const auto shownAt = [&](const QPointF& pt) {
            shell::subTextWindow()->hide();
            w->Picture1->onMouseDown(1, 0, pt.x(), pt.y());
            return shownSpot();
        };
        // Stands last in the test, because a Qt Test macro that fails inside a called function
        // returns from that function only and would let later lines here run on.
        testsupport::verifyPressedBoxes(*w->Picture1, shownAt, boxes);
    }

    // Every drawn network, exchange, house and business opens its own text just inside each corner and side of its
    // drawing's bounds, and a press just outside them opens none.
    void drawnSymbolsOpenTheirOwnText_data() {
        // The row carries the symbol's index, as an int needs no registration with Qt's type
        // system for QFETCH while a Symbol would.
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < std::size(kSymbols); ++i) {
            const Symbol& s = kSymbols[i];
            // The position makes the names of rows with equal titles differ, as in "LOCAL EXCHANGE
            // at 66,27.2" and "LOCAL EXCHANGE at 186,40".
            QTest::addRow("%s at %g,%g, once %s", s.title, s.bounds.left(), s.bounds.top(), s.once) << int(i);
        }
    }
    void drawnSymbolsOpenTheirOwnText() {
        QFETCH(int, index);
        const Symbol& symbol = kSymbols[size_t(index)];
        testsupport::ShellFixture fx(true);
        ComputerSystems* w = open(symbol.page);
        // Gathers the symbols drawn on the same page, the pressed one among them: 3 for a network,
        // 21 for a symbol of the telephone page. A point just outside one symbol may lie on
        // another, so the helper is given them all.
        std::vector<testsupport::DrawnSymbol> page;
        for (const Symbol& s : kSymbols)
            if (s.page == symbol.page) page.push_back({QString::fromUtf8(s.title), s.bounds});
        const auto shownAt = [&](const QPointF& pt) {
            shell::subTextWindow()->hide();
            w->Picture1->onMouseDown(1, 0, pt.x(), pt.y());
            return shownSpot();
        };
        testsupport::verifyPressedSymbol(*w->Picture1, {QString::fromUtf8(symbol.title), symbol.bounds}, page,
                                         shownAt);
    }

    // A ring station's text tells how a token ring works: every frame comes back round to its sender.
    void ringStationTellsTheToken() {
        testsupport::ShellFixture fx(true);
        ComputerSystems* w = open(2);
        // Two steps lead from the star over the bus to the ring, where this point is station 6, as
        // among the spots above.
        step(w);
        step(w);
        w->Picture1->onMouseDown(2, 0, 100.0, 260.0);
        // The title is checked first, so that a failure of the wording below cannot be due to
        // another station's text.
        QCOMPARE(shownSpot(), QStringLiteral("WORK STATION 6."));
        QVERIFY(shell::subTextWindow()->labelText().contains(
            QStringLiteral("every frame goes round back to its sender, which removes it")));
    }

    // Opens an exchange's text, then presses on the empty sea with the notes open: the text has to
    // stay as it was, and the notes have to close.
    void pressesKeepTheOpenText() {
        testsupport::ShellFixture fx(true);
        ComputerSystems* w = open(4);
        w->Picture1->onMouseDown(1, 0, 150, 125);
        // A shared exchange has one paragraph: its text ends at the paragraph break.
        QVERIFY(shell::subTextWindow()->labelText().endsWith(QStringLiteral("\n\n")));
        // Taken before the second press, as the value to compare the window with afterwards.
        const QString text = shell::subTextWindow()->labelText();
        // Shown here so that the check that it is not visible at the end proves something.
        shell::theoryWindow()->show();
        w->Picture1->onMouseDown(1, 0, 650, 60);
        QVERIFY(shell::subTextWindow()->isVisible());
        QCOMPARE(shell::subTextWindow()->labelText(), text);
        QVERIFY(!shell::theoryWindow()->isVisible());
    }

    // No label of a page is written over or crossed by a line.
    void labelsClear_data() {
        // The columns are defined next to the check that reads them, so the values of a row have
        // to follow that order: window, page and two lists of words.
        pagecheck::labelsClearColumns();
        QTest::newRow("wide area: each workstation's second line once hidden by the one in front")
            << "ComputerSystems" << 3 << QStringList{} << QStringList{"station"};
        QTest::newRow("wide area: the link to Tokyo once ran through its network's name")
            << "ComputerSystems" << 3 << QStringList{} << QStringList{"Local", "Area", "Network", "Tokyo"};
    }
    void labelsClear() {
        pagecheck::verifyLabelsClear();
    }

    // The telephone links run into each network's server without crossing its cable, its drops or the
    // workstations in front of them.
    void wideAreaLinksClearOfTheNetworks_data() {
        // Taken from kSymbols by index, here 0 for London and 2 for New York.
        QTest::addColumn<QRectF>("area");    // the network's computers, cable and drops
        // Has to equal the frame as drawn, because the test leaves the server out of the boxes by
        // comparing rectangles. Both are 58 wide and 47.36 high.
        QTest::addColumn<QRectF>("server");  // its server's frame, which covers the ends of the links
        QTest::newRow("London") << kSymbols[0].bounds << QRectF(QPointF(150, 140.8), QPointF(208, 188.16));
        QTest::newRow("New York: the link from London once ran across its cable's first drop and its workstations")
            << kSymbols[2].bounds << QRectF(QPointF(360, 339.2), QPointF(418, 386.56));
    }
    // One pass over the draw log sorts out the links, the network's cable with its drops, and the
    // workstations' frames. Each link is then held against the lines exactly and against the
    // frames point by point.
    void wideAreaLinksClearOfTheNetworks() {
        QFETCH(QRectF, area);
        QFETCH(QRectF, server);
        testsupport::ShellFixture fx(true);
        ComputerSystems* w = open(3);
        QVERIFY(w);
        std::vector<QLineF> links, cables;
        std::vector<QRectF> frames;
        // One unit of slack, so that shapes ending right on the bounds count as inside in spite of
        // small differences in their coordinates.
        const QRectF inside = area.adjusted(-1, -1, 1, 1);
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            const QLineF l(op.p1, op.p2);
            // Links are collected before the test for the area, as they run on to other networks
            // and would fail it. Their blue then drops them at the next line.
            if (op.kind == picture::DrawOp::Line && op.colour == QColor(0, 0, 255)) links.push_back(l);
            if (op.colour != QColor(0, 0, 0) || !inside.contains(op.p1) || !inside.contains(op.p2)) continue;
            if (op.kind == picture::DrawOp::Line && op.width == 2) cables.push_back(l);
            // A box may be recorded from any of its corners. Normalized, its width and height are
            // positive, which the comparison and the shrinking need.
            const QRectF frame = QRectF(op.p1, op.p2).normalized();
            // The frames are shrunk by one unit on each side, so a link that merely touches an
            // outline is not taken for one that runs through it.
            if (op.kind == picture::DrawOp::Box && frame != server) frames.push_back(frame.adjusted(1, 1, -1, -1));
        }
        QCOMPARE(links.size() >= 3, true);
        // Without these counts the loops below could run over empty lists and pass with nothing
        // checked. The four frames are the boxes left beside the server.
        QVERIFY(!cables.empty() && frames.size() == 4);
        for (const QLineF& link : links) {
            const auto where = [&link] {
                return QStringLiteral("link %1,%2 to %3,%4")
                    .arg(link.x1())
                    .arg(link.y1())
                    .arg(link.x2())
                    .arg(link.y2());
            };
            // A bounded intersection lies on both segments. Lines that would meet only if they
            // were extended are allowed.
            for (const QLineF& cable : cables)
                QVERIFY2(link.intersects(cable, nullptr) != QLineF::BoundedIntersection, qPrintable(where()));
            // Samples 201 points from end to end; the division by 200.0 keeps the fraction, so k
            // of 50 gives 0.25. On a link 300 units long the points lie 1.5 apart.
            for (int k = 0; k <= 200; ++k) {
                const QPointF p = link.pointAt(k / 200.0);
                // The ends of a link run under the server's frame, which is drawn over them, so
                // those points do not count.
                if (server.contains(p)) continue;
                for (const QRectF& frame : frames) QVERIFY2(!frame.contains(p), qPrintable(where()));
            }
        }
    }

    // The links into Tokyo's server cross its cable below the last drop (the cable runs down to the left of the
    // server), keeping clear of every drop.
    void linksIntoTokyoClearOfItsDrops_data() {
        // Identifies the link by its starting end, so the test relies on the links being drawn
        // towards Tokyo. Both points lie inside the server frames used in the test above.
        QTest::addColumn<QPointF>("from");  // where the link starts, under the other network's server
        QTest::newRow("from London: the link met the last drop where it leaves the cable") << QPointF(177, 161.28);
        QTest::newRow("from New York") << QPointF(380, 384);
    }
    void linksIntoTokyoClearOfItsDrops() {
        QFETCH(QPointF, from);
        testsupport::ShellFixture fx(true);
        ComputerSystems* w = open(3);
        QVERIFY(w);
        const QRectF tokyo = kSymbols[1].bounds.adjusted(-1, -1, 1, 1);
        // Stays empty when no line starts at the given point, which the check after the loop
        // reports before the link is used.
        std::optional<QLineF> link;
        std::vector<QLineF> drops;
        for (const picture::DrawOp& op : w->Picture1->drawLog()) {
            if (op.kind != picture::DrawOp::Line) continue;
            const QLineF l(op.p1, op.p2);
            if (op.colour == QColor(0, 0, 255) && QLineF(l.p1(), from).length() < 1) link = l;
            // A drop is told from the cable by its shape: level, and 30 units long to within half
            // a unit.
            if (op.colour == QColor(0, 0, 0) && op.width == 2 && tokyo.contains(op.p1) && tokyo.contains(op.p2) &&
                std::fabs(l.dy()) < 0.01 && pagecheck::near(std::fabs(l.dx()), 30, 0.5))
                drops.push_back(l);
        }
        QVERIFY(link);
        // All five drops have to be found; otherwise a change in their length or width would leave
        // some of them unchecked.
        QCOMPARE(drops.size(), size_t(5));
        for (const QLineF& drop : drops)
            for (int k = 0; k <= 400; ++k) {
                const QPointF p = link->pointAt(k / 400.0);
                // Gives the point of the level drop nearest to p. For a drop from 600 to 630 at
                // 200, the point 640,203 is held to 630 and is 10.4 away, which passes, while
                // 610,203 keeps its x and is 3 away, which fails. The min and max are there
                // because clamp needs its limits in order.
                const double x = std::clamp(p.x(), std::min(drop.x1(), drop.x2()), std::max(drop.x1(), drop.x2()));
                QVERIFY2(std::hypot(p.x() - x, p.y() - drop.y1()) >= 5,
                         qPrintable(QStringLiteral("at %1,%2, the drop at %3").arg(p.x()).arg(p.y()).arg(drop.y1())));
            }
    }

    void triggerOnlyOnTheNetworkPage() {
        testsupport::ShellFixture fx(true);
        ComputerSystems* w = open(0);
        // Set to a value other than 0, so that a reset to the first view would show as well as a
        // step to the next.
        w->ViewStep = 1;
        // A disabled Qt button ignores click(), which would let the test pass without reaching the
        // window's own check of the page.
        w->Trigger[0]->setEnabled(true);
        w->Trigger[0]->click();
        QCOMPARE(w->ViewStep, 1);
    }
};

// Q_OBJECT stands in a source file here, not in a header, so the moc output has to be included
// below the class.
VOLTARUNE_TEST_CLASS(TestComputerSystems)
#include "test_computer_systems.moc"
