// Opening signal-circuit pages through the contents, entering values as the user does, reading drawings.
#pragma once

#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"
#include "support/Fixture.h"
#include "support/TopicPages.h"

#include <QStringList>

namespace signalstest {

using testsupport::openPage;
using testsupport::positionOf;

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
