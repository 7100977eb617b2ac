// The frame of the computing windows whose pages are click-over pictures.
#include "topics/computing/ClickOverWindow.h"

#include "drawing/Context.h"
#include "drawing/Text.h"
#include "shell/Framework.h"
#include "topics/kit/Statements.h"

namespace topics::computing {

ClickOverWindow::ClickOverWindow(const kit::Frame& frame, std::span<const kit::Page> pages,
                                 std::span<const kit::TheoryNotes> notes)
    : KitWindow(frame), pages_(pages), notes_(notes) {}

bool ClickOverWindow::stepped(int page) const {
    return page >= 0 && page < int(pages_.size()) && pages_[size_t(page)].triggers.captions[0] != nullptr;
}

void ClickOverWindow::TheoryButton() {
    showPageTheory(notes_);
}

void ClickOverWindow::Picture1_MouseDown(int, int, double x, double y) {
    // Every button and shift state alike.
    drawing::YScale = 1.28;
    shell::hideWindow(QStringLiteral("Theory"));
    kit::showSpots(spots(page(), ViewStep), double(x), double(y), kit::OpenSpotText::Keep);
}

void ClickOverWindow::presetDefaults(int) {
    ViewStep = 0;
}

void ClickOverWindow::setUpPage(int page) {
    const bool withPanel = stepped(page);
    if (Panel3D1) Panel3D1->setVisible(withPanel);
    if (Picture1) Picture1->setPixelHeight(withPanel ? 409 : 489);
}

void ClickOverWindow::createOwnControls(QWidget*) {
    kit::layOutRowPanel(*this);
}

void ClickOverWindow::captionTrigger(const char* caption) {
    if (QPushButton* b = trigger(0)) b->setText(QString::fromUtf8(caption));
}

void ClickOverWindow::clickOverTip() {
    if (Picture1) Picture1->setToolTipText(QString::fromUtf8(kClickOverTip));
}

void underlinedHeading(int x, int y, const char* s, int colour, int size) {
    kit::text(x, y, QString::fromUtf8(s), colour, size, true, drawing::Underlined);
}

}  // namespace topics::computing
