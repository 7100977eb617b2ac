// Work done once while the program is idle after start-up, so that no window's first opening pays for it.
#pragma once

class QObject;

namespace shell {

// Loads the controls' fonts and the pictures' usual text fonts with their glyphs at every position a line of text
// can place them, and lays out and paints a first chart, on a picture nobody sees. Runs once; later calls do nothing.
void warmUpCaches();
// The same work a piece at a time: does the next piece and says whether any is left.
bool warmUpNextPiece();
// The same work from the event loop, a piece each turn while context lives, so that input in the meantime waits at
// most for one piece.
void warmUpWhileIdle(QObject* context);
// Whether all of the warm-up has run.
bool cachesWarmedUp();

}  // namespace shell
