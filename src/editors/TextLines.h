// A plain text kept as its lines: a cursor and an anchor, the edits and moves of a text editor, and their undo.
#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <compare>
#include <optional>
#include <utility>
#include <vector>

namespace editors {

// A place between two characters of a line; column 0 is before the line's first character.
struct TextPosition {
    int line = 0;
    int column = 0;
    friend auto operator<=>(const TextPosition&, const TextPosition&) = default;
};

// The lines are held apart, so a text of a million lines is a million short strings: reading one in, painting
// the few in view and typing into one never walk the others. Offsets into the whole text (lines joined with "\n")
// are worked out on request, line by line.
class TextLines {
public:
    enum class Move { NextCharacter, PreviousCharacter, NextWord, PreviousWord, StartOfLine, EndOfLine, Start, End };
    // How an edit joins the undo history: each key typed, each Backspace and each Delete in a row make one step
    // with those before it, as long as the cursor has not been moved in between.
    enum class EditKind { Other, Typing, Backspace, Delete };
    // The lines an edit touched, as they are numbered after it.
    struct LineRange {
        int first = 0;
        int last = 0;
    };
    // What an edit, undo or redo replaced: the text from "from" on, removed characters long, became the text
    // between from and to.
    struct Edit {
        TextPosition from;
        TextPosition to;
        qsizetype removed = 0;
    };
    // What a reader of the text steps by: a grapheme cluster, a word (or a run of spaces or of punctuation, as
    // wordAt has them), a line.
    enum class Unit { Character, Word, Line };
    using Range = std::pair<TextPosition, TextPosition>;

    TextLines();

    // The whole text replaced, split at line feeds (and at the Unicode line and paragraph separators, which end a
    // line as well): the cursor goes to the start, and the undo history is emptied.
    void setText(QStringView text);
    // The lines joined with the separator.
    QString text(QStringView separator = u"\n") const;
    bool isEmpty() const { return length_ == 0; }
    int lineCount() const { return int(lines_.size()); }
    const QString& line(int index) const { return lines_[size_t(index)]; }
    // The number of characters of text(), line feeds included.
    qsizetype length() const { return length_; }
    // Up to count of the lines first..last with the most characters, a tab counting tabWeight: the lines that may
    // be the widest, to be measured instead of them all.
    std::vector<int> longestLines(int first, int last, int count, int tabWeight) const;

    TextPosition cursor() const { return cursor_; }
    TextPosition anchor() const { return anchor_; }
    bool hasSelection() const { return cursor_ != anchor_; }
    TextPosition selectionStart() const { return std::min(cursor_, anchor_); }
    TextPosition selectionEnd() const { return std::max(cursor_, anchor_); }
    QString selectedText() const { return textBetween(selectionStart(), selectionEnd()); }
    QString textBetween(TextPosition from, TextPosition to) const;

    // A position inside the text and not inside a surrogate pair.
    TextPosition clamped(TextPosition position) const;
    void setCursor(TextPosition position, bool keepAnchor = false);
    void select(TextPosition anchor, TextPosition cursor);
    void selectAll();
    // Where a move from a position goes.
    TextPosition moved(TextPosition from, Move move) const;
    // A move of the cursor; a character move without keepAnchor that starts from a selection goes to the
    // selection's edge on its side.
    void move(Move move, bool keepAnchor = false);
    // The word, the run of spaces or the run of punctuation at a position (the character after it, or before it
    // at a line's end).
    std::pair<TextPosition, TextPosition> wordAt(TextPosition position) const;
    // The unit that holds a position or starts there. At a line's end the character is the line break after it
    // and the word the one before it; at the text's end the character is empty.
    Range unitAt(TextPosition position, Unit unit) const;
    // The unit before the one at a position, and the one after it; none at the text's start or end. A word's
    // neighbours are found over empty lines.
    std::optional<Range> unitBefore(TextPosition position, Unit unit) const;
    std::optional<Range> unitAfter(TextPosition position, Unit unit) const;

    // Between a position and its offset in text(); both walk the lines before it.
    qsizetype offsetOf(TextPosition position) const;
    TextPosition positionOf(qsizetype offset) const;

    // Edits at the cursor. Each returns whether the text changed. Line ends in inserted text may be "\r\n", "\r",
    // "\n" or the Unicode separators.
    bool insert(QStringView text, EditKind kind = EditKind::Other);
    // Text put in at a position, as a drop puts it: the selection stays in the undo history, the cursor goes after
    // the text.
    bool insertAt(TextPosition at, QStringView text);
    bool removeSelection();
    bool remove(TextPosition from, TextPosition to);
    // Backspace and Delete: the selection, else the character (a whole grapheme cluster) before or after the
    // cursor.
    bool deletePrevious();
    bool deleteNext();
    // The selected text moved to a position outside it, in one step; the cursor goes after it there.
    bool moveSelection(TextPosition to);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool undo();
    bool redo();
    LineRange lastChange() const { return {lastEdit_.from.line, lastEdit_.to.line}; }
    Edit lastEdit() const { return lastEdit_; }

private:
    struct Step {
        EditKind kind = EditKind::Other;
        TextPosition at;
        QString removed;
        QString inserted;
        TextPosition cursorBefore;
        TextPosition anchorBefore;
        // Where a redo leaves the cursor, when not at the end of the inserted text.
        std::optional<TextPosition> cursorAfter;
    };

    // Replaces the text between two positions with text whose lines end in "\n"; returns the end of the new text.
    TextPosition replace(TextPosition from, TextPosition to, QStringView text);
    void record(Step step);
    bool edit(TextPosition from, TextPosition to, QStringView text, EditKind kind);

    std::vector<QString> lines_;
    qsizetype length_ = 0;
    TextPosition cursor_;
    TextPosition anchor_;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    // Whether the next typed key, Backspace or Delete may join the last step.
    bool stepOpen_ = false;
    Edit lastEdit_;
};

}  // namespace editors
