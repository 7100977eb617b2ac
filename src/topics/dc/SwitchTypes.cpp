// The switch-types window: push, change-over, stair-case, relay and three-level switches.
#include "topics/dc/SwitchTypes.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Switches.h"
#include "drawing/symbols/Transducers.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/dc/DcCommon.h"
#include "values/Formatting.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <QPushButton>

namespace topics::dc {

using values::CurrentText;
using values::PowerText;
using values::ResistanceText;
using values::VoltageText;

namespace {

constexpr int kTopicNumber = 6;
// Sizes both kPageTable and the theory table. A new page needs a row in each, plus its own case in
// drawPage and Trigger_Click.
constexpr int kPages = 5;
// Matches the longest button list in kPageTable, the three values of the change-over page.
constexpr int kInputs = 3;
constexpr int kPageXOffset = 75;
constexpr double kYScale = 1.28;
// The push-switch page also writes this value out as text, in the resistance label and as the
// divisor of the worked fraction. Change all three together or the drawing will contradict the
// result.
constexpr double kBulbResistance = 42;
// Added to the load on the change-over page. The figure 2 is also typed into that page's label and
// into its three worked lines, so those strings must follow any change here.
constexpr double kInternalResistance = 2;

// Volts and ohms. The last two give round powers on the three-level page: 250 × 250 / 125 = 500 W
// on low, 1000 W on medium with 62.5 ohms, and 2000 W on high with 31.25 ohms.
struct Defaults {
    double battery = 9, lamp = 25, buzzer = 250, supply = 250, element = 62.5;
};

// Trigger(1) to Trigger(3) serve the stair-case and three-level pages only.
const Page kPageTable[kPages] = {
    {.title = "Push Switch.",
     .tools = kCalculationTools,
     .triggers = {"Press S1"},
     .buttons = {{"Battery Voltage", "Positive Voltage.", &SwitchTypes::BatteryVoltage, VoltageText}},
     .xOffset = kPageXOffset,
     .yScale = kYScale},
    {.title = "Change-over Switch.",
     .tools = kCalculationTools,
     .triggers = {"Changeover"},
     .buttons = {{"Battery Volts", "Positive Voltage.", &SwitchTypes::BatteryVoltage, VoltageText},
                 {"Lamp R", "Resistance.", &SwitchTypes::LampResistance, ResistanceText},
                 {"Buzzer R", "Resistance.", &SwitchTypes::BuzzerResistance, ResistanceText}},
     .xOffset = kPageXOffset,
     .yScale = kYScale},
    {.title = "Stair-case Switch.",
     .tools = kPlainTools,
     .triggers = {"Changeover", kShown, kShown},
     .xOffset = kPageXOffset,
     .yScale = kYScale},
    {.title = "Relay Switch.",
     .tools = kPlainTools,
     .triggers = {"Changeover"},
     .xOffset = kPageXOffset,
     .yScale = kYScale},
    {.title = "Three-level Switch.",
     .tools = kCalculationTools,
     .triggers = {kShown, kShown, kShown},
     .buttons = {{"Supply V RMS", "Positive Voltage.", &SwitchTypes::SupplyVoltage, VoltageText},
                 {"Element R", "Resistance.", &SwitchTypes::ElementResistance, ResistanceText}},
     .xOffset = kPageXOffset,
     .yScale = kYScale},
};
// Row indices into kPageTable, counted from 0. They must move with the rows, as must the case
// numbers in drawPage and Trigger_Click.
constexpr int kStairCasePage = 2, kThreeLevelPage = 4;

const QString kTimes = vb::Chr(215);
// Lets the arc angles below be written in degrees; multiplying by it gives the radians passed to
// circle.
constexpr double kDegree = drawing::kRadiansPerDegree;

// Colours of the heating elements: orange, red and the button face.
constexpr int kOrange = 255 + 128 * 256;
constexpr int kRed = 255;
constexpr int kButtonFace = 7;

// The three-level page by heat setting 0 to 3.
struct HeatSetting {
    int re1Colour, re2Colour;  // while the heater is on
    // A blade moves 20 to the right of its rest position when thrown. From 299, 349, 399 at rest,
    // low throws the second, medium the third, and high the first and third.
    int blades[3];             // x of the three selector blades
};
// Row 0 is both "nothing selected" and the cold state: sub4 takes the element colours from it
// whenever the heater is off, whatever setting is selected.
const HeatSetting kHeatSettings[4] = {
    {kButtonFace, kButtonFace, {299, 349, 399}},
    {kOrange, kOrange, {299, 369, 399}},
    {kRed, kButtonFace, {299, 349, 419}},
    {kRed, kRed, {319, 349, 419}},
};

// The calculation lines of one heat setting: heading, equivalent resistance and power.
struct HeatLines {
    const char* heading;
    // Series gives 2, a single element 1 and parallel 0.5. sub4 words the line by comparing with 1
    // and 2 and prints every other factor as 0.5, so a new factor needs its own branch there.
    double factor;  // Requiv = factor × R
    int y;         // heading row; the Requiv line is 25 below, the power fraction 50 below
};
// Blocks start 85 apart. The lowest text of a block is placed 55 below its heading, which leaves
// 30 before the next one.
const HeatLines kHeatLines[3] = {{"Low Heat setting.", 2, 25}, {"Med Heat setting.", 1, 110},
                                 {"High Heat setting.", 0.5, 195}};

}  // namespace

// Only three triggers are requested from the base here; createOwnControls appends the fourth.
SwitchTypes::SwitchTypes()
    : KitWindow({.name = "SwitchTypes",
                 .topicNumber = kTopicNumber,
                 .heading = "TYPES OF SWITCHING",
                 .triggers = 3,
                 .inputs = kInputs,
                 .yScaleAfter = kYScale}) {}

// The span points at a table with static storage, so it stays valid for the whole run.
std::span<const Page> SwitchTypes::pages() const {
    return kPageTable;
}

void SwitchTypes::createOwnControls(QWidget* client) {
    // The base gives three action buttons; the stair-case and three-level pages use a fourth.
    auto* b = new QPushButton(client);
    // Index 3 continues the numbering of the base's buttons 0 to 2, and matches the index the
    // click handler passes on.
    b->setObjectName(forms::arrayName(QStringLiteral("Trigger"), 3));
    // The button is also the context object of the connection, so the connection ends when the
    // button is destroyed.
    QObject::connect(b, &QPushButton::clicked, b, [this] { userHandler([&] { Trigger_Click(3); }); });
    // The button has to land at position 3, because setUpPage and setTriggerText find it by that
    // index. This relies on the base's three being in the list already.
    Trigger.emplace_back(b);
    // Runs after the append so that the row is laid out with the new button in it.
    layOutRowPanel(*this);
}

// The page number is ignored: every page gets the same starting values. SwitchOn is cleared, but
// SwitchState, StairLampDark and SwitchSelection are not touched, so the stair-case and relay
// positions survive this call.
void SwitchTypes::presetDefaults(int) {
    const Defaults defaults;
    BatteryVoltage = defaults.battery;
    LampResistance = defaults.lamp;
    BuzzerResistance = defaults.buzzer;
    ElementResistance = defaults.element;
    SupplyVoltage = defaults.supply;
    SwitchOn = 0;
}

// Decides for each page whether the fourth button takes part. It must be hidden as well as shown
// here, since the same button object serves the whole window.
void SwitchTypes::setUpPage(int page) {
    const bool fourth = page == kStairCasePage || page == kThreeLevelPage;
    vb::skip([&] {
        Trigger.at(3)->setVisible(fourth);
        Trigger.at(3)->setEnabled(fourth);
    });
    // SwitchSelection is shared with the stair-case page, where it holds the last switch thrown.
    // Without this reset, a leftover 2 would open this page on medium heat.
    if (page == kThreeLevelPage) SwitchSelection = 0;
}

// The case numbers are the row numbers of kPageTable. Each page runs in its own vb::skip, and a
// number outside 0 to 4 draws nothing.
void SwitchTypes::drawPage(int page) {
    switch (page) {
    case 0: vb::skip([&] { PushSwitchPage(); }); break;
    case 1: vb::skip([&] { ChangeoverSwitchPage(); }); break;
    case 2: vb::skip([&] { StairCaseSwitchPage(); }); break;
    case 3: vb::skip([&] { RelaySwitchPage(); }); break;
    case 4: vb::skip([&] { sub4(); }); break;
    }
}

void SwitchTypes::TheoryButton() {
    shell::CurrentForm = this;
    vb::skip([&] { shell::theoryWindow()->setCaption(Caption()); });
    // Pointers to the four shared texts let one loop clear them and another fill them from the row
    // of the current page.
    QString* texts[4] = {&shell::TheoryText1, &shell::TheoryText2, &shell::TheoryText3, &shell::TheoryText4};
    for (QString* t : texts) t->clear();
    // One row per page and one column per text. A page with less to say needs an empty string, as
    // in the last column of the stair-case row, because the loop below always reads four entries.
    static const char* const kTheory[kPages][4] = {
        {"Open contacts interrupt the current and closed contacts complete its path. The diagram shows the three "
         "parts of every circuit: a source, a switch and a load. The push switch, as used in a doorbell, is one of "
         "the simplest switches.",
         "A switch is chosen by its current rating and its maximum working voltage. An under-rated switch arcs "
         "across its contacts, or its insulation breaks down.",
         "The battery stands for a number of cells in series. Cells are usually 1.5 V each; rechargeable cells "
         "give 1.2 V.",
         "The current follows from Ohm's law with the formula shown. More current makes the lamp brighter; too much "
         "current and the filament acts as a fuse."},
        {"The changeover switch directs the battery to either the lamp or the buzzer. It is a break-before-make "
         "switch: one circuit opens before the other closes.",
         "Make-before-break switches also exist. Changeover contacts are found in relays, rotary selectors and "
         "slider switches.",
         "The two loads have different resistances, so the battery current changes as the switch is thrown. The "
         "internal resistance of the battery lowers its terminal PD as the current rises.",
         "Electronic buzzers have no moving contacts and so cause no RF interference. They sound at about 400 Hz, "
         "have a resistance of a few hundred ohms and draw about 35 mA at 4 to 20 volts."},
        {"The name comes from house wiring, where one lamp is switched from any number of places. A and D are "
         "changeover switches, B and C intermediate (crossover) switches, of which there may be any number.",
         "The intermediate switches change over the central pair of conductors.",
         "The bulb lights or goes out at every switch action. Follow the current path from the battery to the "
         "lamp.",
         ""},
        {"A relay is an electrically operated switch. Closing S1 energises the coil, which pulls contact b to the "
         "left onto a, and the bulb lights.",
         "Releasing S1 lets b return against c and the buzzer sounds. A reverse-biased diode across the coil guards "
         "the circuit against the back-EMF when the current stops.",
         "Relays come with single and double poles. Their contact resistance is about 50 milliohms, their operating "
         "time a couple of milliseconds, and they switch currents above 10 A.",
         "A relay is mechanical, unlike a thyristor. Coil resistances run from 80 ohms to 1 kilohm for 5 to 30 "
         "volts; the contacts last for more than 100,000 operations, depending on the current and on whether it "
         "is AC or DC."},
        {"Specialist switches are found in cookers and washing machines. This example switches the heating "
         "elements of an oven or a hot plate.",
         "It has three switch positions plus an ON/OFF switch that is part of the thermostat: a bimetal strip that "
         "bends with the temperature to make or break a pair of contacts.",
         "The elements Re1 and Re2 are resistances that make use of their heat: their low value lets a large "
         "current through, which makes them hot. Low heat puts them in series, medium heat uses one element, and "
         "high heat puts both in parallel.",
         "The supply is AC, but its RMS value is used because it carries the same energy as the equivalent DC; see "
         "the DC power topic. Since Re1 and Re2 are equal, a simplified way of finding the series and parallel "
         "values serves."},
    };
    // Used unchecked as the row index, so the page number must stay below kPages.
    const int p = page();
    for (int i = 0; i < 4; ++i) *texts[i] = QString::fromUtf8(kTheory[p][i]);
}

// Draws the circuit on the page first, then the worked sum in Calcbox. With 9 V and the switch
// closed the current is 9 / 42, about 0.214 A; with it open both voltage and current are shown as
// zero.
void SwitchTypes::PushSwitchPage() {
    writeCaption(0);
    draw([&] { Calcbox->setPixelHeight(148); });
    draw([] {
        int y = 120;
        drawing::symbols::BatterySymbol(190, y, 4, -1);
    });
    // A pen path in the style of BASIC's DRAW: u, d, l and r draw, a leading b moves without
    // drawing, and a leading n returns to the start point. Here br20 leaves the gap for S1 and
    // bd25 the gap for the lamp, so symbols and path must be moved together.
    commands(190, 120, QStringLiteral("c0 U50 R80 br20 r80 D58 bd25 d59 L180 U50"));
    // Colour 14 shows the lamp lit and 15 shows it dark, on this page and the others.
    draw([&] { drawing::symbols::LampSymbol(370, 140, SwitchOn ? 14 : 15); });
    text(210, 135, VoltageText(BatteryVoltage), 4, 8, true);
    draw([&] { drawing::symbols::PushToMakeSymbol(267, 55, SwitchOn, QStringLiteral("S1")); });
    setTriggerText(0, SwitchOn ? QStringLiteral("Release S1") : QStringLiteral("Close S1"));
    text(350, 220, QStringLiteral("Bulb resistance = 42ohms"), 9, 8, true);
    // An open switch leaves no voltage across the bulb, so the formula below yields zero without a
    // separate case.
    const double v = SwitchOn ? BatteryVoltage : 0;
    const double current = v / kBulbResistance;
    text(320, 50, QStringLiteral("I = ") + CurrentText(current), 1, 8, true);
    fraction(-20, 270, QStringLiteral("Circuit Current"), true, QStringLiteral("Voltage across bulb"), QStringLiteral("Bulb Resistance"), 1, 8, false);

    // From here on the drawing calls go to Calcbox instead of the page. The page's offset and
    // vertical scale are replaced by 0 and 1, so the coordinates below start from the box itself;
    // circuit drawing must stay above this point.
    drawing::CurrentPicture = Calcbox.data();
    drawing::XOffset = 0;
    vb::skip([] { shell::SizeCalcbox(); });
    drawing::YScale = 1;
    // The returned x is where the fraction ends, so the result can follow it whatever the number
    // of digits.
    const int end = fraction(20, 25, QStringLiteral("Circuit Current"), true, values::WorkedText(v), QStringLiteral("42"), 9, 8, false);
    text(end + 10, 25, QStringLiteral(" = ") + values::WorkedText(v / kBulbResistance) + QStringLiteral(" = ") +
                           CurrentText(current),
         9);
}

// SwitchOn selects the buzzer and its absence the lamp; one of them is always in circuit. With the
// default values the lamp draws 9 / (25 + 2) = 0.333 A and leaves 8.33 V at the battery, while the
// buzzer draws 9 / 252 = 0.036 A and leaves 8.93 V.
void SwitchTypes::ChangeoverSwitchPage() {
    writeCaption(1);
    draw([&] { Calcbox->setPixelHeight(148); });
    setTriggerText(0, QStringLiteral("Changeover"));
    commands(247, 55, QStringLiteral("c0 r175 d65 bd20 d60 l232 u38 br61 bu77 r70 d45 bd20 d50"));
    text(170, 80, QStringLiteral("I"), 1, 10, true);
    draw([] {
        int y = 110;
        drawing::symbols::BatterySymbol(190, y, 4, -1);
    });
    text(210, 135, VoltageText(BatteryVoltage), 4, 8, true);
    draw([] { drawing::DrawSmallDot(321, 200, 0); });
    commands(190, 120, QStringLiteral("c0 U50 R20"));
    draw([] { drawing::symbols::BuzzerSymbol(422, 100); });
    text(350, 230, QStringLiteral("Battery internal resistance = 2ohms."), 4, 8, true);
    text(350, 250, QStringLiteral("Lamp resistance = ") + ResistanceText(LampResistance), 9, 8, true);
    text(350, 270, QStringLiteral("Buzzer resistance = ") + ResistanceText(BuzzerResistance), 12, 8, true);
    draw([&] { drawing::symbols::ChangeoverSwitchSymbol(217, 70, SwitchOn); });
    // The colours are the reverse of those on the push-switch page, because here the lamp is lit
    // while SwitchOn is zero.
    draw([&] { drawing::symbols::LampSymbol(320, 140, SwitchOn ? 15 : 14); });
    if (SwitchOn) {
        drawSoundArcs(490, 130, 1);
        // The caption names the load that the next click will connect, not the one now working.
        setTriggerText(0, QStringLiteral("Lamp"));
    } else {
        setTriggerText(0, QStringLiteral("Buzzer"));
    }
    const double e = BatteryVoltage;
    const double load = SwitchOn ? BuzzerResistance : LampResistance;
    double current = 0;
    // A loop without resistance has no current to show.
    if (load + kInternalResistance != 0) current = e / (load + kInternalResistance);
    // When the guard above leaves the current at zero, this is simply the EMF.
    const double pd = e - kInternalResistance * current;
    text(20, 20, QStringLiteral("Circuit Current I = ") + CurrentText(current), 1, 8, true);
    text(20, 35, QStringLiteral("Loaded battery voltage PD = ") + VoltageText(pd), 6, 8, true);
    text(-40, 200, QStringLiteral("E = Source EMF."), 4, 8, true);
    text(-40, 215, QStringLiteral("RL = Battery load (buzzer or lamp)."), 8, 8, true);
    text(-40, 230, QStringLiteral("r = Internal resistance."), 2, 8, true);
    fraction(-40, 250, QStringLiteral("Current I"), true, QStringLiteral("E"), QStringLiteral("RL + r"), 1, 8, true);
    text(-40, 270, QStringLiteral("E = I ") + kTimes + QStringLiteral(" (RL + r)"), 4, 8, true);
    // The load's PD is the EMF less the drop across the internal resistance r.
    text(-40, 290, QStringLiteral("PD across the load V = E - Ir"), 6, 8, true);

    drawing::CurrentPicture = Calcbox.data();
    drawing::XOffset = 0;
    vb::skip([] { shell::SizeCalcbox(); });
    drawing::YScale = 1;
    // The EMF and the load are written with the digits they were entered with (12.345, not 12.35), so that the
    // current and the lines that multiply it give their results as shown.
    const QString eText = enteredText(e), loadText = enteredText(load);
    // The current is written with the decimals both lines that multiply it need to give their voltages as shown.
    QString amps = values::WorkedText(current);
    // Tests the current as the reader sees it, using the rounded text rather than the exact value.
    // Multiplying it by RL + 2 must read as the entered EMF, and subtracting its drop must give
    // the same PD as the exact sum.
    const auto linesMatch = [&] {
        const double shown = amps.toDouble();
        return readsAs(double(shown * (double(load) + kInternalResistance)), eText) &&
               VoltageText(double(double(e) - kInternalResistance * shown)) == VoltageText(pd);
    };
    const int point = int(amps.indexOf(QLatin1Char('.')));
    // Starts one decimal beyond the text already tried: "0.333" has 5 characters and its point at
    // 1, so the next try has 4 decimals. It stops at the first match, or keeps nine decimals if
    // none matches.
    for (int decimals = point < 0 ? 1 : int(amps.size()) - point; decimals <= 9 && !linesMatch(); ++decimals)
        amps = QString::number(double(current), 'f', decimals);
    // Picks the digits of E and RL for the division line, so that dividing the shown figures reads
    // as the shown current. It must come after the loop above, because the test compares with the
    // final text of amps.
    const auto supply = shownFactors<2>(
        {eText, loadText}, {e, load},
        [](const std::array<double, 2>& f) { return f[0] / (f[1] + kInternalResistance); },
        [&](double worked) { return readsAs(worked, amps); });
    const int end =
        fraction(10, 25, QStringLiteral("Current I"), true, supply[0], supply[1] + QStringLiteral(" + 2"), 9, 8, false);
    text(end + 8, 25, QStringLiteral(" = ") + amps + QStringLiteral(" = ") + CurrentText(current), 9);
    // Checks the division backwards, which is why it uses the entered digits: 0.333... × (25 + 2)
    // has to come back to 9.
    text(10, 50,
         QStringLiteral("E = ") + amps + " " + kTimes + " (" + loadText + QStringLiteral(" + 2) = ") + eText +
             QStringLiteral(" = ") + VoltageText(e),
         9);
    text(10, 75,
         QStringLiteral("PD across the load = ") + eText + " - (" + amps + " " + kTimes + QStringLiteral(" 2) = ") +
             VoltageText(pd),
         9);
}

// Only draws the state that Trigger_Click has stored; nothing is calculated here. Entries 0 and 3
// of SwitchState are the changeover switches A and D, entries 1 and 2 the intermediate switches B
// and C.
void SwitchTypes::StairCaseSwitchPage() {
    writeCaption(2);
    setTriggerText(0, QStringLiteral("Changeover"));
    setTriggerText(1, QStringLiteral("Intermediate"));
    setTriggerText(2, QStringLiteral("Intermediate"));
    setTriggerText(3, QStringLiteral("Changeover"));
    commands(70, 120,
             QStringLiteral("c0 u50 r45 bd15 br33 r60 br40 r60 br40 r60 bu30 l60 bl40 l60 bl40 l60 br290 bd15 r62 "
                            "d60 bd22 d57 l430 u48"));
    draw([] {
        int y = 120;
        drawing::symbols::BatterySymbol(70, y, 4, -1);
    });
    text(130, 95, QStringLiteral("A"), 1, 10, true);
    text(420, 95, QStringLiteral("D"), 1, 10, true);
    text(223, 95, QStringLiteral("B"), 1, 10, true);
    text(320, 95, QStringLiteral("C"), 1, 10, true);
    draw([&] { drawing::symbols::ChangeoverSwitchSymbol(120, 70, SwitchState[0]); });
    DrawIntermediateSwitch(210, SwitchState[1]);
    DrawIntermediateSwitch(310, SwitchState[2]);
    draw([&] { drawing::symbols::ChangeoverSwitchLeftSymbol(440, 70, SwitchState[3]); });
    draw([&] { drawing::symbols::LampSymbol(500, 140, StairLampDark ? 15 : 14); });
}

// SwitchState[4] alone drives the push switch, the contacts, the lamp, the sound arcs and the
// caption, so they cannot disagree.
void SwitchTypes::RelaySwitchPage() {
    writeCaption(3);
    // The path and the symbols share coordinates. From 110,120 it goes up 70 and right 90 to the
    // dot at 200,50, then nd20 draws down to S1 at 200,70 and returns to carry on towards the
    // contacts.
    commands(110, 120,
             QStringLiteral("c0 u70 r90 nd20 r40 d50 r125 u20 bl14 l60 d90 bd20 d30 l90 u55 bu15 u58 bl91 bd71 d57 "
                            "r272 u35 bu40 u65"));
    draw([] {
        int y = 110;
        drawing::symbols::BatterySymbol(110, y, 4, -1);
    });
    box(0, 180, 150, 40, 15, 1, drawing::kBox);
    text(186, 152, QStringLiteral("RLA1"), 1);
    text(350, 35, QStringLiteral("RLA1"), 1);
    draw([] { drawing::DrawSmallDot(200, 50, 0); });
    draw([] { drawing::DrawSmallDot(201, 220, 0); });
    draw([] { drawing::DrawSmallDot(291, 220, 0); });
    draw([] { drawing::symbols::BuzzerSymbol(382, 130); });
    draw([&] {
        int x = 200;
        drawing::symbols::SidewaysPushToMakeSymbol(x, 70, SwitchState[4], QStringLiteral("S1"));
    });
    DrawRelayContacts(350, 80, SwitchState[4]);
    if (SwitchState[4]) {
        draw([] { drawing::symbols::LampSymbol(290, 180, 14); });
        setTriggerText(0, QStringLiteral("Release S1"));
    } else {
        draw([] { drawing::symbols::LampSymbol(290, 180, 15); });
        setTriggerText(0, QStringLiteral("Press S1"));
        drawSoundArcs(450, 160, 11);
    }
}

// Draws the heater wiring, then the equivalent circuit of the selected setting, and finally the
// sums for all three settings in Calcbox. SwitchOn is the thermostat contact and SwitchSelection
// the heat setting, with 0 for none.
void SwitchTypes::sub4() {
    writeCaption(4);
    draw([&] { Calcbox->setPixelHeight(300); });
    const double v = SupplyVoltage, r = ElementResistance;
    const QString vText = VoltageText(v);
    // The enclosures and the thermostat's bimetal strip.
    box(2, 185, 185, 95, 90, 3, drawing::kBox);
    box(2, 285, 185, 190, 90, 3, drawing::kBox);
    box(0, 217, 190, 3, 65, 12, drawing::kFilledBox);
    box(0, 220, 190, 3, 65, 14, drawing::kFilledBox);
    // Keeps the value within the four rows of kHeatSettings, which it indexes directly.
    const int setting = std::clamp(SwitchSelection, 0, 3);
    // Only the colours depend on the heater being on. The blades further down use the setting
    // itself, so the selector keeps its position on screen while the heater is off.
    const HeatSetting& heat = kHeatSettings[SwitchOn ? setting : 0];
    setTriggerText(0, QStringLiteral("ON/OFF"));
    setTriggerText(1, QStringLiteral("Low Heat"));
    setTriggerText(2, QStringLiteral("Med Heat"));
    setTriggerText(3, QStringLiteral("High Heat"));
    commands(270, 200,
             QStringLiteral("c0 h30 u142 r85 bd102 bl0 l45 d35 r105 f35 u45 l120 u15 bu102 l40 d130 f15 r30 f20 bl55 "
                            "bd50 d35 br99 u35"));
    draw([] { drawing::DrawDot(270, 290, 5); });
    draw([] { drawing::DrawDot(370, 290, 5); });
    draw([] {
        int x = 305, y = 295;
        drawing::symbols::SineCycle(x, y, 10, 5, 0);
    });
    text(263, 300, QStringLiteral("(L)"), 5);
    text(364, 300, QStringLiteral("(N)"), 5);
    // The two serpentine elements, Re2 behind Re1 shifted left and down.
    auto element = [&](int dx, int dy, int colour, int endX, int endColour) {
        // Six lines at heights 30, 50 and so on to 130 form the rungs. The arcs on the right,
        // centred at 40, 80 and 120, and those on the left, at 60 and 100, join them into one path
        // whose free ends are at 30 and 130.
        for (int i = 1; i <= 6; ++i) line(13, double(320 + dx), double(20 * i + 10 + dy), 200, 0, colour);
        for (int i = 1; i <= 3; ++i)
            circle(13, double(520 + dx), double(40 * i + dy), 12, colour, 1, 270 * kDegree, 90 * kDegree);
        for (int i = 1; i <= 2; ++i)
            circle(13, double(320 + dx), double(40 * i + 20 + dy), 11, colour, 1, 90 * kDegree, 270 * kDegree);
        draw([&] { drawing::DrawDot(endX, 30 + dy, endColour); });
        draw([&] { drawing::DrawDot(endX, 130 + dy, endColour); });
    };
    element(0, 0, heat.re1Colour, 323, 3);
    text(280, 15, QStringLiteral("Re1"), 0);
    text(270, 45, QStringLiteral("Re2"), 0);
    element(-20, 10, heat.re2Colour, 300, 6);
    commands(270, 200, QStringLiteral("w3 c8 r10 m30,50 r10 bu50 f10 r30 e10 bd50 e10 r30 f10"));
    for (int i = 1; i <= 4; ++i) {
        draw([&] { drawing::DrawDot(50 * i + 220, 200, 1); });
        draw([&] { drawing::DrawDot(50 * i + 220, 250, 1); });
    }
    text(195, 257, QStringLiteral("Thermostat"), 0);
    text(377, 257, QStringLiteral("Selector switch"), 0);
    // The thermostat doubles as the ON/OFF switch; the settings only work while it is on.
    for (int i = 1; i <= 3; ++i) vb::skip([&] { Trigger.at(size_t(i))->setEnabled(SwitchOn != 0); });
    if (SwitchOn) {
        setTriggerText(0, QStringLiteral("OFF"));
        line(2, 226, 223, 40, 0, 0);
        box(0, 269, 200, 3, 50, 9, drawing::kFilledBox);
    } else {
        setTriggerText(0, QStringLiteral("ON"));
        line(2, 226, 223, 22, 0, 0);
        box(0, 249, 200, 3, 50, 9, drawing::kFilledBox);
    }
    for (int x : kHeatSettings[setting].blades) box(0, double(x), 200, 3, 50, 13, drawing::kFilledBox);
    // The equivalent circuit of the chosen setting.
    double requiv = 0;
    auto element6 = [&](int x, int y, const char* name) {
        draw([&] { drawing::symbols::HorizontalResistorSymbol(x, y, QString::fromLatin1(name), 6, r); });
    };
    auto dimension = [&](double x, double y, int half) {
        draw([&] { drawing::DrawHorizontalDimension(x, y, half, 5, vText, -1, -1); });
    };
    // Setting 0 has no case: no equivalent circuit is drawn, requiv stays 0 and the power below is
    // left out.
    switch (setting) {
    case 1:
        // Equal elements in series add up: 62.5 ohms each gives 125 ohms.
        requiv = 2 * r;
        element6(40, 80, "e1");
        element6(110, 80, "e2");
        line(0, 40, 80, 0, 40, 0);
        line(0, 180, 80, 0, 40, 0);
        dimension(40, 120, 68);
        text(40, 150, QStringLiteral("Requiv = Re1 ") + kTimes + QStringLiteral(" 2 = ") + ResistanceText(requiv), 1);
        break;
    case 2:
        requiv = r;
        element6(70, 80, "e1");
        line(0, 70, 80, 0, 40, 0);
        line(0, 140, 80, 0, 40, 0);
        dimension(70, 120, 32);
        text(40, 150, QStringLiteral("Requiv = Re1 = ") + ResistanceText(requiv), 1);
        break;
    case 3:
        // Two equal resistances in parallel give half of one: 62.5 ohms each gives 31.25 ohms.
        requiv = 0.5 * r;
        element6(70, 50, "e1");
        element6(70, 100, "e2");
        commands(40, 75, QStringLiteral("c0 nd60 r30 u25 nd50 br70 d25 nd25 r30 d60"));
        dimension(40, 135, 63);
        text(40, 150,
             QStringLiteral("Requiv = Re1 ") + kTimes + QStringLiteral(" 0.5 = ") + ResistanceText(requiv), 1);
        break;
    }
    // Power is V squared over R. Both the page and the Calcbox lines use it, so the two show the
    // same figure for the same resistance.
    auto powerText = [&](double resistance) {
        // A zero resistance leaves the power out.
        return resistance != 0 ? PowerText(double(double(v) * double(v) / resistance)) : QString();
    };
    if (setting > 0) {
        const int x = setting == 3 ? -20 : 20;
        fraction(x, 200, QStringLiteral("Ptotal"), true, QStringLiteral("V") + vb::Chr(178), QStringLiteral("Requiv"), 4, 8, false);
        text(x, 230, QStringLiteral(" = ") + powerText(requiv), 4);
    }

    drawing::CurrentPicture = Calcbox.data();
    drawing::XOffset = 0;
    vb::skip([] { shell::SizeCalcbox(); });
    drawing::YScale = 1;
    // All three settings are worked through, whichever is selected and whether or not the heater
    // is on, so that they can be compared.
    for (const HeatLines& h : kHeatLines) {
        const double rq = h.factor * r;
        text(10, h.y, QString::fromLatin1(h.heading), 9, 8, false, drawing::Underlined);
        QString requivLine;
        // Comparing doubles exactly is sound here because the factors are the literals of
        // kHeatLines, not results of a calculation.
        if (h.factor == 1) requivLine = QStringLiteral("Requiv = ") + values::WorkedText(r) + QStringLiteral(" = ");
        else if (h.factor == 2)
            requivLine = QStringLiteral("Requiv = ") + enteredText(r) + " " + kTimes + QStringLiteral(" 2  = ") +
                         values::WorkedText(rq) + QStringLiteral(" = ");
        else
            requivLine = QStringLiteral("Requiv = ") + enteredText(r) + " " + kTimes + QStringLiteral(" 0.5 ") +
                         QStringLiteral(" = ") + values::WorkedText(rq) + QStringLiteral(" = ");
        text(10, h.y + 25, requivLine + ResistanceText(rq), 9);
        const int end = fraction(10, h.y + 50, QStringLiteral("Ptotal"), true, values::WorkedText(v) + " " + kTimes + " " + values::WorkedText(v), values::WorkedText(rq), 9, 8, false);
        text(end + 10, h.y + 55, QStringLiteral(" = ") + powerText(rq), 9);
    }
}

// Both wirings start from the left terminals at heights 55 and 85. Crossed, each line changes to
// the other height; straight, each keeps its own. The terminal circles come last, so they lie on
// top of the line ends.
void SwitchTypes::DrawIntermediateSwitch(int x, int crossed) {
    if (crossed) {
        line(12, double(x), 85, 40, -32, 2);
        line(12, double(x), 55, 40, 32, 2);
    } else {
        line(12, double(x), 55, 36, 0, 2);
        line(12, double(x), 85, 36, 0, 2);
    }
    for (int cx : {x, x + 36})
        for (int cy : {55, 85}) circle(-2, double(cx), double(cy), 4, 4);
}

// The contacts stand 16 apart: a at x, the moving contact b at x + 16 and c at x + 32. The fixed
// contacts a and c each have a kink pointing inwards, towards b.
void SwitchTypes::DrawRelayContacts(int x, int y, int energised) {
    draw([&] { drawing::DrawDot(x, y, 1); });
    draw([&] { drawing::DrawDot(x + 32, y, 1); });
    draw([&] { drawing::DrawDot(x + 16, y, 1); });
    text(x - 10, y, QStringLiteral("a"), 1);
    text(x + 35, y, QStringLiteral("c"), 1);
    text(x + 10, y + 25, QStringLiteral("b"), 1);
    commands(double(x), double(y), QStringLiteral("c1 u30 m+5,+5 m-5,+5"));
    commands(double(x + 32), double(y), QStringLiteral("c1 u30 m-5,+5 m+5,+5"));
    // The moving contact's tip points at a when energised, at c when released.
    const int side = energised ? -1 : 1;
    // Each lineFromPen continues where the previous line ended, so these three calls must stay
    // together and in order. Energised, the tip runs through x + 11, x + 7 and back to x + 11,
    // close to the kink of a at x + 5; released, it mirrors this towards c at x + 27.
    line(0, double(x + 16), double(y), double(5 * side), -30, 1);
    lineFromPen(double(4 * side), 6, 1);
    lineFromPen(double(-4 * side), 5, 1);
}

void SwitchTypes::drawSoundArcs(int x, int y, int colour) {
    static const int kAngles[] = {1, 11, 21, 31, 310, 320, 330, 340, 350};
    // Four rings, each with nine dashes of 5 degrees, fan out around the zero direction. The list
    // steps over zero, from 350 to 355 and then 1 to 6, so the end angle is always larger than the
    // start angle.
    for (int radius = 40; radius <= 100; radius += 20)
        for (int a : kAngles)
            circle(0, double(x), double(y), double(radius), colour, 1, double(a) * kDegree, double(a + 5) * kDegree);
}

// The index runs from 0 to 3, with 3 being the button added by createOwnControls.
void SwitchTypes::setTriggerText(int index, const QString& caption) {
    vb::skip([&] { Trigger.at(size_t(index))->setText(caption); });
}

// Takes the heading from kPageTable, so the title of a page is written in one place only.
void SwitchTypes::writeCaption(int page) {
    captionPage(QString::fromUtf8(kPageTable[page].title));
}

// Changes only the stored state of the current page; the closing results() call comes after the
// switch so that it works from the new state.
void SwitchTypes::Trigger_Click(int index) {
    shell::CurrentForm = this;
    switch (page()) {
    case 0:
    // On is stored as -1 and off as 0, and any non-zero value counts as on. The three-level page
    // toggles the same SwitchOn for its thermostat.
    case 1: SwitchOn = SwitchOn ? 0 : -1; break;
    case 2: {
        // The buttons stand in the same left-to-right order as the switches A to D.
        SwitchSelection = std::clamp(3 - index, 0, 3);
        // A reference into the array, so the next line flips the stored switch itself.
        int& state = SwitchState[size_t(SwitchSelection)];
        state = state ? 0 : -1;
        // Counts the thrown switches; an odd count means a dark lamp. None thrown is lit, one
        // dark, two lit. Each click changes the count by one, so the lamp changes at every click,
        // whichever switch is used.
        int set = 0;
        for (int i = 0; i < 4; ++i) set += SwitchState[size_t(i)] ? 1 : 0;
        StairLampDark = set % 2 == 1;
        break;
    }
    case 3: SwitchState[4] = SwitchState[4] ? 0 : -1; break;
    case 4:
        // Button 0 turns the heater on or off and leaves the setting alone; buttons 1 to 3 are the
        // setting numbers themselves, so no click leads back to setting 0.
        if (index == 0) SwitchOn = SwitchOn ? 0 : -1;
        else SwitchSelection = std::clamp(index, 1, 3);
        break;
    }
    results();
}

}  // namespace topics::dc
