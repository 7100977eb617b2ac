// Every contents position, calculator and subject opens, draws something and sets its caption without throwing.
#include <QtTest>

#include "app/Registration.h"
#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "shell/ChartHolder.h"
#include "shell/Framework.h"
#include "shell/MainWindow.h"
#include "shell/TopicWindow.h"
#include "support/Fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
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
