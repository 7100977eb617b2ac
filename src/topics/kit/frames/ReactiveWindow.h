// The frame the capacitance, capacitor, inductance, inductor, impedance, tuned-circuit and filter windows share:
// one table of the eight windows and of the ways each departs from the common frame, on the topic kit.
//
// A window of this family derives from ReactiveWindow, names its row of the table, and gives its pages (titles,
// value buttons, triggers, calculation heights) and its theory notes per page as data. The row sets each page's
// toolbar buttons and drawing offset and what the set-up, the redraw, the picture click and the value buttons do
// with the graph window. The window overrides presetDefaults, setUpPage (calling this class's first), drawPage,
// and its own handlers.
#pragma once

#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"

#include <QString>
#include <array>
#include <span>
#include <vector>

namespace topics::kit {

// One window of the family and how it departs from the shared frame.
struct ReactiveFrame {
    const char* name;
    int topicNumber;
    const char* heading;
    int pages;
    int inputs;    // SelectButton/InputLabel pairs
    int triggers;  // Trigger(0..triggers - 1)
    // Bit p set: page p offers the graph button; page p has no calculations button.
    unsigned graphPages;
    unsigned calculationlessPages;
    // The charting windows: the set-up closes the graph window, every redraw clears its key strip (loading it
    // hidden) and a click on the picture hides it.
    bool charts;
    // A value button hides the graph window too.
    bool entryHidesGraph;
    // XOffset while a page draws, and the one page that draws at another offset (-1 none).
    int xOffset;
    int oddPage;
    int oddPageXOffset;
};

// The eight windows.
std::span<const ReactiveFrame> reactiveFrames();
// The row of a window; an unknown name raises VbError.
const ReactiveFrame& reactiveFrame(const QString& name);

class ReactiveWindow : public KitWindow {
    Q_OBJECT
public:
    // pages: the window's pages in page order, their toolbar buttons and x offset left to the row;
    // notes: the theory paragraphs by page (a page without a row has none).
    ReactiveWindow(const ReactiveFrame& row, std::vector<Page> pages, std::span<const TheoryNotes> notes);

    // The charting windows clear the graph window's key strip before the standard redraw.
    void results() override;
    void TheoryButton() override;

    const ReactiveFrame& row() const { return row_; }

protected:
    std::span<const Page> pages() const final { return pages_; }
    // The charting windows close the graph window of the previous page. A window that overrides it calls it first.
    void setUpPage(int page) override;
    void Picture1_Click() override;
    void SelectButton_Click(int index) override;
    // The value panel: value buttons in the upper row with their labels under them, triggers in the lower row
    // from the right.
    void createOwnControls(QWidget* client) override;

private:
    const ReactiveFrame& row_;
    std::vector<Page> pages_;
    std::span<const TheoryNotes> notes_;
};

// ---- The curves and levels these windows draw ----

// The 161 steps of the exponential curves: a from 0 to 1.6 by 0.01, counted in single precision as the curves
// always were.
constexpr int kCurveSteps = 161;
template <class F>
void forEachCurveStep(F&& step) {
    double a = 0;
    for (int i = 0; i < kCurveSteps; ++i, a += 0.01) step(a);
}
// 10 to the power -a, in single precision.
double decay(double a);

// A single point of a curve in a palette colour, with the picture's own point operation: the caller has applied
// XOffset and YScale itself. A point that cannot be drawn is left out.
void curvePoint(double x, double y, int colour);
// The pen width of the current picture's points (the curves of a highlighted phase are two wide).
void setPointWidth(int width);

// A voltage ratio in decibels: 20 ln(ratio) / ln(10). False, and target unchanged, for a ratio of 0 or below or
// one that gives no finite level.
bool decibelsInto(double& target, double ratio);

// A product that overflows single precision leaves target as it was.
bool multiplyInto(double& target, double a, double b);

}  // namespace topics::kit
