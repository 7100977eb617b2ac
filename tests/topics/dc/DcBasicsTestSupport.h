// Opening DC basics pages through the contents, entering values through the value-entry dialog, reading drawings.
#pragma once

#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"
#include "support/PageChecks.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>

namespace dcbasics {

// Contents groups of the windows.
constexpr int ConductorGroup = 1, BasicElectronicsGroup = 2, ResistorValueTestGroup = 3, SwitchTypesGroup = 5,
              VariableVoltagesGroup = 6;

template <class W>
W* openPage(int group, int page) {
    const int position = contents::TopicFirst(group) + page;
    bool blank = false;
    contents::CurrentPosition = position;
    contents::Contents(position, blank);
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

// Clicks value button index, types the value into the dialog and presses OK.
inline bool enter(shell::TopicWindow* w, int index, const QString& value) {
    return pagecheck::enterValue(w, index, value);
}

}  // namespace dcbasics
