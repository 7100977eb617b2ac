// The main window's first moments on the screen.
#pragma once

class QWidget;

namespace app {

// Has the window system fill the window with its background colour wherever the window has not painted yet: from
// its first map, and over any part of it uncovered before the program repaints it. Under X11 a window otherwise
// shows black (or what lay under it) until its first frame, which a window composited through OpenGL makes late.
// Elsewhere it does nothing. Makes the window's native window, so it runs just before the window is first shown.
void showBackgroundFromFirstMap(QWidget& window);

}  // namespace app
