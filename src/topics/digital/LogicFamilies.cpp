// Logic families: the gate circuits of seven families, their node voltages and conducting paths.
#include "topics/digital/LogicFamilies.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diodes.h"
#include "drawing/symbols/Logic.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Switches.h"
#include "drawing/symbols/Transistors.h"
#include "shell/Framework.h"
#include "topics/digital/DigitalFrame.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <QPoint>
#include <array>
#include <cmath>

namespace topics::digital {

namespace sym = drawing::symbols;

namespace {

constexpr const char* kName = "LogicFamilies";
constexpr Triggers kInputs{"Input A", "Input B", nullptr};

const std::vector<Page>& pageTable() {
    static const std::vector<Page> table =
        framePages(kName, {
                              {.title = "DL (Diode Logic).", .triggers = kInputs},
                              {.title = "DTL (Diode-Transistor Logic).", .triggers = kInputs},
                              {.title = "TTL (Transistor-Transistor Logic).", .triggers = kInputs},
                              {.title = "ECL (Emitter Coupled Logic).", .triggers = kInputs},
                              {.title = "I\u00b2L (Integrated Injection Logic).", .triggers = kInputs},
                              {.title = "MOS (Metal Oxide Semiconductor Logic).", .triggers = kInputs},
                              {.title = "CMOS (Complementary MOS).", .triggers = kInputs},
                          });
    return table;
}

constexpr int kInputColour = 12, kOutputColour = 9, kNodeColour = 4;

QString s(const char* text) { return QString::fromUtf8(text); }

// The state text of a 5 V logic level.
QString stateText(bool level) {
    return level ? QStringLiteral("5V '1'") : QStringLiteral("0V '0'");
}

void junctions(std::initializer_list<QPoint> points) {
    for (const QPoint& p : points) smallDot(p.x(), p.y(), 0);
}
void earth(int x, int y) {
    draw([&] { sym::EarthSymbol(x, y); });
}
void supply(int x, int y, const char* label = "5V", int colour = 4) {
    draw([&] { sym::LabelledJunction(x, y, s(label), colour); });
}
void diode(int x, int y, int direction, const char* label = "") {
    draw([&] { sym::DiodeSymbol(x, y, direction, s(label)); });
}
void mosfet(int x, int y, bool nChannel, const char* name) {
    draw([&] { sym::MosfetSymbol(x, y, nChannel ? -1 : 0, s(name)); });
}
// A p-channel enhancement MOSFET as a pull-up: the outline of the n-channel symbol, its source at the top (towards
// VDD, where the substrate joins it) and its drain below, towards the output; the arrow points out of the channel.
void pullUpPmos(int x, int y, const char* name) {
    commands(double(x + 45), double(y - 5), QStringLiteral("c0 d20 l30 br35 r20 d20 bu60 d20 l20 bd10"));
    for (const int dy : {-9, 1, 11}) box(double(x + 50), double(y + dy), 3, 8, 0, true);
    text(x + 20, y, QStringLiteral("G"), 6);
    text(x + 75, y - 30, QStringLiteral("S"), 6);
    text(x + 75, y + 30, QStringLiteral("D"), 6);
    text(x + 75, y, s(name), 0);
    arrowRight(x + 70, y + 5, 0, 6);
    commands(double(x + 53), double(y + 5), QStringLiteral("c0 r17 u20"));
}
void inputTexts(QPoint a, QPoint b, bool inputA, bool inputB) {
    text(a.x(), a.y(), stateText(inputA), kInputColour, 8, true);
    text(b.x(), b.y(), stateText(inputB), kInputColour, 8, true);
}

// The equivalent gate in its corner: the small symbol, its caption and the dots on its leads.
enum class Symbol { And, Or, Nand, Nor };
void equivalentGate(Symbol symbol, QPoint at, QPoint captionAt, std::array<QPoint, 3> dots,
                    int outputColour = kOutputColour) {
    static const char* const kCaptions[] = {"AND Gate Symbol.", "OR Gate Symbol.", "NAND Gate Symbol.",
                                            "NOR Gate Symbol."};
    draw([&] {
        int x = at.x();
        switch (symbol) {
            case Symbol::And: sym::SmallAndGateSymbol(x, at.y()); break;
            case Symbol::Or: sym::SmallOrGateSymbol(x, at.y()); break;
            case Symbol::Nand: sym::SmallNandGateSymbol(x, at.y()); break;
            case Symbol::Nor: sym::SmallNorGateSymbol(x, at.y()); break;
        }
    });
    text(captionAt.x(), captionAt.y(), s(kCaptions[int(symbol)]), 0);
    smallDot(dots[0].x(), dots[0].y(), kInputColour);
    smallDot(dots[1].x(), dots[1].y(), kInputColour);
    smallDot(dots[2].x(), dots[2].y(), outputColour);
}

// ---- The window's own transistor drawings ----

const QString kNpnOutline = QStringLiteral("c0 r50 M+19,-19 U20 BD80 U20 M-19,-19 ");

// An NPN transistor without its circle: base (x, y), collector (x + 69, y - 39), emitter (x + 69, y + 41).
void PlainNpnSymbol(int x, int y, const char* name) {
    box(x + 45, y - 10, 5, 20, 0, true);
    commands(double(x), double(y), kNpnOutline);
    draw([&] { drawing::DrawArrowheadAtAngle(x + 68, y + 19, 110, 0, 9); });
    text(x + 75, y - 9, s(name), 0);
}

// The two-emitter input transistor of TTL: base lead top (x, y), emitters (x - 67, y + 49) and (x - 27, y + 79),
// collector (x + 50, y + 49).
void MultiEmitterNpnSymbol(int x, int y, const char* name) {
    box(x - 20, y + 25, 40, 5, 0, true);
    centredText(x, y + 40, s(name), 0);
    commands(double(x), double(y), QStringLiteral("c0 d30 l17 M-20,+19 l30 br40 nd30 m+20,-19 r17 m+20,+19 r20"));
    draw([&] { drawing::DrawArrowheadAtAngle(x - 36, y + 49, 28, 0, 9); });
    draw([&] { drawing::DrawArrowheadAtAngle(x - 27, y + 50, 20, 0, 9); });
}

// The PNP current injector of integrated injection logic, its base earthed: collector (x + 69, y + 51).
void InjectorPnpSymbol(int x, int y, const char* name) {
    box(x + 45, y - 10, 5, 20, 0, true);
    text(x + 75, y - 9, s(name), 0);
    supply(x + 69, y - 85, "0.8V", 5);
    commands(double(x), double(y), QStringLiteral("c0 nd25 r50 M+19,-19 U15 bu30 u15 BD130 U30 M-19,-19 "));
    circle(double(x + 69), double(y - 53), 12, 0);
    circle(double(x + 69), double(y - 42), 12, 0);
    draw([&] { drawing::DrawArrowheadAtAngle(x + 55, y - 5, 20, 0, 9); });
    earth(x, y + 20);
}

// One period of a switching edge slowed by stray capacitance, plotted point by point; its y values are fixed.
void StrayCapacitanceWave(int x, int y) {
    draw([&] {
        picture::PictureBox& p = drawing::picture();
        const QColor green = drawing::paletteColour(2);
        for (int k = 0; k <= 1000; ++k) {
            const double t = double(k) * 0.001;
            const double decay = 46.0 * std::pow(10.0, -t);
            p.PSet(x + 30 * t, (262 + decay) * drawing::YScale, green);
            p.PSet(x + 60 + 30 * t, (312.5 - decay) * drawing::YScale, green);
        }
    });
    line(0, double(x + 30), double(y + 176), 30, 0, 2);
    line(0, double(x + 90), double(y + 219), 30, 0, 2);
}

}  // namespace

LogicFamilies::LogicFamilies() : KitWindow(digitalFrame(kName)) {}

std::span<const Page> LogicFamilies::pages() const {
    return pageTable();
}

void LogicFamilies::createOwnControls(QWidget*) {
    layOutDigitalPanel(*this, digitalWindow(kName).layout);
}

void LogicFamilies::Trigger_Click(int index) {
    shell::CurrentForm = this;
    bool* const inputs[] = {&InputA, &InputB};
    flipInput(index, inputs);
    results();
}

void LogicFamilies::drawPage(int page) {
    if (page < DiodeLogicPage || page > CmosPage) return;
    captionPage();
    switch (page) {
        case DiodeLogicPage: DiodeLogic(); break;
        case DtlPage: Dtl(); break;
        case TtlPage: Ttl(); break;
        case EclPage: Ecl(); break;
        case IilPage: Iil(); break;
        case MosPage: Mos(); break;
        case CmosPage: Cmos(); break;
    }
}

void LogicFamilies::DiodeLogic() {
    // The diode AND on the left.
    commands(170, 30, QStringLiteral("c0 d40 bd50 d40 nr60 d60"));
    supply(170, 30);
    resistorV(170, 70, QStringLiteral("1"), 2, 5000);
    diode(130, 160, 0);
    diode(130, 220, 0);
    dot(70, 160, kInputColour);
    dot(70, 220, kInputColour);
    junctions({{170, 160}});
    dot(230, 160, kOutputColour);
    commands(230, 160, QStringLiteral("y2 c0 d30 bd40 d30"));
    resistorV(230, 180, QStringLiteral("load"), 5, 10000);
    earth(230, 255);
    equivalentGate(Symbol::And, {55, 77}, {20, 100}, {{{28, 71}, {28, 83}, {100, 77}}});
    inputTexts({25, 155}, {25, 215}, InputA, InputB);
    if (InputA && InputB) {
        const int end = fraction(30, 285, QStringLiteral("Vout = 5V ") + times(), false, QStringLiteral("10k"),
                                 QStringLiteral("5k + 10k"), kOutputColour);
        text(end + 10, 285, QStringLiteral(" = ") + values::VoltageText(3.33), kOutputColour);
        text(240, 155, values::VoltageText(3.33), kOutputColour, 8, true);
    } else {
        text(30, 285, QStringLiteral("Vout = ") + values::VoltageText(0.6), kOutputColour);
        text(240, 155, values::VoltageText(0.6), kOutputColour, 8, true);
    }
    line(12, 340, 20, 0, 280, 7);

    // The diode OR on the right, with the stray capacitance that slows its edges.
    commands(520, 60, QStringLiteral("c0 d100 nr60 d20 bd40 d20"));
    line(0, 420, 60, 50, 0, 0);
    line(0, 420, 120, 50, 0, 0);
    dot(420, 60, kInputColour);
    dot(420, 120, kInputColour);
    diode(480, 60, 1);
    diode(480, 120, 1);
    resistorV(520, 170, QStringLiteral("2"), 6, 5000);
    earth(520, 230);
    junctions({{520, 160}});
    commands(580, 160, QStringLiteral("c0 d20 bd40 d20"));
    draw([] { sym::VerticalCapacitorSymbol(580, 170, QStringLiteral("stray"), 2, 1e-10); });
    earth(580, 230);
    equivalentGate(Symbol::Or, {592, 78}, {570, 100}, {{{578, 72}, {578, 84}, {650, 78}}}, 5);
    inputTexts({375, 55}, {375, 115}, InputA, InputB);
    if (InputA || InputB) {
        text(360, 155, QStringLiteral("Vout = 5V - 0.6V = 4.4V"), 5);
        text(590, 155, values::VoltageText(5 - 0.6), 5, 8, true);
    } else {
        text(360, 155, QStringLiteral("Vout = 0V"), 5, 8, true);
        text(590, 155, QStringLiteral("0V '0'"), 5, 8, true);
    }
    commands(350, 310, QStringLiteral("y2 c7 r30 u44 r60 d44 r58 u44 r60 d44 r58"));
    StrayCapacitanceWave(380, 90);
    StrayCapacitanceWave(500, 90);
    text(370, 250, QStringLiteral("Effect of stray capacitance on switching waveform."), 2);
}

void LogicFamilies::Dtl() {
    commands(170, 30, QStringLiteral("c0 d20 bd45 d65 nr60 d60"));
    commands(330, 160, QStringLiteral("c0 d25 bd40 d30 bu95 r35 br64 bd30 d70 bu135 nr40 u25"));
    supply(170, 30);
    resistorV(170, 50, QStringLiteral("1"), 2, 4000);
    diode(130, 160, 0, "D1");
    diode(130, 220, 0, "D2");
    dot(70, 160, kInputColour);
    dot(70, 220, kInputColour);
    diode(220, 160, 1, "D3");
    diode(290, 160, 1, "D4");
    resistorV(330, 180, QStringLiteral("2"), 5, 5000);
    earth(330, 255);
    PlainNpnSymbol(360, 160, "T1");
    supply(429, 30);
    resistorV(429, 50, QStringLiteral("3"), 1, 2000);
    earth(429, 255);
    junctions({{170, 160}, {330, 160}, {429, 125}});
    dot(470, 125, kOutputColour);
    commands(185, 175, QStringLiteral("c3 f5 r50 f5 e5 r50 e5"));
    equivalentGate(Symbol::Nand, {555, 78}, {520, 100}, {{{528, 72}, {528, 84}, {600, 78}}});
    inputTexts({25, 155}, {25, 215}, InputA, InputB);

    const bool both = InputA && InputB;
    // With both inputs high the node stands three forward drops above 0 V: D3, D4 and T1's base-emitter junction.
    text(135, 118, s(both ? "1.8V" : "0.6V"), kNodeColour);
    text(370, 145, s(both ? "0.6V" : "0V"), kNodeColour);
    text(485, 118, stateText(!both), kOutputColour, 8, true);
    // With an input low the 0.6V at D3's anode still has D3 and D4 the forward way round, but it is far below the
    // three drops they need with T1's base, so they carry no current: not conducting, not reverse biased.
    text(200, 185, s(both ? "Forward Biased" : "Not Conducting"), 3);
}

void LogicFamilies::Ttl() {
    text(175, 2, QStringLiteral("5V"), 4);
    commands(150, 15, QStringLiteral("c0 r55 nd115 r114 nd115 r69 bd175 nr50 bd60 d45 l69 nl142 u100"));
    commands(65, 160, QStringLiteral("c0 r85 br28 d80 l120"));
    dot(62, 160, kInputColour);
    dot(62, 239, kInputColour);
    MultiEmitterNpnSymbol(205, 111, "T1");
    PlainNpnSymbol(250, 160, "T2");
    PlainNpnSymbol(319, 100, "T3");
    PlainNpnSymbol(319, 221, "T4");
    diode(388, 145, 2, "D3");
    diode(118, 165, 3, "D1");
    diode(178, 245, 3, "D2");
    earth(118, 210);
    earth(178, 297);
    resistorV(205, 15, QStringLiteral("1"), 5, 4000);
    resistorV(319, 15, QStringLiteral("2"), 5, 1600);
    resistorV(388, 15, QStringLiteral("4"), 5, 130);
    resistorV(319, 240, QStringLiteral("3"), 5, 1000);
    junctions({{178, 240}, {178, 295}, {319, 295}, {319, 220}, {319, 99}, {388, 190}});
    dot(436, 190, kOutputColour);
    text(420, 250, QStringLiteral("Voltages are approximate to show transistor"), 0, 7);
    text(420, 265, QStringLiteral("ON/OFF conditions when 0.6V forward biases a"), 0, 7);
    text(420, 280, QStringLiteral("semiconductor junction, causing it to conduct."), 0, 7);
    equivalentGate(Symbol::Nand, {555, 78}, {520, 100}, {{{528, 72}, {528, 84}, {600, 78}}});
    inputTexts({15, 155}, {15, 234}, InputA, InputB);

    const bool both = InputA && InputB;
    text(213, 120, s(both ? "1.8V" : "0.6V"), kNodeColour);
    text(248, 167, s(both ? "1.2V" : "0V"), kNodeColour);
    text(327, 87, s(both ? "1V" : "5V"), kNodeColour);
    text(326, 208, s(both ? "0.6V" : "0V"), kNodeColour);
    // The totem pole's HIGH comes through T3's base-emitter junction and D3, two 0.6V drops below the supply,
    // never the full 5V.
    text(450, 185, both ? stateText(false) : QStringLiteral("3.8V '1'"), kOutputColour, 8, true);
}

EclTail eclTail(bool eitherInputHigh) {
    const double base = eitherInputHigh ? -0.6 : -1.0;
    const double emitter = base - 0.6;
    const double vr2 = emitter + 5;
    return {emitter, vr2, vr2 / 1300};
}

void LogicFamilies::Ecl() {
    commands(220, 30,
             QStringLiteral("c0 nd110 r119 nd110 r130 d60 bd50 nr50 d155 l250 bl3 l35 br39 u94 nr120 l120 bu80 r120 "
                            "u11 r220"));
    PlainNpnSymbol(30, 160, "T1");
    PlainNpnSymbol(151, 160, "T2");
    PlainNpnSymbol(270, 160, "T3");
    PlainNpnSymbol(400, 110, "T4");
    dot(30, 160, kInputColour);
    dot(150, 160, kInputColour);
    dot(270, 160, 5);
    dot(520, 140, kOutputColour);
    resistorV(220, 30, QStringLiteral("1"), 3, 330);
    resistorV(220, 230, QStringLiteral("2"), 3, 1300);
    resistorV(339, 30, QStringLiteral("3"), 3, 330);
    resistorV(469, 230, QStringLiteral("4"), 3, 1500);
    junctions({{220, 110}, {220, 121}, {220, 201}, {339, 30}, {469, 140}, {400, 30}});
    earth(400, 30);
    text(330, 280, QStringLiteral("-5V"), 2);
    equivalentGate(Symbol::Nor, {573, 228}, {550, 250}, {{{558, 222}, {558, 234}, {630, 228}}});
    const auto eclLevel = [](bool level) { return level ? QStringLiteral("-0.6V '1'") : QStringLiteral("-1.6V '0'"); };
    text(13, 142, eclLevel(InputA), kInputColour, 8, true);
    text(130, 145, eclLevel(InputB), kInputColour, 8, true);
    text(247, 145, QStringLiteral("Vref = -1V"), 5, 8, true);
    text(30, 220, QStringLiteral("Logic 0 = -1.6V"), 0);
    text(30, 235, QStringLiteral("Logic 1 = -0.6V"), 0);

    // The conducting paths: through each input transistor that is on, or through the reference transistor.
    if (InputA) commands(235, 35, QStringLiteral("c1 d10 bd30 d55 l125 d20 bd20 d20 r125 d45"));
    if (InputB) commands(235, 35, QStringLiteral("c1 d10 bd30 d75 bd14 d75"));
    if (!InputA && !InputB) commands(355, 35, QStringLiteral("c1 d10 bd30 d75 bd14 d45 l120 d30"));

    const bool either = InputA || InputB;
    text(515, 124, eclLevel(!either), kOutputColour, 8, true);
    text(415, 95, s(either ? "-1V" : "0V"), kOutputColour, 8, true);
    if (either) text(350, 195, QStringLiteral("T3 biased OFF"), 8);
    else text(350, 215, QStringLiteral("T3 biased ON"), 8);

    const EclTail tail = eclTail(either);
    verticalDimension(183, 295, 38, 4, true, values::VoltageText(tail.vr2), true, true);
    text(60, 300,
         QStringLiteral("VR2 = 5V - ") + values::VoltageText(-tail.emitter) + QStringLiteral(" = ") +
             values::VoltageText(tail.vr2),
         4, 8, true);
    arrowDown(235, 240, 1, 9);
    text(245, 213, values::CurrentText(tail.current), 1);
    text(260, 185, values::VoltageText(tail.emitter), 4);
}

void LogicFamilies::Iil() {
    box(2, 30, 5, 330, 305, 8, drawing::kBox);
    commands(80, 210,
             QStringLiteral("c0 d80 r70 nu22 r69 nu20 r100 u75 bu60 u45 r81 nu25 r50 bl201 bd40 d30 l169 d8 br69 bu30 "
                            "d95 br70 bu45 u65 r100"));
    InjectorPnpSymbol(80, 110, "T1");
    InjectorPnpSymbol(180, 110, "T2");
    PlainNpnSymbol(150, 240, "T3");
    PlainNpnSymbol(250, 180, "T4");
    draw([&] {
        int x = 80;
        sym::SidewaysPushToMakeSymbol(x, 190, InputB ? -1 : 0, QStringLiteral("S2"));
    });
    draw([&] {
        int x = 150;
        sym::SidewaysPushToMakeSymbol(x, 250, InputA ? -1 : 0, QStringLiteral("S1"));
    });
    supply(400, 25);
    resistorV(400, 35, QStringLiteral("external"), 9, 5000);
    junctions({{150, 240}, {150, 290}, {219, 290}, {249, 180}, {319, 142}, {400, 110}, {266, 290}});
    earth(266, 290);
    dot(448, 110, kOutputColour);
    equivalentGate(Symbol::Nor, {575, 228}, {550, 250}, {{{558, 222}, {558, 234}, {630, 228}}});

    // A closed switch takes the injector current to earth (blue); an open one lets it into the base (cyan).
    struct Path {
        QPoint from;
        const char* closed;
        QPoint closedArrow;
        const char* open;
        QPoint openArrow;
        QPoint state;
    };
    static const Path kPaths[2] = {
        {{165, 30}, "c1 d70 bd15 d160", {165, 280}, "c3 d70 bd15 d135 r20 f20 d5", {205, 280}, {115, 230}},
        {{264, 30}, "c1 d70 bd15 d75 l175 d85", {90, 280}, "c3 d70 bd15 d75 r20 f20 d65", {305, 280}, {45, 170}},
    };
    for (int i = 0; i < 2; ++i) {
        const Path& p = kPaths[i];
        const bool closed = i == 0 ? InputA : InputB;
        commands(double(p.from.x()), double(p.from.y()), s(closed ? p.closed : p.open));
        const QPoint arrow = closed ? p.closedArrow : p.openArrow;
        arrowDown(arrow.x(), arrow.y(), closed ? 1 : 3, 7);
        text(p.state.x(), p.state.y(), s(closed ? "LOW" : "HIGH"), 4);
    }
    text(460, 100, s(InputA && InputB ? "pulled HIGH by external R" : "pulled LOW by T3 OR T4"), kOutputColour, 8,
         true);
}

void LogicFamilies::Mos() {
    // The NMOS NAND on the left (two switching transistors in series under their load) and the NOR on the right
    // (two in parallel), each as its column of the table.
    struct Half {
        QPoint from;
        const char* wiring;
        QPoint supply;
        std::array<QPoint, 3> transistors;  // the load first
        std::array<const char*, 3> names;
        QPoint earth;
        std::vector<QPoint> junctions;
        std::array<QPoint, 2> inputDots;
        QPoint outputDot;
        std::array<QPoint, 2> inputTexts;
        QPoint outputText;
        Gate gate;
        Symbol symbol;
        QPoint symbolAt, captionAt;
        std::array<QPoint, 3> symbolDots;
    };
    static const Half kHalves[2] = {
        {{120, 30},
         "c0 r20 nr90 d55 r30 br50 bd5 d25 nr75 d15 bl80 bd35 r30 br50 bd5 d40 bl80 bd35 r30 br50 bd5 d40",
         {220, 30},
         {{{150, 70}, {150, 150}, {150, 230}}},
         {"T1", "T2", "T3"},
         {220, 280},
         {{140, 30}, {220, 115}},
         {{{140, 165}, {140, 245}}},
         {293, 115},
         {{{90, 160}, {90, 240}}},
         {302, 110},
         Gate::Nand,
         Symbol::Nand,
         {45, 197},
         {10, 220},
         {{{18, 191}, {18, 203}, {90, 197}}}},
        {{450, 30},
         "c0 r20 nr90 d55 r30 br50 bd5 d25 nr75 d20 l70 d10 br145 u10 l80 bd50 bl120 l30 br147 r30 bd20 br53 d10 l75 "
         "nd30 l70 u20",
         {550, 30},
         {{{480, 70}, {410, 170}, {555, 170}}},
         {"T4", "T5", "T6"},
         {550, 234},
         {{470, 30}, {550, 115}, {550, 135}, {550, 215}},
         {{{397, 184}, {544, 184}}},
         {623, 115},
         {{{345, 180}, {498, 180}}},
         {632, 110},
         Gate::Nor,
         Symbol::Nor,
         {475, 278},
         {450, 300},
         {{{458, 272}, {458, 284}, {530, 278}}}},
    };
    for (const Half& h : kHalves) {
        commands(double(h.from.x()), double(h.from.y()), s(h.wiring));
        supply(h.supply.x(), h.supply.y());
        for (size_t i = 0; i < 3; ++i) mosfet(h.transistors[i].x(), h.transistors[i].y(), true, h.names[i]);
        earth(h.earth.x(), h.earth.y());
        for (const QPoint& p : h.junctions) smallDot(p.x(), p.y(), 0);
        for (const QPoint& p : h.inputDots) dot(p.x(), p.y(), kInputColour);
        dot(h.outputDot.x(), h.outputDot.y(), kOutputColour);
        inputTexts(h.inputTexts[0], h.inputTexts[1], InputA, InputB);
        text(h.outputText.x(), h.outputText.y(), stateText(gateOutput(h.gate, InputA, InputB)), kOutputColour, 8,
             true);
        equivalentGate(h.symbol, h.symbolAt, h.captionAt, h.symbolDots);
    }
    line(12, 340, 20, 0, 280, 7);
}

void LogicFamilies::Cmos() {
    commands(270, 30,
             QStringLiteral("c0 nd20 r70 nr280 bd55 br80 bd5 d40 bl80 bd35 r30 br50 bd5 d40 bl80 bd35 r30 br50 bd5 "
                            "d40"));
    commands(140, 165,
             QStringLiteral("c0 r75 nu81 r125 bd80 l40 nl160 u160 r70 bl100 bd20 d10 r296 u30 d80 br54 bd15 d30 bu75 "
                            "u20 nr50 u20 bu30 u36"));
    supply(420, 30);
    pullUpPmos(200, 70, "T1");
    pullUpPmos(350, 70, "T2");
    pullUpPmos(550, 70, "T5");
    mosfet(350, 150, true, "T3");
    mosfet(350, 230, true, "T4");
    mosfet(550, 150, true, "T6");
    earth(420, 280);
    earth(620, 207);
    junctions({{420, 115}, {215, 165}, {300, 245}, {565, 115}, {620, 115}});
    dot(140, 165, kInputColour);
    dot(140, 245, kInputColour);
    dot(670, 115, kOutputColour);
    inputTexts({90, 160}, {90, 240}, InputA, InputB);
    line(2, 490, 20, 0, 280, 7);
    text(280, 295, QStringLiteral("NAND function"), 0, 8, true, drawing::Underlined);
    text(530, 295, QStringLiteral("Inverter and Buffer"), 0, 8, true, drawing::Underlined);
    equivalentGate(Symbol::And, {77, 77}, {50, 100}, {{{53, 71}, {53, 83}, {120, 77}}});

    const bool both = InputA && InputB;
    text(520, 100, stateText(!both), 5, 8, true);
    text(640, 130, stateText(both), kOutputColour, 8, true);
}

void LogicFamilies::TheoryButton() {
    const QString two = vb::Chr(178);
    const std::array<QString, 4> kTheory[7] = {
        {s("Digital circuits are normally found using integrated circuits as the building blocks. Circuits built "
           "from discrete parts let the voltages and currents be measured, and the inputs A and B may be applied to "
           "either terminal."),
         s("Observe the equivalent AND gate on the left first. A LOW on either cathode pulls the output LOW through "
           "R1 and the conducting diode. ") +
             s("Whilst this will satisfy an equivalent AND gate condition where both diodes must be biased OFF, the "
               "output logic levels are dependent on the value of R1 and the resistor load. The output never "
               "reaches 0V, as the forward biased diode holds it at 0.6V."),
         s("The OR gate takes a supply current from either or both diodes to generate a voltage across R2. Any "
           "number of diode inputs may be added in the same way."),
         s("Whilst the switching changeover (propagation delay) rate on any IC can never be instantaneous, these "
           "simple circuits have additional limitations if speed or accuracy is important. ") +
             s("The effects of stray circuit capacitance will upset the rectangular waveform shape, which restricts "
               "Diode Logic to low speed applications. A burglar alarm is one, where a few milliseconds do not "
               "matter.")},
        {s("Some of the limitations of the previous simple AND diode logic, digital circuits can be overcome by "
           "adding an output transistor T1."),
         s("Firstly, this converts the circuit to a NAND gate as the AND function is followed by the inversion "
           "between base and collector in a common emitter circuit. The NAND gate is a more useful building block "
           "and the output now reaches realistic logic levels."),
         s("Up to the anode of D3, the input is exactly as before where either or both D1 and D2 are biased ON or "
           "OFF by the logic states at their cathodes. Either input LOW turns T1 OFF and the output goes HIGH."),
         s("The input AND function is achieved when both D1 and D2 are biased OFF with logic HIGH on their "
           "cathodes. T1 then turns ON and the output goes LOW. With an input LOW the 0.6V left at the anode of D3 is too "
           "little to make D3, D4 and the base junction conduct, and R2 holds the base LOW.")},
        {s("The multi-emitter transistor T1 will conduct heavily (saturate), pulling its collector LOW when either "
           "or both emitter junctions are forward biased. Its base is fed through R1, and D1 and D2 stop negative "
           "excursions at the inputs."),
         s("Therefore the only condition which will switch T1 OFF is when emitter 1. AND emitter 2. are taken HIGH. "
           "Any number of emitters may be fabricated on the one transistor."),
         s("When T1 is saturated, T2 and T4 are cut-off (zero base volts). T3 then conducts and the output is HIGH "
           "through D3."),
         s("To force this output LOW (the only true state for a NAND gate) T1 must be cut off by taking both inputs "
           "HIGH (5V). T2 then saturates, T3 turns OFF and T4 turns ON.")},
        {s("Emitter coupled logic is designed for high speed applications. Its logic levels are negative; add +5V "
           "to every voltage to follow the biasing more easily."),
         s("The circuit is designed around a differential amplifier where there can be any number of parallel "
           "inputs. The reference of -1V on T3 sets the switching point, and no transistor is ever saturated."),
         s("The circuit is an OR function followed by an inverter (NOR). With both inputs LOW, T3 conducts and the "
           "output taken through T4 is HIGH."),
         s("If either inputs are taken HIGH (-0.6V), current through R2 increases where the voltage across it "
           "rises, now biasing OFF, T3. The output taken through T4 then goes LOW.")},
        {s("Integrated injection logic is found in large scale integrated circuits. It needs no resistors on the "
           "chip and works at very low power."),
         s("The circuit inputs and outputs are considered as impedances where a high impedance or open circuit "
           "indicates logic 1 and where a LOW level is logic 0. Switches represent the inputs here, and the load "
           "resistor is external to the chip."),
         s("T1 and T2 are PNP constant current generators which feed the respective bases of T3 and T4. A closed "
           "switch diverts that base current to earth; the output rises only when T3 and T4 are both OFF."),
         s("If either S1 OR S2 is opened (logic HIGH) then the collector junctions of T3 and T4 are pulled LOW (NOR "
           "function) as that transistor has current injected into the base region causing it to conduct, which "
           "is the same as closing a switch when connecting to the inputs of further I") +
             two + s("L gates.")},
        {s("MOS stands for (metal-oxide-semiconductor field effect transistors) also known as MOSFET. n-channel "
           "devices are used here; p-channel devices work the same way with the polarities reversed."),
         s("MOS logic is used mainly in large scale integrated circuits and has the advantage of not requiring "
           "resistors to be fabricated onto the IC substrate and has low power dissipation. Its transitions are "
           "slower than those of bipolar logic."),
         s("The AND function is achieved by connecting two MOS devices in series with a third which acts as the "
           "load. The inversion gives a NAND gate: with both inputs HIGH, T2 and T3 pull the output LOW."),
         s("For the OR function taking either input to logic HIGH (5V) causes that transistor to conduct pulling "
           "the output LOW (0V) i.e. inversion, therefore NOR gate logic is the result. The load transistors T1 "
           "and T4 conduct less heavily than the switching transistors.")},
        {s("MOS semiconductor devices are available in both p-channel (substrate arrow pointing outward) and "
           "n-channel (arrow pointing inward) types. They are used in complementary pairs: an NMOS device turns ON "
           "with a HIGH gate, a PMOS device with a LOW one."),
         s("Each input/output function involves a pair of MOS transistors T1 and T3, T2 and T4, T5 and T6. CMOS "
           "takes very little power but has longer delays; the T5, T6 buffer turns the NAND into an AND gate."),
         s("The NAND function is achieved by T3 AND T4 both having to be biased ON (5V) for the T2,T3 junction to "
           "be taken LOW, if either input is OFF (0V) then the T2,T3 junction is pulled HIGH by T1 and/or T2."),
         s("The easiest way to understand the Complementary-Pair is to look at the logic inverter T5,T6. Each "
           "device works as a switch: one is ON while the other is OFF.")},
    };
    const int p = page();
    showTheory(p >= 0 && p < 7 ? kTheory[p] : std::array<QString, 4>{});
}

}  // namespace topics::digital
