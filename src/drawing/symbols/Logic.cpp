// Logic gates, level tags, the RS flip-flop box and the labelled bus junction.
#include "drawing/symbols/Logic.h"

#include "drawing/Commands.h"
#include "drawing/symbols/Kit.h"
#include "platform/vb/Vb.h"

namespace drawing::symbols {

using namespace kit;

namespace {

// An AND-shaped gate: a round front on a box with a straight back.
struct AndShape {
    int colour;
    int frontX, frontRadius;
    int bodyTop, bodyW, bodyH;  // the body box from (x, y + bodyTop)
    int edgeLength;             // top and bottom edges from (x, y -/+ half the body)
    int backTop, backLength;
    int inputX, inputUpper, inputLower, inputLength;
    int outputX, outputLength;
    bool outputFirst;
    int bubbleX, bubbleRadius;  // radius 0: no bubble
};

constexpr AndShape kAnd{14, 35, 30, -24, 35, 48, 36, -23, 47, -30, -13, 12, 31, 66, 33, true, 0, 0};
constexpr AndShape kNand{10, 35, 30, -24, 35, 48, 36, -24, 48, -30, -13, 12, 31, 77, 33, false, 72, 5};
constexpr AndShape kSmallAnd{14, 17, 14, -11, 18, 22, 19, -11, 22, -15, -6, 6, 15, 33, 22, false, 0, 0};
constexpr AndShape kSmallNand{10, 17, 14, -11, 18, 22, 19, -11, 22, -15, -6, 6, 15, 40, 18, false, 36, 3};

void drawAndShape(const AndShape& g, int x, int y) {
    if (g.outputFirst) line(x + g.outputX, y, g.outputLength, 0);
    circle(-7, x + g.frontX, y, g.frontRadius, g.colour, 270, 90);
    box(x, y + g.bodyTop, g.bodyW, g.bodyH, g.colour);
    line(x, y + g.bodyTop, g.edgeLength, 0);
    line(x, y - g.bodyTop, g.edgeLength, 0);
    line(x, y + g.backTop, 0, g.backLength);
    line(x + g.inputX, y + g.inputUpper, g.inputLength, 0);
    line(x + g.inputX, y + g.inputLower, g.inputLength, 0);
    if (!g.outputFirst) line(x + g.outputX, y, g.outputLength, 0);
    if (g.bubbleRadius > 0) circle(-3, x + g.bubbleX, y, g.bubbleRadius, g.colour);
}

// An OR-shaped gate: a half-ellipse front on a box whose back a white half-ellipse bites into.
struct OrShape {
    enum Order { Model, OutputFirst, InputsFirstWithSecondArc };
    int colour;
    int frontX, frontRadius;
    int bodyHalf, bodyW, edgeLength;
    int backRadius;
    int arcRadius, arcStart, arcEnd;
    int inputX, inputUpper, inputLower, inputLength;
    int outputX, outputLength;
    int bubbleX, bubbleRadius;  // radius 0: no bubble
    Order order;
};

constexpr OrShape kNor{11, 19, 60, 24, 20, 20, 30, 30, 270, 90, -20, -13, 12, 33, 91, 33, 85, 5, OrShape::Model};
constexpr OrShape kOr{13, 19, 60, 24, 20, 20, 30, 30, 270, 90, -30, -13, 12, 45, 79, 33, 0, 0, OrShape::OutputFirst};
constexpr OrShape kXor{12, 19, 60, 24, 20, 20, 30, 30, 270, 90, -30, -13, 12, 33, 79, 33, 0, 0,
                       OrShape::InputsFirstWithSecondArc};
constexpr OrShape kSmallNor{11, 6, 28, 11, 11, 12, 15, 15, 290, 70, -15, -6, 6, 23, 41, 16, 38, 3, OrShape::Model};
constexpr OrShape kSmallOr{13, 6, 28, 11, 11, 12, 15, 15, 290, 70, -15, -6, 6, 23, 36, 24, 0, 0, OrShape::Model};

void drawOrShape(const OrShape& g, int x, int y) {
    const auto inputs = [&] {
        line(x + g.inputX, y + g.inputUpper, g.inputLength, 0);
        line(x + g.inputX, y + g.inputLower, g.inputLength, 0);
    };
    const auto output = [&] { line(x + g.outputX, y, g.outputLength, 0); };
    const auto backArc = [&] { circle(-9, x + 1, y, g.arcRadius, 0, g.arcStart, g.arcEnd, 2); };

    if (g.order == OrShape::InputsFirstWithSecondArc) inputs();
    if (g.order != OrShape::Model) output();
    circle(-7, x + g.frontX, y, g.frontRadius, g.colour, 270, 90, 0.5);
    box(x, y - g.bodyHalf, g.bodyW, 2 * g.bodyHalf, g.colour);
    line(x, y - g.bodyHalf, g.edgeLength, 0);
    line(x, y + g.bodyHalf, g.edgeLength, 0);
    circle(-4, x, y, g.backRadius, 15, 270, 90, 2);
    switch (g.order) {
    case OrShape::Model:
        inputs();
        output();
        backArc();
        break;
    case OrShape::OutputFirst:
        backArc();
        inputs();
        break;
    case OrShape::InputsFirstWithSecondArc:
        circle(0, x - 9, y + 1, 30, 0, 270, 90, 2);
        backArc();
        break;
    }
    if (g.bubbleRadius > 0) circle(-3, x + g.bubbleX, y, g.bubbleRadius, g.colour);
}

// Moves the caller's x to the small gate's own x.
void shiftSmallGate(int& x) { x = vb::checkedInt16((long long)x - 10); }

}  // namespace

void AndGateSymbol(int x, int y) { drawAndShape(kAnd, x, y); }
void NandGateSymbol(int x, int y) { drawAndShape(kNand, x, y); }

void SmallAndGateSymbol(int& x, int y) {
    shiftSmallGate(x);
    drawAndShape(kSmallAnd, x, y);
}

void SmallNandGateSymbol(int& x, int y) {
    shiftSmallGate(x);
    drawAndShape(kSmallNand, x, y);
}

void OrGateSymbol(int x, int y) { drawOrShape(kOr, x, y); }
void NorGateSymbol(int x, int y) { drawOrShape(kNor, x, y); }
void XorGateSymbol(int x, int y) { drawOrShape(kXor, x, y); }
void SmallOrGateSymbol(int x, int y) { drawOrShape(kSmallOr, x, y); }
void SmallNorGateSymbol(int x, int y) { drawOrShape(kSmallNor, x, y); }

void InverterSymbol(int x, int y) {
    static const QString kOutline = QStringLiteral("c0 R40 U13 M+23,+13 M-23,+13 U13 BR33 R30");
    circle(-4, x + 64, y, 30, 3, 145, 218);
    box(x + 23, y - 15, 17, 30, 15);
    commands(x, y, kOutline);
    circle(-3, x + 68, y, 4, 3);
}

void SmallInverterSymbol(int x, int y) {
    static const QString kOutline = QStringLiteral("c0 R27 U9 M+17,+9 M-17,+9 U13 br25 bd4 r20");
    circle(-4, x + 44, y, 20, 3, 146, 217);
    box(x + 20, y - 10, 7, 20, 15);
    commands(x, y, kOutline);
    circle(0, x + 48, y, 3, 0);
}

void LogicZeroBox(int x, int y, int colour) {
    box(x, y, 16, 10, 15);
    text(x, y, QStringLiteral("0"), colour, 8, 1);
}

void LogicOneBox(int x, int y, int colour) {
    box(x, y, 16, 10, 15);
    text(x, y, QStringLiteral("1"), colour, 8, 1);
}

void LogicLevelBox(int x, int y, int colour, int level) {
    // The white box blanks the tag drawn before, so the tag is redrawn in place when the level changes.
    box(x - 1, y, 10, 12, 15);
    text(x, y, level != 0 ? QStringLiteral("1") : QStringLiteral("0"), colour, 8, 1);
}

void RsFlipFlopSymbol(int x, int y) {
    static const QString kLines = QStringLiteral("R130 BD47 L130");
    commands(x - 30, y + 12, kLines);
    smallDot(x - 30, y + 12, 9);
    smallDot(x - 30, y + 59, 9);
    smallDot(x + 100, y + 12, 9);
    smallDot(x + 100, y + 59, 9);
    framedBox(x, y - 5, 65, 80, 14, 0);
    // Set beside Q, reset beside Q-bar, as the symbol is always drawn.
    text(x + 5, y + 8, QStringLiteral("S"), 5);
    text(x + 5, y + 53, QStringLiteral("R"), 5);
    text(x + 52, y + 8, QStringLiteral("Q"), 12, 8, 0, 0);
    text(x + 52, y + 53, QStringLiteral("Q"), 12, 8, 0, 2);
    text(x - 15, y + 80, QStringLiteral("The RS flip-flop symbol."), 8);
}

void LabelledJunction(int x, int y, const QString& label, int colour) {
    line(x - 20, y, 40, 0);
    line(x, y, 0, 20);
    smallDot(x, y, 0);
    centred(x, y - 15, label, colour);
}

}  // namespace drawing::symbols
