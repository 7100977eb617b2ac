// Helpers for the reactive-component window tests: open a page through the contents, enter a value, read the log.
#pragma once

#include <QtTest>

#include "contents/Dispatch.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"
#include "support/Fixture.h"

#include <QAbstractButton>

namespace reactivetest {

// Opens a contents position the way a click in the contents tree does and returns the topic window it shows.
inline shell::TopicWindow* openPosition(int position) {
    bool blank = false;
    contents::CurrentPosition = position;
    contents::Contents(position, blank);
    if (blank) return nullptr;
    contents::setUpCurrentForm();
    return dynamic_cast<shell::TopicWindow*>(shell::CurrentForm);
}

inline QStringList texts(const picture::PictureBox* p) {
    QStringList out;
    if (!p) return out;
    for (const picture::DrawOp* op : p->texts()) out << op->text;
    return out;
}

inline const picture::DrawOp* findText(const picture::PictureBox* p, const QString& text) {
    if (!p) return nullptr;
    for (const picture::DrawOp* op : p->texts())
        if (op->text == text) return op;
    return nullptr;
}

// The points drawn in one colour.
inline std::vector<QPointF> points(const picture::PictureBox* p, const QColor& colour) {
    std::vector<QPointF> out;
    for (const picture::DrawOp& op : p->drawLog())
        if (op.kind == picture::DrawOp::Point && op.colour == colour) out.push_back(op.p1);
    return out;
}

inline bool enterValue(shell::TopicWindow* w, int index, const QString& value) {
    if (!w || index >= int(w->SelectButton.size()) || !w->SelectButton[size_t(index)]) return false;
    return testsupport::enterThroughValueEntry(w->SelectButton[size_t(index)], value);
}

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

inline QStringList visibleTriggers(const shell::TopicWindow* w) {
    QStringList out;
    for (const auto& b : w->Trigger)
        if (b && !b->isHidden() && b->isEnabled()) out << b->text();
    return out;
}

// Every text of the picture and calculations box contains each expected text as a whole.
inline bool hasAll(const QStringList& drawn, const QStringList& expected, QString& missing) {
    for (const QString& t : expected)
        if (!drawn.contains(t)) {
            missing = t + QStringLiteral(" in ") + drawn.join(u'|');
            return false;
        }
    return true;
}

}  // namespace reactivetest
