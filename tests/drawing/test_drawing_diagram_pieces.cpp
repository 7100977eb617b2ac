// Register boxes, bus bars, width marks, swatches and bit lamps of the microcontroller block diagrams.
#include <QtTest>

#include "DrawingFixture.h"
#include "drawing/DiagramPieces.h"

using namespace drawing;
using namespace drawingtest;

namespace {
// Picks the operations of one kind in log order. Asking for filled boxes and outlines separately
// lets a test compare them in a fixed order, whatever their order in the log.
QStringList describeKinds(const picture::PictureBox& p, picture::DrawOp::Kind kind) {
    QStringList out;
    for (const auto& op : p.drawLog())
        if (op.kind == kind) out << describeShape(op);
    return out;
}
}  // namespace

// Checks the diagram pieces through the text form of what they draw, and the two register boxes
// also through the width they return. The expected numbers rest on the fixed character width, so a
// change to the fixture's metrics moves nearly every text and box here. The drawing functions
// share the current picture and ZoomStep, which is why each drawing test begins with makePicture.
class TestDrawingDiagramPieces : public QObject {
    Q_OBJECT
private slots:
    // Fixed metrics: a size-8 text is 9 points, so each character is 9 units wide.
    void registerBox_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("binary");
        QTest::addColumn<int>("y");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("three lines") << "W"
                                     << "0Ch"
                                     << "00001100" << 100
                                     << QStringList{"F 10,100 107,170 #ffffff", "B 13,102 104,168 #000000"}
                                     << QStringList{"T 49,114 W #000000 9", "T 45,129 0Ch #000000 9",
                                                    "T 18,144 00001100 #000000 9"};
        // The middle line falls on y + 18.5 and rounds to the even neighbour: 118 for an even y, 120 for odd.
        QTest::newRow("two lines, even y")
            << "FSR"
            << "04h"
            << "" << 100 << QStringList{"F 10,100 85,135 #ffffff", "B 13,102 82,133 #000000"}
            << QStringList{"T 29,103 FSR #000000 9", "T 34,118 04h #000000 9"};
        QTest::newRow("two lines, odd y")
            << "FSR"
            << "04h"
            << "" << 101 << QStringList{"F 10,101 85,136 #ffffff", "B 13,103 82,134 #000000"}
            << QStringList{"T 29,105 FSR #000000 9", "T 34,120 04h #000000 9"};
        QTest::newRow("name only") << "EEDATA"
                                   << ""
                                   << "" << 100 << QStringList{"F 10,100 89,125 #ffffff", "B 13,102 86,123 #000000"}
                                   << QStringList{"T 18,105 EEDATA #000000 9"};
        QTest::newRow("no name") << ""
                                 << "0Ch"
                                 << "" << 100 << QStringList{"F 10,100 85,100 #ffffff", "B 13,102 82,98 #000000"}
                                 << QStringList{"T 34,0 0Ch #000000 9"};
    }
    void registerBox() {
        QFETCH(QString, name);
        QFETCH(QString, hex);
        QFETCH(QString, binary);
        QFETCH(int, y);
        auto p = makePicture();
        RegisterBox(10, y, 15, 0, name, hex, binary);
        QFETCH(QStringList, boxes);
        QStringList shapes = describeKinds(*p, picture::DrawOp::FilledBox) + describeKinds(*p, picture::DrawOp::Box);
        QCOMPARE(shapes, boxes);
        QStringList shown;
        // Empty texts and those at x 900 or beyond are left out, so the rows list only what is
        // shown in the box.
        for (const auto* op : p->texts())
            if (op->p1.x() < 900 && !op->text.isEmpty()) shown << describeShape(*op);
        QFETCH(QStringList, texts);
        QCOMPARE(shown, texts);
    }

    // At zoom step 2 a character is 11 wide, while the 25 of padding stays as it is. The last call
    // gives 25 + 11 = 36, which the minimum raises to 75, so the minimum does not grow with the
    // zoom.
    void registerBoxWidensWithTheZoom() {
        auto p = makePicture();
        QCOMPARE(RegisterBox(0, 0, 15, 0, "TMR0", "01h", "00000001"), 25 + 8 * 9);
        // ZoomStep keeps this value after the test, so any later test that counts on characters 9
        // wide needs it set back before drawing.
        ZoomStep = 2;
        QCOMPARE(RegisterBox(0, 0, 15, 0, "TMR0", "01h", "00000001"), 25 + 8 * 11);
        QCOMPARE(RegisterBox(0, 0, 15, 0, "W", "", ""), 75);
    }

    // The operation unit: RegisterBox's geometry with a width that grows by 5 per zoom step beyond its text.
    void registerBitBox_data() {
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("line3");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("three lines") << "11100110"
                                     << "ADD"
                                     << "00001101"
                                     << QStringList{"F 250,220 347,290 #ffffff", "B 253,222 344,288 #000000"}
                                     << QStringList{"T 258,234 11100110 #000000 9", "T 285,249 ADD #000000 9",
                                                    "T 258,264 00001101 #000000 9"};
        // Only an empty string removes the third line. A single blank keeps the height at 70 and
        // the first two lines at 234 and 249, as with three real lines.
        QTest::newRow("a blank third line is present")
            << "11110000"
            << "SWAP"
            << " " << QStringList{"F 250,220 347,290 #ffffff", "B 253,222 344,288 #000000"}
            << QStringList{"T 258,234 11110000 #000000 9", "T 280,249 SWAP #000000 9"};
        // Nine characters give 25 + 81 = 106, so the box ends at 356. E6h centres on 250 + (106 -
        // 27) / 2 = 289.5 and rounds to the even 290.
        QTest::newRow("two lines") << "f(File #)"
                                   << "E6h"
                                   << "" << QStringList{"F 250,220 356,255 #ffffff", "B 253,222 353,253 #000000"}
                                   << QStringList{"T 258,223 f(File #) #000000 9", "T 290,238 E6h #000000 9"};
    }
    void registerBitBox() {
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(QString, line3);
        auto p = makePicture();
        RegisterBitBox(250, 220, 15, 0, line1, line2, line3);
        QFETCH(QStringList, boxes);
        QCOMPARE(describeKinds(*p, picture::DrawOp::FilledBox) + describeKinds(*p, picture::DrawOp::Box), boxes);
        QStringList shown;
        // The blank third line is printed too, so texts are trimmed before the test for emptiness;
        // checking for an empty string alone would list it.
        for (const auto* op : p->texts())
            if (op->p1.x() < 900 && !op->text.trimmed().isEmpty()) shown << describeShape(*op);
        QFETCH(QStringList, texts);
        QCOMPARE(shown, texts);
    }

    // At step 2 the result is 25 + 88 + 10 = 123, where the 10 is 5 for each zoom step.
    // RegisterBox returns 113 for the same text.
    void registerBitBoxWidensBeyondItsText() {
        auto p = makePicture();
        QCOMPARE(RegisterBitBox(0, 0, 15, 0, "TMR0", "01h", "00000001"), 25 + 8 * 9);
        QCOMPARE(RegisterBitBox(0, 0, 15, 0, "W", " ", " "), 75);
        ZoomStep = 2;
        QCOMPARE(RegisterBitBox(0, 0, 15, 0, "TMR0", "01h", "00000001"), 25 + 8 * 11 + 10);
    }

    // The two lookups have separate tables: the short path differs in its green part (94 against
    // 194), and timing and indirect each have a colour in one direction only. A name without a
    // colour gives 0, and names are matched with their case.
    void busColours_data() {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        QTest::newRow("data") << "Data" << Rgb(158, 163, 143) << Rgb(158, 163, 143);
        QTest::newRow("short path") << "Short path" << Rgb(245, 94, 101) << Rgb(245, 194, 101);
        QTest::newRow("timing") << "Timing" << Rgb(19, 63, 238) << 0;
        QTest::newRow("indirect") << "Indirect addr" << 0 << Rgb(176, 68, 131);
        QTest::newRow("other case") << "data" << 0 << 0;
    }
    void busColours() {
        QFETCH(QString, bus);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        QCOMPARE(HorizontalBusColour(bus), horizontal);
        QCOMPARE(VerticalBusColour(bus), vertical);
    }

    // In these rows 0 draws no heads, 2 the lower one and 3 both. Each head is a pair of filled
    // slices, one at either edge of the bar, centred on the tip and opening back over the bar. For
    // the left end the slice runs from 339 through 0 to 21 degrees. The heads come before the bar
    // in the log. A horizontal bar is 4 thick, a vertical one 5.
    void busArrows_data() {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("arrows");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("horizontal, none") << false << 0 << QStringList{"F 100,50 160,54 #9ea38f"};
        QTest::newRow("horizontal, both")
            << false << 3
            << QStringList{"C 100,49 r7 #9ea38f a-339/-21 fill #9ea38f", "C 100,54 r7 #9ea38f a-339/-21 fill #9ea38f",
                           "C 160,49 r7 #9ea38f a-167/-208 fill #9ea38f", "C 160,54 r7 #9ea38f a-167/-208 fill #9ea38f",
                           "F 100,50 160,54 #9ea38f"};
        QTest::newRow("vertical, down") << true << 2
                                        << QStringList{"C 100,110 r7 #9ea38f a-70/-105 fill #9ea38f",
                                                       "C 105,110 r7 #9ea38f a-70/-105 fill #9ea38f",
                                                       "F 100,50 105,110 #9ea38f"};
    }
    void busArrows() {
        QFETCH(bool, vertical);
        QFETCH(int, arrows);
        auto p = makePicture();
        if (vertical)
            VerticalBus(100, 50, 60, "Data", arrows);
        else
            HorizontalBus(100, 50, 60, "Data", arrows);
        QFETCH(QStringList, expected);
        QCOMPARE(describeLog(*p), expected);
        QVERIFY(atRest(*p) || p->FillStyle == picture::FillTransparent);
    }

    // The offset of 20 moves all three shapes: the mark starts at 100 + 20 and the swatch, a
    // square of 15, at 10 + 20.
    void widthMarkAndSwatch() {
        auto p = makePicture(20);
        BusWidthMark(100, 50, "13");
        ColourSwatch(10, 10, 255, 0, 0);
        // The list needs its own parentheses, since the preprocessor would otherwise split the
        // macro argument at the commas inside the braces.
        QCOMPARE(describeLog(*p),
                 (QStringList{"L 120,50 131,40 #000000", "T 133,32 13 #000000 9", "F 30,10 45,25 #ff0000"}));
    }

    // A size of 12 gives a radius of 6. The filled disc comes first, then the grey rim and two
    // white arcs on its upper left, which would be hidden if drawn earlier. The arc angles are
    // positive, so no radii are drawn.
    void bitLamp() {
        auto p = makePicture();
        DrawBitLamp(50, 60, 12);
        QCOMPARE(describeLog(*p), (QStringList{"C 50,60 r6 #ff0000 fill #ff0000", "C 50,60 r6 #808080",
                                               "C 50,60 r4 #ffffff a110/220", "C 50,60 r3 #ffffff a100/200"}));
        // The fill style belongs to the picture and outlasts the call; left solid, it would fill
        // the next circle drawn.
        QCOMPARE(p->FillStyle, int(picture::FillTransparent));
    }
};

QTEST_MAIN(TestDrawingDiagramPieces)
#include "test_drawing_diagram_pieces.moc"
