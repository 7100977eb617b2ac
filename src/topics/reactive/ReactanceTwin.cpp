// The capacitor and inductor windows' one code path: the reactance page with its chart, the series page and the
// parallel page, each drawn from the window's table.
#include "topics/reactive/ReactanceTwin.h"
#include "values/Constants.h"

#include "drawing/Context.h"
#include "drawing/Equations.h"
#include "drawing/symbols/Diagrams.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/kit/Controls.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Conversions.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

namespace topics::reactive {

namespace {

enum PageNumber { ReactancePage, SeriesPage, ParallelPage };

constexpr double kTwoPi = values::kTwoPi;

QString frequencyText(double hertz) {
    return values::FrequencyText(hertz, 0);
}

// The reactance of a component from the product 2 pi f times its value.
double fromProduct(Reactance kind, double product) {
    return kind == Reactance::Capacitive ? 1 / product : product;
}

std::vector<Page> twinPages(const TwinWindow& t) {
    std::vector<ValueButton> circuit{
        ValueButton(t.circuitButtons[0], "Positive Voltage.", t.voltage, values::VoltageText),
        ValueButton(t.circuitButtons[1], "Frequency.", t.frequency, frequencyText),
    };
    for (size_t k = 0; k < 3; ++k)
        circuit.emplace_back(t.circuitButtons[2 + k], t.inputKind, t.partValues[k], t.valueText);
    return {
        {.title = t.titles[0],
         .triggers = kNoTriggers,
         .buttons = {ValueButton(t.reactanceButtons[0], t.inputKind, t.value, t.valueText),
                     ValueButton(t.reactanceButtons[1], "Frequency.", t.frequency, frequencyText)},
         .calcboxHeight = 148},
        {.title = t.titles[1], .triggers = kNoTriggers, .buttons = circuit, .calcboxHeight = 200},
        {.title = t.titles[2], .triggers = kNoTriggers, .buttons = circuit, .calcboxHeight = 200},
    };
}

void drawFigure(const std::vector<FigureStep>& figure) {
    for (const FigureStep& s : figure) {
        const QString label = QString::fromUtf8(s.text ? s.text : "");
        switch (s.kind) {
            case FigureStep::Commands:
                commands(s.x, s.y, label);
                break;
            case FigureStep::Source:
                draw([&] {
                    int x = int(s.x), y = int(s.y);
                    drawing::symbols::SineCycle(x, y, 12, s.colour, 0);
                });
                break;
            case FigureStep::Dimension:
                horizontalDimension(s.x, s.y, s.half, s.colour, label, s.left, s.right);
                break;
            case FigureStep::Label:
                text(int(s.x), int(s.y), label, s.colour, 8, s.bold);
                break;
            case FigureStep::ArrowRight:
                arrowRight(int(s.x), int(s.y), s.colour, 7);
                break;
        }
    }
}

}  // namespace

// ---- The figures ----

bool reactanceAt(Reactance kind, double value, double hertz, double& ohms) {
    const double product = kTwoPi * hertz * value;
    if (!std::isfinite(product) || (kind == Reactance::Capacitive && product == 0)) return false;
    const double x = fromProduct(kind, product);
    if (!std::isfinite(x)) return false;
    ohms = x;
    return true;
}

ReactanceChart reactanceChart(Reactance kind, double value, double hertz) {
    ReactanceChart chart;
    const auto reactance = [kind, value](double f) { return fromProduct(kind, kTwoPi * value * f); };
    chart.atSupply = reactance(hertz);
    chart.atLowest = reactance(0.001);
    if (chart.atSupply >= 1000) {
        chart.divisor = 1000;
        chart.unit = QStringLiteral("kOhms");
    }
    if (chart.atSupply >= 1000000) {
        chart.divisor = 1000000;
        chart.unit = QStringLiteral("Mohms");
    }
    double top = 0;
    values::NextPowerOfTen(hertz, top);
    chart.top = top;
    if (!(top > 0)) return chart;
    chart.ranged = true;
    chart.step = top / 50;
    chart.atTop = reactance(top);
    // The heading's range and its extreme reactance are those of the chart drawn below it.
    if (kind == Reactance::Capacitive) {
        chart.lowest = top / 50;
        chart.atLowest = reactance(chart.lowest);
    }
    // Each row is the reactance at its own label. A capacitor's is infinite at 0 Hz, so its chart starts one step
    // up; an inductor's starts at 0 Hz with none.
    for (int r = kind == Reactance::Capacitive ? 1 : 0; r <= 50; ++r) {
        const double f = double(r) * chart.step;
        chart.labels << values::FrequencyText(f, 0);
        const double v = reactance(f) / chart.divisor;
        chart.values.push_back(std::isfinite(v) ? double(v) : 0.0);
    }
    return chart;
}

namespace {

// The three parts' reactances and the total: capacitors in series and inductors in parallel combine as
// reciprocals, the others add.
TwinCircuit combined(Reactance kind, bool series, double hertz, double a, double b, double c) {
    TwinCircuit s;
    const double v[3] = {a, b, c};
    const bool reciprocal = series == (kind == Reactance::Capacitive);
    s.total = reciprocal ? 1 / (1 / a + 1 / b + 1 / c) : a + b + c;
    s.totalReactance = fromProduct(kind, hertz * kTwoPi * s.total);
    for (int k = 0; k < 3; ++k) s.reactance[k] = fromProduct(kind, hertz * kTwoPi * v[k]);
    return s;
}

}  // namespace

TwinCircuit seriesCircuit(Reactance kind, double volts, double hertz, double a, double b, double c) {
    TwinCircuit s = combined(kind, true, hertz, a, b, c);
    s.current = volts / (s.reactance[0] + s.reactance[1] + s.reactance[2]);
    for (int k = 0; k < 3; ++k) {
        s.parts[k] = s.current * s.reactance[k];
    }
    return s;
}

TwinCircuit parallelCircuit(Reactance kind, double volts, double hertz, double a, double b, double c) {
    TwinCircuit s = combined(kind, false, hertz, a, b, c);
    s.current = volts / (1 / (1 / s.reactance[0] + 1 / s.reactance[1] + 1 / s.reactance[2]));
    for (int k = 0; k < 3; ++k) {
        s.parts[k] = volts / s.reactance[k];
    }
    return s;
}

// ---- The window ----

ReactanceTwin::ReactanceTwin(const TwinWindow& table)
    : ReactiveWindow(reactiveFrame(QString::fromLatin1(table.name)), twinPages(table), table.notes), table_(table) {}

void ReactanceTwin::presetDefaults(int) {
    const WindowValue variables[] = {table_.value,         table_.frequency,     table_.voltage,
                                     table_.partValues[0], table_.partValues[1], table_.partValues[2]};
    for (size_t i = 0; i < std::size(variables); ++i) at(variables[i]) = table_.defaults[i];
}

void ReactanceTwin::drawPage(int page) {
    switch (page) {
        case ReactancePage:
            reactancePage();
            break;
        case SeriesPage:
            circuitPage(true);
            break;
        case ParallelPage:
            circuitPage(false);
            break;
        default:
            break;
    }
}

// ---- Page 0: the reactance of one component ----

void ReactanceTwin::reactancePage() {
    const ReactanceLayout& l = table_.reactance;
    const bool capacitive = table_.kind == Reactance::Capacitive;
    captionPage();
    if (l.captionsGraph) vb::skip([&] { shell::plotWindow()->setCaption(Caption()); });
    const double v = at(table_.value), f = at(table_.frequency);
    const auto symbol = [&] { draw([&] { table_.verticalSymbol(l.symbol.x, l.symbol.y, l.symbol.colour, v); }); };
    if (l.symbolFirst) symbol();
    drawFigure({commandsStep(double(l.wires.x), double(l.wires.y), "C0 U10 R50 BD56 L50 U10"),
                sourceStep(double(l.source.x), double(l.source.y), l.source.colour)});
    if (!l.symbolFirst) symbol();

    double x = 0;
    const QString reactance =
        reactanceAt(table_.kind, v, f, x) ? values::ResistanceText(x) : QStringLiteral("Infinity");
    const QString letter = QString::fromLatin1(table_.letter), name = QString::fromLatin1(table_.reactanceName);
    const QString vText = table_.valueText(v), fText = frequencyText(f);
    text(l.textX, 40, letter + QStringLiteral(" = ") + vText, 12, l.textSize, true);
    text(l.textX, 60, QStringLiteral("Frequency = ") + fText, 2, l.textSize, true);
    text(l.textX, 80, QStringLiteral("Reactance of ") + vText + QString::fromLatin1(l.at) + fText, 1, l.textSize, true);
    text(l.textX, 100, name + QStringLiteral(" = ") + reactance, 9, l.textSize, true);
    const QString by = QStringLiteral(" ") + times() + QStringLiteral(" ");
    const QString product = QStringLiteral("2") + by + QStringLiteral("pi") + by + QStringLiteral("freq") + by + letter;
    // The capacitor's reactance is a fraction, the inductor's a product.
    if (capacitive) {
        fraction(0, 250, name, true, QStringLiteral("1"), product, 9, 10, true);
    } else {
        text(50, 260, QStringLiteral("pi = 3.142"), 4, 10, true);
        text(50, 290, name + QStringLiteral(" = ") + product, 9, 10, true);
    }

    beginCalculation(*this);
    // Pi written 3.142, or with the further digits the reactance as shown needs; the entered values with the digits
    // they were entered with (12.345, not 12.35).
    const QString hertz = kit::enteredText(f), value = kit::enteredText(v);
    QString pi;
    for (const char* digits : {"3.142", "3.1416", "3.14159", "3.141593"}) {
        pi = QString::fromLatin1(digits);
        const double shown =
            2 * pi.toDouble() * kit::worked_detail::valueOf(hertz) * kit::worked_detail::valueOf(value);
        if (values::ResistanceText(capacitive ? 1 / shown : shown) == reactance) break;
    }
    const QString worked = QStringLiteral("2") + by + pi + by + hertz + by + value;
    if (capacitive)
        calculationFraction(25, name, QStringLiteral("1"), worked, QStringLiteral("= ") + reactance);
    else
        text(10, 25, name + QStringLiteral(" = ") + worked + QStringLiteral(" = ") + reactance, kCalculationColour);

    fillReactanceGraph();
}

void ReactanceTwin::fillReactanceGraph() {
    shell::PlotWindow* plot = loadedGraphWindow();
    if (!plot) return;
    shell::CurrentForm = plot;
    const double v = at(table_.value), f = at(table_.frequency);
    const ReactanceChart chart = reactanceChart(table_.kind, v, f);
    // The figure at the top of the range is the minimum of a falling reactance and the maximum of a rising one.
    const bool falls = table_.kind == Reactance::Capacitive;
    const QString topName = falls ? QStringLiteral("Min Reactance = ") : QStringLiteral("Max Reactance = ");
    const QString lowName = falls ? QStringLiteral("Max Reactance = ") : QStringLiteral("Min Reactance = ");
    const int x = table_.reactance.graphReactanceX;

    writeGraphHeading(*plot, [&] {
        text(10, 2, QString::fromLatin1(table_.quantity) + QStringLiteral(" = ") + table_.valueText(v), 12);
        text(10, 20, QStringLiteral("Frequency = ") + frequencyText(f), 2);
        text(x, 2,
             QStringLiteral("Reactance @ ") + frequencyText(f) + QStringLiteral(" = ") +
                 values::ResistanceText(chart.atSupply),
             1);
        // Without a range there is no top frequency to chart up to or to work a figure at.
        if (chart.ranged) {
            text(350, 2, topName + values::ResistanceText(chart.atTop), 8);
            text(x, 20,
                 QStringLiteral("Freq. range = ") + frequencyText(chart.lowest) + QStringLiteral(" to ") +
                     frequencyText(chart.top),
                 0);
        }
        text(350, 20, lowName + values::ResistanceText(chart.atLowest), 8);
    });

    // Without a range the chart is filled with no rows, so that it never shows the curve of an earlier supply.
    vb::skip([&] { fillGraphChart(chart.labels, {chart.values}, {9}, QStringLiteral("Frequency"), chart.unit); });
}

// ---- Pages 1 and 2: three components in series or in parallel ----

void ReactanceTwin::circuitPage(bool series) {
    const CircuitLayout& l = series ? table_.series : table_.parallel;
    const bool capacitive = table_.kind == Reactance::Capacitive;
    captionPage();
    drawFigure(l.figure);

    const double v = at(table_.voltage), f = at(table_.frequency);
    const double p[3] = {at(table_.partValues[0]), at(table_.partValues[1]), at(table_.partValues[2])};
    const TwinCircuit s = series ? seriesCircuit(table_.kind, v, f, p[0], p[1], p[2])
                                 : parallelCircuit(table_.kind, v, f, p[0], p[1], p[2]);
    const QString letter = QString::fromLatin1(table_.letter), name = QString::fromLatin1(table_.reactanceName);
    const auto column = [&](int row, const QString& line) {
        text(l.column.x, l.column.y + 15 * row, line, l.columnColours[size_t(row)], 8, true);
    };
    column(0, QStringLiteral("V = ") + values::VoltageText(v));
    column(1, QStringLiteral("freq = ") + frequencyText(f));
    for (int k = 0; k < 3; ++k) {
        const Spot& c = l.components[size_t(k)];
        draw([&] { table_.horizontalSymbol(c.x, c.y, QString::number(k + 1), c.colour, p[k], series); });
        column(2 + k, letter + QString::number(k + 1) + QStringLiteral(" = ") + table_.valueText(p[k]));
    }
    column(5, QStringLiteral("Total ") + letter + QStringLiteral(" = ") + table_.valueText(s.total));
    column(6, QStringLiteral("Total ") + name + QStringLiteral(" = ") + values::ResistanceText(s.totalReactance));
    column(7, QStringLiteral("I = ") + values::CurrentText(s.current));
    for (int k = 0; k < 3; ++k)
        column(8 + k, series ? QStringLiteral("V%1 = ").arg(k + 1) + values::VoltageText(s.parts[k])
                             : QStringLiteral("I%1 = ").arg(k + 1) + values::CurrentText(s.parts[k]));
    for (const Spot& d : l.dots) smallDot(d.x, d.y, d.colour);

    const bool reciprocal = series == capacitive;
    const QString names[3] = {letter + QStringLiteral("1"), letter + QStringLiteral("2"), letter + QStringLiteral("3")};
    if (reciprocal)
        draw([&] {
            int bold = 1;
            drawing::PrintReciprocalSum(l.totalRule.x, l.totalRule.y, 8, QString::fromLatin1(l.reciprocalName),
                                        l.totalRule.colour, 0, names[0], names[1], names[2], bold);
        });
    else
        text(l.totalRule.x, l.totalRule.y,
             letter + QStringLiteral(" = ") + names[0] + QStringLiteral(" + ") + names[1] + QStringLiteral(" + ") +
                 names[2],
             l.totalRule.colour, 8, true);
    fraction(l.currentRule.x, l.currentRule.y, QStringLiteral("I"), true, QStringLiteral("V"),
             QStringLiteral("Total ") + name, l.currentRule.colour, 8, true);
    for (int k = 0; k < 3; ++k) {
        const Spot& r = l.partRules[size_t(k)];
        const int colour = l.columnColours[size_t(8 + k)];
        if (series)
            text(r.x, r.y, QString::fromLatin1(l.partRule).arg(QString::number(k + 1), times()), colour, 8, true);
        else
            fraction(r.x, r.y, QStringLiteral("I%1").arg(k + 1), true, QStringLiteral("V"),
                     name + QString::number(k + 1), colour, 8, true);
    }

    beginCalculation(*this);
    const int colour = kCalculationColour;
    // The inductor pages give the total both as a number and with its unit.
    const QString totalText = (capacitive ? QString() : N(s.total) + QStringLiteral(" = ")) + table_.valueText(s.total);
    if (reciprocal) {
        int end = 0;
        draw([&] {
            drawing::PrintReciprocalSum(10, l.calcTotalY, 8, QStringLiteral("Total ") + letter, colour, 0,
                                        kit::enteredText(p[0]), kit::enteredText(p[1]), kit::enteredText(p[2]), end);
        });
        // Long totals are written smaller, or go on to the line below, rather than run past the box's edge.
        workedLine(end + 10, l.calcTotalY, QStringLiteral("= ") + totalText, colour);
    } else {
        // Capacitances add in the total's unit, each with its own digits (100nF + 47nF + 100nF = 247nF), not as
        // farads in exponent form.
        std::array<QString, 3> parts;
        const QString unit = values::CapacitanceText(s.total).remove(QRegularExpression(QStringLiteral("^[-(0-9.]+")));
        const double scale = !capacitive                             ? 1.0
                             : unit == QStringLiteral("pF")          ? 1e-12
                             : unit == QStringLiteral("nF")          ? 1e-9
                             : unit == micro() + QStringLiteral("F") ? 1e-6
                                                                     : 1.0;
        const bool inUnit = capacitive && std::isfinite(s.total) && s.total != 0 && unit.endsWith(QLatin1Char('F'));
        for (size_t k = 0; k < 3; ++k)
            parts[k] = inUnit ? kit::enteredText(QString::number(p[k] / scale, 'g', 12).toDouble()) + unit
                              : kit::enteredText(p[k]);
        text(10, l.calcTotalY,
             letter + QStringLiteral(" = ") + parts[0] + QStringLiteral(" + ") + parts[1] + QStringLiteral(" + ") +
                 parts[2] + QStringLiteral(" = ") + totalText,
             colour);
    }
    // A current's reactance carries the digits the shown current needs (25 / 62.83 is 397.90mA where the 62.832
    // ohms of the coil give 397.89mA).
    using Two = std::array<double, 2>;
    const auto currentLine = [&](int y, const QString& label, double reactance, double current) {
        const auto figures = kit::workedFactorsUntil<2>(
            {v, reactance}, [](const Two& q) { return q[0] / q[1]; },
            [&](double worked) { return values::CurrentText(worked) == values::CurrentText(current); });
        calculationFraction(y, label, figures.texts[0], figures.texts[1],
                            QStringLiteral("= ") + values::CurrentText(current));
    };
    currentLine(l.calcCurrentY, QStringLiteral("I"), s.totalReactance, s.current);
    const QString by = QStringLiteral(" ") + times() + QStringLiteral(" ");
    // The series current is written with the decimals every voltage line needs to give its voltage as shown.
    QString amps = N(s.current);
    if (series) {
        const auto productsMatch = [&] {
            for (int k = 0; k < 3; ++k)
                if (values::VoltageText(double(amps.toDouble() * N(s.reactance[k]).toDouble())) !=
                    values::VoltageText(s.parts[k]))
                    return false;
            return true;
        };
        const int point = int(amps.indexOf(QLatin1Char('.')));
        const int ownDecimals = point < 0 ? 0 : int(amps.size()) - point - 1;
        for (int decimals = point < 0 ? 1 : int(amps.size()) - point; decimals <= 9 && !productsMatch(); ++decimals)
            amps = QString::number(double(s.current), 'f', decimals);
        // Where no decimals give every voltage (the reactances then carry the digits), zeros that end the current's
        // further decimals say nothing (468.1027738, not 468.102773800).
        if (amps.contains(QLatin1Char('.')) && !amps.contains(QLatin1Char('E')))
            while (int(amps.size()) - int(amps.indexOf(QLatin1Char('.'))) - 1 > ownDecimals && amps.endsWith(QLatin1Char('0')))
                amps.chop(1);
    }
    for (int k = 0; k < 3; ++k) {
        const int y = l.calcPartY + l.calcPartStep * k;
        if (series) {
            // Where the current's decimals alone do not give the shown voltage, the reactance carries further digits
            // (338.63 x 0.001880954 is 636.95mV, the part's 338.6275 gives 636.94mV).
            const QString ohms =
                kit::workedFactorsUntil<1>(
                    {s.reactance[k]}, [&](const std::array<double, 1>& part) { return part[0] * amps.toDouble(); },
                    [&](double worked) { return values::VoltageText(worked) == values::VoltageText(s.parts[k]); }, 6)
                    .texts[0];
            text(10, y,
                 QStringLiteral("V%1 = ").arg(k + 1) + (capacitive ? ohms + by + amps : amps + by + ohms) +
                     QStringLiteral(" = ") + values::VoltageText(s.parts[k]),
                 colour);
        } else
            currentLine(y, QStringLiteral("I%1").arg(k + 1), s.reactance[k], s.parts[k]);
    }
}

}  // namespace topics::reactive
