// The topic kit through a small window of its own: page descriptions, value entry, defaults, the redraw rule,
// timers and the shared controls; and the generator's reseeding.
#include "drawing/Context.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Random.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/SharedWindows.h"
#include "shell/ToolbarDispatch.h"
#include "support/Fixture.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"
#include "topics/kit/WorkedFactors.h"
#include "values/Conversions.h"
#include "values/Formatting.h"
#include "values/InputForm.h"
#include "values/Units.h"
#include "values/ValueEntry.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <limits>

using namespace topics::kit;

namespace {

constexpr int kTopic = 137;

Frame testFrame(const char* name, Defaults rule = Defaults::EveryChoice) {
    return {.name = name,
            .topicNumber = kTopic,
            .heading = "KIT TEST",
            .triggers = 3,
            .inputs = 2,
            .defaults = rule,
            .xOffsetAfter = 7};
}

class KitTestWindow : public KitWindow {
public:
    explicit KitTestWindow(const char* name, Defaults rule = Defaults::EveryChoice)
        : KitWindow(testFrame(name, rule)) {}
    explicit KitTestWindow(const Frame& frame) : KitWindow(frame) {}

    double Resistance = 0, Voltage = 0;
    int draws = 0, changes = 0, ticks = 0, presets = 0, slides = 0, scrolls = 0, sliderClicks = 0, ups = 0, downs = 0,
        cellClicks = 0, keyCode = 0, keyAscii = 0;
    bool ribbon = false;
    int xOffsetSeen = 0;
    bool revealSeen = false;
    double dropX = 0, dropY = 0;
    QWidget* dropped = nullptr;
    QPointer<forms::Timer> Timer1;
    QPointer<QSlider> Slider1;
    QPointer<QScrollBar> VScroll1;
    int scrollChanges = 0, scrollDrags = 0;
    QPointer<UpDown> UpDown1;
    QPointer<QPushButton> Ribbon1;
    QPointer<picture::PictureBox> Picture2;

    void TheoryButton() override {}
    void Picture1_MouseDown(int, int, double x, double y) override {
        static const SpotInfo spots[] = {{10, 10, 100, 50, "Wide", "first", ""},
                                         {20, 20, 10, 10, "Inner", "second", ""}};
        showSpots(spots, double(x), double(y));
    }
    void Picture1_KeyDown(int code, int) override { keyCode = code; }
    void Picture1_KeyPress(int ascii) override { keyAscii = ascii; }
    void Picture1_DragDrop(QWidget* source, double x, double y) override {
        dropped = source;
        dropX = x;
        dropY = y;
    }

protected:
    std::span<const Page> pages() const override {
        static const Page table[] = {
            {.title = "First.",
             .tools = kCalculationTools,
             .triggers = {"Go", nullptr, "Stop"},
             .buttons = {{"R", "Resistance.", &KitTestWindow::Resistance, values::ResistanceText, 100},
                         {"V", "Positive Voltage.", &KitTestWindow::Voltage, values::VoltageText}},
             .xOffset = 60,
             .calcboxHeight = 167},
            {.title = "Second.", .triggers = kNoTriggers, .xOffset = 25, .blackPicture = true},
        };
        return table;
    }
    void presetDefaults(int) override {
        Voltage = 5;
        ++presets;
    }
    void drawPage(int) override {
        ++draws;
        xOffsetSeen = drawing::XOffset;
        revealSeen = shell::RevealAnswers;
        if (firstDrawOfChange()) ++changes;
        captionPage();
        text(10, 10, QStringLiteral("drawn"), 0);
    }
    void Trigger_Click(int) override {}
    void createOwnControls(QWidget*) override {
        Timer1 = addTimer(QStringLiteral("Timer1"), 100, [this] {
            ++ticks;
            drawing::XOffset = 99;
        });
        Slider1 = addSlider(*this, nullptr, QStringLiteral("Slider1"), Qt::Horizontal, 0, 10,
                            {[this] { ++slides; }, [this] { ++scrolls; }, [this] { ++sliderClicks; }});
        placeInPicture(Slider1, 100, 300, 200, 20);
        VScroll1 = addScrollBar(*this, Panel3D1, QStringLiteral("VScroll1"), Qt::Vertical, -5, 5,
                                {[this] { ++scrollChanges; }, [this] { ++scrollDrags; }, {}});
        UpDown1 = addUpDown(
            *this, Panel3D1, QStringLiteral("UpDown1"), [this] { ++ups; }, [this] { ++downs; });
        Ribbon1 = addRibbonSwitch(*this, Panel3D1, QStringLiteral("Ribbon1"), QStringLiteral("On"),
                                  [this](bool on) { ribbon = on; });
        Picture2 =
            addSmallPicture(*this, Panel3D1, QStringLiteral("Picture2"), {0, 0, 20, 20}, [this] { ++cellClicks; });
        enablePictureKeys();
    }
};

// Four triggers, the rows of whole numbers, doubles and digit words, a kind handed straight to the dialog, and a
// pair of timers that tick in turn.
class KitRowsWindow : public KitWindow {
public:
    KitRowsWindow()
        : KitWindow({.name = "KitRows",
                     .topicNumber = kTopic,
                     .heading = "KIT ROWS",
                     .triggers = 4,
                     .inputs = 4,
                     .triggerCaptions = {"Zero", "One", "Two", "Three"},
                     .activationTimers = {"Timer1", "Timer2"}}) {}

    int16_t Count = 0;
    QString Word8, Address;
    double Ratio = 0;
    double Base = 0;
    QPointer<forms::Timer> Timer1, Timer2;

protected:
    std::span<const Page> pages() const override {
        static const Page table[] = {
            {.title = "Rows.",
             .triggers = {"A", kShown, nullptr, "D"},
             .buttons = {{"Count", "Integer No.", &KitRowsWindow::Count, rounded, 7},
                         {"Word", "Binary No.", &KitRowsWindow::Word8, binaryWord(8), "00001111"},
                         {"Address", "HEX.", &KitRowsWindow::Address, hexWord(4), "07B0"},
                         ValueButton("Ratio", "Positive Integer No.", &KitRowsWindow::Ratio, rounded, 2)
                             .keepingCurrentKind()}},
            {.title = "Double.",
             .triggers = kNoTriggers,
             .buttons = {{"Base", "Positive Decimal No.", &KitRowsWindow::Base, values::GeneralText}}},
        };
        return table;
    }
    void presetDefaults(int) override { Base = 2.123456789012; }
    void drawPage(int) override { captionPage(); }
    void createOwnControls(QWidget*) override {
        Timer1 = addTimer(QStringLiteral("Timer1"), 1000, [this] {
            Timer1->setEnabled(false);
            Timer2->setEnabled(true);
        });
        Timer2 = addTimer(QStringLiteral("Timer2"), 1000, [this] {
            Timer2->setEnabled(false);
            Timer1->setEnabled(true);
        });
    }

private:
    static QString rounded(double v) { return values::DecimalText(v, -1); }
};

// The text op showing text on a picture, and where its ink ends on the right (none if it is not shown).
std::pair<const picture::DrawOp*, double> textAndRight(const picture::PictureBox* p, const QString& text) {
    const picture::DrawOp* op = nullptr;
    for (const picture::DrawOp* t : p->texts())
        if (t->text == text) op = t;
    if (!op) return {nullptr, 0};
    const QFontMetricsF m(picture::pictureFont(op->fontName, op->fontSize, op->bold));
    return {op, op->p1.x() + m.horizontalAdvance(text) * p->unitsPerPixelX()};
}

}  // namespace

class TestTopicKit : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::ShellFixture> fx;

    KitTestWindow* open(const char* name, int page) {
        shell::TopicPage(kTopic) = page;
        auto* w = dynamic_cast<KitTestWindow*>(forms::FormRegistry::instance().form(QString::fromUtf8(name)));
        shell::CurrentForm = w;
        w->Proc_1();
        return w;
    }

    bool enter(KitTestWindow* w, int index, const QString& value) {
        w->SelectButton[size_t(index)]->click();
        forms::Form* entry = forms::FormRegistry::instance().existing(QStringLiteral("InputForm"));
        if (!entry || !entry->isLoaded()) return false;
        entry->control<QLineEdit>(QStringLiteral("ActualValue"))->setText(value);
        entry->control<QAbstractButton>(QStringLiteral("OKButton"))->click();
        return true;
    }

private slots:
    void init() {
        fx = std::make_unique<testsupport::ShellFixture>(true);
        auto& reg = forms::FormRegistry::instance();
        reg.registerForm(QStringLiteral("KitRows"), [] { return std::make_unique<KitRowsWindow>(); });
        reg.registerForm(QStringLiteral("KitEvery"), [] { return std::make_unique<KitTestWindow>("KitEvery"); });
        reg.registerForm(QStringLiteral("KitOnce"),
                         [] { return std::make_unique<KitTestWindow>("KitOnce", Defaults::OncePerLoad); });
        reg.registerForm(QStringLiteral("KitNewPage"),
                         [] { return std::make_unique<KitTestWindow>("KitNewPage", Defaults::NewPageChoice); });
    }
    void cleanup() { fx.reset(); }

    void pageDescriptionApplied() {
        KitTestWindow* w = open("KitEvery", 0);
        QCOMPARE(w->Caption(), QStringLiteral("KIT TEST:   First."));
        QCOMPARE(w->SelectButton[0]->text(), QStringLiteral("R"));
        QCOMPARE(w->InputLabel[0]->text(), values::ResistanceText(100));
        QVERIFY(!w->SelectButton[1]->isHidden());
        QCOMPARE(w->trigger(0)->text(), QStringLiteral("Go"));
        QVERIFY(!w->trigger(0)->isHidden());
        QVERIFY(w->trigger(1)->isHidden());
        QCOMPARE(w->trigger(2)->text(), QStringLiteral("Stop"));
        QCOMPARE(shell::ToolbarMask(kTopic), int(kCalculationTools));
        QCOMPARE(w->xOffsetSeen, 60);
        QCOMPARE(drawing::XOffset, 7);
        QCOMPARE(w->Calcbox->height(), 167);
        QCOMPARE(w->Picture1->BackColor(), QColor(Qt::white));

        w = open("KitEvery", 1);
        QCOMPARE(w->Caption(), QStringLiteral("KIT TEST:   Second."));
        QVERIFY(w->SelectButton[0]->isHidden());
        QVERIFY(w->trigger(0)->isHidden());
        QCOMPARE(shell::ToolbarMask(kTopic), int(kPlainTools));
        QCOMPARE(w->xOffsetSeen, 25);
        QCOMPARE(w->Picture1->BackColor(), QColor(Qt::black));
    }

    void valueEntry_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("overtyped");
        QTest::addColumn<double>("stored");
        QTest::newRow("a resistance") << "470"
                                      << ""
                                      << "" << 470.0;
        QTest::newRow("kilohms") << "4.7"
                                 << "kOhms"
                                 << "" << 4700.0;
        // Fifteen nines in megohms, then the exponent's first digit overtyped: more than a Single holds.
        QTest::newRow("beyond single precision is refused") << "999999999999999"
                                                            << "Mohms"
                                                            << "9.99999999999999E+90" << 100.0;
    }
    void valueEntry() {
        QFETCH(QString, typed);
        QFETCH(QString, multiplier);
        QFETCH(QString, overtyped);
        QFETCH(double, stored);
        KitTestWindow* w = open("KitEvery", 0);
        const int draws = w->draws;
        w->SelectButton[0]->click();
        forms::Form* entry = forms::FormRegistry::instance().existing(QStringLiteral("InputForm"));
        QVERIFY(entry && entry->isLoaded());
        auto* box = entry->control<QLineEdit>(QStringLiteral("ActualValue"));
        QTest::keyClicks(box, typed);
        if (!multiplier.isEmpty()) {
            QAbstractButton* factor = nullptr;
            for (auto* b : entry->client()->findChildren<QAbstractButton*>())
                if (b->text() == multiplier) factor = b;
            QVERIFY(factor);
            factor->click();
        }
        if (!overtyped.isEmpty()) box->setText(overtyped);
        entry->control<QAbstractButton>(QStringLiteral("OKButton"))->click();
        QCOMPARE(w->Resistance, stored);
        // A refused value changes nothing, so nothing is drawn again.
        if (stored == 100.0) QCOMPARE(w->InputLabel[0]->text(), values::ResistanceText(100));
        QCOMPARE(w->draws > draws, stored != 100.0);
    }

    void defaultsRules_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("afterSamePage");
        QTest::addColumn<double>("afterOtherPage");
        QTest::newRow("every choice") << "KitEvery" << 5.0 << 5.0;
        QTest::newRow("once per load") << "KitOnce" << 9.0 << 9.0;
        QTest::newRow("new page choice") << "KitNewPage" << 9.0 << 5.0;
    }
    void defaultsRules() {
        QFETCH(QString, window);
        QFETCH(double, afterSamePage);
        QFETCH(double, afterOtherPage);
        const QByteArray name = window.toUtf8();
        KitTestWindow* w = open(name.constData(), 0);
        QCOMPARE(w->Voltage, 5.0);
        w->Voltage = 9;
        open(name.constData(), 0);
        QCOMPARE(w->Voltage, afterSamePage);
        w->Voltage = 9;
        open(name.constData(), 1);
        QCOMPARE(w->Voltage, afterOtherPage);
    }

    void redrawsChangeNothing() {
        KitTestWindow* w = open("KitEvery", 0);
        const int changes = w->changes, draws = w->draws;
        QVERIFY(changes >= 1);
        w->setWidth(w->Width() + 150);
        w->results();
        QVERIFY(w->draws > draws);
        QCOMPARE(w->changes, changes);
        // A click whose handler draws nothing leaves the next redraw a redraw.
        w->trigger(0)->click();
        w->results();
        QCOMPARE(w->changes, changes);
        QVERIFY(enter(w, 1, QStringLiteral("3")));
        QCOMPARE(w->changes, changes + 1);
        open("KitEvery", 1);
        QCOMPARE(w->changes, changes + 2);
    }

    void timersBelongToTheirWindow() {
        KitTestWindow* w = open("KitEvery", 0);
        w->Timer1->setEnabled(true);
        w->Form_Deactivate();
        QVERIFY(!w->Timer1->Enabled());
        // A tick draws on its own picture and leaves the drawing context as it found it.
        drawing::CurrentPicture = w->Calcbox.data();
        drawing::XOffset = 3;
        w->Timer1->fire();
        QCOMPARE(w->ticks, 1);
        QCOMPARE(drawing::XOffset, 3);
        QCOMPARE(drawing::CurrentPicture.data(), w->Calcbox.data());
        w->Timer1->setEnabled(true);
        open("KitEvery", 0);
        QVERIFY(w->Timer1->Enabled());
        open("KitEvery", 1);
        QVERIFY(!w->Timer1->Enabled());
    }

    void backgroundPicturesPacked() {
        KitTestWindow* w = open("KitEvery", 0);
        const QImage before = w->Picture1->image().copy();
        open("KitOnce", 0);
        // In the background the picture is packed, shows the same pixels, and comes back whole when used.
        QVERIFY(w->Picture1->isPacked());
        QImage shown(before.size(), QImage::Format_RGB32);
        w->Picture1->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        QCOMPARE(shown, before);
        QVERIFY(w->Picture1->isPacked());
        QCOMPARE(w->Picture1->image(), before);
        QVERIFY(!w->Picture1->isPacked());
        // Drawing on a packed picture draws on its pixels.
        open("KitEvery", 0);
        open("KitOnce", 0);
        QVERIFY(w->Picture1->isPacked());
        w->Picture1->Line(0, 0, 20, 0, QColor(Qt::red));
        QCOMPARE(w->Picture1->Point(10, 0), QColor(Qt::red));
    }

    void controlsRunTheirEvents() {
        KitTestWindow* w = open("KitEvery", 0);
        w->Slider1->setSliderDown(true);
        w->Slider1->setSliderPosition(4);
        QCOMPARE(w->slides, 0);
        w->Slider1->setSliderDown(false);
        QCOMPARE(w->slides, 1);
        QCOMPARE(w->Slider1->value(), 4);
        QVERIFY(w->scrolls >= 1);
        QCOMPARE(w->sliderClicks, 1);
        // Placed in picture units: the picture is 701 units across.
        QVERIFY(w->Slider1->x() > 0 && w->Slider1->x() < w->Picture1->width() / 2);
        // The scroll bar: a step from the arrows is a change; dragging the thumb scrolls until it is let go.
        w->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w->scrollChanges, 1);
        QCOMPARE(w->VScroll1->value(), 1);
        w->VScroll1->setSliderDown(true);
        w->VScroll1->setSliderPosition(-5);
        QCOMPARE(w->scrollChanges, 1);
        QVERIFY(w->scrollDrags >= 1);
        w->VScroll1->setSliderDown(false);
        QCOMPARE(w->scrollChanges, 2);
        QCOMPARE(w->VScroll1->value(), -5);
        w->UpDown1->clickUp();
        w->UpDown1->clickDown();
        w->UpDown1->clickDown();
        QCOMPARE(w->ups, 1);
        QCOMPARE(w->downs, 2);
        w->Ribbon1->click();
        QVERIFY(w->ribbon);
        w->Ribbon1->click();
        QVERIFY(!w->ribbon);
        w->Picture2->onClick();
        QCOMPARE(w->cellClicks, 1);
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(w->Picture1, &left);
        QCOMPARE(w->keyCode, 37);
        QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(w->Picture1, &a);
        QCOMPARE(w->keyAscii, int('a'));
        w->Picture1->onDragDrop(w->Picture2, 120, 80);
        QCOMPARE(w->dropped, static_cast<QWidget*>(w->Picture2.data()));
        QCOMPARE(w->dropX, 120.0);
        QCOMPARE(w->dropY, 80.0);
    }

    // The frame's variants, each a value of the frame: every row checks all of them.
    void frameVariants_data() {
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<bool>("clearsCalcbox");
        QTest::addColumn<bool>("timersRunInactive");
        QTest::addColumn<bool>("hidesAnswers");
        QTest::newRow("standard frame") << QPointF(0, 0) << true << false << false;
        QTest::newRow("picture origin moved") << QPointF(-50, 20) << true << false << false;
        QTest::newRow("calculations kept") << QPointF(0, 0) << false << false << false;
        QTest::newRow("timers run inactive") << QPointF(0, 0) << true << true << false;
        QTest::newRow("answers hidden") << QPointF(0, 0) << true << false << true;
    }
    void frameVariants() {
        QFETCH(QPointF, origin);
        QFETCH(bool, clearsCalcbox);
        QFETCH(bool, timersRunInactive);
        QFETCH(bool, hidesAnswers);
        Frame frame = testFrame("KitVariant");
        frame.origin = origin;
        frame.clearsCalcbox = clearsCalcbox;
        frame.timersRunInactive = timersRunInactive;
        frame.hidesAnswers = hidesAnswers;
        forms::FormRegistry::instance().registerForm(QStringLiteral("KitVariant"),
                                                     [frame] { return std::make_unique<KitTestWindow>(frame); });
        KitTestWindow* w = open("KitVariant", 0);

        QCOMPARE(w->Picture1->ScaleLeft(), origin.x());
        QCOMPARE(w->Picture1->ScaleTop(), origin.y());
        QVERIFY(!w->revealSeen);

        w->Calcbox->Print(QStringLiteral("worked"));
        w->results();
        QCOMPARE(w->Calcbox->drawLog().empty(), clearsCalcbox);

        w->Timer1->setEnabled(true);
        w->Form_Deactivate();
        QCOMPARE(w->Timer1->Enabled(), timersRunInactive);

        // The calculations button: the window set up again with its answers revealed, or the calculations shown.
        shell::CurrentForm = w;
        const int draws = w->draws;
        int button = shell::ButtonCalculations;
        shell::HandleToolbarButton(button);
        QCOMPARE(w->revealSeen, hidesAnswers);
        QCOMPARE(w->draws > draws, hidesAnswers);
        QCOMPARE(shell::calcWindow()->isVisible(), !hidesAnswers);
        // The answers showed for that one drawing: the next one hides them again.
        QVERIFY(!shell::RevealAnswers);
        w->results();
        QVERIFY(!w->revealSeen);
    }

    KitRowsWindow* openRows(int page) {
        shell::TopicPage(kTopic) = page;
        auto* w = dynamic_cast<KitRowsWindow*>(forms::FormRegistry::instance().form(QStringLiteral("KitRows")));
        shell::CurrentForm = w;
        w->Proc_1();
        return w;
    }

    // Triggers beyond the three ShowTriggers knows: their load captions, and shown or hidden by the page.
    void fourTriggers() {
        KitRowsWindow* w = openRows(0);
        QCOMPARE(w->Trigger.size(), size_t(4));
        const QStringList captions = {"A", "One", "Two", "D"};
        const QList<bool> shown = {true, true, false, true};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(w->trigger(i)->text(), captions[i]);
            QCOMPARE(!w->trigger(i)->isHidden(), shown[i]);
            QCOMPARE(w->trigger(i)->isEnabled(), shown[i]);
        }
        openRows(1);
        for (int i = 0; i < 4; ++i) QVERIFY(w->trigger(i)->isHidden());
    }

    // Rows of whole numbers, digit words and doubles: defaults, labels, what an entry stores and what it refuses.
    void valueRows_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::newRow("whole number rounded half to even") << 0 << 0 << "2.5"
                                                           << "2";
        QTest::newRow("whole number beyond 16 bits refused") << 0 << 0 << "40000"
                                                             << "7";
        QTest::newRow("binary word padded") << 0 << 1 << "101"
                                            << "00000101";
        QTest::newRow("binary word cut to its rightmost digits") << 0 << 1 << "1111000011"
                                                                 << "11000011";
        QTest::newRow("hexadecimal word padded") << 0 << 2 << "7B"
                                                 << "007Bh";
        // The dialog writes the label of a stored double.
        QTest::newRow("double keeps its digits") << 1 << 0 << "1.23456789012345"
                                                 << "";
    }
    void valueRows() {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, label);
        KitRowsWindow* w = openRows(page);
        if (page == 0) {
            QCOMPARE(w->InputLabel[0]->text(), QStringLiteral("7"));
            QCOMPARE(w->InputLabel[1]->text(), QStringLiteral("00001111"));
            QCOMPARE(w->InputLabel[2]->text(), QStringLiteral("07B0h"));
        } else {
            QCOMPARE(w->InputLabel[0]->text(), QStringLiteral("2.123456789012"));
        }
        QVERIFY(testsupport::enterThroughValueEntry(w->SelectButton[size_t(index)], typed));
        if (!label.isEmpty()) QCOMPARE(w->InputLabel[size_t(index)]->text(), label);
        if (page == 1) QCOMPARE(w->Base, 1.23456789012345);
        if (page == 0 && index == 0) QCOMPARE(w->Count, int16_t(label.toInt()));
        if (index == 1) QCOMPARE(w->Word8, label);
        if (index == 2) {
            QCOMPARE(w->Address, QStringLiteral("007B"));
            QCOMPARE(values::HexDigitCount, 4);
        }
    }

    void paddedWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("word");
        QTest::newRow("padded") << "11" << 4 << "0011";
        QTest::newRow("exact") << "1011" << 4 << "1011";
        QTest::newRow("cut") << "123456" << 4 << "3456";
        QTest::newRow("empty") << "" << 2 << "00";
        QTest::newRow("no digits") << "1" << 0 << "";
    }
    void paddedWords() {
        QFETCH(QString, text);
        QFETCH(int, digits);
        QFETCH(QString, word);
        QCOMPARE(paddedWord(text, digits), word);
    }

    // Sines and cosines of degrees are exact at every multiple of 90°, whichever turn the angle is in.
    // A worked result keeps an exact last half that N would round away, so that a line worked back to it can read
    // as shown; any other value keeps N's text.
    void halfText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("a sum on a half: one place more") << 12.345 + 2500 + 100 << "2612.345";
        QTest::newRow("a negative half") << -7212.345 << "(-7212.345)";
        QTest::newRow("a small half: one place more") << 0.0625 << "0.0625";
        QTest::newRow("not a half: N's text") << 2612.344 << "2612.34";
        QTest::newRow("two places more: N's text") << 2612.3451 << "2612.35";
        QTest::newRow("exact in N's places") << 2612.35 << "2612.35";
        QTest::newRow("a whole number") << 25.0 << "25";
    }
    void halfText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(topics::kit::halfText(value), text);
        // The text stands for the value within half a unit of its last place.
        QVERIFY(topics::kit::readsAs(value, text));
    }

    void quadrantSinesAndCosines_data() {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("sine");
        QTest::addColumn<double>("cosine");
        QTest::newRow("0") << 0.0 << 0.0 << 1.0;
        QTest::newRow("90") << 90.0 << 1.0 << 0.0;
        QTest::newRow("180") << 180.0 << 0.0 << -1.0;
        QTest::newRow("270") << 270.0 << -1.0 << 0.0;
        QTest::newRow("360") << 360.0 << 0.0 << 1.0;
        QTest::newRow("-90") << -90.0 << -1.0 << 0.0;
        QTest::newRow("450") << 450.0 << 1.0 << 0.0;
        QTest::newRow("-720") << -720.0 << 0.0 << 1.0;
        QTest::newRow("30") << 30.0 << 0.5 << 0.8660254;
        QTest::newRow("-45") << -45.0 << -0.70710677 << 0.70710677;
    }
    void quadrantSinesAndCosines() {
        QFETCH(double, degrees);
        QFETCH(double, sine);
        QFETCH(double, cosine);
        QVERIFY2(std::fabs(sinDegrees(degrees) - sine) < 1e-6, qPrintable(QString::number(sinDegrees(degrees))));
        QVERIFY2(std::fabs(cosDegrees(degrees) - cosine) < 1e-6, qPrintable(QString::number(cosDegrees(degrees))));
        // An exact zero is exactly zero, so no microvolts or 1E-08 can show.
        if (sine == 0) QCOMPARE(sinDegrees(degrees), 0.0);
        if (cosine == 0) QCOMPARE(cosDegrees(degrees), 0.0);
        QVERIFY(std::isnan(sinDegrees(std::numeric_limits<double>::infinity())));
    }
    // Mirrored angles give equal magnitudes, so three equal phasors 120° apart sum to exactly zero.
    void mirroredAnglesCancel() {
        QCOMPARE(cosDegrees(210), -cosDegrees(330));
        QCOMPARE(sinDegrees(30), cosDegrees(60));
        QCOMPARE(sinDegrees(210), sinDegrees(330));
        const double i = 0.41736;
        QCOMPARE(i * cosDegrees(90) + i * cosDegrees(210) + i * cosDegrees(330), 0.0);
        QCOMPARE(i * sinDegrees(90) + i * sinDegrees(210) + i * sinDegrees(330), 0.0);
    }

    // A failed division ends its worked line in words or "= ∞", never in a number; the checked division keeps the
    // target as it was.
    // A worked line too long for the calculations box is written smaller, and where even 6 points will not do, its
    // result goes on the line below, ending at the box's right edge: every glyph stays in the box.
    void workedLineStaysInTheBox_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("texts");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("short") << "Area = 2 × 3 = 6cm²" << 1 << false;
        QTest::newRow("long") << "Total surface area = 9424683.71 + (31415298220.51 × 2) = 6284002.11m²" << 1 << true;
        QTest::newRow("longest")
            << "Total Surface Area = 7.85398147689485E+15 + 1.57079629537897E+16 = 2356194443068.46m²"
            << 2 << true;
    }
    void workedLineStaysInTheBox() {
        QFETCH(QString, line);
        QFETCH(int, texts);
        QFETCH(bool, smaller);
        KitTestWindow* w = open("KitEvery", 0);
        topics::kit::beginCalculation(*w);
        w->Calcbox->Cls();
        topics::kit::workedLine(10, 25, line);
        const auto shown = w->Calcbox->texts();
        QCOMPARE(int(shown.size()), texts);
        QStringList pieces;
        for (const picture::DrawOp* op : shown) {
            const QFontMetricsF m(picture::pictureFont(op->fontName, op->fontSize, op->bold));
            const double right = op->p1.x() + m.horizontalAdvance(op->text) * w->Calcbox->unitsPerPixelX();
            QVERIFY2(right <= w->Calcbox->ScaleWidth(), qPrintable(op->text + u' ' + QString::number(right)));
            QCOMPARE(op->fontSize < drawing::fontPoints(8), smaller);
            pieces << op->text;
        }
        QCOMPARE(pieces.join(u' '), line);
    }

    // The text after a fraction stays in the box as a worked line does; where even its result alone has no room
    // beside the bar, the rest of the line goes under the denominator from the line's start, still in the box.
    void fractionResultStaysInTheBox_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<bool>("below");  // the tail written under the denominator, not beside the bar
        QTest::newRow("short result beside the bar") << "Force" << "18" << "0.60" << "= 30 = 30N" << false;
        QTest::newRow("long name, result still fits beside the bar")
            << "Force required on Pulley B to overcome A" << "18" << "0.60" << "= 30 = 30N" << false;
        QTest::newRow("thirteen-digit result has no room beside the bar: under the denominator, was past the edge")
            << "Force required on Pulley B to overcome A" << "99998000.01" << "1E-05"
            << "= 9999800001000 = 9999800001kN" << true;
    }
    void fractionResultStaysInTheBox() {
        QFETCH(QString, name);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, tail);
        QFETCH(bool, below);
        KitTestWindow* w = open("KitEvery", 0);
        topics::kit::beginCalculation(*w);
        w->Calcbox->Cls();
        topics::kit::fractionThen(10, 60, name, true, numerator, denominator, topics::kit::kCalculationColour, tail);
        double denominatorY = 0, denominatorRight = 0;
        QStringList pieces;
        for (const picture::DrawOp* op : w->Calcbox->texts()) {
            const QFontMetricsF m(picture::pictureFont(op->fontName, op->fontSize, op->bold));
            const double right = op->p1.x() + m.horizontalAdvance(op->text) * w->Calcbox->unitsPerPixelX();
            QVERIFY2(right <= w->Calcbox->ScaleWidth(), qPrintable(op->text + u' ' + QString::number(right)));
            if (op->text == denominator) {
                denominatorY = op->p1.y();
                denominatorRight = right;
            }
            if (op->text.startsWith(u'=')) {
                pieces << op->text;
                QCOMPARE(op->p1.y() > denominatorY, below);
                if (below) QCOMPARE(op->p1.x(), 10.0);
                else QVERIFY(op->p1.x() >= denominatorRight);
            }
        }
        QVERIFY(denominatorY > 0);
        QCOMPARE(pieces.join(u' '), tail);
    }

    // A dimension's reading that would run into the drawing beside it takes the other side of its line, or a
    // smaller size where neither side has room; a reading that has room stays where the page asked.
    void dimensionReadingKeepsClear_data() {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<double>("leftWall");  // a wire left of the line at x 200 (0: none)
        QTest::addColumn<double>("rightWall");
        QTest::addColumn<QString>("where");  // "from": starts at the line, "along": anywhere across it
        QTest::addColumn<bool>("smaller");
        QTest::newRow("short reading with room: from the line as asked") << "5V" << 0.0 << 240.0 << "from" << false;
        QTest::newRow("long reading runs into the wire on its right: moved along the line clear of it")
            << "835.79mV" << 0.0 << 230.0 << "along" << false;
        QTest::newRow("wires close on both sides: a smaller size between them")
            << "835.79mV" << 170.0 << 230.0 << "along" << true;
    }
    void dimensionReadingKeepsClear() {
        QFETCH(QString, reading);
        QFETCH(double, leftWall);
        QFETCH(double, rightWall);
        QFETCH(QString, where);
        QFETCH(bool, smaller);
        KitTestWindow* w = open("KitEvery", 0);
        topics::kit::backToPicture(*w, 0, 1);
        w->Picture1->Cls();
        if (leftWall > 0) topics::kit::line(0, leftWall, 100, 0, 100, 0);
        topics::kit::line(0, rightWall, 100, 0, 100, 0);
        topics::kit::verticalDimension(200, 190, 30, 1, false, reading, false, true);
        const auto [op, right] = textAndRight(w->Picture1.data(), reading);
        QVERIFY(op);
        QCOMPARE(op->fontSize < drawing::fontPoints(8), smaller);
        if (where == QLatin1String("from")) QCOMPARE(op->p1.x(), 200.0);
        // Never on a wall, and always in the dimension's gap, across its line.
        QVERIFY2(right < rightWall && op->p1.x() > leftWall, qPrintable(QString::number(op->p1.x())));
        QVERIFY2(op->p1.x() <= 200 && right >= 200, qPrintable(QString::number(op->p1.x())));
    }

    // A reading inside a filled panel stands on the panel as on a background and keeps inside its edge; where the
    // edge leaves less than the usual clearance, the reading takes the place that lies on nothing.
    void dimensionReadingOnAPanel_data() {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<double>("edge");  // the panel's right edge; the dimension's line is at x 180
        QTest::newRow("short reading on the panel: from the line as asked") << "Vs = 5V" << 240.0;
        QTest::newRow("long reading: stood across the panel's edge") << "Vs = 12.35V" << 240.0;
        QTest::newRow("long reading, little room: was drawn over the source beside the line") << "Vs = 8.20mV"
                                                                                               << 240.0;
    }
    void dimensionReadingOnAPanel() {
        QFETCH(QString, reading);
        QFETCH(double, edge);
        KitTestWindow* w = open("KitEvery", 0);
        topics::kit::backToPicture(*w, 0, 1);
        w->Picture1->Cls();
        topics::kit::box(100, 100, edge - 100, 120, 10, true);
        topics::kit::box(100, 100, edge - 100, 120, 0, false);
        topics::kit::circle(150, 185, 18, 0);
        topics::kit::verticalDimension(180, 210, 20, 4, false, reading, false, true);
        const auto [op, right] = textAndRight(w->Picture1.data(), reading);
        QVERIFY(op);
        // Inside the panel, right of the source, across or from the dimension's line.
        QVERIFY2(right < edge && op->p1.x() >= 170, qPrintable(QString::number(op->p1.x())));
    }

    // The result after a fraction is kept inside the calculations box as a worked line is: smaller, or broken
    // before its last " = " with the result on the line below.
    void fractionTailStaysInTheBox_data() {
        QTest::addColumn<double>("filled");  // how much of the box the fraction takes
        QTest::addColumn<QString>("tail");
        QTest::addColumn<int>("texts");
        QTest::newRow("short fraction: the tail as written") << 0.2 << " = 1498.55 = 1.50k" << 1;
        QTest::newRow("long fraction, tail broken: was past the box's edge") << 0.6 << " = 122.01 = 122.01R" << 2;
    }
    void fractionTailStaysInTheBox() {
        QFETCH(double, filled);
        QFETCH(QString, tail);
        QFETCH(int, texts);
        KitTestWindow* w = open("KitEvery", 0);
        topics::kit::beginCalculation(*w);
        w->Calcbox->Cls();
        QString numerator = QStringLiteral("4700 × 0.0082");
        while (topics::kit::printedWidth(numerator) < filled * w->Calcbox->ScaleWidth())
            numerator += QStringLiteral(" + 33 × 66");
        topics::kit::calculationFraction(25, QStringLiteral("Equivalent R"), numerator, QStringLiteral("4700 + 0.0082"),
                                         tail);
        QStringList pieces;
        int after = 0;
        for (const picture::DrawOp* op : w->Calcbox->texts()) {
            const QFontMetricsF m(picture::pictureFont(op->fontName, op->fontSize, op->bold));
            const double right = op->p1.x() + m.horizontalAdvance(op->text) * w->Calcbox->unitsPerPixelX();
            QVERIFY2(right <= w->Calcbox->ScaleWidth(), qPrintable(op->text + u' ' + QString::number(right)));
            if (tail.contains(op->text.trimmed()) && op->text.trimmed().startsWith(u'=')) {
                ++after;
                pieces << op->text.trimmed();
            }
        }
        QCOMPARE(after, texts);
        QCOMPARE(pieces.join(u' '), tail.trimmed());
    }

    // A reading wider than its horizontal dimension stands whole beside the line instead of over its arrowheads.
    void wideDimensionReadingBesideItsLine() {
        KitTestWindow* w = open("KitEvery", 0);
        topics::kit::backToPicture(*w, 0, 1);
        w->Picture1->Cls();
        const QString reading = QStringLiteral("Half Cycle 68.49ms");
        topics::kit::horizontalDimension(150, 83, 30, 5, reading, true, true);
        const picture::DrawOp* op = nullptr;
        int lines = 0;
        for (const picture::DrawOp& d : w->Picture1->drawLog()) {
            if (d.kind == picture::DrawOp::Text && d.text == reading) op = &d;
            if (d.kind == picture::DrawOp::Line && d.p1.y() == 83 && d.p2.y() == 83 && d.p1.x() == 150) ++lines;
        }
        QVERIFY(op);
        QVERIFY2(op->p1.y() + 13 <= 83 || op->p1.y() >= 83, qPrintable(QString::number(op->p1.y())));
        QCOMPARE(lines, 1);  // the line whole, with no gap left for the reading
    }

    void failedDivisionTexts() {
        QCOMPARE(infiniteResult(), QString::fromUtf8("= ∞"));
        QCOMPARE(notWorked(), QStringLiteral("cannot be worked: division by zero"));
        double target = 1500;
        QVERIFY(!divideInto(target, 30, 0));
        QCOMPARE(target, 1500.0);
        QVERIFY(!divideInto(target, 1e300, 1e-300));
        QCOMPARE(target, 1500.0);
        QVERIFY(divideInto(target, 30, 0.02));
        QCOMPARE(target, 1500.0);
    }

    // A fixed kind goes straight to the dialog; the kind the other buttons use stays.
    void kindStraightToDialog() {
        KitRowsWindow* w = openRows(0);
        values::CurrentInputKind = QStringLiteral("Resistance.");
        w->SelectButton[3]->click();
        auto* entry = dynamic_cast<values::InputForm*>(forms::FormRegistry::instance().existing("InputForm"));
        QVERIFY(entry && entry->isLoaded());
        QCOMPARE(entry->model().heading(), QStringLiteral("Positive Integer No."));
        QCOMPARE(values::CurrentInputKind, QStringLiteral("Resistance."));
        entry->control<QLineEdit>(QStringLiteral("ActualValue"))->setText(QStringLiteral("9"));
        entry->control<QAbstractButton>(QStringLiteral("OKButton"))->click();
        QCOMPARE(w->Ratio, 9.0);
        QCOMPARE(values::CurrentInputKind, QStringLiteral("Resistance."));
        // A button without it sets the current kind.
        w->SelectButton[0]->click();
        QCOMPARE(values::CurrentInputKind, QStringLiteral("Integer No."));
    }

    // The timer chain stops when the window is left and runs again, once, when it is active again.
    void timersResumedAtActivation() {
        KitRowsWindow* w = openRows(0);
        w->Form_Activate();
        QVERIFY(w->Timer1->Enabled());
        QVERIFY(!w->Timer2->Enabled());
        w->Timer1->fire();
        QVERIFY(!w->Timer1->Enabled());
        QVERIFY(w->Timer2->Enabled());
        // The chain runs already: activation starts no second one.
        w->Form_Activate();
        QVERIFY(!w->Timer1->Enabled());
        QVERIFY(w->Timer2->Enabled());
        w->Form_Deactivate();
        QVERIFY(!w->Timer1->Enabled());
        QVERIFY(!w->Timer2->Enabled());
        w->Form_Activate();
        QVERIFY(w->Timer1->Enabled());
        QVERIFY(!w->Timer2->Enabled());
    }

    // The equation editor comes up in front; the topic window keeps its values and stays as it was.
    void equationEditorTrigger() {
        KitRowsWindow* w = openRows(0);
        w->Count = 5;
        showEquationEditor();
        forms::Form* editor = forms::FormRegistry::instance().existing(QStringLiteral("EquationEditor"));
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(w->Count, int16_t(5));
        QCOMPARE(w->Caption(), QStringLiteral("KIT ROWS:   Rows."));
    }

    void graphChartWithDottedReference() {
        open("KitEvery", 0);
        fillGraphChart({QStringLiteral("1kHz"), QStringLiteral("2kHz"), QStringLiteral("3kHz")},
                       {{-3, -1, 0}, {-3, -3, -3}}, {12, 9}, QStringLiteral("Frequency"), QStringLiteral("dB"), {2});
        shell::PlotWindow* plot = shell::plotWindow();
        QCOMPARE(shell::CurrentForm, static_cast<forms::Form*>(plot));
        drawing::ChartModel* chart = plot->chartModel();
        QCOMPARE(chart->rowCount, 3);
        QCOMPARE(chart->columnCount, 2);
        QCOMPARE(chart->xTitle, QStringLiteral("Frequency"));
        QCOMPARE(chart->yTitle, QStringLiteral("dB"));
        QCOMPARE(chart->data[1][0].toString(), QStringLiteral("2kHz"));
        QCOMPARE(chart->data[2][2].toDouble(), -3.0);
        QCOMPARE(chart->seriesPens.at(1), QColor(255, 0, 0));
        QCOMPARE(chart->seriesPenStyles.size(), size_t(1));
        QCOMPARE(chart->seriesPenStyles.at(2), kDottedPen);
        // The chart control goes back to solid pens when the graph window unloads.
        plot->show();
        plot->unload();
        QVERIFY(chart->seriesPenStyles.empty());
    }

    void hotSpotTable_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("shown");
        QTest::newRow("outer area") << 50.0 << 20.0 << "WIDE";
        QTest::newRow("inner area wins") << 30.0 << 25.0 << "INNER";
        QTest::newRow("on an edge") << 17.0 << 20.0 << "";
    }
    void hotSpotTable() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, shown);
        KitTestWindow* w = open("KitEvery", 0);
        // The page leaves an x offset of 7, so areas start 7 units right of their x.
        drawing::YScale = 1;
        w->Picture1->onMouseDown(2, 0, x, y);
        shell::SubTextWindow* sub = shell::subTextWindow();
        QCOMPARE(sub->isVisible(), !shown.isEmpty());
        if (!shown.isEmpty()) QVERIFY(sub->labelText().startsWith(shown));
    }

    void missKeepsOrHidesTheOpenText() {
        // The window makes the hot-spot caption; its page offset is put aside for plain areas.
        open("KitEvery", 0);
        drawing::XOffset = 0;
        drawing::YScale = 1;
        static const SpotInfo spots[] = {{10, 10, 100, 50, "Wide", "first", ""}};
        showSpots(spots, 50, 20);
        shell::SubTextWindow* sub = shell::subTextWindow();
        QVERIFY(sub->isVisible());
        showSpots(spots, 300, 300, OpenSpotText::Keep);
        QVERIFY(sub->isVisible());
        QVERIFY(sub->labelText().startsWith(QStringLiteral("WIDE")));
        showSpots(spots, 300, 300);
        QVERIFY(!sub->isVisible());
    }

    void reseedsMixTheClock() {
        vb::fixRandomSequence(5);
        vb::RandomizeFromClock();
        const double first = vb::Rnd();
        vb::RandomizeFromClock();
        const double second = vb::Rnd();
        QVERIFY(first != second);
        vb::fixRandomSequence(5);
        vb::RandomizeFromClock();
        QCOMPARE(vb::Rnd(), first);
        vb::RandomizeFromClock();
        QCOMPARE(vb::Rnd(), second);
    }
};

QTEST_MAIN(TestTopicKit)
#include "test_topic_kit.moc"
