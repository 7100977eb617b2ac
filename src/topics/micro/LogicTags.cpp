// The shared drawing pieces of the microprocessor pages, each skipping on failure as a page statement does.
#include "topics/micro/LogicTags.h"

#include "drawing/Text.h"
#include "topics/kit/Statements.h"

#include <QString>

namespace topics::micro {

void readWriteLabel(int x, int y, int colour) {
    const int width = kit::text(x, y, QStringLiteral("R/"), colour);
    kit::text(x + width, y, QStringLiteral("W"), colour, 8, false, drawing::Overbar);
}

void shadowedBox(int x, int y, int width, int height, int colour, int outline) {
    kit::box(0, x, y, width, height, colour, QStringLiteral("BFS"));
    if (outline >= 0) kit::box(x, y, width, height, outline, false);
}

}  // namespace topics::micro
