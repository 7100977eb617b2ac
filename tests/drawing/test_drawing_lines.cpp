// Line and circle primitives: style codes, box modes, special circle figures, dots, rest state and draw modes.
#include <QtTest>

#include "DrawingFixture.h"
#include "drawing/Lines.h"

using namespace drawing;
using namespace drawingtest;

class TestDrawingLines : public QObject {
    Q_OBJECT
private slots:
    void drawLine_data() {
        QTest::addColumn<int>("xOffset");
        QTest::addColumn<double>("yScale");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("penAfter");
        QTest::addColumn<bool>("rests");
        // All rows draw from (10, 20) with (30, 40) as the second point; pen-relative rows start at the pen (5, 5).
        QTest::newRow("solid relative") << 50 << 1.28 << 0 << 0 << "" << 4
                                        << QStringList{"L 60,25.6 90,76.8 #800000"} << "90,76.8" << true;
        QTest::newRow("dotted absolute box") << 50 << 1.28 << 2 << -1 << "B" << 1
                                             << QStringList{"B 60,25.6 80,51.2 #000080 s2"} << "80,51.2" << true;
        QTest::newRow("width 3") << 0 << 1.0 << 13 << 0 << "" << 0 << QStringList{"L 10,20 40,60 #000000 w3"}
                                 << "40,60" << true;
        QTest::newRow("other mode is relative") << 0 << 1.0 << 0 << 5 << "" << 0
                                                << QStringList{"L 10,20 40,60 #000000"} << "40,60" << true;
        QTest::newRow("filled relative") << 0 << 1.0 << 0 << 0 << "BF" << 14
                                         << QStringList{"F 10,20 40,60 #ffff00"} << "40,60" << true;
        QTest::newRow("filled with shadow") << 0 << 1.0 << 0 << 0 << "BFS" << 14
                                            << QStringList{"F 12,22 42,62 #000000", "F 10,20 40,60 #ffff00"}
                                            << "40,60" << true;
        QTest::newRow("outline with shadow") << 0 << 1.0 << 1 << 0 << "BS" << 12
                                             << QStringList{"F 12,22 42,62 #000000", "B 10,20 40,60 #ff0000"}
                                             << "40,60" << true;
        QTest::newRow("absolute shadow draws nothing") << 0 << 1.0 << 0 << -1 << "BS" << 12 << QStringList{}
                                                       << "5,5" << true;
        QTest::newRow("lower-case box draws nothing") << 0 << 1.0 << 0 << 0 << "b" << 12 << QStringList{} << "5,5"
                                                      << true;
        QTest::newRow("-1 figure from the pen") << 0 << 1.0 << -1 << 0 << "B" << 5
                                                << QStringList{"B 15,25 45,65 #800080"} << "45,65" << false;
        QTest::newRow("-2 line by from the pen") << 0 << 1.28 << -2 << 0 << "" << 5
                                                 << QStringList{"L 5,5 35,56.2 #800080"} << "35,56.2" << false;
        QTest::newRow("-3 line to from the pen") << 20 << 1.0 << -3 << 0 << "" << 5
                                                 << QStringList{"L 5,5 50,40 #800080"} << "50,40" << false;
        QTest::newRow("negative style in absolute mode fills") << 0 << 1.0 << -1 << -1 << "BF" << 2
                                                               << QStringList{"F 10,20 30,40 #008000"} << "30,40"
                                                               << true;
    }
    void drawLine() {
        QFETCH(int, xOffset);
        QFETCH(double, yScale);
        QFETCH(int, style);
        QFETCH(int, mode);
        QFETCH(QString, box);
        QFETCH(int, colour);
        QFETCH(QStringList, expected);
        QFETCH(bool, rests);
        auto p = makePicture(xOffset, yScale);
        p->CurrentX = 5;
        p->CurrentY = 5;
        DrawLine(style, 10, 20, mode, 30, 40, colour, box);
        QCOMPARE(describeLog(*p), expected);
        QTEST(point({p->CurrentX, p->CurrentY}), "penAfter");
        if (rests) QVERIFY(atRest(*p));
        else QCOMPARE(p->ForeColor, colourOf(colour));
    }

    void invalidDashStyleRaises_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("box");
        QTest::newRow("style 7 line") << 7 << 0 << "";
        QTest::newRow("style 10 outline") << 10 << -1 << "B";
        QTest::newRow("pen style with absolute mode") << -2 << -1 << "";
    }
    void invalidDashStyleRaises() {
        QFETCH(int, style);
        QFETCH(int, mode);
        QFETCH(QString, box);
        auto p = makePicture();
        QVERIFY(raises(vb::ErrorCode::InvalidCall, [&] { DrawLine(style, 0, 0, mode, 10, 10, 4, box); }));
        QVERIFY(p->drawLog().empty());
    }

    void widthDoesNotCarryOver() {
        auto p = makePicture();
        DrawLine(13, 0, 0, 0, 10, 0, 0, "");
        DrawLine(0, 0, 0, 0, 10, 0, 0, "");
        QCOMPARE(p->drawLog()[0].width, 3);
        QCOMPARE(p->drawLog()[1].width, 1);
    }

    void overflowingLineArgumentsRaise() {
        auto p = makePicture();
        QVERIFY(raises(vb::ErrorCode::Overflow, [&] { DrawLine(40000.0, 0, 0, 0, 10, 0, 0, ""); }));
        QVERIFY(raises(vb::ErrorCode::Overflow, [&] { DrawLine(0, 1.7e308, 0, 0, 1.7e308, 0, 0, ""); }));
        QVERIFY(p->drawLog().empty());
    }

    void drawCircle_data() {
        QTest::addColumn<int>("xOffset");
        QTest::addColumn<double>("yScale");
        QTest::addColumn<double>("style");
        QTest::addColumn<int>("colour");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("rests");
        // Every row draws at (100, 100) with radius 10; pen-relative rows start at the pen (5, 5).
        QTest::newRow("start 0 full circle") << 0 << 1.0 << 0.0 << 0 << 0.0 << 1.5
                                             << QStringList{"C 100,100 r10 #000000"} << true;
        QTest::newRow("dashed arc") << 0 << 1.0 << 3.0 << 1 << 1.0 << 2.0
                                    << QStringList{"C 100,100 r10 #000080 a57/115 s3"} << true;
        QTest::newRow("width 2, offset and scale") << 20 << 1.5 << 12.0 << 0 << 0.0 << 0.0
                                                   << QStringList{"C 120,150 r10 #000000 w2"} << true;
        QTest::newRow("invalid dash style keeps solid") << 0 << 1.0 << 8.0 << 0 << 0.0 << 0.0
                                                        << QStringList{"C 100,100 r10 #000000"} << true;
        QTest::newRow("-1 arc from the pen") << 50 << 1.0 << -1.0 << 4 << 1.0 << 2.0
                                             << QStringList{"C 105,105 r10 #800000 a57/115"} << false;
        QTest::newRow("-2 disc") << 0 << 1.0 << -2.0 << 12 << 0.0 << 0.0
                                 << QStringList{"C 100,100 r10 #ff0000 fill #ff0000"} << false;
        QTest::newRow("-3 disc with rim") << 0 << 1.0 << -3.0 << 12 << 0.0 << 0.0
                                          << QStringList{"C 100,100 r10 #ff0000 fill #ff0000", "C 100,100 r10 #000000"}
                                          << false;
        QTest::newRow("-4 pie slice") << 0 << 1.0 << -4.0 << 12 << 4.363 << 5.061
                                      << QStringList{"C 100,100 r10 #ff0000 a-250/-290 fill #ff0000"} << false;
        QTest::newRow("-5 given angles, outlined") << 0 << 1.0 << -5.0 << 2 << -1.0 << -2.0
                                                   << QStringList{"C 100,100 r10 #008000 a-57/-115 fill #008000",
                                                                  "C 100,100 r10 #000000 a-57/-115"}
                                                   << false;
        QTest::newRow("-6 wide arc from the pen") << 0 << 1.0 << -6.0 << 0 << 1.0 << 2.0
                                                  << QStringList{"C 105,105 r10 #000000 a57/115 w2"} << false;
        QTest::newRow("-7 pie outlined") << 0 << 1.0 << -7.0 << 9 << 1.0 << 2.0
                                         << QStringList{"C 100,100 r10 #0000ff a-57/-115 fill #0000ff",
                                                        "C 100,100 r10 #000000 a-57/-115"}
                                         << false;
        QTest::newRow("-9 black arc") << 0 << 1.0 << -9.0 << 12 << 1.0 << 2.0
                                      << QStringList{"C 100,100 r10 #000000 a57/115"} << false;
        QTest::newRow("angle out of range draws nothing") << 0 << 1.0 << 0.0 << 0 << 7.0 << 1.0 << QStringList{}
                                                          << true;
    }
    void drawCircle() {
        QFETCH(int, xOffset);
        QFETCH(double, yScale);
        QFETCH(double, style);
        QFETCH(int, colour);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QStringList, expected);
        QFETCH(bool, rests);
        auto p = makePicture(xOffset, yScale);
        p->CurrentX = 5;
        p->CurrentY = 5;
        DrawCircle(style, 100, 100, 10, colour, start, end, 1.0);
        QCOMPARE(describeLog(*p), expected);
        QCOMPARE(p->FillStyle, int(picture::FillTransparent));
        QCOMPARE(p->DrawWidth, 1);
        if (rests) QVERIFY(atRest(*p));
        else QCOMPARE(p->ForeColor, colourOf(colour));
    }

    void aspectZeroBecomesOne() {
        auto p = makePicture();
        double aspect = 0;
        DrawCircle(-4, 100, 100, 10, 12, 4.363, 5.061, aspect);
        QCOMPARE(aspect, 1.0);
        aspect = 0.5;
        DrawCircle(0, 100, 100, 10, 0, 0, 0, aspect);
        QCOMPARE(p->drawLog().back().aspect, 0.5);
    }

    void circleSkipsFailingSteps() {
        auto p = makePicture();
        QVERIFY(vb::skip([] { DrawCircle(0, 100, 100, 10, 0, 0, 0, 1.0); }));
        drawing::CurrentPicture = nullptr;
        QVERIFY(vb::skip([] { DrawCircle(0, 100, 100, 10, 0, 0, 0, 1.0); }));  // nothing escapes
        QCOMPARE(p->drawLog().size(), size_t(1));
    }

    void dots() {
        auto p = makePicture(10, 1.5);
        DrawDot(100, 50, 0);
        DrawSmallDot(20, 20, 12);
        QCOMPARE(describeLog(*p),
                 (QStringList{"C 110,75 r3 #000000 fill #000000", "C 30,30 r2 #ff0000 fill #ff0000"}));
    }

    // The primitives leave the picture's raster mode alone, so a page's not-XOR drawing works through them.
    void drawModes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("pixel");
        QTest::newRow("copy") << int(picture::CopyPen) << QColor(255, 0, 0);
        QTest::newRow("xor") << int(picture::XorPen) << QColor(0, 255, 255);
        QTest::newRow("not xor") << int(picture::NotXorPen) << QColor(255, 0, 0);
        QTest::newRow("mask not pen") << int(picture::MaskNotPen) << QColor(0, 255, 255);
        QTest::newRow("merge") << int(picture::MergePen) << QColor(255, 255, 255);
    }
    void drawModes() {
        QFETCH(int, mode);
        auto p = makePicture();
        p->DrawMode = mode;
        DrawLine(0, 10, 50, 0, 100, 0, 12, "");
        QTEST(p->Point(60, 50), "pixel");
        QCOMPARE(p->Point(60, 60), QColor(Qt::white));
    }
};

QTEST_MAIN(TestDrawingLines)
#include "test_drawing_lines.moc"
