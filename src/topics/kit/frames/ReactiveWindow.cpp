// The shared frame of the reactive-component, tuned-circuit and filter windows: their table and the departures.
#include "topics/kit/frames/ReactiveWindow.h"
#include "topics/kit/Controls.h"

#include "drawing/Context.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"

#include <cmath>

namespace topics::kit {

namespace {

constexpr unsigned page(int p) {
    return 1u << p;
}
constexpr unsigned kEveryPage = ~0u;

// name, topic, heading, pages, inputs, triggers, graph pages, pages without calculations, charts, a value button
// hides the graph, x offset, odd page and its offset.
const ReactiveFrame kFrames[] = {
    {"Capacitance", 17, "CAPACITANCE", 7, 4, 3, 0, page(5), false, false, 0, -1, 0},
    {"Capacitors", 18, "CAPACITORS", 3, 5, 0, page(0), 0, true, false, 60, -1, 0},
    {"Inductance", 19, "INDUCTANCE", 5, 5, 3, 0, 0, false, false, 0, -1, 0},
    {"Inductors", 20, "INDUCTORS", 3, 5, 0, page(0), 0, true, false, 0, -1, 0},
    {"Impedance", 21, "IMPEDANCE", 7, 5, 0, 0, 0, false, false, 0, -1, 0},
    {"PassiveFilters", 25, "PASSIVE FILTERS", 5, 4, 0, kEveryPage, 0, true, true, 60, -1, 0},
    {"ActiveFilters", 26, "ACTIVE FILTERS", 3, 4, 0, kEveryPage, 0, true, true, 60, -1, 0},
    {"TunedCircuits", 27, "TUNED CIRCUITS", 7, 6, 0, page(4), page(6), true, true, 60, 3, 50},
};

Frame kitFrame(const ReactiveFrame& row) {
    return {.name = row.name,
            .topicNumber = row.topicNumber,
            .heading = row.heading,
            .triggers = row.triggers,
            .inputs = row.inputs};
}

std::vector<Page> framedPages(const ReactiveFrame& row, std::vector<Page> pages) {
    for (int p = 0; p < int(pages.size()); ++p) {
        Page& d = pages[size_t(p)];
        d.tools = kPlainTools;
        if (!(row.calculationlessPages & page(p))) d.tools |= Calculations;
        if (row.graphPages & page(p)) d.tools |= Graph;
        d.xOffset = p == row.oddPage ? row.oddPageXOffset : row.xOffset;
    }
    return pages;
}

}  // namespace

std::span<const ReactiveFrame> reactiveFrames() {
    return kFrames;
}

const ReactiveFrame& reactiveFrame(const QString& name) {
    for (const ReactiveFrame& f : kFrames)
        if (name == QLatin1String(f.name)) return f;
    vb::raise(vb::ErrorCode::Subscript, QStringLiteral("reactive window %1").arg(name));
}

ReactiveWindow::ReactiveWindow(const ReactiveFrame& row, std::vector<Page> pages, std::span<const TheoryNotes> notes)
    : KitWindow(kitFrame(row)), row_(row), pages_(framedPages(row, std::move(pages))), notes_(notes) {}

void ReactiveWindow::results() {
    if (row_.charts)
        vb::skip([] {
            shell::PlotWindow* plot = shell::plotWindow();
            if (!plot->isLoaded()) plot->load();
            if (plot->Picture1) plot->Picture1->Cls();
        });
    KitWindow::results();
}

void ReactiveWindow::TheoryButton() {
    showPageTheory(notes_);
}

void ReactiveWindow::setUpPage(int) {
    if (!row_.charts) return;
    // Closing the graph window re-activates this one, which must not bring back the previous page's toolbar.
    const bool flags[] = {shell::ToolbarPrint, shell::ToolbarCopy, shell::ToolbarNotes, shell::ToolbarCalculations,
                          shell::ToolbarGraph};
    shell::closeWindow(QStringLiteral("Plotform"));
    shell::ToolbarPrint = flags[0];
    shell::ToolbarCopy = flags[1];
    shell::ToolbarNotes = flags[2];
    shell::ToolbarCalculations = flags[3];
    shell::ToolbarGraph = flags[4];
}

void ReactiveWindow::Picture1_Click() {
    KitWindow::Picture1_Click();
    if (row_.charts) shell::hideWindow(QStringLiteral("Plotform"));
}

void ReactiveWindow::SelectButton_Click(int index) {
    if (row_.entryHidesGraph) shell::hideWindow(QStringLiteral("Plotform"));
    KitWindow::SelectButton_Click(index);
}

void ReactiveWindow::createOwnControls(QWidget*) {
    // Value buttons 1440 twips apart with their labels under them; the triggers in the lower row from the right.
    static const PanelPlace kTriggers[] = {{9000, 600, 1485, 375}, {7500, 600, 1485, 375}, {6000, 600, 1485, 375}};
    layOutValuePanel(*this, {.triggers = kTriggers});
}

// ---- Curves and levels ----

double decay(double a) {
    return std::pow(10.0, -a);
}

void curvePoint(double x, double y, int colour) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    vb::skip([&] { drawing::picture().PSet(x, y, drawing::colourOf(colour)); });
}

void setPointWidth(int width) {
    vb::skip([&] { drawing::setLineWidth(width); });
}

bool decibelsInto(double& target, double ratio) {
    if (!(ratio > 0)) return false;
    const double db = 20 * std::log(ratio) / std::log(10.0);
    if (!std::isfinite(db)) return false;
    target = db;
    return true;
}

bool multiplyInto(double& target, double a, double b) {
    const double p = a * b;
    if (!std::isfinite(p)) return false;
    target = p;
    return true;
}

}  // namespace topics::kit
