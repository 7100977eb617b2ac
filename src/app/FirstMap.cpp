// The X server paints the window's background itself, so the window never shows black before its first frame.
#include "app/FirstMap.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#ifdef VOLTARUNE_HAS_XCB
#include <xcb/xcb.h>
#endif

namespace app {

void showBackgroundFromFirstMap(QWidget& window) {
#ifdef VOLTARUNE_HAS_XCB
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    // The toolkit makes its windows with no background, so the server leaves a new window's contents alone.
    const auto id = xcb_window_t(window.winId());
    const QColor colour = window.palette().color(QPalette::Window);
    // A pixel of a true-colour visual; the alpha byte is ignored where the visual has none.
    const uint32_t pixel = 0xff000000u | uint32_t(colour.rgb() & 0xffffffu);
    xcb_change_window_attributes(x11->connection(), id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(x11->connection());
#else
    (void)window;
#endif
}

}  // namespace app
