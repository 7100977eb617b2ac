// The 555 timer: astable, duty cycle and monostable pages with their worked calculations, and the monostable's
// output pulse on the two timers.
#include "topics/digital/Timer555.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diodes.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Switches.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/digital/DigitalFrame.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <QPoint>
#include <array>
#include <cmath>

namespace topics::digital {

namespace sym = drawing::symbols;
using values::CapacitanceText;
using values::FrequencyText;
using values::ResistanceText;
using values::TimeText;

// C1 swings between 1/3 and 2/3 of the supply, so each half-cycle lasts RC ln 2; 0.693 is the factor the worked
// lines write, and they work with it as written.
constexpr double kHalfCycleFactor = 0.693;

AstableTimes astableTimes(double r2, double vr1, double c1) {
    AstableTimes out{kHalfCycleFactor * (r2 + vr1) * c1, kHalfCycleFactor * vr1 * c1, std::nullopt};
    double f = 0;
    if (divideInto(f, 1, out.t1 + out.t2)) out.frequency = f;
    return out;
}

DutyCycle dutyCycle(double r2, double vr1, double c1) {
    DutyCycle out{kHalfCycleFactor * (r2 + vr1) * c1, kHalfCycleFactor * vr1 * c1, std::nullopt};
    const double sum = out.t1 + out.t2;
    if (sum != 0 && std::isfinite(out.t1 / sum)) out.percent = out.t1 / sum * 100;
    return out;
}

double monostableTime(double vr1, double c1) {
    return 1.1 * vr1 * c1;
}

bool astableWithin555(double periodSeconds) {
    return !(std::fabs(periodSeconds) < 2e-6);
}

bool pulseWithin555(double seconds) {
    return !(std::fabs(seconds) < 10e-6);
}

namespace {

constexpr const char* kName = "Timer555";
using W = Timer555;
constexpr int kCalcboxHeight = 148;

QString resistanceLabel(double ohms) {
    return ResistanceText(ohms);
}
// This circuit's duty cycle lies strictly between 50 % and 100 %: C1 always discharges for a while, and always
// through less resistance than it charges through. Two places would round a cycle within 0.005 % of either end to
// 50 % or 100 %, one the circuit never gives, so the text keeps the places that show it short of the end.
QString dutyPercentText(double percent, double shown) {
    if ((shown != 100 && shown != 50) || percent == shown) return values::GeneralText(shown);
    for (int places = 3; places <= 14; ++places) {
        const double rounded = vb::Val(QString::number(percent, 'f', places));
        if (rounded != shown) return values::GeneralText(rounded);
    }
    return values::GeneralText(percent);
}

QString capacitanceLabel(double farads) {
    return CapacitanceText(farads);
}

const ValueButton kR2{"Resistor R2", "Resistance.", &W::ResistorR2, resistanceLabel};
const ValueButton kVR1{"Variable VR1", "Resistance.", &W::VariableVR1, resistanceLabel};
const ValueButton kC1{"Capacitor C1", "Capacitance.", &W::CapacitorC1, capacitanceLabel};

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table = framePages(kName, {
                                                                 {.title = "Basic 555 Timer.",
                                                                  .tools = kCalculationTools,
                                                                  .triggers = kNoTriggers,
                                                                  .buttons = {kR2, kVR1, kC1},
                                                                  .calcboxHeight = kCalcboxHeight},
                                                                 {.title = "555 Timer Duty Cycle.",
                                                                  .tools = kCalculationTools,
                                                                  .triggers = kNoTriggers,
                                                                  .buttons = {kR2, kVR1, kC1},
                                                                  .calcboxHeight = kCalcboxHeight},
                                                                 {.title = "Monostable.",
                                                                  .tools = kCalculationTools,
                                                                  .triggers = {"Trigger"},
                                                                  .buttons = {kVR1, kC1},
                                                                  .calcboxHeight = kCalcboxHeight},
                                                             });
    return table;
}

Frame timerFrame() {
    Frame f = digitalFrame(kName);
    f.clearsCalcbox = true;
    return f;
}

void junctions(std::initializer_list<QPoint> points) {
    for (const QPoint& p : points) smallDot(p.x(), p.y(), 0);
}

// A variable resistor: the resistor body with its own "R" hidden under a white box.
void variableResistor(int x, int y, int colour) {
    resistorV(x, y, QString(), colour, 0);
    box(x + 10, y + 10, 10, 20, 15, true);
}


}  // namespace

Timer555::Timer555() : KitWindow(timerFrame()) {}

std::span<const Page> Timer555::pages() const {
    return pageTable();
}

void Timer555::createOwnControls(QWidget*) {
    const DigitalWindowInfo& w = digitalWindow(kName);
    layOutDigitalPanel(*this, w.layout);
    Timer1 = addTimer(QStringLiteral("Timer1"), w.timer1Ms, [this] { Timer1_Timer(); });
    Timer2 = addTimer(QStringLiteral("Timer2"), w.timer2Ms, [this] { Timer2_Timer(); });
}

void Timer555::presetDefaults(int) {
    ResistorR2 = 1000;
    VariableVR1 = 2000;
    CapacitorC1 = 0.0001;
    MonostableIdle = true;
    switchReleased_ = false;
}

// A resistor or capacitor outside the data sheet's working range is brought to its limit, with the range message:
// below the least value, or a charging resistance above the most the threshold input allows.
void Timer555::valueEntered(int page, int index) {
    const auto& buttons = currentPage().buttons;
    if (index < 0 || index >= int(buttons.size()) || !buttons[size_t(index)].value) return;
    double& value = this->*buttons[size_t(index)].value;
    const bool capacitor = &value == &CapacitorC1;
    limitEntered(value, capacitor ? kLeastTimingCapacitance : kLeastTimingResistance, 0);
    if (capacitor) return;
    // On the astable pages C1 charges through R2 and VR1 in series, on the monostable through VR1 alone.
    const bool series = page != MonostablePageNumber;
    const bool r2 = &value == &ResistorR2;
    const double other = series ? (r2 ? VariableVR1 : ResistorR2) : 0;
    const double most = kMostTimingResistance - other;
    if (!(std::fabs(value) > most)) return;
    // Held down to what its label shows (two decimals of its step), so the label, the message and the page name
    // the value in use: 16M less VR1's 2k is held at 15.99M, where 15.998M would read as 16M beside VR1's 2k.
    const double step = most >= 1e6 ? 1e6 : most >= 1e3 ? 1e3 : 1.0;
    value = std::floor(most / step * 100 + 1e-9) / 100 * step;
    relabel(*this, index, ResistanceText(value));
    const QString most555 = ResistanceText(kMostTimingResistance);
    forms::MsgBox(QStringLiteral("Your input value is out of range and has been restricted to ") +
                      ResistanceText(value) +
                      (series ? QStringLiteral(", so that R2 + VR1 is at most ") + most555 +
                                    QStringLiteral(": above it")
                              : QStringLiteral(": above ") + most555) +
                      QStringLiteral(" the 555's threshold input (up to 0.25") + micro() +
                      QStringLiteral("A) takes all of C1's charging current, and C1 never reaches 8V."),
                  forms::vbOKOnly, QStringLiteral("Input range limited."));
}

void Timer555::Trigger_Click(int) {
    shell::CurrentForm = this;
    MonostableIdle = false;
    switchReleased_ = false;
    results();
    // A click during a pulse starts it again: one pulse runs at a time.
    if (Timer2) Timer2->setEnabled(false);
    if (Timer1) Timer1->setEnabled(true);
}

void Timer555::Timer1_Timer() {
    drawing::XOffset = currentPage().xOffset;
    switchReleased_ = true;
    switchS1(false);
    if (Timer1) Timer1->setEnabled(false);
    if (Timer2) Timer2->setEnabled(true);
}

void Timer555::Timer2_Timer() {
    if (Timer1) Timer1->setEnabled(false);
    MonostableIdle = true;
    switchReleased_ = false;
    results();
    if (Timer2) Timer2->setEnabled(false);
}

void Timer555::drawPage(int page) {
    switch (page) {
        case AstablePageNumber:
            AstablePage();
            break;
        case DutyCyclePageNumber:
            DutyCyclePage();
            break;
        case MonostablePageNumber:
            MonostablePage();
            break;
        default:
            break;
    }
}

void Timer555::TheoryButton() {
    static const std::array<const char*, 4> kTheory[3] = {
        {"The 555 timer integrated circuit can be configured to operate as a mono-stable (single period) or astable "
         "(continuous) oscillator. The timing is set by R2, VR1 and C1, and VR1 adjusts the output frequency.",
         "At pin 3 (the output) is a square waveform with an ON and OFF duration of t1 and t2.",
         "To find the operating frequency we must first calculate the ON, OFF periods. These are then added and "
         "their reciprocal is the circuit output frequency.",
         nullptr},
        {"The output from pin 3 on the 555 timer is rarely a perfect square waveform, i.e. equal mark and space or "
         "ON, OFF ratios. The ratio of the ON time to the whole period is called the duty cycle; a duty cycle of 50% "
         "gives equal t1 and t2. In this circuit C1 charges through R2 and VR1 but discharges through VR1 alone, so "
         "t1 is always the longer and the duty cycle lies above 50%, coming closest to it when R2 is small beside "
         "VR1.",
         "The duty cycle is determined by the relationship between the two resistors R2 and VR1 charging C1. The "
         "formula shows you how it is calculated.",
         "C1 sets the length of the period but not the duty cycle, which is (R2 + VR1) / (R2 + 2VR1) whatever C1 "
         "is. Making R2 small beside VR1 brings it closer to 50%, though never down to it, and software such as "
         "this lets you quickly and easily see the effect of each resistor value.",
         "Tip. To appreciate the effect of the varying mark-space ratio avoid low resistor values."},
        {"When the 555 timer is configured as a mono-stable, it is a one shot operation where it can be used to time "
         "a specific event.",
         "The IC is triggered by taking pin 2 low via S1. C1 then charges through VR1 until it reaches 2/3 of the "
         "supply voltage, 8V, taking the period t set by VR1 and C1. (The Trigger button lights the LED for 1.3 "
         "seconds whatever t is worked out to be.)",
         "This point (2/3 supply volts) also causes the capacitor to discharge into pin 7, and the event is finished.",
         "Very long 'time delays' can be set by using large values for C1 and VR1 and/or cascading two or more of "
         "these ICs together, where the output of one triggers the pre-set period of the next. The output is TTL "
         "compatible and can sink or source up to 200mA."},
    };
    const int p = page();
    showTheory(p >= 0 && p < 3 ? kTheory[p] : std::array<const char*, 4>{});
}

// ---- Page 0 ----

void Timer555::AstablePage() {
    captionPage();
    const QString x = times();
    const AstableTimes t = astableTimes(ResistorR2, VariableVR1, CapacitorC1);

    text(300, 35, QStringLiteral("+12V"), 0);
    commands(170, 50,
             QStringLiteral("c0 r145 nd40 r50 nd40 r115 nr20 d20 bd40 d20 bd40 d30 bd25 d30 nr20 l140 nu65 l170 u25 "
                            "bu35 u30 bu55 r120 bd60 l25"));
    commands(471, 148, QStringLiteral("c0 nh5 ng5 l20 d20 r29 d10 l90 r20 u25 l20 bu40 r90"));
    box(290, 90, 100, 100, 11, true);
    box(290, 90, 100, 100, 4, false);
    text(325, 130, QStringLiteral("555"), 4, 10, true);
    labels({{"Out", 295, 100},
            {"Control", 295, 160},
            {"Reset      +VS", 305, 90},
            {"Discharge", 330, 107},
            {"Trigger", 345, 148},
            {"Threshold", 332, 170},
            {"Ground", 333, 179}},
           4, 7);
    labels({{"3", 280, 98}, {"5", 280, 158}}, 0, 7);
    labels({{"4                    8", 305, 78}, {"7", 395, 100}, {"2", 395, 140}, {"6", 395, 165}, {"1", 346, 192}}, 0,
           8);
    resistorV(170, 110, QStringLiteral("1"), 0, 1000);
    draw([] { sym::LedSymbol(170, 181, 12, QStringLiteral("LED.1")); });
    variableResistor(480, 120, 4);
    labels({{"Frequency", 500, 105}, {"Adjustment.", 500, 118}, {"VR1", 500, 140}}, 4, 8);
    text(500, 150, ResistanceText(VariableVR1), 4);
    resistorV(480, 58, QStringLiteral("2"), 6, ResistorR2);
    draw([&] { sym::VerticalCapacitorSymbol(480, 192, QStringLiteral("1"), 2, CapacitorC1); });
    junctions(
        {{315, 50}, {365, 50}, {480, 50}, {480, 113}, {410, 178}, {480, 168}, {480, 178}, {340, 255}, {480, 255}});
    // A frequency beyond the 555 is no result: the page shows the limit, the worked line the formula's value.
    const bool beyond = t.frequency && !astableWithin555(1 / *t.frequency);
    if (beyond) {
        text(350, 25, QStringLiteral("Output frequency: beyond a 555"), 4);
        text(350, 37, QStringLiteral("A 555 cannot run above about 500kHz."), 12);
    } else if (t.frequency) {
        text(350, 25, QStringLiteral("Output frequency = ") + FrequencyText(*t.frequency, 0), 4);
    }

    const int t1End =
        20 + text(20, 280, QStringLiteral("t1 = 0.693 ") + x + QStringLiteral(" (R2 + VR1) ") + x + QStringLiteral(" C1"),
                  1, 8, true);
    const int t2At = t1End + 30;
    const int t2End =
        t2At + text(t2At, 280, QStringLiteral("t2 = 0.693 ") + x + QStringLiteral(" VR1 ") + x + QStringLiteral(" C1"),
                    1, 8, true);
    fraction(t2End + 30, 280, QStringLiteral("f"), true, QStringLiteral("1"), QStringLiteral("t1 + t2"), 4, 8, true);

    // One cycle of the output, 100 units long.
    double k = 0;
    if (divideInto(k, 100, std::fabs(t.t1) + std::fabs(t.t2))) {
        const double w1 = k * t.t1, w2 = k * t.t2;
        line(0, 50, 80, 5, 0, 1);
        for (const QPointF& step :
             {QPointF(0, -20), QPointF(w1, 0), QPointF(0, 20), QPointF(w2, 0), QPointF(0, -20), QPointF(5, 0)})
            lineFromPen(double(step.x()), double(step.y()), 1);
        for (double mark : {55.0, 55 + w1, 55 + w1 + w2}) line(2, mark, 85, 0, 10, 1);
        text(int(std::nearbyint(w1 / 2 + 52)), 95, QStringLiteral("t1"), 1);
        text(int(std::nearbyint(w1 + 52 + w2 / 2)), 95, QStringLiteral("t2"), 1);
    }

    beginCalculation(*this);
    const int c = kCalculationColour;
    text(10, 25,
         QStringLiteral("t1 = 0.693 ") + x + QStringLiteral(" (") + N(ResistorR2) + QStringLiteral(" + ") +
             N(VariableVR1) + QStringLiteral(") ") + x + QStringLiteral(" ") + N(CapacitorC1) + QStringLiteral(" = ") +
             TimeText(t.t1),
         c);
    text(10, 50,
         QStringLiteral("t2 = 0.693 ") + x + QStringLiteral(" ") + N(VariableVR1) + QStringLiteral(" ") + x +
             QStringLiteral(" ") + N(CapacitorC1) + QStringLiteral(" = ") + TimeText(t.t2),
         c);
    if (t.frequency) {
        // The periods carry the digits the frequency needs as the line shows it, in its unit (1 / (1.573 + 0.05701)
        // is 613.36mHz, the frequency 613.49mHz).
        const QString shownFrequency = FrequencyText(*t.frequency, 0);
        const auto periods = workedFactorsUntil<2>(
            {t.t1, t.t2}, [](const std::array<double, 2>& p) { return 1 / (p[0] + p[1]); },
            [&](double worked) { return FrequencyText(worked, 0) == shownFrequency; }, 7);
        calculationFraction(75, QStringLiteral("f"), QStringLiteral("1"),
                            periods.texts[0] + QStringLiteral(" + ") + periods.texts[1],
                            QStringLiteral("= ") + FrequencyText(*t.frequency, 0));
        if (beyond) {
            text(10, 100, QStringLiteral("not reached: a 555 runs up to about 500kHz, its output taking"), c);
            text(10, 115, QStringLiteral("about 100ns to rise and to fall."), c);
        }
    }
}

// ---- Page 1 ----

void Timer555::DutyCyclePage() {
    captionPage();
    const QString x = times();
    const DutyCycle d = dutyCycle(ResistorR2, VariableVR1, CapacitorC1);

    text(20, 125, QStringLiteral("Output at 555 pin 3."), 0);
    draw([] { drawing::PrintTextVertically(23, 150, QStringLiteral("Volts"), 0, -1); });
    commands(40, 140, QStringLiteral("c0 d80 r525"));
    arrowUp(40, 140, 0, 8);
    arrowRight(565, 220, 0, 8);
    text(500, 225, QStringLiteral("Time"), 0);
    text(30, 40, QStringLiteral("R2 = ") + ResistanceText(ResistorR2), 12, 8, true);
    text(30, 60, QStringLiteral("VR1 = ") + ResistanceText(VariableVR1), 9, 8, true);
    text(30, 80, QStringLiteral("C1 = ") + CapacitanceText(CapacitorC1), 2, 8, true);
    text(260, 40, QStringLiteral("Period t1 = ") + TimeText(double(d.t1)), 5, 8, true);
    text(260, 60, QStringLiteral("Period t2 = ") + TimeText(double(d.t2)), 5, 8, true);

    // Two cycles of the output, 250 units each.
    const double T1 = 1000 * d.t1, T2 = 1000 * d.t2;
    double k = 0;
    if (divideInto(k, 250, double(std::fabs(T1) + std::fabs(T2)))) {
        const double w1 = k * double(T1), w2 = k * double(T2);
        line(0, 50, 220, 0, -40, 0);
        for (const QPointF& step : {QPointF(w1, 0), QPointF(0, 40), QPointF(w2, 0), QPointF(0, -40), QPointF(w1, 0),
                                    QPointF(0, 40), QPointF(w2, 0), QPointF(0, -40), QPointF(5, 0)})
            lineFromPen(double(step.x()), double(step.y()), 0);
        for (double mark : {50.0, 50 + w1, 50 + w1 + w2}) line(2, mark, 170, 0, -20, 5);
        horizontalDimension(50, 160, int(std::nearbyint(w1 / 2 - 2)), 5, QStringLiteral("t1"), true, true);
        // With R2 large beside VR1 the OFF time is too short for its label and arrowheads (R2 47k, VR1 2k leaves
        // it 10 units): the marks bound it, and "t2" stands just after them.
        const QString t2Label = QStringLiteral("t2");
        if (w2 >= kit::printedWidth(t2Label, 8) + 12)
            horizontalDimension(50 + w1, 160, int(std::nearbyint(w2 / 2 - 2)), 5, t2Label, true, true);
        else
            text(int(std::nearbyint(50 + w1 + w2 + 4)), 154, t2Label, 5);
        const auto underSegment = [&](double centre, double seconds) {
            const QString label = TimeText(seconds);
            const double half = kit::printedWidth(label, 8, true) / 2;
            text(int(std::nearbyint(centre - half)), 225, label, 4, 8, true);
        };
        underSegment(55 + w1 / 2, d.t1);
        underSegment(55 + w1 + w2 / 2, d.t2);
    }
    fraction(20, 270, QStringLiteral("Duty Cycle"), true, QStringLiteral("t1"), QStringLiteral("t1 + t2"), 1, 8, true);
    text(penX() + 10, 270, QStringLiteral(" ") + x + QStringLiteral(" 100"), 1, 8, true);
    text(260, 80,
         QStringLiteral("Mark - To - Space Ratio = ") +
             TimeText(d.t1) + QStringLiteral(" : ") + TimeText(d.t2),
         0, 8, true);
    if (!astableWithin555(d.t1 + d.t2)) {
        text(260, 100, QStringLiteral("A 555 cannot run above about 500kHz: its output takes"), 12);
        text(260, 112, QStringLiteral("about 100ns to rise and to fall."), 12);
    }

    beginCalculation(*this);
    const int c = kCalculationColour;
    // The periods carry the digits the percentage needs (0.103 over 0.173 would be 59.54%, not 59.51%).
    const auto periods = workedFactors<2>(
        {double(d.t1), double(d.t2)}, [](const std::array<double, 2>& p) { return p[0] / (p[0] + p[1]) * 100; },
        d.percent ? double(*d.percent) : 0.0);
    QString t1 = periods.texts[0], t2 = periods.texts[1];
    QString percent;
    if (d.percent) {
        const double shown = vb::Val(values::NumberText(double(*d.percent), 0));
        percent = dutyPercentText(*d.percent, shown);
        // A percentage kept to more places is worked from periods with the digits it needs in turn.
        const double s1 = periods.shown[0], s2 = periods.shown[1];
        const bool periodsGiveIt = dutyPercentText(s1 / (s1 + s2) * 100, shown) == percent;
        for (int digits = 5; !periodsGiveIt && digits <= 15; ++digits) {
            const QString a = QString::number(d.t1, 'G', digits), b = QString::number(d.t2, 'G', digits);
            const double sa = a.toDouble(), sb = b.toDouble();
            if (dutyPercentText(sa / (sa + sb) * 100, shown) == percent) {
                t1 = a;
                t2 = b;
                break;
            }
        }
    }
    fraction(10, 25, QStringLiteral("Duty Cycle"), true, t1, t1 + QStringLiteral(" + ") + t2, c);
    if (d.percent)
        text(penX() + 10, 25, QStringLiteral(" ") + x + QStringLiteral(" 100 = ") + percent + QStringLiteral("%"), c);
    // Periods a 555 cannot give: the cycle is the formula's, not the circuit's.
    if (!astableWithin555(d.t1 + d.t2))
        text(10, 55, QStringLiteral("not reached: these periods are shorter than a 555 can run."), c);
}

// ---- Page 2 ----

void Timer555::switchS1(bool closed) {
    draw([&] {
        int x = 480;
        sym::SidewaysPushToMakeSymbol(x, 200, closed ? -1 : 0, QStringLiteral("S1"));
    });
}

void Timer555::MonostablePage() {
    captionPage();
    const QString x = times();
    const double t = monostableTime(VariableVR1, CapacitorC1);

    text(200, 35, QStringLiteral("+12V"), 4, 8, true);
    commands(70, 50, QStringLiteral("c0 r175 nd40 r235 nr25 bd50 d100 bd20 d55 bl130"));
    commands(290, 170,
             QStringLiteral("c0 r40 bd105 nr151 l87 nu85 l173 u35 bu32 u35 nr120 u30 nr120 u20 bu40 u33 l25"));
    commands(290, 115, QStringLiteral("c0 nr60 bd30 nr190 br40 bd120 d10"));
    line(0, 350, 115, 0, -65, 0);
    box(190, 90, 100, 100, 11, true);
    box(190, 90, 100, 100, 9, false);
    text(225, 117, QStringLiteral("555"), 9, 10, true);
    labels({{"Discharge", 192, 132},
            {"Threshold", 192, 165},
            {"+VS", 225, 91},
            {"Reset", 255, 107},
            {"Trigger", 250, 146},
            {"Out", 268, 170},
            {"Ground", 223, 179}},
           9, 7);
    labels({{"7", 180, 130},
            {"6", 180, 161},
            {"8", 234, 77},
            {"4", 295, 102},
            {"2", 295, 133},
            {"3", 295, 159},
            {"1", 246, 192}},
           0, 8);
    resistorV(330, 170, QStringLiteral("1"), 8, 1000);
    resistorV(480, 50, QStringLiteral("2"), 6, 47000);
    variableResistor(70, 75, 9);
    commands(78, 102, QStringLiteral("c0 ne5 nf5 r20 d30 l27"));
    text(90, 70, QStringLiteral("VR1"), 9);
    text(90, 80, ResistanceText(VariableVR1), 9);
    draw([&] { sym::VerticalCapacitorSymbol(70, 200, QStringLiteral("1"), 2, CapacitorC1); });
    switchS1(!MonostableIdle && !switchReleased_);
    text(498, 220, QStringLiteral("Trigger"), 0);
    junctions({{70, 50},
               {245, 50},
               {350, 50},
               {480, 50},
               {480, 145},
               {70, 132},
               {70, 143},
               {243, 275},
               {330, 275},
               {70, 173}});
    text(300, 10, QStringLiteral("VR1 = ") + ResistanceText(VariableVR1), 9, 8, true);
    text(300, 25, QStringLiteral("C1 = ") + CapacitanceText(CapacitorC1), 2, 8, true);
    // A pulse shorter than a 555 gives is no result: the page shows the limit, the worked line the formula's value.
    const bool tooShort = !pulseWithin555(t);
    text(430, 25, tooShort ? QStringLiteral("Time t: below a 555") : QStringLiteral("Time t = ") + TimeText(t), 1, 8,
         true);
    if (tooShort) text(360, 290, QStringLiteral("A 555 gives no pulse below about 10µs."), 12);
    text(130, 290, QStringLiteral("t = 1.1 ") + x + QStringLiteral(" VR1 ") + x + QStringLiteral(" C1"), 1, 8, true);
    if (QPushButton* b = trigger(0)) b->setText(QStringLiteral("Trigger"));
    MonostableState();

    beginCalculation(*this);
    text(10, 25,
         QStringLiteral("t = 1.1 ") + x + QStringLiteral(" ") + N(VariableVR1) + QStringLiteral(" ") + x +
             QStringLiteral(" ") + N(CapacitorC1) + QStringLiteral(" = ") + TimeText(t),
         kCalculationColour);
    if (tooShort) text(10, 50, QStringLiteral("not given: a 555's shortest pulse is about 10µs."), kCalculationColour);
}

// The resting circuit discharges C1 into pin 7; while timing, C1 charges through VR1 and the output pulse shows.
void Timer555::MonostableState() {
    if (MonostableIdle) {
        draw([] { sym::LedSymbol(330, 217, 0, QStringLiteral("LED.1")); });
        commands(50, 260, QStringLiteral("c4 u110 r120"));
        arrowRight(170, 150, 4, 7);
        // The note ends clear of the ground pin's number "1" at x 246 on the same line, so it never reads "pin 71".
        const QString note = QStringLiteral("C1 discharging into pin 7");
        int left = 75;
        vb::skip([&] {
            drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(8), true);
            left = std::min(left, 242 - int(std::ceil(drawing::textWidth(note))));
        });
        text(left, 195, note, 4, 8, true);
        return;
    }
    draw([] { sym::LedSymbol(330, 217, 12, QStringLiteral("LED.1")); });
    line(0, 50, 80, 0, 170, 4);
    arrowDown(50, 250, 4, 7);
    text(100, 195, QStringLiteral("C1 charging via VR1"), 4, 8, true);
    commands(312, 163, QStringLiteral("c1 r5 u15 r68 d15 r25 "));
    horizontalDimension(321, 163, 30, 1, QStringLiteral("t"), true, true);
}

}  // namespace topics::digital
