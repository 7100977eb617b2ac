// Clamping an entered value to the range its window can use, with the message and the value label rewrite.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace values {

// The value-entry state LimitInput writes back to. Each part may be empty and is then skipped; setCaption must
// do nothing once the label's window has closed.
struct InputTarget {
    std::function<void()> setInputLatch;             // sets InputLatch so the rewrite runs no change handler
    std::function<void(const QString&)> setCaption;  // the caption of CurrentInputLabel
};

// The rule of a LimitMode (-1 to 4; -1 and 1 are one rule): no value when the value passes, else the corrected
// value. Another mode, or a value or limit that is not a number, raises InvalidCall.
std::optional<double> limitedValue(double value, double limit, int mode);

// The message text of a mode before the value text; empty for mode 4, which shows no message.
QString limitPhrase(int mode);

// A value in the text of its input kind ("Voltage." gives -12V); an unknown kind gives the value's GeneralText.
QString InputKindText(const QString& kind, double value);

// Corrects the value in place when it breaks the mode's rule, then sets the latch, tells the user (titled
// "Input range limited.") and rewrites the label with the corrected value in the text of `kind`.
void LimitInput(double& value, double limit, int mode, const QString& kind, const InputTarget& target);
// A 16-bit variable takes the corrected value rounded; one beyond 16 bits raises Overflow and stays unchanged.
void LimitInput(int16_t& value, double limit, int mode, const QString& kind, const InputTarget& target);

}  // namespace values
