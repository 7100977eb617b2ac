// The value-entry dialog without widgets: entry, keypad, keyboard filter, multipliers and what OK hands over.
#pragma once

#include "values/InputKinds.h"

#include <QString>
#include <array>

namespace values {

// Whether a typed value is finite and within the entry range every value button accepts, ±3.4E+38.
bool withinEntryRange(double value);

class InputModel {
public:
    static constexpr int kKeyCount = 39;
    static constexpr int kPointKey = 16;
    static constexpr int kMinusKey = 17;
    static constexpr int kDeleteKey = 18;
    static constexpr int kMaxEntryLength = 15;  // what the user may type or click in; multipliers write in full
    static constexpr int kMultipliers = 3;

    // "0".."9", "A".."F", ".", "-", "Delete", "G".."K", "L".."Z".
    static QString keyCaption(int key);

    // Load state, then the frame caption and the kind, as opening the dialog does.
    void open(const QString& frameCaption, const QString& kind);
    // The multiplier set-up of a heading.
    void setHeading(const QString& kind);
    // What the dialog does each time it becomes active: the hint and the keypad keys of the heading.
    void activate();

    QString heading() const { return heading_; }
    QString frameCaption() const { return frameCaption_; }
    QString hint() const { return hint_; }
    const InputKindInfo* kind() const { return kind_; }
    // The characters the entry may hold: the kind's own limit (a 32-bit binary word is longer than a number).
    int maxLength() const { return kind_ ? kind_->maxLength : kMaxEntryLength; }
    // The entry box's text: the one source of truth for the value.
    QString entry() const { return entry_; }
    // The "Formatted Value" shown while entering.
    QString formatted() const { return formatted_; }
    double actualValue() const { return actual_; }
    double baseValue() const { return base_; }

    bool keyEnabled(int key) const;
    bool multipliersEnabled() const { return multipliersEnabled_; }
    // Whether the multiplier buttons are usable: not on load; any key of the entry makes them so, even one the
    // filter then refuses.
    void EnableMultipliers(bool enabled) { multipliersEnabled_ = enabled; }
    // Button 1 to 3.
    bool multiplierVisible(int button) const;
    QString multiplierCaption(int button) const;

    // Typing one character: what the entry box is to do with it.
    enum class KeyAction { Enter, Discard, Insert, Backspace };
    struct KeyOutcome {
        KeyAction action = KeyAction::Discard;
        QChar insert;  // the character the box inserts (letters upper-cased where the kind wants)
    };
    KeyOutcome keyPress(QChar c);
    // An edit the box made (a typed key, backspace, the delete key, a paste): from `before` to `after`. Returns
    // the entry to keep: characters the kind does not accept are dropped from what was inserted, and the length
    // limit applies to inserted text.
    QString acceptEdit(const QString& before, const QString& after) const;
    // The entry changed by the user: the value and the formatted value follow it.
    void entryEdited(const QString& text);
    // Typing at the end of the entry, as a box with its caret at the end would ('\b' backspace). Returns true when
    // the text held an Enter, which stops the typing there (the caller runs OK).
    bool typeText(const QString& text);

    // A keypad key; a disabled key does nothing.
    void pressKey(int key);
    // Multiplier button 1 to 3; a hidden or disabled button does nothing.
    void pressMultiplier(int button);

    // What OK does with the entry as it stands. An entry beyond single precision writes nothing.
    struct Acceptance {
        bool write = false;  // false: close without writing anything
        QString message;     // non-empty: shown titled "Input changed." before anything is written
        QString entry;       // the entry the window reads: base unit, corrected
        QString label;       // the text the value label receives
    };
    Acceptance accept() const;
    // Sets the entry as OK's corrections leave it.
    void setEntry(const QString& text) { entry_ = text; }

private:
    void reformat();
    void setFormattedFrom(double value, const QString& text);
    QString formatEntry(double value, const QString& text, bool* ok) const;
    bool acceptsTyped(QChar c) const;
    QChar converted(QChar c) const;

    QString heading_;
    QString frameCaption_;
    QString hint_;
    const InputKindInfo* kind_ = nullptr;
    QString entry_;
    QString formatted_;
    double actual_ = 0;
    double base_ = 0;
    bool multipliersEnabled_ = false;
    std::array<bool, kKeyCount> keys_{};
    std::array<bool, kMultipliers> multiplierVisible_{true, true, true};
    std::array<QString, kMultipliers> multiplierCaptions_;
};

// A text that is a number as a whole (blanks around it allowed): sign, digits, one point, an exponent.
bool isWholeNumber(const QString& text);

}  // namespace values
