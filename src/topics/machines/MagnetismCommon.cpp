// The value panel, magnitude entry, surface points and fills of the magnetism, machines and energy windows.
#include "topics/machines/MagnetismCommon.h"
#include "topics/kit/Controls.h"

#include "drawing/Context.h"
#include "platform/forms/Form.h"
#include "platform/vb/Vb.h"
#include "values/Formatting.h"
#include "values/ValueEntry.h"

#include <QMouseEvent>
#include <cmath>

namespace topics::machines {

namespace {



// The label shows the value in use again, without its change running.
void restoreLabel(const QString& text) {
    const bool latch = values::InputLatch;
    values::InputLatch = true;
    if (values::CurrentInputLabel) values::CurrentInputLabel->setCaption(text);
    values::InputLatch = latch;
}

}  // namespace

void layOutValuePanel(shell::TopicWindow& window, PanelPlace first, int pitch, int labelTop,
                      std::span<const PanelPlace> triggers) {
    kit::layOutValuePanel(window, {.firstButton = first, .pitch = pitch, .labelTop = labelTop, .triggers = triggers});
}

bool storeMagnitude(double& target, Formatter format, bool wholeCount) {
    double v = std::fabs(enteredNumber());
    if (wholeCount) v = vb::roundHalfEven(v);
    const bool fits = wholeCount ? v <= 32767 : std::isfinite(double(v));
    if (!std::isfinite(v) || !fits) {
        restoreLabel(format ? format(target) : values::NumberText(target, 0));
        return false;
    }
    target = double(v);
    return true;
}

QColor palette(int index) {
    return drawing::paletteColour(index);
}

void palettePoint(double x, double y, int index) {
    vb::skip([&] {
        const double px = x + drawing::XOffset;
        const double py = y * double(drawing::YScale);
        if (!std::isfinite(px) || !std::isfinite(py)) vb::raise(vb::ErrorCode::Overflow);
        drawing::picture().PSet(px, py, palette(index));
    });
}

void withPaletteFill(int index, const std::function<void()>& figure) {
    vb::skip([&] {
        auto& p = drawing::picture();
        p.FillColor = palette(index);
        p.FillStyle = picture::FillSolid;
    });
    vb::skip(figure);
    vb::skip([] { drawing::picture().FillStyle = picture::FillTransparent; });
}

ClickLabel::ClickLabel(KitWindow& window, QWidget* parent, const QString& name, std::function<void()> onClick)
    : QLabel(parent), window_(&window), onClick_(std::move(onClick)) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::click() {
    if (window_ && onClick_) window_->userHandler(onClick_);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) click();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace topics::machines
