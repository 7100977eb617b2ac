// The press on a PIC window's picture.
#include "topics/pic/PicPress.h"

#include "drawing/Context.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"

namespace topics::pic {

void beginPicturePress(shell::TopicWindow& window, int xOffset) {
    shell::hideWindow(QStringLiteral("SubText"));
    drawing::CurrentPicture = window.Picture1.data();
    drawing::XOffset = xOffset;
    drawing::YScale = kPicYScale;
}

}  // namespace topics::pic
