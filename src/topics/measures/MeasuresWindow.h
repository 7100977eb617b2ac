// The frame of the measures windows: heading, pages, value buttons and their limits, theory notes and the
// "Equation Editor" trigger given as one table per window, and the pieces every measures page draws.
#pragma once

#include "topics/kit/Statements.h"
#include "values/Constants.h"
#include "topics/kit/TopicKit.h"

#include <QString>
#include <initializer_list>
#include <span>

namespace topics::measures {

// A bound on an entered value, applied with LimitInput: a fixed limit, or another value of the window.
struct EntryLimit {
    EntryLimit(int page, int index, double limit, int mode) : page(page), index(index), limit(limit), mode(mode) {}
    template <class W>
    EntryLimit(int page, int index, double W::*other, int mode)
        : page(page), index(index), other(static_cast<double shell::TopicWindow::*>(other)), mode(mode) {}

    int page, index;
    double limit = 0;
    double shell::TopicWindow::*other = nullptr;
    int mode;
};

// What a measures window states about itself; the frame does the rest.
struct MeasuresTable {
    kit::Frame frame;
    std::span<const kit::Page> pages;
    std::span<const kit::TheoryNotes> theory;
    // In the order they apply after an entry.
    std::span<const EntryLimit> limits;
    // Entries are stored as their magnitude (the label then shows the value in use).
    bool magnitude = false;
};

// The frame a measures window's table fills: the window's name, topic number, heading and y scale, three triggers
// of which the first is "Equation Editor", four value pairs, every default restored by each set-up.
kit::Frame measuresFrame(const char* name, int topicNumber, const char* heading, double yScale);
// A page of a measures window: print, copy, notes and calculations, the "Equation Editor" trigger alone.
kit::Page measuresPage(const char* title, std::vector<kit::ValueButton> buttons, double yScale, int calcboxHeight);

class MeasuresWindow : public kit::KitWindow {
    Q_OBJECT
public:
    explicit MeasuresWindow(const MeasuresTable& table);

    void TheoryButton() override;

protected:
    std::span<const kit::Page> pages() const override { return table_.pages; }
    void createOwnControls(QWidget* client) override;
    // The magnitude rule and the table's limits, in order, for the value just stored.
    void valueEntered(int page, int index) override;
    // Every trigger shows the equation editor.
    void Trigger_Click(int index) override;

private:
    const MeasuresTable& table_;
};

// One line of a page's fixed texts.
struct TextLine {
    int x, y;
    QString text;
    int colour;
};
// Each line at one size and weight.
void textLines(std::initializer_list<TextLine> lines, int size, bool bold);

// One line of an "Example." block: a heading is underlined.
struct ExampleLine {
    int x, y;
    QString text;
    bool heading = false;
};
// The example block: grey, size 8, plain, its headings underlined.
void exampleBlock(std::initializer_list<ExampleLine> lines);

// The program's single-precision constants: pi, two pi, and degrees to radians.
inline constexpr double kPi = values::kPi;
inline constexpr double kTwoPi = values::kTwoPi;
inline constexpr double kDegree = values::kRadiansPerDegree;

// The drawing scale size / sum of the magnitudes of the lengths; false (scale untouched) when they are all 0, so
// the figure is left out.
bool drawingScale(double& scale, double size, std::initializer_list<double> lengths);

// An arc (DrawCircle) from one angle to another in degrees, counter-clockwise from the x axis; an end at a full
// turn stays within the turn the picture draws.
void arc(double style, double x, double y, double radius, int colour, double fromDegrees, double toDegrees, double aspect = 1);

// A coordinate rounded to the nearest whole unit, halves to even, within 16 bits.
int whole(double value);

// The Windows-1252 signs the measures texts use.
QString cubed();
QString divided();

}  // namespace topics::measures
