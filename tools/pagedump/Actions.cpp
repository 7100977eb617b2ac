// pagedump's actions, each done the way a user does it, through the controls and their filters.
#include "Actions.h"

#include "editors/Programming.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/MainWindow.h"
#include "shell/TopicWindow.h"
#include "topics/kit/Controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTextEdit>
#include <cstdio>

namespace pagedump {

namespace {

const QStringList kActions = {QStringLiteral("click"), QStringLiteral("set"),    QStringLiteral("tick"),
                              QStringLiteral("slide"), QStringLiteral("updown"), QStringLiteral("key"),
                              QStringLiteral("mouse"), QStringLiteral("drop"),   QStringLiteral("toolbar"),
                              QStringLiteral("menu"),  QStringLiteral("dialog"), QStringLiteral("text"),
                              QStringLiteral("choose"), QStringLiteral("open"),  QStringLiteral("save")};

// Says why an action cannot be done; the run then ends without a dump of a page the action never reached.
bool problem(const char* what, const QString& value) {
    std::fprintf(stderr, "pagedump: %s %s\n", what, qPrintable(value));
    return false;
}

// NAME=VALUE
bool split(const QString& value, QString& name, QString& rest) {
    const qsizetype eq = value.indexOf(u'=');
    if (eq < 0) return false;
    name = value.left(eq);
    rest = value.mid(eq + 1);
    return true;
}

// Types text into a widget key by key, so the widget's own filter sees every character.
void type(QWidget* target, const QString& text) {
    for (QChar c : text) {
        const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &release);
    }
}

forms::Form* valueEntry() {
    forms::Form* entry = forms::FormRegistry::instance().existing(QStringLiteral("InputForm"));
    return entry && entry->isLoaded() ? entry : nullptr;
}

// Presses a button of the value-entry dialog by its caption: a keypad key, a multiplier, OK or Cancel.
bool pressDialogButton(const QString& caption) {
    forms::Form* entry = valueEntry();
    if (!entry) return false;
    const QString wanted =
        caption.compare(QStringLiteral("OK"), Qt::CaseInsensitive) == 0 ? QStringLiteral("OK") : caption;
    for (auto* b : entry->client()->findChildren<QAbstractButton*>()) {
        if (b->isHidden() || b->text().remove(u'&') != wanted) continue;
        b->click();
        return true;
    }
    return false;
}

picture::PictureBox* pictureOf(forms::Form* f) {
    return f->control<picture::PictureBox>(QStringLiteral("Picture1"));
}

QAction* menuAction(const QList<QAction*>& actions, const QStringList& path) {
    if (path.isEmpty()) return nullptr;
    for (QAction* a : actions) {
        if (a->isSeparator() || a->text().remove(u'&').trimmed() != path.front().trimmed()) continue;
        if (path.size() == 1) return a;
        return a->menu() ? menuAction(a->menu()->actions(), path.mid(1)) : nullptr;
    }
    return nullptr;
}

int keyOf(const QString& name, QString& text) {
    if (name.size() == 1) {
        text = name;
        return name.at(0).isLetter() ? name.at(0).toUpper().unicode() : name.at(0).unicode();
    }
    const QKeySequence sequence = QKeySequence::fromString(name);
    if (sequence.isEmpty()) return 0;
    const int key = sequence[0].key();
    if (key == Qt::Key_Space) text = QStringLiteral(" ");
    if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
    return key;
}

}  // namespace

bool isActionOption(const QString& option) {
    return option.startsWith(QStringLiteral("--")) && kActions.contains(option.mid(2));
}

const char* actionUsage() {
    return "ACTION (applied in order to the one target):\n"
           "  --click NAME          a button or picture by its control name (Trigger(0), Picture3)\n"
           "  --set I=VALUE         value button I: its dialog opens, VALUE is typed key by key, OK is pressed\n"
           "  --tick NAME           one tick of a timer (Timer1, Timer1(2))\n"
           "  --slide NAME=VALUE    a slider or scroll bar dragged to VALUE and let go (Slider1, VScroll1)\n"
           "  --updown NAME=up|down a click on an arrow of an up-down control (UpDown1)\n"
           "  --key KEY             a key pressed on the picture: a character or a key name (Left, Enter)\n"
           "  --mouse X,Y[,right]   a press on the picture at picture units X,Y (hot-spots, cells), then the click\n"
           "  --drop NAME=X,Y       the control NAME dragged onto the picture and dropped at X,Y\n"
           "  --toolbar N           toolbar button N (1 print, 2 copy, 3 notes, 4 calculations, 5 graph, 6-7 scale)\n"
           "  --menu \"A > B\"        the menu item at that path\n"
           "  --dialog KEY          a button of the open value-entry dialog: a keypad key, a multiplier, OK, Cancel\n"
           "  --set NAME=VALUE      the same for the value button called NAME (RvalueButton) or a table cell\n"
           "                        that opens the dialog when clicked (Freq(3))\n"
           "  --text NAME=TEXT      TEXT typed key by key into the text box NAME (a multi-line box or the BASIC\n"
           "                        program pane takes it whole, \\n ending a line)\n"
           "  --choose NAME=ENTRY   ENTRY picked from the list NAME\n"
           "  --open FILE           the BASIC programmer opens FILE; --save FILE saves the program to FILE\n"
           "  --inputs \"A|B\"        answers for the input boxes, in order\n";
}

forms::Form* openWindowAtPage(const QString& target) {
    const qsizetype colon = target.lastIndexOf(u':');
    if (colon <= 0) return nullptr;
    bool ok = false;
    const int page = target.mid(colon + 1).toInt(&ok);
    const QString name = target.left(colon);
    auto& reg = forms::FormRegistry::instance();
    if (!ok || !reg.has(name)) return nullptr;
    forms::Form* f = reg.form(name);
    if (auto* topic = dynamic_cast<shell::TopicWindow*>(f)) {
        vb::skip([&] { shell::TopicPage(topic->topicNumber()) = page; });
        shell::CurrentForm = topic;
        vb::skip([&] { topic->Proc_1(); });
    } else {
        vb::skip([&] { f->show(); });
    }
    return f;
}

bool applyAction(forms::Form* f, const Action& a) {
    auto& reg = forms::FormRegistry::instance();
    if (a.kind == u"toolbar") {
        bool number = false;
        const int button = a.value.toInt(&number);
        if (!number || button < 1 || button > shell::kToolbarButtons) return problem("no toolbar button", a.value);
        shell::runToolbarButton(button);
        return true;
    }
    if (a.kind == u"menu") {
        auto* main = reg.get<shell::MainWindow>(QStringLiteral("MDIForm1"));
        // Items are separated by " > "; an item's own caption may end in ">" ("Search   >").
        const QStringList path = a.value.split(QStringLiteral(" > "));
        QAction* item = main && main->menuBar ? menuAction(main->menuBar->actions(), path) : nullptr;
        if (!item) return problem("no menu item", a.value);
        item->trigger();
        return true;
    }
    if (a.kind == u"dialog") {
        return pressDialogButton(a.value) || problem("no value-entry button", a.value);
    }
    if (!f) return problem("no window for the action", a.kind);
    QString name, rest;
    if (a.kind == u"click") {
        if (auto* b = f->control<QAbstractButton>(a.value))
            b->click();
        else if (auto* p = f->control<picture::PictureBox>(a.value); p && p->onClick)
            vb::guarded(p->onClick);
        else
            return problem("no control", a.value);
    } else if (a.kind == u"tick") {
        auto* t = qobject_cast<forms::Timer*>(f->findControl(a.value));
        if (!t && f->client())
            if (auto timers = f->client()->findChildren<forms::Timer*>(a.value); !timers.isEmpty()) t = timers.front();
        if (t)
            t->fire();
        else
            return problem("no timer", a.value);
    } else if (a.kind == u"set") {
        if (!split(a.value, name, rest)) return problem("no value in", a.value);
        bool isIndex = false;
        const int index = name.toInt(&isIndex);
        // A number names SelectButton(I); any other name is the value button's own name (RvalueButton).
        auto* button = f->control<QAbstractButton>(isIndex ? forms::arrayName(QStringLiteral("SelectButton"), index)
                                                           : name);
        // A table cell that opens the dialog when clicked (the statistics editor's Freq(3)) stands in for a button.
        auto* cell = button || isIndex ? nullptr : f->control<forms::ValueLabel>(name);
        if (cell && !cell->isHidden() && cell->isEnabled()) {
            const QPointF centre = QRectF(cell->rect()).center();
            QMouseEvent press(QEvent::MouseButtonPress, centre, cell->mapToGlobal(centre), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, centre, cell->mapToGlobal(centre), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(cell, &press);
            QCoreApplication::sendEvent(cell, &release);
        } else if (!button || button->isHidden() || !button->isEnabled()) {
            return problem("no value button", name);
        } else {
            // The value button opens the dialog; the value is typed as a user types it, then OK.
            button->click();
        }
        forms::Form* entry = valueEntry();
        auto* box = entry ? entry->control<QLineEdit>(QStringLiteral("ActualValue")) : nullptr;
        if (!box) return problem("value entry is not available for", name);
        type(box, rest);
        if (auto* okButton = entry->control<QAbstractButton>(QStringLiteral("OKButton"))) okButton->click();
    } else if (a.kind == u"slide") {
        if (!split(a.value, name, rest)) return problem("no value in", a.value);
        auto* s = f->control<QAbstractSlider>(name);
        if (!s) return problem("no slider", name);
        // Pressed, dragged to the value and let go: the scroll, click and change events in their order.
        s->setSliderDown(true);
        s->setSliderPosition(rest.toInt());
        s->setSliderDown(false);
    } else if (a.kind == u"updown") {
        if (!split(a.value, name, rest)) return problem("no direction in", a.value);
        auto* u = f->control<topics::kit::UpDown>(name);
        if (!u) return problem("no up-down control", name);
        if (rest == u"up")
            u->clickUp();
        else if (rest == u"down")
            u->clickDown();
        else
            return problem("no direction", rest);
    } else if (a.kind == u"key") {
        picture::PictureBox* pic = pictureOf(f);
        QString text;
        const int key = keyOf(a.value, text);
        if (!pic || key == 0) return problem("no key or picture for", a.value);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(pic, &press);
    } else if (a.kind == u"mouse") {
        const QStringList parts = a.value.split(u',');
        picture::PictureBox* pic = pictureOf(f);
        if (!pic || parts.size() < 2) return problem("no picture or position for", a.value);
        const double x = parts[0].toDouble(), y = parts[1].toDouble();
        const bool right = parts.size() > 2 && parts[2].trimmed() == u"right";
        const int button = right ? 2 : 1;
        if (pic->onMouseDown) vb::guarded([&] { pic->onMouseDown(button, 0, x, y); });
        if (pic->onMouseUp) vb::guarded([&] { pic->onMouseUp(button, 0, x, y); });
        if (!right && pic->onClick) vb::guarded(pic->onClick);
    } else if (a.kind == u"drop") {
        if (!split(a.value, name, rest)) return problem("no position in", a.value);
        const QStringList parts = rest.split(u',');
        picture::PictureBox* pic = pictureOf(f);
        auto* source = f->control<picture::PictureBox>(name);
        if (!pic || !source || parts.size() < 2 || !pic->onDragDrop) return problem("cannot drop", a.value);
        const double x = parts[0].toDouble(), y = parts[1].toDouble();
        vb::guarded([&] { pic->onDragDrop(source, x, y); });
    } else if (a.kind == u"text") {
        if (!split(a.value, name, rest)) return problem("no text in", a.value);
        auto* programmer = dynamic_cast<editors::Programming*>(f);
        if (programmer && name == u"Program") {
            // The program pane takes whole lines; \n in the value ends a line.
            programmer->setProgramText(rest.replace(QStringLiteral("\\n"), QStringLiteral("\r\n")));
            return true;
        }
        if (auto* edit = f->control<QTextEdit>(name)) {
            edit->setPlainText(rest.replace(QStringLiteral("\\n"), QStringLiteral("\n")));
            return true;
        }
        QWidget* box = f->control<QLineEdit>(name);
        if (!box) return problem("no text box", name);
        type(box, rest);
    } else if (a.kind == u"choose") {
        if (!split(a.value, name, rest)) return problem("no entry in", a.value);
        auto* list = f->control<QComboBox>(name);
        const int k = list ? list->findText(rest) : -1;
        if (k < 0) return problem("no list entry", a.value);
        // As a user's pick: the list changes, then reports the pick.
        list->setCurrentIndex(k);
        emit list->activated(k);
    } else if (a.kind == u"open" || a.kind == u"save") {
        auto* programmer = dynamic_cast<editors::Programming*>(f);
        if (!programmer) return problem("needs the Programming window:", a.kind);
        if (a.kind == u"open") programmer->openProgramFrom(a.value);
        else programmer->saveProgramTo(a.value);
    }
    return true;
}

}  // namespace pagedump
