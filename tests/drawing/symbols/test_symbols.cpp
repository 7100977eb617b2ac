// Component, gate and diagram symbols: lead ends, labels, state redraws, diagram failures and the whole gallery.
#include <QtTest>

#include "../DrawingFixture.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Diodes.h"
#include "drawing/symbols/Logic.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Switches.h"
#include "drawing/symbols/Transducers.h"
#include "drawing/symbols/Transistors.h"
#include "platform/vb/Vb.h"
#include "values/Units.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace drawing::symbols;
using drawingtest::makePicture;
using picture::DrawOp;

namespace {

using Draw = std::function<void()>;

// A row of the leadEnds test. The points in ends are picture coordinates after offset and scale,
// so a row that sets those two fields must list converted values: with 50 and 1.28, the call's
// (200, 150) becomes (250, 192).
struct LeadCase {
    const char* name;
    Draw draw;
    std::vector<QPointF> ends;
    // leadEnds writes both fields to the drawing context for each row, so these defaults mean
    // "coordinates as written in the call".
    int xOffset = 0;
    double yScale = 1.0;
};

// Every symbol is drawn at (200, 150) unless a row says otherwise.
const std::vector<LeadCase>& leadCases() {
    // Built on the first call and kept for the run, so an index handed out by leadEnds_data still
    // names the same row when leadEnds looks it up.
    static const std::vector<LeadCase> cases = {
        {"NpnSymbol", [] { NpnSymbol(200, 150, "TR1"); }, {{200, 150}, {269, 111}, {269, 191}}},
        {"NpnSymbol offset and scaled", [] { NpnSymbol(200, 150, "TR1"); }, {{250, 192}, {319, 142.08}, {319, 244.48}},
         50, 1.28},
        {"NpnFacingLeftSymbol", [] { NpnFacingLeftSymbol(200, 150, ""); }, {{200, 150}, {131, 111}, {131, 191}}},
        {"NpnEmitterRightSymbol", [] { NpnEmitterRightSymbol(200, 150); }, {{200, 150}, {278, 150}, {239, 209}}},
        {"DarlingtonSymbol", [] { DarlingtonSymbol(200, 150, 14); }, {{140, 128}, {260, 68}, {260, 190}}},
        {"MosfetSymbol", [] { MosfetSymbol(200, 150, -1, "Q1"); }, {{215, 165}, {270, 125}, {270, 185}}},
        {"OpAmpSymbol", [] { OpAmpSymbol(200, 150); },
         {{170, 165}, {170, 205}, {295, 185}, {245, 145}, {245, 226}}},
        {"DiodeSymbol left", [] { DiodeSymbol(200, 150, 0, "D1"); }, {{140, 150}, {241, 150}}},
        {"DiodeSymbol down", [] { DiodeSymbol(200, 150, 2, "D1"); }, {{200, 145}, {200, 200}}},
        {"DiodePair", [] { DiodePair(200, 150, -1); }, {{95, 170}, {225, 170}}},
        {"LedSymbol", [] { LedSymbol(200, 150, 12, "LED"); }, {{200, 150}, {200, 205}}},
        {"ZenerDiodeSymbol", [] { ZenerDiodeSymbol(200, 150, "1", 0, "5.1V"); }, {{200, 150}, {200, 204}}},
        {"ScrSymbol", [] { ScrSymbol(200, 150, "1", 0); }, {{200, 150}, {200, 195}, {170, 198}}},
        {"VerticalResistorSymbol", [] { VerticalResistorSymbol(200, 150, "1", 0, 100); }, {{200, 150}, {200, 206}}},
        {"HorizontalCapacitorSymbol", [] { HorizontalCapacitorSymbol(200, 150, "1", 0, 1e-9, 0); },
         {{200, 150}, {251, 150}}},
        {"HorizontalInductorSymbol", [] {
             // The symbol takes the name by reference and may rewrite it, so it needs a variable.
             // A local one starts afresh on each run of the row.
             QString name = "1";
             HorizontalInductorSymbol(200, 150, name, 0, 0.1);
         }, {{200, 150}, {276, 150}}},
        {"TransformerSymbol", [] { TransformerSymbol(200, 150, "1", 3, 0); },
         {{200, 150}, {235, 150}, {200, 208}, {235, 208}}},
        {"BatterySymbol", [] {
             // BatterySymbol moves y up by 4 for these arguments, which is why the upper lead is
             // expected at 146 and not at 150.
             int y = 150;
             BatterySymbol(200, y, 2, -1);
         }, {{200, 146}, {200, 176}}},
        {"WattmeterSymbol", [] { WattmeterSymbol(200, 150, 230, 2); }, {{154, 136}, {247, 136}, {247, 163}}},
        {"PushToMakeSymbol", [] { PushToMakeSymbol(200, 150, 0, "S1"); }, {{202, 165}, {225, 165}}},
        {"SidewaysPushToMakeSymbol", [] {
             // x comes back as 185, but the leads are expected at the 200 that was passed in.
             int x = 200;
             SidewaysPushToMakeSymbol(x, 150, 0, "A");
         }, {{200, 150}, {200, 170}}},
        {"ChangeoverSwitchSymbol", [] { ChangeoverSwitchSymbol(200, 150, -1); }, {{200, 150}, {230, 135}, {230, 165}}},
        {"TwoWaySwitchSymbol", [] { TwoWaySwitchSymbol(200, 150, "S1", 0); }, {{200, 135}, {188, 152}, {212, 152}}},
        {"RelayContactsSymbol", [] { RelayContactsSymbol(200, 150, -1); }, {{200, 150}, {216, 150}}},
        {"AntennaSymbol", [] { AntennaSymbol(200, 150); }, {{200, 200}}},
        {"EarpieceSymbol", [] { EarpieceSymbol(200, 150); }, {{200, 150}, {200, 208}}},
        {"BuzzerSymbol", [] { BuzzerSymbol(200, 150); }, {{200, 150}, {200, 212}}},
        {"AndGateSymbol", [] { AndGateSymbol(200, 150); }, {{170, 137}, {170, 162}, {299, 150}}},
        {"NandGateSymbol", [] { NandGateSymbol(200, 150); }, {{170, 137}, {170, 162}, {310, 150}}},
        {"NorGateSymbol", [] { NorGateSymbol(200, 150); }, {{180, 137}, {180, 162}, {324, 150}}},
        {"XorGateSymbol", [] { XorGateSymbol(200, 150); }, {{170, 137}, {170, 162}, {312, 150}}},
        {"SmallAndGateSymbol", [] {
             // The small AND and NAND gates shift the x they are given, so a literal will not do
             // here.
             int x = 200;
             SmallAndGateSymbol(x, 150);
         }, {{175, 144}, {175, 156}, {245, 150}}},
        {"SmallNandGateSymbol", [] {
             int x = 200;
             SmallNandGateSymbol(x, 150);
         }, {{175, 144}, {175, 156}, {248, 150}}},
        {"SmallOrGateSymbol", [] { SmallOrGateSymbol(200, 150); }, {{185, 144}, {185, 156}, {260, 150}}},
        {"SmallNorGateSymbol", [] { SmallNorGateSymbol(200, 150); }, {{185, 144}, {185, 156}, {257, 150}}},
        {"InverterSymbol", [] { InverterSymbol(200, 150); }, {{200, 150}, {303, 150}}},
        {"SmallInverterSymbol", [] { SmallInverterSymbol(200, 150); }, {{200, 150}, {272, 150}}},
        {"RsFlipFlopSymbol", [] { RsFlipFlopSymbol(200, 150); }, {{170, 162}, {170, 209}, {300, 162}, {300, 209}}},
        {"LabelledJunction", [] { LabelledJunction(200, 150, "D0", 0); }, {{180, 150}, {220, 150}, {200, 170}}},
    };
    return cases;
}

// Where a wire can join: the ends of lines and the centres of dots and discs.
bool hasJoint(const picture::PictureBox& p, const QPointF& at) {
    // Scaled coordinates are fractions, such as 111 * 1.28 = 142.08, so each axis is compared with
    // a tolerance instead of exactly.
    const auto near = [&](const QPointF& q) {
        return std::fabs(q.x() - at.x()) < 0.01 && std::fabs(q.y() - at.y()) < 0.01;
    };
    // The search reads the log of drawing operations, not pixels, so a joint that is painted over
    // later still counts.
    for (const auto& op : p.drawLog()) {
        // Either end will do, so the direction a line was drawn in does not matter. A point
        // partway along a line is not a joint.
        if (op.kind == DrawOp::Line && (near(op.p1) || near(op.p2))) return true;
        if (op.kind == DrawOp::Circle && near(op.p1)) return true;
    }
    return false;
}

// A printed text the labels test expects: at is compared with the text operation's p1, and colour
// is a number that drawing::colourOf turns into a real colour.
struct Label {
    QString text;
    QPointF at;
    int colour;
};

// A row of the labels test. The list need not name everything the symbol prints: other texts may
// come before, between or after, as in the dark LDR row, which gives only the value.
struct LabelCase {
    const char* name;
    Draw draw;
    std::vector<Label> labels;  // every one must be printed, in this order, at its place and in its colour
};

// Character 176 is the degree sign in Latin-1. The axis labels of PhasorSum end with it.
QString degree() { return vb::Chr(176); }

// Fixed metrics: a character is (size + 1) units wide at zoom 0, one more when bold.
const std::vector<LabelCase>& labelCases() {
    // The text comes from the formatter instead of being spelled out, and the horizontal resistor
    // row derives its x from the length. Characters there are 8 wide and centred on 237, so "R1"
    // starts at 237 - 8 = 229 and a text of five characters would start at 217.
    static const QString r4700 = values::ResistanceText(4700);
    // 460 is the product of the 230 and 2 passed to WattmeterSymbol. Its characters are 9 wide and
    // centred on 200, hence 4.5 per character to the left; the nine letters of "Wattmeter" start
    // at 200 - 40.5 = 159.5 by the same rule.
    static const QString watts = values::PowerText(460);
    // Must stay below the two texts, because its rows copy and measure them while the table is
    // being built.
    static const std::vector<LabelCase> cases = {
        {"VerticalResistorSymbol", [] { VerticalResistorSymbol(200, 150, "1", 4, 4700); },
         {{"R1", {211, 166}, 4}, {r4700, {211, 176}, 4}}},
        {"HorizontalResistorSymbol", [] { HorizontalResistorSymbol(200, 150, "1", 4, 4700); },
         {{"R1", {229, 132}, 4}, {r4700, {237 - 4.0 * r4700.size(), 157}, 4}}},
        {"ZenerDiodeSymbol empty name", [] { ZenerDiodeSymbol(200, 150, "", 2, "5.1V"); },
         {{"k", {185, 153}, 2}, {"a", {185, 182}, 2}, {"ZD", {215, 168}, 2}, {"5.1V", {215, 178}, 2}}},
        {"DiodePair D1", [] { DiodePair(200, 150, -1); },
         {{"Diode D1 conducts.", {100, 115}, 12}, {"D1", {150, 164}, 12}, {"D2", {150, 203}, 0}}},
        {"NpnSymbol", [] { NpnSymbol(200, 150, "TR1"); },
         {{"b", {215, 138}, 0}, {"c", {280, 125}, 0}, {"e", {280, 163}, 0}, {"TR1", {287, 141}, 0}}},
        {"LdrSymbol lit", [] { LdrSymbol(200, 150, "1", 14); }, {{"LDR1", {215, 170}, 1}, {"1kOhm", {215, 180}, 1}}},
        {"LdrSymbol dark", [] { LdrSymbol(200, 150, "1", 8); }, {{"10Mohm", {215, 180}, 1}}},
        {"ThermistorSymbol hot", [] { ThermistorSymbol(200, 150, 1); }, {{"150ohms", {215, 170}, 4}}},
        {"ThermistorSymbol cold", [] { ThermistorSymbol(200, 150, 0); }, {{"4.7kOhms", {215, 170}, 1}}},
        {"WattmeterSymbol", [] { WattmeterSymbol(200, 150, 230, 2); },
         {{watts, {200 - 4.5 * watts.size(), 137}, 5}, {"Wattmeter", {159.5, 167}, 0}}},
        {"TwoWaySwitchSymbol", [] { TwoWaySwitchSymbol(200, 150, "S1", -1); }, {{"S1", {205, 125}, 4}}},
        {"FormulaTriangle", [] { FormulaTriangle(200, 100, "V", "I", "R", 12, 9, 2, 1); },
         {{vb::Chr(215), {189, 143}, 3}, {"V", {189, 110}, 12}, {"I", {167, 143}, 9}, {"R", {211, 143}, 2}}},
        {"ForceArrow up", [] { ForceArrow(200, 150, 4, "Force", "10N", -1, 0); },
         {{"10N", {205, 198}, 0}, {"Force", {205, 211}, 0}}},
        {"PhasorSum axes", [] { PhasorSum(100, 120, 200, 1, 1, 0, 30, "Ia", "Ib", "Sum", 4, 1, 0); },
         {{"+90" + degree(), {70, 15}, 0}, {"-90" + degree(), {70, 215}, 0}, {"0" + degree(), {255, 114}, 0}}},
        {"BlockDiagramBox two lines", [] {
             // Both lines are centred on the same x with characters 10 wide: "Audio" runs from 232
             // for 50 and "Amplifier" from 212 for 90, so each has its middle at 257.
             int x = 200;
             BlockDiagramBox(x, 150, 14, 0, 0, "Audio", "Amplifier", "");
         }, {{"Audio", {232, 158}, 0}, {"Amplifier", {212, 178}, 0}}},
        {"RsFlipFlopSymbol", [] { RsFlipFlopSymbol(200, 150); },
         {{"S", {205, 158}, 5}, {"R", {205, 203}, 5}, {"Q", {252, 158}, 12}, {"Q", {252, 203}, 12},
          {"The RS flip-flop symbol.", {185, 230}, 8}}},
    };
    return cases;
}

// A row of the gallery test. It holds no expected geometry, since that test asks only that the
// call raises no VbError and adds to the draw log.
struct GalleryItem {
    const char* name;
    Draw draw;
};

// Every symbol and diagram once, with ordinary values.
const std::vector<GalleryItem>& galleryItems() {
    // The order of the rows carries no meaning, because init gives each one a new picture.
    static const std::vector<GalleryItem> items = {
        {"FormulaTriangle", [] { FormulaTriangle(300, 50, "V", "I", "R", 12, 9, 2, 0); }},
        {"SineGraph", [] { SineGraph(100, 100, 20, 12); }},
        {"SineAmplitude", [] {
             // The amplitude is passed by reference and 80 comes back as 50, so it has to be a
             // variable.
             double a = 80;
             SineAmplitude(100, 100, a, 7);
         }},
        {"SineCycle", [] {
             int x = 100, y = 100;
             SineCycle(x, y, 10, 4, 0);
         }},
        {"PhaseWaveform", [] {
             // PhaseWaveform overwrites all three with converted values. They are declared inside
             // the lambda so that a repeated call starts from the same numbers.
             int x = 100, y = 100;
             double a = 20;
             PhaseWaveform(x, y, a, 0, 3, 4);
         }},
        {"RclPhasorDiagram", [] {
             // The diagram converts its origin in place, even when it goes on to fail;
             // rclPhasorFailures relies on that.
             int x = 50, y = 160;
             RclPhasorDiagram(x, y, 230, 10, 4, 6, 4, 1, 2, 0, "VL", "VC", "VR", "Resultant");
         }},
        {"ImpedanceTriangle", [] {
             // On return this holds the size divided among the sides, not the 180 passed in.
             double size = 180;
             ImpedanceTriangle(100, 200, size, 3, 4, 2, 4, 0, "VR(True)", "VL(Reactive)", "V(Apparent)", 1);
         }},
        {"PhasorSum",
         [] { PhasorSum(100, 120, 200, 3, 2, 20, 80, "Current Ia.", "Current Ib.", "Resultant", 4, 1, 0); }},
        {"ForceArrow", [] { ForceArrow(200, 150, 4, "Force", "10N", 0, 1); }},
        {"DiodeSymbol", [] { DiodeSymbol(200, 150, 3, "D1"); }},
        {"DiodePair", [] { DiodePair(200, 150, 0); }},
        {"LedSymbol", [] { LedSymbol(200, 150, 12, "LED1"); }},
        {"PhotodiodeSymbol", [] { PhotodiodeSymbol(200, 150, 1, "PD1"); }},
        {"ZenerDiodeSymbol", [] { ZenerDiodeSymbol(200, 150, "1", 0, "5.1V"); }},
        {"ScrSymbol", [] { ScrSymbol(200, 150, "1", 0); }},
        {"TriacSymbol", [] { TriacSymbol(200, 150, 0); }},
        {"DiacSymbol", [] { DiacSymbol(200, 150, 0); }},
        {"NpnSymbol", [] { NpnSymbol(200, 150, "TR1"); }},
        {"SmallNpnSymbol", [] { SmallNpnSymbol(200, 150); }},
        {"NpnEmitterUpSymbol", [] { NpnEmitterUpSymbol(200, 150); }},
        {"NpnFacingLeftSymbol", [] { NpnFacingLeftSymbol(300, 150, "TR1"); }},
        {"PnpSymbol", [] { PnpSymbol(200, 150, "TR1"); }},
        {"PnpEmitterDownSymbol", [] { PnpEmitterDownSymbol(200, 150, "TR1"); }},
        {"PnpFacingLeftSymbol", [] { PnpFacingLeftSymbol(300, 150, "TR1"); }},
        {"NpnEmitterRightSymbol", [] { NpnEmitterRightSymbol(200, 150); }},
        {"NpnEmitterLeftSymbol", [] { NpnEmitterLeftSymbol(200, 150); }},
        {"DarlingtonSymbol", [] { DarlingtonSymbol(200, 150, 14); }},
        {"JfetSymbol", [] { JfetSymbol(200, 150); }},
        {"MosfetSymbol", [] { MosfetSymbol(200, 150, 0, "Q1"); }},
        {"OpAmpSymbol", [] { OpAmpSymbol(200, 150); }},
        {"VerticalResistorSymbol", [] { VerticalResistorSymbol(200, 150, "1", 0, 4700); }},
        {"HorizontalResistorSymbol", [] { HorizontalResistorSymbol(200, 150, "sub(TH)", 8, 100); }},
        {"VerticalCapacitorSymbol", [] { VerticalCapacitorSymbol(200, 150, "1", 1, 4.7e-6); }},
        {"HorizontalCapacitorSymbol", [] { HorizontalCapacitorSymbol(200, 150, "1", 0, 4.7e-6, -1); }},
        {"VerticalInductorSymbol", [] { VerticalInductorSymbol(200, 150, 0, "1", 4, 4, 0.01); }},
        {"HorizontalInductorSymbol", [] {
             QString name = "1";
             HorizontalInductorSymbol(200, 150, name, 4, 0.01);
         }},
        {"BatterySymbol", [] {
             int y = 150;
             BatterySymbol(200, y, 3, 0);
         }},
        {"LampSymbol", [] { LampSymbol(200, 150, 14); }},
        {"LdrSymbol", [] { LdrSymbol(200, 150, "1", 14); }},
        {"ThermistorSymbol", [] { ThermistorSymbol(200, 150, 1); }},
        {"TransformerSymbol", [] { TransformerSymbol(200, 150, "1", 3, 0); }},
        {"EarthSymbol", [] { EarthSymbol(200, 150); }},
        {"PowerSupplyBox", [] { PowerSupplyBox(200, 150, "12V"); }},
        {"WattmeterSymbol", [] { WattmeterSymbol(200, 150, 230, 2); }},
        {"PushToMakeSymbol", [] { PushToMakeSymbol(200, 150, -1, "S1"); }},
        {"PushToBreakSymbol", [] { PushToBreakSymbol(200, 150, 0, "S1"); }},
        {"SidewaysPushToMakeSymbol", [] {
             int x = 200;
             SidewaysPushToMakeSymbol(x, 150, -1, "A");
         }},
        {"SidewaysPushToBreakSymbol", [] { SidewaysPushToBreakSymbol(200, 150, -1, "S1"); }},
        {"ChangeoverSwitchSymbol", [] { ChangeoverSwitchSymbol(200, 150, 0); }},
        {"ChangeoverSwitchLeftSymbol", [] { ChangeoverSwitchLeftSymbol(200, 150, -1); }},
        {"OnOffSwitchSymbol", [] { OnOffSwitchSymbol(200, 150, -1); }},
        {"TwoWaySwitchSymbol", [] { TwoWaySwitchSymbol(200, 150, "S1", -1); }},
        {"RelayContactsSymbol", [] { RelayContactsSymbol(200, 150, 0); }},
        {"LoudspeakerSymbol", [] { LoudspeakerSymbol(200, 150); }},
        {"AntennaSymbol", [] { AntennaSymbol(200, 150); }},
        {"EarpieceSymbol", [] { EarpieceSymbol(200, 150); }},
        {"MicrophoneSymbol", [] { MicrophoneSymbol(200, 150); }},
        {"BuzzerSymbol", [] { BuzzerSymbol(200, 150); }},
        {"SmallTapeSymbol", [] { SmallTapeSymbol(200, 150, 11, "Tape"); }},
        {"BlockDiagramBox", [] {
             // The fifth argument is -1, so the box is centred on x and x comes back as its left
             // edge. Starting from 300 leaves room on the left.
             int x = 300;
             BlockDiagramBox(x, 150, 11, 1, -1, "RF", "Amplifier", "Stage");
         }},
        {"AndGateSymbol", [] { AndGateSymbol(200, 150); }},
        {"NandGateSymbol", [] { NandGateSymbol(200, 150); }},
        {"OrGateSymbol", [] { OrGateSymbol(200, 150); }},
        {"NorGateSymbol", [] { NorGateSymbol(200, 150); }},
        {"XorGateSymbol", [] { XorGateSymbol(200, 150); }},
        {"SmallAndGateSymbol", [] {
             int x = 200;
             SmallAndGateSymbol(x, 150);
         }},
        {"SmallNandGateSymbol", [] {
             int x = 200;
             SmallNandGateSymbol(x, 150);
         }},
        {"SmallOrGateSymbol", [] { SmallOrGateSymbol(200, 150); }},
        {"SmallNorGateSymbol", [] { SmallNorGateSymbol(200, 150); }},
        {"InverterSymbol", [] { InverterSymbol(200, 150); }},
        {"SmallInverterSymbol", [] { SmallInverterSymbol(200, 150); }},
        {"LogicZeroBox", [] { LogicZeroBox(200, 150, 12); }},
        {"LogicOneBox", [] { LogicOneBox(200, 150, 12); }},
        {"LogicLevelBox", [] { LogicLevelBox(200, 150, 12, 1); }},
        {"RsFlipFlopSymbol", [] { RsFlipFlopSymbol(200, 150); }},
        {"LabelledJunction", [] { LabelledJunction(200, 150, "D0", 0); }},
    };
    return items;
}

// Whether any pixel of the 3 x 3 square about (x, y) has the colour.
bool colourNear(const picture::PictureBox& p, int x, int y, const QColor& c) {
    // The margin of one pixel absorbs differences in how a slanting line is rasterised. The point
    // must lie at least one pixel inside the image.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (p.image().pixelColor(x + dx, y + dy) == c) return true;
    // Only an exact colour counts as a match, so a negated call states that none of the nine
    // pixels has that colour.
    return false;
}

}  // namespace

// The symbols take no picture argument: they draw through the shared drawing context onto the
// picture that init makes, and the tests then read that picture's draw log or its pixels. The
// table tests pass only an index through Qt's data rows and fetch the struct from the table, which
// avoids registering the structs as meta types.
class TestSymbols : public QObject {
    Q_OBJECT
    std::unique_ptr<picture::PictureBox> box;

private slots:
    // Qt Test calls this before each test function and again before each data row, so the draw log
    // starts afresh for every row.
    void init() { box = makePicture(); }
    // Runs after a failed test too. Tests set XOffset, YScale and ZoomStep without putting them
    // back, and a failing check returns from the test at once, so the reset belongs here and not
    // at the end of a test.
    void cleanup() {
        // Comes before the picture is destroyed, so the context is reset while the picture still
        // exists.
        drawing::resetContext();
        box.reset();
    }

    // Adds a row per table entry. The entry's name becomes the row's tag, which is what a failure
    // shows and what selects a single row on the command line.
    void leadEnds_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(leadCases().size()); ++i) QTest::newRow(leadCases()[std::size_t(i)].name) << i;
    }
    void leadEnds() {
        QFETCH(int, index);
        const LeadCase& c = leadCases()[std::size_t(index)];
        // Offset and scale must be in place before the draw call, because the symbol converts its
        // coordinates while drawing.
        drawing::XOffset = c.xOffset;
        drawing::YScale = c.yScale;
        c.draw();
        // The first missing end returns from the test, so later ends of the same row go unreported
        // until it is mended.
        for (const QPointF& end : c.ends)
            QVERIFY2(hasJoint(*box, end), qPrintable(QStringLiteral("no lead end at %1,%2").arg(end.x()).arg(end.y())));
    }

    void labels_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(labelCases().size()); ++i) QTest::newRow(labelCases()[std::size_t(i)].name) << i;
    }
    // Walks the printed texts and the wanted labels side by side, moving forward only. This checks
    // the order of printing and still lets the symbol print texts the row does not mention.
    void labels() {
        QFETCH(int, index);
        const LabelCase& c = labelCases()[std::size_t(index)];
        c.draw();
        // Holds pointers into the draw log, so nothing may be drawn between filling this list and
        // the last comparison.
        std::vector<const DrawOp*> texts;
        // Empty texts and texts at an x of 1000 or more are left out of the comparison.
        for (const auto& op : box->drawLog())
            if (op.kind == DrawOp::Text && !op.text.isEmpty() && op.p1.x() < 1000) texts.push_back(&op);
        // Kept across labels, which is how a repeated text is told apart: in the flip-flop row the
        // first "Q" matches at y 158, and the search for the second resumes after it and finds the
        // one at y 203.
        std::size_t at = 0;
        for (const Label& want : c.labels) {
            while (at < texts.size() && texts[at]->text != want.text) ++at;
            // Has to precede the comparisons below, which index the list with the same position.
            QVERIFY2(at < texts.size(), qPrintable(QStringLiteral("\"%1\" not printed in order").arg(want.text)));
            // The first text that reads the same is the one judged. If it stands in the wrong
            // place the row fails, even if a later copy would fit.
            QCOMPARE(texts[at]->p1, want.at);
            QCOMPARE(texts[at]->colour, drawing::colourOf(want.colour));
            // Steps past the match, so that one printed text cannot satisfy two labels.
            ++at;
        }
    }

    // covered picks the letter to hide, 0 for the top, 1 for the left and 2 for the right, and
    // letter names the same one so that the test can find it in the log. The two columns must
    // agree.
    void formulaTriangleDiscCoversTheSoughtLetter_data() {
        QTest::addColumn<int>("covered");
        QTest::addColumn<double>("yScale");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("letter");
        QTest::newRow("top V stood below the disc, its lower half uncovered") << 0 << 1.0 << 0.0 << "V";
        QTest::newRow("left I stood right of and above the disc at the topic scale") << 1 << 1.28 << 0.0 << "I";
        QTest::newRow("right R stood below the disc, an enlarged letter outgrew its radius") << 2 << 1.28 << 2.0
                                                                                              << "R";
    }
    // Finds the letter and the disc in the log and compares their geometry, using the font size
    // that was logged, so the check follows the zoom.
    void formulaTriangleDiscCoversTheSoughtLetter() {
        QFETCH(int, covered);
        QFETCH(double, yScale);
        QFETCH(double, zoom);
        QFETCH(QString, letter);
        drawing::YScale = yScale;
        // The zoom enlarges the letter, so the disc has to grow with it; the last row depends on
        // this.
        drawing::ZoomStep = zoom;
        FormulaTriangle(200, 100, "V", "I", "R", 12, 9, 2, covered);
        const DrawOp* text = nullptr;
        const DrawOp* disc = nullptr;
        // If several operations match, the last one is kept.
        for (const auto& op : box->drawLog()) {
            if (op.kind == DrawOp::Text && op.text == letter) text = &op;
            // The disc is recognised by its fill, palette colour 14. Another circle filled with
            // that colour would be mistaken for it.
            if (op.kind == DrawOp::Circle && op.fillColour == drawing::paletteColour(14)) disc = &op;
        }
        // Stops the test before either pointer is used, should the letter or the disc be absent.
        QVERIFY(text && disc);
        // Fixed metrics: each bold character is size + 1 wide, a line twice the size high.
        const double w = text->text.size() * (text->fontSize + 1), h = 2 * text->fontSize;
        // p1 is the top left corner of the text. A single letter of size 8 is 9 wide and 16 high,
        // so its centre lies (4.5, 8) further on.
        const QPointF centre = text->p1 + QPointF(w / 2, h / 2);
        // One unit of slack on each axis allows for rounding to whole coordinates.
        QVERIFY2(std::fabs(disc->p1.x() - centre.x()) <= 1 && std::fabs(disc->p1.y() - centre.y()) <= 1,
                 qPrintable(QStringLiteral("disc at %1,%2, letter's centre %3,%4")
                                .arg(disc->p1.x())
                                .arg(disc->p1.y())
                                .arg(centre.x())
                                .arg(centre.y())));
        // Only the width is held against the radius: a letter 9 wide needs at least 4.5.
        QVERIFY2(disc->radius >= w / 2,
                 qPrintable(QStringLiteral("radius %1 for a letter %2 wide").arg(disc->radius).arg(w)));
    }

    // With an empty name and a value of 0 the resistor still prints its "R" prefix, but no second
    // line.
    void zeroValueHasNoValueLabel() {
        VerticalResistorSymbol(200, 150, "", 0, 0);
        QStringList shown;
        for (const auto& op : box->drawLog())
            if (op.kind == DrawOp::Text && !op.text.isEmpty()) shown << op.text;
        // Compares the complete list, so any further text that is not empty fails the test.
        QCOMPARE(shown, QStringList{"R"});
    }

    void overbarOnTheSecondQ() {
        RsFlipFlopSymbol(200, 150);
        // The negated output's bar is a light-red filled box along the top of its text cell.
        bool bar = false;
        // (252, 203) is also where the labels test expects the second "Q", so the bar has to start
        // at the corner of that letter's cell.
        for (const auto& op : box->drawLog())
            if (op.kind == DrawOp::FilledBox && op.p1 == QPointF(252, 203) && op.colour == drawing::paletteColour(12))
                bar = true;
        QVERIFY(bar);
    }

    // Pins what the symbols write back into their arguments. Callers see these changes, so a
    // different rounding or shift here would move whatever they draw next from the same variables.
    void byReferenceAdjustments() {
        int y = 150;
        BatterySymbol(100, y, 2, -1);
        // Repeated with the y the first call left behind, to show that the shift adds up: 150,
        // 146, 142.
        BatterySymbol(100, y, 2, -1);
        QCOMPARE(y, 142);
        int x = 200;
        SidewaysPushToMakeSymbol(x, 150, 0, "A");
        QCOMPARE(x, 185);
        x = 200;
        SmallAndGateSymbol(x, 150);
        // Takes the x already moved by the AND gate; the two gates together account for the 20
        // units.
        SmallNandGateSymbol(x, 150);
        QCOMPARE(x, 180);
        x = 200;
        BlockDiagramBox(x, 150, 14, 0, -1, "Demodulator", "", "");  // 110 wide, so the box is 125
        // Half of 125 is 62.5, and 200 - 62.5 = 137.5 is rounded to 138.
        QCOMPARE(x, 138);
        x = 200;
        // With 0 as the fifth argument x is already the left edge and stays as it was.
        BlockDiagramBox(x, 150, 14, 0, 0, "Demodulator", "", "");
        QCOMPARE(x, 200);
        QString name = "0";
        // The name "0" stands for no name and comes back empty, while "1" below is left alone.
        HorizontalInductorSymbol(100, 100, name, 0, 0);
        QCOMPARE(name, QString());
        name = "1";
        HorizontalInductorSymbol(100, 100, name, 0, 0);
        QCOMPARE(name, QStringLiteral("1"));
        double amplitude = 80;
        SineAmplitude(100, 100, amplitude, 0);
        QCOMPARE(amplitude, 50.0);
        double size = 100;
        ImpedanceTriangle(100, 200, size, 3, 4, 0, 0, 0, "R", "X", "Z", 1);
        // The size becomes a length per unit: 100 shared over sides of 3 and 4 gives 100 / 7.
        QCOMPARE(size, 100.0 / 7);
        // Set only at this point, because the checks above expect numbers without offset or scale.
        drawing::XOffset = 50;
        drawing::YScale = 1.28;
        int px = 100, py = 100;
        double waveAmplitude = 10;
        PhaseWaveform(px, py, waveAmplitude, 0, 1, 0);
        // x gets the offset, 100 + 50. y and the amplitude get the scale: 100 * 1.28 = 128 and 10
        // * 1.28 = 12.8.
        QCOMPARE(px, 150);
        QCOMPARE(py, 128);
        QCOMPARE(waveAmplitude, 12.8);
    }

    // The make button's bar hangs above its dots and is pushed down onto them: pressing moves the cap down, not up
    // (the bar used to sit under the dots, so the cap rose as the contact closed).
    void pushButtonRedrawnInPlace() {
        // The test samples single pixels, so the colours must match exactly and the sample points
        // are tied to the symbol's present shape.
        const QColor white(Qt::white), grey = drawing::paletteColour(8), red = drawing::paletteColour(12);
        PushToMakeSymbol(200, 150, 0, "S1");
        QCOMPARE(box->image().pixelColor(207, 158), grey);  // the bar, open above the dots
        QCOMPARE(box->image().pixelColor(210, 148), red);   // the cap, high
        QCOMPARE(box->image().pixelColor(207, 161), white);
        // Drawn over the released button without clearing the picture, so the symbol itself has to
        // wipe the old bar and cap before drawing the new ones.
        PushToMakeSymbol(200, 150, -1, "S1");
        QCOMPARE(box->image().pixelColor(207, 158), white);
        QCOMPARE(box->image().pixelColor(210, 148), white);
        QCOMPARE(box->image().pixelColor(207, 161), grey);  // the bar pushed down onto the dots
        QCOMPARE(box->image().pixelColor(210, 151), red);   // the cap, low
        // Wiping the bar must not bite into the contact dots beside it. Only "not white" is asked,
        // since the dot's own colour is not the point.
        QVERIFY(box->image().pixelColor(202, 165) != white);  // the dots stay whole
        // Going back to released checks the wiping in the other direction as well.
        PushToMakeSymbol(200, 150, 0, "S1");
        QCOMPARE(box->image().pixelColor(207, 161), white);
        // Two units above the dot's centre at (202, 165), on the side where the lowered bar was
        // wiped.
        QVERIFY(box->image().pixelColor(202, 163) != white);
        // The break button, released, closes its contact from below; pressed, the bar drops clear of the dots.
        PushToBreakSymbol(300, 150, 0, "S2");
        // Placed 100 units to the right, clear of the first button on the same picture. The bar is
        // sampled at y 169 while released and at y 172 once pressed.
        QCOMPARE(box->image().pixelColor(307, 169), drawing::paletteColour(0));
        PushToBreakSymbol(300, 150, -1, "S2");
        QCOMPARE(box->image().pixelColor(307, 169), white);
        QCOMPARE(box->image().pixelColor(307, 172), drawing::paletteColour(0));
    }

    // A straight line from the pivot (200, 150) to the contact at (230, 135) passes y 142 at x
    // 216, and its mirror image passes y 158. The squares around 141 and 159 cover those points.
    void leverBladeRedrawnInPlace() {
        const QColor green = drawing::paletteColour(2);
        ChangeoverSwitchSymbol(200, 150, -1);
        QVERIFY(colourNear(*box, 216, 141, green));
        QVERIFY(!colourNear(*box, 216, 159, green));
        // The second call has to erase the upper blade as well as draw the lower one, so both
        // places are checked again.
        ChangeoverSwitchSymbol(200, 150, 0);
        QVERIFY(!colourNear(*box, 216, 141, green));
        QVERIFY(colourNear(*box, 216, 159, green));
    }

    // -1 is Visual Basic's True, so it has to show as "1" just like 1 does.
    void levelTagRedrawnInPlace_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("-1") << -1 << "1";
    }
    void levelTagRedrawnInPlace() {
        QFETCH(int, level);
        QFETCH(QString, shown);
        // Draws the opposite digit first, so that the call under test has a different tag to
        // replace: 1 before level 0, and 0 before the other levels.
        LogicLevelBox(200, 150, 0, level == 0 ? 1 : 0);
        // Marks where the second call's operations begin in the log.
        const std::size_t before = box->drawLog().size();
        LogicLevelBox(200, 150, 0, level);
        const auto& log = box->drawLog();
        // Exactly two operations are allowed, the box and the text. This check also guards the
        // indexing below.
        QCOMPARE(log.size(), before + 2);
        // The white box blanks the old tag before the new one is printed over it.
        QCOMPARE(log[before].kind, DrawOp::FilledBox);
        QCOMPARE(log[before].colour, QColor(Qt::white));
        // The box starts one unit to the left of the text, so the edge of the old digit is covered
        // too.
        QCOMPARE(log[before].p1, QPointF(199, 150));
        QCOMPARE(log[before].p2, QPointF(209, 162));
        QCOMPARE(log[before + 1].text, shown);
        QCOMPARE(log[before + 1].p1, QPointF(200, 150));
    }

    // The diagram divides by the resistive part, so vR is 0 in both rows; the first shows that the
    // other two voltages do not prevent the error.
    void rclPhasorFailures_data() {
        QTest::addColumn<double>("vL");
        QTest::addColumn<double>("vC");
        QTest::addColumn<double>("vR");
        QTest::newRow("no resistance") << 3.0 << 1.0 << 0.0;
        QTest::newRow("all zero") << 0.0 << 0.0 << 0.0;
    }
    void rclPhasorFailures() {
        QFETCH(double, vL);
        QFETCH(double, vC);
        QFETCH(double, vR);
        // Values that differ from the defaults make the conversion of x and y visible in the last
        // two checks.
        drawing::XOffset = 50;
        drawing::YScale = 1.28;
        int x = 100, y = 100;
        QVERIFY(drawingtest::raises(vb::ErrorCode::DivisionByZero, [&] {
            RclPhasorDiagram(x, y, 230, vL, vC, vR, 4, 1, 2, 0, "VL", "VC", "VR", "Z");
        }));
        // The error comes before the first drawing operation, so no half-finished diagram is left
        // behind.
        QVERIFY(box->drawLog().empty());
        QCOMPARE(x, 150);  // converted before the failure
        QCOMPARE(y, 128);
    }

    // Covers two failures at different stages: with all sides 0 nothing happens at all, whereas a
    // missing horizontal side fails only after size has been rewritten and the sides drawn.
    void impedanceTriangleFailures() {
        double size = 100;
        QVERIFY(drawingtest::raises(vb::ErrorCode::DivisionByZero, [&] {
            ImpedanceTriangle(100, 200, size, 0, 0, 0, 0, 0, "R", "X", "Z", 1);
        }));
        QVERIFY(box->drawLog().empty());
        // The division that fails is the one that would set the new size, so the caller's value
        // survives.
        QCOMPARE(size, 100.0);
        // With no horizontal side the triangle is drawn; only the angle mark is missing.
        QVERIFY(drawingtest::raises(vb::ErrorCode::DivisionByZero, [&] {
            ImpedanceTriangle(100, 200, size, 0, 4, 0, 0, 0, "R", "X", "Z", 1);
        }));
        // 100 / (0 + 4) = 25, so the scale was stored before the angle failed.
        QCOMPARE(size, 25.0);
        // Without this the loop below would also pass on an empty log.
        QVERIFY(!box->drawLog().empty());
        for (const auto& op : box->drawLog()) QVERIFY(op.text != vb::Chr(248));
    }

    // Two phasors of length 0 give nothing to scale by, so the call raises before drawing. Phasors
    // that merely cancel are a different case, tested in phasorSumOfOpposites.
    void phasorSumFailures() {
        QVERIFY(drawingtest::raises(vb::ErrorCode::DivisionByZero, [&] {
            PhasorSum(100, 120, 200, 0, 0, 0, 90, "A", "B", "Sum", 4, 1, 0);
        }));
        QVERIFY(box->drawLog().empty());
    }

    void phasorSumKeepsTheQuadrant() {
        // 1 at 180 degrees plus 1 at 90 degrees points up and left, at 135 degrees; length 100 * sqrt 2.
        PhasorSum(300, 200, 200, 1, 1, 180, 90, "A", "B", "Sum", 4, 1, 0);
        // 100 * sqrt 2 is 141.42, and the line is drawn with the whole number 141. The factor
        // turns degrees into radians.
        const double length = 141, angle = 135 * 0.017453292;
        // y grows downwards on the picture, so the sine is subtracted; the end lies near (200.3,
        // 100.3). An arctangent of the bare ratio 1 / -1 would give -45 degrees and point down and
        // right instead.
        const QPointF end(300 + length * std::cos(angle), 200 - length * std::sin(angle));
        bool found = false;
        // Looks for a line starting at the origin of the diagram, as the phasors themselves start
        // there too and only the far end tells the sum apart.
        for (const auto& op : box->drawLog())
            if (op.kind == DrawOp::Line && op.p1 == QPointF(300, 200) && std::fabs(op.p2.x() - end.x()) < 0.01 &&
                std::fabs(op.p2.y() - end.y()) < 0.01)
                found = true;
        QVERIFY(found);
    }

    void phasorSumOfOpposites() {
        // Equal phasors at +90 and -90 cancel: the sum is drawn with length 0 at angle 0.
        PhasorSum(300, 200, 200, 1, 1, 90, -90, "A", "B", "Sum", 4, 1, 0);
        // Reaching this line already shows that the zero sum raised no error.
        QVERIFY(!box->drawLog().empty());
    }

    void gallery_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(galleryItems().size()); ++i) QTest::newRow(galleryItems()[std::size_t(i)].name) << i;
    }
    // A smoke test at a vertical scale of 1.28. It proves that each row runs and draws, not that
    // the result looks right.
    void gallery() {
        QFETCH(int, index);
        drawing::YScale = 1.28;
        const GalleryItem& item = galleryItems()[std::size_t(index)];
        const std::size_t before = box->drawLog().size();
        // Turns a Visual Basic style error into a failure that carries its message under the row's
        // name.
        try {
            item.draw();
        } catch (const vb::VbError& e) {
            QFAIL(qPrintable(e.message()));
        }
        // A symbol that returns without drawing would raise nothing, so the growth of the log is
        // checked as well.
        QVERIFY(box->drawLog().size() > before);
    }
};

// Generates main with the Qt application object set up first. The moc output is included after it
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSymbols)
#include "test_symbols.moc"
