// The DC power window: its tables, set-up, notes and the page drawings.
#include "topics/signals/DCpower.h"

#include "platform/picture/PictureBox.h"
#include "topics/kit/WorkedFactors.h"
#include "topics/signals/ComplexCalculations.h"
#include "values/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace topics::signalcircuits {

using values::CurrentText;
using values::PowerText;
using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 31;

using D = DCpower;

const ValueButton kVoltage{"Voltage V", "Positive Voltage.", &D::VoltageV, VoltageText};
const ValueButton kCurrent{"Current I", "Current.", &D::CurrentI, CurrentText};
const ValueButton kResistance{"Resistance R", "Resistance.", &D::ResistanceR, ResistanceText};
const ValueButton kR1{"R1", "Resistance.", &D::ResistanceR1, ResistanceText};
const ValueButton kR2{"R2", "Resistance.", &D::ResistanceR2, ResistanceText};
const ValueButton kR3{"R3", "Resistance.", &D::ResistanceR3, ResistanceText};

Page page(const char* title, std::vector<ValueButton> buttons, int xOffset, int calcbox) {
    return {.title = title,
            .tools = kCalculationTools,
            .buttons = std::move(buttons),
            .xOffset = xOffset,
            .calcboxHeight = calcbox};
}

const std::vector<Page>& pageTable() {
    static const std::vector<Page> pages = {
        page("DC Power V and I.", {kVoltage, kCurrent}, 0, 234),
        page("DC Power I and R.", {kCurrent, kResistance}, 0, 234),
        page("DC Power V and R.", {kVoltage, kResistance}, 0, 234),
        page("Series Resistor Power.", {{"I", "Current.", &D::CurrentI, CurrentText}, kR1, kR2, kR3}, 60, 167),
        page("Parallel Resistor Power.", {{"V", "Positive Voltage.", &D::VoltageV, VoltageText}, kR1, kR2, kR3}, 60,
             167),
    };
    return pages;
}

const char* const kPowerNote1 =
    "Power is the rate at which work is done when electrons flow around a circuit, measured in watts.";
const char* const kPowerNote2 =
    "A good conductor has many free electrons and takes little power. Where there is resistance, the electrons "
    "driven along by the voltage collide with the atoms of the material's lattice and give up energy to them, and "
    "that energy appears as heat: wasted energy.";
const char* const kPowerNote3 =
    "Ohm's law combined with the power formula gives the twelve equations of the power formula wheel: three for "
    "each of power, voltage, resistance and current.";
const char* const kPowerNote4 =
    "Choose the formula that uses the two values you know to find the power rating a resistor needs in a DC "
    "circuit.";

const TheoryNotes kNotes[] = {
    {kPowerNote1, kPowerNote2, kPowerNote3, kPowerNote4},
    {kPowerNote1, kPowerNote2, kPowerNote3, kPowerNote4},
    {kPowerNote1, kPowerNote2, kPowerNote3, kPowerNote4},
    {"In a series circuit the same current flows through every resistor, so P = I squared times Rn gives the power "
     "rating each resistor needs.",
     "The powers of the individual resistors added together equal the total power of the circuit.",
     "A resistor's share of the power is proportional to its resistance: at the same current a larger resistance "
     "develops a larger voltage across it and so more heat.",
     nullptr},
    {"In a parallel connection every resistor has the same voltage across it. With the voltage and each "
     "resistance known, the formulas shown give the power in R1, R2 and R3, and the total power is the sum of the "
     "individual powers.",
     "Increasing one resistor reduces the current in its branch and so the power, the heat, it dissipates.", nullptr,
     nullptr},
};

// Quantities and their colours throughout the window.
constexpr int kPowerColour = 5;
constexpr int kVoltageColour = 4;
constexpr int kResistanceColour = 2;
constexpr int kCurrentColour = 1;

// The worked formulas' right column: its usual start, and the least gaps left between the columns and at the edge.
constexpr int kRightColumn = 250;
constexpr int kColumnGap = 20;
constexpr int kEdgeMargin = 2;
// How far the right column moves down when it stands under the left one: the left column's six lines.
constexpr int kColumnDrop = 180;

QString sq() {
    return squared();
}
QString x() {
    return QStringLiteral(" ") + times() + QStringLiteral(" ");
}

}  // namespace

DCpower::DCpower()
    : SignalWindow({.name = "DCpower", .topicNumber = kTopicNumber, .heading = "DC POWER", .inputs = 4}) {}

std::span<const Page> DCpower::pages() const {
    return pageTable();
}

std::span<const TheoryNotes> DCpower::theoryNotes() const {
    return kNotes;
}

void DCpower::presetDefaults(int) {
    VoltageV = 30;
    CurrentI = 0.02;
    ResistanceR = 1500;
    ResistanceR1 = 10;
    ResistanceR2 = 20;
    ResistanceR3 = 30;
}

void DCpower::drawPage(int page) {
    switch (page) {
        case 0:
            DrawPowerVandI();
            break;
        case 1:
            DrawPowerIandR();
            break;
        case 2:
            DrawPowerVandR();
            break;
        case 3:
            DrawSeriesResistorPower();
            break;
        case 4:
            DrawParallelResistorPower();
            break;
        default:
            captionPage();
            break;
    }
}

void DCpower::DrawPowerVandI() {
    DrawPowerPage(0);
}
void DCpower::DrawPowerIandR() {
    DrawPowerPage(1);
}
void DCpower::DrawPowerVandR() {
    DrawPowerPage(2);
}

void DCpower::DrawPowerPage(int page) {
    captionPage();
    // A box widened for the last drawing's long lines takes its own scale back before it is sized again.
    if (Calcbox && calcboxScale_) Calcbox->setScaleWidth(*calcboxScale_);
    calcboxScale_.reset();
    // The computed values go back into the window's variables before anything shows them.
    PowerCircuit c{VoltageV, CurrentI, ResistanceR, PowerP};
    if (page == 0)
        powerFromVoltageAndCurrent(c);
    else if (page == 1)
        powerFromCurrentAndResistance(c);
    else
        powerFromVoltageAndResistance(c);
    VoltageV = c.V;
    CurrentI = c.I;
    ResistanceR = c.R;
    PowerP = c.P;
    unknown_ = {c.rUnknown, c.iUnknown, c.pUnknown};

    // A quantity the division could not find reads as infinite (an open circuit's resistance, a short circuit's
    // current and power), or as not worked when the division was 0 / 0.
    const auto shown = [&](bool unknown, bool zeroNumerator, const QString& known) {
        if (!unknown) return known;
        return zeroNumerator ? QStringLiteral("cannot be worked") : QStringLiteral("\u221E");
    };
    const QString v = QStringLiteral("V = ") + VoltageText(VoltageV),
                  i = QStringLiteral("I = ") + shown(c.iUnknown, VoltageV == 0, CurrentText(CurrentI)),
                  r = QStringLiteral("R = ") + shown(c.rUnknown, VoltageV == 0, ResistanceText(ResistanceR));
    const struct {
        QString text;
        int colour;
    } lines[3][2] = {{{v, kVoltageColour}, {i, kCurrentColour}},
                     {{i, kCurrentColour}, {r, kResistanceColour}},
                     {{v, kVoltageColour}, {r, kResistanceColour}}};
    text(400, 20, lines[page][0].text, lines[page][0].colour, 8, true);
    text(400, 40, lines[page][1].text, lines[page][1].colour, 8, true);
    text(400, 60, QStringLiteral("P = ") + shown(c.pUnknown, VoltageV == 0, PowerText(PowerP)), kPowerColour, 8, true);

    battery(130, 70, 4, true);
    commands(130, 70, QStringLiteral("c0 U30 R120 D30"));
    commands(250, 110, QStringLiteral("C0 D35 L120 U35"));
    // An open circuit's resistor reads infinite, as its worked line does, not the last resistance found.
    resistorV(250, 65, QString(), kResistanceColour,
              c.rUnknown && VoltageV != 0 ? std::numeric_limits<double>::infinity() : ResistanceR);
    commands(137, 60, QStringLiteral("C1 U15 R100 D95 L100 U15"));
    text(100, 85, QStringLiteral("V"), kVoltageColour);
    text(160, 50, i, kCurrentColour);

    if (page == 0)
        text(50, 200, QStringLiteral("Power P = V") + x() + QStringLiteral("I"), kPowerColour, 10, true);
    else if (page == 1)
        text(50, 200, QStringLiteral("Power P = I") + sq() + x() + QStringLiteral("R"), kPowerColour, 10, true);
    else
        fraction(50, 200, QStringLiteral("Power P"), true, QStringLiteral("V") + sq(), QStringLiteral("R"),
                 kPowerColour, 10, true);
    DrawPowerFormulaWheel(425, 195);

    beginCalculation(*this);
    WritePowerFormulaCalculations();
}

void DCpower::DrawPowerFormulaWheel(int x0, int y0) {
    const int cx = x0 + 50, cy = y0;
    circle(double(cx), double(cy), 140, 0);
    // Pie-slice outlines: negative angles draw the radius lines at both ends of each arc.
    constexpr double slices[4][2] = {
        {-0.5235988, -1.0471976}, {-2.0943952, -2.6179938}, {-3.6651914, -4.1887903}, {-5.2359877, -5.7595863}};
    for (const auto& s : slices) circle(0, double(cx), double(cy), 110, 0, 1, s[0], s[1]);
    circle(double(cx), double(cy), 110, 0);
    line(0, double(cx - 140), double(cy), 280, 0, 0);
    line(0, double(cx), double(cy - 110), 0, 220, 0);

    text(cx - 99, cy - 75, QStringLiteral("P"), kPowerColour, 14, true);
    text(cx + 86, cy - 75, QStringLiteral("V"), kVoltageColour, 14, true);
    text(cx - 99, cy + 55, QStringLiteral("R"), kResistanceColour, 14, true);
    text(cx + 91, cy + 55, QStringLiteral("I"), kCurrentColour, 14, true);

    const QString n;
    const QString V = QStringLiteral("V"), I = QStringLiteral("I"), R = QStringLiteral("R"), P = QStringLiteral("P");
    text(cx - 35, cy - 75, QStringLiteral("V ") + times() + QStringLiteral(" I "), kPowerColour, 8, true);
    fraction(cx - 75, cy - 56, n, false, V + sq(), R, kPowerColour, 8, true);
    text(cx - 100, cy - 21, QStringLiteral("R ") + times() + QStringLiteral(" I") + sq(), kPowerColour, 8, true);
    text(cx + 5, cy - 75, QStringLiteral("R ") + times() + QStringLiteral(" I "), kVoltageColour, 8, true);
    fraction(cx + 50, cy - 58, n, false, P, I, kVoltageColour, 8, true);
    squareRoot(cx + 46, cy - 18, n, false, QStringLiteral("R ") + times() + QStringLiteral(" P"), kVoltageColour, 8,
               true);
    fraction(cx - 100, cy + 13, n, false, V, I, kResistanceColour, 8, true);
    fraction(cx - 70, cy + 43, n, false, P, I + sq(), kResistanceColour, 8, true);
    fraction(cx - 35, cy + 63, n, false, V + sq(), P, kResistanceColour, 8, true);
    fraction(cx + 73, cy + 13, n, false, V, R, kCurrentColour, 8, true);
    fraction(cx + 50, cy + 43, n, false, P, V, kCurrentColour, 8, true);
    rootFraction(cx + 5, cy + 62, n, false, P, R, kCurrentColour, 8, true);

    text(cx - 230, cy + 100, QStringLiteral("Power formula wheel"), 0, 8, true);
}

void DCpower::WritePowerFormulaCalculations() {
    const int c = kCalculationColour;
    const QString nV = N(VoltageV), nI = N(CurrentI), nR = N(ResistanceR), nP = N(PowerP);
    const QString P = QStringLiteral("P"), R = QStringLiteral("R"), V = QStringLiteral("V"), I = QStringLiteral("I");
    enum Quantity { kV = 1, kI = 2, kR = 4, kP = 8 };
    const int unknown = (unknown_.r ? kR : 0) | (unknown_.i ? kI : 0) | (unknown_.p ? kP : 0);
    const auto result = [&](int target) {
        switch (target) {
            case kP: return QStringLiteral("= ") + nP + QStringLiteral(" = ") + PowerText(PowerP);
            case kR: return QStringLiteral("= ") + nR + QStringLiteral(" = ") + ResistanceText(ResistanceR);
            case kV: return QStringLiteral("= ") + nV + QStringLiteral(" = ") + VoltageText(VoltageV);
            default: return QStringLiteral("= ") + nI + QStringLiteral(" = ") + CurrentText(CurrentI);
        }
    };
    // One formula of the wheel worked with the values: a line that needs a value the page could not find is left
    // out; a division by zero ends in "= ∞", or in words for 0 / 0, never in a number.
    struct Formula {
        int target, inputs;
        double numerator, divisor;  // divisor 1 for a line that does not divide
    };
    const double v = VoltageV, i = CurrentI, r = ResistanceR, p = PowerP;
    const auto tail = [&](const Formula& f) -> std::optional<QString> {
        if (f.inputs & unknown) return std::nullopt;
        // The wheel's two columns leave room for the short form of the words only.
        if (f.divisor == 0) return f.numerator != 0 ? infiniteResult() : QStringLiteral("cannot be worked");
        return result(f.target);
    };
    // Each line's two factors carry the digits its shown result needs (7.30 x 0.00487 is 0.0356, the power 0.0355).
    using Pair = std::array<double, 2>;
    // The right column starts a gap after the left column's longest line (at 250 where the left lines are short),
    // and each column's right end is noted, so that neither runs into the other and the box holds both.
    int columnX = 10, columnDrop = 0, columnEnd = 0;
    const auto line = [&](int y, const Formula& f, const Pair& factors, double (*op)(const Pair&),
                          const std::function<void(int, int, const QString&, const QString&)>& formula,
                          bool afterPen) {
        const auto t = tail(f);
        if (!t) return;
        const double shownResult = f.target == kP ? p : f.target == kR ? r : f.target == kV ? v : i;
        // The result in its unit too (12.35 x 0.02 is 247mW, the line's 246.90mW needs 12.345).
        QString (*unit)(double) = f.target == kP   ? values::PowerText
                                  : f.target == kR ? values::ResistanceText
                                  : f.target == kV ? values::VoltageText
                                                   : values::CurrentText;
        const auto worked = f.divisor == 0 ? WorkedFactors<2>{{N(factors[0]), N(factors[1])}, factors}
                                           : workedFactors<2>(factors, op, shownResult, unit);
        formula(columnX, y + columnDrop, worked.texts[0], worked.texts[1]);
        text(afterPen ? afterOffsetPen(10) : after(10), y + columnDrop, *t, c);
        columnEnd = std::max(columnEnd, after(0));
    };
    const auto product = [](const Pair& g) { return g[0] * g[1]; };
    const auto bySquare = [](const Pair& g) { return g[0] * g[0] / g[1]; };
    const auto timesSquare = [](const Pair& g) { return g[0] * g[1] * g[1]; };
    const auto ratio = [](const Pair& g) { return g[0] / g[1]; };
    const auto overSquare = [](const Pair& g) { return g[0] / (g[1] * g[1]); };
    const auto rootProduct = [](const Pair& g) { return std::sqrt(g[0] * g[1]); };
    const auto rootRatio = [](const Pair& g) { return std::sqrt(g[0] / g[1]); };
    const QString sp = QStringLiteral(" ");

    // Side by side, or, where the window has no room for that, the right column under the left.
    const auto columns = [&](bool stacked) {
        columnX = 10;
        columnDrop = 0;
        columnEnd = 0;
        line(
            30, {kP, kV | kI, 0, 1}, {v, i}, product,
            [&](int x0, int y0, const QString& a, const QString& b) { text(x0, y0, QStringLiteral("P = ") + a + x() + b, c); },
            false);
        line(
            60, {kP, kV | kR, v * v, r}, {v, r}, bySquare,
            [&](int x0, int y0, const QString& a, const QString& b) { fraction(x0, y0, P, true, a + sp + sq(), sp + b, c); },
            false);
        line(
            90, {kP, kR | kI, 0, 1}, {r, i}, timesSquare,
            [&](int x0, int y0, const QString& a, const QString& b) {
                text(x0, y0, QStringLiteral("P = ") + a + x() + b + sq(), c);
            },
            false);
        line(
            120, {kR, kV | kI, v, i}, {v, i}, ratio,
            [&](int x0, int y0, const QString& a, const QString& b) { fraction(x0, y0, R, true, a, b, c); }, false);
        line(
            150, {kR, kP | kI, p, i * i}, {p, i}, overSquare,
            [&](int x0, int y0, const QString& a, const QString& b) { fraction(x0, y0, R, true, a, b + sq(), c); }, false);
        line(
            180, {kR, kV | kP, v * v, p}, {v, p}, bySquare,
            [&](int x0, int y0, const QString& a, const QString& b) { fraction(x0, y0, R, true, a + sq(), b, c); }, false);

        columnX = stacked ? 10 : std::max(kRightColumn, columnEnd + kColumnGap);
        columnDrop = stacked ? kColumnDrop : 0;
        line(
            30, {kV, kR | kI, 0, 1}, {r, i}, product,
            [&](int x0, int y0, const QString& a, const QString& b) { text(x0, y0, QStringLiteral("V = ") + a + x() + b, c); },
            false);
        line(
            60, {kV, kP | kI, p, i}, {p, i}, ratio,
            [&](int x0, int y0, const QString& a, const QString& b) { fraction(x0, y0, V, true, a, b, c); }, false);
        line(
            90, {kV, kR | kP, 0, 1}, {r, p}, rootProduct,
            [&](int x0, int y0, const QString& a, const QString& b) { squareRoot(x0, y0, V, true, a + x() + b, c); }, true);
        line(
            120, {kI, kV | kR, v, r}, {v, r}, ratio,
            [&](int x0, int y0, const QString& a, const QString& b) { fraction(x0, y0, I, true, a, b, c); }, false);
        line(
            150, {kI, kP | kV, p, v}, {p, v}, ratio,
            [&](int x0, int y0, const QString& a, const QString& b) { fraction(x0, y0, I, true, a, b, c); }, false);
        line(
            180, {kI, kP | kR, p, r}, {p, r}, rootRatio,
            [&](int x0, int y0, const QString& a, const QString& b) { rootFraction(x0, y0, I, true, a, b, c); }, true);
    };
    columns(false);
    // Where the two columns need more room than the box has, it widens at its own scale to hold them, as far as the
    // window's width allows, and they are written again on the wider box; beyond that the right column goes under
    // the left one in a taller box.
    picture::PictureBox* box = Calcbox;
    if (!box || box->ScaleWidth() <= 0 || box->ScaleHeight() <= 0) return;
    const double needed = columnEnd + kEdgeMargin;
    if (needed <= box->ScaleWidth()) return;
    const double room = box->parentWidget() ? box->parentWidget()->width() * box->unitsPerPixelX() : needed;
    if (needed <= room) {
        widenCalcbox(needed);
        box->Cls();
        columns(false);
        return;
    }
    const double pixelsPerUnit = box->height() / box->ScaleHeight();
    const double units = box->ScaleHeight() + kColumnDrop;
    box->setPixelHeight(int(std::ceil(units * pixelsPerUnit)));
    box->setScaleHeight(units);
    box->Cls();
    columns(true);
    const double stackedNeeded = columnEnd + kEdgeMargin;
    if (!widenCalcbox(std::min(room, stackedNeeded))) return;
    box->Cls();
    columns(true);
}

bool DCpower::widenCalcbox(double units) {
    picture::PictureBox* box = Calcbox;
    if (!box || box->ScaleWidth() <= 0 || box->ScaleWidth() >= units) return false;
    const double pixelsPerUnit = box->pixelWidth() / box->ScaleWidth();
    box->setPixelWidth(int(std::ceil(units * pixelsPerUnit)));
    if (box->hasLogicalWidth()) {
        calcboxScale_ = box->ScaleWidth();
        box->setScaleWidth(units);
    }
    return true;
}

void DCpower::DrawSeriesResistorPower() {
    captionPage();
    const double i = CurrentI;
    const std::array<double, 3> ohms{ResistanceR1, ResistanceR2, ResistanceR3};
    const SeriesPower s = seriesPower(i, ohms);
    battery(130, 95, 4, true);
    commands(130, 95, QStringLiteral("c0 U55 R120 D10"));
    commands(250, 190, QStringLiteral("c0 D10 L120 U63"));
    commands(137, 85, QStringLiteral("C1 U40 R100 D150 L100 U40"));
    text(150, 50, QStringLiteral("I = ") + CurrentText(i), kCurrentColour);
    text(450, 30, QStringLiteral("I = ") + CurrentText(i), kCurrentColour, 8, true);

    const struct { int symbolY, colour, rY, pY; } rows[3] = {{40, 2, 50, 70}, {90, 5, 90, 110}, {140, 12, 130, 150}};
    for (size_t n = 0; n < 3; ++n) {
        const QString k = QString::number(n + 1);
        resistorV(250, rows[n].symbolY, k, rows[n].colour, ohms[n]);
        text(450, rows[n].rY, QStringLiteral("R") + k + QStringLiteral(" = ") + ResistanceText(ohms[n]), rows[n].colour,
             8, true);
        text(450, rows[n].pY, QStringLiteral("P") + k + QStringLiteral(" = ") + PowerText(s.power[n]), rows[n].colour,
             8, true);
    }
    text(400, 175, QStringLiteral("Total Circuit Power = ") + PowerText(s.total), 8, 8, true);

    const QString i2 = QStringLiteral("I") + sq() + x();
    for (size_t n = 0; n < 3; ++n) {
        const QString k = QString::number(n + 1);
        const int y = 240 + 20 * int(n);
        text(0, y, QStringLiteral("P") + k + QStringLiteral(" = "), rows[n].colour, 8, true);
        text(after(10), y, i2 + QStringLiteral("R") + k, rows[n].colour, 8, true);
    }
    text(0, 300, QStringLiteral("Total Power = "), 8, 8, true);
    text(after(10), 300, i2 + QStringLiteral("(R1 + R2 + R3)"), 8, 8, true);

    beginCalculation(*this);
    const int c = kCalculationColour;
    double sum = 0;
    settle(sum, double(ohms[0]) + double(ohms[1]) + double(ohms[2]));
    // The current and the resistors as typed where their two-decimal texts would give other powers than those
    // shown (12.345 squared x 10, not 12.35 squared x 10): every line counts the power it misses.
    const std::array<double, 4> results{s.power[0], s.power[1], s.power[2], s.total};
    const auto f = kit::workedFactorsUntil<5>(
        {i, ohms[0], ohms[1], ohms[2], sum},
        [&](const std::array<double, 5>& v) {
            int missed = 0;
            for (size_t n = 0; n < 4; ++n) {
                const double worked = v[0] * v[0] * v[n + 1];
                missed += int(!givesN(worked, results[n]) || PowerText(worked) != PowerText(results[n]));
            }
            return missed;
        },
        [](int missed) { return missed == 0; }, 7);
    const QString ni2 = f.texts[0] + sq() + x();
    for (size_t n = 0; n < 3; ++n) {
        const int y = 25 + 25 * int(n);
        text(10, y, QStringLiteral("P") + QString::number(n + 1) + QStringLiteral(" = "), c);
        text(after(10), y,
             ni2 + f.texts[n + 1] + QStringLiteral(" = ") + N(s.power[n]) + QStringLiteral(" = ") +
                 PowerText(s.power[n]),
             c);
    }
    text(10, 100, QStringLiteral("Total Power = "), c);
    text(after(10), 100,
         ni2 + f.texts[4] + QStringLiteral(" = ") + N(s.total) + QStringLiteral(" = ") + PowerText(s.total), c);
}

void DCpower::DrawParallelResistorPower() {
    captionPage();
    const double v = VoltageV;
    const std::array<double, 3> ohms{ResistanceR1, ResistanceR2, ResistanceR3};
    const ParallelPower p = parallelPower(v, ohms);
    battery(130, 85, 4, true);
    commands(130, 85, QStringLiteral("c0 U45 R120 D20 BL50 BD30 U30 R100 D30 BL50 U30"));
    commands(130, 128, QStringLiteral("c0 D48 R120 U20 BL50 BU30 D30 R100 U30 BL50 D30"));
    text(180, 140, QStringLiteral("I1"), 5);
    text(230, 140, QStringLiteral("I2"), 9);
    text(280, 140, QStringLiteral("I3"), 2);
    commands(254, 47, QStringLiteral("C0 R100 bd120 L101"));
    verticalDimension(350, 167, 52, kVoltageColour, true, QStringLiteral("V"), true, true);
    smallDot(250, 60, 0);
    smallDot(250, 156, 0);
    text(450, 30, QStringLiteral("V = ") + VoltageText(v), kVoltageColour, 8, true);

    const struct {
        int x, colour, rY, iY, pY;
    } branches[3] = {{200, 5, 45, 60, 75}, {250, 9, 90, 105, 120}, {300, 2, 135, 150, 165}};
    for (size_t n = 0; n < 3; ++n) {
        const auto& b = branches[n];
        const QString k = QString::number(n + 1);
        resistorV(b.x, 78, k, b.colour, ohms[n]);
        text(450, b.rY, QStringLiteral("R") + k + QStringLiteral(" = ") + ResistanceText(ohms[n]), b.colour, 8, true);
        // Each branch current is left in CurrentI as it is found.
        if (p.current[n]) CurrentI = *p.current[n];
        text(450, b.iY, QStringLiteral("I") + k + QStringLiteral(" = ") + CurrentText(CurrentI), b.colour, 8, true);
        text(450, b.pY, QStringLiteral("P") + k + QStringLiteral(" = ") + PowerText(p.power[n]), b.colour, 8, true);
    }
    text(450, 185, QStringLiteral("Total Power = ") + PowerText(p.total), 12, 8, true);

    const QString v2 = QStringLiteral("V") + sq();
    for (size_t n = 0; n < 3; ++n) {
        const QString k = QString::number(n + 1);
        fraction(20, 200 + 30 * int(n), QStringLiteral("P") + k, true, v2, QStringLiteral("R") + k, branches[n].colour,
                 8, true);
    }
    fraction(20, 290, QStringLiteral("Total Power"), true, v2,
             QStringLiteral("R1 ") + bars() + QStringLiteral(" R2 ") + bars() + QStringLiteral(" R3"), 12, 8, true);
    text(250, 300, bars() + QStringLiteral(" shorthand for 'in parallel'."), 0);

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The voltage and the resistors as typed, and the parallel resistance, carry the digits the lines need to give
    // the powers as shown (30 squared / 12.345, not / 12.35; / 0.0081910427, not / 0.0081910; a total of ten figures,
    // 99999 squared / 5.45454545455 for 1833296666.85, not / 5.454545455).
    const std::array<double, 4> results{p.power[0], p.power[1], p.power[2], p.total};
    const auto f = kit::workedFactorsUntil<5>(
        {v, ohms[0], ohms[1], ohms[2], p.parallel},
        [&](const std::array<double, 5>& shown) {
            int missed = 0;
            for (size_t n = 0; n < 4; ++n) {
                const double worked = shown[0] * shown[0] / shown[n + 1];
                missed += int(!givesN(worked, results[n]) || PowerText(worked) != PowerText(results[n]));
            }
            return missed;
        },
        [](int missed) { return missed == 0; }, 10);
    const QString nv2 = f.texts[0] + sq();
    for (size_t n = 0; n < 3; ++n) {
        const int y = 30 + 30 * int(n);
        fraction(10, y, QStringLiteral("P") + QString::number(n + 1), true, nv2, f.texts[n + 1], c);
        text(after(10), y, QStringLiteral(" = ") + N(p.power[n]) + QStringLiteral(" = ") + PowerText(p.power[n]), c);
    }
    fraction(10, 120, QStringLiteral("Total P"), true, nv2, f.texts[4], c);
    text(after(10), 120, QStringLiteral(" = ") + N(p.total) + QStringLiteral(" = ") + PowerText(p.total), c);
}

}  // namespace topics::signalcircuits
