// The page checks every topic test uses: open a position or a window's page through the contents, enter a value as
// the user does, read the draw log and the labels, compare numbers, and say what a picture holds when a text is
// missing.
#pragma once

#include <QtTest>

#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"
#include "support/Fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <cmath>

namespace pagecheck {

// A text written in the source as UTF-8 (degree signs, superscripts, Greek letters).
inline QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Opens a contents position the way a click in the contents tree does and returns the topic window it shows.
inline shell::TopicWindow* openPosition(int position) {
    bool blank = false;
    contents::CurrentPosition = position;
    contents::Contents(position, blank);
    if (blank) return nullptr;
    contents::setUpCurrentForm();
    return dynamic_cast<shell::TopicWindow*>(shell::CurrentForm);
}

// The window shown for a page of the contents group that opens `window`, as a click in the tree opens it.
template <class W>
W* openPage(const QString& window, int page) {
    for (int g = 1; g <= contents::GroupCount; ++g)
        if (contents::groupWindow(g) == window) return dynamic_cast<W*>(openPosition(contents::TopicFirst(g) + page));
    return nullptr;
}

// Opens a window by its registered name at the page stored in its topic entry, as a caller does.
template <class W>
W* openNamed(const QString& name, int topicNumber, int page) {
    shell::TopicPage(topicNumber) = page;
    auto* w = dynamic_cast<W*>(forms::FormRegistry::instance().form(name));
    if (!w) return nullptr;
    shell::CurrentForm = w;
    w->Proc_1();
    return w;
}

// The captions of the page buttons shown and enabled, in order.
inline QStringList enabledTriggers(const shell::TopicWindow* w) {
    QStringList out;
    for (const auto& t : w->Trigger)
        if (t && !t->isHidden() && t->isEnabled()) out << t->text();
    return out;
}

// The first contents position of a window's group (0 when no group opens it).
inline int firstPosition(const char* window) {
    for (int g = 1; g <= contents::GroupCount; ++g)
        if (contents::groupWindow(g) == QLatin1String(window)) return contents::TopicFirst(g);
    return 0;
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

// Whether the picture shows the text whole, or a text containing part.
inline bool shows(const picture::PictureBox* p, const QString& text) {
    return findText(p, text) != nullptr;
}
inline bool showsPart(const picture::PictureBox* p, const QString& part) {
    for (const QString& t : texts(p))
        if (t.contains(part)) return true;
    return false;
}

// Every text of the picture, for a failure message.
inline QString joined(const picture::PictureBox* p) {
    return texts(p).join(QStringLiteral(" | "));
}

// Empty when every expected text is drawn; otherwise the missing text and what was drawn.
inline QString missingOf(const picture::PictureBox* p, const QStringList& expected) {
    const QStringList drawn = texts(p);
    for (const QString& t : expected)
        if (!drawn.contains(t)) return t + QStringLiteral(" in ") + drawn.join(u'|');
    return {};
}

inline bool near(double actual, double expected, double tolerance) {
    return std::fabs(actual - expected) <= tolerance;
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

// The page at a contents position after one value entered on button index (or several, "0.4653|38.9", on it and
// the buttons after it): the first wanted text its calculations box does not show, with the texts it does (empty
// when it shows every one).
inline QString missingAfterEntry(int position, int index, const QString& entry, const QStringList& wanted) {
    shell::TopicWindow* w = openPosition(position);
    if (!w) return QStringLiteral("position %1 did not open").arg(position);
    const QStringList entries = entry.split(u'|');
    for (int k = 0; k < entries.size(); ++k)
        if (!enterValue(w, index + k, entries[k])) return QStringLiteral("the entry %1 was not taken").arg(entries[k]);
    const QStringList calc = texts(w->Calcbox);
    for (const QString& t : wanted)
        if (!calc.contains(t)) return t + QStringLiteral(" in ") + calc.join(u'|');
    return QString();
}

// A worked-lines-at-an-entry table's columns: the position, the value button, the entry and the calculation texts.
inline void workedLinesColumns() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("calculationTexts");
}
// Its check for the current row: every text stands in the calculation box after the entry.
inline void verifyWorkedLinesAtAnEntry() {
    QFETCH(int, position);
    QFETCH(int, button);
    QFETCH(QString, entry);
    QFETCH(QStringList, calculationTexts);
    testsupport::ShellFixture fx(true);
    const QString missing = missingAfterEntry(position, button, entry, calculationTexts);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

// Clicks value button index and types value into the value-entry dialog key by key, then presses OK.
inline bool typeValue(shell::TopicWindow* w, int index, const QString& value) {
    if (!w || index < 0 || index >= int(w->SelectButton.size())) return false;
    return testsupport::enterThroughValueEntry(w->SelectButton[size_t(index)], value);
}

// The value buttons a page shows, each as its caption, "=" and its label's text.
inline QStringList shownValueButtons(const shell::TopicWindow* w) {
    QStringList out;
    for (size_t i = 0; i < w->SelectButton.size() && i < w->InputLabel.size(); ++i)
        if (!w->SelectButton[i]->isHidden()) out << w->SelectButton[i]->text() + "=" + w->InputLabel[i]->caption();
    return out;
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

// Types entry on value button `button`; its label then reads label, and message (empty for none) is the only
// message box shown, titled "Input range limited.".
inline void verifyLimitedEntry(testsupport::ShellFixture& fx, shell::TopicWindow* w, int button, const QString& entry,
                               const QString& label, const QString& message) {
    QVERIFY(w);
    QVERIFY(typeValue(w, button, entry));
    QCOMPARE(w->InputLabel[size_t(button)]->caption(), label);
    if (message.isEmpty()) {
        QVERIFY(fx.boxes.empty());
        return;
    }
    QCOMPARE(int(fx.boxes.size()), 1);
    QCOMPARE(fx.boxes[0].title, QStringLiteral("Input range limited."));
    QCOMPARE(fx.boxes[0].prompt, message);
}

}  // namespace pagecheck

#define VERIFY_SHOWS(picture, text) \
    QVERIFY2(pagecheck::shows(picture, text), qPrintable(QString(text) + " in " + pagecheck::joined(picture)))

// Every text of the list is drawn on the picture.
#define VERIFY_SHOWS_ALL(picture, ...)                                       \
    do {                                                                     \
        const QString missing_ = pagecheck::missingOf(picture, __VA_ARGS__); \
        QVERIFY2(missing_.isEmpty(), qPrintable(missing_));                  \
    } while (0)
