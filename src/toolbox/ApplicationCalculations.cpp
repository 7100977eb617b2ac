// Heat-sink arithmetic in double precision, and the resistor colour code with its nearest preferred values.
#include "toolbox/ApplicationCalculations.h"

#include "shell/Framework.h"
#include "toolbox/Calculations.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <QRegularExpression>
#include <cmath>

namespace toolbox {

namespace {

const QString kThermalCaption = QStringLiteral("Heatsink to ambient thermal resistance");
const QString kJunctionCaption = QStringLiteral("Junction temperature Tj  °C");
const QString kHeatsinkCaption = QStringLiteral("Heatsink temperature Tha °C");
const QString kPowerCaption = QStringLiteral("Maximum Power dissipation P");

// A value counts as given once it is typed, zero included (0°C air, no power, an ideal contact), or when it is
// not zero.
bool allSet(const Inputs& in, std::initializer_list<int> given) {
    for (int s : given)
        if (in.value(s) == 0 && in.text(s).isEmpty()) return false;
    return true;
}

}  // namespace

Outcome heatsink(const Inputs& in) {
    const auto v = [&](int slot) { return double(in.value(slot)); };
    const double tj = v(Tj), ta = v(Ta), p = v(Power), jc = v(JunctionToCase), ch = v(CaseToHeatsink),
                mw = v(MicaWasher), ha = v(HeatsinkToAmbient);
    Outcome out;
    switch (in.option) {
        case 0: {
            QString text;
            // A heat sink's resistance cannot be negative: when the device's own path already takes more than
            // the allowed (Tj - Ta) / P, no heat sink keeps the junction within Tj.
            // No power to carry away asks nothing of a heat sink: no resistance is worked then.
            if (allSet(in, {Tj, Ta, Power, JunctionToCase, CaseToHeatsink}) && p != 0) {
                const double needed = (tj - ta) / p - (jc + ch + mw);
                // A junction no hotter than the air drives no heat into it at all: that is the reason to give.
                text = tj <= ta      ? QStringLiteral("none: Tj must be above Ta")
                       // 0°C/W would be a heat sink of infinite size: no real one meets it either.
                       : needed <= 0 ? QStringLiteral("none: Øjc + Øch + Ømw ≥ (Tj - Ta)/P")
                                    : formatValue(Fmt::ThermalResistance, needed);
            }
            out.results = {{kThermalCaption, text}};
            break;
        }
        case 1: {
            QString junction, sink;
            if (allSet(in, {JunctionToCase, CaseToHeatsink, Power, Ta})) {
                const double t = (jc + ch) * p + ta;
                junction = formatValue(Fmt::Temperature, double(t));
                sink = formatValue(Fmt::Temperature, double(t - jc * p));
            }
            out.results = {{kJunctionCaption, junction}, {kHeatsinkCaption, sink}};
            break;
        }
        default: {
            // Resistances of opposite signs can cancel: no power is shown rather than a division by zero.
            const double sum = jc + ch + mw + ha;
            QString text;
            // Heat flows out of the junction only while it is hotter than the air around it.
            if (allSet(in, {Tj, Ta, JunctionToCase, CaseToHeatsink, HeatsinkToAmbient}) && sum != 0)
                text = tj <= ta ? QStringLiteral("none: Tj must be above Ta")
                                : formatValue(Fmt::Power, double((tj - ta) / sum));
            out.results = {{kPowerCaption, text}};
            break;
        }
    }
    return out;
}

double colourCodeResistance(int type, int b1, int b2, int b3, int b4) {
    const auto digit = [](int b) { return values::NumberText(double(b)).trimmed(); };
    if (type == 0) return (digit(b1) + digit(b2)).toDouble() * std::pow(10.0, b3);
    return (digit(b1) + digit(b2) + digit(b3)).toDouble() * std::pow(10.0, b4);
}

QString markedResistance(double ohms) {
    double x = std::fabs(ohms);
    QString letter = QStringLiteral("R");
    const std::pair<double, const char*> steps[] = {{1e12, "T"}, {1e9, "G"}, {1e6, "M"}, {1e3, "k"}};
    for (const auto& [limit, name] : steps)
        if (x >= limit) {
            x /= limit;
            letter = QLatin1String(name);
        }
    QString text = values::NumberText(double(x)) + letter;
    while (text.startsWith(u' ')) text.remove(0, 1);
    return text;
}

std::optional<std::pair<QString, QString>> nearestPreferredValues(double r) {
    if (r <= 0) return std::nullopt;
    return std::pair{markedResistance(nearestPreferredValue(r, true)),
                     markedResistance(nearestPreferredValue(r, false))};
}

QString earlierMakerLine() {
    QString line = shell::makerLine();
    static const QRegularExpression year(QStringLiteral("\\d{4}(?!.*\\d{4})"));
    const QRegularExpressionMatch m = year.match(line);
    if (m.hasMatch()) line.replace(m.capturedStart(), 4, QString::number(m.captured().toInt() - 1));
    return line;
}

Outcome resistorColourCode(const Inputs& in) {
    const auto b = [&](int k) { return int(in.value(k - 1)); };
    const bool four = in.option == 0;
    const double r = colourCodeResistance(in.option, b(1), b(2), b(3), b(4));
    const QString tolerance = values::NumberText(double(b(four ? 4 : 5))).trimmed() + QStringLiteral("%");
    const auto preferred = nearestPreferredValues(r);
    Outcome out;
    out.results = {{four ? QStringLiteral("Four Band Resistor Value.") : QStringLiteral("Five Band Resistor Value."),
                    formatValue(Fmt::Resistance, r)},
                   {QString(), tolerance},
                   {QString(), preferred ? preferred->first : QString()},
                   {QString(), preferred ? preferred->second : QString()}};
    return out;
}

}  // namespace toolbox
