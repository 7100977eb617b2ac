// Work done once while the program is idle after start-up, so that no window's first opening pays for it.
#pragma once

namespace shell {

// Loads the controls' fonts with their glyphs at every position a line of text can place them, and lays out and
// paints a first chart, on a picture nobody sees. Runs once; later calls do nothing.
void warmUpCaches();
// Whether warmUpCaches has run.
bool cachesWarmedUp();

}  // namespace shell
