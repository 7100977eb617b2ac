// The desktop test's view of the program: where its controls stand on the screen.
#pragma once

namespace app {

// When VOLTARUNE_WIDGET_MAP names a file, keeps writing there, five times a second, one line per visible named
// control, toolbar button and contents-tree row: name, then its left, top, width and height on the screen.
void startWidgetMapIfAsked();

}  // namespace app
