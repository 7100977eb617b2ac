// The copy command: what the user is looking at, put on the clipboard by copy kind.
#pragma once

#include <QString>

namespace shell {

enum CopyKind : int {
    CopyPicture = 0,       // the current window's picture (or, for the two chart windows, their chart)
    CopyCalculations = 1,  // the current window's calculations box
    CopyTheory = 2,        // the theory text
    CopyGraph = 3,         // the graph window's chart
    CopyHotSpot = 4,       // the hot-spot text
};

// The kind in force; set by the activation of the calculations, theory, graph and hot-spot windows, and back to
// CopyPicture after every copy that completes.
extern int CurrentCopyKind;

// Copies what CurrentCopyKind names. A failing step (a window without the picture asked for) raises a VbError and
// leaves CurrentCopyKind as it was.
void CopyToClipboard();

// The text a text copy puts on the clipboard: the window caption, three line feeds, the text as shown.
QString copiedText(const QString& caption, const QString& shownText);

}  // namespace shell
