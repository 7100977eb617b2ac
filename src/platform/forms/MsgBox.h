// The one message-box service of the program; tests replace it with a responder that records and answers.
#pragma once

#include <QString>
#include <functional>

namespace forms {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The title a box gets when the caller gives none.
QString defaultMsgBoxTitle();

// Shows a modal box (or asks the responder) and returns the button pressed.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});

using MsgBoxResponder = std::function<int(const QString& prompt, int buttons, const QString& title)>;
// Installs a responder in place of real boxes; an empty one restores real boxes.
void setMsgBoxResponder(MsgBoxResponder responder);
// True while a message box (real or answered by the responder) is being shown.
bool msgBoxShowing();

// A one-line text prompt, as the classic InputBox; tests answer it through the responder below.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});
using InputBoxResponder = std::function<QString(const QString& prompt, const QString& title, const QString& defaultText)>;
void setInputBoxResponder(InputBoxResponder responder);

}  // namespace forms
