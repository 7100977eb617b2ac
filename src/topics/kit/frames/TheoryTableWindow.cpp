// The frame of the windows with a theory table per page and entries stored as entered or by magnitude.
#include "topics/kit/frames/TheoryTableWindow.h"
#include "topics/kit/Controls.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"

#include <cmath>

namespace topics::kit {

TheoryTableWindow::TheoryTableWindow(const Frame& frame, Entry entry) : KitWindow(frame), entry_(entry) {}

void TheoryTableWindow::TheoryButton() {
    showPageTheory(theory());
}

void TheoryTableWindow::createOwnControls(QWidget*) {
    layOutRowPanel(*this);
}

void TheoryTableWindow::valueEntered(int page, int index) {
    const auto& buttons = currentPage().buttons;
    if (index < 0 || index >= int(buttons.size())) return;
    const ValueButton& button = buttons[size_t(index)];
    double& value = this->*button.value;
    if (entry_ == Entry::Magnitude && value < 0) {
        // The page works with the magnitude, so the label shows it rather than the sign typed.
        value = std::fabs(value);
        if (button.format) relabel(*this, index, button.format(value));
    }
    limitValue(page, index);
}

void TheoryTableWindow::subSupText(int x, int y, const QString& s, int colour, int size) {
    draw([&] { drawing::PrintSubSupText(x, y, s, colour, size, 0); });
}

void TheoryTableWindow::rightText(int x, int y, const QString& s, int colour, int size, bool bold) {
    draw([&] { drawing::PrintTextRight(x, y, s, colour, size, bold ? 1 : 0); });
}

void TheoryTableWindow::squareRoot(int x, int y, const QString& name, const QString& radicand, int colour, bool equals,
                                   bool bold) {
    draw([&] { drawing::PrintSquareRoot(x, y, 8, name, colour, equals ? -1 : 0, radicand, bold ? 1 : 0); });
}

}  // namespace topics::kit
