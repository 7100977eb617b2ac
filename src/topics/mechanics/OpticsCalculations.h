// The optics window's calculations, free of widgets: refraction, apparent depth, the prism ray, illumination, the
// plane-mirror rays, the lens positions and the colours of the light and the lamp filament.
#pragma once

#include <optional>
#include <span>

namespace topics::mechanics::optics {

// The arcsine in degrees, as the pages take it (the arctangent of s / sqrt(1 - s^2)); none for |s| >= 1.
std::optional<double> arcsineDegrees(double s);

// Page 0's light colour: the colour code 9 + 5 r rounded, one of 9 to 14, for r in [0, 1).
int lightColourCode(double r);

// The lamp filament's colour (an RGB colour code) at the temperature slider's value.
int filamentColour(int value);

// A ray entering a medium of index n at the angle of incidence i (degrees from the normal).
struct Refraction {
    double sine = 0;   // sin i / n
    double angle = 0;  // the angle of refraction in degrees
    bool valid = false;
};
Refraction refraction(double incidence, double index);

// Page 5: the object 150 units along the refracted ray from the point of incidence, and its apparent depth.
struct ApparentDepth {
    Refraction ray;
    double dx = 0, dy = 0;  // the object's offset from the point of incidence
    double apparentY = 0;   // y of the apparent object, on the ray traced back: 250 + 150 cos i / n
};
ApparentDepth apparentDepth(double incidence, double index);

// Page 3: the two rays of the plane mirror from its sliders.
struct MirrorRays {
    double distance = 0;  // d, the object's distance from the mirror
    double gap = 0;       // s, the second ray's offset along the mirror
    double first = 0;     // i, degrees
    double second = 0;    // i', degrees
};
MirrorRays mirrorRays(int slider1, int slider2);

// Page 7: the ray through the glass prism at the angle of incidence i. It meets the right face at 60 - r1 from its
// normal; at the critical angle or beyond (n sin(60 - r1) >= 1) it is reflected there, down to the base, and leaves
// through the base.
struct PrismRay {
    double inside = 0;     // r1, the angle of refraction at the left face
    double length = 0;     // L, the ray's length inside the prism, from the left face to the right
    double exitSine = 0;   // n sin(60 - r1)
    bool reflected = false;  // totally reflected at the right face
    double emerging = 0;   // e, the emerging ray's direction in degrees (negative: below the horizontal)
    double downward = 0;   // the reflected ray's direction inside the prism, towards the base
    double fromBase = 0;   // the direction of the ray leaving through the base
    bool valid = false;
};
PrismRay prismRay(double incidence);

// Page 8: the lamp above the floor (inverse-square law) and the point Q beside it (cosine rule).
struct Illumination {
    double height = 0;        // hv, the lamp's height in picture units
    double intensity = 0;     // I, candelas
    double distance = 0;      // d, metres
    double directLux = 0;     // EP
    double x = 0;             // the horizontal distance in picture units
    double slant = 0;         // hs, the slant line's length in picture units
    double slantAngle = 0;    // theta, the slant line's angle below the horizontal, degrees
    double drop = 0;          // d as drawn under the cosine law's lamp, in picture units
    double run = 0;           // x as drawn there, to the same scale as d
    double xMetres = 0;       // xm
    double slantSquared = 0;  // h2, square metres
    double cosine = 0;        // c
    double sideLux = 0;       // EQ
    int spotGrey = 0;        // the lit spot's grey, 0 to 255
};
Illumination illumination(int heightSlider, int intensitySlider, int distanceSlider);

// Page 9: the object's and the image's distances from the lens centre.
struct LensPositions {
    double object = 0;  // u
    double image = 0;   // v
};
LensPositions lensPositions(int slider, int maximum);

// The focal length of the lens that forms the image at v of the object at u, both drawn 10 degrees off the axis:
// 1/f = 1/u + 1/v with the distances along the axis (0 when either is 0).
double focalLength(const LensPositions& l);

// Page 9's bi-concave lens: a ray from a point one focal length in front of it. A diverging lens doubles such a
// ray's slope, so that it leaves as though it came from the point halfway between that point and the lens; the
// bending is shared by the two faces. The ray meets the front face at (x, y) at angle degrees (counterclockwise from
// pointing right, y growing downwards); the back face is the arc of the given radius round (backCentreX, axisY).
struct ConcaveLensRay {
    double insideAngle = 0;    // through the glass, in degrees
    double insideLength = 0;   // from the front face to the back face
    double outgoingAngle = 0;  // into the air beyond, in degrees
};
ConcaveLensRay concaveLensRay(double x, double y, double angle, double backCentreX, double axisY, double radius);

// A straight piece of a drawn ray, from (x1, y1) to (x2, y2).
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Where a text width wide, standing between y top and y bottom, crosses none of the ray's segments and lies within
// left and right: the left x nearest to preferred, or none when nowhere between them is clear. A text keeps a gap
// of 3 units on each side of the ray.
std::optional<int> clearOfRay(std::span<const Segment> ray, int top, int bottom, int width, int preferred, int left,
                              int right);

// Whether a box from (left, top) to (right, bottom) is crossed by none of the segments.
bool clearOfSegments(std::span<const Segment> lines, double left, double top, double right, double bottom);

}  // namespace topics::mechanics::optics
