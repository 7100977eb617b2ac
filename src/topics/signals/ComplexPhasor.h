// The phasor of one complex number on the complex plane, with its projections on the two axes.
#pragma once

#include <QRectF>
#include <QString>

#include <vector>

namespace topics::signalcircuits {

// The axis labels already set on one plane, in caller units, so that the next phasor's labels stand clear of them.
using PhasorLabels = std::vector<QRectF>;

// The box a label printed at (x, y) in the phasor text size takes on the current picture, in caller units.
QRectF phasorLabelBox(double x, int y, const QString& label, bool bold = false);

// Draws the number of the given magnitude and angle (degrees from +r, counter-clockwise) from the origin (x, y) on
// the current picture, scale units per unit of magnitude: the vector in the colour with an arrowhead at its tip
// (turned round for a negative magnitude), the dotted grey projections onto the real and the imaginary axis, and
// "(" realLabel ")" at the foot on the real axis and "(" imagLabel ")" beside the imaginary axis at the tip's
// height. The vertical extent is divided by YScale first, so the drawn angle is the true one. The axes are the
// caller's. A failing statement ends the drawing (a VbError reaches the caller); a scale or magnitude that is not
// finite draws nothing. Given the labels already on the plane, a label that would run into one of them takes the
// other side of its axis, or a line further out, and the labels drawn are added to the list.
// Several phasors on one plane draw in two rounds, all vectors and then all labels, so that no vector drawn later
// crosses a label: the Vector part draws the vector, its arrowhead and projections and adds the vector's path to
// the list with its projections, for the labels of the Labels round to stand clear of them.
enum class PhasorPart { Whole, Vector, Labels };
void ComplexPhasor(int x, int y, double scale, double magnitude, double angle, const QString& realLabel,
                   const QString& imagLabel, int colour, PhasorLabels* placed = nullptr,
                   PhasorPart part = PhasorPart::Whole);

}  // namespace topics::signalcircuits
