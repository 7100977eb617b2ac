// The program pane as a user meets it: keys, the mouse, the clipboards, the context menu, input methods, scrolling
// and painting.
#include "MarkedText.h"
#include "editors/ProgramPane.h"
#include "platform/forms/Desktop.h"
#include "support/TestCore.h"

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

void load(ProgramPane& pane, const QString& marked) {
    const testing::MarkedText m = testing::parseMarked(marked);
    pane.setPlainText(m.text);
    pane.setCursorPosition(m.anchor);
    pane.setCursorPosition(m.cursor, true);
}

QString marked(const ProgramPane& pane) {
    return testing::withMarks(pane.toPlainText(), pane.cursorPosition(), pane.anchorPosition());
}

// Keys separated by spaces: a key sequence as Qt writes it ("Shift+Right"), a standard key after '@'
// ("@Undo", the platform's own keys), or text to type after '=' (an underscore for a space).
void press(QWidget* target, const QString& keys) {
    const QMetaEnum standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (key.startsWith(u'=')) {
            QTest::keyClicks(target, key.mid(1).replace(u'_', u' '));
        } else if (key.startsWith(u'@')) {
            bool known = false;
            const int value = standard.keyToValue(key.mid(1).toLatin1().constData(), &known);
            QVERIFY2(known, qPrintable(key));
            QTest::keySequence(target, QKeySequence(QKeySequence::StandardKey(value)));
        } else {
            QTest::keySequence(target, QKeySequence::fromString(key));
        }
    }
}

}  // namespace

class TestProgramPane : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    ProgramPane* pane = nullptr;

    // Where a click lands on the character place at an offset: just right of the caret's line there.
    QPoint pointOf(qsizetype offset) {
        pane->setCursorPosition(offset);
        return pane->cursorRect().center() + QPoint(1, 0);
    }

private slots:
    void init() {
        testsupport::resetCore();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        pane = new ProgramPane(window.get());
        layout->addWidget(pane);
        window->resize(400, 300);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        pane->setFocus();
        QVERIFY(pane->hasFocus());
        QApplication::clipboard()->setText(QStringLiteral("keep"));
    }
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
        QCOMPARE(image.pixelColor(1, 1), base);
        const QRect caret = pane->cursorRect();
        int highlighted = 0;
        for (int x = 4; x < caret.x(); ++x) highlighted += image.pixelColor(x, caret.top() + 1) == highlight ? 1 : 0;
        QVERIFY(highlighted > 0);
        const QRect second = caret.translated(0, caret.height());
        for (int x = 4; x < caret.x(); ++x) QVERIFY(image.pixelColor(x, second.top() + 1) != highlight);
    }

    // An edit shows at once, and its undo brings the same picture back: no line keeps an outdated layout.
    void repaintsAfterEdits_data() {
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<int>("at");
        QTest::newRow("a letter") << "c" << 2;
        QTest::newRow("a line") << "new\n" << 0;
        QTest::newRow("lines joined") << "" << 5;
    }
    void repaintsAfterEdits() {
        QFETCH(QString, inserted);
        QFETCH(int, at);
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
        pane->setCursorPosition(0);
        QCOMPARE(pane->viewport()->grab().toImage(), before);
    }

    // The caret blinks while the pane has the focus, and is not drawn without it.
    void caretBlinksOnlyWithFocus() {
        const int flash = QGuiApplication::styleHints()->cursorFlashTime();
        if (flash <= 0) QSKIP("the platform's caret does not blink");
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
        QTRY_VERIFY(caretDrawn());
        QTRY_VERIFY(!caretDrawn());
        QTRY_VERIFY(caretDrawn());
        pane->clearFocus();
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
        QTest::newRow("down keeps its place across a short line") << "abcd|\nx\nabcdef"
                                                                  << "Down Down"
                                                                  << "abcd\nx\nabcd|ef";
        QTest::newRow("down and up again") << "ab|c\nabc"
                                           << "Down Up"
                                           << "ab|c\nabc";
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
        QTest::newRow("Backspace over a surrogate pair") << QStringLiteral("a😀|") << "Backspace"
                                                         << "a|";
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
        QTest::newRow("undo takes the typing back") << "|"
                                                    << "=abc @Undo"
                                                    << "|";
        QTest::newRow("redo") << "|"
                              << "=abc @Undo @Redo"
                              << "abc|";
        QTest::newRow("Escape types nothing") << "a|"
                                              << "Esc"
                                              << "a|";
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
        const int page = pane->verticalScrollBar()->pageStep();
        QVERIFY(page > 3 && page < 100);
        press(pane, "@MoveToNextPage");
        QCOMPARE(pane->lines().cursor().line, page);
        QCOMPARE(pane->verticalScrollBar()->value(), page);
        press(pane, "@SelectNextPage");
        QCOMPARE(pane->lines().cursor().line, 2 * page);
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
        const QRect view = pane->viewport()->rect();
        press(pane, "@MoveToEndOfDocument");
        QVERIFY(pane->verticalScrollBar()->value() > 0);
        QVERIFY(view.contains(pane->cursorRect()));
        press(pane, QStringLiteral("=") + QString(200, u'W'));
        QVERIFY(pane->horizontalScrollBar()->value() > 0);
        QVERIFY(view.contains(pane->cursorRect()));
        press(pane, "@MoveToStartOfLine");
        QCOMPARE(pane->horizontalScrollBar()->value(), 0);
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
        QString text(lines - 1, u'\n');
        text.insert(text.size() - 10, QString(300, u'W'));
        pane->setPlainText(text);
        const int wide = pane->contentWidth();
        QVERIFY(wide > 2 * pane->viewport()->width());
        QVERIFY(pane->horizontalScrollBar()->maximum() > wide - pane->viewport()->width() - 20);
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
        const QString wide(300, u'W'), middling(60, u'W');
        QTest::newRow("down to a short line") << wide + "|\nREM short" << false << "Down" << true;
        QTest::newRow("up to a short line") << "REM short\n" + wide + u'|' << false << "Up" << true;
        QTest::newRow("End on a short line") << "REM sh|ort\n" + wide << true << "@MoveToEndOfLine" << true;
        QTest::newRow("select all and type") << wide + u'|' << false << "@SelectAll =REM_short" << true;
        QTest::newRow("Backspace at a long line's end") << wide + u'|' << false << "Backspace" << false;
        QTest::newRow("down to a line wider than the view") << wide + "|\n" + middling << false << "Down" << false;
    }
    void scrollsBackToAShorterLine() {
        QFETCH(QString, start);
        QFETCH(bool, scroll);
        QFETCH(QString, keys);
        QFETCH(bool, atStart);
        load(*pane, start);
        QScrollBar* bar = pane->horizontalScrollBar();
        if (scroll) bar->setValue(bar->maximum());
        QVERIFY(bar->value() > 0);
        press(pane, keys);
        const QRect caret = pane->cursorRect();
        QVERIFY(pane->viewport()->rect().contains(caret));
        if (atStart) {
            QCOMPARE(bar->value(), 0);
        } else {
            // The caret at the line's end, a margin in from the right edge.
            QCOMPARE(pane->lines().cursor().column, pane->lines().line(pane->lines().cursor().line).size());
            QCOMPARE(caret.right() + 1 + 4, pane->viewport()->width());
        }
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
        QTest::newRow("the widest line shortened") << middling + "\n" + wide + "|"
                                                   << "Backspace Backspace Backspace";
        QTest::newRow("the widest line cut to half")
            << middling + "\n" + QString(150, u'W') + "^" + QString(150, u'W') + "|"
            << "@Cut";
        QTest::newRow("lines added above the widest") << "|REM\n" + wide << "Return Return =WW";
        QTest::newRow("the widest line widened") << wide + u'|' << "=WWW";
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
        QTest::newRow("copy without a selection") << "ab|"
                                                  << "keep"
                                                  << "@Copy"
                                                  << "ab|"
                                                  << "keep";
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
        QTest::newRow("Shift extends") << "ab|c def"
                                       << "shift:6 release:6"
                                       << "ab^c de|f";
        QTest::newRow("a double click selects a word") << "|abc def"
                                                       << "double:5"
                                                       << "abc ^def|";
        QTest::newRow("and drags by words") << "|abc def ghi"
                                            << "double:5 move:9 release:9"
                                            << "abc ^def ghi|";
        QTest::newRow("a third click selects the line") << "|ab cd\nef"
                                                        << "double:1 press:1 release:1"
                                                        << "^ab cd|\nef";
    }
    void mouse() {
        QFETCH(QString, start);
        QFETCH(QString, steps);
        QFETCH(QString, expected);
        load(*pane, start);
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

    // Held below the pane, the pointer goes on scrolling and selecting.
    void dragBeyondTheEdgeScrolls() {
        pane->setPlainText(QStringList(300, QStringLiteral("text")).join(u'\n'));
        QWidget* view = pane->viewport();
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(1, 5));
        QMouseEvent below(QEvent::MouseMove, QPointF(10, view->height() + 20), view->mapToGlobal(QPointF(10, 10)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &below);
        const int first = pane->verticalScrollBar()->value();
        QVERIFY(first > 0);
        QTRY_VERIFY(pane->verticalScrollBar()->value() > first + 2);
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(10, view->height() - 5));
        const int scrolled = pane->verticalScrollBar()->value();
        QTest::qWait(200);
        QCOMPARE(pane->verticalScrollBar()->value(), scrolled);
        QCOMPARE(pane->lines().anchor(), TextPosition{});
        QVERIFY(pane->lines().cursor().line > pane->verticalScrollBar()->pageStep());
    }

    void wheelScrolls() {
        pane->setPlainText(QStringList(300, QStringLiteral("text")).join(u'\n'));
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
        if (clipboard.isEmpty())
            QApplication::clipboard()->clear();
        else
            QApplication::clipboard()->setText(clipboard);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                pane->viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(pane->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList shown, on;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            shown << a->objectName();
            if (a->isEnabled()) on << a->objectName();
        }
        QCOMPARE(shown, (QStringList{"edit-undo", "edit-redo", "edit-cut", "edit-copy", "edit-paste", "edit-delete",
                                     "select-all"}));
        QCOMPARE(on, enabled);
        if (QGuiApplication::styleHints()->showShortcutsInContextMenus())
            QVERIFY(menu->actions().constFirst()->text().endsWith(
                u'\t' + QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)));
        for (QAction* a : menu->actions())
            if (a->objectName() == chosen) a->trigger();
        menu->close();
        QCOMPARE(marked(*pane), expected);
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
        QTest::newRow("commit replacing text before") << "abc|"
                                                      << "X"
                                                      << "" << -2 << 2 << "aX|";
        QTest::newRow("composing") << "a|b"
                                   << ""
                                   << "ka" << 0 << 0 << "a|b";
        QTest::newRow("composing over the selection") << "x\n^ab|"
                                                      << ""
                                                      << "k" << 0 << 0 << "x\n|";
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
        event.setCommitString(commit, replaceFrom, replaceLength);
        QApplication::sendEvent(pane, &event);
        QCOMPARE(marked(*pane), expected);
        // The caret stands after the text being composed, and comes back once it is given up.
        if (!preedit.isEmpty()) {
            const int composing = pane->cursorRect().x();
            QInputMethodEvent end;
            QApplication::sendEvent(pane, &end);
            QCOMPARE(marked(*pane), expected);
            QVERIFY(pane->cursorRect().x() < composing);
        }
        const TextPosition cursor = pane->lines().cursor();
        QCOMPARE(pane->inputMethodQuery(Qt::ImEnabled).toBool(), true);
        QCOMPARE(pane->inputMethodQuery(Qt::ImSurroundingText).toString(), pane->lines().line(cursor.line));
        QCOMPARE(pane->inputMethodQuery(Qt::ImCursorPosition).toInt(), cursor.column);
        QCOMPARE(pane->inputMethodQuery(Qt::ImCursorRectangle).toRectF(),
                 QRectF(pane->cursorRect().translated(pane->viewport()->pos())));
        QVERIFY(pane->rect().contains(pane->inputMethodQuery(Qt::ImCursorRectangle).toRect()));
    }
};

QTEST_MAIN(TestProgramPane)
#include "test_program_pane.moc"
