// Passive component symbols with their name and value labels.
#include "drawing/symbols/Passives.h"

#include "drawing/Context.h"
#include "drawing/Lines.h"
#include "drawing/Text.h"
#include "drawing/symbols/Kit.h"
#include "drawing/symbols/ValueLabels.h"
#include "platform/vb/Vb.h"
#include "values/Units.h"

namespace drawing::symbols {

using namespace kit;

namespace {

// The resistor body's fill: a black or grey resistor gets the button face so its outline shows. Fill codes are
// 16-bit, so an RGB colour overflows before anything is drawn.
int resistorFill(int colour) { return (colour == 0 || colour == 8) ? 7 : vb::checkedInt16((long long)colour); }

// A component's value label is empty for a value of exactly 0.
QString valueLabel(double value, QString (*formatter)(double)) { return value == 0.0 ? QString() : formatter(value); }

// The width of a label at a size in the pages' face, in picture units.
double labelWidth(const QString& s, int size) {
    setTextFont(QStringLiteral("Verdana"), fontPoints(size), false);
    return textWidth(s);
}

// A value label at (x, y), or where that lies on something drawn later, at the first clear one of the places
// listed, each given by its left edge or, with rightOf, ending at that x.
struct Beside {
    double x, y;
    bool rightOf = false;
};
void valueBeside(const QString& s, int colour, bool centred, QPointF first, std::initializer_list<Beside> others) {
    if (s.isEmpty()) return;
    const double w = labelWidth(s, 7);
    ValueLabel label;
    label.text = s;
    label.colour = colour;
    label.centred = centred;
    label.places.push_back(first);
    for (const Beside& b : others) label.places.push_back({b.rightOf ? b.x - w : b.x, b.y});
    valueLabel(std::move(label));
}

// Moves the pen by picture units, as the coil symbols step between their arcs.
void movePen(double dx, double dy) {
    auto& p = picture();
    p.CurrentX += dx;
    p.CurrentY += dy;
}

}  // namespace

void VerticalResistorSymbol(int x, int y, const QString& name, int colour, double value) {
    const int fill = resistorFill(colour);
    const QString valueText = valueLabel(value, values::ResistanceText);
    line(x, y, 0, 12);
    framedBox(x - 8, y + 12, 16, 32, fill, 8);
    line(x, y + 44, 0, 12);
    text(x + 11, y + 16, QStringLiteral("R") + name, colour, 7);
    // Under its name, else on the body's other side, or lower down beside the wire.
    valueBeside(valueText, colour, false, QPointF(x + 11, y + 26),
                {{double(x - 11), double(y + 26), true}, {double(x - 11), double(y + 16), true},
                 {double(x + 11), double(y + 36)}, {double(x - 11), double(y + 36), true},
                 {double(x + 6), double(y + 46)}, {double(x - 6), double(y + 46), true}});
}

void HorizontalResistorSymbol(int x, int y, const QString& name, int colour, double value) {
    const int fill = resistorFill(colour);
    const QString valueText = valueLabel(value, values::ResistanceText);
    line(x, y, 14, 0);
    framedBox(x + 14, y - 6, 42, 12, fill, 8);
    line(x + 57, y, 13, 0);
    const QString nameText = QStringLiteral("R") + name;
    const int w = subSupWidth(nameText, colour, 7);
    subSup(vb::cint(x + 37 - w / 2.0), y - 18, nameText, colour, 7);
    // Centred under the body, else from its left end or to its right end, a line lower, or above the name.
    const double half = valueText.isEmpty() ? 0 : labelWidth(valueText, 7) / 2;
    valueBeside(valueText, colour, true, QPointF(x + 37, y + 7),
                {{double(x + 14), double(y + 7)}, {double(x + 57), double(y + 7), true},
                 {x + 37 - half, double(y + 17)}, {x + 37 - half, double(y - 29)}});
}

namespace {
void verticalCapacitor(int x, int y, const QString& name, int colour, double value, bool polarised) {
    const QString valueText = valueLabel(value, values::CapacitanceText);
    if (!polarised) {
        line(x, y, 0, 23);
        line(x, y + 33, 0, 23);
        box(x - 10, y + 22, 20, 4, colour);
        box(x - 10, y + 30, 20, 4, colour);
    } else {
        // Polarised: the hollow plate is the positive one.
        line(x, y, 0, 22);
        line(x, y + 33, 0, 23);
        framedBox(x - 10, y + 22, 20, 4, 15, colour);
        box(x - 10, y + 30, 20, 4, colour);
        text(x + 5, y + 12, QStringLiteral("+"), colour, 7);
    }
    text(x + 15, y + 20, QStringLiteral("C") + name, colour, 7);
    // Under its name, else on the plates' other side, or lower down beside the wire.
    valueBeside(valueText, colour, false, QPointF(x + 15, y + 28),
                {{double(x - 15), double(y + 28), true}, {double(x - 15), double(y + 20), true},
                 {double(x + 15), double(y + 38)}, {double(x - 15), double(y + 38), true}});
}

void horizontalCapacitor(int x, int y, const QString& name, int colour, double value, int plusLeft, bool polarised) {
    const int plate = colour == 0 ? 8 : vb::checkedInt16((long long)colour);
    // Clears the gap between the plates, and any wire the caller drew through it.
    box(x + 22, y - 7, 10, 15, 15);
    const QString valueText = value == 0.0 ? QString() : values::CapacitanceText(double(value));
    line(x, y, 19, 0);
    line(x + 32, y, 19, 0);
    if (!polarised) {
        box(x + 19, y - 7, 4, 15, plate);
        box(x + 28, y - 7, 4, 15, plate);
    } else if (plusLeft != 0) {
        framedBox(x + 19, y - 7, 4, 15, 15, plate);
        box(x + 28, y - 7, 4, 15, plate);
        text(x + 10, y - 10, QStringLiteral("+"), 0, 7);
    } else {
        box(x + 19, y - 7, 4, 15, colour);
        framedBox(x + 28, y - 7, 4, 15, 15, colour);
        text(x + 37, y - 10, QStringLiteral("+"), 0, 7);
    }
    const QString nameText = QStringLiteral("C") + name;
    const int w = subSupWidth(nameText, colour, 7);
    subSup(vb::cint(x + 27 - w / 2.0), y - 20, nameText, colour, 7);
    // Centred under the plates, else a line lower, or above the name.
    const double half = valueText.isEmpty() ? 0 : labelWidth(valueText, 7) / 2;
    valueBeside(valueText, colour, true, QPointF(x + 27, y + 10),
                {{x + 27 - half, double(y + 20)}, {x + 27 - half, double(y - 31)}});
}
}  // namespace

void VerticalCapacitorSymbol(int x, int y, const QString& name, int colour, double value) {
    verticalCapacitor(x, y, name, colour, value, value >= 1e-6);
}

void HorizontalCapacitorSymbol(int x, int y, const QString& name, int colour, double value, int plusLeft) {
    horizontalCapacitor(x, y, name, colour, value, plusLeft, value >= 1e-6);
}

void VerticalNonPolarisedCapacitor(int x, int y, const QString& name, int colour, double value) {
    verticalCapacitor(x, y, name, colour, value, false);
}

void HorizontalNonPolarisedCapacitor(int x, int y, const QString& name, int colour, double value) {
    horizontalCapacitor(x, y, name, colour, value, 0, false);
}

void VerticalInductorSymbol(int x, int y, int facesLeft, const QString& name, int loops, int colour, double value) {
    const QString valueText = valueLabel(value, values::InductanceText);
    VerticalInductorWinding(x, y, facesLeft, loops, colour);
    const int d = facesLeft != 0 ? -30 : 12;
    text(x + d, y + 20, QStringLiteral("L") + name, colour, 7);
    text(x + d, y + 28, valueText, colour, 7);
}

void VerticalInductorWinding(int x, int y, int facesLeft, int loops, int colour) {
    line(x, y, 0, 12);
    movePen(0, -7);
    // Facing left the arcs bulge to the left (90 to 270 degrees), else to the right.
    const double start = facesLeft != 0 ? 90 : 270;
    const double end = facesLeft != 0 ? 270 : 90;
    for (int i = 0; i < loops; ++i) circle(-6, 0, 11, 7, colour, start, end);
    movePen(0, 8);
    DrawLine(-2, 0, 0, Relative, 0, facesLeft != 0 ? 10 : 11, 0, kLine);
}

void HorizontalInductorSymbol(int x, int y, QString& name, int colour, double value) {
    const QString valueText = valueLabel(value, values::InductanceText);
    if (vb::Val(name) == 0) name.clear();
    line(x, y, 15, 0);
    movePen(-8, 0);
    for (int i = 0; i < 3; ++i) circle(-6, 16, 0, 8, colour, 1, 185);
    movePen(9, 0);
    DrawLine(-2, 0, 0, Relative, 12, 0, 0, kLine);
    const QString nameText = QStringLiteral("L") + name;
    const int w = subSupWidth(nameText, colour, 7);
    subSup(vb::cint(x + 40 - w / 2.0), y - 17, nameText, colour, 7);
    centred(x + 40, y, valueText, colour, 7);
}

void BatterySymbol(int x, int& y, int cells, int plusOnTop) {
    y = vb::checkedInt16((long long)y - 4);
    // No caller passes a negative count; it draws as no cell.
    const int n = std::max(cells, 0);
    line(x, y, 0, 15 * n);
    if (plusOnTop != 0) {
        text(x + 10, y - 7, QStringLiteral("+"), 12, 10, 1);
        for (int i = 0; i < n; ++i) {
            box(x - 8, y + 10 * i + 12, 16, 3, 15);
            box(x - 13, y + 10 * i + 10, 26, 2, 5);
            box(x - 8, y + 10 * i + 15, 16, 2, 8);
        }
        text(x + 10, y + 11 * n, QStringLiteral("-"), 0, 10, 1);
    } else {
        text(x + 10, y - 7, QStringLiteral("-"), 0, 10, 1);
        for (int i = 0; i < n; ++i) {
            box(x - 8, y + 10 * i + 12, 16, 2, 15);
            box(x - 8, y + 10 * i + 10, 16, 2, 8);
            box(x - 13, y + 10 * i + 15, 26, 2, 5);
        }
        text(x + 10, y + 11 * n + 5, QStringLiteral("+"), 12, 10, 1);
    }
}

void LampSymbol(int x, int y, int colour) {
    circle(-3, x, y, 14, colour);
    line(x - 8, y - 8, 16, 16, 9);
    line(x + 8, y - 8, -16, 16, 9);
    text(x - 42, y - 5, QStringLiteral("LP1"), 9, 8, 1);
}

void LdrSymbol(int x, int y, const QString& name, int colour) {
    static const QString kElement =
        QStringLiteral("c0 d10 m-6,+6 m+12,+6 m-12,+6 m+12,+6 m-12,+6 m+6,+6 d15");
    const bool lit = colour == 14;
    box(x - 10, y + 5, 20, 45, colour);
    circle(-2, x, y + 10, 10, colour);
    circle(-2, x, y + 45, 10, colour);
    circle(0, x, y + 10, 10, 0, 1, 180);
    circle(0, x, y + 45, 10, 0, 180, 1);
    line(x - 10, y + 9, 0, 39);
    line(x + 10, y + 9, 0, 39);
    commands(x, y, kElement);
    text(x + 15, y + 20, QStringLiteral("LDR") + name, 1);
    text(x + 15, y + 30, lit ? QStringLiteral("1kOhm") : QStringLiteral("10Mohm"), 1);
    const int arrow = lit ? 12 : colour;
    line(x - 33, y + 2, 15, 15, arrow);
    arrowheadAtAngle(x - 14, y + 21, 105, arrow, 9);
    line(x - 33, y + 12, 15, 15, arrow);
    arrowheadAtAngle(x - 14, y + 32, 105, arrow, 9);
}

void ThermistorSymbol(int x, int y, int hot) {
    static const QString kHotElement =
        QStringLiteral("c4 d10 m-6,+6 m+12,+6 m-12,+6 m+12,+6 m-12,+6 m+6,+6 d10");
    static const QString kColdElement =
        QStringLiteral("c1 d10 m-6,+6 m+12,+6 m-12,+6 m+12,+6 m-12,+6 m+6,+6 d10");
    const int colour = hot != 0 ? 4 : 1;
    commands(x, y, hot != 0 ? kHotElement : kColdElement);
    text(x + 15, y + 20, hot != 0 ? QStringLiteral("150ohms") : QStringLiteral("4.7kOhms"), colour);
    commands(x - 14, y + 50, QStringLiteral("c") + IntegerText(colour) + QStringLiteral(" m+23,-40 u10"));
}

namespace {

// One winding: a lead down, arcs stepped from the pen, and a lead on down from the last arc.
void transformerWinding(int x, int y, int turns, double startDegrees, double endDegrees) {
    line(x, y, 0, 12);
    DrawLine(-2, 0, 0, Relative, 0, -5, 0, kLine);
    for (int i = 0; i < turns; ++i) circle(-1, 0, 11, 7, 0, startDegrees, endDegrees);
    // Both points relative to the pen: the x offset the primitive adds is cancelled.
    DrawLine(-1, double(-XOffset), 6, Relative, 0, 12, 0, kLine);
}

}  // namespace

void TransformerSymbol(int x, int y, const QString& name, int turns, int colour) {
    transformerWinding(x, y, turns, 270, 90);
    for (int coreX : {12, 16, 20, 24}) line(x + coreX, y + 12, 0, 11 * turns);
    transformerWinding(x + 35, y, turns, 90, 270);
    text(x + 6, y - 10, QStringLiteral("T") + name, colour);
}

void EarthSymbol(int x, int y) {
    line(x, y, 0, 10);
    box(x - 12, y + 10, 24, 4, 0);
}

void PowerSupplyBox(int x, int y, const QString& label) {
    box(x, y, 100, 45, 8);
    box(x + 5, y + 5, 90, 20, 7);
    // The panel is sunk: dark edges above and left, white ones below and right.
    line(x + 5, y + 5, 90, 0, 0);
    line(x + 5, y + 5, 0, 20, 0);
    line(x + 5, y + 25, 90, 0, 15);
    line(x + 95, y + 5, 0, 20, 15);
    text(x + 70, y + 26, QStringLiteral("+"), 12, 10, 1);
    text(x + 20, y + 26, QStringLiteral("-"), 0, 10, 1);
    rightAligned(x + 93, y + 10, label, 0, 8, 1);
}

namespace {

// One wattmeter coil on the row y: three humps stepped from the pen between two leads.
void wattmeterCoil(int x, int y) {
    line(x - 45, y, 22, 0);
    movePen(-7, 0);
    for (int i = 0; i < 3; ++i) circle(-1, 15, 0, 8, 5, 0, 185);
    line(x + 24, y, 21, 0);
}

}  // namespace

void WattmeterSymbol(int x, int y, double volts, double amps) {
    constexpr int kMeterPink = 240 | (161 << 8) | (243 << 16);
    circle(-3, x, y, 50, kMeterPink);
    wattmeterCoil(x, y - 14);
    centred(x, y - 13, values::PowerText(volts * amps), 5);
    line(x - 46, y - 14, 0, 27);
    wattmeterCoil(x, y + 13);
    smallDot(x - 46, y - 14, 5);
    smallDot(x + 47, y - 14, 5);
    smallDot(x + 47, y + 13, 5);
    centred(x, y + 17, QStringLiteral("Wattmeter"), 0);
}

}  // namespace drawing::symbols
