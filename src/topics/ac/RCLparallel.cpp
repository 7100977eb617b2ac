// Parallel RCL circuits: four pages on the branch currents of parallel RC, RL and RCL circuits and their waveforms.
#include "topics/ac/RCLparallel.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/ac/AcCommon.h"
#include "topics/ac/RclCommon.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace topics::ac {

namespace {

constexpr int kTopicNumber = 16;
constexpr int kWaveformPage = 3;

using values::CurrentText;
using values::ResistanceText;
using values::VoltageText;

const ValueButton kIC{"Current IC", "Current.", &RCLparallel::CapacitorCurrent, CurrentText};
const ValueButton kIR{"Current IR", "Current.", &RCLparallel::ResistorCurrent, CurrentText};
const ValueButton kIL{"Current IL", "Current.", &RCLparallel::InductorCurrent, CurrentText};

const Page kPageTable[] = {
    {.title = "RC Parallel Circuit.", .tools = kCalculationTools | Graph, .buttons = {kIC, kIR}, .calcboxHeight = 148},
    {.title = "RL Parallel Circuit.", .tools = kCalculationTools | Graph, .buttons = {kIL, kIR}, .calcboxHeight = 148},
    {.title = "RCL Parallel Circuit.",
     .tools = kCalculationTools | Graph,
     .buttons = {kIC, kIL, kIR},
     .calcboxHeight = 148},
    {.title = "RCL Waveforms.",
     .tools = kCalculationTools | Graph,
     .buttons = {{"AC Voltage V", "Positive Voltage.", &RCLparallel::AppliedVoltage, VoltageText},
                 {"Resistance R", "Resistance.", &RCLparallel::ParallelResistance, ResistanceText},
                 {"Reactance Xc", "Resistance.", &RCLparallel::CapacitiveReactance, ResistanceText},
                 {"Reactance XL", "Resistance.", &RCLparallel::InductiveReactance, ResistanceText}},
     .calcboxHeight = 148},
};

// What the RC and RL pages differ by; Ix is the reactive branch current.
struct CircuitPage {
    const char* name;  // "IC" or "IL"
    double RCLparallel::*reactive;
    bool inductive;
    int resistorColour, reactiveColour, resultantColour;
    const char* reactivePath;
    const char* resistorPath;
    int phasorY;
    int rootY;
    int phaseLineY;
};

const CircuitPage kCircuitPages[] = {
    {"IC", &RCLparallel::CapacitorCurrent, false, 12, 2, 9, "C2 R85 BR10 R30 D47 L30 BL10 L85", "C12 R77 D42 L77", 250,
     270, 60},
    {"IL", &RCLparallel::InductorCurrent, true, 6, 9, 5, "C9 R85 BR10 R30 D47 L30 BL10 L85", "C6 R77 D42 L77", 170, 260,
     50},
};

// The waveform page's three panels: where each stands, the wave kind of its current and its leader line.
struct WavePanel {
    int x;
    int kind;
    int colour;
    const char* name;
    int leaderX;
    int leaderDx;
};
const WavePanel kWavePanels[] = {
    {35, 1, 6, "IR", 70, 30},
    {160, 4, 12, "IC", 170, 30},
    {280, 3, 5, "IL", 340, 10},
};

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// The three-branch circuit of the RCL and waveform pages: the symbols from x in steps of 50, the rails, the source,
// the branch labels, the source leads with the voltage arrow and the three current paths.
struct ThreeBranches {
    int x, y;
    int resistorColour;
    QPoint rails;
    QPoint sine;
    double sineAmplitude;
    int sourceColour;
    std::array<QPoint, 3> labels;  // IR, IC, IL
    int irLabelColour;
    QPoint leads;
    const char* leadPath;
    QPoint arrow;
    double arrowLength;
    QPoint paths;                             // the IL path; IC and IR follow 2 and 4 units lower
    std::array<const char*, 3> currentPaths;  // IL, IC, IR
};

const ThreeBranches kRclCircuit{.x = 320,
                                .y = 43,
                                .resistorColour = 9,
                                .rails = {220, 48},
                                .sine = {207, 70},
                                .sineAmplitude = 12,
                                .sourceColour = 6,
                                .labels = {{{290, 51}, {340, 49}, {400, 47}}},
                                .irLabelColour = 4,
                                .leads = {425, 45},
                                .leadPath = "C6 R30 BD52 L30",
                                .arrow = {455, 96},
                                .arrowLength = 18,
                                .paths = {225, 46},
                                .currentPaths = {"C5 R90 BR9 R42 BR9 R40 D50 L40 BL9 L42 BL9 L90",
                                                 "C12 R90 BR9 R38 d15 bD17 d14 L38 BL9 L90", "C9 R82 D42 L82"}};
const ThreeBranches kWaveformCircuit{.x = 300,
                                     .y = 38,
                                     .resistorColour = 6,
                                     .rails = {200, 43},
                                     .sine = {187, 65},
                                     .sineAmplitude = 10,
                                     .sourceColour = 2,
                                     .labels = {{{267, 46}, {320, 44}, {375, 42}}},
                                     .irLabelColour = 6,
                                     .leads = {405, 41},
                                     .leadPath = "C2 R50 bd50 L50",
                                     .arrow = {455, 90},
                                     .arrowLength = 17,
                                     .paths = {210, 41},
                                     .currentPaths = {"C5 R85 BR10 R40 BR10 R40 D50 L40 BL10 L40 BL10 L85",
                                                      "C12 R85 BR10 R30 D45 L30 BL10 L85", "C6 R77 D40 L77"}};

void drawThreeBranches(const ThreeBranches& c) {
    resistorV(c.x, c.y, QString(), c.resistorColour, 0);
    capacitorV(c.x + 50, c.y, 12);
    inductorV(c.x + 100, c.y, 5);
    commands(double(c.rails.x()), double(c.rails.y()), QStringLiteral("C0 U5 R200 BD56 L200 U5"));
    sineCycle(c.sine.x(), c.sine.y(), c.sineAmplitude, c.sourceColour);
    const int labelColours[] = {c.irLabelColour, 12, 5};
    static const char* const names[] = {"IR", "IC", "IL"};
    for (int i = 0; i < 3; ++i) text(c.labels[size_t(i)].x(), c.labels[size_t(i)].y(), q(names[i]), labelColours[i]);
    commands(double(c.leads.x()), double(c.leads.y()), q(c.leadPath));
    verticalDimension(double(c.arrow.x()), double(c.arrow.y()), c.arrowLength, c.sourceColour, true, QStringLiteral("V"),
                      false, true);
    for (int i = 0; i < 3; ++i) commands(double(c.paths.x()), double(c.paths.y() + 2 * i), q(c.currentPaths[size_t(i)]));
}

}  // namespace

RCLparallel::RCLparallel()
    : KitWindow({.name = "RCLparallel", .topicNumber = kTopicNumber, .heading = "RCL PARALLEL", .inputs = 4}) {}

double RCLparallel::circuitVoltage(double currentSum) {
    return currentSum < 100 ? 5.0 : 10.0;
}

std::span<const Page> RCLparallel::pages() const {
    return kPageTable;
}

void RCLparallel::createOwnControls(QWidget*) {
    layOutAcPanel(*this);
}

void RCLparallel::presetDefaults(int page) {
    ResistorCurrent = 0.2;
    CapacitorCurrent = 0.085;
    InductorCurrent = 0.18;
    if (page == kWaveformPage) {
        AppliedVoltage = 100;
        ParallelResistance = 1000;
        CapacitiveReactance = 2500;
        InductiveReactance = 5000;
    }
}

void RCLparallel::setUpPage(int) {
    unloadGraphWindow();
}

void RCLparallel::valueEntered(int page, int index) {
    // A branch current is stored as its magnitude.
    if (page == kWaveformPage) return;
    if (double* value = buttonValue(*this, index)) *value = std::fabs(*value);
}

void RCLparallel::Picture1_Click() {
    KitWindow::Picture1_Click();
    shell::hideWindow(QStringLiteral("Plotform"));
}

void RCLparallel::drawPage(int page) {
    switch (page) {
        case 0:
        case 1:
            DrawRcRlCircuit(page);
            break;
        case 2:
            DrawRclCircuit();
            break;
        case kWaveformPage:
            DrawRclWaveforms();
            break;
        default:
            break;
    }
}

void RCLparallel::TheoryButton() {
    static const std::array<const char*, 4> notes[] = {
        {"The currents IR and IC are 90\xc2\xb0 out of phase and cannot be added directly. The resultant, or total, "
         "current depends on the resistance R and on the reactance of C.",
         "As the reactance of C falls compared with R, more current flows in the capacitor branch and the phase "
         "angle of the resultant rises towards +90\xc2\xb0.",
         nullptr, nullptr},
        {"The current through L lags the applied voltage, and the resistor current, by 90\xc2\xb0. IL is limited by "
         "the inductive reactance XL at the applied frequency, and XL grows with the frequency.",
         "As IL falls compared with IR, the phase angle of the resultant gets smaller and approaches 0\xc2\xb0.",
         "As XL falls compared with R, the inductor carries a greater share of the current and the angle approaches "
         "-90\xc2\xb0, where the resistor ceases to have any significant effect.",
         "A negative phase angle marks a lagging, inductive, circuit."},
        {"The resultant current combines IR with the difference between IC and IL, found from the phasor diagram: "
         "IR forms the base of a right-angled triangle and IL - IC (or IC - IL) its perpendicular side.",
         "The hypotenuse is the amplitude of the resultant current, and its phase is the angle \xc3\xb8, measured or "
         "calculated.",
         "The resultant follows from Pythagoras' theorem. IC and IL are 180\xc2\xb0 out of phase, flowing in "
         "opposite directions, so they cancel and leave their difference.",
         "The tan-1 function of a scientific calculator returns the phase angle."},
        {"A resistor, a capacitor and an inductor in parallel share one voltage, and each keeps its own relationship "
         "between voltage and current.",
         "IR is in phase with V. IC and IL are at +90\xc2\xb0 and -90\xc2\xb0 to the applied voltage and "
         "180\xc2\xb0 out of phase with each other, so they partly cancel, or cancel completely when they are "
         "equal.",
         "A capacitor needs current to flow in before a voltage develops across it, so its current leads; an "
         "inductor's induced EMF opposes every change of its current (Lenz's law), so its current lags: lag and "
         "lead.",
         nullptr},
    };
    const int p = page();
    showTheory(p >= 0 && p < int(std::size(notes)) ? notes[p] : std::array<const char*, 4>{});
}

// ---- Pages 0 and 1 ----

void RCLparallel::DrawRcRlCircuit(int page) {
    const CircuitPage& d = kCircuitPages[page];
    captionPage();
    clearGraphWindow(Caption());
    const double IR = ResistorCurrent, Ix = this->*d.reactive;
    const QString name = q(d.name);
    const int rColour = d.resistorColour, xColour = d.reactiveColour, zColour = d.resultantColour;

    resistorV(200, 38, QString(), rColour, 0);
    if (d.inductive)
        inductorV(250, 38, 2);
    else
        capacitorV(250, 38, 2);
    commands(100, 43, QStringLiteral("C0 U5 R150 BD56 L150 U5"));
    sineCycle(87, 65, 12, 4);
    text(167, 48, QStringLiteral("IR"), rColour);
    text(220, 45, name, xColour);
    commands(255, 40, QStringLiteral("C4 R30 BD52 L30"));
    verticalDimension(285, 91, 18, 4, true, QStringLiteral("V"), false, true);
    commands(110, 43, q(d.reactivePath));
    commands(110, 45, q(d.resistorPath));

    const QString irText = CurrentText(IR), ixText = CurrentText(Ix);
    text(350, 25, QStringLiteral("Current ") + name + QStringLiteral(" = ") + ixText, xColour, 8, true);
    text(350, 45, QStringLiteral("Current IR = ") + irText, rColour, 8, true);
    AppliedVoltage = circuitVoltage(IR + Ix);
    text(350, 65, QStringLiteral("Applied V = ") + VoltageText(AppliedVoltage), 4, 8, true);
    // The currents as entered: with no resistor current the resultant is the reactive current at a right angle.
    const Resultant r = resultantOf(IR, Ix);
    const QString iText = CurrentText(r.magnitude);
    // With no current in either branch there is no resultant, so it has no phase angle (0 / 0 has no arctangent).
    const bool noCurrent = IR == 0 && Ix == 0;
    const QString phaseText =
        noCurrent ? QStringLiteral("undefined") : values::AngleText(d.inductive ? -r.phase : r.phase);
    if (r.finite) text(350, 85, QStringLiteral("Resultant I = ") + iText, zColour, 8, true);
    text(350, 105, QStringLiteral("Resultant ") + phi() + QStringLiteral(" = ") + phaseText, 1, 8, true);

    const QPoint dots[] = {{200, 38}, {200, 94}};
    junctionDots(dots);
    // The phasors share 250 units in proportion to the currents, but the reactive one is never longer than 150, so
    // that IC stays below the list of values and IL, with the resultant's label, above the picture's foot.
    const double total = std::fabs(IR) + std::fabs(Ix);
    double phasorSize = std::fabs(Ix) > 0 ? std::min(250.0, 150 * total / std::fabs(Ix)) : 250.0;
    // IR reaches at most 230 units right of the origin, so that the resultant's label after its tip stays inside
    // the picture when the reactive current is small or none.
    if (std::fabs(IR) > 0) phasorSize = std::min(phasorSize, 230 * total / std::fabs(IR));
    phasorDiagram({400, d.phasorY, phasorSize, d.inductive ? 0 : Ix, d.inductive ? Ix : 0, IR, d.inductive ? 15 : xColour,
                   d.inductive ? xColour : 15, rColour, zColour, d.inductive ? "" : "IC", d.inductive ? "IL" : "", "IR",
                   "Resultant"});
    squareRoot(40, d.rootY, QStringLiteral("Resultant I"), true, name + squared() + QStringLiteral(" + IR") + squared(),
               zColour, 8, true);
    // An inductive current lags: its phase is minus the angle whose tangent is IL / IR.
    const QString arcTan = d.inductive ? QStringLiteral("-tansup(-1)") : QStringLiteral("tansup(-1)");
    fraction(40, 290, QStringLiteral("Resultant Phase = ") + arcTan, false, name, QStringLiteral("IR"), 1, 8, true);

    beginCalculation(*this);
    const int end = squareRoot(10, 25, QStringLiteral("Resultant I"), true,
                               enteredText(Ix) + squared() + QStringLiteral(" + ") + enteredText(IR) + squared(),
                               kCalculationColour);
    if (r.finite)
        text(end + 10, 25, QStringLiteral(" = ") + N(r.magnitude) + QStringLiteral(" = ") + iText, kCalculationColour);
    fraction(10, d.phaseLineY, QStringLiteral("Resultant Phase = ") + arcTan, false, enteredText(Ix), enteredText(IR),
             kCalculationColour);
    // Without a resistor current the quotient is infinite and the angle its limit, a right angle. The ratio carries
    // the digits the shown angle needs (tan-1 of 0.181 is 10.26 degrees, 0.085 / 0.47 gives 10.25).
    double ratio = 0;
    if (divideInto(ratio, Ix, IR)) {
        const QString tangent = workedFactorsUntil<1>(
                                    {ratio},
                                    [&](const std::array<double, 1>& f) {
                                        const double angle = std::atan(f[0]) / drawing::kRadiansPerDegree;
                                        return d.inductive ? -angle : angle;
                                    },
                                    [&](double worked) { return values::AngleText(worked) == phaseText; })
                                    .texts[0];
        subSupText(penX() + 10, d.phaseLineY,
                   QStringLiteral("= ") + arcTan + QStringLiteral("(") + tangent + QStringLiteral(") = ") + phaseText,
                   kCalculationColour);
    } else if (noCurrent)
        text(penX() + 10, d.phaseLineY, QStringLiteral("= undefined: no current flows"),
             kCalculationColour);
    else
        subSupText(penX() + 10, d.phaseLineY, QStringLiteral("= ") + arcTan + QStringLiteral(" of an infinite ratio = ") + phaseText,
                   kCalculationColour);

    std::vector<GraphLabel> labels{{30, 2, QStringLiteral("IR = ") + irText, rColour},
                                   {30, 20, name + QStringLiteral(" = ") + ixText, xColour}};
    if (r.finite) labels.push_back({200, 2, QStringLiteral("Resultant Current = ") + iText, zColour});
    labels.push_back({200, 20, QStringLiteral("Resultant Phase = ") + phaseText, 1});
    printGraphLabels(labels);

    const ChartUnit unit = r.finite ? currentChartUnit(r.magnitude) : ChartUnit{QStringLiteral("A"), 1};
    const Wave rc[] = {{Ix, 0}, {0, -IR}, {Ix, -IR}};
    const Wave rl[] = {{IR, 0}, {0, -Ix}, {IR, -Ix}};
    const int rcColours[] = {2, 12, 9}, rlColours[] = {6, 9, 5};
    fillWaveChart(waveChartTable(d.inductive ? std::span<const Wave>(rl) : std::span<const Wave>(rc), unit.factor),
                  d.inductive ? std::span<const int>(rlColours) : std::span<const int>(rcColours), unit.text);
}

// ---- Page 2 ----

void RCLparallel::DrawRclCircuit() {
    captionPage();
    clearGraphWindow(Caption());
    AppliedVoltage = 10;
    const double IR = ResistorCurrent, IC = CapacitorCurrent, IL = InductorCurrent;

    drawThreeBranches(kRclCircuit);

    const QString irText = CurrentText(IR), icText = CurrentText(IC), ilText = CurrentText(IL);
    text(485, 110, QStringLiteral("IR = ") + irText, 9, 8, true);
    text(485, 130, QStringLiteral("IC = ") + icText, 12, 8, true);
    text(485, 150, QStringLiteral("IL = ") + ilText, 5, 8, true);
    if (IR + IL + IC < 100) AppliedVoltage = AppliedVoltage / 2;
    text(485, 170, QStringLiteral("Applied V = ") + VoltageText(AppliedVoltage), 6, 8, true);
    // The currents as entered; the angle is negative when the inductive current is the greater.
    const Resultant r = resultantOf(IR, double(IC) - double(IL));
    // With IR 0 and the reactive currents equal the supply carries no current, and 0 / 0 gives no angle.
    const bool noCurrent = IR == 0 && IC == IL;
    const QString iText = CurrentText(r.magnitude),
                  phaseText = noCurrent ? QStringLiteral("undefined") : values::AngleText(r.phase);
    if (r.finite) text(485, 190, QStringLiteral("Resultant I = ") + iText, 2, 8, true);
    text(485, 210, QStringLiteral("Resultant ") + phi() + QStringLiteral(" = ") + phaseText, 1, 8, true);

    const QPoint dots[] = {{320, 43}, {320, 99}, {370, 43}, {370, 99}};
    junctionDots(dots);
    // The phasors share 200 units in proportion to the currents, but IC is never longer than 150, so that its
    // arrow and the resultant's label stay below the picture's top however much larger IC is than the others.
    const double sum = std::fabs(IR) + std::fabs(IC) + std::fabs(IL);
    const double diagramSize = std::fabs(IC) > 0 ? std::min(200.0, 150 * sum / std::fabs(IC)) : 200.0;
    phasorDiagram({75, 150, diagramSize, IC, IL, IR, 12, 5, 9, 2, "IC", "IL", "IR", "Resultant"});

    // The formulas name the greater reactive current first; an inductive result is bracketed with its minus sign.
    const bool inductive = IL > IC;
    const QString first = inductive ? QStringLiteral("IL") : QStringLiteral("IC");
    const QString second = inductive ? QStringLiteral("IC") : QStringLiteral("IL");
    const double greater = inductive ? IL : IC, lesser = inductive ? IC : IL;
    squareRoot(200, 260, QStringLiteral("Resultant I"), true,
               QStringLiteral("(") + first + QStringLiteral(" - ") + second + QStringLiteral(")") + squared() +
                   QStringLiteral(" + IR") + squared(),
               2, 8, true);
    const QString name = QStringLiteral("Resultant ") + phi() +
                         (inductive ? QStringLiteral(" = -( tansup(-1)") : QStringLiteral(" = tansup(-1)"));
    const int bar =
        fraction(200, 285, name, false, first + QStringLiteral(" - ") + second, QStringLiteral("IR"), 1, 8, true);
    if (inductive) text(bar + 5, 285, QStringLiteral(")"), 1, 8, true);

    beginCalculation(*this);
    const int end =
        squareRoot(10, 25, QStringLiteral("Resultant I"), true,
                   QStringLiteral("(") + enteredText(greater) + QStringLiteral(" - ") + enteredText(lesser) +
                       QStringLiteral(" )") + squared() + QStringLiteral(" + ") + enteredText(IR) + squared(),
                   kCalculationColour);
    if (r.finite) text(end + 10, 25, QStringLiteral(" = ") + iText, kCalculationColour);
    // The difference carries the digits the shown angle needs (0.172 / 0.20 gives 40.69 degrees, not 40.66).
    const auto phaseParts = shownFactors<2>(
        {N(greater - lesser), enteredText(IR)}, {greater - lesser, IR},
        [&](const std::array<double, 2>& f) {
            const double angle = std::atan2(f[0], f[1]) / drawing::kRadiansPerDegree;
            return inductive ? -angle : angle;
        },
        [&](double worked) { return values::AngleText(worked) == phaseText; });
    fraction(10, 50,
             QStringLiteral("Resultant ") + phi() +
                 (inductive ? QStringLiteral(" = -(tansup(-1)") : QStringLiteral(" = tansup(-1)")),
             false, phaseParts[0], phaseParts[1], kCalculationColour);
    // Without a resistor current the quotient is infinite and the angle its limit, a right angle: no number follows
    // the quotient by zero itself.
    if (IR == 0 && !noCurrent)
        subSupText(penX() + 10, 50,
                   (inductive ? QStringLiteral(") = -(tansup(-1) of an infinite ratio) = ")
                              : QStringLiteral("= tansup(-1) of an infinite ratio = ")) +
                       phaseText,
                   kCalculationColour);
    else
        text(penX() + 10, 50,
             (inductive ? QStringLiteral(") = ") : QStringLiteral(" = ")) +
                 (noCurrent ? QStringLiteral("undefined: no resultant current") : phaseText),
             kCalculationColour);

    std::vector<GraphLabel> labels{{30, 2, QStringLiteral("IC = ") + icText, 12},
                                   {30, 20, QStringLiteral("IL = ") + ilText, 5},
                                   {160, 2, QStringLiteral("IR = ") + irText, 9}};
    if (r.finite) labels.push_back({310, 2, QStringLiteral("Resultant Current = ") + iText, 2});
    labels.push_back({310, 20, QStringLiteral("Resultant Phase = ") + phaseText, 1});
    printGraphLabels(labels);

    const ChartUnit unit = r.finite ? currentChartUnit(r.magnitude) : ChartUnit{QStringLiteral("A"), 1};
    const Wave waves[] = {{IR, 0}, {0, -IL}, {0, IC}, {IR, IC - IL}};
    const int colours[] = {9, 5, 12, 2};
    fillWaveChart(waveChartTable(waves, unit.factor), colours, unit.text);
}

// ---- Page 3 ----

void RCLparallel::DrawRclWaveforms() {
    captionPage();
    clearGraphWindow(Caption());
    const double V = AppliedVoltage, R = ParallelResistance, Xc = CapacitiveReactance, XL = InductiveReactance;

    drawThreeBranches(kWaveformCircuit);

    text(530, 25, QStringLiteral("V = ") + VoltageText(V), 2, 8, true);
    text(530, 45, QStringLiteral("R = ") + ResistanceText(R), 6, 8, true);
    text(530, 65, QStringLiteral("Xc = ") + ResistanceText(Xc), 12, 8, true);
    text(530, 85, QStringLiteral("XL = ") + ResistanceText(XL), 5, 8, true);
    // A current beyond single precision keeps the value worked before.
    const bool haveIR = divideInto(ResistorCurrent, V, R);
    const bool haveIC = divideInto(CapacitorCurrent, V, Xc);
    const bool haveIL = divideInto(InductorCurrent, V, XL);
    const double IR = ResistorCurrent, IC = CapacitorCurrent, IL = InductorCurrent;
    const QString irText = CurrentText(IR), icText = CurrentText(IC), ilText = CurrentText(IL);
    text(530, 105, QStringLiteral("IR = ") + irText, 6, 8, true);
    text(530, 125, QStringLiteral("IC = ") + icText, 12, 8, true);
    text(530, 145, QStringLiteral("IL = ") + ilText, 5, 8, true);

    const QPoint dots[] = {{300, 38}, {300, 94}, {350, 38}, {350, 94}};
    junctionDots(dots);
    text(450, 255, QStringLiteral("XL = Reactance L"), 5);
    text(450, 270, QStringLiteral("Xc = Reactance C"), 12);
    text(450, 285, QStringLiteral("IR, IC and IL cannot be added"), 9);
    text(450, 300, QStringLiteral("directly. See Topic Notes."), 9);
    text(50, 305, QStringLiteral("Waveforms are re-scaled for each new value."), 8, 7);

    int x = fraction(40, 285, QStringLiteral("IR"), true, QStringLiteral("V"), QStringLiteral("R"), 6, 8, true);
    x = fraction(x + 20, 285, QStringLiteral("IC"), true, QStringLiteral("V"), QStringLiteral("Xc"), 12, 8, true);
    fraction(x + 20, 285, QStringLiteral("IL"), true, QStringLiteral("V"), QStringLiteral("XL"), 5, 8, true);

    beginCalculation(*this);
    const struct {
        const char* name;
        double ohms, amps;
        bool worked;
    } lines[] = {{"IR", R, IR, haveIR}, {"IC", Xc, IC, haveIC}, {"IL", XL, IL, haveIL}};
    for (int i = 0; i < 3; ++i) {
        const int y = 30 + 30 * i;
        fraction(10, y, q(lines[i].name), true, enteredText(V), enteredText(lines[i].ohms), kCalculationColour);
        if (lines[i].worked)
            text(penX() + 10, y,
                 QStringLiteral(" = ") + N(lines[i].amps) + QStringLiteral(" = ") + CurrentText(lines[i].amps),
                 kCalculationColour);
    }

    // The three current amplitudes add up to 75 units, but none is more than 47, the half-height of its panel, so
    // one large current stays inside its axis; with no current at all the waves are flat.
    backToPicture(*this);
    const double total = std::fabs(double(IR)) + std::fabs(double(IC)) + std::fabs(double(IL));
    const double biggest = std::max({std::fabs(double(IR)), std::fabs(double(IC)), std::fabs(double(IL))});
    const double k = total > 0 && std::isfinite(total) ? std::min(75 / total, 47 / biggest) : 0.0;
    const double amplitudes[] = {k * IR, k * IC, k * IL};
    for (int i = 0; i < 3; ++i) {
        const WavePanel& p = kWavePanels[i];
        DrawPhaseWave(double(p.x), 180, 4, 0, 1, 2);
        DrawPhaseWave(double(p.x), 180, amplitudes[i], 0, p.kind, p.colour);
        // The leader starts at the crest; a crest near the axis still has its name above the panel's 360° text.
        const double crest = 180 - amplitudes[i];
        const double y = std::min(crest, 168.0);
        line(2, double(p.leaderX), crest, double(p.leaderDx), y - 7 - crest, p.colour);
        text(vb::cint(p.leaderX + p.leaderDx + 10), vb::cint(y - 7 - 10), q(p.name), p.colour);
    }
    text(180, 248, QStringLiteral("V"), 2);
    line(2, 170, 252, -110, 0, 2);
    line(2, 60, 252, 0, -65, 2);
    line(2, 197, 252, 35, 0, 2);
    line(2, 232, 252, 0, -65, 2);
    line(2, 232, 252, 100, 0, 2);
    line(2, 332, 252, 0, -65, 2);

    const GraphLabel labels[] = {{30, 2, QStringLiteral("IR = ") + irText, 6},
                                 {180, 2, QStringLiteral("IC = ") + icText, 12},
                                 {360, 2, QStringLiteral("IL = ") + ilText, 5}};
    printGraphLabels(labels);

    const double largest = std::max({IR, IC, IL});
    const ChartUnit unit = currentChartUnit(largest);
    const Wave waves[] = {{IR, 0}, {0, IC}, {0, -IL}};
    const int colours[] = {6, 12, 5};
    fillWaveChart(waveChartTable(waves, unit.factor), colours, unit.text);
}

void RCLparallel::DrawPhaseWave(double x, double y, double amplitude, double shift, int kind, int colour) {
    line(0, x, y, 90, 0, 0);
    line(0, x, y - 50, 0, 100, 0);
    text(vb::cint(x - 15), vb::cint(y - 2), QStringLiteral("0") + degree(), 0);
    text(vb::cint(x + 87), vb::cint(y - 12), QStringLiteral("360") + degree(), 0);
    if (kind < 1 || kind > 4) return;
    const double d = shift / 2 + 1;
    double previous = 0;
    for (int c = 1; c <= 90; ++c) {
        const double a = double(c) * 4 * -drawing::kRadiansPerDegree;
        double w = 0;
        switch (kind) {
            case 1:
                w = std::sin(a);
                break;
            case 2:
                w = -std::sin(a);
                break;
            case 3:
                w = std::cos(a);
                break;
            default:
                w = -std::cos(a);
                break;
        }
        const double v = amplitude * w;
        // The cosine waves start at their first point, not on the axis.
        if (c > 1 || kind < 3) lineTo(x + d + double(c) - 1, y + previous, x + d + double(c), y + v, colour);
        previous = v;
    }
}

}  // namespace topics::ac
