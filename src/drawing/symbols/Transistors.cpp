// Transistor and amplifier symbols.
#include "drawing/symbols/Transistors.h"

#include "drawing/symbols/Kit.h"

namespace drawing::symbols {

using namespace kit;

namespace {

// The upright bipolar family: envelope, base bar, texts, outline and emitter arrow, in that order.
struct BipolarLayout {
    int envelopeX, envelopeY, radius;
    int barX, barY, barW, barH;
    const char* outline;
    int outlineX, outlineY;
    int arrowX, arrowY, arrowAngle, arrowSize;
    int labelCount;
    struct Label { const char* text; int dx, dy; } labels[4];  // a null text is the caller's name
};

// The strings without a colour command draw in black, the colour the texts before them leave the picture in.
constexpr const char* kNpnOutline = "c0 r50 M+19,-19 U20 BD80 U20 M-19,-19 ";
constexpr const char* kPlainOutline = "r50 M+19,-19 U20 BD80 U20 M-19,-19";
constexpr const char* kSmallNpnOutline = "c0 r30 M+13,-13 U20 BD70 U20 M-13,-13 ";
constexpr const char* kFacingLeftOutline = "c0 l50 M-19,-19 U20 BD80 U20 M+19,-19 Bl14 ";

constexpr BipolarLayout kNpn{55, 0, 30, 45, -10, 5, 20, kNpnOutline, 0, 0, 69, 20, 110, 9,
                             4, {{"b", 15, -12}, {"c", 80, -25}, {"e", 80, 13}, {nullptr, 87, -9}}};
constexpr BipolarLayout kSmallNpn{44, 1, 17, 37, -6, 3, 15, kSmallNpnOutline, 10, 0, 50, 13, 111, 6,
                                  3, {{"b", 15, -14}, {"c", 57, -25}, {"e", 57, 17}}};
constexpr BipolarLayout kNpnEmitterUp{55, 0, 30, 45, -10, 5, 20, kPlainOutline, 0, 0, 70, -19, 205, 9,
                                      3, {{"e", 80, -25}, {"b", 15, -12}, {"c", 80, 20}}};
constexpr BipolarLayout kNpnFacingLeft{-55, 0, 30, -50, -10, 5, 20, kFacingLeftOutline, 0, 0, -68, 20, 26, 9,
                                       4, {{"b", -18, -12}, {"c", -83, -28}, {"e", -83, 20}, {nullptr, -102, -9}}};
constexpr BipolarLayout kPnp{55, 0, 30, 45, -10, 5, 20, kPlainOutline, 0, 0, 54, -4, 22, 9,
                             4, {{"e", 80, -25}, {"b", 15, -12}, {"c", 80, 12}, {nullptr, 87, -9}}};
constexpr BipolarLayout kPnpEmitterDown{55, 0, 30, 45, -10, 5, 20, kPlainOutline, 0, 0, 55, 7, 286, 9,
                                        4, {{"c", 80, -25}, {"b", 15, -12}, {"e", 80, 12}, {nullptr, 87, -9}}};
constexpr BipolarLayout kPnpFacingLeft{-55, 0, 30, -50, -10, 5, 20, kFacingLeftOutline, 0, 0, -55, 7, 206, 9,
                                       4, {{"b", -18, -12}, {"c", -83, -28}, {"e", -83, 20}, {nullptr, -102, -9}}};

void drawBipolar(const BipolarLayout& t, int x, int y, const QString& name) {
    circle(-3, x + t.envelopeX, y + t.envelopeY, t.radius, 14);
    box(x + t.barX, y + t.barY, t.barW, t.barH, 0);
    for (int i = 0; i < t.labelCount; ++i) {
        const auto& l = t.labels[i];
        text(x + l.dx, y + l.dy, l.text ? QString::fromLatin1(l.text) : name);
    }
    commands(x + t.outlineX, y + t.outlineY, QString::fromLatin1(t.outline));
    arrowheadAtAngle(x + t.arrowX, y + t.arrowY, double(t.arrowAngle), 0, t.arrowSize);
}

}  // namespace

void NpnSymbol(int x, int y, const QString& name) { drawBipolar(kNpn, x, y, name); }
void SmallNpnSymbol(int x, int y) { drawBipolar(kSmallNpn, x, y, {}); }
void NpnEmitterUpSymbol(int x, int y) { drawBipolar(kNpnEmitterUp, x, y, {}); }
void NpnFacingLeftSymbol(int x, int y, const QString& name) { drawBipolar(kNpnFacingLeft, x, y, name); }
void PnpSymbol(int x, int y, const QString& name) { drawBipolar(kPnp, x, y, name); }
void PnpEmitterDownSymbol(int x, int y, const QString& name) { drawBipolar(kPnpEmitterDown, x, y, name); }
void PnpFacingLeftSymbol(int x, int y, const QString& name) { drawBipolar(kPnpFacingLeft, x, y, name); }

void NpnEmitterRightSymbol(int x, int y) {
    static const QString kOutline = QStringLiteral("c0 r20 M+19,19 nd40 M+19,-19 r20");
    circle(-3, x + 40, y + 15, 28, 14);
    box(x + 25, y + 20, 28, 3, 0);
    text(x + 43, y + 42, QStringLiteral("b"));
    text(x + 5, y - 15, QStringLiteral("c"));
    text(x + 70, y - 15, QStringLiteral("e"));
    commands(x, y, kOutline);
    arrowheadAtAngle(x + 59, y, 200, 0, 11);
}

void NpnEmitterLeftSymbol(int x, int y) {
    static const QString kOutline = QStringLiteral("c0 R50 m19,19 nd50 m19,-19 r50");
    circle(-3, x, y, 30, 14);
    commands(x - 67, y - 18, kOutline);
    box(x - 12, y + 1, 26, 4, 0);
    arrowheadAtAngle(x - 17, y - 18, 283, 0, 8);
    text(x + 7, y + 23, QStringLiteral("b"));
    text(x + 32, y - 19, QStringLiteral("c"));
    text(x - 38, y - 19, QStringLiteral("e"));
}

void DarlingtonSymbol(int x, int y, int colour) {
    static const QString kOutputTransistor =
        QStringLiteral("C0 br20 R20 U13 D26 U13 M+20,-20 U20 BD80 U20 M-20,-20");
    static const QString kInputTransistor =
        QStringLiteral("C0 nl20 R40 U13 D26 U13 M+20,-20 U0 r40 nu40 d5 bl40 bu5 BD41 M-20,-20");
    circle(-3, x + 40, y - 20, 62, colour);
    box(x + 35, y - 13, 4, 26, 0);
    box(x - 5, y - 35, 4, 26, 0);
    commands(x, y, kOutputTransistor);
    arrowheadAtAngle(x + 61, y + 24, 102, 0, 10);
    commands(x - 40, y - 22, kInputTransistor);
    arrowheadAtAngle(x + 19, y, 102, 0, 10);
    text(x - 35, y - 35, QStringLiteral("b"), 4);
    text(x + 70, y - 75, QStringLiteral("c"), 4);
    text(x + 70, y + 25, QStringLiteral("e"), 4);
}

void JfetSymbol(int x, int y) {
    static const QString kOutline = QStringLiteral("c0 r50 br5 u10 r15 u20 d20 bl15 d20 r15 d20");
    circle(-3, x + 55, y, 28, 10);
    commands(x, y, kOutline);
    box(x + 50, y - 15, 5, 30, 0);
    text(x + 15, y - 14, QStringLiteral("g"));
    text(x + 80, y - 25, QStringLiteral("d"));
    text(x + 80, y + 20, QStringLiteral("s"));
    arrowheadRight(x + 50, y, 0, 7);
}

void MosfetSymbol(int x, int y, int nChannel, const QString& label) {
    static const QString kOutline = QStringLiteral("c0 d20 l30 br35 r20 d20 bu60 d20 l20 bd10");
    static const QString kSubstrateToSource = QStringLiteral("c0 r17 d20");
    static const QString kSubstrateToDrain = QStringLiteral("c0 r17 u20");
    commands(x + 45, y - 5, kOutline);
    box(x + 50, y - 9, 3, 8, 0);
    box(x + 50, y + 1, 3, 8, 0);
    box(x + 50, y + 11, 3, 8, 0);
    text(x + 20, y, QStringLiteral("G"), 6);
    text(x + 75, y - 30, QStringLiteral("D"), 6);
    text(x + 75, y + 30, QStringLiteral("S"), 6);
    text(x + 75, y, label, 0);
    if (nChannel != 0) {
        arrowheadLeft(x + 53, y + 5, 0, 6);
        commands(x + 53, y + 5, kSubstrateToSource);
    } else {
        arrowheadRight(x + 70, y + 5, 0, 6);
        commands(x + 53, y + 5, kSubstrateToDrain);
    }
}

void OpAmpSymbol(int x, int y) {
    static const QString kOutline = QStringLiteral("c0 m+65,35 m-65,35 u70 d15 l30 bd40 r30 u20 br65 r30");
    static const QString kSupplies = QStringLiteral("c8 d30 bd21 d30");
    // Three pie slices fill the triangle's body.
    circleRadians(-4, x, y, 70, 7, 4.71239, 5.67232);
    circleRadians(-4, x, y + 70, 70, 7, 0.610865, 1.5708);
    circleRadians(-4, x + 65, y + 35, 60, 7, 2.53073, 3.75246);
    commands(x, y, kOutline);
    text(x + 7, y + 10, QStringLiteral("-"), 0, 8, 1);
    text(x + 7, y + 48, QStringLiteral("+"), 0, 8, 1);
    commands(x + 45, y - 5, kSupplies);
    text(x + 50, y - 3, QStringLiteral("+V"), 8);
    text(x + 50, y + 63, QStringLiteral("-V"), 8);
}

}  // namespace drawing::symbols
