// The measures windows' frame: set-up and redraw from the window's table, value limits, notes, the editor trigger.
#include "topics/measures/MeasuresWindow.h"

#include "drawing/Text.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Controls.h"
#include "values/ValueEntry.h"

#include <algorithm>
#include <cmath>

namespace topics::measures {

namespace {

constexpr int kExampleColour = 8;

const kit::Triggers kEditorTrigger{kit::kShown};

}  // namespace

kit::Frame measuresFrame(const char* name, int topicNumber, const char* heading, double yScale) {
    return {.name = name,
            .topicNumber = topicNumber,
            .heading = heading,
            .triggers = 3,
            .inputs = 4,
            .defaults = kit::Defaults::EveryChoice,
            .yScaleAfter = yScale,
            .triggerCaptions = {"Equation Editor"}};
}

kit::Page measuresPage(const char* title, std::vector<kit::ValueButton> buttons, double yScale, int calcboxHeight) {
    return {.title = title,
            .tools = kit::kCalculationTools,
            .triggers = kEditorTrigger,
            .buttons = std::move(buttons),
            .yScale = yScale,
            .calcboxHeight = calcboxHeight};
}

MeasuresWindow::MeasuresWindow(const MeasuresTable& table) : KitWindow(table.frame), table_(table) {}

void MeasuresWindow::TheoryButton() {
    showPageTheory(table_.theory);
}

void MeasuresWindow::createOwnControls(QWidget*) {
    static const kit::PanelPlace kEditorPlace[] = {{8760, 120, 1695, 375}};
    kit::layOutValuePanel(*this, {.triggers = kEditorPlace});
}

void MeasuresWindow::valueEntered(int page, int index) {
    const auto& buttons = currentPage().buttons;
    if (index < 0 || index >= int(buttons.size())) return;
    const kit::ValueButton& b = buttons[size_t(index)];
    if (table_.magnitude && b.value && this->*b.value < 0) {
        this->*b.value = std::fabs(this->*b.value);
        kit::relabel(*this, index, b.labelText(*this));
    }
    for (const EntryLimit& l : table_.limits) {
        if (l.page != page || l.index != index) continue;
        const double limit = l.other ? double(this->*l.other) : l.limit;
        if (b.wholeValue)
            vb::skip([&] { values::LimitInput(this->*b.wholeValue, limit, l.mode); });
        else if (b.value)
            vb::skip([&] { kit::limitEntered(this->*b.value, limit, l.mode); });
    }
}

void MeasuresWindow::Trigger_Click(int) {
    kit::showEquationEditor();
}

void textLines(std::initializer_list<TextLine> lines, int size, bool bold) {
    for (const TextLine& l : lines) kit::text(l.x, l.y, l.text, l.colour, size, bold);
}

void exampleBlock(std::initializer_list<ExampleLine> lines) {
    for (const ExampleLine& l : lines)
        kit::text(l.x, l.y, l.text, kExampleColour, 8, false, l.heading ? drawing::Underlined : drawing::PlainText);
}

bool drawingScale(double& scale, double size, std::initializer_list<double> lengths) {
    double sum = 0;
    for (double l : lengths) sum += std::fabs(l);
    return kit::divideInto(scale, size, sum);
}

void arc(double style, double x, double y, double radius, int colour, double fromDegrees, double toDegrees, double aspect) {
    // 360 degrees in single precision lies just beyond a full turn.
    static const double kFullTurn = std::nextafter(kTwoPi, 0.0);
    const auto radians = [](double degrees) { return std::clamp(degrees * kDegree, -kFullTurn, kFullTurn); };
    kit::circle(style, x, y, radius, colour, aspect, radians(fromDegrees), radians(toDegrees));
}

int whole(double value) {
    if (std::isnan(value)) return 0;
    return int(std::clamp(vb::roundHalfEven(value), -32768.0, 32767.0));
}

QString cubed() {
    return vb::Chr(179);
}

QString divided() {
    return vb::Chr(247);
}

}  // namespace topics::measures
