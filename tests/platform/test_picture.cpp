// The picture surface: lines stroked together give the pixels of lines stroked one by one, lines along a row or
// a column the stroker's own, the compact record spells out every operation as drawn, and a picture drawn over
// again and again keeps a bounded record.
#include <QtTest>

#include "platform/picture/PictureBox.h"
#include "platform/picture/PictureRecord.h"
#include "support/TestCore.h"

#include <QPainter>
#include <QPen>
#include <cmath>
#include <functional>

using picture::DrawOp;
using picture::PictureBox;

namespace {

// One drawing: a sequence of primitives on a picture. `settle` runs after each primitive; reading a pixel there
// ends the drawing, so each line is stroked on its own.
using Drawing = std::function<void(PictureBox&, const std::function<void()>& settle)>;

QImage drawn(const Drawing& drawing, bool oneByOne) {
    PictureBox p;
    p.setPixelGeometry(0, 0, 120, 90);
    p.Cls();
    drawing(p, [&] {
        if (oneByOne) (void)p.Point(0, 0);
    });
    return p.image();
}

// A curve of many short segments, as the pages' sine waves are drawn.
void curve(PictureBox& p, const std::function<void()>& settle, double step, const QColor& colour) {
    double x = 2, y = 45;
    for (double a = 0; a < 720; a += step) {
        const double nx = 2 + a / 7, ny = 45 + std::round(30 * std::sin(a * M_PI / 180));
        p.Line(x, y, nx, ny, colour);
        settle();
        x = nx;
        y = ny;
    }
}

// One round of a page that draws over itself: a timer's tick, a step, a key.
using Round = std::function<void(PictureBox&, int round)>;

void printAt(PictureBox& p, double x, double y, const QString& text) {
    p.CurrentX = x;
    p.CurrentY = y;
    p.Print(text, false);
}

// A line as the picture is asked for it, in picture units, with its pen.
struct PenLine {
    QLineF line;
    QColor colour;
    int style = picture::Solid;
    int mode = picture::CopyPen;
};
using PenLines = std::vector<PenLine>;

// The lines stroked by the painter alone, one pen after another, as the picture would stroke every one of them.
QImage strokedByThePainter(const PictureBox& shape, const PenLines& lines) {
    QImage image(shape.pixelWidth(), shape.pixelHeight(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const PenLine& l : lines) {
        QPen pen(l.colour);
        pen.setWidth(1);
        pen.setStyle(l.style == picture::Dot ? Qt::DotLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.setCompositionMode(l.mode == picture::XorPen ? QPainter::RasterOp_SourceXorDestination
                                                             : QPainter::CompositionMode_SourceOver);
        const QLineF px(shape.toPixels(l.line.x1(), l.line.y1()), shape.toPixels(l.line.x2(), l.line.y2()));
        painter.drawLines(&px, 1);
    }
    return image;
}

}  // namespace

Q_DECLARE_METATYPE(Drawing)
Q_DECLARE_METATYPE(PenLines)
Q_DECLARE_METATYPE(Round)

class TestPicture : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::resetCore(); }

    void linesTogetherAsOneByOne_data() {
        QTest::addColumn<Drawing>("drawing");
        QTest::newRow("sub-pixel curve") << Drawing([](PictureBox& p, const auto& settle) {
            curve(p, settle, 0.02 * 7, Qt::blue);
        });
        QTest::newRow("two colours in turn") << Drawing([](PictureBox& p, const auto& settle) {
            for (int i = 0; i < 60; ++i) {
                p.Line(i, 0, 119 - i, 89, i % 2 ? Qt::red : Qt::darkGreen);
                settle();
            }
        });
        QTest::newRow("dash styles") << Drawing([](PictureBox& p, const auto& settle) {
            for (int style = picture::Solid; style <= picture::DashDotDot; ++style) {
                p.DrawStyle = style;
                for (int i = 0; i < 6; ++i) {
                    p.Line(3 + i * 19, 10 + style * 15, 20 + i * 19, 18 + style * 15, Qt::black);
                    settle();
                }
            }
        });
        QTest::newRow("xor over itself") << Drawing([](PictureBox& p, const auto& settle) {
            p.DrawMode = picture::XorPen;
            for (int i = 0; i < 40; ++i) {
                p.Line(10, 10 + i, 100, 80 - i, Qt::magenta);
                settle();
                p.Line(10, 10 + i, 100, 80 - i, Qt::magenta);
                settle();
                p.Line(5, 40, 115, 40 + i % 3, Qt::cyan);
                settle();
            }
        });
        QTest::newRow("widths") << Drawing([](PictureBox& p, const auto& settle) {
            for (int w = 1; w <= 4; ++w) {
                p.DrawWidth = w;
                p.Line(5, w * 20, 115, w * 20 - 10, Qt::darkBlue);
                settle();
                p.Line(5 * w, 5, 5 * w + 30, 85, Qt::darkBlue);
                settle();
            }
        });
        QTest::newRow("between other figures") << Drawing([](PictureBox& p, const auto& settle) {
            for (int i = 0; i < 8; ++i) {
                p.Line(0, i * 10, 119, i * 11, Qt::black);
                settle();
                p.Line(i * 12, i * 8, i * 12 + 20, i * 8 + 15, Qt::yellow, true, true);
                settle();
                p.Line(i * 12 + 2, i * 8 + 2, i * 12 + 30, i * 8 + 4, Qt::black);
                settle();
                p.FillStyle = 2 + i % 5;
                p.Line(i * 12, 60, i * 12 + 14, 85, Qt::red, true);
                settle();
                p.FillStyle = picture::FillTransparent;
                p.Circle(60, 45, 5 + i * 4, Qt::darkRed);
                settle();
                p.PSet(i * 13, 3, Qt::green);
                settle();
                p.CurrentX = i * 14;
                p.CurrentY = 70;
                p.Print(QStringLiteral("x"), false);
                settle();
                p.Line(i * 14, 70, i * 14 + 9, 79, Qt::darkCyan);
                settle();
            }
        });
        QTest::newRow("past the edges") << Drawing([](PictureBox& p, const auto& settle) {
            for (int i = -3; i < 12; ++i) {
                p.Line(-50 + i * 7, -20, 170 - i * 9, 130, Qt::darkMagenta);
                settle();
                p.Line(-1e4, i * 8, 1e4, i * 8 + 0.5, Qt::darkYellow);
                settle();
            }
        });
        QTest::newRow("scaled units") << Drawing([](PictureBox& p, const auto& settle) {
            p.setScaleWidth(240);
            p.setScaleHeight(-180);
            p.setScaleTop(90);
            curve(p, settle, 3, Qt::darkGreen);
        });
    }
    void linesTogetherAsOneByOne() {
        QFETCH(Drawing, drawing);
        const QImage together = drawn(drawing, false), alone = drawn(drawing, true);
        QCOMPARE(together.size(), alone.size());
        QVERIFY(together == alone);
        // The drawing left some mark, so the comparison says something.
        PictureBox blank;
        blank.setPixelGeometry(0, 0, 120, 90);
        blank.Cls();
        QVERIFY(together != blank.image());
    }

    // Lines along a row or a column are filled rather than stroked: the pixels are the stroker's, wherever in a
    // pixel the ends fall, in whatever order the colours come, in scaled units and at the picture's edges.
    void axisLinesAsTheStrokerDrawsThem_data() {
        QTest::addColumn<double>("scaleHeight");
        QTest::addColumn<PenLines>("lines");
        const QColor navy(0, 0, 128), yellow(255, 255, 0);
        PenLines steps, wave, edges, pens, shortOnes;
        for (int i = 0; i < 64; ++i) {
            const double f = i / 64.0 + (i % 3 == 1 ? 1e-9 : i % 3 == 2 ? -1e-9 : 0);
            steps.push_back({QLineF(3 + i * 1.7 + f, 5 + f, 3 + i * 1.7 + f, 40 - f), Qt::blue});
            steps.push_back({QLineF(100 - f, 45 + i * 0.6 + f, 20 + f * 3, 45 + i * 0.6 + f), Qt::darkGreen});
        }
        // A document's lower edge: a wave of half-pixel segments with a column down from every point of it.
        auto edge = [](int i) { return 3.0 * std::sin(4.0 * i * M_PI / 180.0); };
        for (int i = 0; i <= 70; ++i) {
            const double x1 = i == 0 ? 10 : 10 + (i - 1) / 2.0, x2 = 10 + i / 2.0;
            wave.push_back({QLineF(x1, (i == 0 ? 45 : 45 + edge(i - 1)) * 1.28, x2, (45 + edge(i)) * 1.28), navy});
            wave.push_back({QLineF(x2, (45 + edge(i)) * 1.28, x2, 7 * 1.28), yellow});
        }
        for (double at : {0.0, 0.5, 118.9, 119.0}) {
            edges.push_back({QLineF(at, 0, at, 89), Qt::red});
            edges.push_back({QLineF(0, at * 0.74, 119, at * 0.74), Qt::darkCyan});
        }
        edges.push_back({QLineF(-4, 30, 60, 30), Qt::magenta});
        edges.push_back({QLineF(70, 20, 70, 95), Qt::magenta});
        pens = {{QLineF(5, 10, 110, 10), Qt::black, picture::Dot},
                {QLineF(5, 12, 110, 12), Qt::black},
                {QLineF(50, 0, 50, 80), Qt::cyan, picture::Solid, picture::XorPen},
                {QLineF(50, 0, 50, 80), Qt::cyan, picture::Solid, picture::XorPen},
                {QLineF(52, 0, 52, 80), Qt::cyan, picture::Solid, picture::XorPen},
                {QLineF(40, 30, 90, 30), QColor(255, 0, 0, 128)},
                {QLineF(45, 5, 45, 60), Qt::darkRed},
                {QLineF(5, 5, 100, 70), Qt::green},
                {QLineF(45, 8, 45, 64), Qt::darkRed}};
        for (int i = 0; i < 20; ++i)
            shortOnes.push_back({QLineF(10 + i * 5, 20 + i * 0.03, 10 + i * 5, 20 + i * 0.06), Qt::blue});
        QTest::newRow("every sixty-fourth of a pixel") << 90.0 << steps;
        QTest::newRow("a wave's columns between its segments") << 90.0 << wave;
        QTest::newRow("on and past the edges") << 90.0 << edges;
        QTest::newRow("dotted, xor and translucent pens") << 90.0 << pens;
        QTest::newRow("shorter than a pixel") << 90.0 << shortOnes;
        QTest::newRow("scaled units") << 90.0 / 1.28 << steps;
    }
    void axisLinesAsTheStrokerDrawsThem() {
        QFETCH(double, scaleHeight);
        QFETCH(PenLines, lines);
        PictureBox p;
        p.setPixelGeometry(0, 0, 120, 90);
        p.Cls();
        if (scaleHeight != 90) p.setScaleHeight(scaleHeight);
        for (const PenLine& l : lines) {
            p.DrawStyle = l.style;
            p.DrawMode = l.mode;
            p.Line(l.line.x1(), l.line.y1(), l.line.x2(), l.line.y2(), l.colour);
        }
        const QImage expected = strokedByThePainter(p, lines);
        QCOMPARE(p.image().size(), expected.size());
        QVERIFY(p.image() == expected);
    }

    void pixelReadInsideADrawingSeesItsLines() {
        PictureBox p;
        p.setPixelGeometry(0, 0, 50, 50);
        p.Cls();
        p.Line(0, 20, 49, 20, Qt::red);
        QCOMPARE(p.Point(25, 20), QColor(Qt::red));
        p.Line(25, 0, 25, 49, Qt::blue);
        QCOMPARE(p.Point(25, 30), QColor(Qt::blue));
    }

    void recordSpellsOutEveryOperation() {
        PictureBox p;
        p.setPixelGeometry(0, 0, 80, 60);
        p.Cls();
        p.DrawWidth = 2;
        p.Line(1, 2, 3, 4, Qt::red);
        p.DrawWidth = 1;
        p.DrawStyle = picture::Dot;
        p.DrawMode = picture::XorPen;
        p.FillColor = Qt::yellow;
        p.FillStyle = 4;
        p.Line(5, 6, 7, 8, Qt::blue, true);
        // What was spelled out stays valid, and later operations follow it.
        QCOMPARE(p.drawLog().size(), size_t(2));
        p.DrawStyle = picture::Solid;
        p.DrawMode = picture::CopyPen;
        p.Circle(20, 20, 5, Qt::green);
        p.Line(9, 10, 11, 12, Qt::black, true, true);
        p.CurrentX = 30;
        p.CurrentY = 31;
        p.Print(QStringLiteral("Vin"), false);
        p.Line(13, 14, 15, 16, Qt::red);

        const std::vector<DrawOp>& log = p.drawLog();
        QCOMPARE(log.size(), size_t(6));
        const DrawOp::Kind kinds[] = {DrawOp::Line, DrawOp::Box,       DrawOp::Circle,
                                      DrawOp::FilledBox, DrawOp::Text, DrawOp::Line};
        for (std::size_t i = 0; i < log.size(); ++i) QCOMPARE(log[i].kind, kinds[i]);
        QCOMPARE(log[0].p1, QPointF(1, 2));
        QCOMPARE(log[0].p2, QPointF(3, 4));
        QCOMPARE(log[0].colour, QColor(Qt::red));
        QCOMPARE(log[0].width, 2);
        QCOMPARE(log[0].style, int(picture::Solid));
        QCOMPARE(log[0].fillStyle, int(picture::FillTransparent));
        QCOMPARE(log[1].p2, QPointF(7, 8));
        QCOMPARE(log[1].colour, QColor(Qt::blue));
        QCOMPARE(log[1].style, int(picture::Dot));
        QCOMPARE(log[1].mode, int(picture::XorPen));
        QCOMPARE(log[1].fillColour, QColor(Qt::yellow));
        QCOMPARE(log[1].fillStyle, 4);
        QCOMPARE(log[2].radius, 5.0);
        QCOMPARE(log[3].p1, QPointF(9, 10));
        QCOMPARE(log[4].text, QStringLiteral("Vin"));
        QCOMPARE(log[4].p1, QPointF(30, 31));
        QCOMPARE(log[5].p1, QPointF(13, 14));
        QCOMPARE(log[5].colour, QColor(Qt::red));
        QCOMPARE(log[5].width, 1);
        QCOMPARE(log[5].fillStyle, 4);
        QCOMPARE(log[5].text, QString());
        QCOMPARE(p.texts().size(), size_t(1));
        QCOMPARE(p.texts().front()->text, QStringLiteral("Vin"));

        // A picture packed in the background spells out the same log again.
        p.pack();
        QVERIFY(p.isPacked());
        const std::vector<DrawOp>& again = p.drawLog();
        QCOMPARE(again.size(), size_t(6));
        for (std::size_t i = 0; i < again.size(); ++i) QCOMPARE(again[i].kind, kinds[i]);
        QCOMPARE(again[1].fillColour, QColor(Qt::yellow));
        QCOMPARE(again[4].text, QStringLiteral("Vin"));

        p.Cls();
        QVERIFY(p.drawLog().empty());
        p.Line(1, 1, 2, 2, Qt::green);
        QCOMPARE(p.drawLog().size(), size_t(1));
        QCOMPARE(p.drawLog().front().colour, QColor(Qt::green));
    }

    // A filled circle or pie with a black rim drawn round it at once: leaving out its own outline, which the rim
    // covers, or filling it and stroking the rim in one call, gives the same pixels at whole and fractional
    // positions, squashed or not, and the same record.
    void rimmedFigureAsWithItsOwnOutline_data() {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<bool>("angles");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("mode");
        QTest::newRow("whole-pixel disc") << QPointF(30, 20) << 8.0 << 1.0 << 0.0 << 0.0 << false << int(picture::Solid)
                                          << int(picture::CopyPen);
        QTest::newRow("fractional disc") << QPointF(55.98, 31.34) << 5.0 << 1.0 << 0.0 << 0.0 << false
                                         << int(picture::Solid) << int(picture::CopyPen);
        QTest::newRow("flat fractional ellipse") << QPointF(60.5, 40.25) << 4.0 << 0.28 << 0.0 << 0.0 << false
                                                 << int(picture::Solid) << int(picture::CopyPen);
        QTest::newRow("wide ellipse") << QPointF(60, 45) << 50.0 << 0.28 << 0.0 << 0.0 << false << int(picture::Solid)
                                      << int(picture::CopyPen);
        QTest::newRow("pie with both radii") << QPointF(40.3, 30.7) << 20.0 << 1.0 << -1.0 << -2.5 << true
                                             << int(picture::Solid) << int(picture::CopyPen);
        QTest::newRow("arc without radii") << QPointF(40.3, 30.7) << 20.0 << 1.0 << 1.0 << 2.5 << true
                                           << int(picture::Solid) << int(picture::CopyPen);
        QTest::newRow("dashed rim") << QPointF(50.6, 40.1) << 30.0 << 0.5 << 0.0 << 0.0 << false << int(picture::Dash)
                                    << int(picture::CopyPen);
        QTest::newRow("xor pen keeps its outline") << QPointF(50.6, 40.1) << 12.0 << 1.0 << 0.0 << 0.0 << false
                                                   << int(picture::Solid) << int(picture::XorPen);
    }
    void rimmedFigureAsWithItsOwnOutline() {
        QFETCH(QPointF, centre);
        QFETCH(double, radius);
        QFETCH(double, aspect);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(bool, angles);
        QFETCH(int, style);
        QFETCH(int, mode);
        enum Way { Outlined, UnderRim, OneCall };
        auto rimmed = [&](PictureBox& p, Way way) {
            p.setPixelGeometry(0, 0, 120, 90);
            p.Cls();
            p.DrawStyle = style;
            p.DrawMode = mode;
            // A figure already there shows what a combining pen does to the pixels under it.
            p.Line(0, 40, 119, 42, Qt::darkGreen);
            p.FillColor = Qt::red;
            p.FillStyle = picture::FillSolid;
            if (way == OneCall) {
                p.RimmedCircle(centre.x(), centre.y(), radius, Qt::red, Qt::black, start, end, aspect, angles);
                QCOMPARE(p.FillStyle, int(picture::FillSolid));
                return;
            }
            if (way == UnderRim) p.CircleUnderRim(centre.x(), centre.y(), radius, Qt::red, start, end, aspect, angles);
            else p.Circle(centre.x(), centre.y(), radius, Qt::red, start, end, aspect, angles);
            p.FillStyle = picture::FillTransparent;
            p.Circle(centre.x(), centre.y(), radius, Qt::black, start, end, aspect, angles);
        };
        PictureBox outlined, underRim, oneCall;
        rimmed(outlined, Outlined);
        rimmed(underRim, UnderRim);
        rimmed(oneCall, OneCall);
        for (PictureBox* p : {&underRim, &oneCall}) {
            QVERIFY(p->image() == outlined.image());
            QVERIFY(picture::renderRecord(*p, 1) == outlined.image());
            QCOMPARE(p->drawLog().size(), outlined.drawLog().size());
            for (size_t i : {size_t(1), size_t(2)}) {
                const DrawOp &a = p->drawLog()[i], &b = outlined.drawLog()[i];
                QCOMPARE(a.kind, DrawOp::Circle);
                QCOMPARE(a.colour, b.colour);
                QCOMPARE(a.fillStyle, b.fillStyle);
                QCOMPARE(a.style, b.style);
                QCOMPARE(a.radius, b.radius);
                QCOMPARE(a.start, b.start);
                QCOMPARE(a.startRadius, b.startRadius);
            }
        }
    }

    // A resized picture keeps what it showed at its top-left and shows its background beyond, as a persistent
    // bitmap does, whether it was drawn on, cleared, packed or never drawn on, and after shrinking first.
    void resizedPictureKeepsItsTopLeft_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<int>("shrunkTo");
        QTest::addColumn<QColor>("inside");
        QTest::addColumn<QColor>("cut");
        QTest::newRow("drawn, grown") << QColor(Qt::white) << true << false << 0 << QColor(Qt::red)
                                      << QColor(Qt::red);
        QTest::newRow("drawn, cleared, grown") << QColor(Qt::white) << true << true << 0 << QColor(Qt::white)
                                               << QColor(Qt::white);
        QTest::newRow("never drawn, own background") << QColor(Qt::yellow) << false << false << 0
                                                     << QColor(Qt::yellow) << QColor(Qt::yellow);
        QTest::newRow("drawn, shrunk, grown") << QColor(Qt::white) << true << false << 30 << QColor(Qt::red)
                                              << QColor(Qt::white);
        QTest::newRow("blank, shrunk, grown") << QColor(Qt::cyan) << false << false << 30 << QColor(Qt::cyan)
                                              << QColor(Qt::cyan);
        QTest::newRow("drawn, packed, cleared, grown") << QColor(Qt::white) << true << true << -1
                                                       << QColor(Qt::white) << QColor(Qt::white);
    }
    void resizedPictureKeepsItsTopLeft() {
        QFETCH(QColor, background);
        QFETCH(bool, drawn);
        QFETCH(bool, cleared);
        QFETCH(int, shrunkTo);
        QFETCH(QColor, inside);
        QFETCH(QColor, cut);
        PictureBox p;
        p.setPixelGeometry(0, 0, 60, 40);
        p.setBackColor(background);
        if (drawn) p.Line(0, 0, 50, 30, Qt::red, true, true);
        if (shrunkTo < 0) p.pack();
        if (cleared) p.Cls();
        if (shrunkTo > 0) p.setPixelGeometry(0, 0, shrunkTo, 40);
        p.setPixelGeometry(0, 0, 120, 80);
        QCOMPARE(p.image().size(), QSize(120, 80));
        // Cleared again, it shows its background alone.
        if (cleared) {
            QImage clear = p.image();
            clear.fill(background);
            p.Cls();
            QVERIFY(p.image() == clear);
        }
        QCOMPARE(p.image().pixelColor(10, 10), inside);
        QCOMPARE(p.image().pixelColor(45, 10), cut);
        QCOMPARE(p.image().pixelColor(100, 60), background);
        QCOMPARE(p.image().pixelColor(10, 60), background);
    }

    // A number is measured and printed from its font's digit glyphs without being laid out: its width is the
    // font's measure of the text, in a picture and by the font's name alone, and its pixels are those drawText
    // gives, at a fractional position too, each print.
    void numbersAsTheirLaidOutText_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        QTest::newRow("every digit") << QStringLiteral("Verdana") << 8.0 << false << QStringLiteral("1234567890");
        QTest::newRow("repeated ones") << QStringLiteral("Verdana") << 9.0 << true << QStringLiteral("1111");
        QTest::newRow("one digit") << QStringLiteral("Verdana") << 7.0 << false << QStringLiteral("7");
        QTest::newRow("Arial digits") << QStringLiteral("Arial") << 9.0 << true << QStringLiteral("2047");
        QTest::newRow("condensed font") << QStringLiteral("Tahoma") << 10.0 << false << QStringLiteral("305");
        QTest::newRow("not only digits") << QStringLiteral("Verdana") << 8.0 << false << QStringLiteral("3.14");
    }
    void numbersAsTheirLaidOutText() {
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        PictureBox p;
        p.setPixelGeometry(0, 0, 120, 40);
        p.Cls();
        p.FontName = font;
        p.FontSize = size;
        p.FontBold = bold;
        p.ForeColor = Qt::blue;
        QImage expected = p.image();
        const QPointF at(10.37, 12.6);
        {
            QPainter painter(&expected);
            painter.setFont(p.currentFont());
            painter.setPen(Qt::blue);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            const QFontMetricsF metrics(p.currentFont(), &expected);
            painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
            QCOMPARE(p.TextWidth(text), metrics.horizontalAdvance(text) * p.unitsPerPixelX());
            QCOMPARE(picture::textPixelWidth(font, size, bold, text), metrics.horizontalAdvance(text));
            QCOMPARE(picture::textPixelHeight(font, size, bold), metrics.height());
        }
        for (int print = 0; print < 3; ++print) {
            p.Cls();
            printAt(p, at.x() * p.unitsPerPixelX(), at.y() * p.unitsPerPixelY(), text);
            QVERIFY2(p.image() == expected, qPrintable(QStringLiteral("print %1").arg(print + 1)));
        }
    }

    // A filled polygon paints its inside in its colour with no outline, stays in the record with its corners and
    // prints from it as drawn.
    void filledPolygonIsRecordedAndPrinted() {
        PictureBox p;
        p.setPixelGeometry(0, 0, 60, 40);
        p.Cls();
        const QPolygonF corners{{10, 5}, {50, 5}, {30, 35}};
        p.Polygon(corners, Qt::red);
        QCOMPARE(p.Point(30, 15), QColor(Qt::red));
        QCOMPARE(p.Point(12, 30), QColor(Qt::white));
        QCOMPARE(p.drawLog().size(), size_t(1));
        const DrawOp& op = p.drawLog().front();
        QCOMPARE(op.kind, DrawOp::Polygon);
        QCOMPARE(op.points, corners);
        QCOMPARE(op.colour, QColor(Qt::red));
        QCOMPARE(op.p1, QPointF(10, 5));
        QCOMPARE(op.p2, QPointF(50, 35));
        QVERIFY(picture::renderRecord(p, 1) == p.image());
        const QImage fine = picture::renderRecord(p, 2);
        QCOMPARE(fine.pixelColor(60, 30), QColor(Qt::red));
        QCOMPARE(fine.pixelColor(24, 60), QColor(Qt::white));
    }

    // A page drawing over itself for hours keeps a record of what can still be seen: the record stays bounded, a
    // print drawn again from it gives the shown picture pixel for pixel, and what is not painted over stays in it.
    void drawingOverItselfKeepsABoundedRecord_data() {
        QTest::addColumn<Round>("round");
        QTest::addColumn<bool>("bounded");
        QTest::addColumn<QString>("lastText");
        QTest::newRow("erasing box, then a new text") << Round([](PictureBox& p, int i) {
            p.Line(10, 10, 100, 30, Qt::white, true, true);
            printAt(p, 12, 12, QStringLiteral("Count %1").arg(i));
        }) << true << QStringLiteral("Count %1");
        QTest::newRow("the same text again") << Round([](PictureBox& p, int i) {
            p.Line(10 + i % 50, 40, 60, 55, Qt::blue);
            printAt(p, 10, 50, QStringLiteral("Scanned Input"));
            p.Line(10 + i % 50, 40, 60, 55, Qt::blue);
        }) << true << QStringLiteral("Scanned Input");
        QTest::newRow("a lamp changing colour") << Round([](PictureBox& p, int i) {
            p.Line(20, 20, 40, 30, i % 2 ? Qt::red : Qt::green, true, true);
            p.Line(20, 20, 40, 30, Qt::black, true);
        }) << true << QString();
        QTest::newRow("lines under the next erasing box") << Round([](PictureBox& p, int i) {
            p.Line(5, 5, 110, 60, Qt::yellow, true, true);
            p.DrawWidth = 1 + i % 3;
            p.Line(10 + i % 90, 10, 100 - i % 90, 55, Qt::black);
            p.Circle(50, 30, 5 + i % 20, Qt::red);
            p.DrawWidth = 1;
        }) << true << QString();
        QTest::newRow("a polygon drawn again") << Round([](PictureBox& p, int i) {
            const QPolygonF triangle{{10, 10}, {60, 10}, {30, 40.0 + i % 2}};
            p.Polygon(triangle, Qt::blue);
            p.Polygon(triangle, Qt::blue);
        }) << true << QString();
        QTest::newRow("an exclusive-or blink is kept") << Round([](PictureBox& p, int) {
            p.DrawMode = picture::XorPen;
            p.Line(10, 10, 60, 10, Qt::white);
            p.DrawMode = picture::CopyPen;
        }) << false << QString();
    }
    void drawingOverItselfKeepsABoundedRecord() {
        QFETCH(Round, round);
        QFETCH(bool, bounded);
        QFETCH(QString, lastText);
        PictureBox p;
        p.setPixelGeometry(0, 0, 120, 90);
        p.Cls();
        // What the rounds never paint over.
        printAt(p, 2, 72, QStringLiteral("Title"));
        p.Line(0, 86, 119, 86, Qt::darkGreen);
        const int rounds = 12000;
        for (int i = 0; i < rounds; ++i) round(p, i);
        const std::vector<DrawOp>& log = p.drawLog();
        if (bounded) {
            // Under half of what was drawn, however many rounds there were.
            QVERIFY2(log.size() < 10000, qPrintable(QString::number(log.size())));
        } else if (lastText.isEmpty()) {
            // Nothing that could still show is let go.
            QCOMPARE(log.size(), size_t(rounds + 2));
        }
        QVERIFY(log.size() > 2);
        // The record was looked through (and the log may have let go of entries before its end).
        QVERIFY(p.recordCompactions() > 0);
        QCOMPARE(log[0].text, QStringLiteral("Title"));
        QCOMPARE(log[1].p2, QPointF(119, 86));
        if (!lastText.isEmpty()) QCOMPARE(p.texts().back()->text, lastText.arg(rounds - 1));
        QVERIFY(picture::renderRecord(p, 1) == p.image());
    }

    // A page's drawing is not held up by looking through its record (an opening draws once, however long); the
    // drawing that follows it keeps the record bounded as before.
    void aPageDrawingIsNotCompacted() {
        PictureBox p;
        p.setPixelGeometry(0, 0, 120, 90);
        p.Cls();
        const int rounds = 12000;
        {
            const picture::PageDrawing drawing;
            for (int i = 0; i < rounds; ++i) {
                p.Line(10, 10, 100, 30, Qt::white, true, true);
                printAt(p, 12, 12, QStringLiteral("Count %1").arg(i));
            }
            QCOMPARE(p.drawLog().size(), size_t(2 * rounds));
            QCOMPARE(p.recordCompactions(), size_t(0));
        }
        for (int i = 0; i < rounds; ++i) {
            p.Line(10, 10, 100, 30, Qt::white, true, true);
            printAt(p, 12, 12, QStringLiteral("Count %1").arg(rounds + i));
        }
        QVERIFY2(p.drawLog().size() < 10000, qPrintable(QString::number(p.drawLog().size())));
        QCOMPARE(p.texts().back()->text, QStringLiteral("Count %1").arg(2 * rounds - 1));
        QVERIFY(picture::renderRecord(p, 1) == p.image());
        // A page's drawing far beyond any page's is looked through all the same.
        p.Cls();
        const picture::PageDrawing drawing;
        for (int i = 0; i < 70000; ++i) p.Line(10, 10, 100, 30, Qt::white, true, true);
        QVERIFY2(p.drawLog().size() < 70000, qPrintable(QString::number(p.drawLog().size())));
    }
};

QTEST_MAIN(TestPicture)
#include "test_picture.moc"
