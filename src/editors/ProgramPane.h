// The BASIC programmer's program pane: a plain-text editor that keeps its text as lines and lays out only those in
// view, so a program file of a million lines opens at once.
#pragma once

#include "editors/TextLines.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <unordered_map>

class QMenu;
class QMimeData;

namespace editors {

class ProgramPane : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ProgramPane(QWidget* parent = nullptr);
    ~ProgramPane() override;

    // The text with "\n" line ends; setting it empties the undo history, as a new document would.
    QString toPlainText() const { return lines_.text(); }
    void setPlainText(const QString& text);
    const TextLines& lines() const { return lines_; }
    int lineCount() const { return lines_.lineCount(); }
    qsizetype textLength() const { return lines_.length(); }

    // The cursor, the anchor and the selection as offsets into toPlainText().
    qsizetype cursorPosition() const { return lines_.offsetOf(lines_.cursor()); }
    qsizetype anchorPosition() const { return lines_.offsetOf(lines_.anchor()); }
    qsizetype selectionStart() const { return lines_.offsetOf(lines_.selectionStart()); }
    qsizetype selectionEnd() const { return lines_.offsetOf(lines_.selectionEnd()); }
    void setCursorPosition(qsizetype position, bool keepAnchor = false);
    bool hasSelection() const { return lines_.hasSelection(); }
    QString selectedText() const { return lines_.selectedText(); }

    // What the context menu offers, for the window's own commands and its tests. Each edit is one undo step.
    void insertPlainText(const QString& text);
    void removeSelectedText();
    void selectAll();
    void cut();
    void copy();
    void paste();
    void undo();
    void redo();
    bool canUndo() const { return lines_.canUndo(); }
    bool canRedo() const { return lines_.canRedo(); }
    bool canPaste() const;
    // The standard context menu: Undo, Redo, Cut, Copy, Paste, Delete, Select All, as far as each applies now.
    QMenu* createStandardContextMenu(QWidget* parent = nullptr);

    // Where the caret is drawn, in the viewport's coordinates.
    QRect cursorRect() const;
    // The position of the character place nearest a point of the viewport.
    TextPosition positionAt(QPoint point) const;
    // The widest line measured: the horizontal scroll bar's range. It follows the edits, so it narrows when the
    // widest line is shortened or goes.
    int contentWidth() const { return contentWidth_; }
    void ensureCursorVisible();
    // Scrolls so the character place at a position is in view, as the cursor is kept in view.
    void ensureVisible(TextPosition position);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Drags the selected text through the platform's drag and drop, moving it by default and copying it with Ctrl;
    // returns the action the drop took. Tests stand in for the platform here.
    virtual Qt::DropAction runDrag(QMimeData* data);

private:
    friend class ProgramPaneAccessible;
    // Text: pressed inside the selection, a drag of the selected text starts once the pointer moves.
    enum class DragUnit { None, Character, Word, Line, Text };

    bool handlesKey(const QKeyEvent* event) const;
    bool moveKey(const QKeyEvent* event);
    bool acceptsText(const QKeyEvent* event) const;
    // One line laid out in the pane's font and tab stops, with the text being composed where the cursor is. Kept
    // until an edit: the caret's blink and the moves over a long line do not lay it out again.
    const QTextLayout& layoutOf(int line) const;
    // After an edit: the edited line's layout, or all of them when lines came or went.
    void forgetLayouts(int linesBefore);
    void forgetLayoutsOutOfView();
    int columnAtX(int line, qreal x, QTextLine::CursorPosition mode = QTextLine::CursorBetweenCharacters) const;
    qreal xOfColumn(int line, int column) const;
    int firstVisibleLine() const;
    int fullyVisibleLines() const;
    QPointF lineOrigin(int line) const;
    void moveVertically(int lines, bool keepAnchor);
    // How the view follows the cursor. Line: after a key or an edit, the caret in view and the view scrolled no
    // further right than the line needs, so as much of it shows as fits. Caret: where the pointer put the cursor,
    // only the caret in view, so the text under the pointer stays where it is.
    enum class Reveal { Line, Caret };
    void showCursor(Reveal reveal);
    // Scrolls the least way that brings a character place of a line into view.
    void showColumn(int line, int column, Reveal reveal = Reveal::Line);
    void extendDragTo(QPoint point);
    // Whether a point is on a selected character.
    bool onSelection(QPoint point) const;
    void dragSelection();
    void showDropCaret(QPoint point);
    void hideDropCaret();
    // After an edit or a move: what a screen reader is told.
    void notifyEdit();
    void notifyCursor();
    void cursorMoved(Reveal reveal = Reveal::Line);
    // After an edit: linesBefore is the line count before it.
    void edited(int linesBefore, Reveal reveal = Reveal::Line);
    void measure(int first, int last);
    int lineWidth(int line) const;
    // Takes a line's width into the range if it is the widest so far.
    void noteWidth(int line);
    void forgetWidth();
    // After an edit: the range follows the widest line, measured again when the edit shortened it or took it away.
    void remeasure(int linesBefore);
    void updateScrollBars();
    void restartCaret();
    void updateSelectionClipboard();
    void recalculateMetrics();

    TextLines lines_;
    int lineHeight_ = 1;
    int contentWidth_ = 0;
    // The line contentWidth_ was measured on; negative when none is.
    int widestLine_ = -1;
    int tabWeight_ = 8;
    // The x the caret keeps through moves up and down, across shorter lines; negative when none is kept.
    qreal wantedX_ = -1;
    bool caretShown_ = true;
    QBasicTimer caretTimer_;
    QBasicTimer scrollTimer_;
    DragUnit drag_ = DragUnit::None;
    // What a double or a triple click selected: dragging on from it extends it by words or by lines.
    std::pair<TextPosition, TextPosition> dragOrigin_;
    QPoint dragPoint_;
    QPoint tripleClickPoint_;
    QBasicTimer tripleClickTimer_;
    // While the selected text is dragged from here: whether it was dropped here too.
    bool draggingOut_ = false;
    bool droppedHere_ = false;
    // Where dragged text would be dropped, shown as a second caret while a drag is over the pane.
    std::optional<TextPosition> dropCaret_;
    QPoint dropPoint_;
    // The cursor and the selection a screen reader was last told of; no selection is -1, -1.
    qsizetype toldCursor_ = -1;
    std::pair<qsizetype, qsizetype> toldSelection_{-1, -1};
    mutable std::unordered_map<int, std::unique_ptr<QTextLayout>> layouts_;
    QString preedit_;
    int preeditCursor_ = 0;
    QList<QTextLayout::FormatRange> preeditFormats_;
};

}  // namespace editors
