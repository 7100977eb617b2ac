// Layout of a program listing: the text line by line from the top of the sheet, comment lines wrapped.
#include "editors/ProgramListing.h"

#include "platform/vb/Vb.h"

#include <QStringList>

namespace editors {

namespace {

constexpr int kLeft = 1000;
// Lines continue on a new page from kTop once they would pass kBottom (an A4 or Letter sheet, with its margin).
constexpr int kTop = 650;
constexpr int kBottom = 14800;

// Moves y to the top of a new page when a line at y would not fit on this one.
void breakPageIfFull(shell::PrintSheet& sheet, int& y) {
    if (y + 200 <= kBottom) return;
    sheet.NewPage();
    y = kTop;
}

// The height of a printed line of Arial at a point size, in twips (the font's height is 1.15 of its size).
int lineHeight(int points) {
    return points * 23;
}

}  // namespace

QString listingNotice() {
    return QStringLiteral("Program listing from the Voltarune BASIC programmer. ") + shell::printedMakerLine();
}

void PrintWrappedComment(shell::PrintSheet& sheet, QString& text, int width, int& y, int x) {
    sheet.FontSize = 9;
    text = vb::Space(20) + text;
    while (text.size() >= width) {
        const int cut = width >= 2 ? int(text.lastIndexOf(u' ', width - 2)) : -1;
        if (cut < 0) break;
        breakPageIfFull(sheet, y);
        sheet.CurrentX = x;
        sheet.CurrentY = y;
        sheet.print(vb::RTrim(text.left(cut)));
        y += 200;
        text = text.mid(cut + 1);
    }
}

shell::PrintSheet layOutListing(const QString& paneText, bool runPane, const QString& caption, const QDateTime& when) {
    shell::PrintSheet sheet;
    sheet.FontName = QStringLiteral("Arial");
    sheet.FontSize = 10;
    const auto printAt = [&](int x, int y, const QString& text) {
        sheet.CurrentX = x;
        sheet.CurrentY = y;
        sheet.print(text);
    };
    printAt(kLeft, kTop, listingNotice());
    printAt(kLeft, 1250, caption);
    printAt(6500, 1550,
            QStringLiteral("Date: ") + when.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("    Time: ") +
                when.toString(QStringLiteral("HH:mm:ss")));

    const QString text = vb::Trim(paneText) + (runPane ? QStringLiteral("\r\n") : QString());
    int y = 2100;
    for (QString line : text.split(QStringLiteral("\r\n"))) {
        if (line.contains(QStringLiteral("REM"))) PrintWrappedComment(sheet, line, 100, y, kLeft);
        breakPageIfFull(sheet, y);
        printAt(kLeft, y, line);
        y += lineHeight(sheet.FontSize);
    }
    return sheet;
}

}  // namespace editors
