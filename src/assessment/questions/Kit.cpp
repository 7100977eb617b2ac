// Drawing statements of the question generators, each skipped on failure.
#include "assessment/questions/Kit.h"

#include "assessment/Assessment.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Diodes.h"
#include "drawing/symbols/Logic.h"
#include "drawing/symbols/Passives.h"
#include "drawing/symbols/Switches.h"
#include "drawing/symbols/Transistors.h"
#include "platform/vb/Vb.h"
#include "values/Formatting.h"

#include <cmath>

namespace assessment::questions {

QString N(double value) {
    return values::WorkedText(value);
}
QString figures(double value, int significant) {
    const double m = std::fabs(value);
    if (!std::isfinite(m) || m < 0.0005 || m >= 10000) return N(value);
    const QString text = QString::number(m, 'g', significant);
    return value < 0 ? QStringLiteral("(-") + text + QStringLiteral(")") : text;
}
QString figuresGiving(double value, const std::function<bool(double shown)>& gives) {
    QString text = figures(value, 5);
    for (int k = 6; k <= 9 && !gives(vb::Val(text)); ++k) text = figures(value, k);
    return text;
}
QString constantText(std::initializer_list<const char*> texts, const std::function<double(double)>& line,
                     double result) {
    QString text;
    for (const char* t : texts) {
        text = QString::fromLatin1(t);
        const double worked = line(text.toDouble());
        // A worked value N writes in full (6.594) reads as a rounded result (6.59) as well.
        if (N(worked) == N(result) || values::RoundedWorkedText(worked) == N(result)) break;
    }
    return text;
}
QString piText(const std::function<double(double)>& line, double result) {
    return constantText({"3.1416", "3.14159", "3.141593"}, line, result);
}
QString times() {
    return vb::Chr(215);
}
QString squared() {
    return vb::Chr(178);
}
QString degree() {
    return vb::Chr(176);
}
QString phi() {
    return vb::Chr(248);
}
QString by() {
    return QStringLiteral(" ") + times() + QStringLiteral(" ");
}

namespace {

// The largest size, down to 6, at which something starting at x and width(size) wide ends inside the picture.
// The formula lines along the picture's foot leave little room, and a formula cut at the edge loses its end;
// something placed beyond the edge on purpose keeps its size.
template <typename Width>
int fittingSize(int x, int size, Width width) {
    if (!drawing::CurrentPicture) return size;
    const double right = drawing::picture().ScaleWidth() - 2;
    const double left = drawing::pictureX(x);
    if (left >= right) return size;
    int fitting = size;
    while (fitting > 6 && left + width(fitting) > right) --fitting;
    return fitting;
}

double measured(const QString& s, int size, bool bold) {
    drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(size), bold);
    return drawing::textWidth(vb::Trim(s));
}

}  // namespace

void text(int x, int y, const QString& s, int colour, int size, bool bold) {
    vb::skip([&] {
        const int fitting = fittingSize(x, size, [&](int at) { return measured(s, at, bold); });
        drawing::PrintText(x, y, s, colour, fitting, bold ? 1 : 0, 0);
    });
}

void fraction(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator) {
    vb::skip([&] {
        // As the fraction lays itself out: the name part, the gap of its size, and the wider of the two lines.
        const int size = fittingSize(x, 8, [&](int at) {
            const double gap = vb::roundHalfEven(at - vb::roundHalfEven(drawing::ZoomStep) / 2);
            return measured(equals ? name + QStringLiteral(" = ") : name, at, false) + gap +
                   std::max(measured(numerator, at, false), measured(denominator, at, false));
        });
        drawing::PrintFraction(x, y, size, name, 0, equals ? 1 : 0, numerator, denominator, 0);
    });
}

void reciprocalSum(int x, int y, const QString& name, const QString& a, const QString& b, const QString& c) {
    vb::skip([&] { drawing::PrintReciprocalSum(x, y, 8, name, 0, 0, a, b, c, 0); });
}

void squareRoot(int x, int y, const QString& name, bool equals, const QString& radicand) {
    vb::skip([&] { drawing::PrintSquareRoot(x, y, 8, name, 0, equals ? 1 : 0, radicand, 0); });
}

void commands(double x, double y, const QString& s) {
    vb::skip([&] { drawing::DrawCommands(x, y, s); });
}

void line(double x, double y, double dx, double dy, int colour, int style) {
    vb::skip([&] { drawing::DrawLine(style, x, y, drawing::Relative, dx, dy, colour, drawing::kLine); });
}

void lineTo(double x1, double y1, double x2, double y2, int colour, int style) {
    vb::skip([&] { drawing::DrawLine(style, x1, y1, drawing::Absolute, x2, y2, colour, drawing::kLine); });
}

void dot(int x, int y, int colour) {
    vb::skip([&] { drawing::DrawDot(x, y, colour); });
}

void smallDot(int x, int y, int colour) {
    vb::skip([&] { drawing::DrawSmallDot(x, y, colour); });
}

void horizontalDimension(double x, double y, int half, int colour, const QString& label, bool left, bool right) {
    vb::skip([&] { drawing::DrawHorizontalDimension(x, y, half, colour, label, left ? -1 : 0, right ? -1 : 0); });
}

void verticalDimension(double x, double y, double length, int colour, bool centred, const QString& label, bool down,
                       bool up) {
    vb::skip([&] {
        drawing::DrawVerticalDimension(x, y, length, colour, centred ? -1 : 0, label, down ? -1 : 0, up ? -1 : 0);
    });
}

void arrowRight(int x, int y, int colour, int size) {
    vb::skip([&] { drawing::DrawArrowheadRight(x, y, colour, size); });
}

void arrowUp(int x, int y, int colour, int size) {
    vb::skip([&] { drawing::DrawArrowheadUp(x, y, colour, size); });
}

void arrowDown(int x, int y, int colour, int size) {
    vb::skip([&] { drawing::DrawArrowheadDown(x, y, colour, size); });
}

void filledBox(double x, double y, double dx, double dy, int colour) {
    vb::skip([&] { drawing::DrawLine(0, x, y, drawing::Relative, dx, dy, colour, drawing::kFilledBox); });
}

void outline(double x, double y, double dx, double dy, int colour) {
    vb::skip([&] { drawing::DrawLine(0, x, y, drawing::Relative, dx, dy, colour, drawing::kBox); });
}

void circle(double x, double y, double radius, int colour) {
    vb::skip([&] { drawing::DrawCircle(0, x, y, radius, colour, 0, 0, 1); });
}

void arc(double x, double y, double radius, int colour, double fromDegrees, double toDegrees) {
    vb::skip([&] {
        drawing::DrawCircle(0, x, y, radius, colour, fromDegrees * drawing::kRadiansPerDegree,
                            toDegrees * drawing::kRadiansPerDegree, 1);
    });
}

void resistorV(int x, int y, const QString& name, int colour, double ohms) {
    vb::skip([&] { drawing::symbols::VerticalResistorSymbol(x, y, name, colour, ohms); });
}

void resistorH(int x, int y, const QString& name, int colour, double ohms) {
    vb::skip([&] { drawing::symbols::HorizontalResistorSymbol(x, y, name, colour, ohms); });
}

void capacitorV(int x, int y, const QString& name, int colour, double farads) {
    vb::skip([&] { drawing::symbols::VerticalCapacitorSymbol(x, y, name, colour, farads); });
}

void plainCapacitorV(int x, int y, const QString& name, int colour, double farads) {
    vb::skip([&] { drawing::symbols::VerticalNonPolarisedCapacitor(x, y, name, colour, farads); });
}

void capacitorH(int x, int y, const QString& name, int colour, double farads, int plusLeft) {
    vb::skip([&] { drawing::symbols::HorizontalCapacitorSymbol(x, y, name, colour, farads, plusLeft); });
}

void inductorH(int x, int y, const QString& name, int colour, double henries) {
    QString n = name;
    vb::skip([&] { drawing::symbols::HorizontalInductorSymbol(x, y, n, colour, henries); });
}

void inductorV(int x, int y, bool facesLeft, const QString& name, int loops, int colour, double henries) {
    vb::skip([&] { drawing::symbols::VerticalInductorSymbol(x, y, facesLeft ? -1 : 0, name, loops, colour, henries); });
}

void pushToMake(int x, int y, bool pressed, const QString& label) {
    vb::skip([&] { drawing::symbols::PushToMakeSymbol(x, y, pressed ? -1 : 0, label); });
}

void zener(int x, int y, const QString& name, int colour, const QString& valueText) {
    vb::skip([&] { drawing::symbols::ZenerDiodeSymbol(x, y, name, colour, valueText); });
}

void led(int x, int y, int colour, const QString& label) {
    vb::skip([&] { drawing::symbols::LedSymbol(x, y, colour, label); });
}

void inverter(int x, int y) {
    vb::skip([&] { drawing::symbols::InverterSymbol(x, y); });
}

void npn(int x, int y, const QString& name) {
    vb::skip([&] { drawing::symbols::NpnSymbol(x, y, name); });
}

void pnp(int x, int y, const QString& name) {
    vb::skip([&] { drawing::symbols::PnpSymbol(x, y, name); });
}

void earth(int x, int y) {
    vb::skip([&] { drawing::symbols::EarthSymbol(x, y); });
}

void opAmp(int x, int y) {
    vb::skip([&] { drawing::symbols::OpAmpSymbol(x, y); });
}

void logicBox(int x, int y, int colour, bool one) {
    vb::skip([&] {
        if (one)
            drawing::symbols::LogicOneBox(x, y, colour);
        else
            drawing::symbols::LogicZeroBox(x, y, colour);
    });
}

void battery(int x, int y, int cells, bool plusOnTop) {
    vb::skip([&] { drawing::symbols::BatterySymbol(x, y, cells, plusOnTop ? -1 : 0); });
}

void sineCycle(int x, int y, double amplitude, int colour, bool inverted) {
    vb::skip([&] { drawing::symbols::SineCycle(x, y, amplitude, colour, inverted ? -1 : 0); });
}

void phaseWaveform(int x, int y, double amplitude, double shift, int kind, int colour) {
    vb::skip([&] { drawing::symbols::PhaseWaveform(x, y, amplitude, shift, kind, colour); });
}

double penX() {
    return drawing::CurrentPicture ? drawing::CurrentPicture->CurrentX : 0;
}
double penY() {
    return drawing::CurrentPicture ? drawing::CurrentPicture->CurrentY : 0;
}

int after(int gap) {
    return int(vb::roundHalfEven(penX() + gap));
}

void textLines(int x, int y, int step, std::initializer_list<const char*> lines) {
    for (const char* l : lines) {
        text(x, y, QString::fromUtf8(l));
        y += step;
    }
}

void additionRules(int x, int y, int step) {
    textLines(x, y, step, {"Binary Addition Rules.", "0 + 0 = 0", "0 + 1 = 1", "1 + 0 = 1", "1 + 1 = 0 carry 1"});
}

void rule(int y, int colour) {
    vb::skip([&] { Assessment::Draw3dLine(y, colour, 2); });
}

void penLine(int style, double dx, double dy, int colour) {
    vb::skip([&] { drawing::DrawLine(style, 0, 0, drawing::Relative, dx, dy, colour, drawing::kLine); });
}

void textEndingAt(int x, int y, const QString& s, int colour) {
    vb::skip([&] {
        drawing::PrintText(1200, y, s, colour, 8, 0, 0);
        const double width = penX() - 1200;
        drawing::PrintText(vb::checkedInt16(vb::roundHalfEven(x - width)), y, s, colour, 8, 0, 0);
    });
}

void fractionIn(int x, int y, int size, const QString& name, int colour, bool equals, const QString& numerator,
                const QString& denominator, bool bold) {
    vb::skip([&] {
        drawing::PrintFraction(x, y, size, name, colour, equals ? 1 : 0, numerator, denominator, bold ? 1 : 0);
    });
}

void fill(int colour, int style) {
    vb::skip([&] {
        auto& p = drawing::picture();
        p.FillColor = drawing::colourOf(colour);
        p.FillStyle = style;
    });
}

double textWidthOf(const QString& s) {
    double width = 0;
    vb::skip([&] {
        drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(8), false);
        width = drawing::textWidth(vb::Trim(s));
    });
    return width;
}

void rightTriangleLabels(double x, double y, double W, double V) {
    const QString hypotenuse = QStringLiteral("hypotenuse");
    const int oppositeX = whole(x + W + 5);
    // The label ends left of the hypotenuse at the height of its own foot (a line of text is 13 high), so the
    // rising line passes above and to the right of it.
    const double top = y - V / 2, foot = top + 13;
    const double lineX = V > 0 ? x + W * (y - foot) / V : x + W / 2;
    const int hypotenuseX = std::max(2, whole(lineX - 4 - textWidthOf(hypotenuse)));
    text(oppositeX, whole(top), QStringLiteral("opposite"), 12);
    text(whole(x + W / 2), whole(y) + 5, QStringLiteral("adjacent"), 2);
    text(hypotenuseX, whole(top), hypotenuse, 9);
}

int whole(double v) {
    return std::isfinite(v) ? int(vb::roundHalfEven(v)) : 0;
}

double penYUnscaled() {
    return quotient(double(penY()), drawing::YScale, double(penY()));
}

void lineAtAngle(int x, int y, int length, double angle, int colour, bool arrow) {
    vb::skip([&] { drawing::DrawLineAtAngle(0, x, y, length, angle, colour, arrow ? -1 : 0); });
}

void arcFromOneDegree(double x, double y, double radius, int colour, double degrees) {
    vb::skip([&] { drawing::DrawCircle(0, x, y, radius, colour, kRad, degrees * kRad, 0); });
}

double quotient(double numerator, double denominator, double keep) {
    if (denominator == 0) return keep;
    const double q = numerator / denominator;
    return std::isfinite(q) ? q : keep;
}

}  // namespace assessment::questions
