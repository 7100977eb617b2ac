// Every contents position, calculator and subject opens, draws something and sets its caption without throwing.
#include <QtTest>

#include "app/Registration.h"
#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "platform/picture/PictureBox.h"
#include "shell/ChartHolder.h"
#include "shell/Framework.h"
#include "shell/MainWindow.h"
#include "shell/TopicWindow.h"
#include "support/Fixture.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace {

// A page draws on its picture, or fills the chart its window shows over the picture.
bool drewSomething(shell::TopicWindow* w) {
    if (w->Picture1 && !w->Picture1->drawLog().empty()) return true;
    const drawing::ChartModel* chart = shell::chartOf(w);
    const auto* view = w->control<QWidget>(QStringLiteral("MSChart1"));
    return chart && chart->revision > 0 && !chart->data.empty() && view && !view->isHidden();
}

// The access keys (Alt and a letter) a window's controls take: its buttons' and tool buttons', its labels' for
// their buddies and its group boxes', each with the text that names it.
QList<std::pair<QKeySequence, QString>> accessKeysOf(const QWidget* window) {
    QList<std::pair<QKeySequence, QString>> keys;
    const auto add = [&](const QString& text) {
        if (const QKeySequence key = QKeySequence::mnemonic(text); !key.isEmpty()) keys.append({key, text});
    };
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) add(b->text());
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy()) add(l->text());
    for (const QGroupBox* g : window->findChildren<QGroupBox*>()) add(g->title());
    return keys;
}

}  // namespace

class TestEveryWindow : public QObject {
    Q_OBJECT
private slots:
    void everyTopicPageOpensAndDraws() {
        testsupport::ShellFixture fx(true);
        int opened = 0;
        for (int position = contents::ListFirstPosition; position <= contents::ListLastPosition; ++position) {
            const auto target = contents::resolvePosition(position);
            if (target.kind != contents::TargetKind::Topic) continue;
            bool blank = false;
            contents::CurrentPosition = position;
            contents::Contents(position, blank);
            QVERIFY2(!blank, qPrintable(QString::number(position)));
            contents::setUpCurrentForm();
            auto* w = dynamic_cast<shell::TopicWindow*>(shell::CurrentForm);
            QVERIFY2(w, qPrintable(QStringLiteral("position %1 opened no topic window").arg(position)));
            QCOMPARE(w->name(), target.window);
            QVERIFY2(drewSomething(w), qPrintable(w->name()));
            QVERIFY2(!w->Caption().isEmpty(), qPrintable(w->name()));
            ++opened;
            // Keep the number of open windows small.
            if (opened % 20 == 0)
                for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
                    if (dynamic_cast<shell::TopicWindow*>(f)) f->unload();
        }
        QCOMPARE(opened, 825);
    }

    void everyCalculatorAndEditorOpens() {
        testsupport::ShellFixture fx(true);
        for (const QString& name : app::toolboxWindowNames() + app::editorWindowNames()) {
            forms::Form* f = fx.form(name);
            QVERIFY2(f, qPrintable(name));
            f->show();
            QVERIFY2(f->isLoaded(), qPrintable(name));
            QVERIFY2(!f->Caption().isEmpty(), qPrintable(name));
            f->unload();
        }
    }

    // A child window's access key would take the main menu's with the same letter while the window is active, so
    // that menu could not be reached from the keyboard there: no child window, at any page, uses one.
    void noChildWindowTakesAMainMenuKey() {
        testsupport::ShellFixture fx(true);
        auto* main = dynamic_cast<shell::MainWindow*>(fx.form(QStringLiteral("MDIForm1")));
        QVERIFY(main && main->menuBar);
        QMap<QKeySequence, QString> menuKeys;
        for (const QAction* a : main->menuBar->actions())
            if (const QKeySequence key = QKeySequence::mnemonic(a->text()); !key.isEmpty()) menuKeys[key] = a->text();
        QCOMPARE(menuKeys.size(), 6);
        const auto check = [&](forms::Form* f) {
            for (const auto& [key, text] : accessKeysOf(f->window()))
                QVERIFY2(!menuKeys.contains(key), qPrintable(QStringLiteral("%1: \"%2\" takes the key of \"%3\"")
                                                                .arg(f->name(), text, menuKeys.value(key))));
        };
        for (const QString& name : app::toolboxWindowNames() + app::editorWindowNames()) {
            forms::Form* f = fx.form(name);
            QVERIFY2(f, qPrintable(name));
            f->show();
            check(f);
            if (QTest::currentTestFailed()) return;
            f->unload();
        }
        for (int position = contents::ListFirstPosition; position <= contents::ListLastPosition; ++position) {
            if (contents::resolvePosition(position).kind != contents::TargetKind::Topic) continue;
            bool blank = false;
            contents::CurrentPosition = position;
            contents::Contents(position, blank);
            contents::setUpCurrentForm();
            QVERIFY2(shell::CurrentForm, qPrintable(QString::number(position)));
            check(shell::CurrentForm);
            if (QTest::currentTestFailed()) return;
        }
    }

    // A page without the value panel draws in units as tall as they are wide, at the window's first size and after
    // a resize, so a 60° prism measures 60° on the screen; the controls a page places in picture units stay inside
    // the picture. The pages with a panel keep their layout.
    void picturesKeepSquareUnits_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("widthStep");
        QTest::addColumn<int>("heightStep");
        QTest::addColumn<bool>("panel");
        const auto rows = [](const char* name, int position, bool panel) {
            const QString base = QString::fromUtf8(name);
            QTest::newRow(qPrintable(base + QStringLiteral(", first size"))) << position << 0 << 0 << panel;
            QTest::newRow(qPrintable(base + QStringLiteral(", scaled up"))) << position << 2175 << 1455 << panel;
            QTest::newRow(qPrintable(base + QStringLiteral(", larger and lower in shape")))
                << position << 3000 << 600 << panel;
        };
        rows("prisms, sliders in picture units (was 420 units on 487 px, 1.16 px down to 1 across)", 527, false);
        rows("radio transmitter, its own square scale folded into the layout", 131, false);
        rows("dipole, its slider below the drawing", 134, false);
        rows("click-over computer system, its own square scale folded into the layout", 561, false);
        rows("PIC ports, switches placed in picture units", 377, false);
        rows("order form, entry boxes placed in picture units", 571, false);
        rows("A/D procedure, scroll bar placed in picture units", 410, false);
        rows("refraction, with its value panel", 525, true);
    }
    void picturesKeepSquareUnits() {
        QFETCH(int, position);
        QFETCH(int, widthStep);
        QFETCH(int, heightStep);
        QFETCH(bool, panel);
        testsupport::ShellFixture fx(true);
        bool blank = false;
        contents::CurrentPosition = position;
        contents::Contents(position, blank);
        contents::setUpCurrentForm();
        auto* w = dynamic_cast<shell::TopicWindow*>(shell::CurrentForm);
        QVERIFY(w && w->Picture1 && w->Panel3D1);
        if (widthStep || heightStep) {
            w->setWidth(w->Width() + widthStep);
            w->setHeight(w->Height() + heightStep);
        }
        const picture::PictureBox* pic = w->Picture1;
        QCOMPARE(w->Panel3D1->isHidden(), !panel);
        const double across = pic->width() / pic->ScaleWidth();
        if (panel) {
            QCOMPARE(pic->ScaleWidth(), 701.0);
            QCOMPARE(pic->ScaleHeight(), 405.0);
        } else {
            QCOMPARE(pic->height(), w->ScaleHeight() - 20);
            // The whole drawing shows, and the picture's whole height at the units' width across, within a pixel.
            QVERIFY(pic->ScaleWidth() >= 701 && pic->ScaleHeight() >= 486);
            QVERIFY2(std::abs(pic->ScaleHeight() * across - pic->height()) < 1,
                     qPrintable(QStringLiteral("%1 units on %2 px").arg(pic->ScaleHeight()).arg(pic->height())));
        }
        // The controls placed on the picture lie inside it and off each other.
        QWidget* client = w->client();
        const QRect inside(pic->mapTo(client, QPoint(0, 0)), pic->size());
        QList<std::pair<QRect, QString>> placed;
        for (const QWidget* c : client->findChildren<QWidget*>()) {
            const bool onPicture = c->parentWidget() == pic || qobject_cast<const QAbstractSlider*>(c) ||
                                   qobject_cast<const QLineEdit*>(c);
            if (!onPicture || !c->isVisible()) continue;
            const QRect r(c->mapTo(client, QPoint(0, 0)), c->size());
            QVERIFY2(inside.contains(r), qPrintable(c->objectName()));
            for (const auto& [other, name] : placed)
                QVERIFY2(!other.intersects(r), qPrintable(c->objectName() + QStringLiteral(" on ") + name));
            placed.append({r, c->objectName()});
        }
    }

    void everySubjectOpens() {
        testsupport::ShellFixture fx(true);
        for (int subject = 0; subject < 94; ++subject) {
            bool blank = false;
            contents::Contents(959 + subject, blank);
            QVERIFY(!blank);
            QCOMPARE(shell::TopicPage(127), subject);
        }
    }
};

QTEST_MAIN(TestEveryWindow)
#include "test_every_window.moc"
