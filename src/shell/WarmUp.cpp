// The idle-time warm-up: the controls' fonts and glyphs, and the chart library's first chart.
#include "shell/WarmUp.h"

#include "platform/picture/PictureBox.h"
#include "shell/ChartHolder.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace shell {

namespace {

bool warmedUp = false;

// The fonts most controls and every chart use: the program's font plain and bold (the chart's titles) and the small
// font of the notes beside the editors' controls.
QList<QFont> controlFonts() {
    QList<QFont> fonts;
    const QFont program = QApplication::font();
    fonts << program;
    QFont bold = program;
    bold.setBold(true);
    fonts << bold;
    QFont note(picture::mappedFontFamily(QStringLiteral("MS Sans Serif")));
    note.setPointSizeF(7);
    fonts << note;
    return fonts;
}

// The characters the windows' controls show: printable ASCII and the program's own signs.
QString commonCharacters() {
    QString text;
    for (char16_t c = 32; c < 127; ++c) text += QChar(c);
    for (char16_t c : {0xB0, 0xB1, 0xB2, 0xB5, 0xD7, 0xF8, 0x3A9}) text += QChar(c);
    return text;
}

}  // namespace

void warmUpCaches() {
    if (warmedUp) return;
    warmedUp = true;
    // A glyph is kept once for each fraction of a pixel it can start at, so the line is drawn at eight offsets.
    const QString text = commonCharacters();
    QImage image(64, 32, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        for (const QFont& font : controlFonts()) {
            painter.setFont(font);
            for (int eighth = 0; eighth < 8; ++eighth) painter.drawText(QPointF(eighth / 8.0, 20), text);
        }
    }
    drawing::ChartModel model;
    model.rowCount = 3;
    model.columnCount = 1;
    model.xTitle = QStringLiteral("x");
    model.data = {{QStringLiteral("1"), 1.0}, {QStringLiteral("2"), 2.0}, {QStringLiteral("3"), 3.0}};
    renderChart(model, QSize(320, 240));
}

bool cachesWarmedUp() {
    return warmedUp;
}

}  // namespace shell
