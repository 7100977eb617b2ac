// Value entry: the state a value button and its label share with the value-entry dialog, and how windows use it.
#pragma once

#include "platform/forms/Form.h"
#include "values/InputKinds.h"
#include "values/LimitInput.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

namespace values {

// The value label that receives the next entered value. A value button's click sets it to its own InputLabel
// before calling OpenInputForm; it becomes null by itself when that window closes.
extern QPointer<forms::ValueLabel> CurrentInputLabel;
// The kind of the next entry ("Resistance.", "Positive Decimal No.", ...). The click sets it, then passes it to
// OpenInputForm; a window's LimitInput calls format their message with it.
extern QString CurrentInputKind;
// While set, every value label's change handler returns at once. A window sets it in its load handler, around
// the body of a value button's click and at the end of results; it clears it at the start of results and once
// the dialog is open. Cancel and deactivation of the dialog set it.
extern bool InputLatch;
// The index of the last value pair the page uses (-1 none, 0 to 9). Proc_1 sets it just before ShowInputs,
// which consumes it and leaves 0.
extern int LastInputIndex;

// Shows SelectButton(0..LastInputIndex) and InputLabel(0..LastInputIndex) of the window, hides the rest of the
// first count pairs, then sets LastInputIndex to 0. Controls the window lacks are skipped. Call from Proc_1 with
// the number of SelectButton controls the window owns (topic windows get this from finishProc1).
void ShowInputs(forms::Form* window, int count);

// Opens the value-entry dialog for the kind, its frame captioned with the caption of SelectButton(index) of the
// window that owns CurrentInputLabel. A value button's click calls it after setting InputLatch, CurrentInputLabel
// and CurrentInputKind: InputLatch = true; CurrentInputLabel = InputLabel[i]; CurrentInputKind = kind;
// OpenInputForm(CurrentInputKind, i); InputLatch = false.
void OpenInputForm(const QString& kind, int index);
// The same for windows whose value buttons are not a SelectButton array: the frame gets this caption.
void OpenInputFormCaptioned(const QString& frameCaption, const QString& kind);

// The dialog's entry while it is open, "" once it has closed: the entered value in the kind's base unit (farads
// for "Capacitance."), after OK's corrections. A label's InputLabel_Change reads it (it runs inside OK, while the
// dialog is still open): myValue = double(vb::Val(values::InputValueText())); the microprocessor windows take the
// text itself as hexadecimal digits.
QString InputValueText();
// vb::Val of InputValueText(): the leading-number value a change handler stores.
double InputValueNumber();
// Whether the dialog is open.
bool InputFormOpen();

// The target LimitInput writes to: it sets InputLatch and rewrites CurrentInputLabel (nothing once that label's
// window has closed).
InputTarget currentInputTarget();
// LimitInput for a value just entered: the kind is CurrentInputKind and the target currentInputTarget().
// A change handler calls it after storing the value: values::LimitInput(myValue, 100, -1);
void LimitInput(double& value, double limit, int mode);
void LimitInput(int16_t& value, double limit, int mode);

// Registers the dialog under the name "InputForm".
void registerValueEntryWindows(forms::FormRegistry& registry);
// Run when the dialog loads and unloads; the application counts it in NonTopicFormCount through these.
void setInputFormLoadHooks(std::function<void()> onLoad, std::function<void()> onUnload);

// Start-of-run state of the shared variables above (tests).
void resetValueEntry();

}  // namespace values
