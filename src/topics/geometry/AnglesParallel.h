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
