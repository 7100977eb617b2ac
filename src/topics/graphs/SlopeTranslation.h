// Slope and translation: gradients of elevation and depression, coordinates, the slope of a line, and a box
// translated by a vector and reflected in the axes, on a squared grid.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>

namespace topics::graphs {

// The calculations of the pages, free of any widget.
namespace slope {

// The gradient height / distance and its angle in degrees; none without a distance.
struct Gradient {
    double n = 0, degrees = 0;
};
std::optional<Gradient> gradient(double distance, double height);
// A gradient as the worked lines write it: two decimals, or as many more (up to five) as its angle tan⁻¹ worked
// from the written value needs to come out as shown; a negative one in brackets.
QString workedGradient(double n);

// The scale that draws distance and height as large as the picture's room allows, the run at most kMaxRun units
// and the rise at most kMaxRise, and the two drawn lengths; none when both are 0.
constexpr double kMaxRun = 250, kMaxRise = 145;
struct TriangleScale {
    double dx = 0, dy = 0;
};
std::optional<TriangleScale> triangleScale(double distance, double height);

// The line through two points: the distances between them, whether it rises to the right, and its slope rise /
// run (none for a vertical line).
struct LineSlope {
    double rise = 0, run = 0;
    bool rising = true;
    std::optional<double> slope;
};
LineSlope lineSlope(double x1, double y1, double x2, double y2);

// A box on the grid: its top left corner and its size in squares.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};
Box translated(const Box& box, double tx, double ty);
// The images of a box in the y axis and in the x axis.
Box mirroredInY(const Box& box);
Box mirroredInX(const Box& box);

}  // namespace slope

class SlopeTranslation : public kit::KitWindow {
    Q_OBJECT
public:
    SlopeTranslation();

    void TheoryButton() override;

    double DistanceAB = 0, HeightBC = 0;
    double CoordX1 = 0, CoordY1 = 0, CoordX2 = 0, CoordY2 = 0;
    int16_t BoxStartX = 0, BoxStartY = 0, BoxWidth = 0, BoxHeight = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void GradientPage(bool negative);
    void CoordinatesPage();
    void LineSlopePage();
    void TranslationPage();
    void ReflectionPage();
    void DrawCoordinateGrid(int left);
    // The start of the box pages: caption, grid, the box's values and the box itself; returns the box.
    slope::Box boxPage(int sizeColour, QPointF origin);
};

}  // namespace topics::graphs
