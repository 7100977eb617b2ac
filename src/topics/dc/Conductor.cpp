// The current-flow window: conductor with animated electron flow, insulator, current meter, cable resistance.
#include "topics/dc/Conductor.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Switches.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "topics/dc/DcCommon.h"
#include "values/Formatting.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace topics::dc {

using values::CurrentText;
using values::LengthText;
using values::ResistanceText;
using values::VoltageText;

namespace {


constexpr int kTopicNumber = 2;
constexpr int kPages = 4;
// Three ticks make one full cycle of the electron dashes, because drawFlow has three phases, so
// this interval alone sets how fast the flow appears to move.
constexpr int kTimerInterval = 200;
constexpr int kPageXOffset = 50;
// The resistance page starts its formula lines at x = -100, so it needs a larger offset than the
// other pages: -100 + 120 lands at 20, where an offset of 50 would put the text left of the
// picture's edge.
constexpr int kResistancePageXOffset = 120;
// The constructor passes this as the scale left after the results, and Timer1_Timer sets it again
// before each drawing. Both must use the same value, or the moving dashes would no longer fall on
// the wires already drawn.
constexpr double kYScale = 1.28;

// Timer1 runs after the set-up of the conductor page.
constexpr int kTimerPage = 0;
constexpr int kResistancePage = 3;

// The position of an entry is its page number, which the switches in setUpPage, drawPage,
// TheoryButton and Trigger_Click rely on. The order of the buttons matters too: valueEntered takes
// index 0 to be "Cable Rm", so a button put in front of it would move the limit to another value.
const Page kPageTable[kPages] = {
    {.title = "Conductor.", .triggers = {kShown}, .xOffset = kPageXOffset},
    {.title = "Insulator.", .triggers = {kShown}, .xOffset = kPageXOffset},
    {.title = "Measuring an Electric Current.", .triggers = {"Step Volts"}, .xOffset = kPageXOffset},
    {.title = "Conductor Resistance.",
     .tools = kCalculationTools,
     .triggers = kNoTriggers,
     .buttons = {{"Cable Rm", "Resistance.", &Conductor::CableResistancePerMetre, ResistanceText, 0.000025},
                 {"Length L", "Length.", &Conductor::CableLength, LengthText, 10000},
                 {"Supply V", "Positive Voltage.", &Conductor::SupplyVoltage, VoltageText, 250},
                 {"R Load", "Resistance.", &Conductor::LoadResistance, ResistanceText, 30}},
     .xOffset = kResistancePageXOffset},
};
// "Cable Rm" is kept to at most 1 ohm per metre.
constexpr double kCableRmLimit = 1;

// The meter readings of the six tapping points, by VoltStep / 50 - 1.
struct Reading {
    double volts;
    // The angle falls as the voltage rises, 10 degrees for each volt from 145 at 0 V: 3 V gives
    // 145 - 30 = 115. An added reading has to follow the same rule for the needle to stay
    // proportional.
    double needleDegrees;
};
constexpr std::array<Reading, 6> kReadings = {{{0, 145}, {1.5, 130}, {3, 115}, {4.5, 100}, {6, 85}, {7.5, 70}}};
// One click moves the probe by one step, and the steps run from 50 to 300. 300 / 50 = 6 matches
// the size of kReadings, so a further tapping point needs a new reading and a higher maximum
// together.
constexpr int kVoltStepSize = 50;
constexpr int kVoltStepMax = 300;

// Joins the copies with single spaces and adds none at the ends, so callers write their own spaces
// when they append more commands. Zero times gives an empty string.
QString repeated(const QString& group, int times) {
    QStringList parts;
    for (int i = 0; i < times; ++i) parts << group;
    return parts.join(u' ');
}

// The five wire pieces of the circuit, in drawing order, with their start and their dash strings by phase 1 to 3.
// Each string moves the red dashes 7 units on along the electron flow.
struct WirePiece {
    // The start point belongs to all three phases of a piece. The strings hold only relative
    // moves, so shifting a piece means changing these two numbers and nothing in the strings.
    double x, y;
    QString phase[3];
};
// The pattern repeats every 21 units: the red dash covers units 0 to 7 in phase 1, 7 to 14 in
// phase 2 and 14 to 21 in phase 3, after which phase 1 continues it. The phases of a long piece
// cover nearly the same length, so that each drawing paints over the one before. Some moves are
// shortened by a unit or two to end at the corners. The table is built at the first call and then
// kept, so the returned reference stays valid.
const std::array<WirePiece, 5>& wirePieces() {
    static const std::array<WirePiece, 5> pieces = {{
        {342, 75, {"w2 c12 r7 c7 r14", "w2 c7 r7 c12 r7 c7 r7", "w2 c7 r14 c12 r7"}},
        {363, 75,
         {"w2 c12 d7 c7 d14 c12 d6 c7 d14 c12 d7 c7 d14 c12 d7 c7 d14 c12 d7 c7 d13 c12 d7 c7 d14 c12",
          "w2 " + repeated("c7 d7 c12 d7 c7 d7", 6),
          "w2 c7 d14 c12 d7 c7 d14 c12 d7 c7 d14 c12 d7 c7 d14 c12 d7 c7 d14 c12 d7 c7 d13 c12 d5"}},
        {363, 200,
         {"w2 " + repeated("c12 l7 c7 l14", 16), "w2 " + repeated("c7 l7 c12 l7 c7 l7", 16),
          "w2 " + repeated("c7 l14 c12 l7", 5) + " c7 l14 c12 l5 " + repeated("c7 l14 c12 l7", 5) +
              " c7 l14 c12 l5 " + repeated("c7 l14 c12 l7", 4)}},
        {26, 198,
         {"w2 c12 u7 c7 u14 c12 u7 c7 u14 c12 u7 c7 u14 c12 u7 c7 u14 c12 u7 c7 u14 c12 u7 c7 u11",
          "w2 c7 u7 c12 u7 c7 u7 c7 u7 c12 u7 c7 u7 c7 u7 c12 u7 c7 u7 c7 u6 c12 u7 c7 u7 c7 u7 c12 u7 c7 u7 c7 u7 "
          "c12 u6 c7 u6",
          "w2 c7 u14 c12 u7 c7 u13 c12 u7 c7 u14 c12 u7 c7 u14 c12 u7 c7 u14 c12 u7 c7 u14 c12 u5"}},
        {26, 75, {"w2 c12 r7", "w2 c7 r7", "w2 c7 r14"}},
    }};
    return pieces;
}

// Character 215 is the multiplication sign, used in the formulas of the resistance page.
const QString kTimes = vb::Chr(215);

}  // namespace

// The timer ticks draw with the offset and scale results leaves.
Conductor::Conductor()
    : KitWindow({.name = "Conductor",
                 .topicNumber = kTopicNumber,
                 .heading = "CONDUCTOR AND INSULATOR",
                 .triggers = 3,
                 .inputs = 4,
                 .xOffsetAfter = kPageXOffset,
                 .yScaleAfter = kYScale}) {}

// The span points into the table, which lives as long as the program, so the base class may keep
// it.
std::span<const Page> Conductor::pages() const {
    return kPageTable;
}

void Conductor::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
    // Until this line has run Timer1 is null, which is why Form_Activate tests it before use.
    Timer1 = addTimer(QStringLiteral("Timer1"), kTimerInterval, [this] { Timer1_Timer(); });
}

// Only the state a page must open with is set here. The insulator page has no case, so it shows S1
// in whatever position SwitchClosed already has.
void Conductor::setUpPage(int page) {
    switch (page) {
    case 0:
        // The conductor page opens with S1 closed and the electrons moving.
        SwitchClosed = -1;
        break;
    case 2:
        VoltStep = kVoltStepSize;
        break;
    }
    // On the other pages the timer is left as it is. A tick that arrives there draws nothing,
    // because Timer1_Timer tests the page itself.
    if (page == kTimerPage) vb::skip([&] { Timer1->setEnabled(SwitchClosed != 0); });
}

void Conductor::drawPage(int page) {
    switch (page) {
    case 0: ConductorPage(); break;
    case 1: InsulatorPage(); break;
    case 2: CurrentMeasurementPage(); break;
    case 3: ConductorResistancePage(); break;
    }
}

void Conductor::TheoryButton() {
    shell::CurrentForm = this;
    vb::skip([&] { shell::theoryWindow()->setCaption(Caption()); });
    // These strings are shared by the topic windows, so they are emptied before the switch fills
    // them. Without this, a page that has no case would show the theory of whatever was open
    // before.
    shell::TheoryText1 = shell::TheoryText2 = shell::TheoryText3 = shell::TheoryText4 = QString();
    switch (page()) {
    case 0:
        shell::TheoryText1 = QStringLiteral(
            "An electric current needs a source of electrons, here a battery. Closing the switch completes the "
            "circuit and the flow of electrons lights the lamp; opening the switch stops the flow and the lamp "
            "goes out.");
        // The sentence is built in two parts so that the degree sign can be put in as character
        // 176.
        shell::TheoryText2 = QStringLiteral(
                                 "Electrons leave the negative terminal of the battery and are drawn towards the "
                                 "positive terminal. The flow is limited by the resistance of the lamp's tungsten "
                                 "filament, which heats up to about 2500") +
                             vb::Chr(176) + QStringLiteral("C which is white hot and emits visible light.");
        shell::TheoryText3 = QStringLiteral(
            "The direction of a current can be taken as conventional current, flowing from + to -, or as electron "
            "flow, from - to +.");
        shell::TheoryText4 = QStringLiteral(
            "Both are valid. Conventional current suits simple DC circuits; electron flow is needed to explain how "
            "semiconductors work, with their electrons and holes.");
        break;
    case 1:
        shell::TheoryText1 = QStringLiteral(
            "An insulator placed in the conducting path stops the current, because it has no free electrons to "
            "carry it.");
        shell::TheoryText2 = QStringLiteral(
            "The air gap between the contacts of an open switch is a typical insulator. Here the insulator breaks "
            "the circuit, so closing the switch has no effect.");
        shell::TheoryText3 = QStringLiteral(
            "Every material shows some random movement of electrons, caused for example by heat. It is greatest in "
            "good conductors such as copper, whose outer-shell electrons are loosely held.");
        shell::TheoryText4 = QStringLiteral(
            "That random movement is tiny and cancels out. Without the insulator and with the switch closed, the "
            "electrons are pulled towards the positive terminal while the negative terminal supplies more.");
        break;
    case 2:
        shell::TheoryText1 = QStringLiteral(
            "The current in a circuit depends on the circuit resistance R and on the applied voltage, the "
            "electromotive force (EMF).");
        shell::TheoryText2 = QStringLiteral(
            "Electrons do not travel along the whole circuit. Each one is pulled from its atom by a nearby positive "
            "ion (+ION), leaving a positive charge that attracts the next electron, so the stream moves towards "
            "the positive potential.");
        shell::TheoryText3 = QStringLiteral(
            "The current rises in direct proportion to the EMF: with R fixed, double the voltage gives double the "
            "current. Ohm's law explores this further.");
        shell::TheoryText4 = QStringLiteral(
            "A feel for what happens in a circuit comes with practice, since voltage and current can only be seen "
            "by their effects.");
        break;
    case 3:
        shell::TheoryText1 = QStringLiteral(
            "The page shows a supply feeding a reel of cable with a load at its end. The resistance of long cables "
            "carrying large currents causes a \"voltage drop\" across the load: motors run slow, lamps dim and "
            "heating is inefficient.");
        shell::TheoryText2 = QStringLiteral(
            "A cable has two conductors, so the resistance per metre is doubled for the length on the drum. A cable "
            "should be unwound before use: the heat its resistance develops cannot escape from the tightly wound "
            "layers, so a drum carrying a large current overheats. (It is not an inductor: its two conductors carry "
            "equal and opposite currents, whose magnetic fields cancel.)");
        shell::TheoryText3 = QStringLiteral(
            "The equivalent circuit is a series circuit of the cable and load resistances, a voltage divider that "
            "is treated later.");
        shell::TheoryText4 = QStringLiteral(
            "An undersized cable runs hot and fails, which is the principle of a fuse. The remedy is a thicker "
            "cable with less resistance per metre.");
        break;
    }
}

// Everything is painted back to front: the far end of the bar, its body, the electrons, then the
// edges and the near end face. The circuit comes last through drawFlow, which the timer also uses,
// so the still picture and the moving one share the same wires.
void Conductor::ConductorPage() {
    captionPage();
    captionS1();
    const QString conventional = vb::Chr(171).repeated(3);
    // Character 171 is a double arrow pointing left and 187 one pointing right. They match the
    // circuit: electrons leave the battery's left, negative end, climb the left wire and pass
    // through the bar from left to right.
    const QString electron = vb::Chr(187).repeated(3);
    text(50, 105, conventional + QStringLiteral(" Direction of Conventional Current ") + conventional, 4, 8, true);
    text(60, 120, electron + QStringLiteral(" Direction of Electron Current ") + electron, 12, 8, true);
    circle(-2, 325, 75, 32, 3, 1.9);
    box(0, 50, 50, 275, 50, 3, drawing::kFilledBox);
    // The free electrons scatter anew at every drawing.
    for (int x = 55; x <= 319; x += 8) {
        // The bar reaches from y = 50 to 100. Centres between 55 and 95 with a radius of 2 keep
        // every electron inside its edges.
        const double y = 55 + 40 * vb::Rnd();
        circle(-2, double(x), y, 2, 12);
    }
    line(0, 50, 50, 275, 0, 0);
    line(0, 50, 100, 275, 0, 0);
    circle(-2, 50, 75, 32, 3, 1.9);
    circle(0, 50, 75, 32, 0, 1.9);
    text(100, 30, QStringLiteral("Exploded view of a Conductor"), 0, 8, true);
    text(140, 220, QStringLiteral("Battery"), 8);
    text(220, 220, QStringLiteral("Switch"), 8);
    text(300, 220, QStringLiteral("Lamp"), 8);
    // The box is wide enough for the bold heading in our Verdana-width face, and inside the picture.
    box(0, 420, 30, 220, 150, 11, drawing::kShadowFilledBox);
    box(0, 420, 30, 220, 150, 1, drawing::kBox);
    text(425, 40, QStringLiteral("Examples of good conductors."), 1, 8, true, drawing::Underlined);
    const char* examples[] = {"Aluminium,", "Copper,", "Silver,", "gold,", "and some liquids."};
    for (int i = 0; i < 5; ++i) text(440, 55 + 20 * i, QString::fromLatin1(examples[i]), 1);
    // The wires stand where the dashes last stopped; the ticks move them on.
    drawFlow(FlowPhase == 0 ? 3 : FlowPhase, false);
}

// Nothing moves on this page, so it draws its own plain wire instead of calling drawFlow.
void Conductor::InsulatorPage() {
    captionPage();
    text(130, 115, QStringLiteral("Insulator"), 12, 8, true);
    circle(-2, 325, 75, 32, 3, 1.9);
    box(0, 50, 50, 275, 50, 3, drawing::kFilledBox);
    line(0, 50, 50, 275, 0, 0);
    line(0, 50, 100, 275, 0, 0);
    circle(-2, 188, 75, 40, 12, 1.9);
    circle(-2, 188, 75, 32, 3, 1.9);
    // The left half of the bar is painted a second time, over the insulator, so that the disc
    // seems to stand behind the front piece. Drawn any earlier it would be hidden by the disc.
    box(0, 50, 50, 135, 50, 3, drawing::kFilledBox);
    circle(-3, 50, 75, 32, 3, 1.9);
    // The lamp is drawn here as an outline with its filament and not through drawLamp, which would
    // light it when S1 is closed. On this page it stays dark in both switch positions.
    circle(0, 314, 200, 15, 0);
    commands(306, 192, QStringLiteral("c0 f18"));
    commands(324, 192, QStringLiteral("c0 g18"));
    // One unbroken path whose blank moves leave room for the parts. From x = 140 it skips 57 units
    // for the battery, draws to 225, skips 35 for the switch, draws from 260 to 298 and skips 34
    // for the lamp. Moving a part means changing its gap and the line after it by opposite
    // amounts.
    commands(50, 75, QStringLiteral("w2 C8 L20 D125 R110 BR57 r28 br35 R38 br34 r29 U125 L20"));
    drawS1();
    captionS1();
    drawBattery();
    text(100, 30, QStringLiteral("Exploded view of a Conductor"), 0, 8, true);
    text(140, 220, QStringLiteral("Battery"), 8);
    text(220, 220, QStringLiteral("Switch"), 8);
    text(300, 220, QStringLiteral("Lamp"), 8);
    box(0, 420, 30, 220, 150, 14, drawing::kShadowFilledBox);
    box(0, 420, 30, 220, 150, 8, drawing::kBox);
    text(425, 40, QStringLiteral("Examples of good insulators."), 12, 8, true, drawing::Underlined);
    const char* examples[] = {"Glass,", "Mica,", "Polystyrene,", "Rubber,", "and dry air."};
    for (int i = 0; i < 5; ++i) text(440, 55 + 20 * i, QString::fromLatin1(examples[i]), 12);
}

// Redrawn as a whole after each "Step Volts" click; VoltStep is the only state it reads.
void Conductor::CurrentMeasurementPage() {
    captionPage();
    draw([&] { Picture1->setToolTipText(QStringLiteral("Switch meter probe to each voltage tapping point.")); });
    text(350, 50, QStringLiteral("Conductor electron current"), 0);
    text(350, 60, QStringLiteral("flow causes a proportional"), 0);
    text(350, 70, QStringLiteral("movement of the meter needle."), 0);
    text(40, 20, QStringLiteral("As a current flows in the meter"), 0);
    text(40, 30, QStringLiteral("coil, a magnetic field is produced"), 0);
    text(40, 40, QStringLiteral("which moves the needle."), 0);
    line(12, 180, 90, -161, 0, 0);
    // Goes on from the end of the line before it, so nothing may be put between the two. The first
    // line runs from x = 180 back to 19, and this one drops from y = 90 to 220, where the dot
    // marks the 0 V tapping point.
    lineFromPen(0, 130, 0);
    box(12, 90, 80, 50, 20, 15, drawing::kFilledBox);
    box(12, 90, 80, 50, 20, 0, drawing::kBox);
    text(108, 82, QStringLiteral("R"), 0, 10, true);
    line(0, 180, 90, 50, 0, 0);
    line(0, 330, 90, 50, 0, 0);
    lineFromPen(0, 30, 0);
    draw([] { drawing::DrawDot(180, 90, 0); });
    draw([] { drawing::DrawDot(380, 120, 12); });
    line(0, 19, 220, 0, 40, 0);
    lineFromPen(30, 0, 0);
    draw([] { drawing::DrawDot(19, 220, 0); });
    // The meter.
    circle(0, 280, 115, 60, 4, 1, 42 * drawing::kRadiansPerDegree, 140 * drawing::kRadiansPerDegree);
    // The meter's word stands under it, where the needle never swings and the probe's lead never runs.
    centredText(280, 123, QStringLiteral("Current"), 4);
    box(12, 230, 60, 100, 60, 8, drawing::kBox);
    draw([] { drawing::DrawDot(280, 115, 0); });
    // The cells and their tapping points.
    line(0, 60, 260, 400, 0, 0);
    // Five cells give five tapping points, at x = 115, 215 and so on to 515. Together with the 0 V
    // point drawn above they make the six that kReadings describes.
    for (int x = 50; x <= 450; x += 100) draw([&] { DrawTappedCell(x, 250); });
    text(200, 280, QStringLiteral("Voltage tapping points."), 9, 8, true);
    // A step outside the six tapping points reads as the nearest one.
    const int index = std::clamp(VoltStep / kVoltStepSize - 1, 0, int(kReadings.size()) - 1);
    // Worked back from the clamped index, so that probe, needle and reading agree even if VoltStep
    // was out of range. For VoltStep 150 the index is 2, the step 150, the reading 3 V at 115
    // degrees.
    const int step = (index + 1) * kVoltStepSize;
    const Reading& reading = kReadings[size_t(index)];
    draw([&] { drawing::DrawLineAtAngle(12, 280, 115, 50, reading.needleDegrees, 0, 0); });
    // Turns a step into the x of its tapping point: 50 gives 16, 100 gives 116 and 300 gives 516,
    // each within a few units of its dot. It depends on the spacing of 100 between the cells.
    const int leadEnd = 2 * step - 84;
    lineTo(12, 380, 120, double(leadEnd), 220, 12);
    // The reading stands beside the probe's end on the side away from the lead, so the lead never runs through it:
    // to the left where the lead comes down from the meter on the right.
    const bool leftOfProbe = index > 0 && leadEnd < 380;
    // The 0 V point is kept out of the left-hand case because its text would then start at 16 - 40
    // = -24.
    text(leftOfProbe ? leadEnd - 40 : leadEnd + 14, 200, VoltageText(reading.volts), 12);
}

void Conductor::ConductorResistancePage() {
    captionPage();
    draw([&] { Calcbox->setPixelHeight(148); });
    const double rt = CableLength / 100.0 * CableResistancePerMetre * 2.0;
    // Both stay 0 when cable and load are both 0, which avoids a division by zero. Otherwise they
    // follow from the series circuit: 12 V across a cable of 1 ohm and a load of 5 ohms gives 2 A,
    // and 2 A through the load gives 10 V.
    double current = 0, vout = 0;
    // Without any resistance in the loop there is no current to show.
    if (rt + LoadResistance != 0) {
        current = SupplyVoltage / (rt + LoadResistance);
        vout = current * LoadResistance;
    }
    text(-60, 5,
         QStringLiteral("Cable Resistance (Rm) = ") + ResistanceText(CableResistancePerMetre) +
             QStringLiteral("-per-metre length"),
         5, 8, true);
    // The load and the supply.
    box(0, 410, 145, 75, 70, 11, drawing::kShadowFilledBox);
    box(0, 410, 145, 75, 70, 1, drawing::kBox);
    draw([&] { drawing::symbols::VerticalResistorSymbol(425, 153, QStringLiteral(" Load"), 2, LoadResistance); });
    box(0, -58, 115, 75, 70, 14, drawing::kShadowFilledBox);
    box(0, -58, 115, 75, 70, 4, drawing::kBox);
    text(-52, 140, QStringLiteral("Supply"), 4, 10, true);
    text(-5, 120, QStringLiteral("+"), 4, 10, true);
    text(-5, 160, QStringLiteral("-"), 4, 10, true);
    // The cable on its drum.
    line(13, 60, 150, 100, 0, 7);
    line(0, 73, 152, 100, 0, 4);
    circle(-3, 210, 180, 70, 8, 0.25);
    for (int i = 1; i <= 20; ++i) {
        circle(-2, 210, double(180 - 2 * i), 55, 7, 0.25);
        circle(0, 210, double(180 - 2 * i), 55, 4, 0.25);
    }
    circle(-3, 210, 140, 70, 8, 0.25);
    circle(-2, 210, 140, 10, 0, 0.25);
    line(13, 220, 180, 150, 0, 7);
    line(0, 220, 182, 150, 0, 4);
    centredText(200, 200, QStringLiteral("Cable Drum Length (L) = ") + LengthText(CableLength), 6, 10, true);
    centredText(200, 220, QStringLiteral("Effective Length = ") + LengthText(2 * CableLength), 6, 8, false);
    commands(10, 130,
             QStringLiteral("w2 c12 r25 m20,20 r20 bd2 c9 l20 m-20,20 l25 c12 br340 bd9 r20 m20,-20 r25 bd40 c9 l25 "
                            "m-20,-20 l25"));
    commands(73, 80, QStringLiteral("w2 c0 d25 g65 bu40 c12 e15 r87 e15 u25"));
    draw([&] { drawing::symbols::PowerSupplyBox(50, 50, VoltageText(SupplyVoltage)); });
    commands(410, 160, QStringLiteral("w2 c12 g35 d85 l50 c0 u45 e15 r50 e20"));
    draw([&] { drawing::symbols::PowerSupplyBox(300, 250, VoltageText(vout)); });
    // The equivalent circuit.
    // Each conductor's half of the cable resistance, with the digits that add up to the total shown below.
    const QString half = values::WorkedText(rt / 2) + QStringLiteral("R");
    // The symbol is given 0 and the value is written below by centredText, so the two halves show
    // the digits chosen for them in the worked format.
    draw([&] { drawing::symbols::HorizontalResistorSymbol(330, 40, QStringLiteral(" red conductor"), 12, 0); });
    centredText(367, 47, half, 12, 7);
    draw([&] { drawing::symbols::VerticalResistorSymbol(450, 40, QStringLiteral(" Load"), 2, LoadResistance); });
    draw([&] { drawing::symbols::HorizontalResistorSymbol(330, 95, QStringLiteral(" blue conductor"), 9, 0); });
    centredText(367, 102, half, 9, 7);
    commands(280, 95, QStringLiteral("c0 r60 br50 r60 bu55 l60 bl50 l60"));
    draw([&] {
        drawing::DrawVerticalDimension(280, 95, 20, 4, -1, QStringLiteral("Supply ") + VoltageText(SupplyVoltage), -1,
                                       -1);
    });
    text(310, 115, QStringLiteral("Equivalent circuit."), 0);
    text(-100, 245,
         QStringLiteral("Total Cable Resistance =  (Rm ") + kTimes + QStringLiteral(" L) ") + kTimes +
             QStringLiteral(" 2 = ") + ResistanceText(rt),
         3, 8, true);
    // fraction returns the x where it ended, and the result is placed 10 units after that, so the
    // equals sign keeps clear of the fraction however long its parts are.
    int end = fraction(-100, 270, QStringLiteral("I"), true, QStringLiteral("Supply"), QStringLiteral("Total Cable Resistance +  R Load"), 1, 8, true);
    text(end + 10, 270, QStringLiteral(" = ") + CurrentText(current), 1, 8, true);
    text(-100, 295, QStringLiteral("Vout = I ") + kTimes + QStringLiteral(" R Load = ") + VoltageText(vout), 3, 8, true);

    // From here the drawing helpers write into Calcbox, with no offset and a scale of 1. These are
    // shared settings, so anything meant for the page itself has to be drawn above this point.
    drawing::CurrentPicture = Calcbox.data();
    drawing::XOffset = 0;
    vb::skip([] { shell::SizeCalcbox(); });
    drawing::YScale = 1;
    using Two = std::array<double, 2>;
    using Three = std::array<double, 3>;
    // Each line's factors carry the digits its shown result needs (a 12.345m drum is 0.12345 hundred metres).
    const auto cable = shownFactors<2>(
        {values::WorkedText(CableResistancePerMetre), values::WorkedText(CableLength / 100.0)},
        {CableResistancePerMetre, CableLength / 100.0}, [](const Two& f) { return f[0] * f[1] * 2.0; },
        [&](double worked) { return givesN(worked, rt); });
    workedLine(10, 15,
               QStringLiteral("Total Cable Resistance = (") + cable[0] + " " + kTimes + " " + cable[1] + ") " + kTimes +
                   QStringLiteral(" 2 = ") + values::WorkedText(rt) + QStringLiteral(" = ") + ResistanceText(rt),
               9);
    // The current carries the digits the output voltage needs, and the load the digits it was entered with.
    const auto output = shownFactors<2>(
        {factorText(current, LoadResistance, vout), enteredText(LoadResistance, values::WorkedText(LoadResistance))},
        {current, LoadResistance}, [](const Two& f) { return f[0] * f[1]; },
        [&](double worked) {
            // The line below prints vout in the worked format and as a voltage text, so the
            // factors shown have to lead to both.
            return givesN(worked, vout) && VoltageText(worked) == VoltageText(vout);
        });
    // The output voltage is worked out before the current line, although it is printed after it.
    // The current text chosen here is what the supply calculation must arrive at, so both lines
    // show the same current.
    const QString amps = output[0];
    // Takes over the load text from output, so the load has the same digits in both lines, and
    // checks the division of the shown figures against amps.
    const auto supply = shownFactors<3>(
        {enteredText(SupplyVoltage, values::WorkedText(SupplyVoltage)), values::WorkedText(rt), output[1]},
        {SupplyVoltage, rt, LoadResistance}, [](const Three& f) { return f[0] / (f[1] + f[2]); },
        [&](double worked) { return readsAs(worked, amps); });
    end = fraction(10, 45, QStringLiteral("I"), true, supply[0], supply[1] + QStringLiteral(" + ") + supply[2], 9, 8,
                   false);
    text(end + 10, 45, QStringLiteral(" = ") + amps + QStringLiteral(" = ") + CurrentText(current), 9);
    text(10, 75,
         QStringLiteral("Vout = ") + amps + " " + kTimes + " " + output[1] + QStringLiteral(" = ") +
             values::WorkedText(vout) + QStringLiteral(" = ") + VoltageText(vout),
         9);
}

// Draws a cell with its lead to the tapping point. For x = 50 and y = 250 the lead leaves the
// positive cap at (105, 260), runs to 115 and rises 40 to the dot at (115, 220).
// CurrentMeasurementPage aims the probe at these dots, so a change here affects leadEnd too.
void Conductor::DrawTappedCell(int x, int y) {
    line(0, double(x + 55), double(y + 10), 10, 0, 0);
    lineFromPen(0, -40, 0);
    draw([&] { drawing::DrawDot(x + 65, y - 30, 9); });
    box(0, double(x), double(y), 50, 20, 5, drawing::kFilledBox);
    box(0, double(x + 51), double(y + 6), 5, 8, 12, drawing::kFilledBox);
    text(x + 5, y, QStringLiteral("-"), 15);
    text(x + 40, y, QStringLiteral("+"), 15);
    text(x + 12, y + 7, QStringLiteral("1.5V"), 15);
}

void Conductor::drawS1() {
    draw([&] { drawing::symbols::PushToMakeSymbol(230, 185, SwitchClosed, QStringLiteral("S1")); });
}

void Conductor::captionS1() {
    // The caption names what the next click does.
    draw([&] { Trigger[0]->setText(SwitchClosed ? QStringLiteral("S1 Open") : QStringLiteral("S1 Closed")); });
}

// The filled disc goes first because it covers the former state, and the outline and filament
// after it. This lets a click change the lamp without clearing the picture.
void Conductor::drawLamp() {
    if (SwitchClosed) circle(-2, 312, 200, 14, 14);
    else circle(-2, 312, 200, 15, 15);
    circle(0, 312, 200, 15, 0);
    commands(304, 192, QStringLiteral("c0 f18"));
    commands(322, 192, QStringLiteral("c0 g18"));
}

void Conductor::drawBattery() {
    box(0, 140, 190, 50, 20, 5, drawing::kFilledBox);
    box(0, 191, 196, 5, 8, 12, drawing::kFilledBox);
    text(145, 190, QStringLiteral("-"), 15);
    text(180, 190, QStringLiteral("+"), 15);
}

// Draws the whole circuit in one phase, parts last. The bottom wire runs straight through battery,
// switch and lamp, so they must be painted over the dashes each time. With advancing false
// FlowPhase is left alone, which lets ConductorPage repeat the last picture; a FlowPhase of 0
// means that phase 3 was the last one drawn.
void Conductor::drawFlow(int phase, bool advancing) {
    const auto& pieces = wirePieces();
    // Values outside 1 to 3 are pulled to the nearest phase before becoming an index from 0 to 2.
    const int p = std::clamp(phase, 1, 3) - 1;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The third phase starts the cycle again before its last piece.
        if (advancing && p == 2 && i + 1 == pieces.size()) FlowPhase = 0;
        commands(pieces[i].x, pieces[i].y, pieces[i].phase[p]);
    }
    // These two strokes wipe out the dashes behind the switch and the lamp before the parts are
    // drawn there.
    line(0, 230, 200, 25, 0, 15);
    line(0, 300, 200, 27, 0, 14);
    drawBattery();
    box(0, 230, 185, 25, 25, 15, drawing::kFilledBox);
    drawS1();
    drawLamp();
}

void Conductor::Timer1_Timer() {
    if (page() == 0) {
        // Offset and scale are shared with other drawing code, such as the resistance page, which
        // changes both. They are therefore set at every tick.
        drawing::XOffset = kPageXOffset;
        drawing::YScale = kYScale;
        // Counts 0 to 1, 2 and 3; at 3 drawFlow draws the third phase and sets the count back to
        // 0, so the next tick starts again with phase 1.
        ++FlowPhase;
        drawFlow(std::min(FlowPhase, 3), true);
    }
}

void Conductor::Trigger_Click(int index) {
    (void)index;
    shell::CurrentForm = this;
    // Pages 0 and 1 redraw only the parts that changed, directly from here, so the target picture
    // has to be set first.
    drawing::CurrentPicture = Picture1.data();
    // The state is 0 or -1, Visual Basic's True, and the other methods test it only for being
    // nonzero. It changes before the page is looked at, so a click on the meter page turns it as
    // well, though S1 is not drawn there.
    SwitchClosed = SwitchClosed ? 0 : -1;
    switch (page()) {
    case 0:
        // Stopping the timer leaves the dashes standing where they are, and FlowPhase keeps its
        // count, so closing S1 again continues from the same place.
        Timer1->setEnabled(SwitchClosed != 0);
        captionS1();
        drawS1();
        drawLamp();
        break;
    case 1:
        drawS1();
        captionS1();
        break;
    case 2:
        VoltStep += kVoltStepSize;
        // After 300 the next step would be 350, so the probe returns to the first point and its 0
        // V reading. VoltStep never becomes 0 here.
        if (VoltStep > kVoltStepMax) VoltStep = kVoltStepSize;
        // Lead, needle and reading all move, so the page goes through results instead of redrawing
        // single parts.
        results();
        break;
    }
}

void Conductor::valueEntered(int page, int index) {
    // Only the cable resistance has a limit here; the other three values pass through this method
    // unchanged.
    if (page == kResistancePage && index == 0) limitEntered(CableResistancePerMetre, kCableRmLimit, -1);
}

void Conductor::Form_Activate() {
    // A setting shared with the value formatting, so it is reset each time this window comes to
    // the front.
    values::FullPrecision = false;
    shell::CurrentForm = this;
    bringToFront();
    // The dashes move again only where S1 is drawn closed.
    if (Timer1) Timer1->setEnabled(page() == 0 && SwitchClosed != 0);
    vb::skip([&] { shell::SetUpTopicWindow(shell::ToolbarMask(kTopicNumber)); });
}

}  // namespace topics::dc
