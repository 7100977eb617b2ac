// The printed topic page: layout in twips, word wrap of the theory paragraphs, and the one path to the printer.
#include "shell/Printing.h"

#include "platform/files/WholeFile.h"
#include "platform/forms/MsgBox.h"
#include "platform/picture/PictureBox.h"
#include "platform/picture/PictureRecord.h"
#include "platform/vb/Vb.h"
#include "shell/ChartHolder.h"
#include "shell/FormCalls.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace shell {

namespace {

PrinterFactory printerFactory;
PrintDialogRunner printDialogRunner;

int add16(int a, int b) {
    return vb::checkedInt16(static_cast<long long>(a) + b);
}

std::unique_ptr<QPagedPaintDevice> defaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid()) return nullptr;
    printer->setDocName(QStringLiteral("Voltarune"));
    return printer;
}

// A machine without a printer still prints: the standard dialog offers printing to a PDF file. Null when the user
// cancels.
std::unique_ptr<QPagedPaintDevice> printerFromDialog(const QString& caption) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("Voltarune"));
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(suggestedPdfPath(caption));
    bool accepted = false;
    if (printDialogRunner) {
        accepted = printDialogRunner(*printer);
    } else {
        // The print runs under the hourglass; the user answers the dialog with the normal pointer.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        QPrintDialog dialog(printer.get(), QApplication::activeWindow());
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        accepted = dialog.exec() == QDialog::Accepted;
        QApplication::restoreOverrideCursor();
    }
    if (!accepted) return nullptr;
    return printer;
}

// The width the graph window shows its chart at; a printed chart is laid out at least this wide, so its texts
// and lines keep the proportions they have on the screen.
constexpr int kChartLayoutTwips = 7905;

// The chart the page filled, the window's own when it has one, else the graph window's: drawn afresh for the area
// of the print it goes in, at the print's resolution and in the area's own shape.
QImage pageGraph(forms::Form* form, int widthTwips, int heightTwips) {
    ChartHolder* holder = dynamic_cast<ChartHolder*>(form);
    if (!holder) holder = plotWindow();
    if (!holder || !holder->chartModel() || holder->chartModel()->revision == 0) return {};
    const auto dots = [](int twips) { return int(std::lround(twips * double(kPrintDotsPerInch) / 1440.0)); };
    const QSize pixels(dots(widthTwips), dots(heightTwips));
    const int layoutWidth = forms::twipsToPixels(std::max(widthTwips, kChartLayoutTwips));
    return holder->printedChartPicture(pixels, qreal(pixels.width()) / layoutWidth);
}

bool graphingChartPage(forms::Form* form) {
    if (form->name() != QStringLiteral("Graphing")) return false;
    int page = -1;
    vb::skip([&] { page = storedPageOf(form); });
    return page >= 2 && page <= 6;
}

}  // namespace

QString suggestedPdfPath(const QString& caption) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    // A caption ends in a full stop. Every run of characters a file system refuses or a shell would have quoted
    // (separators, wildcards, quotes, colons, spaces) becomes one underscore, so the name is typed as it stands.
    QString name;
    bool separated = false;
    for (const QChar c : caption) {
        if (c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'+') {
            if (separated && !name.isEmpty()) name += u'_';
            separated = false;
            name += c;
        } else {
            separated = true;
        }
    }
    while (name.endsWith(u'.')) name.chop(1);
    while (name.startsWith(u'.') || name.startsWith(u'-')) name.remove(0, 1);
    if (name.isEmpty()) name = QStringLiteral("Voltarune");
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void reportPrintedFile(const QPagedPaintDevice& device) {
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    if (!printer || printer->outputFileName().isEmpty()) return;
    forms::MsgBox(QStringLiteral("The page was printed to the file\n") +
                      QDir::toNativeSeparators(QFileInfo(printer->outputFileName()).absoluteFilePath()),
                  forms::vbOKOnly | forms::vbInformation, QStringLiteral("Printed to a File"));
}

QString printedMakerLine() {
    return QStringLiteral("www.voltarune.example");
}

void PrintSheet::print(const QString& text) {
    PrintItem item;
    item.kind = PrintItem::Text;
    item.x = CurrentX;
    item.y = CurrentY;
    item.text = text;
    item.fontName = FontName;
    item.fontPoints = FontSize;
    item.page = Page;
    items.push_back(std::move(item));
}

void PrintSheet::paintPicture(const QImage& image, int x, int y, int width, int height) {
    PrintItem item;
    item.kind = PrintItem::Picture;
    item.x = x;
    item.y = y;
    item.image = image;
    item.page = Page;
    // A picture drawn for a high-density screen prints at its size on the screen, with its finer detail.
    const QSize size = image.deviceIndependentSize().toSize();
    item.width = width < 0 ? vb::checkedInt16(static_cast<long long>(forms::pixelsToTwips(size.width()))) : width;
    item.height = height < 0 ? vb::checkedInt16(static_cast<long long>(forms::pixelsToTwips(size.height()))) : height;
    items.push_back(std::move(item));
}

void PrintSheet::paintPicture(const picture::PictureBox& picture, int x, int y) {
    const int width = vb::checkedInt16(static_cast<long long>(forms::pixelsToTwips(picture.pixelWidth())));
    const int height = vb::checkedInt16(static_cast<long long>(forms::pixelsToTwips(picture.pixelHeight())));
    paintPicture(picture::renderRecord(picture, kPrintDotsPerInch / 96.0), x, y, width, height);
}

void PrintParagraph(PrintSheet& sheet, const QString& text, int width, int& y) {
    sheet.FontSize = 9;
    QString work = text + vb::Space(20);
    while (work.length() >= width) {
        // The last space before column width, else the first at or after it (columns count from 1).
        int brk = width >= 2 ? int(work.lastIndexOf(QLatin1Char(' '), width - 2)) : -1;
        if (brk < 0) brk = int(work.indexOf(QLatin1Char(' '), std::max(0, width - 1)));
        if (brk < 0) break;
        sheet.CurrentX = 600;
        sheet.CurrentY = y;
        sheet.print(vb::RTrim(work.left(brk + 1)));
        work = work.mid(brk + 1);
        y = add16(y, 200);
    }
    sheet.CurrentX = 600;
    sheet.CurrentY = y;
    sheet.print(work);
    y = add16(y, 400);
}

PrintSheet layOutTopicPage() {
    forms::Form* form = CurrentForm;
    if (!form) vb::raise(vb::ErrorCode::ObjectRequired, QStringLiteral("no page to print"));
    PrintSheet sheet;
    sheet.FontName = QStringLiteral("Verdana");
    sheet.FontSize = 12;

    int y = 650;
    sheet.CurrentX = 1000;
    sheet.CurrentY = y;
    sheet.print(form->Caption());
    sheet.FontSize = 7;
    sheet.CurrentX = 8000;
    sheet.CurrentY = add16(y, 300);
    sheet.print(printedMakerLine());
    y = add16(y, 500);

    if (graphingChartPage(form)) {
        PrintingWindow* printing = printingWindow();
        if (!printing) vb::raise(vb::ErrorCode::ObjectRequired, QStringLiteral("no print window"));
        printing->load();
        if (!printing->Picture1) vb::raise(vb::ErrorCode::ObjectRequired);
        const int w = forms::pixelsToTwips(printing->Picture1->pixelWidth());
        const int h = forms::pixelsToTwips(printing->Picture1->pixelHeight());
        const QImage chart = pageGraph(form, w, h);
        if (!chart.isNull()) sheet.paintPicture(chart, 600, y, w, h);
        y = 6500;
    } else {
        sheet.paintPicture(pictureOf(form), 600, y);
        y = 8000;
    }

    for (const QString* text : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4})
        PrintParagraph(sheet, *text, 100, y);

    if (ToolbarCalculations) sheet.paintPicture(calcboxOf(form), 600, y);
    if (ToolbarGraph) {
        const QImage graph = pageGraph(form, 4200, 2568);
        if (!graph.isNull()) sheet.paintPicture(graph, 6500, 13000, 4200, 2568);
    }
    return sheet;
}

namespace {

bool paintPages(const PrintSheet& sheet, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double sx = device.logicalDpiX() / 1440.0, sy = device.logicalDpiY() / 1440.0;
    painter.setPen(Qt::black);
    // Pictures go into a PDF as they are, not as lossy photographs.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    int lastPage = 0;
    for (const PrintItem& item : sheet.items) lastPage = std::max(lastPage, item.page);
    for (int page = 0; page <= lastPage; ++page) {
        if (page > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        for (const PrintItem& item : sheet.items) {
            if (item.page != page) continue;
            if (item.kind == PrintItem::Text) {
                QFont font(picture::mappedFontFamily(item.fontName));
                font.setPointSizeF(item.fontPoints);
                painter.setFont(font);
                const QFontMetricsF metrics(font, &device);
                painter.drawText(QPointF(item.x * sx, item.y * sy + metrics.ascent()), item.text);
            } else if (!item.image.isNull()) {
                painter.drawImage(QRectF(item.x * sx, item.y * sy, item.width * sx, item.height * sy), item.image);
            }
        }
    }
    return painter.end();
}

// The printer's own file writer truncates the file when it starts and does not tell when the disk fills up; the
// document is made in memory with the printer's page set-up instead.
bool printToFile(const PrintSheet& sheet, const QPrinter& printer, QString* failure) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        if (!paintPages(sheet, writer)) return false;
    }
    const QString path = printer.outputFileName();
    if (files::writeWholeFile(path, document.data())) return true;
    if (failure)
        *failure = QStringLiteral("The file %1 could not be written.")
                       .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    return false;
}

}  // namespace

bool paintSheet(const PrintSheet& sheet, QPagedPaintDevice& device, QString* failure) {
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    if (printer && !printer->outputFileName().isEmpty()) return printToFile(sheet, *printer, failure);
    return paintPages(sheet, device);
}

void PrintTopic() {
    bool printed = false, cancelled = false;
    QString failure;
    try {
        const PrintSheet sheet = layOutTopicPage();
        std::unique_ptr<QPagedPaintDevice> device = printerFactory ? printerFactory() : defaultPrinter();
        if (!device) {
            device = printerFromDialog(CurrentForm ? CurrentForm->Caption() : QString());
            cancelled = !device;
        }
        printed = device && paintSheet(sheet, *device, &failure);
        if (printed) reportPrintedFile(*device);
    } catch (const std::exception&) {
        printed = false;
    }
    if (!failure.isEmpty())
        forms::MsgBox(failure, forms::vbOKOnly | forms::vbExclamation);
    else if (!printed && !cancelled)
        forms::MsgBox(QStringLiteral("There was a problem printing to your printer."), forms::vbOKOnly);
}

void setPrinterFactory(PrinterFactory factory) {
    printerFactory = std::move(factory);
}

void setPrintDialogRunner(PrintDialogRunner runner) {
    printDialogRunner = std::move(runner);
}

}  // namespace shell
