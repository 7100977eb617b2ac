// Toolbar dispatch: print and copy at the default size, notes, calculations and answers, graph, and scaling.
#include "ShellTestSupport.h"

#include "drawing/Context.h"
#include "platform/forms/Form.h"
#include "shell/Clipboard.h"
#include "shell/Framework.h"
#include "shell/Printing.h"
#include "shell/SharedWindows.h"
#include "shell/ToolbarDispatch.h"

#include <QClipboard>
#include <QPdfWriter>

using namespace shell;
using shelltest::CountingTopic;

namespace {

// Sends button numbers to the toolbar dispatcher and checks what it does to the current topic
// window, the shared windows, the clipboard and the printer. Tests set up a main window, then a
// topic through Proc_1, and then press. The test topic records its draws with size, zoom and
// answer state, so the order of redraws can be read back afterwards. ZoomStep, TopicWindowWidth
// and TopicWindowHeight are global and have to agree with the window after a change of scale.
int snapped(int twips) {
    return forms::pixelsToTwips(forms::twipsToPixels(twips));
}

// Takes a plain int, so that a test can also send a number that belongs to no button.
void press(int button) {
    HandleToolbarButton(button);
}

// Prints go to a PDF file in a folder of the test's own.
struct PdfPrinter {
    QTemporaryDir dir;
    // Counts how often a printer was asked for, and numbers the files: it is raised before use, so
    // the first is page1.pdf.
    int opened = 0;
    PdfPrinter() {
        // The lambda keeps a pointer to this object, so the object must stay where it is for as
        // long as the factory is set.
        setPrinterFactory([this]() -> std::unique_ptr<QPagedPaintDevice> {
            ++opened;
            return std::make_unique<QPdfWriter>(dir.filePath(QStringLiteral("page%1.pdf").arg(opened)));
        });
    }
    // The body runs before the members are destroyed, so the factory is gone before the folder and
    // the counter it uses.
    ~PdfPrinter() { setPrinterFactory({}); }
};

}  // namespace

class TestToolbar : public QObject {
    Q_OBJECT
private slots:
    void printAndCopyRedrawAtDefaultSize_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("scaleUps");
        QTest::newRow("print at default size") << int(ButtonPrint) << 0;
        QTest::newRow("print scaled up twice") << int(ButtonPrint) << 2;
        QTest::newRow("copy at default size") << int(ButtonCopy) << 0;
        QTest::newRow("copy scaled up twice") << int(ButtonCopy) << 2;
    }
    void printAndCopyRedrawAtDefaultSize() {
        QFETCH(int, button);
        QFETCH(int, scaleUps);
        shelltest::Shell sh;
        // 1400 pixels are 21000 twips, and three quarters of that is 15750, well over the 9505 of
        // the first step up. At the starting size of 768 pixels the second step would be refused.
        sh.setMainSize(1600, 1400);
        PdfPrinter printer;
        auto* w = shelltest::makeTopic(QStringLiteral("Counting"));
        w->Proc_1();
        for (int i = 0; i < scaleUps; ++i) press(ButtonScaleUp);
        const int width = w->Width(), height = w->Height();
        const double zoom = drawing::ZoomStep;
        // Two presses lead from 0 to 2 and then to 3; step 1 is left out.
        QCOMPARE(zoom, scaleUps ? 3.0 : 0.0);
        // A known text on the clipboard shows later whether printing has touched it.
        QGuiApplication::clipboard()->setText(QStringLiteral("the user's own text"));

        // Forgets the draws of setting up and scaling, so the count below belongs to this one
        // press.
        w->draws.clear();
        press(button);
        // The page is drawn at the default size and scale, printed or copied, and drawn again as it was; each size
        // change draws it once more on the way.
        const int n = int(w->draws.size());
        QCOMPARE(n, scaleUps ? 6 : 2);
        // The last draw of the first half is the one that is printed or copied: index 0 of 2 at
        // the default size, index 2 of 6 when scaled up. The second half puts the window back.
        const shelltest::Draw& used = w->draws[size_t(n / 2 - 1)];
        QCOMPARE(used.width, kDefaultTopicWidth);
        QCOMPARE(used.height, snapped(kDefaultTopicHeight));
        QCOMPARE(used.zoom, 0.0);
        QCOMPARE(w->draws.back().width, width);
        QCOMPARE(w->draws.back().height, height);
        QCOMPARE(w->draws.back().zoom, zoom);
        // The remembered zoom and size must return along with the window, since topics set up
        // later take their size from them.
        QCOMPARE(drawing::ZoomStep, zoom);
        QCOMPARE(TopicWindowWidth, width);
        QCOMPARE(TopicWindowHeight, height);
        QVERIFY(sh.boxes.empty());
        if (button == ButtonPrint) {
            QCOMPARE(printer.opened, 1);
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own text"));
        } else {
            const QImage copied = QGuiApplication::clipboard()->image();
            // Measured from the default width in pixels in both copy rows, so a copy taken at the
            // scaled-up size would fail here.
            QCOMPARE(copied.width(), forms::twipsToPixels(kDefaultTopicWidth) - forms::Form::kFrameWidth - 15);
            // The copy carries the mark; the picture put back does not.
            if (scaleUps == 0) QVERIFY(copied != w->Picture1->image().convertToFormat(copied.format()));
            QCOMPARE(printer.opened, 0);
        }
    }

    void everyButtonCaptionsCalculationsAndAsksForTheory() {
        shelltest::Shell sh;
        auto* w = shelltest::makeTopic(QStringLiteral("Counting"));
        w->Proc_1();
        // Emptied so that the text found after the press can only have come from the press.
        TheoryText1.clear();
        press(99);  // not a button: only the common part runs
        QCOMPARE(calcWindow()->Caption(), w->Caption());
        QCOMPARE(TheoryText1, QStringLiteral("First paragraph of Counting."));
        // The caption is set on a window that is not loaded, and setting it must not load it.
        QVERIFY(!calcWindow()->isLoaded());
    }

    void notesCalculationsAndGraphWindows() {
        shelltest::Shell sh;
        auto* w = shelltest::makeTopic(QStringLiteral("Counting"));
        w->Proc_1();
        press(ButtonNotes);
        QVERIFY(theoryWindow()->isVisible());
        QCOMPARE(theoryWindow()->Caption(), w->Caption());
        // The rest of the label is left open; the first paragraph and the blank line after it are
        // what matter.
        QVERIFY(theoryWindow()->labelText().startsWith(QStringLiteral("First paragraph of Counting.\n\n")));
        QCOMPARE(CurrentCopyKind, int(CopyTheory));

        press(ButtonCalculations);
        QVERIFY(calcWindow()->isVisible());
        QCOMPARE(CurrentCopyKind, int(CopyCalculations));
        QVERIFY(!RevealAnswers);

        press(ButtonGraph);
        QVERIFY(plotWindow()->isVisible());
        QCOMPARE(plotWindow()->Caption(), w->Caption());
        QCOMPARE(CurrentCopyKind, int(CopyGraph));
        // Three other windows have opened by now, yet the topic is still the current form, so a
        // further button would act on it.
        QCOMPARE(CurrentForm, w);
    }

    void revealAnswers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("setUpAgain");
        QTest::newRow("Laws") << "Laws" << true;
        QTest::newRow("Simplifying") << "Simplifying" << true;
        QTest::newRow("AlgebraRules") << "AlgebraRules" << true;
        QTest::newRow("MathematicalRules") << "MathematicalRules" << true;
        // The contrast to the four names above: it is drawn with its answers too, but without
        // running Proc_1 again.
        QTest::newRow("Algebra0") << "Algebra0" << false;
    }
    void revealAnswers() {
        QFETCH(QString, name);
        QFETCH(bool, setUpAgain);
        shelltest::Shell sh;
        auto* w = shelltest::makeTopic(name);
        w->Proc_1();
        // Taken after the first set-up, so the comparison counts just the runs that the press
        // causes.
        const int runs = w->proc1Runs;
        w->draws.clear();
        press(ButtonCalculations);
        QCOMPARE(w->proc1Runs, runs + (setUpAgain ? 1 : 0));
        // The answers must be switched on before Proc_1 runs again, not merely before the draw
        // that follows.
        if (setUpAgain) QVERIFY(w->revealAtProc1.back());
        QVERIFY(!w->draws.empty());
        QVERIFY(w->draws.back().reveal);  // drawn with its answers
        QVERIFY(!RevealAnswers);          // and only that once
        // For these topics the button reveals answers in the page itself. An ordinary topic such
        // as Counting opens the calculations window instead.
        QVERIFY(!calcWindow()->isLoaded());
    }

    void scaleUpThenRefusedThenScaleDown() {
        shelltest::Shell sh;  // main window 768 pixels high: 11520 twips
        QCOMPARE(sh.main->Height(), 11520);
        auto* w = shelltest::makeTopic(QStringLiteral("Counting"));
        w->Proc_1();
        // Moved away from the corner first, so that finding it at 0, 0 later proves that scaling
        // up moved it there.
        w->move(900, 600);
        press(ButtonScaleUp);
        QCOMPARE(w->Width(), 13050);
        // 9505 twips are 633.67 pixels and need snapping; the width of 13050 is exactly 870.
        QCOMPARE(w->Height(), snapped(9505));
        QCOMPARE(drawing::ZoomStep, 2.0);
        QCOMPARE(w->Left(), 0);
        QCOMPARE(w->Top(), 0);
        QCOMPARE(TopicWindowWidth, 13050);
        QCOMPARE(TopicWindowHeight, snapped(9505));

        // 0.75 x 11520 = 8640 is less than the window's height now: refused, silently, changing nothing.
        const size_t draws = w->draws.size();
        press(ButtonScaleUp);
        QCOMPARE(w->Width(), 13050);
        QCOMPARE(drawing::ZoomStep, 2.0);
        QCOMPARE(w->draws.size(), draws);
        QVERIFY(sh.boxes.empty());

        // One press goes straight back to the default size and step 0, not to the step before.
        press(ButtonScaleDown);
        QCOMPARE(w->Width(), kDefaultTopicWidth);
        QCOMPARE(w->Height(), snapped(kDefaultTopicHeight));
        QCOMPARE(drawing::ZoomStep, 0.0);
        QCOMPARE(TopicWindowWidth, kDefaultTopicWidth);
        QCOMPARE(TopicWindowHeight, snapped(kDefaultTopicHeight));
        QCOMPARE(w->Calcbox->ScaleWidth(), 417.0);
        QCOMPARE(w->Calcbox->ScaleHeight(), w->Calcbox->height() * 1.0);  // redrawn by the page after the reset
        QCOMPARE(w->draws.back().zoom, 0.0);
    }

    void zoomStepsSkipOne() {
        shelltest::Shell sh;
        sh.setMainSize(1800, 1500);
        auto* w = shelltest::makeTopic(QStringLiteral("Counting"));
        w->Proc_1();
        press(ButtonScaleUp);
        QCOMPARE(drawing::ZoomStep, 2.0);
        press(ButtonScaleUp);
        QCOMPARE(drawing::ZoomStep, 3.0);
        // A topic window set up afterwards gets the remembered size.
        auto* other = shelltest::makeTopic(QStringLiteral("Other"), 6);
        other->Proc_1();
        // The second topic takes the enlarged size rather than the default one, because the size
        // is remembered for all topics and not per window.
        QCOMPARE(other->Width(), w->Width());
        QCOMPARE(other->Height(), w->Height());
    }

    void scaleUpNeverPassesTheMainWindowOrSixteenBits_data() {
        QTest::addColumn<int>("mainWidth");
        QTest::addColumn<int>("mainHeight");
        // 800 pixels are 12000 twips, less than the 13050 of the first step up, so here the width
        // is the limit.
        QTest::newRow("narrow main window") << 800 << 1000;
        // 3200 pixels are 48000 twips, more than 32767, so here the sixteen-bit limit is reached
        // before the main window's edge.
        QTest::newRow("huge main window") << 3200 << 3200;
    }
    void scaleUpNeverPassesTheMainWindowOrSixteenBits() {
        QFETCH(int, mainWidth);
        QFETCH(int, mainHeight);
        shelltest::Shell sh;
        sh.setMainSize(mainWidth, mainHeight);
        auto* w = shelltest::makeTopic(QStringLiteral("Counting"));
        w->Proc_1();
        // A refused press changes nothing, so after twelve presses the window stands at the
        // largest size it reached.
        for (int i = 0; i < 12; ++i) press(ButtonScaleUp);
        QVERIFY(w->Width() <= 32767 && w->Height() <= 32767);
        QVERIFY(w->Width() <= sh.main->Width() && w->Height() <= sh.main->Height());
        QCOMPARE(TopicWindowWidth, w->Width());
        QVERIFY(sh.boxes.empty());
    }

    void scaleDownEndsOnANonTopicWindow() {
        shelltest::Shell sh;
        auto* w = shelltest::makeTopic(QStringLiteral("Counting"));
        w->Proc_1();
        auto& reg = forms::FormRegistry::instance();
        // The name given here is the one the lookup below uses. The form is a plain child window,
        // not a topic, and 8070 twips are exactly 538 pixels, so its width needs no snapping.
        reg.registerForm(QStringLiteral("TB_Sample"), [] {
            return std::make_unique<forms::Form>(QStringLiteral("TB_Sample"), forms::FormKind::MdiChild, 8070, 6000);
        });
        forms::Form* calc = reg.form(QStringLiteral("TB_Sample"));
        calc->show();
        // Set by hand because the dispatcher works on the current form, which would otherwise be
        // the topic set up above.
        CurrentForm = calc;
        press(ButtonScaleDown);
        QCOMPARE(calc->Width(), 8070);
    }
};

QTEST_MAIN(TestToolbar)
#include "test_toolbar.moc"
