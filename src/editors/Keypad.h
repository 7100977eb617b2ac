// The editors' on-screen keypad as data, and the text building every keypad shares (no widgets).
#pragma once

#include <QString>
#include <vector>

namespace editors {

// What a key does beyond appending its text.
enum class KeyRole {
    Insert,    // appends its text
    Sign,      // " + " or " - ": its sign alone while an exponent is pending, else its text
    Exponent,  // appends "E" and sets ExponentPending
    Space,     // appends one blank
    Clear,     // empties the expression and clears ExponentPending
    Delete,    // drops the last character
    Cut,       // the window cuts the edit line's selection
    Copy,      // the window copies the edit line's selection
    Paste,     // the window pastes its copy buffer
    Window,    // the window acts on it alone (the graph editor's "Edit" keys)
};

// One key: its index in the Digits array, caption, tool tip, inserted text (the caption when empty), place.
struct KeyDef {
    int index;
    QString caption;
    QString toolTip;
    int row;   // 1-based row of the keypad
    int left;  // twips inside the keypad's frame
    int width = 375;
    KeyRole role = KeyRole::Insert;
    QString text = {};

    QString inserted() const { return text.isEmpty() ? caption : text; }
};

// A keypad: its keys and the tops of its rows (twips inside the frame).
struct KeypadLayout {
    std::vector<KeyDef> keys;
    std::vector<int> rowTops;
    int keyHeight = 375;

    const KeyDef* key(int index) const;
    // One past the highest key index (the size of the Digits array).
    int digitCount() const;
};

// The expression a keypad builds, and what its window's own Cut and Copy took.
struct KeypadState {
    QString EditBuffer;
    bool ExponentPending = false;
    QString CopyBuffer;

    void clear() {
        EditBuffer.clear();
        ExponentPending = false;
    }
};

// Applies a key to the buffer; the Cut, Copy, Paste and Window keys leave it alone for their window to act on.
// Returns the key's role, so the window knows what else to do.
KeyRole pressKey(KeypadState& state, const KeyDef& key);

// The edit line after cutting [start, start + length): the text before the selection and the text after it.
QString textWithoutSelection(const QString& line, int start, int length);
// The edit line with inserted put in at start (a selection there stays behind it); caret receives the position
// just after the inserted text.
QString textWithInsertion(const QString& line, int start, const QString& inserted, int& caret);

}  // namespace editors
