// The vectors window: bearings between three points on a chart in miles, and the vector parallelogram.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::geometry {

class Vectors : public kit::KitWindow {
    Q_OBJECT
public:
    Vectors();

    void TheoryButton() override;
    // The window has nothing of its own to drag: a control dropped from elsewhere stays where it is.
    void Picture1_DragDrop(QWidget* source, double x, double y) override;

    // The three points of the bearings page, in miles from the chart's centre (y grows downwards).
    int16_t Ax = -80, Ay = -70, Bx = 100, By = 55, Cx = -170, Cy = -20;
    // The two vectors of the parallelogram page: lengths in centimetres, angles in degrees.
    double LineOA = 100, AngleOA = 56, LineOB = 75, AngleOB = -85;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void valueEntered(int page, int index) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;

private:
    void DrawBearings();
    void DrawVectorParallelogram();
    // A two-row column matrix between round brackets; the pen is left where the next text starts.
    void PrintColumnVector(int x, int y, int size, int colour, int top, int bottom);
};

}  // namespace topics::geometry
