// pagedump's layout findings on small pictures: a text a filled shape drawn later partly hides is reported.
#include <QtTest>

#include "pagedump/LayoutCheck.h"
#include "platform/picture/PictureBox.h"

#include <functional>

using picture::PictureBox;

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
};

QTEST_MAIN(TestLayoutCheck)
#include "test_layout_check.moc"
