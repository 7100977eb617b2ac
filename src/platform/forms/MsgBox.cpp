// Message boxes and input boxes, real or answered by a test responder.
#include "platform/forms/MsgBox.h"
#include "platform/forms/MsgBoxWatch.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace forms {

namespace {
MsgBoxResponder msgResponder;
InputBoxResponder inputResponder;
int showing = 0;
std::function<void(const QString&)> nextBoxLook;

struct ShowingScope {
    ShowingScope() { ++showing; }
    ~ShowingScope() { --showing; }
};
}  // namespace

QString defaultMsgBoxTitle() { return QStringLiteral("Voltarune"); }

void setMsgBoxResponder(MsgBoxResponder responder) { msgResponder = std::move(responder); }
void setInputBoxResponder(InputBoxResponder responder) { inputResponder = std::move(responder); }
bool msgBoxShowing() { return showing > 0; }
void beforeNextMsgBox(std::function<void(const QString& title)> look) { nextBoxLook = std::move(look); }

int MsgBox(const QString& prompt, int buttons, const QString& title) {
    const QString shownTitle = title.isEmpty() ? defaultMsgBoxTitle() : title;
    if (nextBoxLook) std::exchange(nextBoxLook, nullptr)(shownTitle);
    ShowingScope scope;
    if (msgResponder) return msgResponder(prompt, buttons, shownTitle);

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(shownTitle);
    box.setText(prompt);
    switch (buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Choice { QMessageBox::StandardButton button; int result; };
    std::vector<Choice> choices;
    switch (buttons & 0x0F) {
    case vbOKCancel: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbYesNo: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: choices = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const auto& c : choices) set |= c.button;
    box.setStandardButtons(set);
    box.setDefaultButton(choices.front().button);
    // A box at least as wide as its title with the frame's icon and buttons beside it, so the window manager
    // does not cut the title; the frame's font is usually a little larger and bolder than the box's.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
        const int width = QFontMetrics(titleFont).horizontalAdvance(shownTitle) + 140;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    const int pressed = box.exec();
    for (const auto& c : choices)
        if (c.button == pressed) return c.result;
    // Closing the box with Escape or its frame answers Cancel where there is one, else the first button.
    for (const auto& c : choices)
        if (c.result == vbCancel) return vbCancel;
    return choices.front().result;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const QString shownTitle = title.isEmpty() ? defaultMsgBoxTitle() : title;
    ShowingScope scope;
    if (inputResponder) return inputResponder(prompt, shownTitle, defaultText);
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), shownTitle, prompt, QLineEdit::Normal,
                                               defaultText, &ok);
    return ok ? text : QString();
}

}  // namespace forms
