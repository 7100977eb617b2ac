// The drawing-command interpreter: outlines written as texts of pen commands.
#pragma once

#include <QString>

namespace drawing {

// Draws the commands of a drawing-command string from the caller point (x, y): u d l r e f g h moves, "m dx,dy",
// c colour, w width, y dash style, s scale; the prefixes b (move without drawing) and n (draw, leave the pen)
// hold up to the next space. Leaves the pen y at the final y in caller coordinates and the rest state.
// A bad string raises VbError; what was drawn before stays.
void DrawCommands(double x, double y, const QString& commands);

}  // namespace drawing
