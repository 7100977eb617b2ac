// The program pane: painting the lines in view, keys, the mouse, the clipboards, the context menu and input
// methods over a TextLines.
#include "editors/ProgramPane.h"

#include "platform/forms/Desktop.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextCharFormat>
#include <QTimer>
#include <array>
#include <climits>
#include <cmath>

namespace editors {

namespace {

// As a plain-text edit has them: the space around the text and the distance between tab stops.
constexpr int kMargin = 4;
constexpr qreal kTabStop = 80;
constexpr int kCaretWidth = 1;
// Lines an edit touched beyond this many are not all measured: the longest of them stand for them.
constexpr int kMeasuredLines = 32;
constexpr int kLongestLines = 16;
// Lines scrolled through keep their layouts up to this many, then only those in view are kept.
constexpr size_t kKeptLayouts = 256;
constexpr int kDragScrollInterval = 50;
// A drag held this near an edge of the view scrolls it.
constexpr int kDropScrollMargin = 20;

struct CharacterKey {
    QKeySequence::StandardKey key;
    TextLines::Move move;
    bool select;
};
constexpr std::array<CharacterKey, 20> kCharacterKeys = {{
    {QKeySequence::MoveToNextChar, TextLines::Move::NextCharacter, false},
    {QKeySequence::MoveToPreviousChar, TextLines::Move::PreviousCharacter, false},
    {QKeySequence::MoveToNextWord, TextLines::Move::NextWord, false},
    {QKeySequence::MoveToPreviousWord, TextLines::Move::PreviousWord, false},
    {QKeySequence::MoveToStartOfLine, TextLines::Move::StartOfLine, false},
    {QKeySequence::MoveToEndOfLine, TextLines::Move::EndOfLine, false},
    {QKeySequence::MoveToStartOfBlock, TextLines::Move::StartOfLine, false},
    {QKeySequence::MoveToEndOfBlock, TextLines::Move::EndOfLine, false},
    {QKeySequence::MoveToStartOfDocument, TextLines::Move::Start, false},
    {QKeySequence::MoveToEndOfDocument, TextLines::Move::End, false},
    {QKeySequence::SelectNextChar, TextLines::Move::NextCharacter, true},
    {QKeySequence::SelectPreviousChar, TextLines::Move::PreviousCharacter, true},
    {QKeySequence::SelectNextWord, TextLines::Move::NextWord, true},
    {QKeySequence::SelectPreviousWord, TextLines::Move::PreviousWord, true},
    {QKeySequence::SelectStartOfLine, TextLines::Move::StartOfLine, true},
    {QKeySequence::SelectEndOfLine, TextLines::Move::EndOfLine, true},
    {QKeySequence::SelectStartOfBlock, TextLines::Move::StartOfLine, true},
    {QKeySequence::SelectEndOfBlock, TextLines::Move::EndOfLine, true},
    {QKeySequence::SelectStartOfDocument, TextLines::Move::Start, true},
    {QKeySequence::SelectEndOfDocument, TextLines::Move::End, true},
}};

// Moves up and down, by a line or by a page.
struct VerticalKey {
    QKeySequence::StandardKey key;
    int direction;
    bool page;
    bool select;
};
constexpr std::array<VerticalKey, 8> kVerticalKeys = {{
    {QKeySequence::MoveToNextLine, 1, false, false},
    {QKeySequence::MoveToPreviousLine, -1, false, false},
    {QKeySequence::MoveToNextPage, 1, true, false},
    {QKeySequence::MoveToPreviousPage, -1, true, false},
    {QKeySequence::SelectNextLine, 1, false, true},
    {QKeySequence::SelectPreviousLine, -1, false, true},
    {QKeySequence::SelectNextPage, 1, true, true},
    {QKeySequence::SelectPreviousPage, -1, true, true},
}};

constexpr std::array<QKeySequence::StandardKey, 11> kEditKeys = {
    QKeySequence::SelectAll,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Cut,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::Delete,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
};

bool isBackspace(const QKeyEvent* event) {
    return event->key() == Qt::Key_Backspace && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

bool isPlainTab(const QKeyEvent* event) {
    return event->key() == Qt::Key_Tab && !(event->modifiers() & ~Qt::KeypadModifier);
}

bool isLineBreak(const QKeyEvent* event) {
    return event->matches(QKeySequence::InsertParagraphSeparator) || event->matches(QKeySequence::InsertLineSeparator);
}

QClipboard* selectionClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && clipboard->supportsSelection() ? clipboard : nullptr;
}

}  // namespace

// ---- assistive technology ----

// What a screen reader reads of the pane: its text, the caret, the selection and the text at an offset by
// character, word and line, where each character stands on the screen, and the edits it may make. Offsets count
// the characters of toPlainText().
class ProgramPaneAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit ProgramPaneAccessible(ProgramPane* pane) : QAccessibleWidget(pane, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? pane()->toPlainText() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // ---- the text ----

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !pane()->hasSelection()) return;
        *startOffset = int(pane()->selectionStart());
        *endOffset = int(pane()->selectionEnd());
    }
    int selectionCount() const override { return pane()->hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) pane()->setCursorPosition(pane()->cursorPosition());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) return;
        pane()->setCursorPosition(startOffset);
        pane()->setCursorPosition(endOffset, true);
    }
    int cursorPosition() const override { return int(pane()->cursorPosition()); }
    void setCursorPosition(int position) override { pane()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        const TextLines& lines = pane()->lines();
        return lines.textBetween(lines.positionOf(startOffset), lines.positionOf(endOffset));
    }
    int characterCount() const override { return int(pane()->textLength()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return answer(offset, boundary, startOffset, endOffset, [&](TextPosition at, TextLines::Unit unit) {
            return std::optional(pane()->lines().unitAt(at, unit));
        });
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return answer(offset, boundary, startOffset, endOffset,
                      [&](TextPosition at, TextLines::Unit unit) { return pane()->lines().unitBefore(at, unit); });
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return answer(offset, boundary, startOffset, endOffset,
                      [&](TextPosition at, TextLines::Unit unit) { return pane()->lines().unitAfter(at, unit); });
    }

    // On the screen: the character's box, the line break's a space wide.
    QRect characterRect(int offset) const override {
        const ProgramPane* p = pane();
        if (offset < 0 || offset >= p->textLength()) return {};
        const TextLines& lines = p->lines();
        const auto [from, to] = lines.unitAt(lines.positionOf(offset), TextLines::Unit::Character);
        const qreal left = p->xOfColumn(from.line, from.column);
        const qreal right =
            to.line == from.line ? p->xOfColumn(from.line, to.column) : left + p->fontMetrics().horizontalAdvance(u' ');
        const QPointF origin = p->lineOrigin(from.line);
        const QRect box(qRound(origin.x() + left), int(origin.y()), std::max(1, qRound(right - left)), p->lineHeight_);
        return {p->viewport()->mapToGlobal(box.topLeft()), box.size()};
    }
    // The character under a point of the screen; past a line's end, its line break.
    int offsetAtPoint(const QPoint& point) const override {
        const ProgramPane* p = pane();
        const QPoint at = p->viewport()->mapFromGlobal(point);
        const int row = int(std::floor(qreal(at.y() - kMargin) / p->lineHeight_));
        const int line = p->firstVisibleLine() + row;
        if (!p->viewport()->rect().contains(at) || row < 0 || line >= p->lineCount()) return -1;
        const int column = p->columnAtX(line, at.x() - p->lineOrigin(line).x(), QTextLine::CursorOnCharacter);
        return int(p->lines().offsetOf({line, column}));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        const TextLines& lines = pane()->lines();
        pane()->ensureVisible(lines.positionOf(endIndex));
        pane()->ensureVisible(lines.positionOf(startIndex));
    }
    // The text is in one font throughout: one run without attributes of its own.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // ---- its edits, each one undo step ----

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        setSelection(0, startOffset, endOffset);
        if (text.isEmpty())
            pane()->removeSelectedText();
        else
            pane()->insertPlainText(text);
    }

private:
    ProgramPane* pane() const { return static_cast<ProgramPane*>(widget()); }

    // The unit of a boundary that where finds around the position at an offset, with its offsets; empty, with
    // offsets of -1, where there is none or the offset is outside the text (-1 stands for the text's end).
    template <class Where>
    QString answer(int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset,
                   Where where) const {
        *startOffset = *endOffset = -1;
        const TextLines& lines = pane()->lines();
        if (offset == -1) offset = characterCount();
        if (offset < 0 || offset > characterCount()) return {};
        if (boundary == QAccessible::NoBoundary) {
            *startOffset = 0;
            *endOffset = characterCount();
            return pane()->toPlainText();
        }
        const TextLines::Unit unit = boundary == QAccessible::CharBoundary   ? TextLines::Unit::Character
                                     : boundary == QAccessible::WordBoundary ? TextLines::Unit::Word
                                                                             : TextLines::Unit::Line;
        const std::optional<TextLines::Range> range = where(lines.positionOf(offset), unit);
        if (!range) return {};
        *startOffset = int(lines.offsetOf(range->first));
        *endOffset = int(lines.offsetOf(range->second));
        return lines.textBetween(range->first, range->second);
    }
};

namespace {

QAccessibleInterface* paneAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(ProgramPane::staticMetaObject.className())) return nullptr;
    auto* pane = qobject_cast<ProgramPane*>(object);
    return pane ? new ProgramPaneAccessible(pane) : nullptr;
}

}  // namespace

void ProgramPane::notifyEdit() {
    if (!QAccessible::isActive()) return;
    const TextLines::Edit edit = lines_.lastEdit();
    const int at = int(lines_.offsetOf(edit.from));
    const QString inserted = lines_.textBetween(edit.from, edit.to);
    // What was removed is gone: its length is told, as spaces.
    const QString removed(edit.removed, u' ');
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, at, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, at, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, at, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void ProgramPane::notifyCursor() {
    if (!QAccessible::isActive()) return;
    // A selection is told when it changes, an empty one only when it replaces one.
    const std::pair<qsizetype, qsizetype> selection =
        hasSelection() ? std::pair(selectionStart(), selectionEnd()) : std::pair<qsizetype, qsizetype>(-1, -1);
    if (selection != toldSelection_) {
        toldSelection_ = selection;
        QAccessibleTextSelectionEvent event(this, int(selectionStart()), int(selectionEnd()));
        QAccessible::updateAccessibility(&event);
    }
    const qsizetype cursor = cursorPosition();
    if (cursor != toldCursor_) {
        toldCursor_ = cursor;
        QAccessibleTextCursorEvent event(this, int(cursor));
        QAccessible::updateAccessibility(&event);
    }
}

ProgramPane::ProgramPane(QWidget* parent) : QAbstractScrollArea(parent) {
    static const bool readable = [] {
        QAccessible::installFactory(paneAccessible);
        return true;
    }();
    Q_UNUSED(readable);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    setProperty(forms::kTakesTabAsText, true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setAcceptDrops(true);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(1);
    recalculateMetrics();
    updateScrollBars();
}

ProgramPane::~ProgramPane() = default;

// ---- text and cursor ----

void ProgramPane::setPlainText(const QString& text) {
    if (!preedit_.isEmpty() && hasFocus()) QGuiApplication::inputMethod()->reset();
    preedit_.clear();
    preeditFormats_.clear();
    lines_.setText(text);
    layouts_.clear();
    forgetWidth();
    wantedX_ = -1;
    measure(0, lineCount() - 1);
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    notifyEdit();
    cursorMoved();
}

void ProgramPane::setCursorPosition(qsizetype position, bool keepAnchor) {
    lines_.setCursor(lines_.positionOf(position), keepAnchor);
    wantedX_ = -1;
    cursorMoved();
}

void ProgramPane::insertPlainText(const QString& text) {
    const int before = lineCount();
    if (lines_.insert(text)) edited(before);
}

void ProgramPane::removeSelectedText() {
    const int before = lineCount();
    if (lines_.removeSelection()) edited(before);
}

void ProgramPane::selectAll() {
    lines_.selectAll();
    wantedX_ = -1;
    cursorMoved();
    updateSelectionClipboard();
}

void ProgramPane::cut() {
    if (!hasSelection()) return;
    copy();
    removeSelectedText();
}

void ProgramPane::copy() {
    if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

void ProgramPane::paste() {
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty()) insertPlainText(text);
}

void ProgramPane::undo() {
    const int before = lineCount();
    if (lines_.undo()) edited(before);
}

void ProgramPane::redo() {
    const int before = lineCount();
    if (lines_.redo()) edited(before);
}

bool ProgramPane::canPaste() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

QMenu* ProgramPane::createStandardContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    const bool showKeys = QGuiApplication::styleHints()->showShortcutsInContextMenus();
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, const char* name, bool enabled,
                         void (ProgramPane::*slot)()) {
        const QKeySequence sequence(key);
        QAction* action = menu->addAction(
            showKeys && !sequence.isEmpty() ? text + u'\t' + sequence.toString(QKeySequence::NativeText) : text);
        action->setObjectName(QString::fromLatin1(name));
        action->setIcon(QIcon::fromTheme(action->objectName()));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    add(tr("&Undo"), QKeySequence::Undo, "edit-undo", canUndo(), &ProgramPane::undo);
    add(tr("&Redo"), QKeySequence::Redo, "edit-redo", canRedo(), &ProgramPane::redo);
    menu->addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, "edit-cut", hasSelection(), &ProgramPane::cut);
    add(tr("&Copy"), QKeySequence::Copy, "edit-copy", hasSelection(), &ProgramPane::copy);
    add(tr("&Paste"), QKeySequence::Paste, "edit-paste", canPaste(), &ProgramPane::paste);
    add(tr("Delete"), QKeySequence::UnknownKey, "edit-delete", hasSelection(), &ProgramPane::removeSelectedText);
    menu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, "select-all", !lines_.isEmpty(), &ProgramPane::selectAll);
    return menu;
}

// ---- geometry ----

const QTextLayout& ProgramPane::layoutOf(int line) const {
    std::unique_ptr<QTextLayout>& kept = layouts_[line];
    if (kept) return *kept;
    kept = std::make_unique<QTextLayout>(lines_.line(line), font(), viewport());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(kTabStop);
    option.setTextDirection(layoutDirection());
    kept->setTextOption(option);
    kept->setCacheEnabled(true);
    if (!preedit_.isEmpty() && line == lines_.cursor().line) {
        kept->setPreeditArea(lines_.cursor().column, preedit_);
        kept->setFormats(preeditFormats_);
    }
    kept->beginLayout();
    QTextLine textLine = kept->createLine();
    // A line never wraps: the width only has to hold the longest there may be.
    textLine.setLineWidth(INT_MAX / 256);
    textLine.setPosition({});
    kept->endLayout();
    return *kept;
}

void ProgramPane::forgetLayouts(int linesBefore) {
    const TextLines::LineRange change = lines_.lastChange();
    if (linesBefore == lineCount() && change.first == change.last)
        layouts_.erase(change.first);
    else
        layouts_.clear();
}

void ProgramPane::forgetLayoutsOutOfView() {
    if (layouts_.size() <= kKeptLayouts) return;
    const int first = firstVisibleLine(), last = first + fullyVisibleLines();
    std::erase_if(layouts_, [&](const auto& kept) { return kept.first < first || kept.first > last; });
}

int ProgramPane::columnAtX(int line, qreal x, QTextLine::CursorPosition mode) const {
    return layoutOf(line).lineAt(0).xToCursor(x, mode);
}

qreal ProgramPane::xOfColumn(int line, int column) const {
    return layoutOf(line).lineAt(0).cursorToX(column);
}

int ProgramPane::firstVisibleLine() const {
    return verticalScrollBar()->value();
}

int ProgramPane::fullyVisibleLines() const {
    return std::max(1, (viewport()->height() - 2 * kMargin) / lineHeight_);
}

QPointF ProgramPane::lineOrigin(int line) const {
    return {qreal(kMargin - horizontalScrollBar()->value()),
            qreal(kMargin + (line - firstVisibleLine()) * lineHeight_)};
}

QRect ProgramPane::cursorRect() const {
    const TextPosition cursor = lines_.cursor();
    const int column = cursor.column + (preedit_.isEmpty() ? 0 : preeditCursor_);
    const QPointF origin = lineOrigin(cursor.line);
    return {qRound(origin.x() + xOfColumn(cursor.line, column)), int(origin.y()), kCaretWidth, lineHeight_};
}

TextPosition ProgramPane::positionAt(QPoint point) const {
    const int row = int(std::floor(qreal(point.y() - kMargin) / lineHeight_));
    const int line = std::clamp(firstVisibleLine() + row, 0, lineCount() - 1);
    return {line, columnAtX(line, point.x() - lineOrigin(line).x())};
}

void ProgramPane::recalculateMetrics() {
    QTextLayout probe(QStringLiteral("Xg"), font(), viewport());
    probe.beginLayout();
    const QTextLine line = probe.createLine();
    probe.endLayout();
    lineHeight_ = std::max(1, int(std::ceil(line.height())));
    tabWeight_ = std::max(1, int(kTabStop) / std::max(1, fontMetrics().averageCharWidth()));
}

void ProgramPane::measure(int first, int last) {
    std::vector<int> which;
    if (last - first < kMeasuredLines) {
        for (int i = first; i <= last; ++i) which.push_back(i);
    } else {
        which = lines_.longestLines(first, last, kLongestLines, tabWeight_);
    }
    const int before = contentWidth_;
    for (int i : which) noteWidth(i);
    if (contentWidth_ != before) updateScrollBars();
}

int ProgramPane::lineWidth(int line) const {
    return int(std::ceil(layoutOf(line).lineAt(0).naturalTextWidth()));
}

void ProgramPane::noteWidth(int line) {
    const int width = lineWidth(line);
    if (width <= contentWidth_) return;
    contentWidth_ = width;
    widestLine_ = line;
}

void ProgramPane::forgetWidth() {
    contentWidth_ = 0;
    widestLine_ = -1;
}

void ProgramPane::remeasure(int linesBefore) {
    const TextLines::LineRange change = lines_.lastChange();
    const int added = lineCount() - linesBefore;
    if (widestLine_ > change.last - added) {
        widestLine_ += added;
    } else if (widestLine_ >= change.first) {
        // The widest line was edited or went: the range is measured again, unless it only grew.
        const bool grew = added == 0 && change.first == change.last && lineWidth(widestLine_) >= contentWidth_;
        if (grew) {
            contentWidth_ = lineWidth(widestLine_);
        } else {
            forgetWidth();
            measure(0, lineCount() - 1);
        }
    }
    measure(change.first, change.last);
}

void ProgramPane::updateScrollBars() {
    const int visible = fullyVisibleLines();
    verticalScrollBar()->setRange(0, std::max(0, lineCount() - visible));
    verticalScrollBar()->setPageStep(visible);
    const int width = viewport()->width();
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth_ + 2 * kMargin + kCaretWidth - width));
    horizontalScrollBar()->setPageStep(width);
}

void ProgramPane::ensureCursorVisible() {
    showCursor(Reveal::Line);
}

void ProgramPane::showCursor(Reveal reveal) {
    const TextPosition cursor = lines_.cursor();
    showColumn(cursor.line, cursor.column + (preedit_.isEmpty() ? 0 : preeditCursor_), reveal);
}

void ProgramPane::ensureVisible(TextPosition position) {
    position = lines_.clamped(position);
    showColumn(position.line, position.column);
}

void ProgramPane::showColumn(int line, int column, Reveal reveal) {
    measure(line, line);
    QScrollBar* vertical = verticalScrollBar();
    const int first = vertical->value(), visible = fullyVisibleLines();
    if (line < first)
        vertical->setValue(line);
    else if (line >= first + visible)
        vertical->setValue(line - visible + 1);
    const int x = kMargin + qRound(xOfColumn(line, column));
    const int width = viewport()->width();
    int value = horizontalScrollBar()->value();
    if (x < value + kMargin)
        value = x - kMargin;
    else if (x + kCaretWidth > value + width - kMargin)
        value = x + kCaretWidth - width + kMargin;
    // Scrolled no further right than the line needs: as much of it shows as fits, its end at the right edge.
    const int lineEnd = lineWidth(line) + 2 * kMargin + kCaretWidth;
    if (reveal == Reveal::Line) value = std::min(value, std::max(0, lineEnd - width));
    horizontalScrollBar()->setValue(value);
}

// ---- after a move or an edit ----

void ProgramPane::cursorMoved(Reveal reveal) {
    showCursor(reveal);
    restartCaret();
    viewport()->update();
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    notifyCursor();
}

void ProgramPane::edited(int linesBefore, Reveal reveal) {
    forgetLayouts(linesBefore);
    wantedX_ = -1;
    remeasure(linesBefore);
    updateScrollBars();
    notifyEdit();
    cursorMoved(reveal);
}

void ProgramPane::restartCaret() {
    caretShown_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        caretTimer_.start(flash / 2, this);
    else
        caretTimer_.stop();
}

void ProgramPane::updateSelectionClipboard() {
    if (QClipboard* clipboard = selectionClipboard(); clipboard && hasSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

// ---- keys ----

bool ProgramPane::acceptsText(const QKeyEvent* event) const {
    const QString text = event->text();
    if (text.isEmpty()) return false;
    // Ctrl with a letter is a command; Ctrl with Alt is how some keyboards type their third level.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) return false;
    for (const char32_t c : text.toUcs4())
        if (QChar::category(c) == QChar::Other_Control) return false;
    return true;
}

bool ProgramPane::handlesKey(const QKeyEvent* event) const {
    for (const CharacterKey& k : kCharacterKeys)
        if (event->matches(k.key)) return true;
    for (const VerticalKey& k : kVerticalKeys)
        if (event->matches(k.key)) return true;
    for (QKeySequence::StandardKey key : kEditKeys)
        if (event->matches(key)) return true;
    if (isBackspace(event) || isPlainTab(event) || isLineBreak(event)) return true;
    // Typed text wins over a window's shortcut on the same key; Alt with a letter is left to the menus.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return modifiers == Qt::NoModifier && acceptsText(event);
}

bool ProgramPane::moveKey(const QKeyEvent* event) {
    for (const CharacterKey& k : kCharacterKeys) {
        if (!event->matches(k.key)) continue;
        lines_.move(k.move, k.select);
        wantedX_ = -1;
        cursorMoved();
        if (k.select) updateSelectionClipboard();
        return true;
    }
    for (const VerticalKey& k : kVerticalKeys) {
        if (!event->matches(k.key)) continue;
        const int lines = k.direction * (k.page ? fullyVisibleLines() : 1);
        if (k.page) verticalScrollBar()->setValue(verticalScrollBar()->value() + lines);
        moveVertically(lines, k.select);
        if (k.select) updateSelectionClipboard();
        return true;
    }
    return false;
}

void ProgramPane::moveVertically(int lines, bool keepAnchor) {
    const TextPosition cursor = lines_.cursor();
    if (wantedX_ < 0) wantedX_ = xOfColumn(cursor.line, cursor.column);
    const int target = std::clamp(cursor.line + lines, 0, lineCount() - 1);
    if (target != cursor.line) lines_.setCursor({target, columnAtX(target, wantedX_)}, keepAnchor);
    cursorMoved();
}

void ProgramPane::keyPressEvent(QKeyEvent* event) {
    if (moveKey(event)) {
        event->accept();
        return;
    }
    const int before = lineCount();
    const TextPosition cursor = lines_.cursor();
    // The word and line deletions take the selection when there is one, else the text up to a place.
    const auto removeSelectionOrUpTo = [&](TextPosition to) {
        return hasSelection() ? lines_.removeSelection() : lines_.remove(cursor, to);
    };
    bool changed = false;
    bool deletion = false;
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::Delete)) {
        changed = lines_.deleteNext();
        deletion = true;
    } else if (isBackspace(event)) {
        changed = lines_.deletePrevious();
        deletion = true;
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        changed = removeSelectionOrUpTo(lines_.moved(cursor, TextLines::Move::PreviousWord));
        deletion = true;
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        changed = removeSelectionOrUpTo(lines_.moved(cursor, TextLines::Move::NextWord));
        deletion = true;
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        const TextPosition end = lines_.moved(cursor, TextLines::Move::EndOfLine);
        changed = removeSelectionOrUpTo(end == cursor ? lines_.moved(cursor, TextLines::Move::NextCharacter) : end);
        deletion = true;
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        const bool last = cursor.line == lineCount() - 1;
        const TextPosition from = last && cursor.line > 0
                                      ? lines_.moved({cursor.line, 0}, TextLines::Move::PreviousCharacter)
                                      : TextPosition{cursor.line, 0};
        const TextPosition to =
            last ? lines_.moved(cursor, TextLines::Move::EndOfLine) : TextPosition{cursor.line + 1, 0};
        changed = lines_.remove(from, to);
    } else if (isLineBreak(event)) {
        changed = lines_.insert(u"\n");
    } else if (isPlainTab(event)) {
        changed = lines_.insert(u"\t", TextLines::EditKind::Typing);
    } else if (acceptsText(event)) {
        changed = lines_.insert(event->text(), TextLines::EditKind::Typing);
    } else {
        event->ignore();
        return;
    }
    if (changed)
        edited(before);
    else if (deletion)
        cursorMoved();  // nothing to delete at an end of the text: the caret still comes back into view
    event->accept();
}

bool ProgramPane::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && handlesKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

bool ProgramPane::focusNextPrevChild(bool) {
    // Tab types a tab here; the desktop's Ctrl+Tab leaves the pane.
    return false;
}

// ---- input methods ----

void ProgramPane::inputMethodEvent(QInputMethodEvent* event) {
    const int before = lineCount();
    bool changed = false;
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        if (event->replacementLength() > 0) {
            const TextPosition cursor = lines_.cursor();
            const int from = cursor.column + event->replacementStart();
            lines_.select({cursor.line, from}, {cursor.line, from + event->replacementLength()});
        }
        changed = lines_.insert(event->commitString(), TextLines::EditKind::Typing);
    } else if (!event->preeditString().isEmpty() && hasSelection()) {
        changed = lines_.removeSelection();
    }
    preedit_ = event->preeditString();
    preeditCursor_ = int(preedit_.size());
    preeditFormats_.clear();
    const TextPosition cursor = lines_.cursor();
    for (const QInputMethodEvent::Attribute& a : event->attributes()) {
        if (a.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = std::clamp(a.start, 0, int(preedit_.size()));
        } else if (a.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(a.value).toCharFormat();
            if (format.isValid()) preeditFormats_.append({cursor.column + a.start, a.length, format});
        } else if (a.type == QInputMethodEvent::Selection && preedit_.isEmpty()) {
            lines_.select({cursor.line, a.start}, {cursor.line, a.start + a.length});
        }
    }
    const int line = lines_.cursor().line;
    layouts_.erase(line);
    // Text being composed widens its line only while it shows: where that line set the range and is narrower now
    // (the composition shortened or given up), the range is measured again.
    if (!changed && line == widestLine_ && lineWidth(line) < contentWidth_) {
        forgetWidth();
        measure(0, lineCount() - 1);
        updateScrollBars();
    }
    if (changed)
        edited(before);
    else
        cursorMoved();
    event->accept();
}

QVariant ProgramPane::inputMethodQuery(Qt::InputMethodQuery query) const {
    const TextPosition cursor = lines_.cursor();
    const QString& line = lines_.line(cursor.line);
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            return QRectF(cursorRect().translated(viewport()->pos()));
        case Qt::ImAnchorRectangle: {
            const TextPosition anchor = lines_.anchor();
            const QPointF origin = lineOrigin(anchor.line) + viewport()->pos();
            return QRectF(origin.x() + xOfColumn(anchor.line, anchor.column), origin.y(), kCaretWidth, lineHeight_);
        }
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return cursor.column;
        case Qt::ImAnchorPosition: {
            const TextPosition anchor = lines_.anchor();
            return anchor.line == cursor.line ? anchor.column : anchor < cursor ? 0 : int(line.size());
        }
        case Qt::ImSurroundingText:
            return line;
        case Qt::ImCurrentSelection:
            return selectedText();
        case Qt::ImTextBeforeCursor:
            return line.left(cursor.column);
        case Qt::ImTextAfterCursor:
            return line.mid(cursor.column);
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// ---- painting ----

void ProgramPane::paintEvent(QPaintEvent* event) {
    forgetLayoutsOutOfView();
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    const int lineEndWidth = fontMetrics().horizontalAdvance(u' ');
    const TextPosition start = lines_.selectionStart(), end = lines_.selectionEnd(), cursor = lines_.cursor();
    const int first = firstVisibleLine();
    const int last = std::min(lineCount() - 1, first + (viewport()->height() - kMargin) / lineHeight_);
    painter.setPen(palette().color(QPalette::Text));
    const int widest = contentWidth_;
    for (int line = first; line <= last; ++line) {
        const QPointF origin = lineOrigin(line);
        if (origin.y() > exposed.bottom() || origin.y() + lineHeight_ < exposed.top()) continue;
        const QTextLayout& layout = layoutOf(line);
        const qreal width = layout.lineAt(0).naturalTextWidth();
        noteWidth(line);
        QList<QTextLayout::FormatRange> selections;
        if (hasSelection() && line >= start.line && line <= end.line) {
            const int from = line == start.line ? start.column : 0;
            const int to = line == end.line ? end.column : int(lines_.line(line).size());
            if (to > from) selections.append({from, to - from, selected});
            if (line < end.line)
                painter.fillRect(QRectF(origin.x() + width, origin.y(), lineEndWidth, lineHeight_),
                                 selected.background());
        }
        layout.draw(&painter, origin, selections);
        if (line == cursor.line && hasFocus() && caretShown_)
            layout.drawCursor(&painter, origin, cursor.column + (preedit_.isEmpty() ? 0 : preeditCursor_), kCaretWidth);
        if (dropCaret_ && line == dropCaret_->line)
            layout.drawCursor(&painter, origin, dropCaret_->column, kCaretWidth);
    }
    // A line wider than any measured so far widens the scroll range once this paint is done.
    if (contentWidth_ > widest) QTimer::singleShot(0, this, [this] { updateScrollBars(); });
}

void ProgramPane::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ProgramPane::scrollContentsBy(int, int) {
    viewport()->update();
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

// ---- the mouse ----

void ProgramPane::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (!preedit_.isEmpty()) QGuiApplication::inputMethod()->commit();
    if (event->button() == Qt::LeftButton) {
        const TextPosition at = positionAt(point);
        if (tripleClickTimer_.isActive() &&
            (point - tripleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
            tripleClickTimer_.stop();
            drag_ = DragUnit::Line;
            dragOrigin_ = {{at.line, 0}, {at.line, int(lines_.line(at.line).size())}};
            lines_.select(dragOrigin_.first, dragOrigin_.second);
        } else if (!event->modifiers().testFlag(Qt::ShiftModifier) && onSelection(point)) {
            // The selection stays for a drag of it; a click without one places the cursor on release.
            drag_ = DragUnit::Text;
            dragPoint_ = point;
            event->accept();
            return;
        } else {
            drag_ = DragUnit::Character;
            lines_.setCursor(at, event->modifiers().testFlag(Qt::ShiftModifier));
        }
        dragPoint_ = point;
        wantedX_ = -1;
        cursorMoved(Reveal::Caret);
    } else if (event->button() == Qt::MiddleButton) {
        if (QClipboard* clipboard = selectionClipboard()) {
            const QString text = clipboard->text(QClipboard::Selection);
            const int before = lineCount();
            lines_.setCursor(positionAt(point));
            if (lines_.insert(text))
                edited(before, Reveal::Caret);
            else
                cursorMoved(Reveal::Caret);
        }
    }
    event->accept();
}

void ProgramPane::extendDragTo(QPoint point) {
    const TextPosition at = positionAt(point);
    switch (drag_) {
        case DragUnit::Character:
            lines_.setCursor(at, true);
            break;
        case DragUnit::Word: {
            const TextPosition under = {
                at.line, columnAtX(at.line, point.x() - lineOrigin(at.line).x(), QTextLine::CursorOnCharacter)};
            const auto word = lines_.wordAt(under);
            if (word.first < dragOrigin_.first)
                lines_.select(dragOrigin_.second, word.first);
            else
                lines_.select(dragOrigin_.first, std::max(word.second, dragOrigin_.second));
            break;
        }
        case DragUnit::Line:
            if (at.line < dragOrigin_.first.line)
                lines_.select(dragOrigin_.second, {at.line, 0});
            else
                lines_.select(dragOrigin_.first, {at.line, int(lines_.line(at.line).size())});
            break;
        case DragUnit::None:
        case DragUnit::Text:
            return;
    }
    wantedX_ = -1;
    cursorMoved(Reveal::Caret);
}

void ProgramPane::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == DragUnit::None || !(event->buttons() & Qt::LeftButton)) return;
    if (drag_ == DragUnit::Text) {
        if ((event->position().toPoint() - dragPoint_).manhattanLength() >= QApplication::startDragDistance())
            dragSelection();
        return;
    }
    dragPoint_ = event->position().toPoint();
    extendDragTo(dragPoint_);
    // Held beyond an edge, the pointer goes on scrolling the selection that way.
    if (viewport()->rect().contains(dragPoint_))
        scrollTimer_.stop();
    else if (!scrollTimer_.isActive())
        scrollTimer_.start(kDragScrollInterval, this);
}

void ProgramPane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (drag_ == DragUnit::Text) {
        lines_.setCursor(positionAt(event->position().toPoint()));
        wantedX_ = -1;
        cursorMoved(Reveal::Caret);
    }
    drag_ = DragUnit::None;
    scrollTimer_.stop();
    updateSelectionClipboard();
}

bool ProgramPane::onSelection(QPoint point) const {
    if (!hasSelection()) return false;
    const int row = int(std::floor(qreal(point.y() - kMargin) / lineHeight_));
    const int line = firstVisibleLine() + row;
    if (row < 0 || line >= lineCount()) return false;
    const qreal x = point.x() - lineOrigin(line).x();
    if (x < 0 || x >= layoutOf(line).lineAt(0).naturalTextWidth()) return false;
    const TextPosition under{line, columnAtX(line, x, QTextLine::CursorOnCharacter)};
    return lines_.selectionStart() <= under && under < lines_.selectionEnd();
}

// ---- drag and drop ----

Qt::DropAction ProgramPane::runDrag(QMimeData* data) {
    // Qt deletes the drag once it is over.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    return drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

void ProgramPane::dragSelection() {
    drag_ = DragUnit::None;
    auto* data = new QMimeData;
    data->setText(selectedText());
    draggingOut_ = true;
    droppedHere_ = false;
    // The drag runs an event loop of its own, in which the window may close.
    const QPointer<ProgramPane> alive(this);
    const Qt::DropAction action = runDrag(data);
    if (!alive) return;
    draggingOut_ = false;
    hideDropCaret();
    // Moved into another program: the text leaves here. A move within the pane was done by the drop.
    if (action == Qt::MoveAction && !droppedHere_) removeSelectedText();
}

void ProgramPane::showDropCaret(QPoint point) {
    dropPoint_ = point;
    dropCaret_ = positionAt(point);
    viewport()->update();
    // Near an edge, the view scrolls on that way, as it does for a selection dragged beyond it.
    const QRect inner =
        viewport()->rect().adjusted(kDropScrollMargin, kDropScrollMargin, -kDropScrollMargin, -kDropScrollMargin);
    if (inner.contains(point))
        scrollTimer_.stop();
    else if (!scrollTimer_.isActive())
        scrollTimer_.start(kDragScrollInterval, this);
}

void ProgramPane::hideDropCaret() {
    if (!dropCaret_) return;
    dropCaret_.reset();
    scrollTimer_.stop();
    viewport()->update();
}

void ProgramPane::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void ProgramPane::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    showDropCaret(event->position().toPoint());
}

void ProgramPane::dragLeaveEvent(QDragLeaveEvent* event) {
    hideDropCaret();
    event->accept();
}

void ProgramPane::dropEvent(QDropEvent* event) {
    hideDropCaret();
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const TextPosition at = positionAt(event->position().toPoint());
    const int before = lineCount();
    bool changed = false;
    if (draggingOut_) droppedHere_ = true;
    if (draggingOut_ && event->dropAction() == Qt::MoveAction) {
        changed = lines_.moveSelection(at);
        // Dropped on itself, the text stays where it is.
        if (!changed) lines_.setCursor(lines_.selectionEnd());
    } else {
        changed = lines_.insertAt(at, event->mimeData()->text());
    }
    wantedX_ = -1;
    if (changed)
        edited(before, Reveal::Caret);
    else
        cursorMoved(Reveal::Caret);
}

void ProgramPane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const int line = positionAt(point).line;
    dragOrigin_ =
        lines_.wordAt({line, columnAtX(line, point.x() - lineOrigin(line).x(), QTextLine::CursorOnCharacter)});
    lines_.select(dragOrigin_.first, dragOrigin_.second);
    drag_ = DragUnit::Word;
    dragPoint_ = tripleClickPoint_ = point;
    tripleClickTimer_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
    wantedX_ = -1;
    cursorMoved(Reveal::Caret);
    event->accept();
}

void ProgramPane::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---- focus, timers and changes ----

void ProgramPane::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartCaret();
    viewport()->update();
}

void ProgramPane::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    caretTimer_.stop();
    viewport()->update();
}

void ProgramPane::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
        layouts_.clear();
        recalculateMetrics();
        forgetWidth();
        measure(0, lineCount() - 1);
        updateScrollBars();
    }
    viewport()->update();
}

void ProgramPane::timerEvent(QTimerEvent* event) {
    if (event->timerId() == caretTimer_.timerId()) {
        caretShown_ = !caretShown_;
        viewport()->update(cursorRect());
    } else if (event->timerId() == scrollTimer_.timerId() && dropCaret_) {
        const QRect view = viewport()->rect();
        const auto step = [](QScrollBar* bar, int at, int low, int high) {
            if (at < low + kDropScrollMargin)
                bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            else if (at > high - kDropScrollMargin)
                bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        };
        step(verticalScrollBar(), dropPoint_.y(), view.top(), view.bottom());
        step(horizontalScrollBar(), dropPoint_.x(), view.left(), view.right());
        dropCaret_ = positionAt(dropPoint_);
    } else if (event->timerId() == scrollTimer_.timerId()) {
        extendDragTo(dragPoint_);
    } else if (event->timerId() == tripleClickTimer_.timerId()) {
        tripleClickTimer_.stop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

}  // namespace editors
