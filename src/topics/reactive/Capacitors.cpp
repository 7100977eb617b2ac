// Capacitors: the reactance of one capacitor against frequency, with its chart in the graph window, and three
// capacitors in series and in parallel across an AC supply.
#include "topics/reactive/Capacitors.h"

#include "drawing/Chart.h"
#include "drawing/Context.h"
#include "drawing/Equations.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Passives.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/kit/Controls.h"
#include "values/Conversions.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>

namespace topics::reactive {

namespace {

enum PageNumber { Reactance, Series, Parallel };

constexpr float kPi = 3.1415927f;
// 2 pi of the series and parallel pages.
constexpr float kTwoPiRounded = 6.28f;

QString frequencyText(float hertz) {
    return values::FrequencyText(hertz, 0);
}

// A result turned into its seven-digit text and read back.
float readBack(float value) {
    if (!std::isfinite(value)) return value;
    return QString::number(double(value), 'g', 7).toFloat();
}

using C = Capacitors;
const ValueButton kFrequency{"Frequency", "Frequency.", &C::SupplyFrequency, frequencyText};
const std::vector<ValueButton> kCircuitButtons{
    {"Applied Voltage", "Positive Voltage.", &C::AppliedVoltage, values::VoltageText},
    kFrequency,
    {"C1", "Capacitance.", &C::CapacitorC1, values::CapacitanceText},
    {"C2", "Capacitance.", &C::CapacitorC2, values::CapacitanceText},
    {"C3", "Capacitance.", &C::CapacitorC3, values::CapacitanceText},
};

std::vector<Page> capacitorPages() {
    return {
        {.title = "Capacitor Reactance.",
         .triggers = kNoTriggers,
         .buttons = {{"Capacitor C", "Capacitance.", &C::CapacitorValue, values::CapacitanceText},
                     {"Frequency F", "Frequency.", &C::SupplyFrequency, frequencyText}},
         .calcboxHeight = 148},
        {.title = "Capacitors in Series.", .triggers = kNoTriggers, .buttons = kCircuitButtons, .calcboxHeight = 200},
        {.title = "Capacitors in Parallel.", .triggers = kNoTriggers, .buttons = kCircuitButtons,
         .calcboxHeight = 200},
    };
}

const TheoryNotes kTheory[] = {
    {"Capacitive reactance is the opposition a capacitor offers to a change of the applied voltage. Its symbol is "
     "Xc and, like resistance, it is measured in ohms.",
     "The reactance falls as the frequency rises, and it is inversely proportional to the capacitance: doubling "
     "either halves Xc. This is the opposite of an inductor.",
     "The graph shows the reactance over a typical range of frequencies. At very low frequencies it is very high, "
     "so the capacitor is effectively an open circuit; as the frequency rises it falls away exponentially.",
     "In an inductor, by contrast, the reactance rises with the frequency in a straight line."},
    {"Capacitors in series act like one capacitor with a wider plate spacing: the total capacitance is always "
     "smaller than the smallest value, and the combination charges faster than any single capacitor would.",
     "Series capacitors form an AC voltage divider, so each may have a working voltage below the peak supply "
     "voltage. Polarised capacitors must all face the same way across the supply.",
     "Each voltage drop is the capacitor's reactance times the series current, so the drops are inversely "
     "proportional to the capacitor values: the smallest capacitor takes the largest drop.",
     "The current is the applied voltage divided by the total series reactance (Ohm's law), and the voltage drops "
     "add up to the applied voltage."},
    {"Capacitors in parallel add their plate areas: the total capacitance is the sum of the values.",
     "The applied voltage is the same across C1, C2 and C3.",
     "The current divides between the branches by their reactance at the applied frequency: the larger "
     "capacitors, with the lower reactance, take more current.",
     "The branch currents add up to the total current."},
};

void sineCycle(int x, int y, int colour) {
    draw([&] { drawing::symbols::SineCycle(x, y, 12, colour, 0); });
}

}  // namespace

// ---- The figures ----

bool capacitiveReactance(float farads, float hertz, float& ohms) {
    const float denominator = float(2 * 3.1416) * hertz * farads;
    if (denominator == 0 || !std::isfinite(denominator)) return false;
    ohms = 1 / denominator;
    return std::isfinite(ohms);
}

ReactanceChart capacitiveReactanceChart(float farads, float hertz) {
    ReactanceChart chart;
    const auto reactance = [farads](float f) { return 1 / (2 * kPi * farads * f); };
    chart.atSupply = reactance(hertz);
    chart.maximum = reactance(0.001f);
    if (chart.atSupply >= 1000) {
        chart.divisor = 1000;
        chart.unit = QStringLiteral("kOhms");
    }
    if (chart.atSupply >= 1000000) {
        chart.divisor = 1000000;
        chart.unit = QStringLiteral("Mohms");
    }
    float top = 0;
    values::NextPowerOfTen(hertz, top);
    chart.top = top;
    if (!(top > 0)) return chart;
    chart.ranged = true;
    chart.step = top / 50;
    chart.minimum = reactance(top);
    for (int r = 0; r <= 50; ++r) {
        chart.labels << values::FrequencyText(float(r) * chart.step, 0);
        const float v = reactance(float(r + 1) * chart.step) / chart.divisor;
        chart.values.push_back(std::isfinite(v) ? double(v) : 0.0);
    }
    return chart;
}

CapacitorCircuit seriesCapacitors(float volts, float hertz, float c1, float c2, float c3) {
    CapacitorCircuit s;
    const float c[3] = {c1, c2, c3};
    s.totalC = readBack(1 / (1 / c1 + 1 / c2 + 1 / c3));
    s.totalXc = 1 / (s.totalC * (hertz * kTwoPiRounded));
    for (int k = 0; k < 3; ++k) s.xc[k] = 1 / (hertz * kTwoPiRounded * c[k]);
    s.current = volts / (s.xc[0] + s.xc[1] + s.xc[2]);
    for (int k = 0; k < 3; ++k) s.parts[k] = readBack(s.current * s.xc[k]);
    return s;
}

CapacitorCircuit parallelCapacitors(float volts, float hertz, float c1, float c2, float c3) {
    CapacitorCircuit s;
    const float c[3] = {c1, c2, c3};
    s.totalC = c1 + c2 + c3;
    s.totalXc = 1 / (hertz * kTwoPiRounded * s.totalC);
    for (int k = 0; k < 3; ++k) s.xc[k] = 1 / (hertz * kTwoPiRounded * c[k]);
    s.current = volts / (1 / (1 / s.xc[0] + 1 / s.xc[1] + 1 / s.xc[2]));
    for (int k = 0; k < 3; ++k) s.parts[k] = readBack(volts / s.xc[k]);
    return s;
}

// ---- The window ----

Capacitors::Capacitors() : ReactiveWindow(reactiveFrame(QStringLiteral("Capacitors")), capacitorPages(), kTheory) {}

void Capacitors::presetDefaults(int) {
    CapacitorValue = 1e-6f;
    SupplyFrequency = 1000;
    AppliedVoltage = 10;
    CapacitorC1 = 1e-7f;
    CapacitorC2 = 4.7e-8f;
    CapacitorC3 = 1e-7f;
}

void Capacitors::drawPage(int page) {
    switch (page) {
        case Reactance:
            CapacitiveReactancePage();
            break;
        case Series:
            SeriesCapacitorsPage();
            break;
        case Parallel:
            ParallelCapacitorsPage();
            break;
        default:
            break;
    }
}

void Capacitors::capacitorH(int x, int y, const QString& name, int colour, float value, bool plusLeft) {
    draw([&] { drawing::symbols::HorizontalCapacitorSymbol(x, y, name, colour, value, plusLeft ? -1 : 0); });
}

// ---- Page 0 ----

void Capacitors::CapacitiveReactancePage() {
    captionPage();
    vb::skip([&] {
        shell::plotWindow()->setCaption(QString::fromLatin1(row().heading) + QStringLiteral(":   ") +
                                        QStringLiteral("Capacitor Reactance."));
    });
    const float c = CapacitorValue, f = SupplyFrequency;
    commands(130, 68, QStringLiteral("C0 U10 R50 BD56 L50 U10"));
    sineCycle(117, 88, 2);
    draw([&] { drawing::symbols::VerticalCapacitorSymbol(180, 58, QString(), 12, c); });

    float xc = 0;
    const QString reactance =
        capacitiveReactance(c, f, xc) ? values::ResistanceText(xc) : QStringLiteral("Infinity");
    const QString cText = values::CapacitanceText(c), fText = frequencyText(f);
    text(300, 40, QStringLiteral("C = ") + cText, 12, 10, true);
    text(300, 60, QStringLiteral("Frequency = ") + fText, 2, 10, true);
    text(300, 80, QStringLiteral("Reactance of ") + cText + QStringLiteral(" at ") + fText, 1, 10, true);
    text(300, 100, QStringLiteral("Xc = ") + reactance, 9, 10, true);
    const QString x = QStringLiteral(" ") + times() + QStringLiteral(" ");
    fraction(0, 250, QStringLiteral("Xc"), true, QStringLiteral("1"),
             QStringLiteral("2") + x + QStringLiteral("pi") + x + QStringLiteral("freq") + x + QStringLiteral("C"), 9,
             10, true);

    beginCalculation(*this);
    calculationFraction(25, QStringLiteral("Xc"), QStringLiteral("1"),
                        QStringLiteral("2") + x + QStringLiteral("3.142") + x + N(f) + x + N(c),
                        QStringLiteral("= ") + reactance);

    fillReactanceGraph();
}

void Capacitors::fillReactanceGraph() {
    shell::PlotWindow* plot = shell::plotWindow();
    if (!plot->isLoaded()) vb::skip([&] { plot->load(); });
    if (!plot->Picture1) return;
    shell::CurrentForm = plot;
    drawing::CurrentPicture = plot->Picture1.data();
    drawing::YScale = 1;
    drawing::XOffset = 0;
    const float c = CapacitorValue, f = SupplyFrequency;
    const ReactanceChart chart = capacitiveReactanceChart(c, f);

    const float zoom = drawing::ZoomStep != 0 ? std::round(drawing::ZoomStep) : 0.0f;
    drawing::ZoomStep = 0;
    text(10, 2, QStringLiteral("Capacitance = ") + values::CapacitanceText(c), 12);
    text(10, 20, QStringLiteral("Frequency = ") + frequencyText(f), 2);
    text(140, 2,
         QStringLiteral("Reactance @ ") + frequencyText(f) + QStringLiteral(" = ") +
             values::ResistanceText(chart.atSupply),
         1);
    if (chart.ranged) {
        text(350, 2, QStringLiteral("Min Reactance = ") + values::ResistanceText(chart.minimum), 8);
        text(140, 20,
             QStringLiteral("Freq. range = ") + frequencyText(0.001f) + QStringLiteral(" to ") +
                 frequencyText(chart.top),
             0);
    }
    text(350, 20, QStringLiteral("Max Reactance = ") + values::ResistanceText(chart.maximum), 8);
    drawing::ZoomStep = zoom;

    if (!chart.ranged) return;
    vb::skip([&] { fillGraphChart(chart.labels, {chart.values}, {9}, QStringLiteral("Frequency"), chart.unit); });
}

// ---- Page 1 ----

void Capacitors::SeriesCapacitorsPage() {
    captionPage();
    const float v = AppliedVoltage, f = SupplyFrequency;
    commands(120, 77, QStringLiteral("C0 L30 D60 R80 BR50 R80 U60 L30"));
    commands(175, 132, QStringLiteral("C1 L75 U31 R190 D31 L85"));
    sineCycle(180, 140, 6);
    commands(115, 75, QStringLiteral("C0 U30 BR55 D30 BR52 U30 BR55 D30"));
    horizontalDimension(116, 44, 26, 2, QStringLiteral("V1"), true, false);
    horizontalDimension(171, 44, 25, 5, QStringLiteral("V2"), true, false);
    horizontalDimension(223, 44, 26, 12, QStringLiteral("V3"), true, false);
    text(150, 120, QStringLiteral("I"), 1);
    text(188, 155, QStringLiteral("V"), 6);

    const CapacitorCircuit s = seriesCapacitors(v, f, CapacitorC1, CapacitorC2, CapacitorC3);
    text(420, 10, QStringLiteral("V = ") + values::VoltageText(v), 6, 8, true);
    text(420, 25, QStringLiteral("freq = ") + frequencyText(f), 9, 8, true);
    capacitorH(120, 77, QStringLiteral("1"), 2, CapacitorC1, true);
    text(420, 40, QStringLiteral("C1 = ") + values::CapacitanceText(CapacitorC1), 8, 8, true);
    capacitorH(170, 77, QStringLiteral("2"), 5, CapacitorC2, true);
    text(420, 55, QStringLiteral("C2 = ") + values::CapacitanceText(CapacitorC2), 8, 8, true);
    capacitorH(220, 77, QStringLiteral("3"), 12, CapacitorC3, true);
    text(420, 70, QStringLiteral("C3 = ") + values::CapacitanceText(CapacitorC3), 8, 8, true);
    text(420, 85, QStringLiteral("Total C = ") + values::CapacitanceText(s.totalC), 8, 8, true);
    text(420, 100, QStringLiteral("Total Xc = ") + values::ResistanceText(s.totalXc), 4, 8, true);
    text(420, 115, QStringLiteral("I = ") + values::CurrentText(s.current), 1, 8, true);
    static const int dropColour[3] = {2, 5, 12};
    for (int k = 0; k < 3; ++k)
        text(420, 130 + 15 * k, QStringLiteral("V%1 = ").arg(k + 1) + values::VoltageText(s.parts[k]), dropColour[k],
             8, true);

    draw([] {
        int bold = 1;
        drawing::PrintReciprocalSum(0, 220, 8, QStringLiteral("Total C"), 1, 0, QStringLiteral("C1"),
                                    QStringLiteral("C2"), QStringLiteral("C3"), bold);
    });
    fraction(0, 255, QStringLiteral("I"), true, QStringLiteral("V"), QStringLiteral("Total Xc"), 8, 8, true);
    for (int k = 0; k < 3; ++k)
        text(150 + 130 * k, 285, QStringLiteral("V%1 = Xc%1 ").arg(k + 1) + times() + QStringLiteral(" I"),
             dropColour[k], 8, true);

    beginCalculation(*this);
    const int colour = kCalculationColour;
    int end = 0;
    draw([&] {
        drawing::PrintReciprocalSum(10, 35, 8, QStringLiteral("Total C"), colour, 0, N(CapacitorC1), N(CapacitorC2),
                                    N(CapacitorC3), end);
    });
    text(end + 10, 35, QStringLiteral("= ") + values::CapacitanceText(s.totalC), colour);
    calculationFraction(70, QStringLiteral("I"), N(v), N(s.totalXc),
                        QStringLiteral("= ") + values::CurrentText(s.current));
    for (int k = 0; k < 3; ++k)
        text(10, 100 + 30 * k,
             QStringLiteral("V%1 = ").arg(k + 1) + N(s.xc[k]) + QStringLiteral(" ") + times() + QStringLiteral(" ") +
                 N(s.current) + QStringLiteral(" = ") + values::VoltageText(s.parts[k]),
             colour);
}

// ---- Page 2 ----

void Capacitors::ParallelCapacitorsPage() {
    captionPage();
    const float v = AppliedVoltage, f = SupplyFrequency;
    commands(170, 40, QStringLiteral("C0 L50 D45 R50 BL50 D45 R50 BR48 R50 U45 L50 BR50 U45 L50"));
    commands(90, 85, QStringLiteral("C0 R30 BR149 R30"));
    commands(95, 88, QStringLiteral("C0 D80 nd5 c5 R70 BR60 R70 c0 nd5 U80"));
    arrowRight(294, 168, 5, 7);
    sineCycle(180, 170, 5);
    static const int branchColour[3] = {2, 6, 12};
    static const int branchY[3] = {27, 74, 119};
    for (int k = 0; k < 3; ++k)
        horizontalDimension(125, branchY[k], 20, branchColour[k], QStringLiteral("I%1").arg(k + 1), false, true);
    text(210, 155, QStringLiteral("V"), 5);

    const CapacitorCircuit s = parallelCapacitors(v, f, CapacitorC1, CapacitorC2, CapacitorC3);
    const float c[3] = {CapacitorC1, CapacitorC2, CapacitorC3};
    text(420, 10, QStringLiteral("V = ") + values::VoltageText(v), 5, 8, true);
    text(420, 25, QStringLiteral("freq = ") + frequencyText(f), 9, 8, true);
    for (int k = 0; k < 3; ++k) {
        capacitorH(170, 40 + 45 * k, QString::number(k + 1), branchColour[k], c[k], false);
        text(420, 40 + 15 * k, QStringLiteral("C%1 = ").arg(k + 1) + values::CapacitanceText(c[k]), branchColour[k],
             8, true);
    }
    text(420, 85, QStringLiteral("Total C = ") + values::CapacitanceText(s.totalC), 8, 8, true);
    text(420, 100, QStringLiteral("Total Xc = ") + values::ResistanceText(s.totalXc), 4, 8, true);
    text(420, 115, QStringLiteral("I = ") + values::CurrentText(s.current), 1, 8, true);
    for (int k = 0; k < 3; ++k)
        text(420, 130 + 15 * k, QStringLiteral("I%1 = ").arg(k + 1) + values::CurrentText(s.parts[k]),
             branchColour[k], 8, true);
    smallDot(120, 85, 0);
    smallDot(268, 85, 0);

    text(0, 220, QStringLiteral("C = C1 + C2 + C3"), 8, 8, true);
    fraction(0, 255, QStringLiteral("I"), true, QStringLiteral("V"), QStringLiteral("Total Xc"), 1, 8, true);
    for (int k = 0; k < 3; ++k)
        fraction(150 + 110 * k, 290, QStringLiteral("I%1").arg(k + 1), true, QStringLiteral("V"),
                 QStringLiteral("Xc%1").arg(k + 1), branchColour[k], 8, true);

    beginCalculation(*this);
    text(10, 25,
         QStringLiteral("C = ") + N(c[0]) + QStringLiteral(" + ") + N(c[1]) + QStringLiteral(" + ") + N(c[2]) +
             QStringLiteral(" = ") + values::CapacitanceText(s.totalC),
         kCalculationColour);
    calculationFraction(55, QStringLiteral("I"), N(v), N(s.totalXc),
                        QStringLiteral("= ") + values::CurrentText(s.current));
    for (int k = 0; k < 3; ++k)
        calculationFraction(85 + 30 * k, QStringLiteral("I%1").arg(k + 1), N(v), N(s.xc[k]),
                            QStringLiteral("= ") + values::CurrentText(s.parts[k]));
}

}  // namespace topics::reactive
