// pagedump's layout findings on small pictures and windows: a text a filled shape drawn later partly hides, texts
// that run into each other end to end, and labels too narrow for their text.
#include <QtTest>

#include "pagedump/LayoutCheck.h"
#include "platform/picture/PictureBox.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>

using picture::PictureBox;

namespace {

void printAt(PictureBox& p, double x, double y, const QString& text) {
    p.CurrentX = x;
    p.CurrentY = y;
    p.Print(text, false);
}

}  // namespace

using Drawing = std::function<void(PictureBox&)>;
Q_DECLARE_METATYPE(Drawing)

class TestLayoutCheck : public QObject {
    Q_OBJECT

    static void label(PictureBox& p) {
        p.CurrentX = 100;
        p.CurrentY = 100;
        p.Print(QStringLiteral("trigger(0)."));
    }
    // The text's own box in picture units.
    static QRectF labelBox(PictureBox& p) {
        const QString t = QStringLiteral("trigger(0).");
        return QRectF(100, 100, p.TextWidth(t), p.TextHeight(t));
    }
    static void filledBox(PictureBox& p, const QRectF& r, const QColor& c = Qt::white) {
        p.Line(r.left(), r.top(), r.right(), r.bottom(), c, true, true);
    }

private slots:
    void coveredText_data() {
        QTest::addColumn<Drawing>("draw");
        QTest::addColumn<bool>("covered");
        QTest::newRow("box over the end") << Drawing([](PictureBox& p) {
            label(p);
            const QRectF t = labelBox(p);
            filledBox(p, QRectF(t.right() - t.width() / 4, t.top() - 5, 40, t.height() + 10));
        }) << true;
        QTest::newRow("solid disc over the start") << Drawing([](PictureBox& p) {
            label(p);
            p.FillStyle = picture::FillSolid;
            p.FillColor = Qt::red;
            p.Circle(100, 100 + labelBox(p).height() / 2, 8, Qt::black);
        }) << true;
        QTest::newRow("label set on a filled area") << Drawing([](PictureBox& p) {
            filledBox(p, QRectF(90, 90, 200, 40), Qt::yellow);
            label(p);
        }) << false;
        QTest::newRow("box clear of the text") << Drawing([](PictureBox& p) {
            label(p);
            filledBox(p, QRectF(labelBox(p).right() + 4, 90, 40, 40));
        }) << false;
        QTest::newRow("outline circle over the text") << Drawing([](PictureBox& p) {
            label(p);
            p.Circle(100, 100, 8, Qt::black);
        }) << false;
        QTest::newRow("text erased whole") << Drawing([](PictureBox& p) {
            label(p);
            filledBox(p, labelBox(p).adjusted(-4, -4, 4, 4));
        }) << false;
        QTest::newRow("text printed again after the box") << Drawing([](PictureBox& p) {
            label(p);
            const QRectF t = labelBox(p);
            filledBox(p, QRectF(t.right() - t.width() / 4, t.top() - 5, 40, t.height() + 10));
            label(p);
        }) << false;
    }
    void coveredText() {
        QFETCH(Drawing, draw);
        QFETCH(bool, covered);
        PictureBox p;
        p.setPixelGeometry(0, 0, 400, 300);
        p.Cls();
        draw(p);
        const QStringList findings = pagedump::layoutFindings(&p);
        QCOMPARE(findings.contains(QStringLiteral("covered: trigger(0).")), covered);
    }

    // A note placed by coordinates that ends where a pin number starts reads as one word; a gap, a piece printed
    // at the pen after it, a sign between them, an index set up or down beside its base, the digits of a number
    // printed one by one, or a text off the picture does not.
    void nearTexts_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("gap");
        QTest::addColumn<bool>("atPen");
        QTest::addColumn<double>("raise");
        QTest::addColumn<double>("left");
        QTest::addColumn<bool>("hidden");  // the first text under a filled box drawn after it
        QTest::addColumn<QStringList>("expected");
        const QStringList near{QStringLiteral("near: pin 7 | 1")};
        QTest::newRow("touching") << "pin 7"
                                  << "1" << 1.0 << false << 0.0 << 10.0 << false << near;
        QTest::newRow("two pixels apart") << "pin 7"
                                          << "1" << 2.0 << false << 0.0 << 10.0 << false << near;
        QTest::newRow("one pixel higher") << "pin 7"
                                          << "1" << 1.0 << false << 1.0 << 10.0 << false << near;
        QTest::newRow("clear") << "pin 7"
                               << "1" << 6.0 << false << 0.0 << 10.0 << false << QStringList();
        QTest::newRow("continued at the pen") << "pin 7"
                                              << "1" << 0.0 << true << 0.0 << 10.0 << false << QStringList();
        QTest::newRow("a sign follows") << "pin 7"
                                        << "= 1" << 1.0 << false << 0.0 << 10.0 << false << QStringList();
        QTest::newRow("raised index") << "n1 = 7"
                                      << "4" << 1.0 << false << 3.0 << 10.0 << false << QStringList();
        QTest::newRow("lowered suffix") << "I"
                                        << "b" << 0.0 << false << -3.0 << 10.0 << false << QStringList();
        QTest::newRow("digit by digit") << "1"
                                        << "0" << 1.0 << false << 0.0 << 10.0 << false << QStringList();
        QTest::newRow("under a later box") << "pin 7"
                                           << "1" << 1.0 << false << 0.0 << 10.0 << true << QStringList();
        QTest::newRow("off the picture") << "pin 7"
                                         << "1" << 1.0 << false << 0.0 << 500.0 << false << QStringList();
    }
    void nearTexts() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(double, gap);
        QFETCH(bool, atPen);
        QFETCH(double, raise);
        QFETCH(double, left);
        QFETCH(bool, hidden);
        QFETCH(QStringList, expected);
        picture::PictureBox p;
        p.setPixelGeometry(0, 0, 200, 50);
        p.FontName = QStringLiteral("Verdana");
        p.FontSize = 9;
        printAt(p, left, 10, first);
        if (atPen)
            p.Print(second, false);
        else
            printAt(p, left + p.TextWidth(first) + gap, 10 - raise, second);
        if (hidden) filledBox(p, QRectF(left - 2, 8, p.TextWidth(first) + 2, p.TextHeight(first) + 4));
        QCOMPARE(pagedump::nearFindings(&p), expected);
    }

    // Two texts whose glyphs meet overlap; letters stacked closer than their line's leading, and a number printed
    // again in its place with its fraction, do not.
    void overlappingTexts_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QPointF>("offset");  // pixels from the first text's top left
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("run into") << "= 5" << QPointF(20, 0) << QStringList{QStringLiteral("overlap: Value 31 | = 5")};
        QTest::newRow("next line through the first")
            << "= 5" << QPointF(0, 6) << QStringList{QStringLiteral("overlap: Value 31 | = 5")};
        QTest::newRow("next line at its leading") << "= 5" << QPointF(0, 11) << QStringList();
        QTest::newRow("printed again with its fraction") << "Value 31.25" << QPointF(0, 0) << QStringList();
    }
    void overlappingTexts() {
        QFETCH(QString, second);
        QFETCH(QPointF, offset);
        QFETCH(QStringList, expected);
        picture::PictureBox p;
        p.setPixelGeometry(0, 0, 200, 50);
        p.FontName = QStringLiteral("Verdana");
        p.FontSize = 9;
        printAt(p, 10, 10, QStringLiteral("Value 31"));
        printAt(p, 10 + offset.x(), 10 + offset.y(), second);
        QCOMPARE(pagedump::layoutFindings(&p), expected);
    }

    // A text printed in the colour it stands on is not seen (an old digit printed over in its box's colour before the
    // new one), so it runs into nothing; the same colour on a box of another colour is seen.
    void unseenTexts_data() {
        QTest::addColumn<QColor>("under");  // a filled box under both texts, or none
        QTest::addColumn<QColor>("colour");  // the second text's
        QTest::addColumn<QStringList>("expected");
        const QStringList overlap{QStringLiteral("overlap: Value 31 | = 5")};
        QTest::newRow("the picture's colour") << QColor() << QColor(Qt::white) << QStringList();
        QTest::newRow("its box's colour") << QColor(Qt::yellow) << QColor(Qt::yellow) << QStringList();
        QTest::newRow("the picture's colour on a box") << QColor(Qt::yellow) << QColor(Qt::white) << overlap;
        QTest::newRow("a box's colour off the box") << QColor() << QColor(Qt::yellow) << overlap;
    }
    void unseenTexts() {
        QFETCH(QColor, under);
        QFETCH(QColor, colour);
        QFETCH(QStringList, expected);
        picture::PictureBox p;
        p.setPixelGeometry(0, 0, 200, 50);
        p.Cls();
        if (under.isValid()) filledBox(p, QRectF(0, 0, 200, 50), under);
        p.FontName = QStringLiteral("Verdana");
        p.FontSize = 9;
        printAt(p, 10, 10, QStringLiteral("Value 31"));
        p.ForeColor = colour;
        printAt(p, 30, 10, QStringLiteral("= 5"));
        QCOMPARE(pagedump::layoutFindings(&p), expected);
    }

    // Two texts of one colour that meet with no blank between read as one phrase, on one line or where the second
    // starts half a line lower under the first's end; a blank, another colour, letters that meet (a near finding),
    // a piece at the pen, an index or a raised glyph, a barred term and letters down a column do not.
    void touchingTexts_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("gap");    // pixels from the first text's end to the second's start
        QTest::addColumn<double>("lower");  // the second's drop, in heights of the first
        // 0 plain, 1 other colour, 2 at the pen, 3 smaller, 4 barred, 5 printed right after the first
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("expected");
        const QStringList touch{QStringLiteral("touch: -32.28\u00b0 | (53.40V)")};
        QTest::newRow("butting on one line") << "(53.40V)" << 1.0 << 0.0 << 0 << touch;
        QTest::newRow("half a line lower under its end") << "(53.40V)" << -3.0 << 0.8 << 0 << touch;
        QTest::newRow("a blank apart") << "(53.40V)" << 6.0 << 0.0 << 0 << QStringList();
        QTest::newRow("another colour") << "(53.40V)" << 1.0 << 0.0 << 1 << QStringList();
        QTest::newRow("at the pen") << "(53.40V)" << 0.0 << 0.0 << 2 << QStringList();
        QTest::newRow("smaller index") << "(53.40V)" << 1.0 << 0.0 << 3 << QStringList();
        QTest::newRow("barred term") << "(53.40V)" << 1.0 << 0.0 << 4 << QStringList();
        QTest::newRow("one glyph half a line up") << "3" << 0.0 << -0.6 << 0 << QStringList();
        QTest::newRow("next line down a column") << "(53.40V)" << -1000.0 << 1.0 << 0 << QStringList();
        QTest::newRow("printed next, half a line lower") << "(53.40V)" << -3.0 << 0.8 << 5 << QStringList();
    }
    void touchingTexts() {
        QFETCH(QString, second);
        QFETCH(double, gap);
        QFETCH(double, lower);
        QFETCH(int, variant);
        QFETCH(QStringList, expected);
        picture::PictureBox p;
        p.setPixelGeometry(0, 0, 300, 60);
        p.Cls();
        p.FontName = QStringLiteral("Verdana");
        p.FontSize = 9;
        p.ForeColor = Qt::darkCyan;
        const QString first = QStringLiteral("-32.28\u00b0");
        printAt(p, 10, 10, first);
        // Down a column: the second starts where the first starts.
        const double x = gap < -100 ? 10 : 10 + p.TextWidth(first) + gap, y = 10 + lower * p.TextHeight(first);
        // Placed apart from the first, as a label set later beside a formula is; one printed right after it a
        // little up or down is typeset with it.
        if (variant != 2 && variant != 5) printAt(p, 10, 40, QStringLiteral("V"));
        if (variant == 1) p.ForeColor = Qt::darkRed;
        if (variant == 3) p.FontSize = 7;
        if (variant == 4) filledBox(p, QRectF(x, y - 1, p.TextWidth(second), 1), Qt::darkCyan);
        if (variant == 2)
            p.Print(second, false);
        else
            printAt(p, x, y, second);
        QCOMPARE(pagedump::touchFindings(&p), expected);
    }

    // A text whose box runs more than half a pixel past the picture's right edge has its last glyph cut off; one
    // that ends at the edge, or is printed wholly beyond it, is not reported.
    void textPastTheRightEdge_data() {
        QTest::addColumn<double>("past");  // pixels the text's box ends beyond the right edge
        QTest::addColumn<bool>("cut");
        QTest::newRow("a pixel past") << 1.0 << true;
        QTest::newRow("ten pixels past") << 10.0 << true;
        QTest::newRow("ending at the edge") << 0.0 << false;
        QTest::newRow("inside") << -5.0 << false;
        QTest::newRow("wholly beyond") << 200.0 << false;
    }
    void textPastTheRightEdge() {
        QFETCH(double, past);
        QFETCH(bool, cut);
        picture::PictureBox p;
        p.setPixelGeometry(0, 0, 200, 50);
        p.Cls();
        p.FontName = QStringLiteral("Verdana");
        p.FontSize = 9;
        const QString t = QStringLiteral("= 11.42mA");
        printAt(p, 200 + past - p.TextWidth(t), 10, t);
        QCOMPARE(pagedump::pastRightEdgeFindings(&p), cut ? QStringList{QStringLiteral("past edge: ") + t} : QStringList());
    }

    void captionTooWide_data() {
        QTest::addColumn<bool>("button");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cut");
        QTest::newRow("narrow label") << false << 30 << true;
        QTest::newRow("label wide enough") << false << 400 << false;
        QTest::newRow("narrow button") << true << 60 << true;
        QTest::newRow("button wide enough") << true << 400 << false;
    }
    void captionTooWide() {
        QFETCH(bool, button);
        QFETCH(int, width);
        QFETCH(bool, cut);
        QWidget window;
        QWidget* control = button ? static_cast<QWidget*>(new QPushButton(QStringLiteral("Meter &Ohms/volt"), &window))
                                  : new QLabel(QStringLiteral("Meter Ohms/volt"), &window);
        control->setObjectName(QStringLiteral("Result"));
        control->setGeometry(0, 0, width, 25);
        const QStringList expected = cut ? QStringList{QStringLiteral("cut: Result | Meter Ohms/volt")} : QStringList();
        QCOMPARE(pagedump::cutCaptionFindings(&window), expected);
    }
};

QTEST_MAIN(TestLayoutCheck)
#include "test_layout_check.moc"
