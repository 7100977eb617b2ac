// The variable-voltages window: steady, switched, slider-varied and alternating DC voltages with output plots.
#include "topics/dc/VariableVoltages.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Switches.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/dc/DcCommon.h"
#include "topics/kit/Controls.h"
#include "values/Formatting.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace topics::dc {

using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 7;
constexpr int kPages = 4;
constexpr int kInputs = 4;
constexpr int kPageXOffset = 60;
constexpr double kYScale = 1.28;
constexpr double kDefaultBattery = 6;
constexpr double kDefaultTrack = 47;
constexpr int kSliderMax = 47;
constexpr int kSliderMiddle = 23;
// The switched waveform starts again after this many operations of S1.
constexpr int kWaveSteps = 11;
constexpr int kTraceStep = 5;
constexpr int kTraceMaxStep = 250;
// The largest swing of the alternating trace from its zero line.
constexpr double kTracePeak = 90;

// The battery's largest value and whether the slider shows, by page.
struct PageSetup {
    double limit;
    bool slider;
};
const PageSetup kPageSetups[kPages] = {{9, false}, {0, false}, {12, true}, {12, true}};

const ValueButton kBattery{"Battery Voltage", "Positive Voltage.", &VariableVoltages::BatteryVoltage,
                           values::VoltageText};
const Page kPageTable[kPages] = {
    {.title = "DC Voltage.", .triggers = kNoTriggers, .buttons = {kBattery}, .xOffset = kPageXOffset},
    {.title = "Switching a DC Voltage.", .triggers = {"Press S1"}, .xOffset = kPageXOffset},
    {.title = "Variable DC Voltage.", .triggers = kNoTriggers, .buttons = {kBattery}, .xOffset = kPageXOffset},
    {.title = "Alternating DC Voltage.", .triggers = kNoTriggers, .buttons = {kBattery}, .xOffset = kPageXOffset},
};

// The waveform of k switch operations: alternately up to the high level and down to the low level, 25 on each.
QString waveform(int k) {
    QString s = QStringLiteral("c12");
    for (int i = 0; i < k; ++i) s += i % 2 == 0 ? QStringLiteral(" u120 r25") : QStringLiteral(" d120 r25");
    return s;
}

}  // namespace

VariableVoltages::VariableVoltages()
    : KitWindow({.name = "VariableVoltages",
                 .topicNumber = kTopicNumber,
                 .heading = "VARIABLE VOLTAGES",
                 .triggers = 1,
                 .inputs = kInputs,
                 .yScaleAfter = kYScale}) {}

std::span<const Page> VariableVoltages::pages() const {
    return kPageTable;
}

void VariableVoltages::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
    // Change comes when the thumb is let go, as the trace wants one segment per move.
    Slider1 = addSlider(*this, Panel3D1, QStringLiteral("Slider1"), Qt::Horizontal, 0, kSliderMax,
                        {[this] { Slider1_Change(); }, {}, {}});
    Slider1->setGeometry(400, 32, 201, 25);
    Label1 = new QLabel(QStringLiteral("VR1"), Panel3D1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(416, 16, 41, 17);
    Label2 = new QLabel(Panel3D1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(464, 8, 81, 25);
    Label2->setFrameShape(QFrame::Box);
    Label2->setAlignment(Qt::AlignCenter);
}

void VariableVoltages::presetDefaults(int) {
    BatteryVoltage = kDefaultBattery;
    VariableResistance = kDefaultTrack;
    SwitchClosed = 0;
    PressCount = 0;
}

void VariableVoltages::setUpPage(int page) {
    vb::skip([&] { Label2->setText(QString()); });
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Slider1)})
        if (w) w->setVisible(kPageSetups[page].slider);
    if (page == 2) {
        setSliderValue(0);
        setLabel2Background(12);
        vb::skip([&] { Label2->setText(QStringLiteral("0R")); });
    }
    if (page == 3) setLabel2Background(1);
}

void VariableVoltages::drawPage(int page) {
    switch (page) {
    case 0: vb::skip([&] { ConstantVoltagePage(); }); break;
    case 1: vb::skip([&] { SwitchedVoltagePage(); }); break;
    case 2: vb::skip([&] { VariableVoltagePage(); }); break;
    case 3: vb::skip([&] { AlternatingVoltagePage(); }); break;
    }
}

void VariableVoltages::TheoryButton() {
    shell::CurrentForm = this;
    vb::skip([&] { shell::theoryWindow()->setCaption(Caption()); });
    QString* texts[4] = {&shell::TheoryText1, &shell::TheoryText2, &shell::TheoryText3, &shell::TheoryText4};
    for (QString* t : texts) t->clear();
    static const char* const kTheory[kPages][4] = {
        {"A DC voltage is constant over time. Its range is set by the battery, which could just as well be a "
         "regulated DC power supply.",
         "The lamp glows brighter as the battery voltage rises, but stays at the same brightness while the voltage "
         "is constant.",
         "", ""},
        {"Closing the switch puts the voltage across the lamp filament, so that it lights. Operating the switch "
         "turns the lamp on and off as the voltage and current come and go.",
         "In a practical circuit the on and off periods would not be as constant as shown.",
         "The output is a square waveform. The ON period is called the mark and the OFF period the space; timing "
         "circuits that make such waveforms come later.",
         ""},
        {"A variable resistor across the battery lets the output voltage vary over time. The output changes "
         "gradually between slider positions; it is not switched.",
         "The variable resistor is a voltage divider: the slider splits the track into two resistor sections. "
         "Changing the resistor's value changes the battery current, which Ohm's law gives.",
         "Variable resistors are linear, as here, or logarithmic, with very small changes of resistance at one end "
         "of the track and very large ones at the other.",
         "Logarithmic resistors were mostly used as volume controls and have largely given way to DC-controlled "
         "circuits."},
        {"A variable resistor can simulate an AC waveform, one that goes above and below the zero-volt line. The "
         "battery potentials set the largest swings.",
         "Note the polarity of the batteries at their junction and of the slider. What would unequal battery "
         "voltages do to the waveform?",
         "", ""},
    };
    const int p = page();
    for (int i = 0; i < 4; ++i) *texts[i] = QString::fromUtf8(kTheory[p][i]);
}

void VariableVoltages::ConstantVoltagePage() {
    writeCaption(0);
    const double v = BatteryVoltage;
    draw([] {
        int y = 110;
        drawing::symbols::BatterySymbol(70, y, 4, -1);
    });
    commands(70, 120, QStringLiteral("c0 U50 R180 D58 bd25 d59 L180 U50"));
    draw([&] { drawing::symbols::LampSymbol(250, 140, v != 0 ? 14 : 15); });
    line(0, 270, 70, 40, 0, 0);
    line(0, 270, 210, 40, 0, 0);
    draw([] { drawing::DrawVerticalDimension(290, 210, 62, 12, 0, QStringLiteral("Vo"), -1, -1); });
    commands(330, 76, QStringLiteral("c12 d135 c5 r210"));
    draw([] { drawing::DrawArrowheadUp(330, 76, 12, 7); });
    draw([] { drawing::DrawArrowheadRight(548, 211, 5, 7); });
    text(310, 85, QStringLiteral("Vo"), 12);
    text(500, 215, QStringLiteral("TIME"), 5);
    // 15 units a volt above the time axis.
    draw([&] {
        const int level = vb::cint(210.0 - 15.0 * double(v));
        drawing::DrawLine(12, 330, double(level), drawing::Relative, 210, 0, 2, drawing::kLine);
    });
    text(15, 150, VoltageText(v), 4, 8, true);
}

void VariableVoltages::SwitchedVoltagePage() {
    writeCaption(1);
    draw([] {
        int y = 110;
        drawing::symbols::BatterySymbol(70, y, 4, -1);
    });
    commands(70, 120, QStringLiteral("c0 U50 R45 br20 r45 D58 bd25 d58 L110 U49"));
    int lamp = 15;
    if (SwitchClosed) {
        lamp = 14;
        draw([&] { Trigger.at(0)->setText(QStringLiteral("Open S1")); });
    } else {
        draw([&] { Trigger.at(0)->setText(QStringLiteral("Close S1")); });
    }
    draw([&] { drawing::symbols::PushToMakeSymbol(110, 55, SwitchClosed, QStringLiteral("S1")); });
    draw([&] { drawing::symbols::LampSymbol(180, 140, lamp); });
    line(0, 200, 70, 40, 0, 8);
    line(0, 200, 210, 40, 0, 8);
    draw([] { drawing::DrawVerticalDimension(220, 210, 62, 12, 0, QStringLiteral("Vo"), -1, -1); });
    commands(280, 76, QStringLiteral("c0 d135 r280"));
    draw([] { drawing::DrawArrowheadUp(280, 76, 0, 7); });
    draw([] { drawing::DrawArrowheadRight(560, 211, 0, 7); });
    text(260, 75, QStringLiteral("Vo"), 12);
    text(530, 215, QStringLiteral("TIME"), 8);
    text(245, 90, QStringLiteral("HIGH"), 12);
    text(245, 200, QStringLiteral("LOW"), 12);
    text(300, 240, QStringLiteral("Waveform generated from"), 2, 8, true);
    text(300, 255, QStringLiteral("switch ON/OFF action."), 2, 8, true);
    if (PressCount > 0) commands(280, 211, waveform(std::min(PressCount, kWaveSteps)));
    // The page always runs with the default battery.
    text(15, 150, QStringLiteral("6V"), 4, 8, true);
}

void VariableVoltages::VariableVoltagePage() {
    writeCaption(2);
    TraceStarted = false;
    const double v = BatteryVoltage;
    text(-20, 240, QStringLiteral("Battery Voltage = ") + VoltageText(v), 4, 8, true);
    text(-20, 260, QStringLiteral("Variable Resistance = ") + ResistanceText(VariableResistance), 2, 8, true);
    draw([] {
        int y = 110;
        drawing::symbols::BatterySymbol(70, y, 4, -1);
    });
    text(90, 135, VoltageText(v), 4);
    commands(70, 120, QStringLiteral("c0 U50 R110 D50 bd40 d51 r30 l30 L110 U50"));
    text(135, 135, QStringLiteral("VR1"), 2);
    draw([] { drawing::symbols::VerticalResistorSymbol(180, 112, QString(), 15, 0); });
    drawWiper(false, Slider1 ? Slider1->value() : 0);
    draw([] { drawing::DrawSmallDot(180, 211, 0); });
    draw([] { drawing::DrawDot(215, 140, 4); });
    draw([] { drawing::DrawDot(215, 210, 4); });
    commands(280, 66, QStringLiteral("c0 d135 r280"));
    draw([] { drawing::DrawArrowheadUp(280, 66, 0, 7); });
    draw([] { drawing::DrawArrowheadRight(560, 201, 0, 7); });
    text(530, 205, QStringLiteral("TIME"), 8);
    text(260, 45, QStringLiteral("+Vout"), 1);
    text(300, 240, QStringLiteral("VR1 slider position produces"), 8, 8, true);
    text(300, 255, QStringLiteral("output waveform."), 8, 8, true);
}

void VariableVoltages::AlternatingVoltagePage() {
    writeCaption(3);
    TraceStarted = false;
    setSliderValue(kSliderMiddle);
    const double v = BatteryVoltage;
    text(-20, 240, QStringLiteral("Battery Voltage = ") + VoltageText(v), 4, 8, true);
    text(-20, 260, QStringLiteral("Variable Resistance = ") + ResistanceText(VariableResistance), 2, 8, true);
    draw([] {
        int y = 80;
        drawing::symbols::BatterySymbol(70, y, 4, -1);
    });
    draw([] {
        int y = 155;
        drawing::symbols::BatterySymbol(70, y, 4, -1);
    });
    commands(70, 80, QStringLiteral("c0 U15 R110 D50 bd45 d60 L110 U18 bu43 u36 d18 r35 br30 r29"));
    draw([] { drawing::DrawSmallDot(70, 141, 0); });
    text(140, 120, QStringLiteral("VR1"), 12);
    draw([] { drawing::symbols::VerticalResistorSymbol(180, 114, QString(), 15, 0); });
    drawWiper(true, kSliderMiddle);
    draw([] { drawing::DrawDot(107, 141, 1); });
    draw([] { drawing::DrawDot(132, 141, 1); });
    text(103, 146, QStringLiteral("Output"), 1);
    // The battery potentials stand far enough left that a two-decimal voltage keeps clear of the wire.
    text(5, 62, QStringLiteral("+") + VoltageText(v), 4);
    text(5, 210, QStringLiteral("-") + VoltageText(v), 4);
    text(45, 140, QStringLiteral("0V"), 0);
    line(0, 280, 46, 0, 200, 0);
    line(0, 280, 140, 285, 0, 0);
    draw([] { drawing::DrawArrowheadUp(280, 40, 0, 7); });
    draw([] { drawing::DrawArrowheadRight(565, 140, 0, 7); });
    draw([] { drawing::DrawArrowheadDown(280, 250, 0, 7); });
    text(530, 150, QStringLiteral("TIME"), 0);
    text(255, 135, QStringLiteral("Vo"), 1);
    text(255, 55, QStringLiteral("(+)"), 8, 8, true);
    text(260, 215, QStringLiteral("(-)"), 8, 8, true);
    text(300, 270, QStringLiteral("Alternating ") + vb::Chr(177) + QStringLiteral("V output waveform."), 1, 8, true);
}

// The wiper stands on the track where the slider is: at the track's 0 V end (bottom) for position 0 and at its
// top for the whole track. Its old place is cleared first, so moving the slider moves the arrow.
void VariableVoltages::drawWiper(bool alternating, int position) {
    const double fraction = std::clamp(double(position) / kSliderMax, 0.0, 1.0);
    if (alternating) {
        // The track runs from y 126 to 158; the output wire comes in from the left at y 141 and turns clear of
        // the "VR1" label.
        const double y = 155.0 - 26.0 * fraction;
        // The cleared strip takes in the arrowhead's upper half at the top of the track too.
        box(0, 163, 125, 8, 35, 15, drawing::kFilledBox);
        line(0, 164, 141, 0, y - 141, 0);
        line(0, 164, y, 6, 0, 0);
        draw([&] { drawing::DrawArrowheadRight(170, vb::cint(y), 0, 7); });
    } else {
        // The track runs from y 124 to 156; the output terminal is at (215, 140).
        const double y = 153.0 - 26.0 * fraction;
        box(0, 189, 125, 22, 31, 15, drawing::kFilledBox);
        line(0, 190, y, 15, 0, 0);
        line(0, 205, y, 0, 140 - y, 0);
        line(0, 205, 140, 8, 0, 0);
        draw([&] { drawing::DrawArrowheadLeft(190, vb::cint(y), 0, 6); });
    }
}

void VariableVoltages::writeCaption(int page) {
    captionPage(QString::fromUtf8(kPageTable[page].title));
}

void VariableVoltages::setSliderValue(int value) {
    if (!Slider1) return;
    // A value set by the page is no move of the wiper: it draws no trace segment.
    const QSignalBlocker blocker(Slider1);
    Slider1->setValue(value);
}

void VariableVoltages::setLabel2Background(int colour) {
    if (!Label2) return;
    Label2->setStyleSheet(QStringLiteral("background-color: %1; color: white;").arg(drawing::colourOf(colour).name()));
}

void VariableVoltages::Slider1_Change() {
    if (!isLoaded() || !Picture1 || !Slider1) return;
    // The trace belongs on this window's picture, whatever was drawn on last.
    drawing::CurrentPicture = Picture1.data();
    drawing::XOffset = kPageXOffset;
    drawing::YScale = kYScale;
    TracePoint[0] = std::min(TracePoint[0] + kTraceStep, kTraceMaxStep);
    {
        const QSignalBlocker blocker(Slider1);
        Slider1->setRange(0, kSliderMax);
    }
    const int page = this->page();
    if (page != 2 && page != 3) {
        Label2->setText(QString());
        return;
    }
    const bool alternating = page == 3;
    const double v = BatteryVoltage;
    // The alternating trace is 10 units a volt, fewer for a battery above 9 V, so both peaks stay on the Vo axis,
    // which reaches 94 units above its zero line.
    const double perVolt = alternating && v > kTracePeak / 10 ? kTracePeak / v : 10.0;
    if (!TraceStarted) {
        TracePoint[0] = 0;
        TracePoint[1] = 0;
        // The trace starts from the output at the wiper's opening place, the middle of the track on the alternating
        // page and its 0 V end on the variable one.
        const double opening = alternating && VariableResistance != 0 ? v / VariableResistance * kSliderMiddle : 0;
        TracePoint[3] = vb::cint(-2.0 * perVolt * opening);
        TraceStarted = true;
    }
    const int base = alternating ? vb::cint(140.0 + perVolt * double(v)) : 200;
    const int p = Slider1->value();
    drawWiper(alternating, p);
    const QString position = ResistanceText(double(p));
    // Each value line is cleared from where it starts, so the new value never prints over the old one.
    const int textX = alternating ? -20 : 20;
    box(0, double(textX - 1), 280, 200, 20, 15, drawing::kFilledBox);
    text(textX, 280, QStringLiteral("VR1 slider position = ") + position, alternating ? 12 : 1, 8, true);
    double vout = 0, tap = 0;
    if (VariableResistance != 0) {
        tap = v / VariableResistance * double(p);
        vout = alternating ? (tap - v / 2) * 2 : tap;
    }
    OutputVoltageText = VoltageText(vout);
    if (!alternating) {
        box(0, 205, 170, 73, 11, 15, drawing::kFilledBox);
        draw([&] { drawing::DrawVerticalDimension(215, 206, 24, 12, 0, OutputVoltageText, 0, -1); });
    }
    box(0, double(textX - 1), 300, 250, 20, 15, drawing::kFilledBox);
    text(textX, 300, QStringLiteral("Voltage output = ") + OutputVoltageText, alternating ? 1 : 12, 8, true);
    TracePoint[2] = vb::cint(alternating ? -2.0 * perVolt * double(tap) : -10.0 * double(vout));
    lineTo(0, double(280 + TracePoint[1]), double(base + TracePoint[3]), double(280 + TracePoint[0]),
           double(base + TracePoint[2]), alternating ? 1 : 12);
    TracePoint[1] = TracePoint[0];
    TracePoint[3] = TracePoint[2];
    line(0, 280, 200, 0, -135, 0);
    Label2->setText(position);
}

void VariableVoltages::Trigger_Click(int) {
    shell::CurrentForm = this;
    if (page() == 1) {
        // One operation of S1; after a full waveform the next one starts a new waveform.
        if (PressCount >= kWaveSteps) {
            PressCount = 0;
            SwitchClosed = 0;
        }
        SwitchClosed = SwitchClosed ? 0 : -1;
        ++PressCount;
    }
    results();
}

void VariableVoltages::valueEntered(int page, int index) {
    if (index != 0 || currentPage().buttons.empty()) return;
    BatteryVoltage = std::fabs(BatteryVoltage);
    limitEntered(BatteryVoltage, kPageSetups[page].limit, -1);
}

}  // namespace topics::dc
