// Drawing over a page in place, outside its redraw: the window's picture at the page's offset and scale, and the
// drawing context put back as it was found.
#pragma once

#include "drawing/Context.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"

#include <QPointer>

namespace topics::micro {

class InPlace {
public:
    InPlace(shell::TopicWindow& window, int xOffset, double yScale) {
        shell::CurrentForm = &window;
        drawing::CurrentPicture = window.Picture1.data();
        drawing::XOffset = xOffset;
        drawing::YScale = yScale;
    }
    ~InPlace() {
        drawing::CurrentPicture = picture_;
        drawing::XOffset = xOffset_;
        drawing::YScale = yScale_;
        shell::CurrentForm = form_;
    }
    InPlace(const InPlace&) = delete;
    InPlace& operator=(const InPlace&) = delete;

private:
    QPointer<picture::PictureBox> picture_ = drawing::CurrentPicture;
    int xOffset_ = drawing::XOffset;
    double yScale_ = drawing::YScale;
    forms::Form* form_ = shell::CurrentForm;
};

}  // namespace topics::micro
