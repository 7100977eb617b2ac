// What every DC topic window shares: the value panel's layout, value buttons held as tables, and drawing statements
// that skip on failure the way the pages' error trap does.
#pragma once

#include "shell/TopicWindow.h"

#include <QString>
#include <span>

namespace topics::dc {

// The x offset and y scale every DC page draws with.
constexpr int kDcXOffset = 60;
constexpr float kDcYScale = 1.28f;

// Places the value buttons in one row with their labels under them and the triggers in the lower row from the
// right, as every DC window lays out its panel. Call from createOwnControls.
void layOutDcPanel(shell::TopicWindow& window);

// The caption of a page: the topic heading, a colon, three spaces and the page title.
QString pageCaption(const QString& heading, const QString& title);

// One value button of a page: its caption, the input kind it opens the value entry with, the variable it sets and
// the formatter its label shows that variable with.
template <class W>
struct ValueButton {
    const char* caption;
    const char* kind;
    float W::*value;
    QString (*format)(float);
};

// Captions the page's buttons and labels from its table and sets LastInputIndex to the last pair used (-1 none).
// The labels change while InputLatch is set, so nothing recomputes.
template <class W>
void setUpValueButtons(W& window, std::span<const ValueButton<W>> buttons);

// What a value button does: the label of the same index receives the entry, the calculations window hides, open
// theory notes come to the front, and the value-entry dialog opens with kind (an empty kind leaves the current one).
void openValueEntry(shell::TopicWindow& window, int index, const QString& kind);

// The value the dialog hands over (its entry in the base unit).
float enteredValue();

// Stores the entered value into the variable of button index of the table, when the page has that button.
template <class W>
void storeEnteredValue(W& window, std::span<const ValueButton<W>> buttons, int index);

// The divisions of the pages: a zero divisor or a result that is not finite leaves target as it was, as the pages'
// error trap skipped a failing division.
bool divideInto(float& target, float numerator, float denominator);

// Statements of a page procedure. Each skips on failure, so a bad value leaves only its element out.
void setCalcboxHeight(shell::TopicWindow& window, int pixels);
// The calculations box becomes the current picture at offset 0 and scale 1, sized for the zoom step.
void beginCalculation(shell::TopicWindow& window);
// The calculations box becomes the current picture at offset 0 and scale 1, as it was sized before.
void toCalcbox(shell::TopicWindow& window);
// Back to the window's picture with the page's offset and scale.
void backToPicture(shell::TopicWindow& window, int xOffset = kDcXOffset, float yScale = kDcYScale);
void text(int x, int y, const QString& s, int colour, int size = 8, bool bold = false, int style = 0);
void centredText(int x, int y, const QString& s, int colour, int size = 8, bool bold = false);
void fraction(int x, int y, const QString& name, bool equals, const QString& numerator, const QString& denominator,
              int colour, int size = 8, bool bold = false);
void commands(float x, float y, const QString& s);
void line(int style, float x1, float y1, float dx, float dy, int colour);
void lineTo(float x1, float y1, float x2, float y2, int colour);
// A box of the given size from (x, y): filled in the colour, or its outline.
void box(float x, float y, float width, float height, int colour, bool filled);
void resistorV(int x, int y, const QString& name, int colour, float ohms);
void resistorH(int x, int y, const QString& name, int colour, float ohms);
void battery(int x, int y, int cells, bool plusOnTop);
void smallDot(int x, int y, int colour);
void dot(int x, int y, int colour);
void circle(float x, float y, float radius, int colour);
void arrowLeft(int x, int y, int colour, int size);
void arrowRight(int x, int y, int colour, int size);
void arrowUp(int x, int y, int colour, int size);
void arrowDown(int x, int y, int colour, int size);
void horizontalDimension(float x, float y, int half, int colour, const QString& label, bool left, bool right);
void verticalDimension(float x, float y, float length, int colour, bool centred, const QString& label, bool down,
                       bool up);
// A calculation line of the worked calculation: the fraction at (10, y) in the calculation colour with " = ",
// then tail 10 units after the end of its bar.
void calculationFraction(int y, const QString& name, const QString& numerator, const QString& denominator,
                         const QString& tail);

// The current picture's pen x, in the caller's units (0 when there is no picture).
int penX();

// The rounded number text of the worked calculations.
QString N(float value);
// The multiplication sign, micro sign and parallel bars the texts are built with.
QString times();
QString micro();
QString bars();

// The calculation colour of every worked line.
constexpr int kCalculationColour = 9;

// Sets the value-entry state's LastInputIndex.
void setLastInputIndex(int index);

// ---------------------------------------------------------------------------------------------------------------

template <class W>
void setUpValueButtons(W& window, std::span<const ValueButton<W>> buttons) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& b = buttons[i];
        if (i < window.SelectButton.size() && window.SelectButton[i])
            window.SelectButton[i]->setText(QString::fromUtf8(b.caption));
        if (i < window.InputLabel.size() && window.InputLabel[i])
            window.InputLabel[i]->setCaption(b.format(window.*(b.value)));
    }
    setLastInputIndex(int(buttons.size()) - 1);
}

template <class W>
void storeEnteredValue(W& window, std::span<const ValueButton<W>> buttons, int index) {
    if (index < 0 || index >= int(buttons.size())) return;
    window.*(buttons[size_t(index)].value) = enteredValue();
}

// The kind of a page's button, or an empty text when the page has none at that index.
template <class W>
QString kindOf(std::span<const ValueButton<W>> buttons, int index) {
    if (index < 0 || index >= int(buttons.size())) return {};
    return QString::fromUtf8(buttons[size_t(index)].kind);
}

}  // namespace topics::dc
