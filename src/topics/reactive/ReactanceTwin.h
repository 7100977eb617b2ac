// The capacitor and inductor windows, built from one code path: a reactance page with its chart in the graph
// window, three components in series and three in parallel across an AC supply. Each window gives its
// quantities, defaults, captions, layout and notes as a TwinWindow table.
#pragma once

#include "topics/kit/frames/ReactiveWindow.h"

#include <QStringList>
#include <array>
#include <vector>

namespace topics::reactive {

using namespace topics::kit;

// A capacitor's reactance falls with the frequency, an inductor's rises.
enum class Reactance { Capacitive, Inductive };

// The reactance the reactance page's picture and calculation show, with 2 x 3.1416: 1 / (2 pi f C) or 2 pi f L.
// False, and ohms unchanged, when it is infinite or cannot be worked out.
bool reactanceAt(Reactance kind, double value, double hertz, double& ohms);

// The reactance chart for the graph window: rows 50 steps from 0 Hz up to the next power of ten above the supply
// frequency, each the reactance at its label (single-precision pi), a capacitor's from one step up, as it has
// none at 0 Hz; scaled to ohms, kilohms or
// megohms by the size of the reactance at the supply frequency. Without a range (a supply of 10^12 Hz or more)
// there are no rows and no figures at the top frequency.
struct ReactanceChart {
    bool ranged = false;
    double top = 0;
    double step = 0;
    double atSupply = 0;
    double divisor = 1;
    QString unit = QStringLiteral("Ohms");
    double atTop = 0;     // the reactance at the top frequency
    double lowest = 0.001;  // the bottom of the range: a capacitor's chart starts one step up, so there
    double atLowest = 0;    // the reactance at the bottom of the range
    QStringList labels;
    std::vector<double> values;
};
ReactanceChart reactanceChart(Reactance kind, double value, double hertz);

// Three components in series or in parallel across V at f. A capacitor page reads its
// series total and each part back through its text, as it always did.
struct TwinCircuit {
    double total = 0;
    double totalReactance = 0;
    double reactance[3] = {0, 0, 0};
    double current = 0;
    double parts[3] = {0, 0, 0};  // series: the voltage drops; parallel: the branch currents
};
TwinCircuit seriesCircuit(Reactance kind, double volts, double hertz, double a, double b, double c);
TwinCircuit parallelCircuit(Reactance kind, double volts, double hertz, double a, double b, double c);

// ---- The per-window table ----

using WindowValue = double shell::TopicWindow::*;
template <class W>
WindowValue windowValue(double W::*member) {
    return static_cast<WindowValue>(member);
}

// One statement of a circuit figure, drawn in order: drawing commands, the AC source mark, a dimension line, a
// size-8 label, or an arrowhead pointing right (size 7).
struct FigureStep {
    enum Kind { Commands, Source, Dimension, Label, ArrowRight } kind;
    double x, y;
    const char* text = nullptr;  // the commands or the label
    int colour = 0;
    int half = 0;                      // a dimension's half-length
    bool left = false, right = false;  // a dimension's arrowheads
    bool bold = false;                 // a label's
};
constexpr FigureStep commandsStep(double x, double y, const char* s) {
    return {FigureStep::Commands, x, y, s};
}
constexpr FigureStep sourceStep(double x, double y, int colour) {
    return {FigureStep::Source, x, y, nullptr, colour};
}
constexpr FigureStep dimensionStep(double x, double y, int half, int colour, const char* label, bool left, bool right) {
    return {FigureStep::Dimension, x, y, label, colour, half, left, right};
}
constexpr FigureStep labelStep(double x, double y, const char* s, int colour, bool bold = false) {
    return {FigureStep::Label, x, y, s, colour, 0, false, false, bold};
}
constexpr FigureStep arrowStep(double x, double y, int colour) {
    return {FigureStep::ArrowRight, x, y, nullptr, colour};
}

struct Spot {
    int x, y;
    int colour = 0;
};

// The series or the parallel page of a window.
struct CircuitLayout {
    std::vector<FigureStep> figure;
    std::array<Spot, 3> components;  // the three symbols, each in its colour
    Spot column;                     // the values column's top-left; eleven lines 15 apart
    std::array<int, 11> columnColours;
    std::vector<Spot> dots;  // junction dots, after the column
    // The rule for the total: a reciprocal sum under this name, or "C = C1 + C2 + C3" when the values add.
    Spot totalRule;
    const char* reciprocalName;
    Spot currentRule;
    // Series: "V1 = ..." texts by this pattern (%1 the part's number); parallel: the fractions I1 = V / X1.
    std::array<Spot, 3> partRules;
    const char* partRule;
    // The worked calculation's rows.
    int calcTotalY, calcCurrentY, calcPartY, calcPartStep;
};

struct ReactanceLayout {
    Spot wires, source, symbol;
    bool symbolFirst;  // the symbol is drawn before the wires
    int textX, textSize;
    const char* at;      // " at " or " @ " between the value and the frequency
    bool captionsGraph;  // the page captions the graph window too
    int graphReactanceX;
};

struct TwinWindow {
    const char* name;  // the row of the frame table
    Reactance kind;
    QString (*valueText)(double);
    const char* letter;         // "C"
    const char* reactanceName;  // "Xc"
    const char* quantity;       // "Capacitance", in the graph window's first line
    // The variables: the reactance page's component, the supply frequency, the applied voltage, the three parts.
    WindowValue value, frequency, voltage;
    std::array<WindowValue, 3> partValues;
    // Their defaults, in the same order.
    std::array<double, 6> defaults;
    // Captions: the reactance page's two buttons, then the circuit pages' five.
    std::array<const char*, 2> reactanceButtons;
    std::array<const char*, 5> circuitButtons;
    const char* inputKind;  // of the component values
    std::array<const char*, 3> titles;
    // The horizontal and vertical symbols (the series flag for a capacitor's polarity).
    void (*horizontalSymbol)(int x, int y, const QString& name, int colour, double value, bool series);
    void (*verticalSymbol)(int x, int y, int colour, double value);
    ReactanceLayout reactance;
    CircuitLayout series, parallel;
    std::span<const TheoryNotes> notes;
};

class ReactanceTwin : public ReactiveWindow {
    Q_OBJECT
public:
    explicit ReactanceTwin(const TwinWindow& table);

protected:
    void presetDefaults(int page) override;
    void drawPage(int page) override;

private:
    void reactancePage();
    void circuitPage(bool series);
    void fillReactanceGraph();
    double& at(WindowValue v) { return this->*v; }

    const TwinWindow& table_;
};

}  // namespace topics::reactive
