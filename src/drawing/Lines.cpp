// The line, box and circle primitives.
#include "drawing/Lines.h"

#include "platform/vb/Vb.h"

#include <cmath>

namespace drawing {

namespace {

void requireFinite(double a, double b, double c, double d) {
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d))
        vb::raise(vb::ErrorCode::Overflow);
}

void line(double x1, double y1, double x2, double y2, bool box = false, bool fill = false) {
    requireFinite(x1, y1, x2, y2);
    auto& p = picture();
    p.Line(x1, y1, x2, y2, p.ForeColor, box, fill);
}

void blackShadow(double x1, double y1, double x2, double y2) {
    requireFinite(x1, y1, x2, y2);
    picture().Line(x1, y1, x2, y2, Qt::black, true, true);
}

// A figure placed from the pen; its colour stays set afterwards.
void penRelative(int style, double x1, double y1, double x2, double y2, const QString& box) {
    auto& p = picture();
    const double px = double(p.CurrentX), py = double(p.CurrentY);
    if (style == -1) {
        const double ax = px + x1, ay = py + y1;
        if (box.isEmpty()) line(ax, ay, ax + x2, ay + y2);
        else if (box == kBox) line(ax, ay, ax + x2, ay + y2, true);
        else if (box == kFilledBox) line(ax, ay, ax + x2, ay + y2, true, true);
    } else if (style == -2) {
        line(px, py, px + x2, py + y2);
    } else {
        line(px, py, x2 + double(XOffset), y2);
    }
}

}  // namespace

void DrawLine(Int16 style, double x1, double y1, Int16 mode, double x2, double y2, int colour, const QString& box) {
    auto& p = picture();
    p.DrawStyle = picture::Solid;
    SetColour(colour);
    x1 = x1 + double(XOffset);
    y1 = y1 * YScale;
    y2 = y2 * YScale;
    int dash = style;
    if (dash > 10) {
        setLineWidth(dash - 10);
        dash = 0;
    } else {
        p.DrawWidth = 1;
    }
    if (mode == 0 && dash >= -3 && dash <= -1) {
        penRelative(dash, x1, y1, x2, y2, box);
        return;
    }
    if (mode == Absolute) {
        x2 = x2 + double(XOffset);
        if (box.isEmpty()) {
            setDashStyle(dash);
            line(x1, y1, x2, y2);
        } else if (box == kBox) {
            setDashStyle(dash);
            line(x1, y1, x2, y2, true);
        } else if (box == kFilledBox) {
            line(x1, y1, x2, y2, true, true);
        }
    } else {
        const double ex = x1 + x2, ey = y1 + y2;
        if (box.isEmpty()) {
            setDashStyle(dash);
            line(x1, y1, ex, ey);
        } else if (box == kBox) {
            setDashStyle(dash);
            line(x1, y1, ex, ey, true);
        } else if (box == kFilledBox) {
            line(x1, y1, ex, ey, true, true);
        } else if (box == kShadowBox) {
            blackShadow(x1 + 2, y1 + 2, ex + 2, ey + 2);
            line(x1, y1, ex, ey, true);
        } else if (box == kShadowFilledBox) {
            blackShadow(x1 + 2, y1 + 2, ex + 2, ey + 2);
            line(x1, y1, ex, ey, true, true);
        }
    }
    restState();
}

void DrawCircle(double style, double x, double y, double radius, int colour, double start, double end, double& aspect) {
    // Each step may fail on its own; the figure goes on with the next, as a symbol on a page expects.
    auto step = [](const std::function<void()>& s) { vb::skip(s); };
    auto circle = [&](double cx, double cy, const QColor& c, double a0, double a1, bool angles) {
        step([&] {
            requireFinite(cx, cy, radius, aspect);
            picture().Circle(cx, cy, radius, c, a0, a1, aspect, angles);
        });
    };
    // A filled figure with its black rim, drawn at once: its own outline would be covered by the rim.
    auto rimmed = [&](double cx, double cy, const QColor& c, double a0, double a1, bool angles) {
        step([&] {
            requireFinite(cx, cy, radius, aspect);
            picture().RimmedCircle(cx, cy, radius, c, Qt::black, a0, a1, aspect, angles);
        });
    };
    auto fillOn = [&] {
        step([] {
            auto& p = picture();
            p.FillColor = p.ForeColor;
            p.FillStyle = picture::FillSolid;
        });
    };
    auto fillOff = [&] { step([] { picture().FillStyle = picture::FillTransparent; }); };
    auto fore = [] { return picture().ForeColor; };
    // The surface draws a radius to a negative angle; an angle of 0 is handed over as the smallest negative one
    // so that a slice starting or ending at 0 still gets both radii.
    auto negated = [](double a) { return a == 0 ? -1e-7 : -a; };

    step([&] { x = x + double(XOffset); });
    step([&] { y = y * YScale; });
    if (aspect == 0) aspect = 1;
    step([&] { SetColour(colour); });
    step([&] {
        if (style > 10) {
            setLineWidth(vb::checkedInt16(double(style - 10)));
            style = 0;
        } else {
            picture().DrawWidth = 1;
        }
    });

    const double fromPenX = x - double(XOffset);
    // Both angles 0 ask for the whole circle, which the surface draws (and fills) only without angles.
    const bool anyAngle = start != 0 || end != 0;
    if (style == -1.0 || style == -6.0 || style == -8.0) {
        if (style != -1.0) step([] { picture().DrawWidth = 2; });
        step([&] {
            auto& p = picture();
            circle(double(p.CurrentX) + fromPenX, double(p.CurrentY) + y, fore(), start, end, anyAngle);
        });
        if (style != -1.0) step([] { picture().DrawWidth = 1; });
        return;
    }
    if (style == -2.0 || style == -3.0) {
        fillOn();
        if (style == -3.0) step([&] { rimmed(x, y, fore(), 0, 0, false); });
        else step([&] { circle(x, y, fore(), 0, 0, false); });
        fillOff();
        return;
    }
    if (style == -4.0 || style == -7.0) {
        fillOn();
        if (style == -7.0) step([&] { rimmed(x, y, fore(), negated(start), negated(end), true); });
        else step([&] { circle(x, y, fore(), negated(start), negated(end), true); });
        fillOff();
        return;
    }
    if (style == -5.0) {
        fillOn();
        step([&] { rimmed(x, y, fore(), start, end, anyAngle); });
        fillOff();
        return;
    }
    if (style == -9.0) {
        circle(x, y, Qt::black, start, end, anyAngle);
        return;
    }

    step([&] { setDashStyle(vb::checkedInt16(double(style))); });
    step([&] { circle(x, y, fore(), start, end, start != 0); });
    restState();
}

void DrawDot(Int16 x, Int16 y, int colour) { DrawCircle(-2, x, y, 3, colour, 0, 0, 0); }

void DrawSmallDot(Int16 x, Int16 y, int colour) { DrawCircle(-2, x, y, 2, colour, 0, 0, 0); }

}  // namespace drawing
