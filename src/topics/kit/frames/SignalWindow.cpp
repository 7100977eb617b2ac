// The frame of the signal-circuit windows and the texts their pages are built with.
#include "topics/kit/frames/SignalWindow.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diagrams.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "values/ValueEntry.h"

#include <cmath>

namespace topics::kit {

namespace {

// Panel geometry in pixels: value buttons from the left, each label under its button, triggers from the right.
constexpr int kMargin = 6;
constexpr int kPitch = 110;
constexpr int kWidth = 104;
constexpr int kHeight = 26;
constexpr int kLabelTop = 38;

QFont panelFont() {
    return QFont(picture::mappedFontFamily(QStringLiteral("Arial")), 9);
}

}  // namespace

SignalWindow::SignalWindow(const Frame& frame) : KitWindow(frame) {}

void SignalWindow::createOwnControls(QWidget*) {
    QFrame* panel = Panel3D1;
    if (!panel) return;
    for (size_t i = 0; i < SelectButton.size(); ++i) {
        const int left = kMargin + kPitch * int(i);
        if (QPushButton* b = SelectButton[i]) {
            b->setGeometry(left, kMargin, kWidth, kHeight);
            b->setFont(panelFont());
        }
        if (i < InputLabel.size())
            if (forms::ValueLabel* l = InputLabel[i]) {
                l->setGeometry(left, kLabelTop, kWidth, kHeight);
                l->setFont(panelFont());
                l->setAutoFillBackground(true);
                QPalette pal = l->palette();
                pal.setColor(QPalette::Window, QColor(128, 255, 255));
                l->setPalette(pal);
            }
    }
    for (size_t i = 0; i < Trigger.size(); ++i)
        if (QPushButton* b = Trigger[i]) {
            const bool shown = !b->isHidden();
            b->setParent(panel);
            b->setGeometry(panel->width() - kMargin - kPitch * int(i + 1) + (kPitch - kWidth), kLabelTop, kWidth,
                           kHeight);
            b->setFont(panelFont());
            b->setVisible(shown);
        }
    if (Calcbox) Calcbox->setBackColor(QColor(255, 255, 192));
}

void SignalWindow::valueEntered(int page, int index) {
    const auto& buttons = currentPage().buttons;
    if (index < 0 || index >= int(buttons.size())) return;
    double shell::TopicWindow::*stored = buttons[size_t(index)].value;
    for (const EntryCheck& c : entryChecks()) {
        if (c.page != page || c.index != index || c.value != stored) continue;
        double& v = this->*stored;
        if (c.magnitude) v = std::fabs(v);
        if (c.limit != 0) values::LimitInput(v, c.limit, c.mode);
    }
}

void SignalWindow::TheoryButton() {
    showPageTheory(theoryNotes());
}

QString divide() {
    return vb::Chr(247);
}
QString plusMinus() {
    return vb::Chr(177);
}
QString eAcute() {
    return vb::Chr(233);
}
QString beta() {
    return vb::Chr(223);
}

int after(int gap) {
    return penX() + gap;
}

int afterOffsetPen(int gap) {
    return penX() - drawing::XOffset + gap;
}

int subSupText(int x, int y, const QString& s, int colour, int size, bool bold) {
    int width = bold ? 1 : 0;
    if (!vb::skip([&] { drawing::PrintSubSupText(x, y, s, colour, size, width); })) return 0;
    return width;
}

void rootFraction(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator,
                  int colour, int size, bool bold) {
    vb::skip([&] {
        drawing::PrintRootOfFraction(x, y, size, name, colour, equals ? -1 : 0, numerator, denominator, bold ? 1 : 0);
    });
}

int textWidth(const QString& s, int size) {
    double width = 0;
    vb::skip([&] {
        drawing::picture();
        drawing::setTextFont(QStringLiteral("Verdana"), drawing::fontPoints(size), false);
        width = drawing::textWidth(s);
    });
    return int(vb::roundHalfEven(width));
}

void etaTail(int x, int y, const QString& prefix, int length, int colour) {
    line(0, double(x + textWidth(prefix) - 1), double(y + 9), 0, double(length), colour);
}

}  // namespace topics::kit
