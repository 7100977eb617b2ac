// The lines of a plain text with their cursor, edits, moves and undo history.
#include "editors/TextLines.h"

#include <unicode/ubrk.h>
#include <functional>
#include <queue>

namespace editors {

namespace {

bool endsLine(QChar c) {
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Inserted text with every kind of line end made "\n", a CR LF pair counting as one.
QString withLineFeeds(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out += u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else {
            out += endsLine(c) ? QChar(u'\n') : c;
        }
    }
    return out;
}

// Where text inserted at a position ends.
TextPosition endOf(TextPosition at, QStringView text) {
    const qsizetype lastBreak = text.lastIndexOf(u'\n');
    if (lastBreak < 0) return {at.line, at.column + int(text.size())};
    return {at.line + int(text.count(u'\n')), int(text.size() - lastBreak - 1)};
}

// The punctuation a word move stops at, as the platform's text controls have it.
bool separates(QChar c) {
    static constexpr char16_t kSeparators[] = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    return std::char_traits<char16_t>::find(kSeparators, std::size(kSeparators) - 1, c.unicode()) != nullptr;
}

enum class Kind { Space, Separator, Word };
Kind kindOf(QChar c) {
    return c.isSpace() ? Kind::Space : separates(c) ? Kind::Separator : Kind::Word;
}

int nextWordColumn(const QString& s, int column) {
    const int length = int(s.size());
    if (separates(s[column])) {
        while (column < length && separates(s[column])) ++column;
    } else {
        while (column < length && kindOf(s[column]) == Kind::Word) ++column;
    }
    while (column < length && s[column].isSpace()) ++column;
    return column;
}

int previousWordColumn(const QString& s, int column) {
    while (column > 0 && s[column - 1].isSpace()) --column;
    if (column > 0 && separates(s[column - 1])) {
        while (column > 0 && separates(s[column - 1])) --column;
    } else {
        while (column > 0 && kindOf(s[column - 1]) == Kind::Word) --column;
    }
    return column;
}

// One character break iterator for the thread, given each line in turn: opening one reads its rules, setting a
// new text costs nothing.
UBreakIterator* characterBreaks() {
    struct Iterator {
        UBreakIterator* breaks = nullptr;
        Iterator() {
            UErrorCode status = U_ZERO_ERROR;
            breaks = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
            if (U_FAILURE(status)) breaks = nullptr;
        }
        ~Iterator() {
            if (breaks) ubrk_close(breaks);
        }
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;
    };
    thread_local Iterator iterator;
    return iterator.breaks;
}

// The code point after a column, or before it: the step when no break iterator can be had.
int codePointBoundary(const QString& s, int column, bool forward) {
    if (forward)
        return column +
               (s[column].isHighSurrogate() && column + 1 < s.size() && s[column + 1].isLowSurrogate() ? 2 : 1);
    return column - (s[column - 1].isLowSurrogate() && column >= 2 && s[column - 2].isHighSurrogate() ? 2 : 1);
}

// The grapheme boundary after a column, or before it, by the Unicode rules for extended grapheme clusters: a whole
// cluster is one character to the cursor, however many code points it holds. The iterator works outwards from the
// column, so a long line costs no more than a short one. Column is inside the line, with a character on the side
// of the step.
int characterBoundary(const QString& s, int column, bool forward) {
    UBreakIterator* breaks = characterBreaks();
    UErrorCode status = U_ZERO_ERROR;
    if (breaks) ubrk_setText(breaks, reinterpret_cast<const UChar*>(s.utf16()), int32_t(s.size()), &status);
    if (!breaks || U_FAILURE(status)) return codePointBoundary(s, column, forward);
    const int32_t boundary = forward ? ubrk_following(breaks, column) : ubrk_preceding(breaks, column);
    ubrk_setText(breaks, nullptr, 0, &status);
    if (boundary == UBRK_DONE) return codePointBoundary(s, column, forward);
    return int(boundary);
}

}  // namespace

TextLines::TextLines() : lines_(1) {}

void TextLines::setText(QStringView text) {
    lines_.clear();
    qsizetype breaks = 0;
    for (const QChar c : text) breaks += endsLine(c) ? 1 : 0;
    lines_.reserve(size_t(breaks + 1));
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!endsLine(text[i])) continue;
        lines_.emplace_back(text.mid(start, i - start).toString());
        start = i + 1;
    }
    lines_.emplace_back(text.mid(start).toString());
    lastEdit_ = {{}, {lineCount() - 1, int(lines_.back().size())}, length_};
    length_ = text.size();
    cursor_ = anchor_ = {};
    undo_.clear();
    redo_.clear();
    stepOpen_ = false;
}

QString TextLines::text(QStringView separator) const {
    QString out;
    out.reserve(length_ + (lineCount() - 1) * (separator.size() - 1));
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) out += separator;
        out += lines_[i];
    }
    return out;
}

std::vector<int> TextLines::longestLines(int first, int last, int count, int tabWeight) const {
    using Entry = std::pair<qsizetype, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> longest;
    first = std::max(first, 0);
    last = std::min(last, lineCount() - 1);
    const qsizetype weight = std::max(tabWeight, 1);
    for (int i = first; i <= last && count > 0; ++i) {
        const QString& s = lines_[size_t(i)];
        // A line shorter than the shortest kept, even if all tabs, is not counted through.
        const bool full = int(longest.size()) == count;
        if (full && s.size() * weight <= longest.top().first) continue;
        const qsizetype size = s.size() + s.count(u'\t') * (weight - 1);
        if (!full) {
            longest.emplace(size, i);
        } else if (size > longest.top().first) {
            longest.pop();
            longest.emplace(size, i);
        }
    }
    std::vector<int> out;
    for (; !longest.empty(); longest.pop()) out.push_back(longest.top().second);
    std::reverse(out.begin(), out.end());
    return out;
}

QString TextLines::textBetween(TextPosition from, TextPosition to) const {
    from = clamped(from);
    to = clamped(to);
    if (to < from) std::swap(from, to);
    if (from.line == to.line) return line(from.line).mid(from.column, to.column - from.column);
    qsizetype size = line(from.line).size() - from.column + to.column;
    for (int i = from.line + 1; i <= to.line; ++i) size += (i < to.line ? line(i).size() : 0) + 1;
    QString out;
    out.reserve(size);
    out += QStringView(line(from.line)).mid(from.column);
    for (int i = from.line + 1; i < to.line; ++i) {
        out += u'\n';
        out += line(i);
    }
    out += u'\n';
    out += QStringView(line(to.line)).left(to.column);
    return out;
}

TextPosition TextLines::clamped(TextPosition position) const {
    const int l = std::clamp(position.line, 0, lineCount() - 1);
    const QString& s = line(l);
    int column = std::clamp(position.column, 0, int(s.size()));
    if (column > 0 && column < s.size() && s[column].isLowSurrogate() && s[column - 1].isHighSurrogate()) --column;
    return {l, column};
}

void TextLines::setCursor(TextPosition position, bool keepAnchor) {
    cursor_ = clamped(position);
    if (!keepAnchor) anchor_ = cursor_;
    stepOpen_ = false;
}

void TextLines::select(TextPosition anchor, TextPosition cursor) {
    anchor_ = clamped(anchor);
    cursor_ = clamped(cursor);
    stepOpen_ = false;
}

void TextLines::selectAll() {
    select({}, {lineCount() - 1, int(lines_.back().size())});
}

TextPosition TextLines::moved(TextPosition from, Move move) const {
    from = clamped(from);
    const QString& s = line(from.line);
    const int length = int(s.size());
    const bool lastLine = from.line == lineCount() - 1;
    switch (move) {
        case Move::NextCharacter:
        case Move::NextWord:
            if (from.column < length)
                return {from.line, move == Move::NextWord ? nextWordColumn(s, from.column)
                                                          : characterBoundary(s, from.column, true)};
            return lastLine ? from : TextPosition{from.line + 1, 0};
        case Move::PreviousCharacter:
        case Move::PreviousWord:
            if (from.column > 0)
                return {from.line, move == Move::PreviousWord ? previousWordColumn(s, from.column)
                                                              : characterBoundary(s, from.column, false)};
            return from.line == 0 ? from : TextPosition{from.line - 1, int(line(from.line - 1).size())};
        case Move::StartOfLine:
            return {from.line, 0};
        case Move::EndOfLine:
            return {from.line, length};
        case Move::Start:
            return {};
        case Move::End:
            return {lineCount() - 1, int(lines_.back().size())};
    }
    return from;
}

void TextLines::move(Move move, bool keepAnchor) {
    if (!keepAnchor && hasSelection() && (move == Move::NextCharacter || move == Move::PreviousCharacter))
        setCursor(move == Move::NextCharacter ? selectionEnd() : selectionStart());
    else
        setCursor(moved(cursor_, move), keepAnchor);
}

std::pair<TextPosition, TextPosition> TextLines::wordAt(TextPosition position) const {
    position = clamped(position);
    const QString& s = line(position.line);
    if (s.isEmpty()) return {position, position};
    const int at = std::min(position.column, int(s.size()) - 1);
    const Kind kind = kindOf(s[at]);
    int start = at, end = at + 1;
    while (start > 0 && kindOf(s[start - 1]) == kind) --start;
    while (end < s.size() && kindOf(s[end]) == kind) ++end;
    return {{position.line, start}, {position.line, end}};
}

TextLines::Range TextLines::unitAt(TextPosition position, Unit unit) const {
    position = clamped(position);
    const int length = int(line(position.line).size());
    switch (unit) {
        case Unit::Character: {
            const TextPosition next = moved(position, Move::NextCharacter);
            if (position.column == length) return {position, next};
            // A position inside a cluster is in the cluster that holds it.
            return {moved(next, Move::PreviousCharacter), next};
        }
        case Unit::Word:
            return wordAt(position);
        case Unit::Line:
            break;
    }
    return {{position.line, 0}, {position.line, length}};
}

std::optional<TextLines::Range> TextLines::unitBefore(TextPosition position, Unit unit) const {
    const TextPosition start = unitAt(position, unit).first;
    if (start == TextPosition{}) return std::nullopt;
    switch (unit) {
        case Unit::Character:
            return Range{moved(start, Move::PreviousCharacter), start};
        case Unit::Word: {
            if (start.column > 0) return wordAt({start.line, start.column - 1});
            // The last word of the nearest line before that has one.
            int before = start.line - 1;
            while (before > 0 && line(before).isEmpty()) --before;
            if (line(before).isEmpty()) return std::nullopt;
            return wordAt({before, int(line(before).size())});
        }
        case Unit::Line:
            break;
    }
    return unitAt({start.line - 1, 0}, Unit::Line);
}

std::optional<TextLines::Range> TextLines::unitAfter(TextPosition position, Unit unit) const {
    const TextPosition end = unitAt(position, unit).second;
    const TextPosition last = moved({}, Move::End);
    if (unit == Unit::Line) {
        if (end.line == last.line) return std::nullopt;
        return unitAt({end.line + 1, 0}, Unit::Line);
    }
    if (end == last) return std::nullopt;
    if (unit == Unit::Character) return unitAt(end, unit);
    if (end.column < int(line(end.line).size())) return wordAt(end);
    // A word ends at its line's end at the latest; the next is the first of the nearest line after that has one.
    int after = end.line + 1;
    while (after < last.line && line(after).isEmpty()) ++after;
    if (line(after).isEmpty()) return std::nullopt;
    return wordAt({after, 0});
}

qsizetype TextLines::offsetOf(TextPosition position) const {
    position = clamped(position);
    qsizetype offset = position.column;
    for (int i = 0; i < position.line; ++i) offset += line(i).size() + 1;
    return offset;
}

TextPosition TextLines::positionOf(qsizetype offset) const {
    offset = std::clamp<qsizetype>(offset, 0, length_);
    for (int i = 0; i < lineCount(); ++i) {
        const qsizetype size = line(i).size();
        if (offset <= size) return clamped({i, int(offset)});
        offset -= size + 1;
    }
    return moved({}, Move::End);
}

TextPosition TextLines::replace(TextPosition from, TextPosition to, QStringView text) {
    qsizetype removed = to.column - from.column;
    for (int i = from.line; i < to.line; ++i) removed += line(i).size() + 1;
    length_ += text.size() - removed;
    std::vector<QStringView> pieces;
    for (qsizetype start = 0;;) {
        const qsizetype end = text.indexOf(u'\n', start);
        pieces.push_back(text.mid(start, end < 0 ? -1 : end - start));
        if (end < 0) break;
        start = end + 1;
    }
    if (from.line == to.line && pieces.size() == 1) {
        lines_[size_t(from.line)].replace(from.column, to.column - from.column, pieces[0].data(), pieces[0].size());
        lastEdit_ = {from, {from.line, from.column + int(pieces[0].size())}, removed};
        return lastEdit_.to;
    }
    const QString head = line(from.line).left(from.column);
    const QString tail = line(to.line).mid(to.column);
    const auto oldCount = size_t(to.line - from.line + 1);
    const size_t newCount = pieces.size();
    const auto at = lines_.begin() + from.line;
    if (newCount > oldCount)
        lines_.insert(at + std::ptrdiff_t(oldCount), newCount - oldCount, QString());
    else if (newCount < oldCount)
        lines_.erase(at + std::ptrdiff_t(newCount), at + std::ptrdiff_t(oldCount));
    for (size_t k = 0; k < newCount; ++k) {
        QString& target = lines_[size_t(from.line) + k];
        target = pieces[k].toString();
        if (k == 0) target.prepend(head);
        if (k + 1 == newCount) target.append(tail);
    }
    lastEdit_ = {
        from, {from.line + int(newCount) - 1, int(pieces.back().size()) + (newCount == 1 ? from.column : 0)}, removed};
    return lastEdit_.to;
}

bool TextLines::edit(TextPosition from, TextPosition to, QStringView text, EditKind kind) {
    from = clamped(from);
    to = clamped(to);
    if (to < from) std::swap(from, to);
    const QString inserted = withLineFeeds(text);
    if (from == to && inserted.isEmpty()) return false;
    Step step{kind, from, textBetween(from, to), inserted, cursor_, anchor_, std::nullopt};
    cursor_ = anchor_ = replace(from, to, inserted);
    record(std::move(step));
    return true;
}

void TextLines::record(Step step) {
    redo_.clear();
    const bool breaksLine = step.inserted.contains(u'\n');
    if (stepOpen_ && !undo_.empty() && undo_.back().kind == step.kind) {
        Step& last = undo_.back();
        switch (step.kind) {
            case EditKind::Typing:
                if (step.removed.isEmpty() && !breaksLine && step.at == endOf(last.at, last.inserted)) {
                    last.inserted += step.inserted;
                    return;
                }
                break;
            case EditKind::Backspace:
                if (endOf(step.at, step.removed) == last.at) {
                    last.at = step.at;
                    last.removed.prepend(step.removed);
                    return;
                }
                break;
            case EditKind::Delete:
                if (step.at == last.at) {
                    last.removed += step.removed;
                    return;
                }
                break;
            case EditKind::Other:
                break;
        }
    }
    stepOpen_ = step.kind != EditKind::Other && !breaksLine;
    undo_.push_back(std::move(step));
}

bool TextLines::insert(QStringView text, EditKind kind) {
    return edit(selectionStart(), selectionEnd(), text, kind);
}

bool TextLines::insertAt(TextPosition at, QStringView text) {
    return edit(at, at, text, EditKind::Other);
}

bool TextLines::removeSelection() {
    return hasSelection() && edit(selectionStart(), selectionEnd(), {}, EditKind::Other);
}

bool TextLines::remove(TextPosition from, TextPosition to) {
    return edit(from, to, {}, EditKind::Other);
}

bool TextLines::deletePrevious() {
    if (hasSelection()) return removeSelection();
    return edit(moved(cursor_, Move::PreviousCharacter), cursor_, {}, EditKind::Backspace);
}

bool TextLines::deleteNext() {
    if (hasSelection()) return removeSelection();
    return edit(cursor_, moved(cursor_, Move::NextCharacter), {}, EditKind::Delete);
}

bool TextLines::moveSelection(TextPosition to) {
    to = clamped(to);
    const TextPosition start = selectionStart(), end = selectionEnd();
    if (start == end || (start <= to && to <= end)) return false;
    const QString moved = selectedText();
    // One replacement from the nearer edge to the far one: the text between changes places with the selection.
    const TextPosition from = std::min(start, to), upTo = std::max(end, to);
    const QString inserted = to < start ? moved + textBetween(to, start) : textBetween(end, to) + moved;
    Step step{EditKind::Other, from, textBetween(from, upTo), inserted, cursor_, anchor_, std::nullopt};
    const TextPosition after = replace(from, upTo, inserted);
    cursor_ = anchor_ = to < start ? endOf(to, moved) : after;
    step.cursorAfter = cursor_;
    record(std::move(step));
    return true;
}

bool TextLines::undo() {
    if (undo_.empty()) return false;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    replace(step.at, endOf(step.at, step.inserted), step.removed);
    cursor_ = step.cursorBefore;
    anchor_ = step.anchorBefore;
    stepOpen_ = false;
    redo_.push_back(std::move(step));
    return true;
}

bool TextLines::redo() {
    if (redo_.empty()) return false;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    const TextPosition end = replace(step.at, endOf(step.at, step.removed), step.inserted);
    cursor_ = anchor_ = step.cursorAfter.value_or(end);
    stepOpen_ = false;
    undo_.push_back(std::move(step));
    return true;
}

}  // namespace editors
