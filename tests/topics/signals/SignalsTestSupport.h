// Opening signal-circuit pages through the contents, entering values as the user does, reading drawings.
#pragma once

#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"
#include "support/Fixture.h"

#include <QStringList>

namespace signalstest {

// The contents position of a window's page, or 0 when it has none.
inline int positionOf(const QString& window, int page) {
    for (int p = contents::ListFirstPosition; p <= contents::ListLastPosition; ++p) {
        const auto t = contents::resolvePosition(p);
        if (t.kind == contents::TargetKind::Topic && t.window == window && t.page == page) return p;
    }
    return 0;
}

// Chooses the page in the contents, as a click on its node does, and returns the window it opened.
template <class W>
W* openPage(const QString& window, int page) {
    const int position = positionOf(window, page);
    if (position == 0) return nullptr;
    bool blank = false;
    contents::CurrentPosition = position;
    contents::Contents(position, blank);
    if (blank) return nullptr;
    contents::setUpCurrentForm();
    return dynamic_cast<W*>(shell::CurrentForm);
}

// Every text drawn on a picture since it was last cleared.
inline QStringList texts(const picture::PictureBox* pic) {
    QStringList out;
    if (!pic) return out;
    for (const picture::DrawOp* op : pic->texts()) out << op->text;
    return out;
}

// The four paragraphs of the notes window, in order.
inline QStringList theoryParagraphs() {
    return {shell::TheoryText1, shell::TheoryText2, shell::TheoryText3, shell::TheoryText4};
}

// The value buttons a page shows, each as its caption, "=" and its label's text.
inline QStringList shownValueButtons(const shell::TopicWindow* w) {
    QStringList out;
    for (size_t i = 0; i < w->SelectButton.size() && i < w->InputLabel.size(); ++i)
        if (!w->SelectButton[i]->isHidden()) out << w->SelectButton[i]->text() + "=" + w->InputLabel[i]->caption();
    return out;
}

inline bool enter(shell::TopicWindow* w, int index, const QString& value) {
    if (!w || index < 0 || index >= int(w->SelectButton.size())) return false;
    return testsupport::enterThroughValueEntry(w->SelectButton[size_t(index)], value);
}

}  // namespace signalstest
