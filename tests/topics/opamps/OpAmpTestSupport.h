// Opening op-amp pages through the contents, entering values as the user does, reading what a picture holds.
#pragma once

#include <QtTest>

#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"
#include "support/Fixture.h"

#include <QStringList>

namespace opamptest {

// Chooses a page of the window's contents group, as a click on its node does, and returns the window shown.
template <class W>
W* openPage(const QString& window, int page) {
    for (int g = 1; g <= contents::GroupCount; ++g) {
        if (contents::groupWindow(g) != window) continue;
        const int position = contents::TopicFirst(g) + page;
        bool blank = false;
        contents::CurrentPosition = position;
        contents::Contents(position, blank);
        if (blank) return nullptr;
        contents::setUpCurrentForm();
        return dynamic_cast<W*>(shell::CurrentForm);
    }
    return nullptr;
}

// Every text drawn on a picture since it was last cleared.
inline QStringList texts(const picture::PictureBox* pic) {
    QStringList out;
    if (!pic) return out;
    for (const picture::DrawOp* op : pic->texts()) out << op->text;
    return out;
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

// Every text of the list is among the picture's texts.
inline bool showsAll(const picture::PictureBox* pic, const QStringList& wanted, QString* missing) {
    const QStringList drawn = texts(pic);
    for (const QString& t : wanted)
        if (!drawn.contains(t)) {
            *missing = t + QStringLiteral(" not in ") + drawn.join(QStringLiteral(" | "));
            return false;
        }
    return true;
}

}  // namespace opamptest

#define VERIFY_SHOWS_ALL(picture, ...)                                                   \
    do {                                                                                 \
        QString missing_;                                                                \
        QVERIFY2(opamptest::showsAll(picture, __VA_ARGS__, &missing_), qPrintable(missing_)); \
    } while (0)
