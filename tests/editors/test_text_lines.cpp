// The program pane's text: edits, moves, undo and redo, offsets, characters beyond the basic plane, a million lines.
#include "MarkedText.h"
#include "editors/TextLines.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace editors;
using Move = TextLines::Move;

namespace {

// Builds a TextLines from marked text, where | is the cursor and ^ the anchor; without a ^ the two
// coincide. The text has to be set before select, because positionOf turns the parsed offsets into
// positions in the text already held.
TextLines load(const QString& marked) {
    const testing::MarkedText m = testing::parseMarked(marked);
    TextLines lines;
    lines.setText(m.text);
    lines.select(lines.positionOf(m.anchor), lines.positionOf(m.cursor));
    return lines;
}

// The inverse of load: the state goes back to one string, so a single comparison covers text,
// cursor and selection direction. The cursor is passed before the anchor here, while select in
// load takes the anchor first.
QString marked(const TextLines& lines) {
    return testing::withMarks(lines.text(), lines.offsetOf(lines.cursor()), lines.offsetOf(lines.anchor()));
}

// Runs a script of steps separated by spaces: t:keys (typed one character at a time), i:text (inserted at once),
// bs, del, cut, enter, undo, redo, all, mv:N (the selection moved to offset N, as a drag moves it), and the moves,
// with s- before a move to extend the selection. In the texts of t: and i: an underscore stands for a space.
void perform(TextLines& lines, const QString& script) {
    static const QHash<QString, Move> moves = {{"right", Move::NextCharacter}, {"left", Move::PreviousCharacter},
                                               {"wright", Move::NextWord},     {"wleft", Move::PreviousWord},
                                               {"home", Move::StartOfLine},    {"end", Move::EndOfLine},
                                               {"top", Move::Start},           {"bottom", Move::End}};
    // The script is split at U+0020 alone, so a line feed or a Unicode separator inside an i: step
    // stays part of its text. That is why a space to insert has to be written as an underscore.
    for (QString step : script.split(u' ', Qt::SkipEmptyParts)) {
        const QString text = step.mid(2).replace(u'_', u' ');
        if (step.startsWith(u"t:")) {
            // Going through UCS-4 makes one insert per code point, so an emoji outside the basic
            // plane arrives as a whole surrogate pair and not as two halves. The Typing kind is
            // what lets successive characters join into one undo step.
            for (const char32_t c : text.toUcs4()) lines.insert(QString::fromUcs4(&c, 1), TextLines::EditKind::Typing);
        } else if (step.startsWith(u"i:")) {
            lines.insert(text);
        } else if (step.startsWith(u"mv:")) {
            // The offset counts in the text as it is before the move, with the selection still in
            // place. For "^abc| def" the step mv:7 therefore means the end of the text, although
            // only four characters remain once abc is taken out.
            lines.moveSelection(lines.positionOf(step.mid(3).toInt()));
        } else if (step == u"bs") {
            lines.deletePrevious();
        } else if (step == u"del") {
            lines.deleteNext();
        } else if (step == u"cut") {
            lines.removeSelection();
        } else if (step == u"enter") {
            // Enter inserts with the default edit kind, not Typing, so it doesn't merge with the
            // characters typed around it. The undo rows for Enter depend on this.
            lines.insert(u"\n");
        } else if (step == u"undo") {
            lines.undo();
        } else if (step == u"redo") {
            lines.redo();
        } else if (step == u"all") {
            lines.selectAll();
        } else {
            const bool select = step.startsWith(u"s-");
            const QString name = select ? step.mid(2) : step;
            // Catches a misspelt step, which the lookup below would otherwise turn into a default
            // Move value. On failure the macro returns from perform alone; the calling test is
            // already marked as failed but runs on to its own comparison.
            QVERIFY2(moves.contains(name), qPrintable(step));
            lines.move(moves[name], select);
        }
    }
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its rows. scriptTable and runScript stand above the slots section so that they are
// plain helpers and not tests.
class TestTextLines : public QObject {
    Q_OBJECT

    void scriptTable() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
    }
    // The shared body of edits, moves and undoRedo: load the start, run the script, compare the
    // marked result. QFETCH finds a column by the variable's name, so the names here must match
    // those in scriptTable.
    void runScript() {
        QFETCH(QString, start);
        QFETCH(QString, script);
        QFETCH(QString, expected);
        TextLines lines = load(start);
        perform(lines, script);
        QCOMPARE(marked(lines), expected);
    }

private slots:
    // Checks load and marked against each other, since the script tables rest on both. The samples
    // cover the empty text, a bare cursor, a selection in either direction and one beginning right
    // after a line feed.
    void markedTextRoundTrips() {
        for (const QString s : {"|", "ab|c", "a^bc|d", "a|bc^d", "ab\n^c|d"}) QCOMPARE(marked(load(s)), s);
    }

    void edits_data() {
        scriptTable();
        QTest::newRow("typing into the empty text") << "|"
                                                    << "t:ab"
                                                    << "ab|";
        QTest::newRow("typing replaces the selection") << "a^bc|d"
                                                       << "t:X"
                                                       << "aX|d";
        QTest::newRow("insert with every kind of line end")
            << "a|b" << QStringLiteral("i:1\r\n2\r3\u20294\u20285") << "a1\n2\n3\n4\n5|b";
        // The selection b\nc runs over a line end, so the rest of the second line, d, has to be
        // joined to what is left of the first.
        QTest::newRow("insert over lines") << "a^b\nc|d"
                                           << "i:X"
                                           << "aX|d";
        QTest::newRow("Backspace joins lines") << "ab\n|cd"
                                               << "bs"
                                               << "ab|cd";
        QTest::newRow("Delete joins lines") << "ab|\ncd"
                                            << "del"
                                            << "ab|cd";
        QTest::newRow("Backspace at the start") << "|ab"
                                                << "bs"
                                                << "|ab";
        QTest::newRow("Delete at the end") << "ab|"
                                           << "del"
                                           << "ab|";
        QTest::newRow("Backspace removes the selection") << "a^bc|d"
                                                         << "bs"
                                                         << "a|d";
        QTest::newRow("Delete removes a selection over lines") << "a|b\nc^d"
                                                               << "del"
                                                               << "a|d";
        QTest::newRow("Backspace over a surrogate pair") << QStringLiteral("a😀|b") << "bs"
                                                         << "a|b";
        QTest::newRow("Delete over a surrogate pair") << QStringLiteral("a|😀b") << "del"
                                                      << "a|b";
        // The accent is a code point of its own after the e. One Backspace removes the whole
        // cluster of two units, not just the accent.
        QTest::newRow("Backspace over a letter and its accent") << QStringLiteral("ae\u0301|b") << "bs"
                                                                << "a|b";
        // A flag is two regional indicators, each a surrogate pair, so this one Delete takes four
        // UTF-16 units.
        QTest::newRow("Delete over a flag") << QStringLiteral("|🇬🇧!") << "del"
                                            << "|!";
        QTest::newRow("Backspace over a skin-toned emoji beside a Devanagari letter")
            << QStringLiteral("क👍🏽|") << "bs" << QStringLiteral("क|");
        // Woman, skin tone, joiner and laptop make 2 + 2 + 1 + 2 = 7 units, and all go in one
        // step. The Thai letter before them must stay.
        QTest::newRow("Backspace over a joined emoji beside a Thai letter")
            << QStringLiteral("ก👩🏽\u200D💻|") << "bs" << QStringLiteral("ก|");
        QTest::newRow("Delete after a Devanagari letter") << QStringLiteral("xक|😀y") << "del" << QStringLiteral("xक|y");
        // Regional indicators pair up from the start of their run. With four in a row, Delete
        // after the second has to take the third and fourth together and leave the first flag
        // whole.
        QTest::newRow("Delete after a flag") << QStringLiteral("क🇬🇧|🇫🇷!") << "del" << QStringLiteral("क🇬🇧|!");
        QTest::newRow("Delete over a letter and 200 accents")
            << u'|' + QStringLiteral("z") + QString(200, QChar(0x301)) + u'!' << "del" << QStringLiteral("|!");
        // The cluster is 101 units long and begins at column 5000. Finding its start means looking
        // back over all the accents, and the cut must still fall right after the last x.
        QTest::newRow("Backspace over a letter and its accents far into a long line")
            << QString(5000, u'x') + u'e' + QString(100, QChar(0x300)) + u'|' << "bs" << QString(5000, u'x') + u'|';
        QTest::newRow("Backspace in a long line")
            << QString(5000, u'x') + QStringLiteral("😀|") << "bs" << QString(5000, u'x') + u'|';
        // With nothing selected, removeSelection changes nothing; unlike Backspace and Delete, it
        // doesn't fall back to the neighbouring character.
        QTest::newRow("cut without a selection") << "a|b"
                                                 << "cut"
                                                 << "a|b";
        QTest::newRow("select all and type") << "a|b\ncd"
                                             << "all t:x"
                                             << "x|";
    }
    void edits() { runScript(); }

    void moves_data() {
        scriptTable();
        QTest::newRow("right over a surrogate pair") << QStringLiteral("|😀a") << "right" << QStringLiteral("😀|a");
        QTest::newRow("left over a letter and its accent") << QStringLiteral("ae\u0301|") << "left"
                                                           << "a|e\u0301";
        QTest::newRow("right at a line's end") << "ab|\ncd"
                                               << "right"
                                               << "ab\n|cd";
        QTest::newRow("left at a line's start") << "ab\n|cd"
                                                << "left"
                                                << "ab|\ncd";
        QTest::newRow("right at the end") << "ab|"
                                          << "right"
                                          << "ab|";
        QTest::newRow("left at the start") << "|ab"
                                           << "left"
                                           << "|ab";
        // Moving right by a word passes the word and the spaces behind it, so the cursor lands at
        // the start of the next word and not at the end of this one.
        QTest::newRow("word right from a word") << "|foo bar"
                                                << "wright"
                                                << "foo |bar";
        QTest::newRow("word right from a space") << "foo| bar"
                                                 << "wright"
                                                 << "foo |bar";
        // Punctuation forms a run of its own: from behind the x the move passes the comma and the
        // space and stops before y.
        QTest::newRow("word right over punctuation") << "x|, y"
                                                     << "wright"
                                                     << "x, |y";
        QTest::newRow("word right at a line's end") << "ab|\ncd"
                                                    << "wright"
                                                    << "ab\n|cd";
        QTest::newRow("word left") << "foo bar|"
                                   << "wleft"
                                   << "foo |bar";
        QTest::newRow("word left over a space") << "foo |bar"
                                                << "wleft"
                                                << "|foo bar";
        // From column 0 the move only crosses the line end. It stops behind ab and doesn't go on
        // to the start of that word.
        QTest::newRow("word left at a line's start") << "ab\n|cd"
                                                     << "wleft"
                                                     << "ab|\ncd";
        QTest::newRow("home and end") << "x\nab|c"
                                      << "home"
                                      << "x\n|abc";
        QTest::newRow("end") << "a|bc\nx"
                             << "end"
                             << "abc|\nx";
        QTest::newRow("to the end, selecting") << "a|b\ncd"
                                               << "s-bottom"
                                               << "a^b\ncd|";
        QTest::newRow("to the start, selecting") << "ab\nc|d"
                                                 << "s-top"
                                                 << "|ab\nc^d";
        // The line end counts as one step: the cursor goes from offset 3 to 2 and then to 1, while
        // the anchor stays at 3.
        QTest::newRow("selecting back over a line end") << "ab\n|cd"
                                                        << "s-left s-left"
                                                        << "a|b\n^cd";
        // A plain Left with a selection goes to its start and takes no further step: the cursor
        // lands at offset 1, not at 2, one character before where it stood.
        QTest::newRow("left leaves a selection at its start") << "a^bc|d"
                                                              << "left"
                                                              << "a|bcd";
        // The cursor is at the selection's start here, yet Right goes to the end at offset 3. The
        // selection's outer edge decides, not the side the cursor is on.
        QTest::newRow("right leaves a selection at its end") << "a|bc^d"
                                                             << "right"
                                                             << "abc|d";
        // Unlike Left, a word move starts from the cursor itself: from offset 4 it goes to the
        // start of cd at 3, not to the selection's start at 1.
        QTest::newRow("a word move leaves the selection") << "a^b c|d"
                                                          << "wleft"
                                                          << "ab |cd";
    }
    void moves() { runScript(); }

    // Right from a line's start and Left from its end stop at every grapheme boundary of the Unicode rules and
    // nowhere else: never inside a surrogate pair, a whole cluster in one step however long it is.
    void graphemeSteps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("boundaries");
        // Boundaries are columns in UTF-16 units: x and the Devanagari letter take one each and
        // the emoji two, which gives 0, 1, 2, 4 and 5.
        QTest::newRow("a Devanagari letter and an emoji") << QStringLiteral("xक😀y") << QList<int>{0, 1, 2, 4, 5};
        QTest::newRow("a skin tone beside a Devanagari letter") << QStringLiteral("👍🏽क") << QList<int>{0, 4, 5};
        // Three emoji of two units and two joiners make one cluster of 8 units, so the step from 1
        // goes straight to 9.
        QTest::newRow("a joined emoji beside an Arabic letter")
            << QStringLiteral("م👨\u200D👩\u200D👧b") << QList<int>{0, 1, 9, 10};
        QTest::newRow("flags side by side") << QStringLiteral("🇬🇧🇫🇷ก") << QList<int>{0, 4, 8, 9};
        QTest::newRow("a Devanagari syllable with its vowel sign") << QStringLiteral("कि😀") << QList<int>{0, 2, 4};
        QTest::newRow("a letter with 200 accents")
            << u'z' + QString(200, QChar(0x301)) + u'!' << QList<int>{0, 201, 202};
    }
    // The texts are single lines, so a column is also an offset. The second walk begins where the
    // first one left the cursor, at the end of the text, and prepends its stops so that both lists
    // come out in ascending order.
    void graphemeSteps() {
        QFETCH(QString, text);
        QFETCH(QList<int>, boundaries);
        TextLines lines;
        lines.setText(text);
        QList<int> forward{0}, backward{int(text.size())};
        // The bound on i ends the loop even if a move leaves the cursor where it is. No walk needs
        // more steps than the text has units, as each step passes at least one.
        for (int i = 0; i < text.size() && forward.back() < text.size(); ++i) {
            lines.move(Move::NextCharacter);
            forward << lines.cursor().column;
        }
        for (int i = 0; i < text.size() && backward.front() > 0; ++i) {
            lines.move(Move::PreviousCharacter);
            backward.prepend(lines.cursor().column);
        }
        QCOMPARE(forward, boundaries);
        QCOMPARE(backward, boundaries);
    }

    void undoRedo_data() {
        scriptTable();
        QTest::newRow("typing is one step") << "|"
                                            << "t:abc undo"
                                            << "|";
        QTest::newRow("typing redone") << "|"
                                       << "t:abc undo redo"
                                       << "abc|";
        // Moving the cursor closes the typing step, so the c is undone by itself and the cursor
        // returns to where it was typed, between a and b.
        QTest::newRow("a move ends the step") << "|"
                                              << "t:ab left t:c undo"
                                              << "a|b";
        QTest::newRow("and the one before") << "|"
                                            << "t:ab left t:c undo undo"
                                            << "|";
        QTest::newRow("Enter is a step of its own") << "|"
                                                    << "t:a enter t:b undo"
                                                    << "a\n|";
        QTest::newRow("Enter undone") << "|"
                                      << "t:a enter t:b undo undo"
                                      << "a|";
        // The three Backspaces take d, c and the line feed. Joining two lines doesn't break the
        // run, so one undo brings everything back.
        QTest::newRow("Backspaces are one step") << "ab\ncd|"
                                                 << "bs bs bs undo"
                                                 << "ab\ncd|";
        QTest::newRow("Deletes are one step") << "|ab\ncd"
                                              << "del del del del undo"
                                              << "|ab\ncd";
        // A change from typing to deleting starts a new step: the undo gives back the b and leaves
        // ab in place.
        QTest::newRow("Backspace after typing is a new step") << "|"
                                                              << "t:ab bs undo"
                                                              << "ab|";
        // X replaces the selection and Y joins the same step. The undo has to restore the
        // selection from before X, with its direction, as well as the text.
        QTest::newRow("the selection comes back") << "a^bc|d"
                                                  << "t:XY undo"
                                                  << "a^bc|d";
        QTest::newRow("an insert over lines undone") << "a^b\nc|d"
                                                     << "i:1\n2\n3 undo"
                                                     << "a^b\nc|d";
        QTest::newRow("an insert over lines redone") << "a^b\nc|d"
                                                     << "i:1\n2\n3 undo redo"
                                                     << "a1\n2\n3|d";
        QTest::newRow("a surrogate pair undone") << QStringLiteral("a|") << QStringLiteral("t:😀b undo") << "a|";
        QTest::newRow("nothing to undo") << "a|b"
                                         << "undo redo"
                                         << "a|b";
        QTest::newRow("a selection moved on") << "^abc| def"
                                              << "mv:7"
                                              << " defabc|";
        QTest::newRow("a selection moved back") << "abc ^def|"
                                                << "mv:0"
                                                << "def|abc ";
        // Offset 7 lies before the f. Taking out the three units b\nc shifts that place to 4, in
        // ad\nef, where they go in again; the cursor ends behind them.
        QTest::newRow("a selection moved over lines") << "a^b\nc|d\nef"
                                                      << "mv:7"
                                                      << "ad\neb\nc|f";
        // Offset 2 is inside the selection from 0 to 3, so neither the text nor the selection
        // changes.
        QTest::newRow("a selection moved onto itself") << "^abc| def"
                                                       << "mv:2"
                                                       << "^abc| def";
        QTest::newRow("a move undone in one step") << "a^b\nc|d\nef"
                                                   << "mv:0 undo"
                                                   << "a^b\nc|d\nef";
        // Undoing a move brings the old selection back, but redoing it leaves a bare cursor behind
        // the moved text, just as the first move did.
        QTest::newRow("a move redone") << "a^b\nc|d\nef"
                                       << "mv:0 undo redo"
                                       << "b\nc|ad\nef";
        QTest::newRow("a new edit drops the redo") << "|"
                                                   << "t:a undo t:b redo"
                                                   << "b|";
    }
    void undoRedo() { runScript(); }

    // The last edit, undo or redo as a reader of the text is told of it: where, how much went, what came.
    void lastEdit_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("script");
        // A row's values must have exactly the column's type, or Qt Test stops with an assertion.
        // Plain numbers would be int, hence the qsizetype casts in the rows here and in
        // offsets_data.
        QTest::addColumn<qsizetype>("at");
        QTest::addColumn<qsizetype>("removed");
        QTest::addColumn<QString>("inserted");
        // Both characters are one undo step, yet the last edit is the last keystroke alone: ab\nc
        // has four units, x goes in at 4 and y at 5.
        QTest::newRow("typing") << "ab\nc|"
                                << "t:xy" << qsizetype(5) << qsizetype(0) << "y";
        QTest::newRow("a selection over lines replaced") << "a^b\nc|d"
                                                         << "i:1\n2" << qsizetype(1) << qsizetype(3) << "1\n2";
        QTest::newRow("Backspace joining lines") << "ab\n|cd"
                                                 << "bs" << qsizetype(2) << qsizetype(1) << "";
        // An undo is reported as an edit in its own right, with the roles swapped: the single X
        // goes and the three units b\nc come back.
        QTest::newRow("undone") << "a^b\nc|d"
                                << "i:X undo" << qsizetype(1) << qsizetype(1) << "b\nc";
        QTest::newRow("redone") << "a^b\nc|d"
                                << "i:X undo redo" << qsizetype(1) << qsizetype(3) << "X";
        // A move is reported as one replacement of everything between the target and the
        // selection's far end: the five units from 0 go and cdab with its space comes.
        QTest::newRow("a selection moved back") << "ab ^cd|"
                                                << "mv:0" << qsizetype(0) << qsizetype(5) << "cdab ";
    }
    void lastEdit() {
        QFETCH(QString, start);
        QFETCH(QString, script);
        QFETCH(qsizetype, at);
        QFETCH(qsizetype, removed);
        QFETCH(QString, inserted);
        TextLines lines = load(start);
        perform(lines, script);
        const TextLines::Edit edit = lines.lastEdit();
        QCOMPARE(lines.offsetOf(edit.from), at);
        QCOMPARE(edit.removed, removed);
        // from and to are positions in the text after the edit, so the inserted part can be read
        // straight from it. For a pure deletion the two coincide and the result is empty.
        QCOMPARE(lines.textBetween(edit.from, edit.to), inserted);
        // lastChange gives the same edit in whole lines, from the line where the new text begins
        // to the one where it ends, both included.
        QCOMPARE(lines.lastChange().first, edit.from.line);
        QCOMPARE(lines.lastChange().last, edit.to.line);
    }

    // A whole new text empties the history, as a new document does.
    void setTextEmptiesTheHistory() {
        TextLines lines = load("|");
        perform(lines, "t:ab undo");
        QVERIFY(lines.canRedo());
        // The redo brings ab back and the c adds to the history, so there is something to undo
        // when setText is called. Otherwise the checks after it would prove nothing.
        perform(lines, "redo t:c");
        QVERIFY(lines.canUndo());
        lines.setText(u"new");
        QVERIFY(!lines.canUndo() && !lines.canRedo());
        // With an empty history undo returns false and leaves everything as it is. The next
        // comparison also shows that setText puts the cursor at the start.
        QVERIFY(!lines.undo());
        QCOMPARE(marked(lines), QStringLiteral("|new"));
    }

    void offsets_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<qsizetype>("back");  // the offset of that position
        QTest::newRow("empty text") << "" << qsizetype(0) << 0 << 0 << qsizetype(0);
        QTest::newRow("before a line feed") << "ab\ncd" << qsizetype(2) << 0 << 2 << qsizetype(2);
        QTest::newRow("after a line feed") << "ab\ncd" << qsizetype(3) << 1 << 0 << qsizetype(3);
        QTest::newRow("the end") << "ab\ncd" << qsizetype(5) << 1 << 2 << qsizetype(5);
        // Offsets outside the text are clamped: 99 becomes the end at 5, and -3 in the next row
        // becomes 0. So offsetOf doesn't always give back the number that went in.
        QTest::newRow("past the end") << "ab\ncd" << qsizetype(99) << 1 << 2 << qsizetype(5);
        QTest::newRow("before the start") << "ab" << qsizetype(-3) << 0 << 0 << qsizetype(0);
        QTest::newRow("empty lines") << "\n\n\n" << qsizetype(2) << 2 << 0 << qsizetype(2);
        // Offset 2 falls between the two halves of the emoji. positionOf goes back to its start at
        // column 1, so no position splits a pair.
        QTest::newRow("inside a surrogate pair") << QStringLiteral("a😀b") << qsizetype(2) << 0 << 1 << qsizetype(1);
    }
    void offsets() {
        QFETCH(QString, text);
        QFETCH(qsizetype, offset);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(qsizetype, back);
        TextLines lines;
        lines.setText(text);
        const TextPosition at = lines.positionOf(offset);
        QCOMPARE(at.line, line);
        QCOMPARE(at.column, column);
        QCOMPARE(lines.offsetOf(at), back);
    }

    void textSplitsIntoLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Even the empty text has one line, an empty one; the count of lines is the count of line
        // ends plus one.
        QTest::newRow("empty") << "" << QStringList{""};
        QTest::newRow("one line feed") << "\n" << QStringList{"", ""};
        QTest::newRow("an empty line between") << "a\n\nb" << QStringList{"a", "", "b"};
        // setText differs from insert here: a carriage return ends no line and stays as the last
        // character of its line. Only the line feed and the two Unicode separators split the text.
        QTest::newRow("carriage returns stay") << "a\r\nb" << QStringList{"a\r", "b"};
        QTest::newRow("Unicode separators end lines")
            << QStringLiteral("a\u2029b\u2028c") << QStringList{"a", "b", "c"};
    }
    void textSplitsIntoLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        TextLines t;
        t.setText(text);
        // This must hold before the loop below, which indexes the expected list by the line
        // numbers of t.
        QCOMPARE(t.lineCount(), int(lines.size()));
        for (int i = 0; i < t.lineCount(); ++i) QCOMPARE(t.line(i), lines[i]);
        // Line ends aren't remembered by kind: text() writes a line feed for each, also where the
        // input had a Unicode separator. length() counts the units of this form.
        QCOMPARE(t.text(), lines.join(u'\n'));
        QCOMPARE(t.length(), t.text().size());
        // A single line feed gives two empty lines but not an empty text, so isEmpty cannot go by
        // the lines' contents alone.
        QCOMPARE(t.isEmpty(), text.isEmpty());
        QCOMPARE(t.text(u"\r\n"), lines.join(QStringLiteral("\r\n")));
    }

    // The length kept through edits is the length of the text.
    void lengthFollowsTheEdits() {
        TextLines lines = load("ab\n^cd\nef|");
        // The script mixes inserts over lines, joins, undo and a Delete at the top. Its two undos
        // take back the pair of Backspaces and then the Enter, and the text ends as b\n1\n2xyz, 8
        // units long.
        perform(lines, "i:1\n2 t:xyz enter bs bs undo undo top del s-bottom");
        QCOMPARE(lines.length(), lines.text().size());
        // A span over a line end has to include the line feed: from {0, 1} to {1, 1} it is \n1,
        // the same two units that mid takes from the joined text.
        QCOMPARE(lines.textBetween({0, 1}, {1, 1}), lines.text().mid(1, lines.offsetOf({1, 1}) - 1));
    }

    void wordAt_data() {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("word");
        QTest::newRow("inside a word") << "LET c|ount = 1"
                                       << "count";
        QTest::newRow("at a word's start") << "LET |count = 1"
                                           << "count";
        // With nothing to the right on the line, the word to the left is taken. Where there is a
        // character on the right, as in the rows around this one, the run beginning or continuing
        // there wins.
        QTest::newRow("at a line's end") << "LET x|"
                                         << "x";
        QTest::newRow("spaces") << "A|   B"
                                << "   ";
        QTest::newRow("punctuation") << "A|+=B"
                                     << "+=";
        QTest::newRow("empty line") << "|"
                                    << "";
    }
    void wordAt() {
        QFETCH(QString, at);
        QFETCH(QString, word);
        const TextLines lines = load(at);
        const auto [from, to] = lines.wordAt(lines.cursor());
        QCOMPARE(lines.textBetween(from, to), word);
    }

    void longestLines() {
        TextLines lines;
        lines.setText(u"aa\n\t\nbbbb\nc\nddd");
        // The arguments are the first and last line, how many to return and the width of a tab.
        // The result is ordered from the longest line down: bbbb with 4, then ddd with 3. The
        // parentheses around the vector keep the macro from splitting at its comma.
        QCOMPARE(lines.longestLines(0, 4, 2, 1), (std::vector<int>{2, 4}));
        QCOMPARE(lines.longestLines(0, 4, 2, 8), (std::vector<int>{1, 2}));
        // Five lines are asked for but the range has two, so just those two come back.
        QCOMPARE(lines.longestLines(3, 4, 5, 1), (std::vector<int>{4, 3}));
    }

    // A million lines are read in and given back at once; typing at the end and its undo do not walk them.
    void aMillionLines() {
        // 999999 line feeds make 1000000 empty lines, which is why the line count is one more than
        // the length.
        const QString text(999999, u'\n');
        QElapsedTimer timer;
        timer.start();
        TextLines lines;
        lines.setText(text);
        QCOMPARE(lines.lineCount(), 1000000);
        QCOMPARE(lines.length(), text.size());
        QCOMPARE(lines.text(), text);
        lines.move(Move::End);
        for (int i = 0; i < 1000; ++i) lines.insert(u"x", TextLines::EditKind::Typing);
        // The 1000 inserts are one typing step, so this single undo empties the last line again.
        // The script below also removes what it adds, so the checks after it can compare with the
        // original text.
        lines.undo();
        lines.move(Move::Start);
        perform(lines, "t:x enter bs bs");
        QCOMPARE(lines.lineCount(), 1000000);
        // Tens of milliseconds; the bound only catches a cost per line on every edit.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
        QCOMPARE(lines.offsetOf(lines.moved({}, Move::End)), text.size());
        // All the lines are empty and equally long, and still exactly 16 must come back, not the
        // whole tie.
        QCOMPARE(lines.longestLines(0, lines.lineCount() - 1, 16, 8).size(), size_t(16));
    }
};

// Runs the tests under a QCoreApplication, with no window system needed. The moc file has to be
// included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestTextLines)
#include "test_text_lines.moc"
