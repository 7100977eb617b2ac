// The drawings of the triangle-angle pages, for any window that shows them: each draws on the current picture (and
// the ones with a worked calculation on the window's calculations box) from the figure or value it is given.
#pragma once

#include "topics/geometry/GeometryFigures.h"

#include <QString>

namespace picture {
class PictureBox;
}
namespace shell {
class TopicWindow;
}

namespace topics::geometry {

// Each of these leaves the window's calculations box as the current picture when it writes a calculation.
void drawInteriorAngles(shell::TopicWindow& window, const TriangleFigure& t);
void drawCongruentTriangles(const TriangleFigure& t);
void drawQuadrilateralAngles(shell::TopicWindow& window, const QuadrilateralFigure& q);
void drawExteriorAngles(shell::TopicWindow& window, const TriangleFigure& t);
// timesSign: the first calculation line multiplies by the × sign instead of an asterisk.
void drawOctagonAngles(shell::TopicWindow& window, int size, bool timesSign);
// objectX: where the object's construction stands; iconLeft, iconTop: the icon's top-left corner, which its labels
// keep clear of.
void drawLocus(double objectX, double iconLeft, double iconTop);
// rayColour: the dotted lines from the object to the image; imageLabelsRight: the image's dimensions end at x 235
// and 280 instead of starting at x 220 and 250.
void drawEnlargement(int factor, int rayColour, bool imageLabelsRight);
// distanceUnit follows the two distances.
void drawNegativeScaleFactor(shell::TopicWindow& window, int factor, int rayColour, const QString& distanceUnit);

// A line of length from (x, y) at angle degrees with label at its end (size 8, bold).
void DrawSideLine(int x, int y, double length, int angle, int colour, const QString& label);

// The icon of the locus page: a small moving object on white, drawn to the icon's size.
void drawMovingObject(picture::PictureBox& icon);
// Puts the icon over the picture with its left edge at left and its top edge at top, in picture units.
void placeObjectIcon(const picture::PictureBox& picture, picture::PictureBox& icon, double left, double top);

// The locus page's fixed places: the icon's top edge and its size in picture units, the tool tip of the picture.
inline constexpr double kIconTop = 105;
inline constexpr double kIconSide = 33;
inline constexpr double kIconStartLeft = 45;
inline constexpr double kObjectStartX = 300;
QString locusToolTip();

}  // namespace topics::geometry
