// The drawing context every primitive reads: the current picture, the x offset, the y scale and the zoom step.
#pragma once

#include "platform/picture/PictureBox.h"

#include "platform/vb/Vb.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>
#include <type_traits>

namespace drawing {

// The picture the primitives draw on; null when none is set or the window holding it has closed.
extern QPointer<picture::PictureBox> CurrentPicture;
// Added to every x coordinate a primitive takes.
extern int XOffset;
// Multiplied into every y coordinate and vertical length.
extern double YScale;
// The scale-up step: 0 at normal size, then 2, 3, ...; added to every font size.
extern double ZoomStep;

// The current picture, or a VbError (ObjectRequired) when there is none.
picture::PictureBox& picture();

// The colour of a colour code: 0..15 the palette (7 the button face), anything else an RGB value (red lowest byte)
// or a system colour (high bit set).
QColor colourOf(int colourCode);
// The 16-colour palette entry itself (7 is light grey here); outside 0..15 raises InvalidCall.
QColor paletteColour(int index);
// The system button-face colour.
QColor buttonFaceColour();
// Sets the drawing colour of the current picture.
void SetColour(const int& colour);
// The decimal text of n: digits, a leading "-" when negative, nothing else.
QString IntegerText(int n);

// Puts the current picture's attributes back to the rest state: black, solid, width 1, no fill, underline off.
void restState();

// Resets the context to its start-up values (tests).
void resetContext();

// A 16-bit integer argument passed by value. Converting to it rounds halves to even and raises Overflow outside
// -32768..32767, as passing a real or a wide value to a 16-bit parameter always did.
struct Int16 {
    int value;
    template <class T>
        requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
    Int16(T v)  // NOLINT(google-explicit-constructor): callers pass numbers as they are
        : value(narrow(v)) {}
    operator int() const { return value; }  // NOLINT(google-explicit-constructor)

private:
    template <class T>
    static int narrow(T v) {
        if constexpr (std::is_floating_point_v<T>) return vb::checkedInt16(double(v));
        else return vb::checkedInt16(static_cast<long long>(v));
    }
};

// The picture x of a caller x in 16-bit arithmetic: x + XOffset.
int pictureX(int x);
// The picture row of a caller y: y * YScale in single precision, rounded halves to even, 16-bit.
int pictureY(int y);
// The point size the text primitives print at: size + round(ZoomStep) + 1.
int fontPoints(int size);
// Sets the current picture's font as the text primitives use it (never italic).
void setTextFont(const QString& name, int points, bool bold);
// Sets the dash style of the current picture; outside 0..6 raises InvalidCall.
void setDashStyle(int style);
// Sets the line width of the current picture; below 1 raises InvalidProperty.
void setLineWidth(int width);

// Text measurement on the current picture with its font. Tests may put a fixed stand-in in place of the real
// font metrics; resetContext() puts the real ones back.
struct TextMetrics {
    std::function<double(const picture::PictureBox&, const QString&)> width;
    std::function<double(const picture::PictureBox&, const QString&)> height;
};
void setTextMetrics(TextMetrics metrics);
double textWidth(const QString& text);
double textHeight(const QString& text);

}  // namespace drawing
