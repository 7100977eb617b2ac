// Digit columns through the text primitives, and coloured text printed straight at the pen.
#include "values/DigitColumns.h"

#include "drawing/Text.h"
#include "platform/vb/Vb.h"

namespace values {

void PrintDigitColumns(drawing::Int16 x, drawing::Int16 y, const QString& text, int colour) {
    int column = vb::checkedInt16((long long)x - 8);
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        int bold = -1;
        drawing::PrintText(column, y, QString(text.at(i)), colour, 8, bold, drawing::PlainText);
        if (i > 0) column = vb::checkedInt16((long long)column - 9);
    }
}

void PrintColouredText(drawing::Int16 x, drawing::Int16 y, const QString& text, int colour, int& width) {
    auto& p = drawing::picture();
    // Checked first, so a bad palette number leaves the picture as it was.
    const QColor foreground = drawing::paletteColour(colour);
    const QString t = vb::Trim(text);
    drawing::setTextFont(QStringLiteral("Verdana"), vb::checkedInt16(7.0 + double(drawing::ZoomStep)), false);
    const int left = drawing::pictureX(x);
    p.CurrentX = left;
    p.CurrentY = drawing::pictureY(y);
    p.ForeColor = foreground;
    p.Print(t, true);
    width = vb::checkedInt16(drawing::textWidth(t));
    p.CurrentX = vb::checkedInt16((long long)left + width);
    p.ForeColor = drawing::paletteColour(0);
}

}  // namespace values
