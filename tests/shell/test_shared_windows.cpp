// The shared windows' sizing, centring and copy kinds, and the picture hot-spots.
#include "ShellTestSupport.h"

#include "drawing/Context.h"
#include "shell/Clipboard.h"
#include "shell/Framework.h"
#include "shell/HotSpots.h"
#include "shell/SharedWindows.h"
#include "values/Formatting.h"

using namespace shell;

namespace {

// Shows the shared windows over a main window and checks the size, place, caption and copy kind
// they end up with, then feeds clicks to the hot-spot functions and looks at the window they fill.
// Expected sizes are sums in twips, but windows stand on whole pixels, so the sums go to pixels
// and back before they are compared. Much of the state is global: the zoom step, offsets, scale
// and theory texts are set first, the window is shown next, and CurrentCopyKind is read after
// that.
int snapped(int twips) {
    return forms::pixelsToTwips(forms::twipsToPixels(twips));
}

// Left and Top are compared relative to the main window's position, turned into twips. Half the
// difference in size is taken in floating point and rounded by nearbyint, which by default sends a
// half to the even number: a difference of 5 gives 2.5 and so 2, one of 7 gives 3.5 and so 4.
void expectCentred(forms::Form& form) {
    forms::Form* main = forms::FormRegistry::instance().mainForm();
    const QPoint origin = main->window()->pos() * forms::kTwipsPerPixel;
    QCOMPARE(form.Left() - origin.x(), int(std::nearbyint((main->Width() - form.Width()) / 2.0)));
    QCOMPARE(form.Top() - origin.y(), int(std::nearbyint((main->Height() - form.Height()) / 2.0)));
}

}  // namespace

// Qt Test runs the private slots in turn. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestSharedWindows : public QObject {
    Q_OBJECT
private slots:
    // The splash texts get the largest size from their own down to 6 at which they fit their box.
    void fittedPointSizeIsTheLargestThatFits_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QSize>("box");
        QTest::newRow("fits at once") << 13 << QSize(900, 200);
        QTest::newRow("shrinks") << 36 << QSize(160, 60);
        // No size down to 6 fits this box, so the result is the floor itself, not a failure.
        QTest::newRow("never fits") << 20 << QSize(8, 4);
        // A start of 5 is already under the floor and comes back unchanged, fitting or not.
        QTest::newRow("starts below the floor") << 5 << QSize(8, 4);
    }
    void fittedPointSizeIsTheLargestThatFits() {
        QFETCH(int, start);
        QFETCH(QSize, box);
        // Font metrics depend on the device's resolution, so the test measures on the same image
        // that it hands to fittedPointSize.
        QImage device(10, 10, QImage::Format_RGB32);
        const QString text = QStringLiteral("Electronics, electrical and mechanical engineering.");
        const QRect area(QPoint(0, 0), box);
        QFont font(picture::mappedFontFamily(QStringLiteral("Verdana")), start);
        const auto fits = [&](int points) {
            QFont f(font);
            f.setPointSize(points);
            // Wrapped text can run over the height of the box, or over its width at a long word.
            // The measured rectangle then leaves the area and the size counts as too large.
            return area.contains(QFontMetrics(f, &device).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text));
        };
        int expected = start;
        while (expected > 6 && !fits(expected)) --expected;
        QCOMPARE(fittedPointSize(font, text, area, &device), expected);
    }

    void theoryWindowSizesToItsText_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("labelTwips");
        QTest::addColumn<int>("points");
        QTest::newRow("normal scale") << 0.0 << 7935 << 10;
        QTest::newRow("scaled up") << 2.0 << 10000 << 14;
    }
    void theoryWindowSizesToItsText() {
        QFETCH(double, zoom);
        QFETCH(int, labelTwips);
        QFETCH(int, points);
        shelltest::Shell sh;
        drawing::ZoomStep = zoom;
        // This test ends by putting a long text in TheoryText1, so the clearing keeps the blank
        // case independent of the row before.
        TheoryText1 = TheoryText2 = TheoryText3 = TheoryText4 = QString();
        TheoryWindow* theory = theoryWindow();
        showAndActivate(*theory);
        QCOMPARE(CurrentCopyKind, int(CopyTheory));
        // Empty paragraphs still leave the three separators.
        QCOMPARE(theory->Theorylabel->text(), QStringLiteral("\n\n\n\n\n\n"));
        QCOMPARE(theory->Theorylabel->width(), forms::twipsToPixels(labelTwips));
        QCOMPARE(theory->Theorylabel->font().pointSize(), points);
        // At normal scale 7935 + 250 + 300 = 8485 twips, which is not a whole number of pixels at
        // 15 twips each, hence the snapping.
        QCOMPARE(theory->Width(), snapped(labelTwips + 250 + 300));
        QCOMPARE(theory->Height(), snapped(forms::pixelsToTwips(theory->Theorylabel->height()) + 400 + 700));
        const int blankHeight = theory->Height();
        expectCentred(*theory);

        // Forty copies of an 11-character phrase, three times over, make 1320 characters: enough
        // to wrap onto many lines at either label width.
        TheoryText1 = QString(40, u'x').replace(u'x', QStringLiteral("long words ")).repeated(3);
        showAndActivate(*theory);
        QVERIFY(theory->Height() > blankHeight);  // the label grows downwards
        QCOMPARE(theory->Theorylabel->width(), forms::twipsToPixels(labelTwips));
    }

    void calculationsWindowCopiesTheBox() {
        shelltest::Shell sh;
        auto* w = shelltest::makeTopic(QStringLiteral("Counting"));
        w->Proc_1();
        w->Calcbox->setPixelWidth(400);
        w->Calcbox->setPixelHeight(300);
        // Switched on beforehand so that the check after showing proves that the window turns it
        // off.
        values::FullPrecision = true;
        CalcWindow* calc = calcWindow();
        showAndActivate(*calc);
        QCOMPARE(calc->Width(), snapped(6350));
        // 5250 twips are exactly 350 pixels, so this height needs no snapping, unlike the width of
        // 6350.
        QCOMPARE(calc->Height(), 5250);
        QVERIFY(!values::FullPrecision);
        QCOMPARE(CurrentCopyKind, int(CopyCalculations));
        QCOMPARE(calc->CalcPicture->pixmap().size(), QSize(400, 300));
        QCOMPARE(calc->Caption(), QStringLiteral("Calculations."));
        expectCentred(*calc);
    }

    void graphWindowSize_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("size");
        QTest::newRow("normal") << 0.0 << QSize(7990, 6450);
        QTest::newRow("step 2") << 2.0 << QSize(11835, 9310);
        // Same size as step 2: between these two steps the window does not grow with the zoom.
        QTest::newRow("step 5") << 5.0 << QSize(11835, 9310);
    }
    void graphWindowSize() {
        QFETCH(double, zoom);
        QFETCH(QSize, size);
        shelltest::Shell sh;
        auto* w = shelltest::makeTopic(QStringLiteral("Counting"));
        w->Proc_1();
        drawing::ZoomStep = zoom;
        PlotWindow* plot = plotWindow();
        showAndActivate(*plot);
        QCOMPARE(plot->Width(), snapped(size.width()));
        QCOMPARE(plot->Height(), snapped(size.height()));
        QCOMPARE(plot->Caption(), w->Caption());
        QCOMPARE(CurrentCopyKind, int(CopyGraph));
        QVERIFY(!plot->Picture1->isHidden());
        // y + height is the first row below the chart, so the extra 1 leaves one free row of
        // pixels between chart and picture.
        QCOMPARE(plot->Picture1->y(), plot->MSChart1->y() + plot->MSChart1->height() + 1);
        expectCentred(*plot);
    }

    void windowsCountWhileLoaded() {
        shelltest::Shell sh;
        // Compared as a difference, so forms already counted when the test begins do not matter.
        const int before = NonTopicFormCount;
        showAndActivate(*theoryWindow());
        showAndActivate(*subTextWindow());
        QCOMPARE(NonTopicFormCount, before + 2);
        theoryWindow()->unload();
        subTextWindow()->unload();
        QCOMPARE(NonTopicFormCount, before);
    }

    void spotInfo_data() {
        QTest::addColumn<double>("clickY");
        QTest::addColumn<bool>("shown");
        // x 50..150 (x 40 + XOffset 10, width 100); y 100 and height 20 at YScale 1.28: 128..154.
        QTest::newRow("on the top edge") << 128.0 << false;
        QTest::newRow("one unit inside the top") << 129.0 << true;
        QTest::newRow("just inside the bottom") << 153.5 << true;
        QTest::newRow("on the bottom edge") << 154.0 << false;
    }
    void spotInfo() {
        QFETCH(double, clickY);
        QFETCH(bool, shown);
        shelltest::Shell sh;
        auto* w = shelltest::makeTopic(QStringLiteral("Counting"));
        w->Proc_1();
        drawing::XOffset = 10;
        drawing::YScale = 1.28;
        ParagraphBreak.clear();
        // The click's x of 100 lies midway between 50 and 150, so the row's y alone decides
        // whether the window opens. Both edges count as outside.
        ShowSpotInfo(40, 100, 100, 20, QStringLiteral("Operators used."), QStringLiteral("First."),
                     QStringLiteral("Second."), 100, clickY);
        SubTextWindow* sub = subTextWindow();
        QCOMPARE(sub->isVisible(), shown);
        if (!shown) return;
        QCOMPARE(sub->Caption(), w->Caption());
        // The heading is put in capitals and runs on into the first paragraph after two spaces; a
        // blank line parts the second.
        QCOMPARE(sub->SubTextLabel->text(), QStringLiteral("OPERATORS USED.  First.\n\nSecond."));
        QCOMPARE(CurrentCopyKind, int(CopyHotSpot));
        QCOMPARE(sub->SubTextLabel->width(), forms::twipsToPixels(7935));
    }

    void lineInfoCountsTheOffsetTwice_data() {
        QTest::addColumn<double>("clickX");
        QTest::addColumn<bool>("shown");
        QTest::newRow("left edge") << 13.0 << false;
        QTest::newRow("inside left") << 14.0 << true;
        // The left edge is -37 + 50 = 13. On the right the offset of 50 counts once more, moving
        // the edge from 363 to 413, so a click at 400 still hits.
        QTest::newRow("beyond 363") << 400.0 << true;
        QTest::newRow("right edge") << 413.0 << false;
    }
    void lineInfoCountsTheOffsetTwice() {
        QFETCH(double, clickX);
        QFETCH(bool, shown);
        shelltest::Shell sh;
        drawing::XOffset = 50;
        drawing::YScale = 1;
        ShowLineInfo(-37, 20, QStringLiteral("ADC"), QStringLiteral("One."), QStringLiteral("Two."), clickX, 25);
        QCOMPARE(subTextWindow()->isVisible(), shown);
        // The name passed in becomes the caption here, where ShowSpotInfo uses the topic window's;
        // no topic is set up in this test.
        if (shown) QCOMPARE(subTextWindow()->Caption(), QStringLiteral("ADC"));
    }

    void laterOverlappingAreaDecides() {
        shelltest::Shell sh;
        // With no offset and a scale of 1, the areas below and the click at 50, 50 share the same
        // coordinates.
        drawing::XOffset = 0;
        drawing::YScale = 1;
        ShowBoxInfo(0, 0, 200, 200, QStringLiteral("Outer"), QStringLiteral("outer"), QString(), 50, 50);
        // The click lies in this area too, so its text replaces the outer one. The third area
        // starts at 300, misses the click and must leave the window as it is.
        ShowBoxInfo(20, 20, 80, 80, QStringLiteral("Inner"), QStringLiteral("inner"), QString(), 50, 50);
        ShowBoxInfo(300, 300, 400, 400, QStringLiteral("Elsewhere"), QStringLiteral("x"), QString(), 50, 50);
        SubTextWindow* sub = subTextWindow();
        QCOMPARE(sub->Caption(), QStringLiteral("Inner"));
        // An empty second text still leaves its blank-line separator behind.
        QCOMPARE(sub->labelText(), QStringLiteral("inner\n\n"));
        // The hot-spot window keeps where it stands.
        const QPoint at(sub->Left(), sub->Top());
        ShowBoxInfo(0, 0, 200, 200, QStringLiteral("Outer"), QStringLiteral("outer"), QString(), 50, 50);
        QCOMPARE(QPoint(sub->Left(), sub->Top()), at);
    }
};

// The test class is declared in this source file, so moc's output for it has to be included here;
// without it the Q_OBJECT parts would not link.
QTEST_MAIN(TestSharedWindows)
#include "test_shared_windows.moc"
