// The parallelogram of forces: two forces at one point, their resultant and the sides that close the figure.
#pragma once

#include "drawing/Context.h"

#include <QString>

namespace drawing {

// The sum of two forces given by magnitude and direction (degrees anticlockwise from the x axis), in the sine and
// cosine forms the drawing uses. The angle follows the true direction of the sum (atan2): 0 when both sums are 0.
struct ForceSum {
    double horizontal = 0;
    double vertical = 0;
    double resultant = 0;
    double angle = 0;
};
ForceSum parallelogramSum(double f1, double f2, double angle1, double angle2);
// The direction a resultant of that angle is drawn at: the same direction, turned into 0..360 when it points down
// and to the left, so that its label sits on the left of its end as for any vector pointing that way.
double resultantDrawingAngle(double angle);

// Draws, from (x, y), the reference axes (when axes is -1), F1 and F2 scaled so that |F1| + |F2| fills length,
// their resultant and two dotted sides from the forces' ends to the resultant's end. Both forces 0 raises
// DivisionByZero before anything is drawn.
void ForceParallelogram(Int16 x, Int16 y, double length, double f1, double f2, double angle1, double angle2,
                        const QString& label1, const QString& label2, const QString& label3, int colour1, int colour2,
                        int colour3, int axes);

}  // namespace drawing
