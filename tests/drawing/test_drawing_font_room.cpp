// The picture font's real widths: its point sizes resolve at the picture's 96 dpi, and texts of the pages fit the
// room their layouts give them.
#include <QtTest>

#include "DrawingFixture.h"
#include "drawing/Text.h"

using namespace drawing;
using namespace drawingtest;

class TestDrawingFontRoom : public QObject {
    Q_OBJECT
private slots:
    // Ten digits of the picture font at a size argument: Verdana maps to a face whose digits are 1303/2048 of the
    // em, and size + 1 points at 96 dpi is an em of 11, 12 or 13 pixels, whatever the screen says.
    void sizeResolvesAt96Dpi_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("emPixels");
        QTest::newRow("size 7") << 7 << 11;
        QTest::newRow("size 8") << 8 << 12;
        QTest::newRow("size 9") << 9 << 13;
    }
    void sizeResolvesAt96Dpi() {
        QFETCH(int, size);
        QFETCH(int, emPixels);
        const double width = widthOf(QStringLiteral("0000000000"), size, false),
                     expected = 10 * 1303.0 / 2048 * emPixels;
        QVERIFY2(std::abs(width - expected) < 0.5, qPrintable(QStringLiteral("%1, not %2").arg(width).arg(expected)));
    }

    // Each text as the page draws it, and the pixels its layout leaves it before the next thing on its line.
    void textsFitTheirRoom_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("room");
        // The preferred-value table's columns stand 530 twips apart; two pixels stay between values.
        QTest::newRow("widest table value") << "1.20R" << 7 << false << 530.0 / 15 - 2;
        // The 555 timer's note runs from beside the wire at 70 to before the ground pin's number at 246.
        QTest::newRow("timer note") << "C1 discharging into pin 7" << 8 << true << 246.0 - 70 - 4;
        // The Wheatstone notes start after the sense-current fraction (bar end 179, gap 4) and end inside 337.
        QTest::newRow("bridge note, fitted") << "indicates opposite imbalance." << 6 << false << 337.0 - 183 - 2;
        QTest::newRow("bridge sensor note") << "R5 current balance sensor." << 7 << false << 337.0 - 183 - 2;
        // The transformer formula line of the assessment, from x 20 in a picture 385 wide.
        QTest::newRow("turns formula, fitted")
            << "Secondary turns = Secondary voltage × Primary turns per volt" << 7 << false << 385.0 - 20 - 2;
    }
    void textsFitTheirRoom() {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(double, room);
        QVERIFY2(widthOf(text, size, bold) <= room,
                 qPrintable(QStringLiteral("%1 wide, room %2").arg(widthOf(text, size, bold)).arg(room)));
    }

private:
    // The width PrintText measures, on a picture of one unit per pixel, with the real font metrics.
    static double widthOf(const QString& text, int size, bool bold) {
        auto p = makePicture();
        setTextMetrics({});
        int width = bold ? 1 : 0;
        PrintText(0, 0, text, 0, Int16(size), width, PlainText);
        return p->TextWidth(text);
    }
};

QTEST_MAIN(TestDrawingFontRoom)
#include "test_drawing_font_room.moc"
