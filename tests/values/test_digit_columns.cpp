// Digit columns and coloured text: what is printed where, in which font and colour, and where the pen is left.
#include <QtTest>

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "support/TestCore.h"
#include "values/DigitColumns.h"

#include <memory>

using namespace values;

class TestDigitColumns : public QObject {
    Q_OBJECT
    std::unique_ptr<picture::PictureBox> box;

    std::vector<const picture::DrawOp*> texts() const { return box->texts(); }

private slots:
    void init() {
        testsupport::resetCore();
        drawing::resetContext();
        box = std::make_unique<picture::PictureBox>();
        box->setPixelGeometry(0, 0, 701, 400);
        drawing::CurrentPicture = box.get();
        // Fixed metrics: 6 units per character, so widths do not depend on installed fonts.
        drawing::setTextMetrics({[](const picture::PictureBox&, const QString& t) { return 6.0 * t.size(); },
                                 [](const picture::PictureBox&, const QString&) { return 10.0; }});
    }
    void cleanup() {
        drawing::resetContext();
        box.reset();
    }

    void digitColumnsRightAligned() {
        PrintDigitColumns(100, 40, QStringLiteral("1011"), 12);
        const auto t = texts();
        QCOMPARE(t.size(), std::size_t(4));
        const QStringList digits{"1", "1", "0", "1"};
        const QList<double> xs{92, 83, 74, 65};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(t[std::size_t(i)]->text, digits[i]);
            QCOMPARE(t[std::size_t(i)]->p1, QPointF(xs[i], 40));
            QVERIFY(t[std::size_t(i)]->bold);
            QCOMPARE(t[std::size_t(i)]->fontSize, 9.0);  // size 8, printed one point larger
            QCOMPARE(t[std::size_t(i)]->colour, drawing::paletteColour(12));
        }
    }

    void digitColumnsEmptyPrintsNothing() {
        PrintDigitColumns(100, 40, QString(), 0);
        QVERIFY(texts().empty());
    }

    void digitColumnsBeyond16BitsRaise() {
        QVERIFY_THROWS_EXCEPTION(vb::VbError, PrintDigitColumns(-32760, 40, QStringLiteral("10"), 0));
    }

    void colouredTextTrimmedAndMeasured() {
        drawing::XOffset = 10;
        drawing::YScale = 1.5;
        drawing::ZoomStep = 2;
        box->FontBold = true;
        int width = -1;
        PrintColouredText(50, 21, QStringLiteral("  Vout  "), 7, width);
        const auto t = texts();
        QCOMPARE(t.size(), std::size_t(1));
        QCOMPARE(t[0]->text, QStringLiteral("Vout"));
        QCOMPARE(t[0]->p1, QPointF(60, 32));  // 21 × 1.5 = 31.5, halves to even
        QCOMPARE(t[0]->fontName, QStringLiteral("Verdana"));
        QCOMPARE(t[0]->fontSize, 9.0);
        QVERIFY(!t[0]->bold);
        QCOMPARE(t[0]->colour, drawing::paletteColour(7));
        QCOMPARE(width, 24);
        QCOMPARE(box->CurrentX, 84.0);
        QCOMPARE(box->ForeColor, QColor(Qt::black));
    }

    void colouredTextBadPaletteRaises() {
        int width = 5;
        QVERIFY_THROWS_EXCEPTION(vb::VbError, PrintColouredText(0, 0, QStringLiteral("x"), 16, width));
        QVERIFY(texts().empty());
        QCOMPARE(width, 5);
    }
};

QTEST_MAIN(TestDigitColumns)
#include "test_digit_columns.moc"
