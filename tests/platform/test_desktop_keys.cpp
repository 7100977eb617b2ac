// The desktop conventions of the controls: option buttons answer in their whole rectangle, Enter presses the
// focused button, Ctrl+Tab leaves a text pane, and windows are placed inside the screen.
#include <QtTest>

#include "platform/forms/Desktop.h"
#include "platform/forms/Form.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QVBoxLayout>

class TestDesktopKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::installDesktopKeys(); }

    // A click in the empty part of the row right of the caption selects the option.
    void optionButtonAnswersInItsWholeRectangle_data() {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("beside the caption") << QPoint(280, 10);
        QTest::newRow("bottom-right corner") << QPoint(299, 23);
        QTest::newRow("on the circle") << QPoint(6, 12);
    }
    void optionButtonAnswersInItsWholeRectangle() {
        QFETCH(QPoint, at);
        QWidget window;
        auto* option = new forms::OptionButton(QStringLiteral("R1"), &window);
        option->setGeometry(0, 0, 300, 24);
        window.show();
        QSignalSpy clicked(option, &QAbstractButton::clicked);
        QTest::mouseClick(option, Qt::LeftButton, {}, at);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(option->isChecked());
    }

    void enterPressesTheFocusedButton() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QPushButton(QStringLiteral("OK"), &window);
        auto* second = new QPushButton(QStringLiteral("Cancel"), &window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QSignalSpy firstClicked(first, &QPushButton::clicked), secondClicked(second, &QPushButton::clicked);
        second->setFocus();
        QApplication::setActiveWindow(&window);
        QTest::keyClick(second, Qt::Key_Return);
        QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(secondClicked.count(), 2);
        QCOMPARE(firstClicked.count(), 0);
    }

    // Tab types a tab in a program pane; Ctrl+Tab and Ctrl+Shift+Tab move on to the neighbouring controls. A
    // control of its own that types Tab says so with a property, and is left the same way.
    void ctrlTabLeavesATextPane_data() {
        QTest::addColumn<bool>("textEdit");
        QTest::newRow("a text edit") << true;
        QTest::newRow("a control that says it takes Tab") << false;
    }
    void ctrlTabLeavesATextPane() {
        QFETCH(bool, textEdit);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QPushButton(QStringLiteral("Before"), &window);
        auto* edit = textEdit ? new QTextEdit(&window) : nullptr;
        QWidget* pane = edit;
        if (!edit) {
            pane = new QWidget(&window);
            pane->setFocusPolicy(Qt::StrongFocus);
            pane->setProperty(forms::kTakesTabAsText, true);
        }
        auto* after = new QPushButton(QStringLiteral("After"), &window);
        for (QWidget* w : {static_cast<QWidget*>(before), pane, static_cast<QWidget*>(after)}) layout->addWidget(w);
        window.show();
        QApplication::setActiveWindow(&window);
        pane->setFocus();
        if (edit) {
            QTest::keyClick(pane, Qt::Key_Tab);
            QCOMPARE(edit->toPlainText(), QStringLiteral("\t"));
            QVERIFY(pane->hasFocus());
        }
        QTest::keyClick(pane, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(after->hasFocus());
        pane->setFocus();
        QTest::keyClick(pane, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(before->hasFocus());
        if (edit) QCOMPARE(edit->toPlainText(), QStringLiteral("\t"));
    }

    // A result in full precision is shown whole in its box, in a smaller font; a short one keeps the box's font.
    void longResultShownWhole() {
        QLabel box;
        QFont design = box.font();
        design.setPointSizeF(9);
        box.setFont(design);
        box.setGeometry(0, 0, 90, 25);
        const QString longText = QStringLiteral(" = 36824.6267231697");
        QVERIFY(QFontMetrics(design).horizontalAdvance(longText) > box.contentsRect().width());
        forms::showWhole(&box, longText);
        QCOMPARE(box.text(), longText);
        QVERIFY(box.font().pointSizeF() < 9);
        QVERIFY(QFontMetrics(box.font()).horizontalAdvance(longText) <= box.contentsRect().width());
        forms::showWhole(&box, QStringLiteral(" = 456"));
        QCOMPARE(box.font().pointSizeF(), 9.0);
        QVERIFY(box.toolTip().isEmpty());
    }

    // A value label shows its caption whole, in a smaller font where the caption is wider than the label ("150000µF"
    // was cut at both ends), and gets its own font back for a short caption; the owner's later font is the new one.
    void valueLabelShowsItsCaptionWhole_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("150000µF is wider than the label (was cut)") << QStringLiteral("150000µF") << true;
        QTest::newRow("27.78hours is wider than the label (was cut)") << QStringLiteral("27.78hours") << true;
        QTest::newRow("10k fits in the label's own font") << QStringLiteral("10k") << false;
    }
    void valueLabelShowsItsCaptionWhole() {
        QFETCH(QString, caption);
        QFETCH(bool, smaller);
        QWidget panel;
        forms::ValueLabel label(&panel, QStringLiteral("InputLabel"), 0);
        label.setFrameShape(QFrame::Panel);
        label.setFrameShadow(QFrame::Sunken);
        QFont design = label.font();
        design.setPointSizeF(9);
        label.setFont(design);
        label.setGeometry(0, 0, 50, 30);
        label.setCaption(QStringLiteral("1"));
        label.setCaption(caption);
        QCOMPARE(label.caption(), caption);
        QCOMPARE(label.font().pointSizeF() < 9, smaller);
        const int room = label.contentsRect().width() - 2 * label.frameWidth();
        QVERIFY(QFontMetrics(label.font()).horizontalAdvance(caption) <= room);
        label.setCaption(QStringLiteral("2"));
        QCOMPARE(label.font().pointSizeF(), 9.0);
        design.setPointSizeF(10);
        label.setFont(design);
        label.setCaption(QStringLiteral("3"));
        QCOMPARE(label.font().pointSizeF(), 10.0);
    }

    // A value button's caption wider than the button is set in a smaller font, whole inside the button's frame; a
    // short caption afterwards has the design font back, and a doubled ampersand counts as the one it shows.
    void longCaptionFitsItsButton() {
        QPushButton button;
        button.setGeometry(0, 0, 70, 25);
        QFont design = button.font();
        design.setPointSizeF(9);
        forms::setDesignFont(&button, design);
        const QString caption = QStringLiteral("Meter Ohms/volt");
        QVERIFY(QFontMetrics(design).horizontalAdvance(caption) > 70);
        forms::fitCaption(&button, caption);
        QCOMPARE(button.text(), caption);
        QVERIFY(button.font().pointSizeF() < 9);
        QStyleOptionButton option;
        option.initFrom(&button);
        const int room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
        QVERIFY(QFontMetrics(button.font()).horizontalAdvance(caption) <= room);
        forms::fitCaption(&button, QStringLiteral("R2"));
        QCOMPARE(button.font().pointSizeF(), 9.0);
        QCOMPARE(forms::shownCaption(QStringLiteral("&Save && Go")), QStringLiteral("Save & Go"));
    }

    void placedInsideTheScreen_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
        QTest::newRow("past the right and bottom") << QRect(1100, 900, 400, 300) << QRect(880, 700, 400, 300);
        QTest::newRow("above and left") << QRect(-50, -20, 400, 300) << QRect(0, 0, 400, 300);
        QTest::newRow("larger than the screen") << QRect(300, 200, 1500, 1200) << QRect(0, 0, 1500, 1200);
    }
    void placedInsideTheScreen() {
        QFETCH(QRect, wanted);
        QFETCH(QRect, placed);
        QCOMPARE(forms::placedInside(wanted, QRect(0, 0, 1280, 1000)), placed);
    }

    // A window of 450 x 320 opened beside another on a screen of 1280 x 1000.
    void placedBesideAWindow_data() {
        QTest::addColumn<QRect>("beside");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("room on the right") << QRect(100, 80, 600, 500) << QRect(700, 80, 450, 320);
        QTest::newRow("room on the left only") << QRect(600, 80, 600, 500) << QRect(150, 80, 450, 320);
        QTest::newRow("room on neither side") << QRect(0, 60, 1000, 700) << QRect(830, 60, 450, 320);
        QTest::newRow("low on the screen") << QRect(100, 900, 600, 500) << QRect(700, 680, 450, 320);
        QTest::newRow("above the screen's top") << QRect(100, -40, 600, 500) << QRect(700, 0, 450, 320);
    }
    void placedBesideAWindow() {
        QFETCH(QRect, beside);
        QFETCH(QRect, placed);
        QCOMPARE(forms::placedBeside(beside, QSize(450, 320), QRect(0, 0, 1280, 1000)), placed);
    }
};

QTEST_MAIN(TestDesktopKeys)
#include "test_desktop_keys.moc"
