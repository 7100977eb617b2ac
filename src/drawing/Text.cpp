// The text primitives.
#include "drawing/Text.h"

#include "platform/vb/Vb.h"

namespace drawing {

namespace {

const QString kVerdana = QStringLiteral("Verdana");
const QString kArial = QStringLiteral("Arial");

int sum16(long long a, long long b) { return vb::checkedInt16(a + b); }

// A filled bar in the palette colour itself (code 7 is light grey here, not the button face).
void bar(double x1, double y1, double x2, double y2, const QColor& colour) {
    picture().Line(x1, y1, x2, y2, colour, true, true);
}

// Prints at a picture point; the pen then moves to the next text line.
void printAt(double x, double y, const QString& text) {
    auto& p = picture();
    p.CurrentX = x;
    p.CurrentY = y;
    p.Print(text, true);
}

void printRight(int x, int y, const QString& text, int colour, int size, int& bold, const QString& font) {
    auto& p = picture();
    SetColour(colour);
    const int X = pictureX(x);
    const int Y = pictureY(y);
    const QString t = vb::Trim(text);
    setTextFont(font, fontPoints(size), bold != 0);
    const int width = vb::checkedInt16(textWidth(t));
    bold = width;
    printAt(sum16(X, -width), Y, t);
    p.CurrentX = X;
    p.ForeColor = Qt::black;
}

}  // namespace

void PrintText(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold, Int16 style) {
    auto& p = picture();
    SetColour(colour);
    const int X = pictureX(x);
    const int Y = pictureY(y);
    const QString t = vb::Trim(text);
    setTextFont(kVerdana, fontPoints(size), bold != 0);
    const int width = vb::checkedInt16(textWidth(t));
    bold = width;
    switch (int(style)) {
    case Underlined: p.FontUnderline = true; break;
    case Overbar: bar(X, Y, sum16(X, width - 2), sum16(Y, 1), paletteColour(colour)); break;
    case DoubleOverbar: {
        const QColor c = paletteColour(colour);
        bar(X, sum16(Y, -2), sum16(X, width - 2), sum16(Y, -1), c);
        bar(X, sum16(Y, 1), sum16(X, width - 2), sum16(Y, 2), c);
        break;
    }
    default: break;
    }
    printAt(X, Y, t);
    p.CurrentX = sum16(x, width);
    p.ForeColor = Qt::black;
    p.FontUnderline = false;
}

void PrintTextCentred(Int16 x, Int16 y, const QString& text, int colour, Int16 size, Int16 bold, Int16 style) {
    auto& p = picture();
    SetColour(colour);
    const int X = pictureX(x);
    const int Y = pictureY(y);
    const QString t = vb::Trim(text);
    setTextFont(kVerdana, fontPoints(size), bold != 0);
    const double width = textWidth(t);
    const double left = X - width / 2;
    switch (int(style)) {
    case Underlined: p.FontUnderline = true; break;
    case Overbar: bar(left, Y, left + width - 2, Y + 1, paletteColour(colour)); break;
    case DoubleOverbar: {
        const QColor c = paletteColour(colour);
        bar(left, Y - 2, left + width - 2, Y - 1, c);
        bar(left, Y + 1, left + width - 2, Y + 2, c);
        break;
    }
    default: break;
    }
    printAt(left, Y, t);
    p.CurrentX = X;
    p.ForeColor = Qt::black;
    p.FontUnderline = false;
}

void PrintTextRight(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold) {
    printRight(x, y, text, colour, size, bold, kVerdana);
}

void PrintTextRightArial(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold) {
    printRight(x, y, text, colour, size, bold, kArial);
}

void PrintTextOverbar(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold, Int16 style) {
    auto& p = picture();
    SetColour(colour);
    const int X = pictureX(x);
    const int Y = pictureY(y);
    const QString t = vb::Trim(text);
    setTextFont(kVerdana, fontPoints(size), bold != 0);
    const int width = vb::checkedInt16(textWidth(t));
    bold = width;
    if (style == Underlined) p.FontUnderline = true;
    else if (style == Overbar) bar(sum16(X, -1), sum16(Y, -1), sum16(X, width - 1), Y, paletteColour(colour));
    printAt(X, Y, t);
    p.CurrentX = sum16(x, width);
    p.ForeColor = Qt::black;
    p.FontUnderline = false;
}

void PrintTextVertically(Int16 x, int& y, const QString& text, int colour, Int16 bold) {
    for (const QChar ch : text) {
        int flag = bold;
        PrintText(x, y, QString(ch), colour, 8, flag, PlainText);
        y = sum16(y, 9);
    }
}

void PrintSpacedDigits(Int16 x, Int16 y, const QString& text, int colour, Int16 size, int& bold, Int16 unused) {
    const int flag = bold;
    int total = 0;
    int at = x;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        at = sum16(at, -int(size));
        int width = flag;
        PrintText(at, y, QString(text.at(i)), colour, size, width, PlainText);
        total = sum16(total, (long long)width + 2);
    }
    bold = total;
}

void PrintLogicLabels(int& x, Int16 y, const QString& labels, int colour, Int16 size, Int16 bold) {
    for (const QString& part : labels.split(u'-')) {
        if (part.startsWith(u'O')) PrintTextCentred(x, y, part.mid(1), colour, size, bold, Overbar);
        else PrintTextCentred(x, y, part, colour, size, bold, PlainText);
        x = sum16(x, 36);
    }
}

}  // namespace drawing
