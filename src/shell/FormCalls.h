// Reaching a window's public procedures by name, whatever kind of window it is.
#pragma once

#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"

namespace shell {

// Run the window's Proc_1, results or TheoryButton. Topic windows and calculators are reached directly; any other
// window is reached through an invokable method of that name. A null window, or one without the procedure, raises
// a VbError for the caller's trap.
void callProc1(forms::Form* form);
void callResults(forms::Form* form);
void callTheoryButton(forms::Form* form);

// The window's Picture1; raises ObjectRequired when it has none.
picture::PictureBox& pictureOf(forms::Form* form);
// The window's Calcbox; raises ObjectRequired when it has none.
picture::PictureBox& calcboxOf(forms::Form* form);
// The stored page of a topic window (its TopicPage entry); raises ObjectRequired for any other window.
int storedPageOf(forms::Form* form);

}  // namespace shell
