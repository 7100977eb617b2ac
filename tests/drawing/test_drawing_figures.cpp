// Arrowheads, angled lines, vectors, dimension lines and equation layout.
#include <QtTest>

#include "DrawingFixture.h"
#include "drawing/Arrows.h"
#include "drawing/Equations.h"

using namespace drawing;
using namespace drawingtest;

namespace {
// Leaves the texts out, so lines and arrowheads can be compared without regard to where labels
// come in the log.
QStringList shapesOnly(const picture::PictureBox& p) {
    QStringList out;
    for (const auto& op : p.drawLog())
        if (op.kind != picture::DrawOp::Text) out << describeShape(op);
    return out;
}
// The counterpart of shapesOnly. texts() gives pointers, so each one is dereferenced before it is
// described.
QStringList textsOnly(const picture::PictureBox& p) {
    QStringList out;
    for (const auto* op : p.texts()) out << describeShape(*op);
    return out;
}
}  // namespace

// Checks arrows, dimension lines and equation layout against the logged operations, with expected
// positions worked out from characters 9 wide. Many of the functions take an argument named bold
// that goes in as a flag and comes back holding a measure. What it measures differs: a text width
// for PrintSubSupText, the end position for PrintFraction, the width of the name for the root
// layouts. Code that chains these calls has to know which one it gets.
class TestDrawingFigures : public QObject {
    Q_OBJECT
private slots:
    // The centre of the slice is the tip, so the slice opens away from the direction of the arrow:
    // the up head covers 250 to 290 degrees, below its tip. A minus sign marks a radius that is
    // drawn. Zero cannot carry one, so the last row reads a0, and the radius flags are checked
    // directly.
    void arrowheads_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("expected");
        QTest::newRow("up") << "up" << "C 100,50 r6 #000000 a-250/-290 fill #000000";
        QTest::newRow("down") << "down" << "C 100,50 r6 #000000 a-70/-110 fill #000000";
        QTest::newRow("left") << "left" << "C 100,50 r6 #000000 a-340/-20 fill #000000";
        QTest::newRow("right") << "right" << "C 100,50 r6 #000000 a-160/-200 fill #000000";
        QTest::newRow("angle 0") << "angle" << "C 100,50 r6 #000000 a0/-45 fill #000000";
    }
    void arrowheads() {
        QFETCH(QString, which);
        auto p = makePicture();
        if (which == u"up") DrawArrowheadUp(100, 50, 0, 6);
        else if (which == u"down") DrawArrowheadDown(100, 50, 0, 6);
        else if (which == u"left") DrawArrowheadLeft(100, 50, 0, 6);
        else if (which == u"right") DrawArrowheadRight(100, 50, 0, 6);
        else DrawArrowheadAtAngle(100, 50, 0, 0, 6);
        QFETCH(QString, expected);
        QCOMPARE(describeLog(*p), QStringList{expected});
        // Both radii are drawn, so the slice is filled even where it starts at 0 degrees.
        QVERIFY(p->drawLog().front().startRadius && p->drawLog().front().endRadius);
    }

    // The head is a fan of 21 lines from the pen, so index 10 is its middle. The pen is already in
    // picture coordinates: with offset 40 and scale 2 the fan still starts at 100,100. Pen and
    // colour are put back afterwards, so a caller can go on drawing.
    void arrowheadAtPen() {
        auto p = makePicture(40, 2.0);
        p->CurrentX = 100;
        p->CurrentY = 100;
        p->ForeColor = Qt::blue;
        DrawArrowheadAtPen(0, 7, 6);
        QCOMPARE(p->drawLog().size(), size_t(21));
        const auto& middle = p->drawLog()[10];  // at 180 degrees: straight back to the left, 9 long
        QCOMPARE(point(middle.p1), QStringLiteral("100,100"));
        QCOMPARE(point(middle.p2), QStringLiteral("91,100"));
        QCOMPARE(middle.colour, QColor(192, 192, 192));
        QCOMPARE(point({p->CurrentX, p->CurrentY}), QStringLiteral("100,100"));
        QCOMPARE(p->ForeColor, QColor(Qt::blue));
        // Colour numbers end at 15. The count stays at 21, so 16 raises before a single line is
        // drawn.
        QVERIFY(raises(vb::ErrorCode::InvalidCall, [] { DrawArrowheadAtPen(0, 16, 6); }));
        QCOMPARE(p->drawLog().size(), size_t(21));
    }

    // Only the starting row is scaled, 100 × 1.28 = 128; the length of 50 is used as it is and
    // ends at 78. Without an arrow the pen is 78 / 1.28. With one, 78 / 1.28 = 60.94 is rounded to
    // 61 and divided by 1.28 again. For the negative length, 178 / 1.28 = 139.06 gives 139 in the
    // same way.
    void lineAtAngle_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("fanLines");
        QTest::addColumn<QString>("pen");
        const double s = 1.28;
        QTest::newRow("up, no arrow") << 50 << 0 << "L 100,128 100,78 #000000" << 0
                                      << point({100, double(78.0 / s)});
        QTest::newRow("up, arrow") << 50 << 1 << "L 100,128 100,78 #000000" << 41
                                   << point({100, double(61.0 / s)});
        QTest::newRow("negative length, arrow") << -50 << 1 << "L 100,128 100,178 #000000" << 41
                                                << point({100, double(139.0 / s)});
    }
    void lineAtAngle() {
        QFETCH(int, length);
        QFETCH(int, arrow);
        auto p = makePicture(0, 1.28);
        DrawLineAtAngle(0, 100, 100, length, 90, 0, arrow);
        QFETCH(int, fanLines);
        QCOMPARE(int(p->drawLog().size()), 1 + fanLines);
        QFETCH(QString, line);
        QCOMPARE(describeShape(p->drawLog().front()), line);
        if (fanLines) {
            // The middle of the fan runs back along the line from its far end, 9 units on the picture.
            const auto& middle = p->drawLog()[21];
            const double back = length > 0 ? 9 : -9;
            QCOMPARE(double(middle.p2.y() - middle.p1.y()), double(back));
            // The fan need not start exactly on the end of the line, because of the rounding: 61 ×
            // 1.28 is 78.08, not 78.
            QVERIFY(std::abs(middle.p1.y() - p->drawLog().front().p2.y()) < 1.0);
        }
        QTEST(point({p->CurrentX, p->CurrentY}), "pen");
    }

    // The label is placed from the rounded end of the line. At 45 degrees the end is 228,172 and
    // the label goes 5 right and 10 up, to 233,162; at 135 it also moves left by its own width,
    // 172 - 5 - 9 = 158. Straight up or down it is centred, 200 - 4.5 = 195.5.
    void vectorLabels_data() {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("width");  // -1: the centred print returns nothing
        // 40 long from (200, 200); "F" is 9 wide and 18 high.
        QTest::newRow("0") << 0.0 << "T 245,192 F #000080 9" << 9;
        QTest::newRow("90") << 90.0 << "T 195.5,145 F #000080 9" << -1;
        QTest::newRow("270") << 270.0 << "T 195.5,245 F #000080 9" << -1;
        QTest::newRow("300") << 300.0 << "T 225,240 F #000080 9" << 9;
        QTest::newRow("135 right-aligned") << 135.0 << "T 158,162 F #000080 9" << 9;
        QTest::newRow("45") << 45.0 << "T 233,162 F #000080 9" << 9;
        // A negative angle is not treated like a large positive one: here the label is 10 above
        // the end (220 to 210), while at 300 it is 5 below (235 to 240).
        QTest::newRow("-30") << -30.0 << "T 240,210 F #000080 9" << 9;
    }
    void vectorLabels() {
        QFETCH(double, angle);
        auto p = makePicture();
        int bold = 0;
        DrawVector(0, 200, 200, 40, angle, 1, 0, "F", bold);
        QFETCH(QString, label);
        QCOMPARE(textsOnly(*p), QStringList{label});
        QFETCH(int, width);
        // The centred rows leave bold at the 0 it was given, so -1 in the table stands for no
        // change.
        QCOMPARE(bold, width < 0 ? 0 : width);
        const auto& line = p->drawLog().front();
        // The pen ends on whole units although the line does not: at 45 degrees the line ends near
        // 228.28,171.72 and the pen at 228,172.
        QCOMPARE(point({p->CurrentX, p->CurrentY}),
                 point({std::nearbyint(line.p2.x()), std::nearbyint(line.p2.y())}));
    }

    void wideWhiteVector() {
        auto p = makePicture();
        DrawVector(20, 100, 100, 50, 0, 4, 1, "I", 0);
        const auto& line = p->drawLog().front();
        QCOMPARE(line.colour, QColor(Qt::white));
        QCOMPARE(line.width, 10);
        QCOMPARE(p->drawLog()[1].colour, QColor(Qt::white));  // the fan
        QCOMPARE(textsOnly(*p), QStringList{"T 155,92 I #800000 9"});  // placed from the end of the line
    }

    // For the vertical arrow a last argument of 1 leaves out the upper head; the horizontal one
    // draws both heads with the same value.
    void verticalAndHorizontalArrows() {
        auto p = makePicture();
        DrawVerticalArrow(50, 100, 40, 0, 1);
        QCOMPARE(describeLog(*p),
                 (QStringList{"L 50,100 50,60 #000000", "C 50,100 r6 #000000 a-70/-110 fill #000000"}));
        // Empties the log, so that the next comparison sees the following call alone.
        p->Cls();
        DrawVerticalArrow(50, 100, 40, 0, 0);
        QCOMPARE(describeLog(*p), (QStringList{"L 50,100 50,60 #000000", "C 50,60 r6 #000000 a-250/-290 fill #000000",
                                               "C 50,100 r6 #000000 a-70/-110 fill #000000"}));
        p->Cls();
        DrawHorizontalArrow(50, 100, 40, 0, 1);
        QCOMPARE(describeLog(*p), (QStringList{"L 50,100 90,100 #000000", "C 50,100 r6 #000000 a-340/-20 fill #000000",
                                               "C 90,100 r6 #000000 a-160/-200 fill #000000"}));
    }

    // The first segment is 100 - 18 / 2 = 91 long and ends at 141. The label has a gap of 2 on
    // each side, 143 to 161, and the second segment runs from 163 to 252. With a last argument of
    // 1 the pen stays at that far end.
    void horizontalDimension() {
        auto p = makePicture();
        DrawHorizontalDimension(50, 200, 100, 0, "AB", 1, 1);  // "AB" is 18 wide: segments of 91 and 89
        QCOMPARE(describeLog(*p), (QStringList{"L 50,200 141,200 #000000",
                                               "T 143,194 AB #000000 9", "L 163,200 252,200 #000000",
                                               "C 50,200 r5 #000000 a-340/-20 fill #000000",
                                               "C 252,200 r5 #000000 a-160/-200 fill #000000"}));
        QCOMPARE(p->CurrentX, 252.0);
    }

    // With 0 as the last argument the pen returns to the x that was passed in, 50, without the
    // offset of 30.
    void horizontalDimensionPenInCallerX() {
        auto p = makePicture(30);
        DrawHorizontalDimension(50, 200, 100, 0, "AB", 1, 0);
        QCOMPARE(p->CurrentX, 50.0);
    }

    // The label stands in a gap of 15 between the two segments, from 260 to 245. Centring shifts
    // it left by half its width, 300 - 9 = 291, and is switched on by -1.
    void verticalDimension_data() {
        QTest::addColumn<int>("centred");
        QTest::addColumn<QString>("label");
        QTest::newRow("left-aligned") << 0 << "T 300,247 AB #000000 9";
        QTest::newRow("centred") << -1 << "T 291,247 AB #000000 9";
    }
    void verticalDimension() {
        QFETCH(int, centred);
        auto p = makePicture();
        DrawVerticalDimension(300, 300, 40, 0, centred, "AB", 1, 1);
        QCOMPARE(shapesOnly(*p), (QStringList{"L 300,300 300,260 #000000", "L 300,245 300,205 #000000",
                                              "C 300,205 r7 #000000 a-250/-290 fill #000000",
                                              "C 300,300 r7 #000000 a-70/-110 fill #000000"}));
        QFETCH(QString, label);
        QCOMPARE(textsOnly(*p), QStringList{label});
        QCOMPARE(p->CurrentY, 205.0);
        int bold = 0;
        // This call draws on the same picture, so it has to come after the comparisons above. It
        // returns the label's width, 2 × 9 = 18.
        DrawVerticalDimensionBold(300, 300, 40, 0, centred, "AB", 0, 0, bold);
        QCOMPARE(bold, 18);
    }

    // The line runs from 30 to 670 for both offsets. The check for the rest state also covers the
    // pen width, which was 3 for the line.
    void separatorIgnoresOffset_data() {
        QTest::addColumn<int>("xOffset");
        QTest::newRow("0") << 0;
        QTest::newRow("60") << 60;
    }
    void separatorIgnoresOffset() {
        QFETCH(int, xOffset);
        auto p = makePicture(xOffset);
        DrawSeparatorLine(100, 4);
        QCOMPARE(describeLog(*p), QStringList{"L 30,100 670,100 #800000 w3"});
        QVERIFY(atRest(*p));
    }

    // A positive height goes up, against the picture's y axis: 100 - 30 = 70.
    void relativeLineCountsUp() {
        auto p = makePicture();
        DrawRelativeLine(10, 100, 20, 30, 0);
        QCOMPARE(describeLog(*p), QStringList{"L 10,100 30,70 #000000"});
    }

    // A group is printed in size 8, shifted by 2 before scaling: (100 + 2) × 1.28 = 130.56. It
    // takes 8 units per character on the picture, so the tail after -1 starts at 145 + 16 = 161.
    // The returned width counts 9 for every printed character, the group included: 8 × 9 = 72 in
    // that row.
    void subSupText_data() {
        QTest::addColumn<double>("yScale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("width");
        QTest::newRow("subscript") << 1.0 << "Rsub(TH)"
                                   << QStringList{"T 100,100 R #000000 9", "T 109,102 TH #000000 8"} << 27;
        QTest::newRow("subscript scaled") << 1.28 << "Rsub(TH)"
                                          << QStringList{"T 100,128 R #000000 9", "T 109,130.56 TH #000000 8"} << 27;
        QTest::newRow("superscript") << 1.0 << "tansup(-1)"
                                     << QStringList{"T 100,100 tan #000000 9", "T 127,98 -1 #000000 8"} << 45;
        QTest::newRow("tail at the base line") << 1.0 << " = Sinsup(-1)("
                                               << QStringList{"T 100,100 = Sin #000000 9", "T 145,98 -1 #000000 8",
                                                              "T 161,100 ( #000000 9"}
                                               << 72;
        // With both kinds present only the sub group is parsed. The text before it, Asup(2)B, is
        // printed as it stands and takes 8 × 9 = 72.
        QTest::newRow("sub group wins") << 1.0 << "Asup(2)Bsub(3)"
                                        << QStringList{"T 100,100 Asup(2)B #000000 9", "T 172,102 3 #000000 8"} << 81;
        QTest::newRow("no group") << 1.0 << "Vout" << QStringList{"T 100,100 Vout #000000 9"} << 36;
    }
    void subSupText() {
        QFETCH(double, yScale);
        QFETCH(QString, text);
        auto p = makePicture(0, yScale);
        int bold = 0;
        PrintSubSupText(100, 100, text, 0, 8, bold);
        QFETCH(QStringList, expected);
        QCOMPARE(describeLog(*p), expected);
        QTEST(bold, "width");
        // The pen follows the returned width, so it is at 172 in the tail row although the last
        // glyph ends at 170.
        QCOMPARE(p->CurrentX, 100.0 + bold);
        QCOMPARE(p->ForeColor, QColor(Qt::black));
    }

    // The colour is set before the closing bracket is looked for: after the error nothing has been
    // drawn, yet the pen colour is already red. PrintFraction fails in the same way through its
    // name, before it prints any text.
    void unclosedGroupRaises() {
        auto p = makePicture();
        QVERIFY(raises(vb::ErrorCode::InvalidCall, [] { PrintSubSupText(100, 100, "Rsub(TH", 12, 8, 0); }));
        QVERIFY(p->drawLog().empty());
        QCOMPARE(p->ForeColor, QColor(255, 0, 0));
        QVERIFY(raises(vb::ErrorCode::InvalidCall,
                       [] { PrintFraction(100, 100, 8, "Isup(2", 0, 1, "1", "2", 0); }));
        QVERIFY(p->texts().empty());
    }

    // The bar starts f after the name, 100 + 27 + 8 = 135, and is as wide as the wider part. The
    // narrower part is centred with a whole-number half: (18 - 9) / 2 gives 4, hence 139. Without
    // a name the gap f is still kept, so the bar starts at 108.
    void fraction_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("equals");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("end");
        // "V = " prints trimmed, 27 wide; f is 8 at zoom 0.
        QTest::newRow("wider numerator") << 0.0 << "V" << 1 << "10" << "5"
                                         << QStringList{"T 100,100 V = #000000 9", "L 135,107 153,107 #000000",
                                                        "T 135,90 10 #000000 9", "T 139,108 5 #000000 9"}
                                         << 153;
        QTest::newRow("equal widths") << 0.0 << "V" << 1 << "12" << "34"
                                      << QStringList{"T 100,100 V = #000000 9", "L 135,107 153,107 #000000",
                                                     "T 135,90 12 #000000 9", "T 135,108 34 #000000 9"}
                                      << 153;
        QTest::newRow("no name") << 0.0 << "" << 0 << "1" << "R1"
                                 << QStringList{"L 108,107 126,107 #000000", "T 112,90 1 #000000 9",
                                                "T 108,108 R1 #000000 9"}
                                 << 126;
        // Zoom 3: 12-point text, f = round(8 - 1.5) = 6 (half to even).
        QTest::newRow("zoom 3") << 3.0 << "" << 0 << "1" << "2"
                                << QStringList{"L 106,105 118,105 #000000", "T 106,92 1 #000000 12",
                                               "T 106,106 2 #000000 12"}
                                << 118;
    }
    void fraction() {
        QFETCH(double, zoom);
        QFETCH(QString, name);
        QFETCH(int, equals);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        auto p = makePicture(0, 1.0, zoom);
        int bold = 0;
        PrintFraction(100, 100, 8, name, 0, equals, numerator, denominator, bold);
        QFETCH(QStringList, expected);
        QCOMPARE(describeLog(*p), expected);
        // Unlike the width from PrintSubSupText, this is the position where the bar ends, and the
        // pen is left there as well.
        QTEST(bold, "end");
        QCOMPARE(p->CurrentX, double(bold));
    }

    // The first fraction bar starts at 50 + 27 + 8 = 85, and each plus sign comes 10 after the
    // fraction before it. Only the first and last entries are tied to a place in the log; those
    // between are just looked up. The result is the right end of the long bar.
    void reciprocalSum() {
        auto p = makePicture();
        int bold = 0;
        PrintReciprocalSum(50, 100, 8, "R", 0, 0, "A", "B", "C", bold);
        const QStringList log = describeLog(*p);
        QCOMPARE(log.first(), QStringLiteral("T 50,82 R = #000000 9"));
        QVERIFY(log.contains(QStringLiteral("L 85,107 94,107 #000000")));   // 1/A
        QVERIFY(log.contains(QStringLiteral("T 104,100 + #000000 9")));     // + 1/B from 10 further on
        QVERIFY(log.contains(QStringLiteral("T 122,68 1 #000000 9")));      // the 1 over the long bar
        QCOMPARE(log.last(), QStringLiteral("L 86,91 175,91 #000000"));     // the long bar
        QCOMPARE(bold, 175);
    }

    // The sign is three lines: a short stroke down, a long one up, and the bar. The radicand is
    // logged before them, so the sign is drawn around text already placed.
    void squareRoot() {
        auto p = makePicture();
        PrintSquareRoot(100, 100, 8, "V", 0, 1, "2", 0);
        QCOMPARE(describeLog(*p),
                 (QStringList{"T 100,100 V = #000000 9", "T 143,100 2 #000000 9", "L 129,112 134,117 #000000",
                              "L 134,117 139,97 #000000", "L 139,97 156,97 #000000"}));
    }

    // The sign starts 3 units after the lead's measured end, the radicand 11 after that, the bar 5 longer than it.
    void textThenRoot() {
        auto p = makePicture();
        const int end = PrintTextThenRoot(100, 100, "2 × pi", "L × C", 0, 8, 0);
        QCOMPARE(describeLog(*p),
                 (QStringList{"T 100,100 2 × pi #000000 9", "T 168,100 L × C #000000 9", "L 157,111 160,114 #000000",
                              "L 160,114 165,99 #000000", "L 165,99 215,99 #000000"}));
        QCOMPARE(end, 215);
    }

    void rootOfFraction() {
        auto p = makePicture();
        int bold = 0;
        PrintRootOfFraction(100, 100, 8, "Z", 4, 1, "10", "5", bold);
        QCOMPARE(describeLog(*p),
                 (QStringList{"T 100,100 Z = #800000 9", "T 145,93 10 #800000 9", "T 149,110 5 #800000 9",
                              "L 145,109 163,109 #800000", "L 127,118 132,123 #800000", "L 132,123 137,91 #800000",
                              "L 137,91 160,91 #800000"}));
        // This is the width of the printed name, three characters at 9 each, and not the end of
        // the drawing as with PrintFraction.
        QCOMPARE(bold, 27);
    }

    // Here the root covers the denominator only, so its bar at 114 lies below the fraction bar at
    // 109. Bold again returns the 27 of the name.
    void fractionOverRoot() {
        auto p = makePicture();
        int bold = 0;
        PrintFractionOverRoot(100, 100, 8, "Z", 0, 1, "10", "5", bold);
        QCOMPARE(describeLog(*p),
                 (QStringList{"T 100,100 Z = #000000 9", "T 145,91 10 #000000 9", "T 149,115 5 #000000 9",
                              "L 145,109 163,109 #000000", "L 133,127 138,132 #000000", "L 138,132 143,114 #000000",
                              "L 143,114 161,114 #000000"}));
        QCOMPARE(bold, 27);
    }

    // The heavier pen belongs to zoom 2 alone; at zoom 3 the width is 1 again.
    void sigmaPenWidth_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("width");
        QTest::newRow("normal") << 0.0 << 1;
        QTest::newRow("zoom 2") << 2.0 << 2;
        QTest::newRow("zoom 3") << 3.0 << 1;
    }
    void sigmaPenWidth() {
        QFETCH(double, zoom);
        auto p = makePicture(0, 1.0, zoom);
        SigmaSymbol(100, 100, 0);
        QCOMPARE(p->drawLog().size(), size_t(6));
        // Only the first three fields, the letter and the two points, are compared, because the
        // width written after them changes with the zoom.
        QCOMPARE(describeShape(p->drawLog()[1]).section(u' ', 0, 2), QStringLiteral("L 99,98 92,98"));
        QTEST(p->drawLog()[1].width, "width");
    }

    // The argument 20 is the length of each straight part, not of the whole: with four diagonals
    // of 5 the brace is 2 × 20 + 4 × 5 = 60 high. The labels stand 17 to the right of the point at
    // 110, 14 apart.
    void brace() {
        auto p = makePicture();
        DrawBrace(100, 100, 20, 0, "a", "b", "c", 0);
        QCOMPARE(shapesOnly(*p),
                 (QStringList{"L 100,100 105,105 #000000", "L 105,105 105,125 #000000", "L 105,125 110,130 #000000",
                              "L 110,130 105,135 #000000", "L 105,135 105,155 #000000", "L 105,155 100,160 #000000"}));
        QCOMPARE(textsOnly(*p), (QStringList{"T 127,100 a #000000 9", "T 127,114 b #000000 9",
                                             "T 127,128 c #000000 9"}));
    }
};

QTEST_MAIN(TestDrawingFigures)
#include "test_drawing_figures.moc"
