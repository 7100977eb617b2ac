// Picture hot-spots: a click inside an area of a page's picture opens the hot-spot window with its explanation.
#pragma once

#include "drawing/Context.h"

#include <QString>

namespace shell {

// Each tests one area, given in drawing units (x moved by XOffset, y scaled by YScale), against the click; a click
// strictly inside fills and shows the hot-spot window. A click on an edge is no hit.

// Area from (x, y), width by height; the window bears the current window's caption, the text starts with the title
// in capitals.
void ShowSpotInfo(drawing::Int16 x, drawing::Int16 y, drawing::Int16 width, drawing::Int16 height, const QString& title,
                  const QString& text1, const QString& text2, double clickX, double clickY);
// Area between two corners; the window bears the caption given.
void ShowBoxInfo(drawing::Int16 left, drawing::Int16 top, drawing::Int16 right, drawing::Int16 bottom,
                 const QString& caption, const QString& text1, const QString& text2, double clickX, double clickY);
// One line of text from (x, y): 350 units wide (the x offset counts twice on its right edge) and 14 units high.
void ShowLineInfo(drawing::Int16 x, drawing::Int16 y, const QString& caption, const QString& text1,
                  const QString& text2, double clickX, double clickY);

}  // namespace shell
