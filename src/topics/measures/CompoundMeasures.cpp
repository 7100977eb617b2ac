// The compound measures window: six pages of one layout, a formula triangle with the result covered.
#include "topics/measures/CompoundMeasures.h"

#include "drawing/Arrows.h"
#include "drawing/Text.h"
#include "drawing/symbols/Diagrams.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Units.h"

#include <array>
#include <cmath>

namespace topics::measures {

namespace {

using namespace kit;
using values::DensityText;
using values::DistanceText;
using values::MassText;
using values::SpeedText;
using values::TimeText;
using values::VolumeText;

constexpr int kTopicNumber = 8;
constexpr double kYScale = 1.28;
constexpr int kCalcboxHeight = 134;

using C = CompoundMeasures;

const ValueButton kButtons[6][2] = {
    {{"Mass", "Weight.", &C::DensityPageMass, MassText}, {"Volume", "Volume.", &C::DensityPageVolume, VolumeText}},
    {{"Density", "Density.", &C::MassPageDensity, DensityText}, {"Volume", "Volume.", &C::MassPageVolume, VolumeText}},
    {{"Mass", "Weight.", &C::VolumePageMass, MassText}, {"Density", "Density.", &C::VolumePageDensity, DensityText}},
    {{"Distance", "Distance.", &C::SpeedPageDistance, DistanceText}, {"Time", "Time.", &C::SpeedPageTime, TimeText}},
    {{"Speed", "Speed.", &C::DistancePageSpeed, SpeedText}, {"Time", "Time.", &C::DistancePageTime, TimeText}},
    {{"Distance", "Distance.", &C::TimePageDistance, DistanceText}, {"Speed", "Speed.", &C::TimePageSpeed, SpeedText}},
};

const Page kPages[] = {
    measuresPage("Density.", {kButtons[0][0], kButtons[0][1]}, kYScale, kCalcboxHeight),
    measuresPage("Mass.", {kButtons[1][0], kButtons[1][1]}, kYScale, kCalcboxHeight),
    measuresPage("Volume.", {kButtons[2][0], kButtons[2][1]}, kYScale, kCalcboxHeight),
    measuresPage("Speed.", {kButtons[3][0], kButtons[3][1]}, kYScale, kCalcboxHeight),
    measuresPage("Distance.", {kButtons[4][0], kButtons[4][1]}, kYScale, kCalcboxHeight),
    measuresPage("Time.", {kButtons[5][0], kButtons[5][1]}, kYScale, kCalcboxHeight),
};

const TheoryNotes kMassNotes = {
    "Compound measures are measures with two or more variables. Cover the resultant in the formula triangle and the "
    "triangle exposes the formula to use.",
    "Density is the mass contained within each unit of volume, how heavy a material is for its size: a piece of "
    "lead is much heavier than a block of plastic of the same size. It is measured in grams per centimetre cubed (g/cm\xc2\xb3) and found by "
    "dividing the mass by the volume.",
    "Mass is the quantity of matter in an object, measured in grams. It is the product of the density and the "
    "volume.",
    "Volume is the space an object occupies. It is found by dividing the mass by the density."};
const TheoryNotes kSpeedNotes = {
    "Compound measures are measures with two or more variables. Cover the result variable in the formula triangle "
    "and the triangle leaves the required formula.",
    "Speed is the rate of travelling, measured in miles per hour (mph) or kilometres per hour (kph). It is found by "
    "dividing the distance by the time taken.",
    "Distance is the length covered, measured in miles here. It is the product of the speed and the time.",
    "Time is the total period the object is moving. It is found by dividing the distance by the speed."};
const TheoryNotes kTheory[] = {kMassNotes, kMassNotes, kMassNotes, kSpeedNotes, kSpeedNotes, kSpeedNotes};

const MeasuresTable kTable{.frame = measuresFrame("CompoundMeasures", kTopicNumber, "COMPOUND MEASURES", kYScale),
                           .pages = kPages,
                           .theory = kTheory,
                           .limits = {}};

enum class Operation { Divide, Multiply };

// One page: the result and the two quantities it is found from, how it is shown, its example.
struct CompoundRow {
    const char* result;
    const char* first;
    const char* second;
    Operation operation;
    int resultColour;
    int ruleColour;
    bool speeds;  // density, mass and volume or speed, distance and time
    int covered;  // the covered letter of the triangle: 0 top, 1 left, 2 right
    const char* firstLabel;
    int firstColour;
    const char* secondLabel;
    int secondColour;
    const char* letters[3];  // the result letter, then the two given ones
    const char* example;
    const char* formula;
};

QString op(Operation o) {
    return vb::Chr(o == Operation::Divide ? 247 : 215);
}

const CompoundRow kRows[6] = {
    {"Density",
     "Mass",
     "Volume",
     Operation::Divide,
     1,
     13,
     false,
     1,
     "Mass = ",
     4,
     "Volume = ",
     2,
     {"D", "M", "V"},
     "Mass a = 22.5 : Volume b = 72.6",
     "a / b"},
    {"Mass",
     "Density",
     "Volume",
     Operation::Multiply,
     4,
     11,
     false,
     0,
     "Density = ",
     1,
     "Volume = ",
     2,
     {"M", "D", "V"},
     "Density a = 32.3 : Volume b = 12.6",
     "a \xc3\x97 b"},
    {"Volume",
     "Mass",
     "Density",
     Operation::Divide,
     2,
     13,
     false,
     2,
     "Mass = ",
     4,
     "Density = ",
     1,
     {"V", "M", "D"},
     "Mass a = 42.5 : Density b = 12.3",
     "a / b"},
    {"Speed",
     "Distance",
     "Time",
     Operation::Divide,
     1,
     14,
     true,
     1,
     "Distance = ",
     4,
     "Time = ",
     2,
     {"S", "D", "T"},
     "Distance a = 256 : Time b = 12300",
     "a / (b / 3600)"},
    {"Distance",
     "Speed",
     "Time",
     Operation::Multiply,
     4,
     11,
     true,
     0,
     "S = ",
     1,
     "T = ",
     2,
     {"D", "S", "T"},
     "Speed a = 32.3 : Time b = 12.6",
     "a \xc3\x97 (b / 3600)"},
    // Every value takes its letter's colour in the triangle: D red, S blue, T green.
    {"Time",
     "Distance",
     "Speed",
     Operation::Divide,
     2,
     13,
     true,
     2,
     "Distance = ",
     4,
     "Speed = ",
     1,
     {"T", "D", "S"},
     "Distance a = 40 : Speed b = 25",
     "a / b"},
};

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

CompoundMeasures::CompoundMeasures() : MeasuresWindow(kTable) {}

void CompoundMeasures::presetDefaults(int) {
    DensityPageMass = 70;
    DensityPageVolume = 35;
    MassPageDensity = 15.36;
    MassPageVolume = 12.5;
    VolumePageMass = 19.55;
    VolumePageDensity = 23.36;
    SpeedPageDistance = 125;
    SpeedPageTime = 12560;
    DistancePageSpeed = 65;
    DistancePageTime = 2500;
    TimePageDistance = 560;
    TimePageSpeed = 55;
}

void CompoundMeasures::setUpPage(int) {
    // The graph window closes on every set-up; no page of this window has a graph.
    const bool graph = shell::ToolbarGraph;
    shell::ToolbarGraph = false;
    shell::closeWindow(QStringLiteral("Plotform"));
    shell::ToolbarGraph = graph;
}

void CompoundMeasures::drawPage(int page) {
    shell::PlotWindow* plot = shell::plotWindow();
    vb::skip([&] {
        if (!plot->isLoaded()) plot->load();
        if (plot->Picture1) plot->Picture1->Cls();
    });
    if (page >= 0 && page < 6) compoundPage(page);
    drawnMassPageDensity_ = MassPageDensity;
    drawnVolumePageDensity_ = VolumePageDensity;
}

void CompoundMeasures::valueEntered(int page, int index) {
    MeasuresWindow::valueEntered(page, index);
    double* density = page == 1 && index == 0   ? &MassPageDensity
                      : page == 2 && index == 1 ? &VolumePageDensity
                                                : nullptr;
    if (!density || *density > 0) return;
    forms::MsgBox(QStringLiteral("Your input value is out of range and must be greater than 0"), forms::vbOKOnly,
                  QStringLiteral("Input range limited."));
    *density = page == 1 ? drawnMassPageDensity_ : drawnVolumePageDensity_;
    kit::relabel(*this, index, DensityText(*density));
}

void CompoundMeasures::Picture1_Click() {
    MeasuresWindow::Picture1_Click();
    shell::hideWindow(QStringLiteral("Plotform"));
}

void CompoundMeasures::compoundPage(int page) {
    captionPage();
    const CompoundRow& row = kRows[page];
    const double a = this->*kButtons[page][0].value, b = this->*kButtons[page][1].value;
    // The result in its own unit; none when a divisor is 0 or it is not finite. The speed pages work in hours.
    double result = 0, hours = 0, shownDivisor = b;
    bool found = false;
    switch (page) {
        case 0:
        case 2:
            found = divideInto(result, a, b);
            break;
        case 1:
            result = a * b;
            found = std::isfinite(result);
            break;
        case 3:
            shownDivisor = b / 3600;
            found = divideInto(result, a, shownDivisor);
            break;
        case 4:
            result = (b / 3600) * a;
            found = std::isfinite(result);
            break;
        case 5:
            found = divideInto(hours, a, b);
            result = hours * 3600;
            found = found && std::isfinite(result);
            break;
        default:
            break;
    }
    const Formatter resultText = page == 0   ? DensityText
                                 : page == 1 ? MassText
                                 : page == 2 ? VolumeText
                                 : page == 3 ? SpeedText
                                 : page == 4 ? DistanceText
                                             : TimeText;

    text(50, 20, u8(row.result) + " = " + u8(row.first) + " " + op(row.operation) + " " + u8(row.second),
         row.resultColour, 8, true);
    draw([&] { drawing::DrawSeparatorLine(50, row.ruleColour); });
    draw([&] { drawing::DrawSeparatorLine(220, row.ruleColour); });
    draw([&] {
        if (row.speeds)
            drawing::symbols::FormulaTriangle(150, 80, "D", "S", "T", 4, 1, 2, row.covered);
        else
            drawing::symbols::FormulaTriangle(150, 80, "M", "D", "V", 4, 1, 2, row.covered);
    });
    text(360, 80, u8(row.firstLabel) + kButtons[page][0].format(a), row.firstColour, 10, true);
    text(360, 105, u8(row.secondLabel) + kButtons[page][1].format(b), row.secondColour, 10, true);
    const QString letter = u8(row.letters[0]), first = u8(row.letters[1]), second = u8(row.letters[2]);
    // A division by nothing: a distance at no speed or in no time is infinite, a mass over no volume or density
    // cannot be worked, and neither can nothing over nothing.
    const bool divides = row.operation == Operation::Divide;
    const QString failed = divides && (page == 3 || page == 5) && a != 0 ? infiniteResult() : notWorked();
    const bool infinite = failed == infiniteResult();
    // The picture's large letters leave room for the short form of the words.
    const QString shown = found      ? QStringLiteral(" = ") + resultText(result)
                          : infinite ? QStringLiteral(" ") + failed
                                     : QStringLiteral(" cannot be worked");
    if (row.operation == Operation::Divide) {
        const int end = fraction(360, 160, letter, true, first, second, row.resultColour, 10, true);
        text(end + 10, 160, shown, row.resultColour, 10, true);
    } else {
        text(360, 160, letter + " = " + first + " " + times() + " " + second + shown, row.resultColour, 10, true);
    }
    if (page == 3 || page == 4) {
        text(380, 10, QStringLiteral("1 minute = 60 seconds"), 0);
        text(380, 25, QStringLiteral("1 hour = 3600 seconds."), 0);
    }
    exampleBlock({{50, 230, QStringLiteral("Examples."), true},
                  {50, 250, u8(row.example)},
                  {50, 270, QStringLiteral("Equation Editor."), true},
                  {50, 290, u8(row.formula)}});
    if (row.speeds) {
        fraction(350, 240, QStringLiteral("Average speed"), true, QStringLiteral("Total distance travelled"),
                 QStringLiteral("Time taken"), 1);
        fraction(350, 270, QStringLiteral("Time taken"), true, QStringLiteral("Total distance travelled"),
                 QStringLiteral("Average speed"), 2);
        text(350, 300, QStringLiteral("Total distance travelled = average speed ") + times() + " time taken", 4);
    }

    // The worked line; its result part is left out when there is no result. Its factors carry the digits the
    // result needs (125 / 3.489 = 35.83, not 125 / 3.49).
    beginCalculation(*this);
    using Two = std::array<double, 2>;
    const double worked = page == 5 ? hours : result;
    // The result as the line shows it, plain and in its unit (a time in hours, then in seconds).
    const QString resultShown = resultText(result);
    const double unitScale = page == 5 ? 3600 : 1;
    // The worked number carries the digits its result in the unit needs: 0.945 would read as 0.95g where the mass
    // is 0.94g, and 0.429 hours as 25.74mins where the time is 25.71mins.
    QString workedShown = N(worked);
    for (int figures = 4;
         found && figures <= 15 && resultText(workedShown.toDouble() * unitScale) != resultShown; ++figures)
        workedShown = QString::number(worked, 'g', figures).toUpper();
    const auto gives = [&](double w) { return readsAsN(w, workedShown) && resultText(w * unitScale) == resultShown; };
    const auto through = [page](const Two& f) {
        if (page == 1) return f[0] * f[1];
        if (page == 3) return f[0] / (f[1] / 3600);
        if (page == 4) return f[0] * (f[1] / 3600);
        return f[0] / f[1];
    };
    auto factors = workedFactorsUntil<2>({a, b}, through, gives, 7);
    // A divisor in exponent form (2.27778E-06 hours) takes the significant figures the result needs.
    for (int figures = 7; figures <= 15 && factors.texts[1].contains(QLatin1Char('E')) &&
                          !gives(through({factors.shown[0], factors.texts[1].toDouble()}));
         ++figures)
        factors.texts[1] = QString::number(b, 'E', figures - 1);
    const QString& firstFactor = factors.texts[0];
    const QString& secondFactor = factors.texts[1];
    // The time page works in hours; where the result reads in minutes or seconds the hours are named, so that
    // 1 / 60 = 0.0167 hours = 1mins does not read as 0.0167 equal to 1.
    const QString workedUnit =
        page == 5 && !resultShown.endsWith(QStringLiteral("hours")) ? QStringLiteral(" hours") : QString();
    const QString tail =
        found ? QStringLiteral("= ") + workedShown + workedUnit + " = " + resultText(result) : failed;
    switch (page) {
        case 1:
            workedLine(10, 30,
                       "M = " + firstFactor + " " + times() + " " + secondFactor +
                           (found ? " = " + workedShown + " = " + MassText(result) : ""),
                       kCalculationColour);
            break;
        case 3:
            // The time is held in seconds and the speed worked in hours: the line shows the conversion.
            workedLine(10, 30,
                       "S = " + firstFactor + " / (" + secondFactor + " / 3600) " + tail,
                       kCalculationColour);
            break;
        case 4:
            workedLine(10, 30,
                       "D = " + firstFactor + " " + times() + " (" + secondFactor + " / 3600)" +
                           (found ? " = " + workedShown + " = " + DistanceText(result) : ""),
                       kCalculationColour);
            break;
        default:
            calculationFraction(30, letter, firstFactor, secondFactor, tail);
            break;
    }
}

}  // namespace topics::measures
