// The angles and parallels window: angle names by size, and the angle pairs where a line crosses one line or two
// parallel lines, turned with a slider.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QSlider>

namespace topics::geometry {

// The name of an angle of whole degrees from 0 to 360: its first line, and its second (empty for one line).
struct AngleName {
    QString first;
    QString second;
};
AngleName angleName(int degrees);

// Where a line of the given length from centre at an angle in degrees ends, rounded to whole units with y downwards.
QPoint lineEnd(QPoint centre, int length, double degrees);

// Where the name of an angle between a line to the right and a line turned up from it by degrees stands, as its
// text's top-left from the vertex: 15 right and 15 up in a wide angle; in a narrow one just above the lower line and
// as far out as the opening needs to hold the letter clear of both lines, and then clear of the angle's arc
// (radius 30) too.
QPoint angleLabelOffset(int degrees);

class AnglesParallel : public kit::KitWindow {
    Q_OBJECT
public:
    AnglesParallel();

    void TheoryButton() override;

    QPointer<QSlider> Slider1;
    QPointer<QLabel> Label1;

protected:
    std::span<const kit::Page> pages() const override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;

private:
    // The slider's value, the angle every page draws with.
    int angle() const;
    void setLabel(const QString& text);
    void DrawAngleNames();
    void DrawVerticallyOppositeAngles();
    void DrawParallelAngles(int page);
};

}  // namespace topics::geometry
