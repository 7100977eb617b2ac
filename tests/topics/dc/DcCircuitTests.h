// Helpers for the DC circuit window tests: open a page through the contents, enter a value, read the draw log.
#pragma once

#include <QtTest>

#include "contents/Dispatch.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace dctest {

// Opens a contents position the way a click in the contents tree does and returns the topic window it shows.
inline shell::TopicWindow* openPosition(int position) {
    bool blank = false;
    contents::CurrentPosition = position;
    contents::Contents(position, blank);
    if (blank) return nullptr;
    contents::setUpCurrentForm();
    return dynamic_cast<shell::TopicWindow*>(shell::CurrentForm);
}

// Every text drawn on a picture since it was last cleared.
inline QStringList texts(const picture::PictureBox* p) {
    QStringList out;
    if (!p) return out;
    for (const picture::DrawOp* op : p->texts()) out << op->text;
    return out;
}

// The first text op with exactly this text, or null.
inline const picture::DrawOp* findText(const picture::PictureBox* p, const QString& text) {
    if (!p) return nullptr;
    for (const picture::DrawOp* op : p->texts())
        if (op->text == text) return op;
    return nullptr;
}

// Clicks value button index, types value into the value-entry dialog and presses OK, as the user would.
inline bool enterValue(shell::TopicWindow* w, int index, const QString& value) {
    if (!w || index >= int(w->SelectButton.size()) || !w->SelectButton[size_t(index)]) return false;
    w->SelectButton[size_t(index)]->click();
    forms::Form* entry = forms::FormRegistry::instance().existing(QStringLiteral("InputForm"));
    if (!entry || !entry->isLoaded()) return false;
    auto* box = entry->control<QLineEdit>(QStringLiteral("ActualValue"));
    auto* ok = entry->control<QAbstractButton>(QStringLiteral("OKButton"));
    if (!box || !ok) return false;
    box->setText(value);
    ok->click();
    return true;
}

// Captions of the visible value buttons, and the texts of their labels.
inline QStringList visibleButtons(const shell::TopicWindow* w) {
    QStringList out;
    for (const auto& b : w->SelectButton)
        if (b && !b->isHidden()) out << b->text();
    return out;
}

inline QStringList visibleLabels(const shell::TopicWindow* w) {
    QStringList out;
    for (const auto& l : w->InputLabel)
        if (l && !l->isHidden()) out << l->caption();
    return out;
}

}  // namespace dctest
