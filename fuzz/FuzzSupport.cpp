// A headless application for the fuzz targets that need one.
#include "FuzzSupport.h"

#include <QApplication>

namespace fuzz {

void ensureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

}  // namespace fuzz
