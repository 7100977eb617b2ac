// The 41 input kinds of the value-entry dialog as one table: multiplier buttons, formatter, corrections, keys.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace values {

// What a kind does with the three multiplier buttons.
enum class MultiplierButtons {
    Captioned,       // the buttons the kind names are shown with their captions; the rest are hidden
    HiddenCleared,   // all three hidden, captions emptied
    HiddenAsTheyAre  // all three hidden, captions left as they were
};

// The current entry as the formatters see it: its leading-number value and its text.
struct EntryValue {
    double value = 0;
    QString text;
};

using KindFormatter = QString (*)(const EntryValue& entry);

struct InputKindInfo {
    QString name;  // the heading text, compared exactly
    MultiplierButtons buttons = MultiplierButtons::Captioned;
    int buttonCount = 0;                     // how many captioned buttons (2 or 3) for Captioned
    std::array<QString, 3> captions;         // multiplier button captions
    std::array<double, 3> factors{1, 1, 1};  // what each button multiplies by
    bool compounding = false;                // buttons 2 and 3 multiply the current value, not the entered one
    KindFormatter format = nullptr;          // the formatted value of an entry
    bool textFormatter = false;              // formats the entry's text, not a number
    double handOverScale = 1;                // the entry times this is what the window receives
    QString zeroMessage;                     // non-empty: a zero entry becomes 1 with this message
    std::optional<double> upperLimit;        // angles: at most this
    std::optional<double> lowerLimit;        // angles: at least this
    QString keypadEnable;                    // keypad key captions enabled beyond the load state
    QString keypadDisable;                   // keypad key captions disabled
    bool keypadAll = false;                  // every key of the keypad enabled
    bool minusKeyAppends = false;            // the keypad's "-" appends a minus instead of changing the sign
    QString keyboard;                        // characters typing may add (backspace is always accepted)
    bool upperCaseLetters = false;           // typed letters go into the entry in upper case
    QString hint;                            // the dialog's hint line
    int maxLength = 15;                      // the characters the user may type or click in
};

// The table of the 41 kinds, in a fixed order.
const std::vector<InputKindInfo>& inputKinds();
int inputKindCount();
// The kind with this heading; null for a heading that is not one of the 41.
const InputKindInfo* findInputKind(const QString& name);
// The characters typing accepts under a heading that is not a kind.
QString defaultKeyboardCharacters();

// The text of the zero-value messages' second paragraph, and the title of their box.
QString inputChangedTitle();
QString changingValuesNote();

}  // namespace values
