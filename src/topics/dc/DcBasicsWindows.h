// What the current-flow, basic-electronics, switch, variable-voltage and colour-code windows share: the DC value
// panel, the value-entry steps and drawing statements that skip on failure.
#pragma once

#include "shell/TopicWindow.h"

#include <QString>

class QWidget;

namespace topics::dc::basics {

// The page caption separator of every DC window.
inline const QString kCaptionSeparator = QStringLiteral(":   ");

// Places the value buttons, their labels and the action buttons in the value panel, in the DC window layout:
// buttons in a row at the top, labels under them, action buttons in the lower row from the right.
void layOutDcPanel(shell::TopicWindow& w);

// The common steps of a value-button click: the label to write to, the kind (an empty kind keeps the last one),
// and the value-entry dialog.
void openValueEntry(shell::TopicWindow& w, int index, const QString& kind);
// The value the value-entry dialog hands over, in the base unit of its kind (0 when there is none).
float enteredValue();
// Limits a value just stored from the value-entry dialog, rewriting the label and telling the user when it changed.
void limitEntered(float& value, double limit, int mode);

// Drawing statements; each one that fails is skipped, so a bad value leaves an element out.
// PrintText; returns the printed width (0 when it failed).
int text(int x, int y, const QString& s, int colour, int size = 8, bool bold = false, int style = 0);
void centredText(int x, int y, const QString& s, int colour, int size = 8, bool bold = false);
// A line from (x, y) by (dx, dy) in a LineStyle.
void line(int style, float x, float y, float dx, float dy, int colour);
// A line from the pen by (dx, dy).
void lineFromPen(float dx, float dy, int colour);
void lineTo(int style, float x1, float y1, float x2, float y2, int colour);
// A box of the DrawLine box kinds ("B", "BF", "BFS").
void box(int style, float x, float y, float w, float h, int colour, const QString& kind);
// DrawCircle with its angles in radians.
void circle(float style, float x, float y, float radius, int colour, float aspect = 1, float start = 0,
            float end = 0);
void commands(float x, float y, const QString& s);
// PrintFraction with " = " after the name; returns the x at the end of its bar (x when it failed).
int fraction(int x, int y, int size, const QString& name, int colour, const QString& numerator,
             const QString& denominator, bool bold);
// Any other drawing statement.
void draw(const std::function<void()>& statement);

}  // namespace topics::dc::basics
