// The value panel, magnitude entry, surface points and fills of the magnetism, machines and energy windows.
#include "topics/machines/MagnetismCommon.h"

#include "drawing/Context.h"
#include "platform/forms/Form.h"
#include "platform/vb/Vb.h"
#include "values/Formatting.h"
#include "values/ValueEntry.h"

#include <QMouseEvent>
#include <cmath>

namespace topics::machines {

namespace {

int px(int twips) {
    return forms::twipsToPixels(twips);
}

QFont panelFont() {
    return QFont(picture::mappedFontFamily(QStringLiteral("Arial")), 9);
}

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
    QFrame* panel = window.Panel3D1;
    if (!panel) return;
    for (size_t i = 0; i < window.SelectButton.size(); ++i) {
        const int left = px(first.left + pitch * int(i));
        if (QPushButton* b = window.SelectButton[i]) {
            b->setGeometry(left, px(first.top), px(first.width), px(first.height));
            b->setFont(panelFont());
        }
        if (i < window.InputLabel.size())
            if (forms::ValueLabel* l = window.InputLabel[i]) {
                l->setGeometry(left, px(labelTop), px(first.width), px(first.height));
                l->setFont(panelFont());
                l->setAutoFillBackground(true);
                QPalette pal = l->palette();
                pal.setColor(QPalette::Window, QColor(128, 255, 255));
                l->setPalette(pal);
            }
    }
    for (size_t i = 0; i < window.Trigger.size() && i < triggers.size(); ++i)
        if (QPushButton* b = window.Trigger[i]) {
            const bool shown = !b->isHidden();
            const PanelPlace& p = triggers[i];
            b->setParent(panel);
            b->setGeometry(px(p.left), px(p.top), px(p.width), px(p.height));
            b->setFont(panelFont());
            b->setVisible(shown);
        }
    if (window.Calcbox) window.Calcbox->setBackColor(QColor(255, 255, 192));
}

bool storeMagnitude(float& target, Formatter format, bool wholeCount) {
    double v = std::fabs(enteredNumber());
    if (wholeCount) v = vb::roundHalfEven(v);
    const bool fits = wholeCount ? v <= 32767 : std::isfinite(float(v));
    if (!std::isfinite(v) || !fits) {
        restoreLabel(format ? format(target) : values::NumberText(target, 0));
        return false;
    }
    target = float(v);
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
