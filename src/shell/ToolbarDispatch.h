// The main window's seven toolbar buttons: print, copy, notes, calculations, graph, scale down, scale up.
#pragma once

#include <QString>

namespace shell {

enum ToolbarButton : int {
    ButtonPrint = 1,
    ButtonCopy = 2,
    ButtonNotes = 3,
    ButtonCalculations = 4,
    ButtonGraph = 5,
    ButtonScaleDown = 6,
    ButtonScaleUp = 7,
};

// Carries out a toolbar button on CurrentForm. Buttons 1 to 5 skip a failing step and go on; the scale buttons stop
// at the first failure. A scale-up is refused, silently, when the window is already taller than three quarters of
// the main window or its new size would pass the main window or the 16-bit range of twips.
void HandleToolbarButton(int& button);

// The short mark naming the maker that a copied picture carries.
QString copyMark();

}  // namespace shell
