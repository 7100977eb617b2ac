// pagedump's layout findings on small pictures and windows: texts that run into each other end to end, and labels
// too narrow for their text.
#include <QtTest>

#include "LayoutCheck.h"
#include "platform/picture/PictureBox.h"

#include <QLabel>
#include <QWidget>

namespace {

void printAt(picture::PictureBox& p, double x, double y, const QString& text) {
    p.CurrentX = x;
    p.CurrentY = y;
    p.Print(text, false);
}

}  // namespace

class TestLayoutCheck : public QObject {
    Q_OBJECT
private slots:
    // A note placed by coordinates that ends where a pin number starts reads as one word; a gap, a piece printed
    // at the pen after it, or a sign between them does not.
    void nearTexts_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("gap");
        QTest::addColumn<bool>("atPen");
        QTest::addColumn<QStringList>("expected");
        const QStringList near{QStringLiteral("near: pin 7 | 1")};
        QTest::newRow("touching") << "1" << 1.0 << false << near;
        QTest::newRow("two pixels apart") << "1" << 2.0 << false << near;
        QTest::newRow("clear") << "1" << 6.0 << false << QStringList();
        QTest::newRow("continued at the pen") << "1" << 0.0 << true << QStringList();
        QTest::newRow("a sign follows") << "= 1" << 1.0 << false << QStringList();
    }
    void nearTexts() {
        QFETCH(QString, second);
        QFETCH(double, gap);
        QFETCH(bool, atPen);
        QFETCH(QStringList, expected);
        picture::PictureBox p;
        p.setPixelGeometry(0, 0, 200, 50);
        p.FontName = QStringLiteral("Verdana");
        p.FontSize = 9;
        printAt(p, 10, 10, QStringLiteral("pin 7"));
        if (atPen)
            p.Print(second, false);
        else
            printAt(p, 10 + p.TextWidth(QStringLiteral("pin 7")) + gap, 10, second);
        QCOMPARE(pagedump::nearFindings(&p), expected);
    }

    void labelTooNarrow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cut");
        QTest::newRow("narrow") << 30 << true;
        QTest::newRow("wide enough") << 400 << false;
    }
    void labelTooNarrow() {
        QFETCH(int, width);
        QFETCH(bool, cut);
        QWidget window;
        auto* label = new QLabel(QStringLiteral("12345.678901234"), &window);
        label->setObjectName(QStringLiteral("Result"));
        label->setGeometry(0, 0, width, 20);
        const QStringList expected = cut ? QStringList{QStringLiteral("cut: Result | 12345.678901234")} : QStringList();
        QCOMPARE(pagedump::cutLabelFindings(&window), expected);
    }
};

QTEST_MAIN(TestLayoutCheck)
#include "test_layout_check.moc"
