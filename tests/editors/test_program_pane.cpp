// The program pane as a user meets it: keys, the mouse, the clipboards, the context menu, input methods, scrolling
// and painting.
#include "MarkedText.h"
#include "editors/ProgramPane.h"
#include "platform/forms/Desktop.h"
#include "support/TestCore.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMetaEnum>
#include <QScrollBar>
#include <QStyleHints>
#include <QVBoxLayout>
#include <QtTest>

using namespace editors;

namespace {

// Runs the program pane in a real, active window and feeds it the events a user or the platform
// would send. Text, cursor and anchor are written as one marked string, with | for the cursor and
// ^ for the anchor: load puts such a string into the pane, press sends keys, and marked reads the
// result back for comparison. Each test and each data row gets a new window and pane from init.
// The pane is a DragPane, whose runDrag plays the drop itself, so drags need no platform drag
// loop.
void load(ProgramPane& pane, const QString& marked) {
    const testing::MarkedText m = testing::parseMarked(marked);
    pane.setPlainText(m.text);
    pane.setCursorPosition(m.anchor);
    pane.setCursorPosition(m.cursor, true);
}

// The reverse of load, so a row's start and expected strings use one notation and a test can
// compare the pane with its own start after an undo.
QString marked(const ProgramPane& pane) {
    return testing::withMarks(pane.toPlainText(), pane.cursorPosition(), pane.anchorPosition());
}

// Keys separated by spaces: a key sequence as Qt writes it ("Shift+Right"), a standard key after '@'
// ("@Undo", the platform's own keys), or text to type after '=' (an underscore for a space).
void press(QWidget* target, const QString& keys) {
    // Standard keys are found by their enumerator's name, so rows can say @MoveToNextWord and
    // leave the actual keys to the platform the test runs on.
    const QMetaEnum standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (key.startsWith(u'=')) {
            // The list of keys is split at blanks, so typed text cannot hold one itself; "=x_y"
            // types x, blank, y.
            QTest::keyClicks(target, key.mid(1).replace(u'_', u' '));
        } else if (key.startsWith(u'@')) {
            bool known = false;
            // The name is looked up without its @. An unknown name clears known, and the check
            // below fails with the misspelt key in its message.
            const int value = standard.keyToValue(key.mid(1).toLatin1().constData(), &known);
            QVERIFY2(known, qPrintable(key));
            // Qt takes the first of the platform's bindings for the standard key.
            QTest::keySequence(target, QKeySequence(QKeySequence::StandardKey(value)));
        } else {
            QTest::keySequence(target, QKeySequence::fromString(key));
        }
    }
}

// A drag event as the platform sends it, proposing the action its drag settled on (the platform's choice from the
// drag's default and the keys held, which a drag event made here would not know).
template <class Event>
struct Proposed : Event {
    // Both copy and move are offered as possible actions, with the left button held. The action
    // passed in is the one the event proposes.
    Proposed(QPoint point, const QMimeData* data, Qt::KeyboardModifiers modifiers, Qt::DropAction action)
        : Event(point, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, modifiers) {
        // Both members are protected in Qt's drop event, which is why a derived type is needed.
        // Setting the two together makes proposedAction and dropAction agree, as in an event from
        // the platform. The base depends on the template argument, so the names need this->.
        this->m_defaultAction = this->m_dropAction = action;
    }
};

// Drops data on a widget at a point as the platform does: enter, move, drop. Returns the action the drop took.
Qt::DropAction dropOn(QWidget* target, QPoint point, const QMimeData* data, Qt::KeyboardModifiers modifiers,
                      Qt::DropAction proposed) {
    Proposed<QDragEnterEvent> enter(point, data, modifiers, proposed);
    QApplication::sendEvent(target, &enter);
    // A widget that refuses the enter event gets neither the move nor the drop, and the drag ends
    // with no action.
    if (!enter.isAccepted()) return Qt::IgnoreAction;
    Proposed<QDragMoveEvent> move(point, data, modifiers, proposed);
    QApplication::sendEvent(target, &move);
    Proposed<QDropEvent> drop(point, data, modifiers, proposed);
    QApplication::sendEvent(target, &drop);
    // The receiver may change the action while handling the drop, so the result is read from the
    // event afterwards and not from the proposed value.
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

}  // namespace

// The pane with the platform's drag loop stood in for: a drag of its text is dropped at dropPoint of its own view,
// or, without one, taken by another program with the action outside.
class DragPane : public ProgramPane {
public:
    using ProgramPane::ProgramPane;
    // In viewport coordinates. While empty, the drag counts as dropped in another program, and
    // runDrag returns outside without sending an event.
    std::optional<QPoint> dropPoint;
    Qt::KeyboardModifiers keys;
    Qt::DropAction outside = Qt::IgnoreAction;
    // The text of the last drag. A test compares it with the selection, which also proves that a
    // drag was started at all.
    QString dragged;

protected:
    // Called by the pane when a press on the selection has moved far enough. The action returned
    // tells the pane what became of the text: after a move to another program it removes the
    // selection, after a copy it keeps it.
    Qt::DropAction runDrag(QMimeData* data) override {
        // This override takes over the data. The drop in the return statement is finished before
        // owned goes out of scope, so the data lives as long as the drop events that point to it.
        const std::unique_ptr<QMimeData> owned(data);
        dragged = data->text();
        if (!dropPoint) return outside;
        // A drag of the pane's own defaults to a move; Ctrl makes it a copy.
        return dropOn(viewport(), *dropPoint, data, keys,
                      keys.testFlag(Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction);
    }
};

// Holds one window with one pane, replaced for every run. The tests share no text, selection,
// scroll position or undo history, except what the system clipboard keeps.
class TestProgramPane : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // Owned by window as its child, so it is deleted with the window in cleanup and is valid only
    // between init and cleanup.
    DragPane* pane = nullptr;

    // Where a click lands on the character place at an offset: just right of the caret's line there.
    QPoint pointOf(qsizetype offset) {
        // This moves the cursor, drops the selection and may scroll the view. Callers that need a
        // certain starting state therefore work out their points first and load the text again
        // afterwards.
        pane->setCursorPosition(offset);
        return pane->cursorRect().center() + QPoint(1, 0);
    }

private slots:
    // Qt Test calls this before each test function, and before each row of a test with data.
    void init() {
        testsupport::resetCore();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        pane = new DragPane(window.get());
        layout->addWidget(pane);
        window->resize(400, 300);
        window->show();
        QApplication::setActiveWindow(window.get());
        // Key handling, the caret and the active highlight colour depend on an active window with
        // focus, so a test does not start until both are confirmed.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        pane->setFocus();
        QVERIFY(pane->hasFocus());
        // Gives the clipboard known contents, so nothing copied by an earlier test is left in it.
        QApplication::clipboard()->setText(QStringLiteral("keep"));
    }
    // Destroying the window takes the layout and the pane with it, along with a blink or scroll
    // still running in the pane.
    void cleanup() { window.reset(); }

    // It stands where a plain-text edit stood: its frame, scroll bars, pointer, focus and input methods.
    void looksLikeAPlainTextEdit() {
        QCOMPARE(pane->frameShape(), QFrame::StyledPanel);
        QCOMPARE(pane->frameShadow(), QFrame::Sunken);
        QCOMPARE(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(pane->focusPolicy(), Qt::StrongFocus);
        QVERIFY(pane->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(pane->viewport()->cursor().shape(), Qt::IBeamCursor);
        QVERIFY(pane->property(forms::kTakesTabAsText).toBool());
        // The text starts a small margin in; a tab reaches the first tab stop 80 pixels on.
        load(*pane, "|\tx");
        // The caret before the first character stands at the 4 pixel margin. Tab stops are
        // measured from that margin, not from the viewport's edge, so after the tab the caret is
        // at 4 + 80 = 84.
        const int start = pane->cursorRect().x();
        QCOMPARE(start, 4);
        pane->setCursorPosition(1);
        QCOMPARE(pane->cursorRect().x(), start + 80);
    }

    // The palette's colours: the base behind the text, the highlight behind a selection.
    void paintsInThePalettesColours() {
        load(*pane, "^MMMMMMMM|\nMMMMMMMM");
        const QImage image = pane->viewport()->grab().toImage();
        const QColor base = pane->palette().color(QPalette::Base);
        const QColor highlight = pane->palette().color(QPalette::Active, QPalette::Highlight);
        // Pixel (1, 1) lies inside the 4 pixel margin, where no text or selection is drawn, so it
        // must show the plain base colour.
        QCOMPARE(image.pixelColor(1, 1), base);
        const QRect caret = pane->cursorRect();
        int highlighted = 0;
        // Looks along one row of pixels just below the top of the first line, from the margin to
        // the caret. Finding some highlight is enough, since letters drawn over it may cover part
        // of the row.
        for (int x = 4; x < caret.x(); ++x) highlighted += image.pixelColor(x, caret.top() + 1) == highlight ? 1 : 0;
        QVERIFY(highlighted > 0);
        // The second line has the same letters but is not selected. Moving the caret's rectangle
        // down by its own height gives the same stretch one line lower, where no pixel may have
        // the highlight colour.
        const QRect second = caret.translated(0, caret.height());
        for (int x = 4; x < caret.x(); ++x) QVERIFY(image.pixelColor(x, second.top() + 1) != highlight);
    }

    // An edit shows at once, and its undo brings the same picture back: no line keeps an outdated layout.
    void repaintsAfterEdits_data() {
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<int>("at");
        QTest::newRow("a letter") << "c" << 2;
        QTest::newRow("a line") << "new\n" << 0;
        // Empty text stands for a deletion. Offset 5 is the second line break of "ab\ncd\nef", so
        // taking one character there joins the lines to "cdef".
        QTest::newRow("lines joined") << "" << 5;
    }
    void repaintsAfterEdits() {
        QFETCH(QString, inserted);
        QFETCH(int, at);
        // Without focus the caret is not drawn, so a blink between two grabs cannot make the
        // pictures differ.
        pane->clearFocus();
        pane->setPlainText(QStringLiteral("ab\ncd\nef"));
        const QImage before = pane->viewport()->grab().toImage();
        pane->setCursorPosition(at);
        if (inserted.isEmpty()) {
            pane->setCursorPosition(at + 1, true);
            pane->removeSelectedText();
        } else {
            pane->insertPlainText(inserted);
        }
        QVERIFY(pane->viewport()->grab().toImage() != before);
        pane->undo();
        // Undo can bring back a selection, here the one over the removed line break, and its
        // highlight would show in the picture. Placing the cursor at 0 clears it before the
        // comparison.
        pane->setCursorPosition(0);
        QCOMPARE(pane->viewport()->grab().toImage(), before);
    }

    // The caret blinks while the pane has the focus, and is not drawn without it.
    void caretBlinksOnlyWithFocus() {
        // The flash time covers one whole blink, shown and hidden. Zero or less means a steady
        // caret, for which the waits below would not be met.
        const int flash = QGuiApplication::styleHints()->cursorFlashTime();
        if (flash <= 0) QSKIP("the platform's caret does not blink");
        // The two blanks keep the letter's pixels out of the rectangle watched below, so anything
        // there that differs from the base colour is the caret.
        load(*pane, "a  |");
        const QColor base = pane->palette().color(QPalette::Base);
        const QRect around = pane->cursorRect().adjusted(-1, 0, 1, 0);
        const auto caretDrawn = [&] {
            const QImage image = pane->viewport()->grab().toImage();
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x)
                    if (image.pixelColor(x, y) != base) return true;
            return false;
        };
        // Shown, hidden and shown again proves a running blink. Each check polls until it holds or
        // its time runs out, so the phase at the start does not matter.
        QTRY_VERIFY(caretDrawn());
        QTRY_VERIFY(!caretDrawn());
        QTRY_VERIFY(caretDrawn());
        pane->clearFocus();
        // The samples are a third of a blink apart. A caret shown for half of each blink could not
        // miss all three, so a blink that went on without focus would be caught.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!caretDrawn());
            QTest::qWait(flash / 3);
        }
    }

    void keys_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typing replaces the selection") << "^ab|"
                                                       << "=x_y"
                                                       << "x y|";
        QTest::newRow("Shift and an arrow select") << "|ab"
                                                   << "Shift+Right Shift+Right"
                                                   << "^ab|";
        QTest::newRow("a word on") << "|foo bar"
                                   << "@MoveToNextWord"
                                   << "foo |bar";
        QTest::newRow("a word back, selecting") << "foo bar|"
                                                << "@SelectPreviousWord"
                                                << "foo |bar^";
        QTest::newRow("start of the line") << "ab|c"
                                           << "@MoveToStartOfLine"
                                           << "|abc";
        QTest::newRow("end of the line") << "a|bc"
                                         << "@MoveToEndOfLine"
                                         << "abc|";
        QTest::newRow("start of the text") << "a\nb|"
                                           << "@MoveToStartOfDocument"
                                           << "|a\nb";
        QTest::newRow("to the end, selecting") << "a|\nb"
                                               << "@SelectEndOfDocument"
                                               << "a^\nb|";
        // The place is remembered across lines too short for it: from column 4 the first Down
        // stops at column 1, the end of "x", and the second returns to column 4.
        QTest::newRow("down keeps its place across a short line") << "abcd|\nx\nabcdef"
                                                                  << "Down Down"
                                                                  << "abcd\nx\nabcd|ef";
        QTest::newRow("down and up again") << "ab|c\nabc"
                                           << "Down Up"
                                           << "ab|c\nabc";
        // There is no line above to go to, and the cursor stays where it is; it does not jump to
        // the start of the line.
        QTest::newRow("up on the first line") << "a|b"
                                              << "Up"
                                              << "a|b";
        QTest::newRow("Shift and down select") << "a|b\ncd"
                                               << "Shift+Down"
                                               << "a^b\nc|d";
        QTest::newRow("Return splits the line") << "ab|cd"
                                                << "Return"
                                                << "ab\n|cd";
        QTest::newRow("the keypad's Enter too") << "ab|"
                                                << "Enter"
                                                << "ab\n|";
        QTest::newRow("Tab types a tab") << "a|"
                                         << "Tab"
                                         << "a\t|";
        // The emoji is two UTF-16 units in the text. Removing one would leave half a character, so
        // Backspace has to take both.
        QTest::newRow("Backspace over a surrogate pair") << QStringLiteral("a😀|") << "Backspace"
                                                         << "a|";
        // The three steps cover 1, 1 and 2 units, so the cursor ends at offset 4 and not at 3,
        // inside the emoji.
        QTest::newRow("Right over a Devanagari letter and an emoji")
            << QStringLiteral("|xक😀y") << "Right Right Right" << QStringLiteral("xक😀|y");
        QTest::newRow("Delete after a Devanagari letter")
            << QStringLiteral("|xक😀y") << "Right Right Del" << QStringLiteral("xक|y");
        // The thumb and its skin tone are two code points, four UTF-16 units, but one character to
        // the user. Backspace removes them together and leaves no bare thumb behind.
        QTest::newRow("Left and Backspace over a skin-toned emoji")
            << QStringLiteral("क👍🏽x|") << "Left Backspace" << QStringLiteral("क|x");
        QTest::newRow("Backspace joins lines") << "a\n|b"
                                               << "Backspace"
                                               << "a|b";
        QTest::newRow("Delete") << "|ab"
                                << "Del"
                                << "|b";
        QTest::newRow("a word deleted back") << "foo bar|"
                                             << "@DeleteStartOfWord"
                                             << "foo |";
        QTest::newRow("select all") << "a|b\nc"
                                    << "@SelectAll"
                                    << "^ab\nc|";
        // Letters typed in a row form one undo step, so a single undo removes all three.
        QTest::newRow("undo takes the typing back") << "|"
                                                    << "=abc @Undo"
                                                    << "|";
        QTest::newRow("redo") << "|"
                              << "=abc @Undo @Redo"
                              << "abc|";
        QTest::newRow("Escape types nothing") << "a|"
                                              << "Esc"
                                              << "a|";
        // In ASCII, Ctrl+J is the line feed, so a pane that inserted whatever text the key event
        // carried would gain a line here.
        QTest::newRow("Ctrl with a letter types nothing") << "a|"
                                                          << "Ctrl+J"
                                                          << "a|";
    }
    void keys() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        load(*pane, start);
        press(pane, keys);
        QCOMPARE(marked(*pane), expected);
    }

    // Page Down and Page Up move the cursor and the view by the lines in view.
    void pageKeys() {
        QStringList lines;
        for (int i = 0; i < 200; ++i) lines << QStringLiteral("line %1").arg(i);
        pane->setPlainText(lines.join(u'\n'));
        // The vertical scroll bar counts in lines, so its page step is also the number of lines
        // Page Down moves, and can be compared with line numbers.
        const int page = pane->verticalScrollBar()->pageStep();
        // Below 100, two pages down still end inside the 200 lines; above 3, the view has a
        // sensible height. Without this the checks that follow would prove little.
        QVERIFY(page > 3 && page < 100);
        press(pane, "@MoveToNextPage");
        QCOMPARE(pane->lines().cursor().line, page);
        QCOMPARE(pane->verticalScrollBar()->value(), page);
        press(pane, "@SelectNextPage");
        QCOMPARE(pane->lines().cursor().line, 2 * page);
        // Selecting by a page moves the cursor alone; the anchor stays where the first Page Down
        // left it.
        QCOMPARE(pane->lines().anchor().line, page);
        QVERIFY(pane->viewport()->rect().contains(pane->cursorRect()));
        press(pane, "@MoveToPreviousPage @MoveToPreviousPage @MoveToPreviousPage");
        QCOMPARE(pane->lines().cursor().line, 0);
        QCOMPARE(pane->verticalScrollBar()->value(), 0);
    }

    // After every move and edit the caret is in view, across and down.
    void caretKeptInView() {
        QStringList lines(500, QStringLiteral("x"));
        pane->setPlainText(lines.join(u'\n'));
        // The view's rectangle stays the same while the text scrolls, since the scroll bars are
        // always shown. The caret's rectangle is in the same coordinates, so contains can be used
        // after each step.
        const QRect view = pane->viewport()->rect();
        press(pane, "@MoveToEndOfDocument");
        QVERIFY(pane->verticalScrollBar()->value() > 0);
        QVERIFY(view.contains(pane->cursorRect()));
        // 200 wide letters on the last line go far past the right edge and force the view to
        // scroll sideways as they are typed.
        press(pane, QStringLiteral("=") + QString(200, u'W'));
        QVERIFY(pane->horizontalScrollBar()->value() > 0);
        QVERIFY(view.contains(pane->cursorRect()));
        press(pane, "@MoveToStartOfLine");
        QCOMPARE(pane->horizontalScrollBar()->value(), 0);
        // Return at the very start moves the cursor to the second line, which is already in view,
        // so the view must stay at the top.
        press(pane, "@MoveToStartOfDocument Return");
        QCOMPARE(pane->verticalScrollBar()->value(), 0);
        QVERIFY(view.contains(pane->cursorRect()));
    }

    // The widest line sets the horizontal range even when it is not in view, among a million lines too.
    void widestLineSetsTheRange_data() {
        QTest::addColumn<int>("lines");
        QTest::newRow("a short text") << 1000;
        QTest::newRow("a million lines") << 1000000;
    }
    void widestLineSetsTheRange() {
        QFETCH(int, lines);
        // A text of n lines has n - 1 breaks. The wide line goes in ten breaks before the end, far
        // below the lines in view, so the range cannot come from the visible lines alone.
        QString text(lines - 1, u'\n');
        text.insert(text.size() - 10, QString(300, u'W'));
        pane->setPlainText(text);
        const int wide = pane->contentWidth();
        QVERIFY(wide > 2 * pane->viewport()->width());
        // The range has to reach the end of the widest line; 20 pixels are left as tolerance for
        // margins.
        QVERIFY(pane->horizontalScrollBar()->maximum() > wide - pane->viewport()->width() - 20);
        // Ten breaks still follow the inserted letters, so this offset is the end of the wide
        // line, and the view must scroll both ways to show the caret.
        pane->setCursorPosition(text.size() - 10);
        QVERIFY(pane->horizontalScrollBar()->value() > 0);
        QVERIFY(pane->viewport()->rect().contains(pane->cursorRect()));
    }

    // Moving to a shorter line scrolls back as far as that line allows: the view shows as much of it as fits, the
    // caret in view, and never stands scrolled right of the line's end. "scroll" first drags the bar to its end.
    void scrollsBackToAShorterLine_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("scroll");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("atStart");  // the view at its left end, else the line's end at its right edge
        // Both are wider than the view. A shorter line of REM text fits into it, which decides
        // whether the view can go all the way back to the left.
        const QString wide(300, u'W'), middling(60, u'W');
        QTest::newRow("down to a short line") << wide + "|\nREM short" << false << "Down" << true;
        QTest::newRow("up to a short line") << "REM short\n" + wide + u'|' << false << "Up" << true;
        QTest::newRow("End on a short line") << "REM sh|ort\n" + wide << true << "@MoveToEndOfLine" << true;
        QTest::newRow("select all and type") << wide + u'|' << false << "@SelectAll =REM_short" << true;
        QTest::newRow("Backspace at a long line's end") << wide + u'|' << false << "Backspace" << false;
        QTest::newRow("down to a line wider than the view") << wide + "|\n" + middling << false << "Down" << false;
        // Nothing to delete, and still the caret comes back into view.
        QTest::newRow("Delete at the text's end") << wide + "\nREM short|" << true << "Delete" << true;
        QTest::newRow("Backspace at the text's start") << "|" + wide << true << "Backspace" << true;
    }
    void scrollsBackToAShorterLine() {
        QFETCH(QString, start);
        QFETCH(bool, scroll);
        QFETCH(QString, keys);
        QFETCH(bool, atStart);
        load(*pane, start);
        QScrollBar* bar = pane->horizontalScrollBar();
        // Moves the bar without moving the cursor, so the caret may be out of view when the key
        // arrives.
        if (scroll) bar->setValue(bar->maximum());
        // The view must be scrolled before the key is pressed, or ending at 0 would prove nothing.
        QVERIFY(bar->value() > 0);
        press(pane, keys);
        const QRect caret = pane->cursorRect();
        QVERIFY(pane->viewport()->rect().contains(caret));
        if (atStart) {
            QCOMPARE(bar->value(), 0);
        } else {
            // The caret at the line's end, a margin in from the right edge.
            QCOMPARE(pane->lines().cursor().column, pane->lines().line(pane->lines().cursor().line).size());
            // QRect's right is the last pixel inside the rectangle, so 1 is added to get its edge,
            // then the 4 pixel margin. In a view 400 wide, a caret one pixel wide would stand at
            // 395: 395 + 1 + 4 = 400.
            QCOMPARE(caret.right() + 1 + 4, pane->viewport()->width());
        }
    }

    // Where the pointer puts the cursor the view stays, though the line would fit further left: the text under
    // the pointer does not move.
    void aClickLeavesTheView() {
        // The wide second line gives the view room to scroll sideways, while the line that is
        // clicked would fit without scrolling.
        load(*pane, "|REM a short line of text\n" + QString(300, u'W'));
        QScrollBar* bar = pane->horizontalScrollBar();
        bar->setValue(40);
        // Read after the scroll, the caret is at 4 - 40 = -36, left of the view. Going 60 pixels
        // right gives a point about 24 pixels in, on the text of the first line.
        const QPoint point = pane->cursorRect().center() + QPoint(60, 0);
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(bar->value(), 40);
        QVERIFY(pane->cursorPosition() > 0);
        // Selecting a word moves the cursor to the word's end, and this too must leave the view
        // alone while it comes from the mouse.
        QTest::mouseDClick(pane->viewport(), Qt::LeftButton, {}, point);
        QVERIFY(pane->hasSelection());
        QCOMPARE(bar->value(), 40);
        // A key on that line scrolls it back into full view.
        press(pane, "Right");
        QCOMPARE(bar->value(), 0);
    }

    // The horizontal range follows the lines there are: after an edit it is the range the same text has when
    // loaded afresh, narrower when the widest line is shortened or goes.
    void rangeFollowsTheLines_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        const QString wide(300, u'W'), middling(60, u'W');
        QTest::newRow("the widest line deleted") << "REM a\n^" + wide + "\n|REM b"
                                                 << "Del";
        QTest::newRow("a short program pasted over everything") << "|" + wide + "\n" + middling << "@SelectAll =REM";
        // Only the widest line itself changes, so a width remembered from before the edit would
        // now be too large.
        QTest::newRow("the widest line shortened") << middling + "\n" + wide + "|"
                                                   << "Backspace Backspace Backspace";
        QTest::newRow("the widest line cut to half")
            << middling + "\n" + QString(150, u'W') + "^" + QString(150, u'W') + "|"
            << "@Cut";
        // The widest line moves down without changing. A width tied to its old line number would
        // be lost or given to another line.
        QTest::newRow("lines added above the widest") << "|REM\n" + wide << "Return Return =WW";
        QTest::newRow("the widest line widened") << wide + u'|' << "=WWW";
        // Undo brings the widest line back, and the range has to grow again with it.
        QTest::newRow("its deletion undone") << "REM a\n^" + wide + "\n|REM b"
                                             << "Del @Undo";
        QTest::newRow("among a thousand lines")
            << QString(500, u'\n') + "^" + wide + "\n|" + QString(500, u'\n') << "Del";
    }
    void rangeFollowsTheLines() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        load(*pane, start);
        press(pane, keys);
        // A second pane with the same text and no editing history measures the lines from scratch,
        // which gives the width to expect without a number that depends on the font.
        ProgramPane fresh;
        fresh.setPlainText(pane->toPlainText());
        QCOMPARE(pane->contentWidth(), fresh.contentWidth());
        // The range holds the widest line, its margins and the caret beyond its end.
        QCOMPARE(pane->horizontalScrollBar()->maximum(),
                 std::max(0, pane->contentWidth() + 2 * 4 + 1 - pane->viewport()->width()));
    }

    // The toolbar's clipboard is the system one: copy, cut and paste through it.
    void clipboard_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("before");  // the clipboard's text beforehand
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("after");
        QTest::newRow("copy") << "a^bc|d"
                              << "keep"
                              << "@Copy"
                              << "a^bc|d"
                              << "bc";
        QTest::newRow("cut over lines") << "a^b\nc|d"
                                        << "keep"
                                        << "@Cut"
                                        << "a|d"
                                        << "b\nc";
        // The pane turns CR LF into a single line break, so the cursor ends three characters
        // further on. The clipboard keeps the text as it was.
        QTest::newRow("paste with CR LF") << "a|d"
                                          << "1\r\n2"
                                          << "@Paste"
                                          << "a1\n2|d"
                                          << "1\r\n2";
        QTest::newRow("paste over the selection") << "^ab|"
                                                  << "x"
                                                  << "@Paste"
                                                  << "x|"
                                                  << "x";
        // With nothing selected, Copy must leave the clipboard alone and not replace its text with
        // an empty one.
        QTest::newRow("copy without a selection") << "ab|"
                                                  << "keep"
                                                  << "@Copy"
                                                  << "ab|"
                                                  << "keep";
        // Undo restores the text together with its selection, but does not touch the clipboard,
        // which still holds the cut text.
        QTest::newRow("cut undone") << "^ab|"
                                    << "keep"
                                    << "@Cut @Undo"
                                    << "^ab|"
                                    << "ab";
    }
    void clipboard() {
        QFETCH(QString, start);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(QString, after);
        QApplication::clipboard()->setText(before);
        load(*pane, start);
        press(pane, keys);
        QCOMPARE(marked(*pane), expected);
        QCOMPARE(QApplication::clipboard()->text(), after);
    }

    // The mouse, on the offsets of the text: press:N, shift:N (a press with Shift), move:N, release:N, double:N.
    void mouse_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a click places the cursor") << "|abc def"
                                                   << "press:5 release:5"
                                                   << "abc d|ef";
        QTest::newRow("a drag selects") << "|abc def"
                                        << "press:1 move:6 release:6"
                                        << "a^bc de|f";
        QTest::newRow("a drag back") << "|abc def"
                                     << "press:6 move:1 release:1"
                                     << "a|bc de^f";
        QTest::newRow("a drag over lines") << "|ab\ncd"
                                           << "press:1 move:4 release:4"
                                           << "a^b\nc|d";
        // The anchor stays at the cursor's old place, 2, and the press with Shift moves only the
        // cursor.
        QTest::newRow("Shift extends") << "ab|c def"
                                       << "shift:6 release:6"
                                       << "ab^c de|f";
        QTest::newRow("a double click selects a word") << "|abc def"
                                                       << "double:5"
                                                       << "abc ^def|";
        // A drag begun by a double click grows by whole words: the pointer at 9 is inside "ghi",
        // which runs from 8 to 11, so the selection ends at 11.
        QTest::newRow("and drags by words") << "|abc def ghi"
                                            << "double:5 move:9 release:9"
                                            << "abc ^def ghi|";
        // A press at the same place straight after the double click counts as the third click. The
        // selection stops before the line break.
        QTest::newRow("a third click selects the line") << "|ab cd\nef"
                                                        << "double:1 press:1 release:1"
                                                        << "^ab cd|\nef";
    }
    void mouse() {
        QFETCH(QString, start);
        QFETCH(QString, steps);
        QFETCH(QString, expected);
        load(*pane, start);
        // All points are worked out before the first event, since pointOf moves the cursor and
        // would disturb a drag in progress. The second load then restores the cursor and selection
        // of the start.
        QList<std::pair<QString, QPoint>> script;
        for (const QString& step : steps.split(u' ')) {
            const QStringList parts = step.split(u':');
            script.append({parts[0], pointOf(parts[1].toInt())});
        }
        load(*pane, start);
        QWidget* view = pane->viewport();
        for (const auto& [what, point] : script) {
            if (what == u"press")
                QTest::mousePress(view, Qt::LeftButton, {}, point);
            else if (what == u"shift")
                QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, point);
            else if (what == u"release")
                QTest::mouseRelease(view, Qt::LeftButton, {}, point);
            else if (what == u"double")
                QTest::mouseDClick(view, Qt::LeftButton, {}, point);
            else
                QTest::mouseMove(view, point);
        }
        QCOMPARE(marked(*pane), expected);
    }

    // Pressed on the selection and dragged, the selected text goes where it is dropped: moved, or copied with Ctrl,
    // in one undo step. Dropped in another program, it leaves the pane when that program moves it. A click on the
    // selection without a drag places the cursor. The offsets: where the press lands, where the drop does (-1:
    // in another program, which takes the given action).
    void dragSelectedText_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("drop");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<int>("outside");  // a Qt::DropAction
        QTest::addColumn<QString>("expected");
        const int none = Qt::IgnoreAction;
        QTest::newRow("moved on") << "^abc| def" << 1 << 7 << false << none << " defabc|";
        QTest::newRow("moved back") << "abc ^def|" << 5 << 0 << false << none << "def|abc ";
        // The selection is offsets 1 to 4 and the drop is at 7. Once those three characters are
        // gone the drop place is 7 - 3 = 4, after "ad\ne", and "b\nc" goes in there.
        QTest::newRow("moved over lines") << "a^b\nc|d\nef" << 1 << 7 << false << none << "ad\neb\nc|f";
        QTest::newRow("copied with Ctrl") << "^abc| def" << 2 << 7 << true << none << "abc defabc|";
        // A drop inside the selection changes no text; the cursor is left at the selection's end
        // and the selection is cleared.
        QTest::newRow("dropped on itself") << "^abc| def" << 0 << 2 << false << none << "abc| def";
        // The other program took the text by a move, so the pane has to delete its own copy. In
        // the next row it was a copy, and both text and selection stay.
        QTest::newRow("moved to another program") << "abc ^def|" << 4 << -1 << false << int(Qt::MoveAction) << "abc |";
        QTest::newRow("copied to another program")
            << "abc ^def|" << 4 << -1 << false << int(Qt::CopyAction) << "abc ^def|";
    }
    void dragSelectedText() {
        QFETCH(QString, start);
        QFETCH(int, press);
        QFETCH(int, drop);
        QFETCH(bool, ctrl);
        QFETCH(int, outside);
        QFETCH(QString, expected);
        load(*pane, start);
        const QPoint from = pointOf(press);
        // Each row has a new pane, whose dropPoint is empty, so a drop of -1 leaves it as the sign
        // for another program.
        if (drop >= 0) pane->dropPoint = pointOf(drop);
        pane->keys = ctrl ? Qt::ControlModifier : Qt::NoModifier;
        pane->outside = Qt::DropAction(outside);
        // pointOf has cleared the selection that is to be dragged, so the text is loaded again.
        load(*pane, start);
        const QString selected = pane->selectedText();
        QWidget* view = pane->viewport();
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        // The press alone must not change the cursor or selection, because it is not yet known
        // whether a drag or a click will follow.
        QCOMPARE(marked(*pane), start);
        // Just past the distance at which Qt counts a movement as a drag. The whole drag, drop
        // included, runs while this move is being handled, so the release comes after it is over.
        QTest::mouseMove(view, from + QPoint(QApplication::startDragDistance() + 2, 0));
        QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(QApplication::startDragDistance() + 2, 0));
        QCOMPARE(pane->dragged, selected);
        QCOMPARE(marked(*pane), expected);
        // Where the text did not change there is no step to undo. Otherwise one undo must restore
        // the text and the selection, which shows that removal and insertion were recorded as one
        // step.
        if (pane->toPlainText() != testing::parseMarked(start).text) {
            pane->undo();
            QCOMPARE(marked(*pane), start);
        }
    }

    // A press on the selection that does not drag places the cursor where it was released; outside the selection,
    // or with Shift, a drag selects as ever.
    void pressOnTheSelection_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a click on the selection") << "^abc| def"
                                                  << "press:1 release:1"
                                                  << "a|bc def";
        QTest::newRow("a drag beside it selects") << "^ab|c def"
                                                  << "press:5 move:7 release:7"
                                                  << "abc d^ef|";
        // The press lands just right of the end of "ab". The line break there is part of the
        // selection, but the point is beyond the letters, so a new selection starts instead of a
        // drag.
        QTest::newRow("past a selected line's end") << "^ab\ncd|"
                                                    << "press:2 move:4 release:4"
                                                    << "ab^\nc|d";
        // The anchor at 0 stays and the cursor comes back from 3 to 1, so Shift can make a
        // selection shorter as well as longer.
        QTest::newRow("Shift extends it") << "^abc| def"
                                          << "shift:1 release:1"
                                          << "^a|bc def";
    }
    // Columns are fetched by name, so the body of mouse works on these rows as long as they keep
    // the columns start, steps and expected.
    void pressOnTheSelection() { mouse(); }

    // Text dropped from another program goes in where it lands, its line ends made the pane's, in one undo step;
    // what holds no text is refused.
    void dropFromOutside_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain text") << "^ab|c"
                                    << "text/plain" << QByteArray("XY") << 1 << "aXY|bc";
        QTest::newRow("lines") << "abc|"
                               << "text/plain" << QByteArray("1\r\n2") << 3 << "abc1\n2|";
        // The two bytes are the UTF-8 form of one letter. Reading them one byte per character
        // would insert two letters.
        QTest::newRow("UTF-8") << "|ab"
                               << "text/plain" << QByteArray("\xc3\xa9") << 2 << QStringLiteral("abé|");
        QTest::newRow("a picture") << "a|b"
                                   << "image/png" << QByteArray("\x89PNG") << 1 << "a|b";
    }
    void dropFromOutside() {
        QFETCH(QString, start);
        QFETCH(QString, format);
        QFETCH(QByteArray, data);
        QFETCH(int, at);
        QFETCH(QString, expected);
        load(*pane, start);
        // Asking for the point moves the cursor, so the text is loaded a second time to restore
        // the row's selection.
        const QPoint point = pointOf(at);
        load(*pane, start);
        QVERIFY(pane->viewport()->acceptDrops());
        QMimeData mime;
        mime.setData(format, data);
        const Qt::DropAction action = dropOn(pane->viewport(), point, &mime, {}, Qt::CopyAction);
        // A mime object without text is refused at the enter event, which dropOn reports as
        // IgnoreAction.
        QCOMPARE(action, mime.hasText() ? Qt::CopyAction : Qt::IgnoreAction);
        QCOMPARE(marked(*pane), expected);
        // One undo takes back the whole drop. For the refused picture there is nothing to undo,
        // and the pane must still match its start.
        pane->undo();
        QCOMPARE(marked(*pane), start);
    }

    // Text dragged over the pane shows where it would go; held near an edge, the view scrolls on that way.
    void dragOverShowsAndScrolls() {
        pane->setPlainText(QStringList(300, QStringLiteral("text")).join(u'\n'));
        // With no caret drawn, a change in the picture can come only from the mark of the drop
        // place.
        pane->clearFocus();
        QMimeData mime;
        mime.setText(QStringLiteral("x"));
        QWidget* view = pane->viewport();
        const QImage before = view->grab().toImage();
        Proposed<QDragEnterEvent> enter(QPoint(20, 30), &mime, {}, Qt::CopyAction);
        QApplication::sendEvent(view, &enter);
        QVERIFY(enter.isAccepted());
        QVERIFY(view->grab().toImage() != before);
        QCOMPARE(pane->verticalScrollBar()->value(), 0);
        // This move is sent once, five pixels above the lower edge. Scrolling on by more than two
        // lines after it has to come from the pane itself, without further events.
        Proposed<QDragMoveEvent> nearBottom(QPoint(20, view->height() - 5), &mime, {}, Qt::CopyAction);
        QApplication::sendEvent(view, &nearBottom);
        QTRY_VERIFY(pane->verticalScrollBar()->value() > 2);
        // Leaving has to end the scrolling: the value is read after the event and must be the same
        // 200 ms later. The dragged text was not dropped, so the pane's text is unchanged.
        QDragLeaveEvent leave;
        QApplication::sendEvent(view, &leave);
        const int scrolled = pane->verticalScrollBar()->value();
        QTest::qWait(200);
        QCOMPARE(pane->verticalScrollBar()->value(), scrolled);
        QCOMPARE(pane->toPlainText(), QStringList(300, QStringLiteral("text")).join(u'\n'));
    }

    // Held below the pane, the pointer goes on scrolling and selecting.
    void dragBeyondTheEdgeScrolls() {
        pane->setPlainText(QStringList(300, QStringLiteral("text")).join(u'\n'));
        QWidget* view = pane->viewport();
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(1, 5));
        // Built by hand so that the position can lie 20 pixels below the view. As in a real drag,
        // the move names no button of its own but reports the left one as held.
        QMouseEvent below(QEvent::MouseMove, QPointF(10, view->height() + 20), view->mapToGlobal(QPointF(10, 10)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &below);
        // The first move scrolls at once. The bar must then go on while the pointer rests, as no
        // second move is sent.
        const int first = pane->verticalScrollBar()->value();
        QVERIFY(first > 0);
        QTRY_VERIFY(pane->verticalScrollBar()->value() > first + 2);
        // The release ends both the selecting and the scrolling; a scroll still running would
        // change the value during the wait.
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(10, view->height() - 5));
        const int scrolled = pane->verticalScrollBar()->value();
        QTest::qWait(200);
        QCOMPARE(pane->verticalScrollBar()->value(), scrolled);
        QCOMPARE(pane->lines().anchor(), TextPosition{});
        // The selection grew along with the scrolling, so the cursor ends further down than one
        // page.
        QVERIFY(pane->lines().cursor().line > pane->verticalScrollBar()->pageStep());
    }

    void wheelScrolls() {
        pane->setPlainText(QStringList(300, QStringLiteral("text")).join(u'\n'));
        // An angle of -120 is one notch of an ordinary wheel, turned down. The bar counts in
        // lines, so it must move by the number of lines set for the application, while the cursor
        // stays.
        QWheelEvent wheel(QPointF(20, 20), pane->viewport()->mapToGlobal(QPointF(20, 20)), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pane->viewport(), &wheel);
        QCOMPARE(pane->verticalScrollBar()->value(), QApplication::wheelScrollLines());
        QCOMPARE(pane->lines().cursor(), TextPosition{});
    }

    // The X11 selection: what is selected is offered, and a middle click pastes it where it lands.
    void selectionClipboard() {
        QClipboard* clipboard = QApplication::clipboard();
        if (!clipboard->supportsSelection()) QSKIP("the platform has no selection clipboard");
        load(*pane, "|abc def");
        press(pane, "Shift+Right Shift+Right");
        QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("ab"));
        clipboard->setText(QStringLiteral("X"), QClipboard::Selection);
        // pointOf runs before the click and clears the selection, but the selection clipboard
        // keeps the X put there above. The click then inserts it at offset 5, between d and e.
        QTest::mouseClick(pane->viewport(), Qt::MiddleButton, {}, pointOf(5));
        QCOMPARE(pane->toPlainText(), QStringLiteral("abc dXef"));
    }

    // The context menu offers what applies now, with the standard keys shown, and does it.
    void contextMenu_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing selected") << "a|b"
                                          << ""
                                          << "" << QStringList{"select-all"} << "select-all"
                                          << "^ab|";
        QTest::newRow("a selection") << "a^b|"
                                     << ""
                                     << "x"
                                     << QStringList{"edit-cut", "edit-copy", "edit-paste", "edit-delete", "select-all"}
                                     << "edit-delete"
                                     << "a|";
        QTest::newRow("cut") << "^ab|"
                             << ""
                             << "" << QStringList{"edit-cut", "edit-copy", "edit-delete", "select-all"} << "edit-cut"
                             << "|";
        QTest::newRow("after typing") << "|"
                                      << "=ab"
                                      << "x" << QStringList{"edit-undo", "edit-paste", "select-all"} << "edit-undo"
                                      << "|";
        // The undo leaves an empty text, so there is nothing to select, and with an empty
        // clipboard redo is the one action left.
        QTest::newRow("after an undo") << "|"
                                       << "=ab @Undo"
                                       << "" << QStringList{"edit-redo"} << "edit-redo"
                                       << "ab|";
        QTest::newRow("paste") << "a|b"
                               << ""
                               << "x" << QStringList{"edit-paste", "select-all"} << "edit-paste"
                               << "ax|b";
    }
    void contextMenu() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, enabled);
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        load(*pane, start);
        press(pane, keys);
        // Set after the keys and before the menu is asked for, because the menu's Paste depends on
        // whether the clipboard holds text at that moment.
        if (clipboard.isEmpty())
            QApplication::clipboard()->clear();
        else
            QApplication::clipboard()->setText(clipboard);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                pane->viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(pane->viewport(), &event);
        // Sending the event returns while the menu is still open, so it can be found as the active
        // popup and examined here.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList shown, on;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            shown << a->objectName();
            if (a->isEnabled()) on << a->objectName();
        }
        // All seven entries are shown in this order, whatever applies; those that do not apply are
        // disabled, not left out.
        QCOMPARE(shown, (QStringList{"edit-undo", "edit-redo", "edit-cut", "edit-copy", "edit-paste", "edit-delete",
                                     "select-all"}));
        QCOMPARE(on, enabled);
        // Platforms may hide shortcuts in context menus, so the undo entry's key text, which
        // follows a tab, is checked only where they are shown.
        if (QGuiApplication::styleHints()->showShortcutsInContextMenus())
            QVERIFY(menu->actions().constFirst()->text().endsWith(
                u'\t' + QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)));
        // Actions are found by their object names, which do not depend on the wording or language
        // of the menu.
        for (QAction* a : menu->actions())
            if (a->objectName() == chosen) a->trigger();
        menu->close();
        QCOMPARE(marked(*pane), expected);
    }

    // A screen reader reads the pane as a plain-text edit: an editable text of many lines, with its text, caret and
    // selection, which it may set.
    void accessibleText() {
        load(*pane, "10 ^PRI|NT x\n20 END");
        pane->setAccessibleName(QStringLiteral("Program"));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(pane);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::EditableText);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Program"));
        QCOMPARE(reader->text(QAccessible::Value), pane->toPlainText());
        const QAccessible::State state = reader->state();
        QVERIFY(state.editable && state.multiLine && state.selectableText && state.focusable && state.focused);
        QAccessibleTextInterface* text = reader->textInterface();
        QVERIFY(text);
        // Ten characters, one line break and six more: 10 + 1 + 6 = 17. The break counts as one
        // character, and so the second line starts at 11.
        QCOMPARE(text->characterCount(), 17);
        QCOMPARE(text->text(3, 8), QStringLiteral("PRINT"));
        QCOMPARE(text->cursorPosition(), 6);
        QCOMPARE(text->selectionCount(), 1);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(3, 6));
        // The first offset becomes the anchor and the second the cursor, so a start greater than
        // the end selects backwards.
        text->setSelection(0, 14, 11);
        QCOMPARE(marked(*pane), QStringLiteral("10 PRINT x\n|20 ^END"));
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);
        text->selection(0, &start, &end);
        // With no selection both ends are reported as 0, not as the cursor's place.
        QCOMPARE(std::pair(start, end), std::pair(0, 0));
        text->setCursorPosition(9);
        QCOMPARE(marked(*pane), QStringLiteral("10 PRINT |x\n20 END"));
        text->attributes(4, &start, &end);
        // The whole text has one set of attributes, so the run around any offset reaches from 0 to
        // the end.
        QCOMPARE(std::pair(start, end), std::pair(0, 17));
    }

    // The text at, before and after an offset, by character (a whole cluster; a line's break after it), word (or
    // run of spaces or punctuation; over empty lines) and line (without its break); -1 offsets where there is none.
    void accessibleTextAtOffset_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("where");  // at, before or after
        QTest::addColumn<int>("boundary");   // a QAccessible::TextBoundaryType
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const QString program = QStringLiteral("10 PRINT x\n\n20 END");
        const QString emoji = QStringLiteral("a👍🏽b");
        // The columns hold plain ints, so the enumerators are turned into ints here and back into
        // a boundary type in the test.
        const int character = QAccessible::CharBoundary, word = QAccessible::WordBoundary,
                  line = QAccessible::LineBoundary;
        QTest::newRow("the first character") << program << "at" << character << 0 << "1" << 0 << 1;
        QTest::newRow("a line's break") << program << "at" << character << 10 << "\n" << 10 << 11;
        QTest::newRow("the end") << program << "at" << character << 18 << "" << 18 << 18;
        // As an offset, -1 stands for the end of the text, 18 here. As a returned start or end it
        // means that there is no such piece.
        QTest::newRow("-1 for the end") << program << "at" << character << -1 << "" << 18 << 18;
        QTest::newRow("past the end") << program << "at" << character << 19 << "" << -1 << -1;
        QTest::newRow("a cluster") << emoji << "at" << character << 1 << QStringLiteral("👍🏽") << 1 << 5;
        // The emoji covers units 1 to 5. An offset in its middle still returns the whole cluster,
        // never a half of it.
        QTest::newRow("inside a cluster") << emoji << "at" << character << 3 << QStringLiteral("👍🏽") << 1 << 5;
        QTest::newRow("after a cluster") << emoji << "after" << character << 1 << "b" << 5 << 6;
        QTest::newRow("before a letter") << emoji << "before" << character << 5 << QStringLiteral("👍🏽") << 1 << 5;
        QTest::newRow("before the first") << emoji << "before" << character << 0 << "" << -1 << -1;
        QTest::newRow("after the last") << emoji << "after" << character << 5 << "" << -1 << -1;
        QTest::newRow("a word") << program << "at" << word << 5 << "PRINT" << 3 << 8;
        QTest::newRow("a space") << program << "at" << word << 2 << " " << 2 << 3;
        QTest::newRow("before a word") << program << "before" << word << 3 << " " << 2 << 3;
        QTest::newRow("after a word") << program << "after" << word << 3 << " " << 8 << 9;
        // The search goes on over the break and the empty line: from x at 9 the next word is "20",
        // at 12 to 14.
        QTest::newRow("after the last word of a line") << program << "after" << word << 9 << "20" << 12 << 14;
        QTest::newRow("before the first word of a line") << program << "before" << word << 13 << "x" << 9 << 10;
        QTest::newRow("a line") << program << "at" << line << 5 << "10 PRINT x" << 0 << 10;
        // An empty line is a real piece with no characters, so its start and end are both 11. That
        // differs from the -1 pair for a line that does not exist.
        QTest::newRow("an empty line") << program << "at" << line << 11 << "" << 11 << 11;
        QTest::newRow("after a line") << program << "after" << line << 5 << "" << 11 << 11;
        QTest::newRow("before a line") << program << "before" << line << 15 << "" << 11 << 11;
        QTest::newRow("before the first line") << program << "before" << line << 5 << "" << -1 << -1;
        QTest::newRow("after the last line") << program << "after" << line << 12 << "" << -1 << -1;
        QTest::newRow("a paragraph is a line")
            << program << "at" << int(QAccessible::ParagraphBoundary) << 14 << "20 END" << 12 << 18;
        QTest::newRow("the whole text") << program << "at" << int(QAccessible::NoBoundary) << 4 << program << 0 << 18;
    }
    void accessibleTextAtOffset() {
        QFETCH(QString, text);
        QFETCH(QString, where);
        QFETCH(int, boundary);
        QFETCH(int, offset);
        QFETCH(QString, expected);
        QFETCH(int, start);
        QFETCH(int, end);
        pane->setPlainText(text);
        QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(pane)->textInterface();
        const auto type = QAccessible::TextBoundaryType(boundary);
        // No row expects -2, so an offset that the call fails to write shows up as a failure.
        int from = -2, to = -2;
        const QString read = where == u"at"       ? reader->textAtOffset(offset, type, &from, &to)
                             : where == u"before" ? reader->textBeforeOffset(offset, type, &from, &to)
                                                  : reader->textAfterOffset(offset, type, &from, &to);
        QCOMPARE(read, expected);
        QCOMPARE(std::pair(from, to), std::pair(start, end));
    }

    // Each character's box on the screen, and back from a point of it to the character; a scroll to a part of
    // the text brings it into view.
    void accessibleCharacterPlaces() {
        QStringList lines(200, QStringLiteral("ab\tc"));
        lines[150] = QString(300, u'W');
        pane->setPlainText(lines.join(u'\n'));
        QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(pane)->textInterface();
        QWidget* view = pane->viewport();
        // A line "ab\tc" and its break make five characters, so twelve offsets cover two whole
        // lines, each with its tab and break, and the start of a third.
        for (int offset = 0; offset < 12; ++offset) {
            const QRect box = reader->characterRect(offset);
            pane->setCursorPosition(offset);
            // The character's box must start where the caret stands before that character. It is
            // in screen coordinates, so the caret's place is mapped before comparing.
            QCOMPARE(box.topLeft(), view->mapToGlobal(pane->cursorRect().topLeft()));
            QVERIFY(box.width() > 0);
            QCOMPARE(box.height(), pane->cursorRect().height());
            // The middle of a box must lead back to its own offset. A point near the edge could
            // belong to the neighbouring character.
            QCOMPARE(reader->offsetAtPoint(box.center()), offset);
        }
        // The tab reaches the tab stop; the line break is a space wide.
        QVERIFY(reader->characterRect(2).width() > reader->characterRect(1).width() * 3);
        QCOMPARE(reader->characterRect(4).width(), pane->fontMetrics().horizontalAdvance(u' '));
        QCOMPARE(reader->characterRect(-1), QRect());
        // Five pixels left of the view there is no character, and the answer is -1, not the
        // nearest offset.
        QCOMPARE(reader->offsetAtPoint(view->mapToGlobal(QPoint(-5, 10))), -1);
        pane->setCursorPosition(0);
        // 150 lines of five characters, breaks included, come first, so the wide line starts at
        // offset 750.
        const int wide = int(pane->lines().offsetOf({150, 0}));
        reader->scrollToSubstring(wide + 250, wide + 260);
        QVERIFY(pane->verticalScrollBar()->value() > 0);
        QVERIFY(pane->horizontalScrollBar()->value() > 0);
        // Scrolling for the reader must leave the user's cursor where it was.
        QCOMPARE(pane->cursorPosition(), 0);
        QVERIFY(view->rect().contains(view->mapFromGlobal(reader->characterRect(wide + 250).center())));
        // The end given to the scroll is not part of the piece, so the last character to be seen
        // is the one at 259.
        QVERIFY(view->rect().contains(view->mapFromGlobal(reader->characterRect(wide + 259).center())));
    }

    // A screen reader's edits, each one undo step.
    void accessibleEdits_data() {
        QTest::addColumn<QString>("edit");  // insert, delete or replace
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("insert") << "insert" << 3 << 3 << "X\nY"
                                << "abcX\nY|\ndef";
        QTest::newRow("delete") << "delete" << 2 << 5 << ""
                                << "ab|ef";
        // Offsets 1 to 6 of "abc\ndef" are "bc\nde", so a, the new Z and f remain. The single undo
        // below has to bring back both halves of this edit.
        QTest::newRow("replace") << "replace" << 1 << 6 << "Z"
                                 << "aZ|f";
    }
    void accessibleEdits() {
        QFETCH(QString, edit);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        load(*pane, "a|bc\ndef");
        QAccessibleEditableTextInterface* editor = QAccessible::queryAccessibleInterface(pane)->editableTextInterface();
        QVERIFY(editor);
        if (edit == u"insert")
            editor->insertText(from, text);
        else if (edit == u"delete")
            editor->deleteText(from, to);
        else
            editor->replaceText(from, to, text);
        QCOMPARE(marked(*pane), expected);
        pane->undo();
        QCOMPARE(pane->toPlainText(), QStringLiteral("abc\ndef"));
    }

    // While a screen reader listens, it is told of each move of the caret, each change of the selection and each
    // edit, with its offset and text. Only a platform with a screen reader's bridge listens (under X11, with
    // QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
    void accessibleEvents() {
        if (!QAccessible::isActive()) QSKIP("no screen reader listens on this platform");
        // The update handler is a plain function pointer, so the lambda can capture nothing and
        // writes to a static list. Being static it outlives a run, and it is cleared before use.
        static QStringList told;
        told.clear();
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::TextCaretMoved) {
                told << QStringLiteral("caret %1")
                            .arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
            } else if (event->type() == QAccessible::TextSelectionChanged) {
                const auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
                told << QStringLiteral("selection %1-%2").arg(e->selectionStart()).arg(e->selectionEnd());
            } else if (event->type() == QAccessible::TextInserted) {
                const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
                told << QStringLiteral("inserted %1 %2").arg(e->changePosition()).arg(e->textInserted());
            } else if (event->type() == QAccessible::TextRemoved) {
                const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
                told << QStringLiteral("removed %1 %2").arg(e->changePosition()).arg(e->textRemoved().size());
            } else if (event->type() == QAccessible::TextUpdated) {
                const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
                told << QStringLiteral("updated %1 %2 %3")
                            .arg(e->changePosition())
                            .arg(e->textRemoved().size())
                            .arg(e->textInserted());
            }
        });
        load(*pane, "ab\ncd|");
        // Loading the text has sent events of its own, which are not part of the expected list.
        told.clear();
        // Starts at offset 5. Left goes to 4; Shift+Up goes one line up to offset 1 and selects
        // three characters; X replaces them, leaving "aXd"; Backspace takes the X out again.
        press(pane, "Left Shift+Up =X Backspace");
        pane->selectAll();
        pane->insertPlainText(QStringLiteral("new"));
        // The former handler goes back in before the comparison, because a failing QCOMPARE
        // returns at once and would leave this one installed.
        QAccessible::installUpdateHandler(before);
        // The order counts as well as the content: an edit is told first, then a changed
        // selection, then the caret. Replacing a selection is one update with the removed length
        // and the new text, not a removal and an insertion.
        QCOMPARE(told.join(u'|'), QStringList({"caret 4", "selection 1-4", "caret 1", "updated 1 3 X", "selection 2-2",
                                               "caret 2", "removed 1 1", "caret 1", "selection 0-2", "caret 2",
                                               "updated 0 2 new", "selection 3-3", "caret 3"})
                                      .join(u'|'));
    }

    // An input method's text: committed text goes in as typed, text being composed shows but is not in the text.
    void inputMethod_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<int>("replaceFrom");
        QTest::addColumn<int>("replaceLength");
        QTest::addColumn<QString>("expected");
        QTest::newRow("commit") << "a|b" << QStringLiteral("é") << "" << 0 << 0 << QStringLiteral("aé|b");
        QTest::newRow("commit over the selection") << "^ab|\ncd"
                                                   << "x"
                                                   << "" << 0 << 0 << "x|\ncd";
        // The replaced range is counted from the cursor: -2 with length 2 at offset 3 covers
        // offsets 1 to 3, so "bc" goes and X takes its place.
        QTest::newRow("commit replacing text before") << "abc|"
                                                      << "X"
                                                      << "" << -2 << 2 << "aX|";
        QTest::newRow("composing") << "a|b"
                                   << ""
                                   << "ka" << 0 << 0 << "a|b";
        // Composing over a selection removes the selected text at once, before anything is
        // committed, and giving up the composition does not bring it back.
        QTest::newRow("composing over the selection") << "x\n^ab|"
                                                      << ""
                                                      << "k" << 0 << 0 << "x\n|";
        // The text being composed makes the view scroll while it is shown, which gives the checks
        // on the range and the scroll position below something to undo.
        QTest::newRow("composing wider than the view") << "|" << "" << QString(100, u'W') << 0 << 0 << "|";
        QTest::newRow("composing on the widest line") << "REM\nWW|W" << "" << QString(100, u'W') << 0 << 0
                                                     << "REM\nWW|W";
    }
    void inputMethod() {
        QFETCH(QString, start);
        QFETCH(QString, commit);
        QFETCH(QString, preedit);
        QFETCH(int, replaceFrom);
        QFETCH(int, replaceLength);
        QFETCH(QString, expected);
        load(*pane, start);
        QInputMethodEvent event(preedit, {});
        // An event can carry text to commit and text still being composed; each row here fills one
        // of the two.
        event.setCommitString(commit, replaceFrom, replaceLength);
        QApplication::sendEvent(pane, &event);
        QCOMPARE(marked(*pane), expected);
        // The caret stands after the text being composed, and comes back once it is given up.
        if (!preedit.isEmpty()) {
            const int composing = pane->cursorRect().x();
            // An event with neither text ends the composition, as an input method does when the
            // user gives it up.
            QInputMethodEvent end;
            QApplication::sendEvent(pane, &end);
            QCOMPARE(marked(*pane), expected);
            QVERIFY(pane->cursorRect().x() < composing);
            // The range drops the composed text's width again.
            ProgramPane fresh;
            fresh.setPlainText(pane->toPlainText());
            QCOMPARE(pane->contentWidth(), fresh.contentWidth());
            QCOMPARE(pane->horizontalScrollBar()->maximum(),
                     std::max(0, pane->contentWidth() + 2 * 4 + 1 - pane->viewport()->width()));
            // Once the composed text is gone every row fits into the view again, so it must have
            // scrolled back to the left end.
            QCOMPARE(pane->horizontalScrollBar()->value(), 0);
        }
        const TextPosition cursor = pane->lines().cursor();
        QCOMPARE(pane->inputMethodQuery(Qt::ImEnabled).toBool(), true);
        // The input method is given the cursor's line and not the whole text, so the position that
        // goes with it is the column in that line, not the offset in the text.
        QCOMPARE(pane->inputMethodQuery(Qt::ImSurroundingText).toString(), pane->lines().line(cursor.line));
        QCOMPARE(pane->inputMethodQuery(Qt::ImCursorPosition).toInt(), cursor.column);
        // Input methods work in the pane's own coordinates, while cursorRect is relative to the
        // viewport inside the frame. The viewport's position makes up the difference.
        QCOMPARE(pane->inputMethodQuery(Qt::ImCursorRectangle).toRectF(),
                 QRectF(pane->cursorRect().translated(pane->viewport()->pos())));
        QVERIFY(pane->rect().contains(pane->inputMethodQuery(Qt::ImCursorRectangle).toRect()));
    }
};

QTEST_MAIN(TestProgramPane)
#include "test_program_pane.moc"
