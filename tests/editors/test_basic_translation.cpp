// The BASIC programmer's pure parts: translation of the dialect, program files and the listing layout.
#include "editors/BasicSamples.h"
#include "editors/BasicTranslation.h"
#include "editors/ProgramFiles.h"
#include "editors/ProgramListing.h"
#include "platform/script/ScriptError.h"
#include "shell/Printing.h"

#include <sys/stat.h>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace editors;

namespace {

// Checks the BASIC programmer's functions by calling them directly, with no form open. A program
// is translated line by line into script code, an error's position in that code is led back to the
// row and column of the pane, and the same program text is written to files and laid out for
// printing. The tests follow that order and compare whole texts, blanks included, because the
// column arithmetic rests on the exact blanks the translation adds. Files are made in temporary
// folders that go away with the test.
QString crlf(QString text) {
    // Expects bare line feeds: a text that already has carriage returns would get a second one on
    // each line.
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

}  // namespace

// The slots ending in _data supply the rows for the slot of the same name. A row's name is printed
// when it fails, so it states the rule that the row checks.
class TestBasicTranslation : public QObject {
    Q_OBJECT
private slots:
    void lines_data() {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("translated");
        // Takes the texts as UTF-8 and keeps the column order in one place. The keyword picks the
        // function under test and is not itself part of the line.
        const auto row = [](const char* name, const char* keyword, const char* line, const char* out) {
            QTest::newRow(name) << keyword << QString::fromUtf8(line) << QString::fromUtf8(out);
        };
        // What stands between the keyword's blank and the comma becomes the prompt, and what
        // follows the comma becomes the variable. The blank after the comma stays, hence the
        // leading blank of the result.
        row("input", "INPUT", "INPUT First Number, FIRSTNO", " FIRSTNO = InputBox(\"First Number\")");
        // One blank after the keyword is dropped and the others belong to the prompt, before and
        // after its words.
        row("input, spaced prompt", "INPUT", "INPUT  Choose Equation  , EQUATION",
            " EQUATION = InputBox(\" Choose Equation  \")");
        // Without a comma there is no variable to assign to, so the line passes unchanged.
        row("input without comma", "INPUT", "INPUT Amount", "INPUT Amount");
        row("input without space", "INPUT", "INPUT,A", "INPUT,A");
        row("print", "PRINT", "PRINT SUM", "SHOW SUM");
        row("print of a join", "PRINT", "PRINT B & \" \" & C", "SHOW B & \" \" & C");
        row("print with operator", "PRINT", "PRINT  \"J   =   \" & J", "SHOW  \"J   =   \" & J");
        // Quoted text is skipped when additions are looked for, or the printed words themselves
        // would change.
        row("print, plus in a literal stays as written", "PRINT", "PRINT \"a+b\"", "SHOW \"a+b\"");
        // A plus that follows an operator is a sign. Adding a zero before it would give 2 * + 0 +3
        // and change the result from 6 to 3.
        row("print, sign after an operator is no addition", "PRINT", "PRINT 2 * +3", "SHOW 2 * +3");
        // The plus between the quotes stays and the one between the names is rewritten, so the
        // search has to notice where a literal ends.
        row("print, literal then a sum", "PRINT", "PRINT \"2+2=\" & A+B", "SHOW \"2+2=\" & A + 0 +B");
        // Plus joins two texts in the script language, and InputBox answers are texts: "5"+"3"
        // would give 53. With a zero between them the sum is worked out in numbers and gives 8.
        row("print, text joined by plus still adds", "PRINT", "PRINT \"5\"+A", "SHOW \"5\" + 0 +A");
        // A bracket may follow PRINT directly. The translation then puts in the blank itself.
        row("print in brackets", "PRINT", "PRINT(A+B)", "SHOW (A + 0 +B)");
        row("print padded", "PRINT", "   PRINT X   ", "SHOW X");
        // The text " + 0 " goes in before each plus and the blanks already there stay. This is why
        // two blanks follow FIRSTNO, which had one of its own, and one follows SECONDNO, which had
        // none.
        row("let", "LET", "LET SUM = FIRSTNO + SECONDNO+ THIRDNO", "SUM =  FIRSTNO  + 0 + SECONDNO + 0 + THIRDNO");
        row("let of a number", "LET", "LET A = 4", "A =  4");
        row("let of a text", "LET", "LET A = \"Hello World\"", "A =  \"Hello World\"");
        row("let without blank", "LET", "LET A=5", " = 5");
        row("let without equals", "LET", "LET A", "LET A");
        // Additions are rewritten even where the line is no assignment and the keyword stays.
        row("let of a sum without equals", "LET", "LET A+B", "LET A + 0 +B");
        // An E after digits belongs to the number, so the plus after it is the exponent's sign. A
        // zero put in there would break the number apart.
        row("let, exponent's sign is no addition", "LET", "LET R = 4.7E+3", "R =  4.7E+3");
        // The E of RATE ends a name, so the first plus adds. The E of 1E follows a digit, so the
        // second plus stays as it is.
        row("let, name ending in E adds", "LET", "LET Y = RATE+1E+2", "Y =  RATE + 0 +1E+2");
        // MOD is an operator although it is spelled like a name, so the plus after it is a sign.
        row("let, sign after MOD is no addition", "LET", "LET Y = A MOD +2", "Y =  A MOD +2");
        // After an opening bracket a plus is a sign; after a closing one it adds.
        row("let, sign after a bracket is no addition", "LET", "LET Y = (+2)+A", "Y =  (+2) + 0 +A");
    }
    void lines() {
        QFETCH(QString, keyword);
        QFETCH(QString, line);
        QFETCH(QString, translated);
        // A keyword other than the first two falls through to TranslateLet, so a misspelled one in
        // a row would test the wrong function.
        if (keyword == u"INPUT")
            QCOMPARE(TranslateInput(line), translated);
        else if (keyword == u"PRINT")
            QCOMPARE(TranslatePrint(line), translated);
        else
            QCOMPARE(TranslateLet(line), translated);
    }

    void programs_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("translated");
        // The lines are joined with a line end and a blank, so each line but the first begins with
        // an extra blank. START and FINISH become the head and end of Sub Main().
        QTest::newRow("worked example")
            << sampleProgram(11)
            << crlf(QStringLiteral(
                   "REM A really simple start.\n \n Sub Main()\n \n  FIRSTNO = InputBox(\"First Number\")\n"
                   "  SECONDNO = InputBox(\"Second Number\")\n  THIRDNO = InputBox(\"Third Number\")\n"
                   " SUM =  FIRSTNO  + 0 + SECONDNO + 0 + THIRDNO\n SHOW SUM\n \n End Sub\n"
                   " REM Enter three numbers: their sum is written in the run pane.\n \n"));
        // A program that already holds Main() is taken for script code and comes back as it is,
        // with PRINT untranslated and no line end added.
        QTest::newRow("script code") << crlf(QStringLiteral("Sub Main()\nPRINT 1\nEnd Sub"))
                                     << crlf(QStringLiteral("Sub Main()\nPRINT 1\nEnd Sub"));
        // The test for Main() looks at the whole text, comments included, so here even START and
        // FINISH stay.
        QTest::newRow("Main() in a comment")
            << crlf(QStringLiteral("REM Main()\nSTART\nFINISH")) << crlf(QStringLiteral("REM Main()\nSTART\nFINISH"));
        QTest::newRow("lower case passes") << crlf(QStringLiteral("START\nprint x\nFINISH"))
                                           << crlf(QStringLiteral("Sub Main()\n print x\n End Sub\n"));
        // A line containing START is replaced whole, comment or not, which gives a second Sub
        // Main(). sampleCommentsHoldNoKeyword keeps the samples free of this.
        QTest::newRow("keyword in a comment") << crlf(QStringLiteral("START\nREM START here\nFINISH"))
                                              << crlf(QStringLiteral("Sub Main()\n Sub Main()\n End Sub\n"));
        // The x line had three leading blanks and gets a fourth from the join. Lines that are
        // translated lose their outer blanks.
        QTest::newRow("unmatched lines keep their spaces")
            << crlf(QStringLiteral("  START\n   x = 1  \nFINISH   "))
            << crlf(QStringLiteral("Sub Main()\n    x = 1  \n End Sub\n"));
    }
    void programs() {
        QFETCH(QString, program);
        QFETCH(QString, translated);
        QCOMPARE(TranslateProgram(program), translated);
        // As many lines as the program, so the engine's rows are the pane's.
        if (!program.contains(QStringLiteral("Main()")))
            QCOMPARE(TranslateProgram(program).count(QStringLiteral("\r\n")),
                     program.count(QStringLiteral("\r\n")) + 1);
    }

    void errorMessages_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("row only") << QStringLiteral("START") << QStringLiteral("Division by zero\r\nIn Row 3") << 3
                                  << 7;
        QTest::newRow("row and column") << QStringLiteral("x = Abs()")
                                        << QStringLiteral("Division by zero\r\nIn Row 3, column 7") << 3 << 7;
        QTest::newRow("end of the text is the last row, not one past it")
            << QStringLiteral("START\r\nPRINT 5") << QStringLiteral("Division by zero\r\nIn Row 2") << 3 << 1;
        // CALL A() has eight characters, so its end is column 9. In these rows a column is named
        // where the program contains brackets.
        QTest::newRow("end of the text, with brackets: the end of the last row")
            << QStringLiteral("START\r\nCALL A()") << QStringLiteral("Division by zero\r\nIn Row 2, column 9") << 3
            << 1;
        QTest::newRow("script code's own rows stand") << QStringLiteral("Sub Main()\r\nSHOW 5")
                                                      << QStringLiteral("Division by zero\r\nIn Row 3, column 1") << 3
                                                      << 1;
        // The engine counts the blank that joins the lines, so its column 9 is column 8 in the
        // pane.
        QTest::newRow("column of a plain row is the pane's, without the join's space")
            << QStringLiteral("REM ()\r\nSTART\r\nx = 1 +\r\nFINISH")
            << QStringLiteral("Division by zero\r\nIn Row 3, column 8") << 3 << 9;
        // Column 2 less the join's blank is 1, and the three blanks trimmed off the row are added
        // back, which gives 4.
        QTest::newRow("column of a rewritten row counts the pane's leading spaces")
            << QStringLiteral("REM ()\r\nSTART\r\n   PRINT 1 / 0\r\nFINISH")
            << QStringLiteral("Division by zero\r\nIn Row 3, column 4") << 3 << 2;
        // The first row has no join blank to take off, so the two trimmed blanks alone turn column
        // 1 into 3.
        QTest::newRow("column of the first row counts the spaces trimmed off the text")
            << QStringLiteral("  x = Abs()") << QStringLiteral("Division by zero\r\nIn Row 1, column 3") << 1 << 1;
        QTest::newRow("no row 0: an error of no row names none")
            << QStringLiteral("PRINT 5") << QStringLiteral("Division by zero") << 0 << 0;
    }
    void errorMessages() {
        QFETCH(QString, program);
        QFETCH(QString, prompt);
        QFETCH(int, line);
        QFETCH(int, column);
        script::ScriptError e(script::errc::DivisionByZero);
        e.setPosition(line, column);
        const RunErrorBox box = runErrorBox(e, program);
        QCOMPARE(box.prompt, prompt);
        QCOMPARE(box.title, QStringLiteral("Error in program"));
    }
    void failureWithoutEngineNumber() {
        // An error without a position in the program shows its number and text, and names no row.
        const RunErrorBox box = runErrorBox(vb::VbError(vb::ErrorCode::Overflow, QStringLiteral("Overflow")), {});
        QCOMPARE(box.prompt, QStringLiteral("ERROR # 6\r\nOverflow"));
        QVERIFY(box.title.isEmpty());
    }

    // Keywords are translated even in comments, so no comment of a sample may hold one.
    void sampleCommentsHoldNoKeyword() {
        QCOMPARE(sampleListEntries().size(), SampleCount + 1);
        // Entry 0 of the list has no program, so the samples count from 1 and the list is one
        // longer than their number.
        for (int k = 1; k <= SampleCount; ++k)
            for (const QString& line : sampleProgram(k).split(QStringLiteral("\r\n")))
                if (line.trimmed().startsWith(QStringLiteral("REM")))
                    for (const char* keyword : {"START", "FINISH", "INPUT", "PRINT", "LET"})
                        QVERIFY2(!line.contains(QLatin1String(keyword)), qPrintable(line));
        QVERIFY(sampleProgram(0).isEmpty());
        QCOMPARE(sampleProgram(2),
                 crlf(QStringLiteral("START\n\n\nREM..........Your Program Code goes here\n\n\nFINISH\n \n")));
    }

    // ---- program files ----

    void fileRoundTrip_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("empty") << QString();
        // Quotation marks inside a program are not doubled in the file. Reading must take off the
        // outer pair alone and leave the empty literals whole.
        QTest::newRow("empty string literal") << crlf(QStringLiteral("START\nLET A = \"\"\nPRINT A & \"\"\nFINISH"));
        QTest::newRow("quotation marks") << QStringLiteral("PRINT \"say \"\"hi\"\"\"");
        QTest::newRow("one quotation mark") << QStringLiteral("\"");
        QTest::newRow("line ends and spaces") << crlf(QStringLiteral("  START\n\nFINISH\n \n"));
        QTest::newRow("Windows-1252 characters")
            << QStringLiteral("REM 25 \u00b0C, 3 \u00b5F, \u00a3 5 \u2013 \u20ac 6");
    }
    void fileRoundTrip() {
        QFETCH(QString, program);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.QZD"));
        QString text = program;
        // Saving and loading again starts from the text just read, so a mark or line end gained or
        // lost in one cycle would show even if a single one hid it.
        for (int cycle = 0; cycle < 3; ++cycle) {
            QVERIFY(writeProgramFile(path, text));
            const std::optional<QString> back = readProgramFile(path);
            QVERIFY(back);
            QCOMPARE(*back, program);
            text = *back;
        }
    }
    void fileFormat() {
        // The file holds the program between one pair of quotation marks, closed by a line end, in
        // Windows-1252, where the micro sign is the single byte B5.
        QCOMPARE(programFileContent(QStringLiteral("A\r\n\u00b5")), QByteArray("\"A\r\n\xb5\"\r\n"));
        // One question mark for each character the save question names: a character beyond the basic plane is
        // one (a flag is two), and so is a half of one that stands alone.
        QCOMPARE(programFileContent(QStringLiteral("PRINT \"\U0001F600 x \U0001F600 y \U0001F1EC\U0001F1E7\"")),
                 QByteArray("\"PRINT \"? x ? y ??\"\"\r\n"));
        // A low half followed by x and a high half form no pair, so each half gives its own
        // question mark.
        QCOMPARE(programFileContent(QString(QChar(0xDC00)) + u'x' + QChar(0xD83D)), QByteArray("\"?x?\"\r\n"));
        // A file not in the format is taken as it stands, without its final line end.
        QCOMPARE(programFromFileContent("PRINT \"x\"\r\n"), QStringLiteral("PRINT \"x\""));
    }
    // The characters a program file cannot hold: each once, in the order they stand, a pair of halves as one; the
    // rest of Windows-1252 (the euro sign, the typographic quotes, Latin-1's letters) is held.
    void charactersAFileCannotHold_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("lost");
        QTest::newRow("plain") << QStringLiteral("PRINT \"A\" & 1") << QStringList{};
        // The euro sign, the curly quotes and the last letter have other codes in Windows-1252
        // than in Unicode, so a plain test for codes up to FF would wrongly report them.
        QTest::newRow("Windows-1252") << QStringLiteral("\u20ac \u201cq\u201d \u00e9 \u00b5 \u00ff \u0152")
                                      << QStringList{};
        QTest::newRow("Cyrillic and Chinese")
            << QStringLiteral("PRINT \"\u0416\u4e2d\u0416\"")
            << QStringList{QStringLiteral("\u0416"), QStringLiteral("\u4e2d")};
        QTest::newRow("beyond the basic plane")
            << QStringLiteral("REM \U0001F44D \u00e9 \U0001F44D") << QStringList{QStringLiteral("\U0001F44D")};
        // A flag is written with two code points, each of them a surrogate pair, so four QChars
        // give two entries.
        QTest::newRow("a flag, two characters")
            << QStringLiteral("\U0001F1EC\U0001F1E7")
            << QStringList{QStringLiteral("\U0001F1EC"), QStringLiteral("\U0001F1E7")};
        QTest::newRow("half of a pair") << QString(QChar(0xD83D)) + u'x' << QStringList{QString(QChar(0xD83D))};
    }
    void charactersAFileCannotHold() {
        QFETCH(QString, program);
        QFETCH(QStringList, lost);
        QCOMPARE(charactersAProgramFileCannotHold(program), lost);
        // What is held comes back from the file as it was.
        if (lost.isEmpty()) QCOMPARE(programFromFileContent(programFileContent(program)), program);
    }
    // The question names each character with its code, the first twelve of many.
    void unsavableCharactersQuestionNamesThem() {
        const QString question = unsavableCharactersQuestion({QStringLiteral("\u0416"), QStringLiteral("\U0001F44D")});
        QVERIFY2(question.contains(QStringLiteral("\"\u0416\" (U+0416), \"\U0001F44D\" (U+1F44D).")),
                 qPrintable(question));
        QVERIFY(question.contains(QStringLiteral("Cancel to go back to the program unsaved")));
        QStringList many;
        // Twenty characters from U+4E00: the twelfth is U+4E0B, and U+4E0C must already be among
        // the eight that are only counted.
        for (char16_t c = 0x4e00; c < 0x4e00 + 20; ++c) many << QString(QChar(c));
        const QString long_ = unsavableCharactersQuestion(many);
        QVERIFY2(long_.contains(QStringLiteral("(U+4E0B) and 8 more.")) && !long_.contains(QStringLiteral("U+4E0C")),
                 qPrintable(long_));
    }

    void fileFailuresNameTheFile() {
        QTemporaryDir dir;
        QString failure;
        const QString missing = dir.filePath(QStringLiteral("missing.QZD"));
        QVERIFY(!readProgramFile(missing, &failure));
        QVERIFY2(failure.contains(QStringLiteral("missing.QZD")), qPrintable(failure));
        QVERIFY(!writeProgramFile(dir.filePath(QStringLiteral("no/such/folder/p.QZD")), QStringLiteral("x"), &failure));
        QVERIFY2(failure.contains(QStringLiteral("p.QZD")), qPrintable(failure));
        // One byte over the limit is the smallest file that has to be refused.
        const QString big = dir.filePath(QStringLiteral("big.QZD"));
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(ProgramFileMaxBytes + 1, 'x'));
        // Closing writes out what is still buffered, so the size on disk is the full one when the
        // file is read.
        file.close();
        QVERIFY(!readProgramFile(big, &failure));
        QVERIFY2(failure.contains(QStringLiteral("too large")) && failure.contains(QStringLiteral("big.QZD")),
                 qPrintable(failure));
        // A named pipe would wait for a writer for ever, and a folder holds no program: both are refused unopened.
        const QString pipe = dir.filePath(QStringLiteral("pipe.QZD"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        for (const QString& path : {pipe, dir.path()}) {
            QVERIFY(!readProgramFile(path, &failure));
            QVERIFY2(failure.contains(QStringLiteral("could not be read")) &&
                         failure.contains(QDir::toNativeSeparators(path)),
                     qPrintable(failure));
        }
    }

    // ---- listing ----

    void listingHead() {
        // The day is above 12, so a swap of day and month would show, and the one-digit hour,
        // minute and second check the leading zeros.
        const QDateTime when(QDate(2026, 12, 17), QTime(9, 5, 7));
        const shell::PrintSheet sheet =
            layOutListing(QStringLiteral("  START\r\nFINISH  "), false, QStringLiteral("BASIC Programming."), when);
        // Three head items, the notice, the title and the date, come before the program's lines.
        // The later tests count on the first line being item 3.
        QCOMPARE(int(sheet.items.size()), 5);
        QCOMPARE(sheet.items[0].text, listingNotice());
        QCOMPARE(QPoint(sheet.items[0].x, sheet.items[0].y), QPoint(1000, 650));
        QCOMPARE(sheet.items[1].text, QStringLiteral("BASIC Programming."));
        QCOMPARE(QPoint(sheet.items[1].x, sheet.items[1].y), QPoint(1000, 1250));
        QCOMPARE(sheet.items[2].text, QStringLiteral("Date: 17/12/2026    Time: 09:05:07"));
        QCOMPARE(QPoint(sheet.items[2].x, sheet.items[2].y), QPoint(6500, 1550));
        // The blanks around the whole program are trimmed before it is split into lines.
        QCOMPARE(sheet.items[3].text, QStringLiteral("START"));
        QCOMPARE(QPoint(sheet.items[3].x, sheet.items[3].y), QPoint(1000, 2100));
        QCOMPARE(sheet.items[3].fontName, QStringLiteral("Arial"));
        QCOMPARE(sheet.items[3].fontPoints, 10);
        QCOMPARE(sheet.items[4].text, QStringLiteral("FINISH"));
        QVERIFY(sheet.items[4].y > 2100);
    }
    void listingOfRunPaneEndsWithEmptyLine() {
        // For the run pane the text is not trimmed, so its empty first line is kept. An empty
        // title still takes up its item, which makes three head items, two lines and the closing
        // empty one.
        const shell::PrintSheet sheet = layOutListing(QStringLiteral("\r\n6"), true, {}, QDateTime());
        QCOMPARE(int(sheet.items.size()), 6);
        QCOMPARE(sheet.items[3].text, QString());
        QCOMPARE(sheet.items[4].text, QStringLiteral("6"));
        QCOMPARE(sheet.items[5].text, QString());
    }

    void longListingContinuesOnNewPages() {
        QStringList lines;
        for (int i = 1; i <= 200; ++i) lines << QStringLiteral("PRINT %1").arg(i);
        const shell::PrintSheet sheet = layOutListing(lines.join(QStringLiteral("\r\n")), false, {}, QDateTime());
        int page = 0;
        for (const shell::PrintItem& item : sheet.items) {
            QVERIFY(item.page >= page);  // pages follow each other, never back
            // A new page begins at the height where the notice stands on the first. The comparison
            // has to come before page is moved on, or the change would not be noticed.
            if (item.page > page) QCOMPARE(item.y, 650);
            page = item.page;
            // A line takes up 200 units here, so its lower edge and not just its start must lie
            // above the bottom limit.
            QVERIFY2(item.y + 200 <= 14800, qPrintable(item.text));
        }
        // Pages count from 0, so this asks for at least three of them and for more than one page
        // break.
        QVERIFY(page >= 2);
        QCOMPARE(sheet.items.back().text, QStringLiteral("PRINT 200"));

        // Every page reaches the device: a PDF of as many pages.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("listing.pdf"));
        {
            // The writer finishes the file when it is destroyed, so the block has to end before
            // the file is read.
            QPdfWriter writer(file);
            QVERIFY(shell::paintSheet(sheet, writer));
        }
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QString bytes = QString::fromLatin1(pdf.readAll());
        // The pattern passes over /Pages, the node that groups the pages, and counts the page
        // objects alone. The last page number is one less than their count.
        QCOMPARE(int(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")))), page + 1);
    }

    void wrappedComments_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("parts");
        // Four characters of "REM ", seventy letters and the six of " last1" make eighty. The
        // break falls at the last blank, which is dropped, and the indent of twenty goes before
        // the first part only.
        const QString eighty = QStringLiteral("REM ") + QString(70, u'a') + QStringLiteral(" last1");
        QTest::newRow("80 characters") << eighty
                                       << QStringList{QString(20, u' ') + QStringLiteral("REM ") + QString(70, u'a'),
                                                      QStringLiteral("last1")};
        const QString word = QString(120, u'w');
        // A word too long for a line is not split. It moves whole to a line of its own and leaves
        // REM alone on the first.
        QTest::newRow("one long word") << QStringLiteral("REM ") + word
                                       << QStringList{QString(20, u' ') + QStringLiteral("REM"), word};
        QTest::newRow("short comment") << QStringLiteral("REM short")
                                       << QStringList{QString(20, u' ') + QStringLiteral("REM short")};
    }
    void wrappedComments() {
        QFETCH(QString, line);
        QFETCH(QStringList, parts);
        const shell::PrintSheet sheet =
            layOutListing(QStringLiteral("START\r\n") + line + QStringLiteral("\r\nFINISH"), false, {}, QDateTime());
        // Three head items, START, the parts of the comment and FINISH, so the parts begin at item
        // 4.
        QCOMPARE(int(sheet.items.size()), 3 + 1 + int(parts.size()) + 1);
        const int y0 = sheet.items[4].y;
        for (int i = 0; i < int(parts.size()); ++i) {
            const shell::PrintItem& item = sheet.items[size_t(4 + i)];
            QCOMPARE(item.text, parts[i]);
            QCOMPARE(item.x, 1000);
            QCOMPARE(item.y, y0 + 200 * i);
            QCOMPARE(item.fontPoints, 9);
        }
        // The rest of the listing stays in the comment's smaller size.
        QCOMPARE(sheet.items.back().fontPoints, 9);
        // START comes before the comment and so keeps the normal size: the change works forward
        // only.
        QCOMPARE(sheet.items[3].fontPoints, 10);
    }
};

// Laying out text and writing a PDF need fonts, and with them the application object that this
// main creates.
QTEST_MAIN(TestBasicTranslation)
#include "test_basic_translation.moc"
