// Printing a topic page: the sheet is laid out in full first, and sent to the printer only when that succeeded.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace picture {
class PictureBox;
}

namespace shell {

// One item on the sheet; positions and sizes in twips.
struct PrintItem {
    enum Kind { Text, Picture };
    Kind kind = Text;
    int x = 0, y = 0;
    QString text;
    QString fontName;
    int fontPoints = 0;
    QImage image;
    int width = 0, height = 0;
    int page = 0;  // the sheet's page it is printed on, from 0
};

// A laid-out sheet, with the print state the layout works with (twips, font, print position).
class PrintSheet {
public:
    std::vector<PrintItem> items;
    int CurrentX = 0, CurrentY = 0;
    QString FontName = QStringLiteral("Verdana");
    int FontSize = 9;
    int Page = 0;  // the page that print and paintPicture write on

    // Ends the page: what is printed next goes on a new page.
    void NewPage() { ++Page; }
    // Text at the print position, in the current font, black.
    void print(const QString& text);
    // A picture at (x, y): at its own size (15 twips a pixel), or stretched to the given size.
    void paintPicture(const QImage& image, int x, int y, int width = -1, int height = -1);
    // A picture at (x, y) at its size on the screen, drawn again from its record at the print resolution.
    void paintPicture(const picture::PictureBox& picture, int x, int y);
};

// Pictures go to paper at this resolution, however the screen shows them.
constexpr int kPrintDotsPerInch = 300;

// The PDF file a print to a file suggests: named from the window's caption, in the documents folder where there is
// one, else in the home folder.
QString suggestedPdfPath(const QString& caption);
// Tells the user where a print to a file went; nothing for a printer.
void reportPrintedFile(const QPagedPaintDevice& device);

// Word-wraps text at width characters from (600, y), lines 200 twips apart; returns in y the position 400 twips
// below the last line. A position beyond the 16-bit range raises Overflow.
void PrintParagraph(PrintSheet& sheet, const QString& text, int width, int& y);

// Lays out the current window's page: caption, maker's line, picture (or chart), theory paragraphs, calculations
// and graph as the page's toolbar flags say. Raises a VbError when anything on it cannot be laid out.
PrintSheet layOutTopicPage();

// Paints a laid-out sheet on a page device (printer, PDF writer), page by page; false when the device refuses the
// painter or a new page. A printer that prints to a file is the user's file: the document is made whole first and
// replaces the file only once all of it is written, and when it cannot be, the earlier file stays as it was, false
// and failure names the file.
bool paintSheet(const PrintSheet& sheet, QPagedPaintDevice& device, QString* failure = nullptr);

// Prints the current window's page on the default printer. Nothing is printed unless the whole page laid out and
// painted; otherwise the user is told "There was a problem printing to your printer.".
void PrintTopic();

// Where pages are printed: the default printer unless a test puts another device here. A factory that returns
// null means there is no printer: then the standard print dialog lets the user print to a PDF file.
using PrinterFactory = std::function<std::unique_ptr<QPagedPaintDevice>()>;
void setPrinterFactory(PrinterFactory factory);
// Stands in for the print dialog (tests): sets the printer up as the user would and returns whether to print.
using PrintDialogRunner = std::function<bool(QPrinter& printer)>;
void setPrintDialogRunner(PrintDialogRunner runner);

// The line naming the maker on a printed page.
QString printedMakerLine();

}  // namespace shell
