// The shared drawing statements of the transistor stage pages.
#include "topics/transistors/StageDrawing.h"

#include "drawing/symbols/Diagrams.h"
#include "topics/kit/Statements.h"

namespace topics::transistors {

void sineCycle(int x, int y, double amplitude, int colour) {
    kit::draw([&] { drawing::symbols::SineCycle(x, y, amplitude, colour, 0); });
}

void arc(double x, double y, double radius, int colour, double fromDegrees, double toDegrees) {
    kit::circle(0, x, y, radius, colour, 1, fromDegrees * kRadiansPerDegree, toDegrees * kRadiansPerDegree);
}

}  // namespace topics::transistors
