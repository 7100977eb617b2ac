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
void drawOctagonAngles(shell::TopicWindow& window, int size);
void drawLocus(float objectX);
void drawEnlargement(int factor);
void drawNegativeScaleFactor(shell::TopicWindow& window, int factor);

// A line of length from (x, y) at angle degrees with label at its end (size 8, bold).
void DrawSideLine(int x, int y, float length, int angle, int colour, const QString& label);

// The icon of the locus page: a small moving object on white, drawn to the icon's size.
void drawMovingObject(picture::PictureBox& icon);
// Puts the icon over the picture with its left edge at left and its top at the locus page's row, in picture units.
void placeObjectIcon(const picture::PictureBox& picture, picture::PictureBox& icon, float left);

// The locus page's fixed places: the icon's top edge and its size in picture units, the tool tip of the picture.
inline constexpr float kIconTop = 105;
inline constexpr float kIconSide = 33;
inline constexpr float kIconStartLeft = 45;
inline constexpr float kObjectStartX = 300;
QString locusToolTip();

}  // namespace topics::geometry
