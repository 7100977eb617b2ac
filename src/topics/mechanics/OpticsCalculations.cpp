// The optics window's calculations.
#include "topics/mechanics/OpticsCalculations.h"
#include "values/Constants.h"

#include "drawing/DiagramPieces.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace topics::mechanics::optics {

namespace {

constexpr double k = values::kRadiansPerDegree;

// The glass of the prism and the fibre.
constexpr double kGlassIndex = 1.5;

}  // namespace

std::optional<double> arcsineDegrees(double s) {
    if (!std::isfinite(s) || std::fabs(s) >= 1) return std::nullopt;
    return std::atan(s / std::sqrt(1 - s * s)) / k;
}

int lightColourCode(double r) {
    return std::clamp(vb::cint(9 + 5 * double(r)), 9, 14);
}

int filamentColour(int value) {
    struct Step {
        int below;
        int colour;
    };
    using drawing::Rgb;
    static constexpr Step kSteps[] = {
        {30, Rgb(64, 0, 0)},       {60, Rgb(128, 0, 0)},      {90, Rgb(192, 0, 0)},
        {120, Rgb(255, 0, 0)},     {150, Rgb(255, 128, 0)},   {180, Rgb(255, 255, 0)},
        {210, Rgb(255, 255, 128)}, {240, Rgb(255, 255, 192)}, {256, Rgb(255, 255, 255)},
    };
    for (const Step& s : kSteps)
        if (value < s.below) return s.colour;
    // Beyond the slider's range the filament is white hot.
    return Rgb(255, 255, 255);
}

Refraction refraction(double incidence, double index) {
    Refraction r;
    if (index == 0) return r;
    r.sine = std::sin(incidence * k) / index;
    const std::optional<double> a = arcsineDegrees(r.sine);
    if (!a) return r;
    r.angle = *a;
    r.valid = true;
    return r;
}

ApparentDepth apparentDepth(double incidence, double index) {
    ApparentDepth d;
    d.ray = refraction(incidence, index);
    d.dx = std::cos((90 - d.ray.angle) * k) * 150;
    d.dy = std::sin((90 - d.ray.angle) * k) * 150;
    // The eye sees the object along the emerging ray traced straight back; the image stands where that line meets
    // the vertical through the object, 150 cos i / n deep (actual / n near the normal, nearer still at a slant).
    d.apparentY = index != 0 ? 250 + 150 * std::cos(incidence * k) / index : 250 + d.dy;
    return d;
}

MirrorRays mirrorRays(int slider1, int slider2) {
    MirrorRays m;
    m.distance = double(slider1) * 0.75;
    m.gap = double(slider2) / 5;
    m.first = std::atan2(100.0, m.distance) / k;
    m.second = std::atan2(100 + m.gap, m.distance) / k;
    return m;
}

PrismRay prismRay(double incidence) {
    PrismRay p;
    const std::optional<double> r1 = arcsineDegrees(std::sin(incidence * k) / kGlassIndex);
    if (!r1) return p;
    p.inside = *r1;
    // From the entry point (283, 161) on the left face along 330 + r1 to the right face, the line from the base's
    // right corner (470, 270) up at 120 degrees (picture y downwards).
    const double ux = std::cos((330 + p.inside) * k), uy = -std::sin((330 + p.inside) * k);
    const double vx = std::cos(120 * k), vy = -std::sin(120 * k);
    const double wx = 470 - 283.0, wy = 270 - 161.0;
    p.length = (wx * vy - wy * vx) / (ux * vy - uy * vx);
    p.exitSine = std::sin(std::fabs(p.inside - 60) * k) / (1 / kGlassIndex);
    // Out through the right face, bent away from its outward normal (30 degrees) to the angle of emergence.
    if (const std::optional<double> e = arcsineDegrees(p.exitSine)) {
        p.emerging = 30 - *e;
    } else {
        // Mirrored in the right face (along 120 degrees), the ray goes down at r1 from the base's normal and leaves
        // the base bent away from it.
        p.reflected = true;
        p.downward = 270 - p.inside;
        p.fromBase = 270 - arcsineDegrees(std::sin(p.inside * k) * kGlassIndex).value_or(90);
    }
    p.valid = true;
    return p;
}

Illumination illumination(int heightSlider, int intensitySlider, int distanceSlider) {
    Illumination e;
    e.height = double(heightSlider);
    e.intensity = double(intensitySlider) * 10;
    e.distance = e.height / 2.55 * 8 / 100;
    if (e.distance > 0) e.directLux = e.intensity / (e.distance * e.distance);
    e.spotGrey = vb::cint(std::clamp(double(e.directLux) / 0.45, 0.0, 255.0));
    e.x = double(distanceSlider) / 255 * 200;
    e.xMetres = e.x / 2.88 * 8 / 100;
    // The cosine law's triangle is drawn to scale, 36 units a metre, shrunk to fit a d of more than its 170 units,
    // so that its angle is the angle the working uses.
    constexpr double kUnitsPerMetre = 2.88 * 100 / 8, kMostDrop = 170;
    const double scale = e.distance * kUnitsPerMetre > kMostDrop ? kMostDrop / e.distance : kUnitsPerMetre;
    e.drop = e.distance * scale;
    e.run = e.xMetres * scale;
    e.slant = std::hypot(e.drop, e.run);
    // A point straight under the lamp lies at 90 degrees below it, at no distance.
    e.slantAngle = std::atan2(e.drop, e.run) / k;
    e.slantSquared = e.distance * e.distance + e.xMetres * e.xMetres;
    if (e.slantSquared > 0) {
        e.cosine = e.distance / std::sqrt(e.slantSquared);
        e.sideLux = e.intensity / e.slantSquared * e.cosine;
    }
    return e;
}

LensPositions lensPositions(int slider, int maximum) {
    return {double(maximum - slider) * 0.75, double(slider) * 0.75};
}

double focalLength(const LensPositions& l) {
    const double along = kit::cosDegrees(10);
    const double u = l.object * along, v = l.image * along;
    if (u <= 0 || v <= 0) return 0;
    return u * v / (u + v);
}

ConcaveLensRay concaveLensRay(double x, double y, double angle, double backCentreX, double axisY, double radius) {
    ConcaveLensRay r;
    r.outgoingAngle = std::atan(2 * std::tan(angle * k)) / k;
    r.insideAngle = (angle + r.outgoingAngle) / 2;
    // The nearer crossing of the inside ray with the back face's circle, the ray starting outside it.
    const double dx = std::cos(r.insideAngle * k), dy = -std::sin(r.insideAngle * k);
    const double px = x - backCentreX, py = y - axisY;
    const double b = dx * px + dy * py, c = px * px + py * py - radius * radius;
    const double disc = b * b - c;
    r.insideLength = disc >= 0 ? std::max(0.0, -b - std::sqrt(disc)) : 0.0;
    return r;
}

std::optional<int> clearOfRay(std::span<const Segment> ray, int top, int bottom, int width, int preferred, int left,
                              int right) {
    constexpr double kGap = 3;
    // The x range each segment covers within the text's band, widened by the gap.
    std::vector<std::pair<double, double>> blocked;
    for (const Segment& s : ray) {
        const double low = std::min(s.y1, s.y2), high = std::max(s.y1, s.y2);
        if (high < double(top) || low > double(bottom)) continue;
        const auto xAt = [&s](double y) { return s.y2 == s.y1 ? s.x1 : s.x1 + (s.x2 - s.x1) * (y - s.y1) / (s.y2 - s.y1); };
        const double a = s.y1 == s.y2 ? s.x1 : xAt(std::clamp(double(top), low, high));
        const double b = s.y1 == s.y2 ? s.x2 : xAt(std::clamp(double(bottom), low, high));
        blocked.emplace_back(std::min(a, b) - kGap, std::max(a, b) + kGap);
    }
    const auto clear = [&](int x) {
        if (x < left || x + width > right) return false;
        for (const auto& [from, to] : blocked)
            if (double(x + width) >= from && double(x) <= to) return false;
        return true;
    };
    // The places worth trying: the preferred one, the ends of the room, and just beside each blocked range.
    std::vector<int> candidates = {preferred, left, right - width};
    for (const auto& [from, to] : blocked) {
        candidates.push_back(int(std::ceil(to)) + 1);
        candidates.push_back(int(std::floor(from)) - width - 1);
    }
    std::optional<int> best;
    for (int x : candidates)
        if (clear(x) && (!best || std::abs(x - preferred) < std::abs(*best - preferred))) best = x;
    return best;
}

bool clearOfSegments(std::span<const Segment> lines, double left, double top, double right, double bottom) {
    for (const Segment& s : lines) {
        // The part of the segment inside the box's x range, then whether it reaches into the y range.
        double t0 = 0, t1 = 1;
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        const auto clip = [&](double p, double q) {
            if (p == 0) return q >= 0;
            const double r = q / p;
            if (p < 0) {
                if (r > t1) return false;
                t0 = std::max(t0, r);
            } else {
                if (r < t0) return false;
                t1 = std::min(t1, r);
            }
            return true;
        };
        if (clip(-dx, s.x1 - left) && clip(dx, right - s.x1) && clip(-dy, s.y1 - top) && clip(dy, bottom - s.y1) &&
            t0 <= t1)
            return false;
    }
    return true;
}

}  // namespace topics::mechanics::optics
