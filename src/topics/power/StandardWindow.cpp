// The shared frame of the power, supply, semiconductor and three-phase topic windows.
#include "topics/power/StandardWindow.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "topics/dc/DcCommon.h"

#include <cmath>

namespace topics::power {

StandardWindow::StandardWindow(const Frame& frame, Entry entry) : KitWindow(frame), entry_(entry) {}

void StandardWindow::TheoryButton() {
    const std::span<const Theory> notes = theory();
    const int p = page();
    showTheory(p >= 0 && p < int(notes.size()) ? notes[size_t(p)] : Theory{});
}

void StandardWindow::createOwnControls(QWidget*) {
    dc::layOutDcPanel(*this);
}

void StandardWindow::valueEntered(int page, int index) {
    const auto& buttons = currentPage().buttons;
    if (index < 0 || index >= int(buttons.size())) return;
    float& value = this->*buttons[size_t(index)].value;
    if (entry_ == Entry::Magnitude) value = std::fabs(value);
    limitValue(page, index);
}

void StandardWindow::subSupText(int x, int y, const QString& s, int colour, int size) {
    draw([&] { drawing::PrintSubSupText(x, y, s, colour, size, 0); });
}

void StandardWindow::rightText(int x, int y, const QString& s, int colour, int size, bool bold) {
    draw([&] { drawing::PrintTextRight(x, y, s, colour, size, bold ? 1 : 0); });
}

void StandardWindow::squareRoot(int x, int y, const QString& name, const QString& radicand, int colour, bool equals,
                                bool bold) {
    draw([&] { drawing::PrintSquareRoot(x, y, 8, name, colour, equals ? -1 : 0, radicand, bold ? 1 : 0); });
}

QString squared() {
    return vb::Chr(178);
}
QString degree() {
    return vb::Chr(176);
}
QString phi() {
    return vb::Chr(248);
}

}  // namespace topics::power
