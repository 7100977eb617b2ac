// TriangleAnglesMaths: the triangle angles window's eight pages with shorter calculations, two theory paragraphs a
// page, the object icon higher up and the scale-factor pages' own ray colour, label places and distance unit.
#include "topics/geometry/TriangleAnglesMaths.h"

namespace topics::geometry {

TriangleAnglesMaths::TriangleAnglesMaths()
    : TriangleAngles({.name = "TriangleAnglesMaths", .topicNumber = 135, .heading = "TRIANGLE ANGLES", .triggers = 3},
                     {.calculationHeight = 134,
                      .theoryParagraphs = 2,
                      .iconTop = 85,
                      .octagonTimesSign = true,
                      .rayColour = 8,
                      .imageLabelsRight = true,
                      .distanceUnit = " cm"}) {}

}  // namespace topics::geometry
