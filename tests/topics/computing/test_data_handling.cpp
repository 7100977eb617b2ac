// The data handling window: its pages, the order form's key filter and date check, the scanner timer, the stepped
// views with their backup picture, and the click-over spots.
#include <QtTest>
#include "support/TestMain.h"

#include "ClickOverChecks.h"
#include "support/PressAreas.h"
#include "drawing/Context.h"
#include "pagedump/LayoutCheck.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureRecord.h"
#include "topics/computing/DataHandling.h"
#include "topics/computing/OrderForm.h"
#include "topics/kit/Clock.h"

using topics::computing::DataHandling;

namespace {

// Drives the DataHandling window as a user would, by choosing pages, stepping views, typing into
// the order form, letting the scanner's timer tick and pressing the picture, and checks what then
// shows. Results are read from several places: the message label, the boxes' text, the picture's
// draw log and image, and the title of the opened text. Tests whose outcome depends on the date
// hold a SetToday object, built before the page is opened because opening it writes today's date
// and a default delivery date. Presses are made in two ways, by calling the picture's handler with
// picture units or by sending real mouse events at pixels, which also tests the mapping between
// the two.
DataHandling* open(int page) {
    return clickover::open<DataHandling>("DataHandling", page);
}

// Today is a fixed day for the test's length.
struct SetToday {
    // Needs a named variable in the test: an unnamed temporary would be destroyed at the end of
    // its statement, and the day with it.
    explicit SetToday(const QDate& day) { topics::kit::setToday(day); }
    // Runs also when a failed check returns early from a test, so the fixed day does not reach the
    // next one. A null QDate takes the place of the day.
    ~SetToday() { topics::kit::setToday(QDate()); }
};

// The rows of the date check hang on this day: three days on is 13/03/2026, the earliest date
// accepted.
const QDate kToday(2026, 3, 10);

// The drawn symbols of the hardware and data entry pages in picture units, from their draw logs.
struct Symbol {
    int page;
    // Together with the page this names one drawing. On page 5 each of the four views has symbols
    // of its own.
    int clicks;  // of Trigger(0) before the presses
    const char* title;
    // Bounds may overlap. The three mainframes of page 1 are each set 25 right and 25.6 below the
    // one before, so a point just outside one can lie on another.
    QRectF bounds;
    const char* once;  // where the area lay before
};
// The rows may stand in any order, as the test finds the symbols of a drawing by page and clicks.
const Symbol kSymbols[] = {
    {1, 0, "MAINFRAME COMPUTER", QRectF(QPointF(297, 96), QPointF(379, 204.8)),
     "6 above its top cap, 3 and 4 inside its ends"},
    {1, 0, "MAINFRAME COMPUTER", QRectF(QPointF(322, 121.6), QPointF(404, 230.4)), "6 above, 3 and 4 inside"},
    {1, 0, "MAINFRAME COMPUTER", QRectF(QPointF(347, 147.2), QPointF(429, 256)), "6 above, 3 and 4 inside"},
    {1, 0, "HARD DISK", QRectF(QPointF(190, 25.7), QPointF(290, 71.6)), "3 right of the platters and 3 above"},
    {3, 0, "MANUAL INPUT WORKSTATION", QRectF(QPointF(85, 64), QPointF(205, 172.8)), "85 past its right side"},
    {3, 0, "AUTOMATED BAR CODE READER", QRectF(QPointF(85, 256), QPointF(205, 341.8)), "80 right and 250 below"},
    {3, 0, "MAINFRAME COMPUTER", QRectF(QPointF(430, 153.6), QPointF(610, 262.4)),
     "3 inside its top and ends and 19 above its desk's foot"},
    {2, 0, "INPUT", QRectF(QPointF(69, 64), QPointF(219.5, 140.8)), "31 inside its left corner, 19 short of its right"},
    {2, 0, "OUTPUT", QRectF(QPointF(469, 64), QPointF(619.5, 140.8)), "31 inside, 19 short"},
    {2, 0, "DATA", QRectF(QPointF(69, 243.2), QPointF(219.5, 320)), "31 inside, 19 short"},
    {2, 0, "INFORMATION", QRectF(QPointF(469, 243.2), QPointF(619.5, 320)), "31 inside, 19 short"},
    {5, 0, "MAINFRAME COMPUTER", QRectF(QPointF(137, 96), QPointF(219, 204.8)), "6 short of its top cap's right end"},
    {5, 0, "BATCH JOB 1.", QRectF(QPointF(275, 128), QPointF(330, 215)), "10 above its stack's foot"},
    {5, 0, "BATCH JOB 2.", QRectF(QPointF(375, 128), QPointF(420, 202.2)), "10 above its stack's foot"},
    {5, 0, "BATCH JOB 3.", QRectF(QPointF(475, 128), QPointF(540, 227.8)), "10 above its stack's foot"},
    {5, 1, "CENTRAL INTERACTIVE PROCESSING", QRectF(QPointF(217, 115.2), QPointF(299, 224)), "5 short of its cap"},
    {5, 1, "USER 1.", QRectF(QPointF(400, 51.2), QPointF(458, 110.1)), "3 short of the keyboard's end and foot"},
    {5, 1, "USER 4.", QRectF(QPointF(400, 243.2), QPointF(458, 302.1)), "3 short of the keyboard's end and foot"},
    {5, 2, "CENTRAL REAL-TIME PROCESSING", QRectF(QPointF(307, 140.8), QPointF(389, 249.6)), "6 below its cap"},
    {5, 2, "USER 2.", QRectF(QPointF(320, 25.6), QPointF(378, 84.5)), "3 short of the keyboard's end and foot"},
    {5, 2, "USER 5.", QRectF(QPointF(320, 320), QPointF(378, 378.9)), "3 short of the keyboard's end and foot"},
    {5, 3, "USER 1.", QRectF(QPointF(65, 153.6), QPointF(123, 212.5)), "3 short of the keyboard's end and foot"},
    {5, 3, "USER 7.", QRectF(QPointF(590, 153.6), QPointF(648, 212.5)), "3 short of the keyboard's end and foot"},
    {5, 3, "CENTRAL FILING SYSTEM.", QRectF(QPointF(320, 263.2), QPointF(470, 341)), "16 inside either side"},
};

// Gives an empty text for a missing or hidden label as for one without words, so a test can
// compare "no message" with QString() and need not ask how the label was cleared.
QString message(const DataHandling* w) {
    return w->Label1 && !w->Label1->isHidden() ? w->Label1->text() : QString();
}

// Every operation of the picture's draw log, as one comparable text.
QString drawn(const picture::PictureBox* p) {
    QStringList ops;
    for (const picture::DrawOp& op : p->drawLog())
        ops << QStringLiteral("%1 %2,%3 %4,%5 %6 %7")
                   .arg(int(op.kind))
                   .arg(op.p1.x())
                   .arg(op.p1.y())
                   .arg(op.p2.x())
                   .arg(op.p2.y())
                   .arg(op.colour.name(), op.text);
    return ops.join(u'\n');
}

// Delivers the event directly, so no real focus or active window is needed. sendEvent returns
// after the event has been handled and does not take ownership, so the event can live on the stack
// and the result can be checked at once.
void focusOut(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
}

}  // namespace

// The test functions share no members: each builds a fixture and opens its page anew, then changes
// the state it needs through the window's own members.
class TestDataHandling : public QObject {
    Q_OBJECT
private slots:
    void pages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tip");
        // True for the pages with several views, which show the button panel and the first button.
        QTest::addColumn<bool>("stepped");
        const QString click = QStringLiteral("Click over for details.");
        QTest::newRow("manual") << 0 << "Manual Data Handling System." << click << false;
        QTest::newRow("computer") << 1 << "Computer Data Handling System." << click << false;
        QTest::newRow("information") << 2 << "Data and Information." << click << false;
        QTest::newRow("entry") << 3 << "Data Entry and Verification." << click << false;
        QTest::newRow("validation") << 4 << "Data Validation."
                                    << "Enter details to complete the form. Tab to next field. Click over methods."
                                    << false;
        QTest::newRow("processing") << 5 << "Methods of Processing Data." << click << true;
        // The backups page has no spots to press, so its tool tip is empty.
        QTest::newRow("backups") << 6 << "Data Security - Backups." << QString() << true;
    }
    void pages() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, tip);
        QFETCH(bool, stepped);
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(page);
        QVERIFY(w);
        QCOMPARE(w->Caption(), "DATA HANDLING:   " + title);
        // A null and an empty QString compare equal, so the backups row's QString() matches
        // whichever of them the picture returns.
        QCOMPARE(w->Picture1->toolTip(), tip);
        QCOMPARE(shell::ToolbarMask(111), 7);
        QCOMPARE(w->Panel3D1->isHidden(), !stepped);
        QCOMPARE(w->Trigger[0]->isHidden(), !stepped);
        // Two further buttons exist but are hidden on each page, the stepped ones included.
        QVERIFY(w->Trigger[1]->isHidden() && w->Trigger[2]->isHidden());
        // The order form shows on its own page only.
        for (const auto& box : w->DataEntryBox) QCOMPARE(box->isHidden(), page != 4);
        QCOMPARE(w->Label1->isHidden(), page != 4);
        // An empty record would mean that the page had drawn nothing at all.
        QVERIFY(!w->Picture1->drawLog().empty());
        // The four notes belong to the shell, so they are read after the button has been called on
        // this page.
        w->TheoryButton();
        for (const QString* t : {&shell::TheoryText1, &shell::TheoryText2, &shell::TheoryText3, &shell::TheoryText4})
            QVERIFY(!t->isEmpty());
    }

    void orderFormBoxes() {
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(4);
        // In the order name, address, telephone, product code, date. The last has just the 10
        // characters of a date such as 13/03/2026.
        const int lengths[] = {20, 25, 12, 9, 10};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(w->DataEntryBox[size_t(i)]->maxLength(), lengths[i]);
            QCOMPARE(w->DataEntryBox[size_t(i)]->objectName(), QStringLiteral("DataEntryBox(%1)").arg(i));
        }
        // Tab goes from each box to the next.
        for (int i = 0; i + 1 < 5; ++i)
            QCOMPARE(w->DataEntryBox[size_t(i)]->nextInFocusChain(), w->DataEntryBox[size_t(i) + 1].data());
    }

    // Each box has its own set of keys: letters and spaces for the name, digits but no comma in
    // the address, digits and spaces for the telephone, capitals and the hyphen in the code,
    // digits and the slash for the date. A refused key brings the message of its own box.
    void keyFilter_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("refusal");
        const QString name = QStringLiteral(
            "Your keyboard entry is invalid.\nNumeric or punctuation characters are not required in customer names.");
        const QString address = QStringLiteral("Your keyboard input is invalid.");
        const QString phone = QStringLiteral("Your key-press is invalid, only numeric characters are accepted.");
        const QString code =
            QStringLiteral("Your keyboard entry is not valid for a product code. Lower case characters are reserved.");
        const QString date = QStringLiteral("Your keyboard entry is invalid.\nOnly numeric characters are allowed.");
        QTest::newRow("name capital A") << 0 << QStringLiteral("A") << true << QString();
        QTest::newRow("name small z") << 0 << QStringLiteral("z") << true << QString();
        QTest::newRow("name space") << 0 << QStringLiteral(" ") << true << QString();
        QTest::newRow("name digit 7") << 0 << QStringLiteral("7") << false << name;
        QTest::newRow("name full stop") << 0 << QStringLiteral(".") << false << name;
        QTest::newRow("address digit") << 1 << QStringLiteral("9") << true << QString();
        QTest::newRow("address comma") << 1 << QStringLiteral(",") << false << address;
        QTest::newRow("telephone digit") << 2 << QStringLiteral("0") << true << QString();
        QTest::newRow("telephone space") << 2 << QStringLiteral(" ") << true << QString();
        QTest::newRow("telephone plus") << 2 << QStringLiteral("+") << false << phone;
        QTest::newRow("code hyphen") << 3 << QStringLiteral("-") << true << QString();
        QTest::newRow("code capital Z") << 3 << QStringLiteral("Z") << true << QString();
        QTest::newRow("code small letter") << 3 << QStringLiteral("a") << false << code;
        QTest::newRow("code space") << 3 << QStringLiteral(" ") << false << code;
        QTest::newRow("date slash") << 4 << QStringLiteral("/") << true << QString();
        QTest::newRow("date digit") << 4 << QStringLiteral("5") << true << QString();
        QTest::newRow("date hyphen") << 4 << QStringLiteral("-") << false << date;
        QTest::newRow("date letter") << 4 << QStringLiteral("x") << false << date;
        // A letter outside the one-byte key codes is refused and echoed as the letter typed.
        QTest::newRow("name Cyrillic letter") << 0 << QStringLiteral("\u0416") << false << name;
        // This character takes two code units in a QString. It has to be refused as a whole,
        // leaving no half of it in the box, and echoed as a whole.
        QTest::newRow("name character beyond the basic plane") << 0 << QStringLiteral("\U0001F600") << false << name;
        QTest::newRow("code Greek letter") << 3 << QStringLiteral("\u03bb") << false << code;
    }
    void keyFilter() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, refusal);
        testsupport::ShellFixture fx(true);
        // The date box gets its default when the page is opened, so the day is fixed before that.
        const SetToday day(kToday);
        DataHandling* w = open(4);
        topics::kit::TextBox* b = w->DataEntryBox[size_t(box)];
        // Two characters are well below the length limit of each box, the shortest being 9, so a
        // key that does not arrive was refused by the filter and not for want of room.
        b->setText(QStringLiteral("12"));
        // A key typed on the keyboard goes through the filter as its character code.
        QTest::sendKeyEvent(QTest::Click, b, Qt::Key(typed.at(0).toUpper().unicode()), typed, Qt::NoModifier);
        // An accepted key goes to the end of the text: the hyphen in the code box gives "12-". A
        // refused one leaves "12" as it was.
        QCOMPARE(b->text(), accepted ? QStringLiteral("12") + typed : QStringLiteral("12"));
        // Accepted keys have an empty refusal, so for them this checks that no message is shown.
        QCOMPARE(message(w), refusal);
        // The echo is expected for refused keys as well as for accepted ones.
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Last operator key press   '") + typed + QStringLiteral("'"));
        // The box's text is mirrored onto the picture under it.
        VERIFY_SHOWS(w->Picture1, b->text().trimmed());
        // Enter is not echoed and clears the message.
        w->Picture1->Cls();
        // 13 is the character code of Enter. The picture was cleared just before, so an echo found
        // afterwards could come only from this key.
        b->pressKey(13);
        QCOMPARE(message(w), QString());
        QVERIFY(!pagecheck::showsPart(w->Picture1, QStringLiteral("Last operator key press")));
    }

    // Backspace has to pass the filter in all five boxes, the date box included, which refuses
    // letters, and must bring up no message.
    void backspaceIsTakenAndEchoed() {
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(4);
        for (const auto& b : w->DataEntryBox) {
            b->setText(QStringLiteral("AB"));
            QTest::keyClick(b, Qt::Key_Backspace);
            QCOMPARE(b->text(), QStringLiteral("A"));
            QCOMPARE(message(w), QString());
        }
        // The echo holds the control character itself, code 8, between the quotes, not a name for
        // the key.
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Last operator key press   '") + vb::Chr(8) + QStringLiteral("'"));
    }

    // Today is 10 March 2026 in these rows. A date is refused as too soon when it lies less than
    // three days ahead, and as invalid when it cannot be read at all.
    void dateCheck_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("refusal");
        const QString tooSoon =
            QStringLiteral("Your delivery date cannot be accepted, you should allow three days for order processing.");
        const QString invalid = QStringLiteral("Your date input is invalid please re-check.");
        QTest::newRow("earliest accepted day") << "13/03/2026" << QString();
        // Shows that the day is read first: 1 April is accepted, while 4 January would lie in the
        // past and be refused.
        QTest::newRow("a later day, one-digit parts") << "1/4/2026" << QString();
        // There is no month 14, so this is read the other way round as 14 March, one day later
        // than the earliest accepted.
        QTest::newRow("month first") << "03/14/2026" << QString();
        // Could also be read as 3 December, which would be accepted. The refusal shows that the
        // month-first reading is tried only when the day-first one fails.
        QTest::newRow("the day before the earliest") << "12/03/2026" << tooSoon;
        QTest::newRow("today") << "10/03/2026" << tooSoon;
        QTest::newRow("no real date") << "31/31/2000" << invalid;
        QTest::newRow("empty") << "" << invalid;
        // Two digits are refused as a year and are not completed to 2026.
        QTest::newRow("two-digit year") << "13/03/26" << invalid;
        QTest::newRow("too many parts") << "1/1/1/2026" << invalid;
    }
    void dateCheck() {
        QFETCH(QString, date);
        QFETCH(QString, refusal);
        // The rule is tested as a plain function with the day handed in, before the same row goes
        // through the window. If only the second part fails, the fault lies in how the page uses
        // the rule.
        QCOMPARE(topics::computing::deliveryDateMessage(date, kToday), refusal);
        // On the page: any box losing the focus checks the date box.
        testsupport::ShellFixture fx(true);
        const SetToday day(kToday);
        DataHandling* w = open(4);
        w->DataEntryBox[4]->setText(date);
        // The focus leaves the name box while the date stands in the last one, so this shows that
        // the check does not depend on which box was left.
        focusOut(w->DataEntryBox[0]);
        QCOMPARE(message(w), refusal);
        // Nothing typed is lost.
        QCOMPARE(w->DataEntryBox[4]->text(), date);
    }

    // An unreadable text gives a null QDate, which equals the QDate() of the failing rows.
    void readDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // Both readings are real dates here, 1 February and 2 January, and the first is taken.
        QTest::newRow("day first") << "01/02/2026" << QDate(2026, 2, 1);
        QTest::newRow("month first when the day-first reading is no date") << "02/13/2026" << QDate(2026, 2, 13);
        QTest::newRow("leap day") << "29/02/2028" << QDate(2028, 2, 29);
        // Fails both ways: 2027 has no 29 February, and there is no month 29.
        QTest::newRow("no leap day") << "29/02/2027" << QDate();
        // Parts have to be digits throughout, so the leading 1 is not taken for a day.
        QTest::newRow("letters") << "1a/02/2026" << QDate();
        QTest::newRow("zero day") << "0/02/2026" << QDate();
    }
    void readDate() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(topics::computing::readDate(text), date);
    }

    void datesWrittenInOneForm() {
        testsupport::ShellFixture fx(true);
        // Chosen so that three days on crosses the month and the year: 30 December 2026 gives 2
        // January 2027, whose day and month also need their leading zeros.
        const SetToday day(QDate(2026, 12, 30));
        DataHandling* w = open(4);
        QCOMPARE(w->DataEntryBox[4]->text(), QStringLiteral("02/01/2027"));
        VERIFY_SHOWS(w->Picture1, QStringLiteral("Today's date 30/12/2026"));
        // The default date is just far enough ahead to pass the page's own check, so opening the
        // page shows no message.
        QCOMPARE(message(w), QString());
        // Choosing a page puts the default date back; the other boxes keep their text.
        w->DataEntryBox[0]->setText(QStringLiteral("J Smith"));
        // An acceptable date in another form than the default, so the check below can tell a date
        // put back from one left alone.
        w->DataEntryBox[4]->setText(QStringLiteral("5/5/2027"));
        w = open(4);
        QCOMPARE(w->DataEntryBox[4]->text(), QStringLiteral("02/01/2027"));
        // The name survives the new choice of the page, so what was typed outlasts it and only the
        // date is set again.
        QCOMPARE(w->DataEntryBox[0]->text(), QStringLiteral("J Smith"));
    }

    // Follows the timer through its states: started by choosing the page, left alone by a redraw,
    // stopped by deactivation or another page. Ticks are fired by hand, so the test does not wait
    // for them.
    void scannerTimer() {
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(3);
        QVERIFY(w->Timer1);
        QVERIFY(w->Timer1->Enabled());
        QCOMPARE(w->Timer1->Interval(), 1000);
        // A tick draws the scanner again; a redraw shows it where the tick left it and leaves the timer running.
        w->Timer1->fire();
        // The tick is followed by a redraw before the picture is kept, so that two redraws are
        // compared with each other. The second must find the scanner where the first did.
        w->results();
        const QImage ticked = w->Picture1->image();
        const QString log = drawn(w->Picture1);
        w->results();
        // A difference is reported here as readable operations, before the comparison of the
        // images, which also covers what the text leaves out.
        QCOMPARE(drawn(w->Picture1), log);
        QCOMPARE(w->Picture1->image(), ticked);
        QVERIFY(w->Timer1->Enabled());
        // Deactivation stops it, and a redraw does not start it again.
        w->Form_Deactivate();
        QVERIFY(!w->Timer1->Enabled());
        // A redraw on its own must not restart a stopped timer; otherwise a window left behind
        // would go on ticking after it was drawn again.
        w->results();
        QVERIFY(!w->Timer1->Enabled());
        // Choosing the page starts it; the set-up of any other page stops it.
        w = open(3);
        QVERIFY(w->Timer1->Enabled());
        w = open(2);
        QVERIFY(!w->Timer1->Enabled());
        // Fired by hand although the timer is stopped: a tick arriving on another page must not
        // draw the scanner there.
        w->Timer1->fire();
        QVERIFY(!pagecheck::shows(w->Picture1, QStringLiteral("Scanned Input")));
    }

    // The scanner left running for hours draws over itself: its picture's record stays bounded, and a print drawn
    // again from the record still shows what the screen shows.
    void scannerLeftRunningKeepsABoundedRecord() {
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(3);
        // The size of the record with the page just opened, taken before a tick adds to it.
        const std::size_t page = w->Picture1->drawLog().size();
        w->Timer1->fire();
        const std::size_t tick = w->Picture1->drawLog().size() - page;
        // Makes sure that a tick records enough for the bound below to mean something.
        QVERIFY(tick > 10);
        const int ticks = 4000;
        // Starts at 1 because one tick was fired above to measure it, which makes 4000 in all.
        for (int i = 1; i < ticks; ++i) w->Timer1->fire();
        const std::size_t kept = w->Picture1->drawLog().size();
        // If nothing were dropped, ticks of 11 operations would add 44000 to the page's own
        // record. What is kept must stay below 10000 more than that page.
        QVERIFY2(kept < page + 10000 && kept < page + tick * ticks / 4, qPrintable(QString::number(kept)));
        QVERIFY(pagecheck::shows(w->Picture1, QStringLiteral("Scanned Input")));
        // Compares the pixels, so operations may be dropped from the record only if the rest still
        // paints the same picture.
        QVERIFY(picture::renderRecord(*w->Picture1, 1) == w->Picture1->image());
    }

    // Both lists have one entry for each view visited and must be equally long, as one index reads
    // them both. The caption is the button's text and names the next method, the title is drawn
    // for the current one, and the last entry repeats the first to show the wrap.
    void views_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("processing") << 5
                                    << QStringList{"Interactive", "Real-Time", "Distributed", "Batch", "Interactive"}
                                    << QStringList{"Batch Processing.", "Interactive Processing.",
                                                   "Real-Time Processing.", "Distributed Processing.",
                                                   "Batch Processing."};
        QTest::newRow("backups") << 6 << QStringList{"Incremental", "Generation", "All files", "Incremental"}
                                 << QStringList{"Backup all files.", "Incremental Backup.", "Generation Backup.",
                                                "Backup all files."};
    }
    void views() {
        QFETCH(int, page);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, titles);
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(page);
        for (qsizetype v = 0; v < captions.size(); ++v) {
            QCOMPARE(w->Trigger[0]->text(), captions[v]);
            VERIFY_SHOWS(w->Picture1, titles[v]);
            // No step after the last entry, so the loop leaves the window at the first method
            // again.
            if (v + 1 < captions.size()) clickover::step(w);
        }
        // The button closes open topic notes; choosing the page again shows the first method.
        forms::Form* theory = forms::FormRegistry::instance().form(QStringLiteral("Theory"));
        QVERIFY(theory);
        // The notes are opened and seen to be visible first, so that finding them closed
        // afterwards is due to the step.
        theory->show();
        QVERIFY(theory->isLoaded() && theory->isVisible());
        clickover::step(w);
        // Unloaded and merely hidden both count as closed.
        QVERIFY(!theory->isLoaded() || !theory->isVisible());
        // The last step left the second method showing, so a ViewStep of 0 shows that choosing the
        // page resets it.
        w = open(page);
        QCOMPARE(w->ViewStep, 0);
        QCOMPARE(w->Trigger[0]->text(), captions[0]);
    }

    // The number and lengths of these lines may differ from one drawing to the next, so they are
    // checked against limits and over 20 rounds instead of against fixed values.
    void incrementalBackupLines() {
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(6);
        for (int round = 0; round < 20; ++round) {
            clickover::step(w);
            // Steps on until the incremental view is reached again. The first round starts at view
            // 0 and needs one step; the later ones start at view 1 and pass 2 and 0, which takes
            // three.
            if (w->ViewStep != 1) clickover::step(w);
            if (w->ViewStep != 1) clickover::step(w);
            QCOMPARE(w->ViewStep, 1);
            int lines = 0;
            for (const picture::DrawOp& op : w->Picture1->drawLog()) {
                // The wanted lines are told from the rest of the drawing by their colour and by
                // starting at exactly 410, so moving them in the drawing means changing this
                // number.
                if (op.kind != picture::DrawOp::Line || op.colour != drawing::paletteColour(2) || op.p1.x() != 410)
                    continue;
                const double length = op.p2.x() - op.p1.x();
                // Also requires the line to run to the right, since a line drawn leftwards would
                // have a negative length.
                QVERIFY2(length >= 10 && length <= 120, qPrintable(QString::number(length)));
                ++lines;
            }
            // At least one line is required, which also catches a filter that no longer matches
            // anything.
            QVERIFY2(lines >= 1 && lines <= 6, qPrintable(QString::number(lines)));
            // A redraw shows the same lines.
            const QImage before = w->Picture1->image();
            // Lengths chosen anew on a redraw would make the picture change under the user, so the
            // images have to be identical.
            w->results();
            QCOMPARE(w->Picture1->image(), before);
        }
    }

    void spots_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("title");
        // The point lies on the desk as well, whose area is seen in the next rows to begin right
        // of 175 and below 64. The manual on top has to win.
        QTest::newRow("company manual over the desk") << 0 << 0 << 250.0 << 120.0 << "COMPANY MANUAL";
        QTest::newRow("desk alone") << 0 << 0 << 450.0 << 100.0 << "DESKTOP";
        QTest::newRow("desk left edge") << 0 << 0 << 175.0 << 100.0 << "";
        QTest::newRow("desk top edge, scaled") << 0 << 0 << 450.0 << 64.0 << "";
        QTest::newRow("desk just inside the foot") << 0 << 0 << 450.0 << 319.0 << "DESKTOP";
        QTest::newRow("mainframe") << 1 << 0 << 360.0 << 200.0 << "MAINFRAME COMPUTER";
        QTest::newRow("tape") << 1 << 0 << 480.0 << 50.0 << "TAPE BACKING STORE";
        QTest::newRow("the tape drive's left reel, once left of its area")
            << 1 << 0 << 440.0 << 1.28 * 35 << "TAPE BACKING STORE";
        // 1.28 * 103 is 131.84 and opens the workstation, while the next row's 1.28 * 110, or
        // 140.8, lies below its keyboard and opens nothing.
        QTest::newRow("operator 1's keyboard") << 1 << 0 << 100.0 << 1.28 * 103 << "WORK STATION 'OPERATOR 1.'";
        QTest::newRow("below operator 1's keyboard, once 35 deep in its area") << 1 << 0 << 100.0 << 1.28 * 110 << "";
        QTest::newRow("the administrator's keyboard") << 1 << 0 << 600.0 << 1.28 * 292 << "DESKTOP PC 'ADMINISTRATOR'";
        QTest::newRow("below the administrator's keyboard, once in its area") << 1 << 0 << 600.0 << 1.28 * 297 << "";
        QTest::newRow("printer 1's paper, once above its area") << 1 << 0 << 260.0 << 1.28 * 265 << "PRINTER 1.";
        QTest::newRow("left of printer 1's body, once in its area") << 1 << 0 << 205.0 << 1.28 * 295 << "";
        QTest::newRow("the modem's right end, once past its area") << 1 << 0 << 312.0 << 1.28 * 210 << "MODEM";
        QTest::newRow("left of the modem, once 30 deep in its area") << 1 << 0 << 215.0 << 1.28 * 210 << "";
        QTest::newRow("information") << 2 << 0 << 550.0 << 280.0 << "INFORMATION";
        QTest::newRow("bar code reader at its name plate's foot") << 3 << 0 << 200.0 << 340.0
                                                                 << "AUTOMATED BAR CODE READER";
        QTest::newRow("far below the bar code reader, once in its area: its foot was taken for its height")
            << 3 << 0 << 200.0 << 590.0 << "";
        QTest::newRow("right of the keyboard input, once in its area: its right edge was taken for its width")
            << 3 << 0 << 250.0 << 100.0 << "";
        QTest::newRow("above visually double checking's text, once in its area") << 3 << 0 << 400.0 << 336.0 << "";
        QTest::newRow("above the bar code reader") << 3 << 0 << 200.0 << 253.0 << "";
        QTest::newRow("echo back at its label's start") << 3 << 0 << 355.0 << 390.0 << "ECHO BACK BEFORE CONFIRMATION.";
        QTest::newRow("second operator at its label's end") << 3 << 0 << 560.0 << 365.0 << "SECOND OPERATOR INPUT.";
        QTest::newRow("date format") << 4 << 0 << 500.0 << 185.0 << "DATE FORMAT.";
        // With the rows on either side this places the foot of the line's area: 185 and 194 open
        // the text, 205 does not.
        QTest::newRow("date format at 194, on its line, once the foot edge of its 15-pixel area")
            << 4 << 0 << 500.0 << 194.0 << "DATE FORMAT.";
        QTest::newRow("date format foot edge, its line pitch below its top") << 4 << 0 << 500.0 << 205.0 << "";
        // The next four rows reach the four views of page 5 with 0 to 3 clicks, and each finds a
        // spot of its own view.
        QTest::newRow("batch job") << 5 << 0 << 300.0 << 150.0 << "BATCH JOB 1.";
        QTest::newRow("interactive user") << 5 << 1 << 420.0 << 200.0 << "USER 3.";
        QTest::newRow("real-time user 6") << 5 << 2 << 140.0 << 300.0 << "USER 6.";
        QTest::newRow("central filing system") << 5 << 3 << 380.0 << 290.0 << "CENTRAL FILING SYSTEM.";
        QTest::newRow("backups have none") << 6 << 0 << 330.0 << 100.0 << "";
    }
    void spots() {
        QFETCH(int, page);
        QFETCH(int, clicks);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, title);
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(page);
        for (int i = 0; i < clicks; ++i) clickover::step(w);
        // Calls the handler directly with picture units, so these rows do not depend on the
        // window's size. The mapping from pixels has its own tests below.
        w->Picture1->onMouseDown(2, 0, x, y);
        QCOMPARE(clickover::shownSpot(), title);
    }

    // Every drawn computer, disk, reader, flow shape and batch opens its own text just inside each corner and side of its drawing's
    // bounds, and a press just outside them opens none.
    void drawnSymbolsOpenTheirOwnText_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < std::size(kSymbols); ++i) {
            const Symbol& s = kSymbols[i];
            // Titles repeat, as with the three mainframes of page 1, so the position is part of
            // the name and tells the rows apart.
            QTest::addRow("%s at %g,%g, once %s", s.title, s.bounds.left(), s.bounds.top(), s.once) << int(i);
        }
    }
    void drawnSymbolsOpenTheirOwnText() {
        QFETCH(int, index);
        const Symbol& symbol = kSymbols[size_t(index)];
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(symbol.page);
        // Brings the window to the view the symbol is drawn in. On pages with a single view clicks
        // is 0 and the loop does nothing.
        for (int i = 0; i < symbol.clicks; ++i) clickover::step(w);
        std::vector<testsupport::DrawnSymbol> page;
        // Takes the symbols of the same view, not of the whole page: for a batch job these are
        // four, the mainframe and the three jobs. Bounds from another view would mark places as
        // drawn on where this view is empty.
        for (const Symbol& s : kSymbols)
            if (s.page == symbol.page && s.clicks == symbol.clicks)
                page.push_back({QString::fromUtf8(s.title), s.bounds});
        const auto shownAt = [&](const QPointF& pt) {
            // Closing the window first keeps the text of an earlier press from being read as the
            // result of this one.
            shell::subTextWindow()->hide();
            w->Picture1->onMouseDown(1, 0, pt.x(), pt.y());
            return clickover::shownSpot();
        };
        testsupport::verifyPressedSymbol(*w->Picture1, {QString::fromUtf8(symbol.title), symbol.bounds}, page,
                                         shownAt);
    }

    // The verification methods' lines open their texts from their first letter to their last over the whole line
    // pitch: the first once reached 23 past its end, the second stopped 33 short of its end, the third lay 6 below
    // its text.
    void verificationLinesOpenTheirOwnText() {
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(3);
        const auto shownAt = [&](const QPointF& pt) {
            shell::subTextWindow()->hide();
            w->Picture1->onMouseDown(1, 0, pt.x(), pt.y());
            return clickover::shownSpot();
        };
        // The labels are the lines as printed, not the titles they open: the second one opens
        // "SECOND OPERATOR INPUT." The 3 is their number. 15 times 1.28 makes 19.2, so these lines
        // stand closer than those of the validation page.
        testsupport::verifyPressedLines(*w->Picture1, 15, 1.28, shownAt, 3,
                                        {QStringLiteral("Visually double checking."),
                                         QStringLiteral("Compare with second operator input."),
                                         QStringLiteral("Echo inputs back to operator for confirmation.")});
    }

    // The validation methods' lines open their texts from their first letter to their last over the whole line
    // pitch: each area once ended 35 to 47 past its text, the date format's 50 short of it, and each 15 of the 26
    // pixels to the next line.
    void validationLinesOpenTheirOwnText() {
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(4);
        const auto shownAt = [&](const QPointF& pt) {
            shell::subTextWindow()->hide();
            w->Picture1->onMouseDown(1, 0, pt.x(), pt.y());
            return clickover::shownSpot();
        };
        // 20 times 1.28 makes 25.6, the 26 pixels to the next line spoken of above, and the 6 is
        // the number of labels listed.
        testsupport::verifyPressedLines(
            *w->Picture1, 20, 1.28, shownAt, 6,
            {QStringLiteral("Number of characters."), QStringLiteral("Format of characters."),
             QStringLiteral("Range of data values."), QStringLiteral("Consistency of information."),
             QStringLiteral("Size or length of data."), QStringLiteral("Date or number format.")});
    }

    // Visual checking is verification, against the document: not the validity checks of a form, which accept a
    // misspelt name as valid.
    void visualCheckIsVerification() {
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(3);
        // On the printed line (its text from 339 to 353).
        w->Picture1->onMouseDown(2, 0, 400.0, 346.0);
        // Settles first that the right text is open, so the two checks of its wording cannot fail
        // or pass on another one.
        QCOMPARE(clickover::shownSpot(), QStringLiteral("VISUALLY DOUBLE CHECKING."));
        const QString text = shell::subTextWindow()->labelText();
        QVERIFY2(text.contains(QStringLiteral("checks each entry by eye")), qPrintable(text));
        // The absence is checked for itself, since a text could hold the right phrase and still
        // speak of validity elsewhere.
        QVERIFY2(!text.contains(QStringLiteral("validity")), qPrintable(text));
    }

    // A press of the mouse on a method's label, where the screen shows it, explains that method; the press
    // activates the window first, which lays it out again.
    // The data entry page's panel holds its longest line: nothing runs out of the picture or over another text.
    void dataEntryPageStaysInside() {
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(3);
        // Gives the findings as lines of text whose kind is part of the wording, so they can be
        // sorted out by a plain search.
        const QStringList findings = pagedump::layoutFindings(w->Picture1);
        // These three kinds fail the test, while findings of other kinds are let through. The
        // message lists all the findings, not just the matching ones.
        for (const char* kind : {"outside:", "overlap:", "below:"})
            QVERIFY2(findings.filter(QLatin1String(kind)).isEmpty(), qPrintable(findings.join(QStringLiteral(" | "))));
    }

    void validationMethodsUnderTheMouse_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::newRow("number") << "Number of characters."
                                << "NUMBER OF CHARACTERS.";
        QTest::newRow("format") << "Format of characters."
                                << "FORMAT OF CHARACTERS.";
        QTest::newRow("range") << "Range of data values."
                               << "RANGE OF DATA VALUES.";
        QTest::newRow("consistency") << "Consistency of information."
                                     << "CONSISTENCY OF INFORMATION.";
        QTest::newRow("size") << "Size or length of data."
                              << "SIZE OR LENGTH OF DATA.";
        // The one label here whose title is not simply its own text in capitals.
        QTest::newRow("date") << "Date or number format."
                              << "DATE FORMAT.";
    }
    // Sends real mouse events to the picture, so the way from pixel to picture unit is tested
    // together with the areas.
    void validationMethodsUnderTheMouse() {
        QFETCH(QString, label);
        QFETCH(QString, title);
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(4);
        // A press elsewhere first, as a user's first click activates the window.
        QTest::mouseClick(w->Picture1, Qt::LeftButton, {}, QPoint(650, 400));
        // Looked up after the first click, as that click may lay the window out again and so move
        // the label.
        const picture::DrawOp* op = pagecheck::findText(w->Picture1, label);
        QVERIFY(op);
        // Worked out before the presses, so the pointer into the picture's record is not used
        // again once they have been handled.
        const QPointF topLeft = w->Picture1->toPixels(op->p1.x(), op->p1.y());
        // Two heights within the same line of text, one near its top and one further down, must
        // give the same spot.
        for (const int down : {3, 8}) {
            const QPoint at(int(topLeft.x()) + 20, int(topLeft.y()) + down);
            QTest::mousePress(w->Picture1, Qt::LeftButton, {}, at);
            QTest::mouseRelease(w->Picture1, Qt::LeftButton, {}, at);
            // Checked after each of the two presses, so a miss at either height is found.
            QCOMPARE(clickover::shownSpot(), title);
        }
    }

    // A press at the pixel a spot's label is drawn at shows that spot, at the first size and after a resize (the
    // units are as tall as they are wide; the picture maps the press with the scale it was drawn in).
    void pressLandsOnTheDrawnSpot_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("label");
        // Added to the form's own width, so 0 keeps the size it opens with. The last row widens
        // the window far more than it heightens it, which changes its shape.
        QTest::addColumn<int>("widthStep");
        QTest::addColumn<int>("heightStep");
        QTest::addColumn<QString>("title");
        QTest::newRow("in tray, first size") << 0 << "In tray" << 0 << 0 << "IN TRAY";
        QTest::newRow("in tray, scaled up") << 0 << "In tray" << 2175 << 1455 << "IN TRAY";
        QTest::newRow("date format, larger and lower in shape")
            << 4 << "Date or number format." << 3000 << 600 << "DATE FORMAT.";
    }
    void pressLandsOnTheDrawnSpot() {
        QFETCH(int, page);
        QFETCH(QString, label);
        QFETCH(int, widthStep);
        QFETCH(int, heightStep);
        QFETCH(QString, title);
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(page);
        // The resize comes before the label is looked up, so both the lookup and the press use the
        // new scale.
        w->setWidth(w->Width() + widthStep);
        w->setHeight(w->Height() + heightStep);
        // A press elsewhere first, as a user's first click activates the window.
        QTest::mouseClick(w->Picture1, Qt::LeftButton, {}, QPoint(w->Picture1->width() - 5, w->Picture1->height() - 5));
        // Finds the label by its drawn text, so the test needs no coordinates that would have to
        // follow a change of the drawing.
        const picture::DrawOp* op = pagecheck::findText(w->Picture1, label);
        QVERIFY(op);
        // The offset of 10 and 5 is added after the mapping, in pixels, so the press lands equally
        // far into the label at each size.
        const QPoint at = (w->Picture1->toPixels(op->p1.x(), op->p1.y()) + QPointF(10, 5)).toPoint();
        QTest::mousePress(w->Picture1, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w->Picture1, Qt::LeftButton, {}, at);
        QCOMPARE(clickover::shownSpot(), title);
    }

    void pressOnNoSpotKeepsTheText() {
        testsupport::ShellFixture fx(true);
        DataHandling* w = open(0);
        // This point lies on the manual, which is drawn over the desk.
        w->Picture1->onMouseDown(1, 0, 230, 100);
        // Kept for the comparison after the change of page, since the press there must leave it
        // alone.
        const QString text = shell::subTextWindow()->labelText();
        // The text begins with the spot's title followed by two spaces.
        QVERIFY(text.startsWith(QStringLiteral("COMPANY MANUAL  ")));
        QCOMPARE(shell::subTextWindow()->Caption(), QStringLiteral("DATA HANDLING:   Manual Data Handling System."));
        // The backups page has no spots, so a press anywhere on it is one that finds nothing.
        w = open(6);
        w->Picture1->onMouseDown(1, 0, 300, 30);
        // Neither the change of page nor the press may close the text window, and the text it
        // shows is still the manual's from the first page.
        QVERIFY(shell::subTextWindow()->isVisible());
        QCOMPARE(shell::subTextWindow()->labelText(), text);
    }
};

// The class with Q_OBJECT lives in this source file, so its moc output is included right after it.
VOLTARUNE_TEST_CLASS(TestDataHandling)
#include "test_data_handling.moc"
