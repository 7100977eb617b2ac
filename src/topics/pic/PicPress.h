// The press on a PIC window's picture: what every hot-spot test of these windows starts from.
#pragma once

namespace shell {
class TopicWindow;
}

namespace topics::pic {

// The y scale every PIC page is drawn and pressed with.
inline constexpr double kPicYScale = 1.28;

// Hides the hot-spot text and makes the window's own picture current with the x offset of its page on show and
// the PIC y scale, so the rows tested next are measured against what this window drew, whatever another window
// left in force.
void beginPicturePress(shell::TopicWindow& window, int xOffset);

}  // namespace topics::pic
