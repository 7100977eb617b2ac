// The skipping drawing statements of page procedures and the texts of the worked calculations.
#include "topics/kit/Statements.h"

#include "values/Angles.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diagrams.h"
#include "drawing/symbols/Logic.h"
#include "drawing/symbols/Passives.h"
#include "platform/forms/MsgBox.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"
#include "topics/kit/LabelPlaces.h"
#include "values/Formatting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace topics::kit {

int text(int x, int y, const QString& s, int colour, int size, bool bold, int style) {
    int width = bold ? 1 : 0;
    if (!vb::skip([&] { drawing::PrintText(x, y, s, colour, size, width, style); })) return 0;
    return width;
}

void centredText(int x, int y, const QString& s, int colour, int size, bool bold) {
    vb::skip([&] { drawing::PrintTextCentred(x, y, s, colour, size, bold ? 1 : 0, 0); });
}

void rightText(int x, int y, const QString& s, int colour, int size, bool bold) {
    vb::skip([&] { drawing::PrintTextRight(x, y, s, colour, size, bold ? 1 : 0); });
}

double printedWidth(const QString& s, int size, bool bold) {
    double w = 0;
    vb::skip([&] {
        drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(size), bold);
        w = drawing::textWidth(s);
    });
    return w;
}

int sizeWithin(const QString& s, int size, bool bold, double room) {
    while (size > 6 && printedWidth(s, size, bold) > room) --size;
    return size;
}

int startWithin(int x, double width) {
    if (!drawing::CurrentPicture) return x;
    const double right = drawing::CurrentPicture->ScaleWidth() - 5 - drawing::XOffset;
    return int(std::min(double(x), std::floor(right - width)));
}

namespace {

double pictureRight() {
    return drawing::CurrentPicture ? drawing::CurrentPicture->ScaleWidth() - 5 - drawing::XOffset : 1e9;
}

double lineHeight(int size, bool bold) {
    double height = 0;
    vb::skip([&] {
        drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(size), bold);
        height = drawing::CurrentPicture->TextHeight();
    });
    return height;
}

// Whether lineWithin, told to end at right, keeps the line's glyphs left of edge: whole at 6 points or more, or broken
// before its last " = " with the result ending at right. The texts are measured as printed, without their outer
// spaces.
bool lineFits(int x, const QString& s, double right, double edge, int size, bool bold) {
    const double room = right - x;
    const int fitted = sizeWithin(s, size, bold, room);
    if (printedWidth(s, fitted, bold) <= room) return true;
    const qsizetype cut = s.lastIndexOf(QStringLiteral(" = "));
    if (cut <= 0) return x + printedWidth(s.trimmed(), fitted, bold) <= edge;
    const QString head = s.left(cut), tail = s.mid(cut + 1);
    const int small = std::min(sizeWithin(head, size, bold, room), sizeWithin(tail, size, bold, room));
    return x + printedWidth(head.trimmed(), small, bold) <= edge && printedWidth(tail.trimmed(), small, bold) <= right;
}

}  // namespace

void workedLine(int x, int y, const QString& s, int colour, int size, bool bold) {
    lineWithin(x, y, s, pictureRight(), colour, size, bold);
}

void lineWithin(int x, int y, const QString& s, double right, int colour, int size, bool bold) {
    const int fitted = sizeWithin(s, size, bold, right - x);
    const qsizetype cut = s.lastIndexOf(QStringLiteral(" = "));
    if (printedWidth(s, fitted, bold) <= right - x || cut <= 0) {
        text(x, y, s, colour, fitted, bold);
        return;
    }
    const QString head = s.left(cut), tail = s.mid(cut + 1);
    const int small = std::min(sizeWithin(head, size, bold, right - x), sizeWithin(tail, size, bold, right - x));
    text(x, y, head, colour, small, bold);
    rightText(int(right), int(std::ceil(y + lineHeight(small, bold))), tail, colour, small, bold);
}

void levelBox(int x, int y, int colour, bool level) {
    vb::skip([&] { drawing::symbols::LogicLevelBox(x, y, colour, level ? 1 : 0); });
}

void oneZeroBox(int x, int y, int colour, bool level) {
    vb::skip([&] {
        if (level)
            drawing::symbols::LogicOneBox(x, y, colour);
        else
            drawing::symbols::LogicZeroBox(x, y, colour);
    });
}

int fraction(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator,
             int colour, int size, bool bold) {
    int end = bold ? 1 : 0;
    if (!vb::skip(
            [&] { drawing::PrintFraction(x, y, size, name, colour, equals ? -1 : 0, numerator, denominator, end); }))
        return x;
    return end;
}

void commands(double x, double y, const QString& s) {
    vb::skip([&] { drawing::DrawCommands(x, y, s); });
}

void line(int style, double x1, double y1, double dx, double dy, int colour) {
    vb::skip([&] { drawing::DrawLine(style, x1, y1, drawing::Relative, dx, dy, colour, drawing::kLine); });
}

void lineFromPen(double dx, double dy, int colour) {
    vb::skip([&] { drawing::DrawLine(-2, 0, 0, drawing::Relative, dx, dy, colour, drawing::kLine); });
}

void lineTo(double x1, double y1, double x2, double y2, int colour) {
    lineTo(0, x1, y1, x2, y2, colour);
}

void lineTo(int style, double x1, double y1, double x2, double y2, int colour) {
    vb::skip([&] { drawing::DrawLine(style, x1, y1, drawing::Absolute, x2, y2, colour, drawing::kLine); });
}

double shareWithin(double x, double y, double dx, double dy, const QRectF& box) {
    double t = 1;
    if (dx > 0) t = std::min(t, (box.right() - x) / dx);
    if (dx < 0) t = std::min(t, (box.left() - x) / dx);
    if (dy > 0) t = std::min(t, (box.bottom() - y) / dy);
    if (dy < 0) t = std::min(t, (box.top() - y) / dy);
    return std::max(0.0, t);
}

void box(double x, double y, double width, double height, int colour, bool filled) {
    box(0, x, y, width, height, colour, filled ? drawing::kFilledBox : drawing::kBox);
}

void box(int style, double x, double y, double width, double height, int colour, const QString& kind) {
    vb::skip([&] { drawing::DrawLine(style, x, y, drawing::Relative, width, height, colour, kind); });
}

void circle(double x, double y, double radius, int colour) {
    circle(0, x, y, radius, colour, 1.0);
}

void circle(double style, double x, double y, double radius, int colour, double aspect, double start, double end) {
    vb::skip([&] { drawing::DrawCircle(style, x, y, radius, colour, start, end, aspect); });
}

void resistorV(int x, int y, const QString& name, int colour, double ohms) {
    vb::skip([&] { drawing::symbols::VerticalResistorSymbol(x, y, name, colour, ohms); });
}

void resistorH(int x, int y, const QString& name, int colour, double ohms) {
    vb::skip([&] { drawing::symbols::HorizontalResistorSymbol(x, y, name, colour, ohms); });
}

void battery(int x, int y, int cells, bool plusOnTop) {
    vb::skip([&] { drawing::symbols::BatterySymbol(x, y, cells, plusOnTop ? -1 : 0); });
}

void smallDot(int x, int y, int colour) {
    vb::skip([&] { drawing::DrawSmallDot(x, y, colour); });
}

void dot(int x, int y, int colour) {
    vb::skip([&] { drawing::DrawDot(x, y, colour); });
}

void arrowLeft(int x, int y, int colour, int size) {
    vb::skip([&] { drawing::DrawArrowheadLeft(x, y, colour, size); });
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

void horizontalDimension(double x, double y, int half, int colour, const QString& label, bool left, bool right,
                         std::initializer_list<int> gridColours) {
    double width = 0;
    vb::skip([&] { width = drawing::SubSupTextWidth(label, 8, false); });
    if (label.isEmpty() || !drawing::CurrentPicture || width + 8 <= 2.0 * half ||
        label.contains(QStringLiteral("sub(")) || label.contains(QStringLiteral("sup("))) {
        vb::skip([&] { drawing::DrawHorizontalDimension(x, y, half, colour, label, left ? -1 : 0, right ? -1 : 0); });
        return;
    }
    // A reading wider than its dimension stands centred beside the whole line, above it or else below it, or else
    // level with it beyond one of its ends, rather than run over its arrowheads and what lies beyond them. A grid's
    // solid lines (light grey unless given) do not count: a reading on a graph always stands across some.
    const LabelPlaces places(gridColours, true);
    const double middle = x + half + 1 - width / 2;
    // Centred on the line above and below first, then from its left end or to its right end, a line away and then
    // two; level with it last, as a dimension beside it may go on from that end.
    std::vector<QPointF> sides;
    for (const auto& rows : {std::array{y - 19, y + 5}, std::array{y - 32, y + 18}}) {
        for (double row : rows) sides.push_back({middle, row});
        for (double row : rows)
            for (double from : {x + 3, x + 2.0 * half - 1 - width}) sides.push_back({from, row});
    }
    sides.push_back({x + 2.0 * half + 9, y - 6});
    sides.push_back({x - 7 - width, y - 6});
    const auto clear = std::find_if(sides.begin(), sides.end(), [&](QPointF p) { return places.clearOf(p, width); });
    // Where no side is clear, the reading stays in its line.
    if (clear == sides.end()) {
        vb::skip([&] { drawing::DrawHorizontalDimension(x, y, half, colour, label, left ? -1 : 0, right ? -1 : 0); });
        return;
    }
    const QPointF at = *clear;
    vb::skip([&] {
        drawing::PrintSubSupText(vb::checkedInt16(vb::roundHalfEven(at.x())),
                                 vb::checkedInt16(vb::roundHalfEven(at.y())), label, colour, 8, 0);
    });
    const double length = 2.0 * half + 2;
    line(0, x, y, length, 0, colour);
    if (left) vb::skip([&] { drawing::DrawArrowheadLeft(vb::checkedInt16(x), vb::checkedInt16(y), colour, 5); });
    if (right)
        vb::skip([&] { drawing::DrawArrowheadRight(vb::checkedInt16(x + length), vb::checkedInt16(y), colour, 5); });
    vb::skip([&] { drawing::CurrentPicture->CurrentX -= drawing::XOffset; });
}

void verticalDimension(double x, double y, double length, int colour, bool centred, const QString& label, bool down,
                       bool up) {
    // A name with sub- or superscripts stands where its page set it: its pieces reach beyond a plain line's band.
    if (label.isEmpty() || !drawing::CurrentPicture || label.contains(QStringLiteral("sub(")) ||
        label.contains(QStringLiteral("sup("))) {
        vb::skip([&] {
            drawing::DrawVerticalDimension(x, y, length, colour, centred ? -1 : 0, label, down ? -1 : 0, up ? -1 : 0);
        });
        return;
    }
    // The reading stands in the gap: from the line or centred on it as asked where that is clear of the picture,
    // otherwise wherever along the line it is (a long reading would run into the circuit beside it), and where it
    // has no room, a point or two smaller. A grid's faint lines do not count.
    const double top = y - (length + 13);
    const LabelPlaces places({7}, true);
    QPointF at;
    int size = 0;
    // From starting at the line to ending before it, the asked place first.
    const auto sidesAt = [&](int points, double& width) {
        vb::skip([&] { width = drawing::SubSupTextWidth(label, int16_t(points), false); });
        static constexpr std::array<double, 5> kFromLine{0, 0.25, 0.5, 0.75, 1}, kOnLine{0.5, 0.25, 0.75, 0, 1};
        std::vector<QPointF> sides;
        for (double share : centred ? kOnLine : kFromLine) sides.push_back({x - share * width - (share == 1), top});
        return sides;
    };
    for (int points : {8, 7, 6}) {
        double width = 0;
        const std::vector<QPointF> sides = sidesAt(points, width);
        // The place asked for stays wherever it lies on nothing: a page may set its reading close to a text it
        // draws next (hre before Vce).
        if (points == 8 && places.clearOf(sides.front(), width, 0.5)) {
            at = sides.front();
            size = points;
            break;
        }
        if (points == 8) at = places.choose(sides, width);
        for (const QPointF& side : sides)
            if (places.clearOf(side, width)) {
                at = side;
                size = points;
                break;
            }
        if (size) break;
    }
    // Where no place keeps the full clearance, one that lies on nothing, closer to its neighbours, before one on a
    // line or text.
    for (int points : {8, 7, 6}) {
        if (size) break;
        double width = 0;
        for (const QPointF& side : sidesAt(points, width))
            if (places.clearOf(side, width, 0.5)) {
                at = side;
                size = points;
                break;
            }
    }
    if (!size) size = 8;
    vb::skip([&] { drawing::DrawVerticalDimension(x, y, length, colour, 0, QString(), down ? -1 : 0, up ? -1 : 0); });
    double penY = 0;
    vb::skip([&] { penY = drawing::CurrentPicture->CurrentY; });
    vb::skip([&] {
        drawing::PrintSubSupText(vb::checkedInt16(vb::roundHalfEven(at.x())),
                                 vb::checkedInt16(vb::roundHalfEven(at.y())), label, colour, int16_t(size), 0);
    });
    vb::skip([&] { drawing::CurrentPicture->CurrentY = penY; });
}

void calculationFraction(int y, const QString& name, const QString& numerator, const QString& denominator,
                         const QString& tail) {
    fractionThen(10, y, name, true, numerator, denominator, kCalculationColour, tail);
}

void beginCalculation(shell::TopicWindow& window) {
    drawing::CurrentPicture = window.Calcbox.data();
    drawing::XOffset = 0;
    vb::skip([] { shell::SizeCalcbox(); });
    drawing::YScale = 1;
}

void toCalcbox(shell::TopicWindow& window) {
    drawing::CurrentPicture = window.Calcbox.data();
    drawing::XOffset = 0;
    drawing::YScale = 1;
}

void backToPicture(shell::TopicWindow& window, int xOffset, double yScale) {
    drawing::CurrentPicture = window.Picture1.data();
    drawing::XOffset = xOffset;
    drawing::YScale = yScale;
}

void setCalcboxHeight(shell::TopicWindow& window, int pixels) {
    if (window.Calcbox) window.Calcbox->setPixelHeight(pixels);
}

int squareRoot(int x, int y, const QString& name, bool equals, const QString& radicand, int colour, int size,
               bool bold) {
    if (!vb::skip(
            [&] { drawing::PrintSquareRoot(x, y, size, name, colour, equals ? -1 : 0, radicand, bold ? -1 : 0); }))
        return x;
    return penX();
}

void lineAtAngle(int x, int y, int length, double angle, int colour, bool arrow) {
    vb::skip([&] { drawing::DrawLineAtAngle(0, x, y, length, angle, colour, arrow ? -1 : 0); });
}

void sineCycle(int x, int y, double amplitude, int colour, bool inverted) {
    if (!std::isfinite(amplitude)) return;
    vb::skip([&] { drawing::symbols::SineCycle(x, y, amplitude, colour, inverted ? -1 : 0); });
}

double radians(double degrees) {
    return degrees * drawing::kRadiansPerDegree;
}

double sinDegrees(double degrees) {
    return values::sinDegrees(degrees);
}

double cosDegrees(double degrees) {
    return values::cosDegrees(degrees);
}

QString infiniteResult() {
    return QStringLiteral("= \u221E");
}

QString notWorked() {
    return QStringLiteral("cannot be worked: division by zero");
}

void sineChain(const SineChain& w) {
    double px0 = w.x, py0 = w.y;
    for (int i = 1; i <= w.steps; ++i) {
        double offset = w.amplitude * sinDegrees(double(i) * w.degreesPerStep);
        if (w.roundedOffset) offset = double(vb::roundHalfEven(offset));
        const double x = w.x + double(i) * w.dx, y = w.y - offset;
        lineTo(px0, py0, x, y, w.colour);
        px0 = x;
        py0 = y;
    }
}

void wires(std::span<const Wire> table) {
    for (const Wire& w : table) commands(w.x, w.y, QString::fromUtf8(w.commands));
}

void labels(std::span<const Label> table, bool boldAll) {
    for (const Label& l : table) text(l.x, l.y, l.text, l.colour, 8, l.bold || boldAll, l.style);
}

void labels(std::span<const PlainLabel> table, int colour, int size, bool bold) {
    for (const PlainLabel& l : table) text(l.x, l.y, QString::fromUtf8(l.text), colour, size, bold);
}

void smallDots(int colour, std::initializer_list<QPoint> points) {
    for (const QPoint& p : points) smallDot(p.x(), p.y(), colour);
}

void fractionThen(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator,
                  int colour, const QString& tail, bool bold, int gap, bool boldTail) {
    const int end = fraction(x, y, name, equals, numerator, denominator, colour, 8, bold);
    const double right = pictureRight();
    if (!drawing::CurrentPicture || lineFits(end + gap, tail, right, right + 5, 8, boldTail)) {
        workedLine(end + gap, y, tail, colour, 8, boldTail);
        return;
    }
    // No room beside the bar even for the result alone: the rest of the line goes under the denominator, from the
    // line's start, where the box's whole width is free.
    const int below = int(std::ceil(drawing::FractionDenominatorY(drawing::Int16(y), 8) + lineHeight(8, bold)));
    workedLine(x, below, tail.trimmed(), colour, 8, boldTail);
}

int penX() {
    if (!drawing::CurrentPicture) return 0;
    const double x = vb::roundHalfEven(drawing::CurrentPicture->CurrentX);
    return int(std::clamp(x, -32768.0, 32767.0));
}

QString N(double value) {
    return values::WorkedText(value);
}
QString times() {
    return vb::Chr(215);
}
QString micro() {
    return vb::Chr(181);
}
QString bars() {
    return vb::Chr(124) + vb::Chr(124);
}
QString degree() {
    return vb::Chr(176);
}
QString phi() {
    return vb::Chr(248);
}
QString squared() {
    return vb::Chr(178);
}

void messageWhileDrawing(const QString& prompt, int buttons, const QString& title) {
    const QPointer<picture::PictureBox> picture = drawing::CurrentPicture;
    const int xOffset = drawing::XOffset;
    const double yScale = drawing::YScale;
    forms::MsgBox(prompt, buttons, title);
    drawing::CurrentPicture = picture;
    drawing::XOffset = xOffset;
    drawing::YScale = yScale;
}

void messageWhileDrawing(const QString& prompt, const QString& title) {
    messageWhileDrawing(prompt, forms::vbOKOnly, title);
}

}  // namespace topics::kit
