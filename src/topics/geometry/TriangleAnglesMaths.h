// TriangleAnglesMaths: the triangle angles pages under the mathematics topics' own topic number and look.
#pragma once

#include "topics/geometry/TriangleAngles.h"

namespace topics::geometry {

class TriangleAnglesMaths : public TriangleAngles {
    Q_OBJECT
public:
    TriangleAnglesMaths();

    QString& HeadingText = TopicHeading;
    double& ObjectLeft = ObjectX;
    double& ObjectTop = IconTop;
};

}  // namespace topics::geometry
