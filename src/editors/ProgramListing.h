// The printed listing of the programmer's program or run pane, laid out in twips for the shell's print path.
#pragma once

#include "shell/Printing.h"

#include <QDateTime>
#include <QString>

namespace editors {

// The one-line notice at the head of every listing.
QString listingNotice();

// The listing of a pane's text: notice, caption, date and time, then each line, comment lines wrapped.
// runPane adds the final line end the run pane's listing ends with.
shell::PrintSheet layOutListing(const QString& paneText, bool runPane, const QString& caption, const QDateTime& when);

// Prints a comment line wrapped at width characters after a 20-space indent, each part at (x, y) and y 200 twips
// further; text keeps the last part (shorter than width, or with no space to break at) for the caller to print.
// Switches the sheet to 9 pt, which it keeps.
void PrintWrappedComment(shell::PrintSheet& sheet, QString& text, int width, int& y, int x);

}  // namespace editors
