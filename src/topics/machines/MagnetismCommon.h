// What the magnetism, machines and energy windows share: their value panel, value entry by magnitude, and the
// points and fills their pages put straight on the picture.
#pragma once

#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"

#include <QLabel>
#include <functional>
#include <span>

namespace topics::machines {

using namespace topics::kit;

// A control's place on the value panel, in twips from the panel's top-left corner.
using PanelPlace = kit::PanelPlace;

// The value panel: the value buttons in one row from first, each next one pitch twips further right, each label
// labelTop twips from the panel's top under its button; the triggers at their own places (a trigger without a
// place keeps its own).
void layOutValuePanel(shell::TopicWindow& window, PanelPlace first, int pitch, int labelTop,
                      std::span<const PanelPlace> triggers);

// Stores the magnitude of the entered value in target. A whole count is rounded half to even and refused beyond
// 16 bits; a value single precision cannot hold is refused too. A refused entry leaves target as it was, puts the
// label back to format(target) and returns false.
bool storeMagnitude(double& target, Formatter format, bool wholeCount);

// A single point in a palette colour at the caller's (x, y): the page adds XOffset and multiplies by YScale
// itself, as a page drawing on the picture surface does.
void palettePoint(double x, double y, int palette);
// Runs a figure with the picture's fill colour set to a palette colour and its fill style solid; the fill is
// transparent again afterwards.
void withPaletteFill(int palette, const std::function<void()>& figure);

// The 16-colour palette index's colour.
QColor palette(int index);

// A pole letter or other label that runs a handler when clicked, as the user's change of its window.
class ClickLabel : public QLabel {
public:
    ClickLabel(KitWindow& window, QWidget* parent, const QString& name, std::function<void()> onClick);
    // The click, as the mouse gives it.
    void click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<KitWindow> window_;
    std::function<void()> onClick_;
};

}  // namespace topics::machines
