// Logic gate questions: AND, OR, NOT, NAND, NOR and Exclusive OR gates, the R-S flip-flop and the half adder.
#include "assessment/questions/Kit.h"
#include "assessment/questions/Questions.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Logic.h"
#include "platform/vb/Vb.h"

#include <array>

namespace assessment::questions {

namespace {

const QString kOne = QStringLiteral("1");
const QString kZero = QStringLiteral("0");

QString level(bool one) {
    return one ? kOne : kZero;
}

// The level tag of a level text: "1" only for the text "1".
void levelTag(int x, int y, const QString& level) {
    logicBox(x, y, 12, level == kOne);
}

// The truth table of a two-input gate: the heading and the rows for (B, A) = 00, 01, 10, 11.
void truthTable(const std::array<int, 4>& outputs) {
    const QString eight = vb::Space(8);
    text(20, 20, QStringLiteral("B") + eight + QStringLiteral("A") + vb::Space(7) + QStringLiteral("X"));
    for (int row = 0; row < 4; ++row)
        text(20, 40 + 20 * row,
             level(row >= 2) + eight + level(row % 2 == 1) + eight + level(outputs[size_t(row)] != 0));
}

// One NOR gate of the flip-flop with its lead extensions.
void DrawFlipFlopNorGate(int x, int y) {
    vb::skip([&] { drawing::symbols::NorGateSymbol(x - 30, y); });
    commands(double(x - 15), double(y + 12), QStringLiteral("c0 L45 BU25 R45 BR83 BD13 R40"));
}

// The half adder: an Exclusive OR gate for the sum and an AND gate for the carry, both fed from A and B.
void DrawHalfAdder(int x, int y) {
    vb::skip([&] { drawing::symbols::XorGateSymbol(x - 25, y - 22); });
    commands(double(x - 30), double(y - 10), QStringLiteral("c0 L45 BU25 R45 BR83 BD13 R40"));
    vb::skip([&] { drawing::symbols::AndGateSymbol(x - 30, y + 60); });
    commands(double(x - 33), double(y + 72), QStringLiteral("c0 L40 BU25 R40 BR70 BD13 R40"));
    commands(double(x - 140), double(y - 35), QStringLiteral("c0 R66 L30 D107 R40 L10 BU25 U57 L65"));
}

enum class Gate { And, Or, Nand, Nor, Xor };

struct GateQuestion {
    const char* title;
    const char* label;
    const char* name;  // as the question names it, with its article
    Gate gate;
    int x;        // where the symbol stands (at y 90)
    int outputX;  // the output dot
    int dotColour;
    std::array<int, 4> table;  // X for (B, A) = 00, 01, 10, 11
};

bool output(Gate g, bool a, bool b) {
    switch (g) {
    case Gate::And: return a && b;
    case Gate::Or: return a || b;
    case Gate::Nand: return !(a && b);
    case Gate::Nor: return !(a || b);
    case Gate::Xor: return a != b;
    }
    return false;
}

void drawGate(Gate g, int x, int y) {
    vb::skip([&] {
        switch (g) {
        case Gate::And: drawing::symbols::AndGateSymbol(x, y); break;
        case Gate::Or: drawing::symbols::OrGateSymbol(x, y); break;
        case Gate::Nand: drawing::symbols::NandGateSymbol(x, y); break;
        case Gate::Nor: drawing::symbols::NorGateSymbol(x, y); break;
        case Gate::Xor: drawing::symbols::XorGateSymbol(x, y); break;
        }
    });
}

void askGate(Asking& a, const GateQuestion& g) {
    a.title(QString::fromUtf8(g.title));
    a.question.options.twoOptions = true;
    double va = 0, vb_ = 0;
    const QString A = a.vary("Logic.", va);
    const QString B = a.vary("Logic.", vb_);
    drawGate(g.gate, g.x, 90);
    for (auto [x, y] : Points{{116, 77}, {116, 102}, {g.outputX, 90}}) dot(x, y, g.dotColour);
    text(35, 60, QStringLiteral("Input A"), 4);
    text(35, 105, QStringLiteral("Input B"), 4);
    text(260, 70, QStringLiteral("Output X = ?"), 1);
    levelTag(110, 60, A);
    levelTag(110, 109, B);
    a.answer("Logic.", output(g.gate, A == kOne, B == kOne) ? 1 : 0, QString::fromUtf8(g.label));
    a.ask(QStringLiteral("Select the output logic for ") + QString::fromUtf8(g.name) +
          QStringLiteral(" when Input A = ") + A + QStringLiteral(" and Input B = ") + B + QStringLiteral("."));
    a.beginSolution();
    truthTable(g.table);
}

}  // namespace

void AskANDGate(Asking& a) {
    askGate(a, {"AND Gate.", "AND Gate", "an AND gate", Gate::And, 150, 253, 9, {{0, 0, 0, 1}}});
}

void AskORGate(Asking& a) {
    askGate(a, {"OR Gate.", "OR Gate", "an OR gate", Gate::Or, 150, 266, 9, {{0, 1, 1, 1}}});
}

void AskNANDGate(Asking& a) {
    askGate(a, {"NAND Gate.", "NAND Gate", "a NAND gate", Gate::Nand, 150, 264, 9, {{1, 1, 1, 0}}});
}

void AskNORGate(Asking& a) {
    askGate(a, {"NOR Gate.", "NOR Gate", "a NOR gate", Gate::Nor, 140, 266, 9, {{1, 0, 0, 0}}});
}

void AskExclusiveORGate(Asking& a) {
    askGate(a, {"Exclusive OR Gate.", "Exclusive OR Gate", "an Exclusive OR gate", Gate::Xor, 150, 265, 2,
                {{0, 1, 1, 0}}});
}

void AskNOTGate(Asking& a) {
    a.title(QStringLiteral("NOT Gate."));
    a.question.options.twoOptions = true;
    // The input alternates from one question to the next, starting with 1.
    if (a.NewValues) a.kept.notGateLevel = !a.kept.notGateLevel;
    const QString A = level(a.kept.notGateLevel);
    line(115, 100, 145, 0);
    inverter(135, 100);
    dot(115, 100, 6);
    dot(260, 100, 6);
    text(100, 76, QStringLiteral("A"), 1);
    text(262, 76, QStringLiteral("X"), 12);
    levelTag(110, 110, A);
    a.answer("Logic.", A != kOne ? 1 : 0, QStringLiteral("NOT Gate"));
    a.ask(QStringLiteral("Select the output logic for the NOT gate when Input A = ") + A + QStringLiteral("."));
    a.beginSolution();
    const QString eight = vb::Space(8);
    text(20, 20, QStringLiteral("A") + eight + QStringLiteral("X"));
    text(20, 40, kOne + eight + kZero);
    text(20, 60, kZero + eight + kOne);
}

void AskRSFlipFlop(Asking& a) {
    a.title(QStringLiteral("R-S Flip Flop."));
    a.question.options.twoOptions = true;
    // Set alternates from one question to the next, starting with 0; Reset is always the opposite level.
    const QString S = level(a.kept.flipFlopLevel);
    if (a.NewValues) a.kept.flipFlopLevel = !a.kept.flipFlopLevel;
    const QString R = S != kOne ? kOne : kZero;
    DrawFlipFlopNorGate(160, 45);
    DrawFlipFlopNorGate(160, 145);
    commands(55, 32,
             QStringLiteral("R50 BR120 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 R75 BL220 BD12 L50"));
    for (auto [x, y] : Points{{50, 32}, {50, 157}, {330, 45}, {330, 145}}) dot(x, y, 9);
    smallDot(250, 45, 0);
    smallDot(250, 145, 0);
    text(35, 10, QStringLiteral("R"), 5);
    text(35, 160, QStringLiteral("S"), 5);
    text(325, 23, QStringLiteral("Q"), 12);
    text(325, 123, QStringLiteral("Q"), 12);
    line(325, 123, 10, 0, 12);
    levelTag(20, 30, R);
    levelTag(20, 149, S);
    a.answer("Logic.", R != kOne ? 1 : 0, QStringLiteral("Q Output"));
    a.ask(QStringLiteral("Select the Q output logic state for the R-S Flip Flop when Reset = ") + R +
          QStringLiteral(" and Set = ") + S + QStringLiteral("."));
    a.beginSolution();
    truthTable({{1, 0, 0, 0}});
    // Unnamed, the table reads as the flip-flop's own, which holds Q when R = S = 0 rather than setting it to 1.
    text(20, 130, QStringLiteral("The truth table of each NOR gate of the flip flop."));
}

void AskHalfAdder(Asking& a) {
    a.title(QStringLiteral("Half Adder."));
    a.question.options.twoOptions = true;
    double va = 0, vb_ = 0;
    const QString A = a.vary("Logic.", va);
    const QString B = a.vary("Logic.", vb_);
    DrawHalfAdder(220, 80);
    for (auto [x, y] : Points{{76, 45}, {76, 70}, {310, 58}, {300, 140}}) dot(x, y, 4);
    smallDot(116, 45, 0);
    smallDot(146, 70, 0);
    text(80, 25, QStringLiteral("A"), 9);
    text(80, 78, QStringLiteral("B"), 9);
    text(290, 42, QStringLiteral("SUM"), 12);
    text(290, 122, QStringLiteral("CARRY"), 12);
    text(50, 40, A, 4, 8, true);
    text(50, 65, B, 4, 8, true);
    text(300, 65, QStringLiteral("?"), 1, 8, true);
    // The carry is printed for the four pairs of levels only; any other pair leaves it "0" and unprinted.
    QString C = kZero;
    const bool known = (A == kZero || A == kOne) && (B == kZero || B == kOne);
    if (known) {
        C = level(A == kOne && B == kOne);
        text(300, 150, C, 1, 8, true);
    }
    a.answer("Adder.", (A == kOne) != (B == kOne) ? 1 : 0, QStringLiteral("Half Adder"));
    a.ask(QStringLiteral("Determine the logic state of the SUM output when A = ") + A + QStringLiteral(" and B = ") +
          B + QStringLiteral(" and CARRY = ") + C + QStringLiteral("."));
    a.beginSolution();
    additionRules(10, 30, 22);
}

}  // namespace assessment::questions
