// The text building of the editors' keypads.
#include "editors/Keypad.h"

#include <algorithm>

namespace editors {

const KeyDef* KeypadLayout::key(int index) const {
    for (const KeyDef& k : keys)
        if (k.index == index) return &k;
    return nullptr;
}

int KeypadLayout::digitCount() const {
    int n = 0;
    for (const KeyDef& k : keys) n = std::max(n, k.index + 1);
    return n;
}

KeyRole pressKey(KeypadState& state, const KeyDef& key) {
    switch (key.role) {
        case KeyRole::Insert:
            state.EditBuffer += key.inserted();
            break;
        case KeyRole::Sign:
            if (state.ExponentPending) {
                state.EditBuffer += key.inserted().trimmed();
                state.ExponentPending = false;
            } else {
                state.EditBuffer += key.inserted();
            }
            break;
        case KeyRole::Exponent:
            state.EditBuffer += QStringLiteral("E");
            state.ExponentPending = true;
            break;
        case KeyRole::Space:
            state.EditBuffer += u' ';
            break;
        case KeyRole::Clear:
            state.clear();
            break;
        case KeyRole::Delete:
            state.EditBuffer.chop(1);
            break;
        case KeyRole::Cut:
        case KeyRole::Copy:
        case KeyRole::Paste:
        case KeyRole::Window:
            break;
    }
    return key.role;
}

QString textWithoutSelection(const QString& line, int start, int length) {
    start = std::clamp(start, 0, int(line.size()));
    length = std::clamp(length, 0, int(line.size()) - start);
    return line.left(start) + line.mid(start + length);
}

QString textWithInsertion(const QString& line, int start, const QString& inserted, int& caret) {
    start = std::clamp(start, 0, int(line.size()));
    caret = start + int(inserted.size());
    return line.left(start) + inserted + line.mid(start);
}

}  // namespace editors
