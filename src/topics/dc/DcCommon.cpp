// The value panel of the DC topic windows.
#include "topics/dc/DcCommon.h"
#include "topics/kit/Controls.h"

#include "platform/picture/PictureBox.h"

namespace topics::dc {

void layOutDcPanel(shell::TopicWindow& window) {
    // Value buttons 1440 twips apart, each label under its button; triggers in the lower row from the right.
    static const kit::PanelPlace kTriggers[] = {
        {9000, 600, 1455, 375}, {7560, 600, 1455, 375}, {6120, 600, 1455, 375}, {4680, 600, 1455, 375}};
    kit::layOutValuePanel(window, {.triggers = kTriggers});
}

}  // namespace topics::dc
