// Text primitives: placement, returned widths, pen, bars, fonts, rest state and failures.
#include <QtTest>

#include "DrawingFixture.h"
#include "drawing/Text.h"

using namespace drawing;
using namespace drawingtest;

class TestDrawingText : public QObject {
    Q_OBJECT
private slots:
    void printTextPlacement_data() {
        QTest::addColumn<int>("xOffset");
        QTest::addColumn<double>("yScale");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("penX");
        QTest::newRow("spaces trimmed") << 0 << 1.0 << 10 << 20 << "  AB  " << "T 10,20 AB #000000 9" << 18 << 28.0;
        QTest::newRow("offset and scale") << 50 << 1.28 << 100 << 100 << "V" << "T 150,128 V #000000 9" << 9 << 109.0;
        QTest::newRow("x offset 60, pen in caller x") << 60 << 1.0 << 100 << 0 << "ABC" << "T 160,0 ABC #000000 9"
                                                      << 27
                                                      << 127.0;
        QTest::newRow("12.5 rounds to even") << 0 << 1.25 << 0 << 10 << "A" << "T 0,12 A #000000 9" << 9 << 9.0;
        QTest::newRow("17.5 rounds to even") << 0 << 1.25 << 0 << 14 << "A" << "T 0,18 A #000000 9" << 9 << 9.0;
    }
    void printTextPlacement() {
        QFETCH(int, xOffset);
        QFETCH(double, yScale);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, text);
        auto p = makePicture(xOffset, yScale);
        int bold = 0;
        PrintText(x, y, text, 0, 8, bold, 0);
        QFETCH(QString, expected);
        QCOMPARE(describeLog(*p), QStringList{expected});
        QTEST(bold, "width");
        QTEST(p->CurrentX, "penX");
        QCOMPARE(p->drawLog().front().fontName, QStringLiteral("Verdana"));
        QVERIFY(p->CurrentY > p->drawLog().front().p1.y());  // on the line below the text
        QVERIFY(atRest(*p));
    }

    void continuingALine() {
        auto p = makePicture(60);
        int bold = 0;
        PrintText(100, 10, "AB", 0, 8, bold, 0);
        bold = 0;
        PrintText(int(p->CurrentX), 10, "C", 0, 8, bold, 0);
        QCOMPARE(describeLog(*p).last(), QStringLiteral("T 178,10 C #000000 9"));
    }

    void boldFlagInAndWidthOut() {
        auto p = makePicture();
        int bold = 1;
        PrintText(0, 0, "AB", 0, 8, bold, 0);
        QCOMPARE(bold, 20);  // bold characters are one unit wider in the fixed metrics
        QVERIFY(p->drawLog().front().bold);
    }

    void family_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("width");  // -1: not returned
        QTest::addColumn<double>("penX");
        QTest::newRow("centred") << "centred" << "T 82,10 ABCD #000000 9" << -1 << 100.0;  // 36 wide: 100 - 18
        QTest::newRow("right") << "right" << "T 264,10 ABCD #000000 9" << 36 << 300.0;
        QTest::newRow("right arial") << "arial" << "T 264,10 ABCD #000000 9" << 36 << 300.0;
        QTest::newRow("overbar") << "overbar" << "T 100,10 ABCD #000000 9" << 36 << 136.0;
    }
    void family() {
        QFETCH(QString, member);
        auto p = makePicture();
        int bold = 0;
        if (member == u"centred") PrintTextCentred(100, 10, "ABCD", 0, 8, 0, 0);
        else if (member == u"right") PrintTextRight(300, 10, "ABCD", 0, 8, bold);
        else if (member == u"arial") PrintTextRightArial(300, 10, "ABCD", 0, 8, bold);
        else PrintTextOverbar(100, 10, "ABCD", 0, 8, bold, 0);
        QFETCH(QString, expected);
        QCOMPARE(describeLog(*p), QStringList{expected});
        QFETCH(int, width);
        QCOMPARE(bold, width < 0 ? 0 : width);
        QTEST(p->CurrentX, "penX");
        const QString font = member == u"arial" ? QStringLiteral("Arial") : QStringLiteral("Verdana");
        QCOMPARE(p->drawLog().front().fontName, font);
        QCOMPARE(p->ForeColor, QColor(Qt::black));
    }

    void bars_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QStringList>("expected");
        // "AB" is 18 units wide at 9 points.
        QTest::newRow("bar light red") << "text" << 2 << 12
                                       << QStringList{"F 10,20 26,21 #ff0000", "T 10,20 AB #ff0000 9"};
        QTest::newRow("bar 7 light grey, text button face")
            << "text" << 2 << 7 << QStringList{"F 10,20 26,21 #c0c0c0", "T 10,20 AB #d4d0c8 9"};
        QTest::newRow("double bar") << "text" << 3 << 0
                                    << QStringList{"F 10,18 26,19 #000000", "F 10,21 26,22 #000000",
                                                   "T 10,20 AB #000000 9"};
        QTest::newRow("underline") << "text" << 1 << 0 << QStringList{"T 10,20 AB #000000 9 ul"};
        QTest::newRow("unknown style plain") << "text" << 9 << 0 << QStringList{"T 10,20 AB #000000 9"};
        QTest::newRow("centred bar") << "centred" << 2 << 0
                                     << QStringList{"F 1,20 17,21 #000000", "T 1,20 AB #000000 9"};
        QTest::newRow("overbar full width") << "overbar" << 2 << 0
                                            << QStringList{"F 9,19 27,20 #000000", "T 10,20 AB #000000 9"};
        QTest::newRow("overbar style 3 plain") << "overbar" << 3 << 0 << QStringList{"T 10,20 AB #000000 9"};
    }
    void bars() {
        QFETCH(QString, member);
        QFETCH(int, style);
        QFETCH(int, colour);
        auto p = makePicture();
        int bold = 0;
        if (member == u"text") PrintText(10, 20, "AB", colour, 8, bold, style);
        else if (member == u"centred") PrintTextCentred(10, 20, "AB", colour, 8, 0, style);
        else PrintTextOverbar(10, 20, "AB", colour, 8, bold, style);
        QFETCH(QStringList, expected);
        QCOMPARE(describeLog(*p), expected);
        QVERIFY(atRest(*p));
    }

    void underlineDoesNotCarryOver() {
        auto p = makePicture();
        PrintTextCentred(100, 10, "AB", 0, 8, 0, 1);
        PrintText(100, 30, "AB", 0, 8, 0, 0);
        QVERIFY(p->drawLog()[0].underline);
        QVERIFY(!p->drawLog()[1].underline);
    }

    void fontPoints_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("points");
        QTest::newRow("normal") << 0.0 << 8 << 9.0;
        QTest::newRow("zoom 2") << 2.0 << 8 << 11.0;
        QTest::newRow("zoom 3") << 3.0 << 8 << 12.0;
        QTest::newRow("size 14") << 0.0 << 14 << 15.0;
    }
    void fontPoints() {
        QFETCH(double, zoom);
        QFETCH(int, size);
        auto p = makePicture(0, 1, zoom);
        PrintText(0, 0, "A", 0, size, 0, 0);
        QTEST(p->drawLog().front().fontSize, "points");
    }

    void paletteCodeRequiredForBars() {
        auto p = makePicture();
        int bold = 0;
        QVERIFY(raises(vb::ErrorCode::InvalidCall, [&] { PrintText(0, 0, "AB", 16, 8, bold, 2); }));
        QCOMPARE(bold, 18);  // measured before the bar failed
        QVERIFY(p->drawLog().empty());
    }

    void overflowRaises_data() {
        QTest::addColumn<int>("xOffset");
        QTest::addColumn<double>("yScale");
        QTest::addColumn<int>("y");
        QTest::newRow("x plus offset") << 10 << 1.0 << 0;
        QTest::newRow("scaled y") << 0 << 2.0 << 20000;
    }
    void overflowRaises() {
        QFETCH(int, xOffset);
        QFETCH(double, yScale);
        QFETCH(int, y);
        auto p = makePicture(xOffset, yScale);
        const int x = xOffset ? 32767 : 0;
        QVERIFY(raises(vb::ErrorCode::Overflow, [&] { PrintText(x, y, "A", 0, 8, 0, 0); }));
        QVERIFY(raises(vb::ErrorCode::Overflow, [&] { PrintText(40000.0, 0, "A", 0, 8, 0, 0); }));
        QVERIFY(p->drawLog().empty());
    }

    void emptyTextHasNoWidth() {
        auto p = makePicture();
        int bold = 5;
        PrintText(10, 10, "   ", 0, 8, bold, 0);
        QCOMPARE(bold, 0);
    }

    void vertically() {
        auto p = makePicture();
        int y = 100;
        PrintTextVertically(20, y, "A C", 0, 0);
        QCOMPARE(describeLog(*p),
                 (QStringList{"T 20,100 A #000000 9", "T 20,109  #000000 9", "T 20,118 C #000000 9"}));
        QCOMPARE(y, 127);
    }

    void spacedDigits() {
        auto p = makePicture();
        int bold = 0;
        PrintSpacedDigits(200, 10, "101", 0, 10, bold, 0);
        QCOMPARE(describeLog(*p),
                 (QStringList{"T 190,10 1 #000000 11", "T 180,10 0 #000000 11", "T 170,10 1 #000000 11"}));
        QCOMPARE(bold, 3 * 11 + 6);
    }

    void logicLabels() {
        auto p = makePicture();
        int x = 100;
        PrintLogicLabels(x, 10, "Q-OQ", 0, 8, 0);
        // Q is 9 wide: centred on 100, then barred and centred on 136.
        QCOMPARE(describeLog(*p),
                 (QStringList{"T 95.5,10 Q #000000 9", "F 131.5,10 138.5,11 #000000", "T 131.5,10 Q #000000 9"}));
        QCOMPARE(x, 172);
    }

    void realFontsGiveConsistentWidths() {
        auto p = makePicture();
        setTextMetrics({});
        int bold = 0;
        PrintText(10, 10, "Resistance", 0, 8, bold, 0);
        QCOMPARE(bold, int(std::nearbyint(p->TextWidth("Resistance"))));
        QVERIFY(bold > 30);
        QCOMPARE(p->FontSize, 9.0);
    }

    // On a high-density screen a picture is drawn at the screen's pixel ratio: the same logical coordinates and the
    // same draw log, with text and lines drawn in the finer pixels rather than blown up.
    void drawsAtTheScreenPixelRatio() {
        auto draw = [](double ratio) {
            picture::PictureBox::setPixelRatioOverride(ratio);
            auto p = makePicture(0, 1.28);
            drawing::resetContext();
            drawing::CurrentPicture = p.get();
            drawing::YScale = 1.28;
            int bold = 0;
            PrintText(40, 30, QStringLiteral("Ohm's law: V = I x R"), 0, 8, bold, 0);
            PrintText(40, 80, QStringLiteral("4.70mA"), 12, 10, bold, 0);
            p->Line(20, 200, 400, 260, Qt::blue);
            p->Circle(300, 150, 40, Qt::red);
            picture::PictureBox::setPixelRatioOverride(0);
            return p;
        };
        const auto normal = draw(1), dense = draw(2);
        QCOMPARE(dense->image().size(), normal->image().size() * 2);
        QCOMPARE(dense->image().deviceIndependentSize(), normal->image().deviceIndependentSize());
        QCOMPARE(dense->drawLog().size(), normal->drawLog().size());
        for (size_t i = 0; i < normal->drawLog().size(); ++i) {
            const picture::DrawOp &a = normal->drawLog()[i], &b = dense->drawLog()[i];
            QCOMPARE(b.kind, a.kind);
            QCOMPARE(b.p1, a.p1);
            QCOMPARE(b.p2, a.p2);
            QCOMPARE(b.text, a.text);
            QCOMPARE(b.fontSize, a.fontSize);
        }
        // Sharper: the dense picture is not the normal one blown up pixel for pixel.
        const QImage blownUp = normal->image().scaled(dense->image().size());
        int differing = 0;
        for (int y = 0; y < blownUp.height(); ++y)
            for (int x = 0; x < blownUp.width(); ++x) differing += blownUp.pixel(x, y) != dense->image().pixel(x, y);
        QVERIFY2(differing > 200, qPrintable(QString::number(differing)));
    }
};

QTEST_MAIN(TestDrawingText)
#include "test_drawing_text.moc"
