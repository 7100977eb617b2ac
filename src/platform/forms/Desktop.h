// What the desktop's own keyboard and mouse conventions add to the controls: Enter on buttons, access keys of the
// active child window, leaving a text pane by Ctrl+Tab, option buttons that answer in their whole rectangle.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

namespace forms {

// An option button that a click anywhere in its rectangle selects, not only on its circle and caption.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override;
};

// Shows a text whole in a one-line label: a text wider than the label (a result in full precision) takes a smaller
// font, down to 6 points, rather than running past the label's edge, and the tool-tip holds it too. A text that
// fits keeps the label's own font.
void showWhole(QLabel* label, const QString& text);

// Shows a caption whole on a one-line push button in the same way: a caption wider than the button takes a smaller
// font, down to 6 points. The button's font before its first caption, or the one setDesignFont gave it, is the
// size it shrinks from.
void fitCaption(QPushButton* button, const QString& caption);
// Gives a control the font its texts are designed for, which showWhole and fitCaption shrink from.
void setDesignFont(QWidget* w, const QFont& font);
// A caption as a button shows it: "&&" as one ampersand, an access key's ampersand left out.
QString shownCaption(const QString& caption);

// The property a control of its own sets true when it types Tab as text, so Ctrl+Tab leaves it as it leaves a
// text edit.
inline constexpr char kTakesTabAsText[] = "takesTabAsText";

// Installs the keyboard conventions for every window of the program: Enter presses the focused push button; an
// Alt+letter that names a control of the active child window acts on that control before the main menu sees it;
// Ctrl+Tab and Ctrl+Shift+Tab move the focus out of a text pane that takes Tab as text.
void installDesktopKeys();

// Where a window of frame size `size` wanted at `wanted` goes so that it lies inside `available` (a screen's
// available area): moved in as far as needed, and to the top-left corner when it is larger than the area.
QRect placedInside(const QRect& wanted, const QRect& available);
// Where a window of frame size `size` goes beside the window framed by `beside`, top edges level: to its right,
// else to its left, where `available` has room; with room on neither side, as near its right as the area allows
// (over it). Always inside the area, as placedInside places.
QRect placedBeside(const QRect& beside, const QSize& size, const QRect& available);

}  // namespace forms
