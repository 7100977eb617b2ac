// The extreme-value walk: hostile entries on every value button of every built topic page, typed into the dialog.
#include "ExtremeWalk.h"

#include "contents/Dispatch.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/StubWindows.h"
#include "shell/TopicWindow.h"
#include "values/InputForm.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <cstdio>
#include <vector>

namespace pagedump {

namespace {

struct Entry {
    const char* name;
    QString typed;
    bool largestMultiplier = false;  // then the right-most multiplier button the kind shows
    bool overtypeExponent = false;   // then the exponent's first digit selected and a 9 put over it
};

// What a user can throw at a value: zero, negatives, the extremes of a single, garbage, and the longest entry the
// box takes, also scaled up by the largest multiplier.
const Entry kEntries[] = {
    {"zero", QStringLiteral("0")},
    {"minus one", QStringLiteral("-1")},
    {"huge", QStringLiteral("1E30")},
    {"huge negative", QStringLiteral("-1E30")},
    {"tiny", QStringLiteral("1E-30")},
    {"longest entry", QStringLiteral("999999999999999")},
    {"longest entry, largest multiplier", QStringLiteral("999999999999999"), true},
    {"longest entry, largest multiplier, exponent overtyped", QStringLiteral("999999999999999"), true, true},
    {"garbage", QStringLiteral("?x!~%&*#@,;'abc")},
};

// Pages whose description itself shows an infinite value or a question mark for some entry, so the walk lets the
// text through there. Keyed by window name and page; add a line only with the reason the page draws it.
struct Allowed {
    const char* window;
    int page;
    const char* why;
};
const std::vector<Allowed> kAllowed = {
    {"OpAmpTheory", 6, "the common input's label asks \"(interference or noise?)\" in its own words"},
    {"DiodeTheory", 4, "a current of 0 is an open circuit: the forward resistance V / I shows as infinite"},
    {"AnalogueMeter", 0, "a full-scale current of 0 leaves the multiplier V / FSD - Ra infinite"},
    {"AnalogueMeter", 2, "a full-scale current of 0 leaves the multiplier V / FSD - Ra infinite"},
};

bool allowed(const QString& window, int page) {
    for (const Allowed& a : kAllowed)
        if (window == QLatin1String(a.window) && page == a.page) return true;
    return false;
}

bool suspicious(const QString& text) { return text.contains(QChar(0x221E)) || text.contains(u'?'); }

// Texts drawn on the page's picture and calculations box that show a non-finite or unformattable value.
QSet<QString> suspiciousTexts(forms::Form* f) {
    QSet<QString> out;
    for (const char* name : {"Picture1", "Calcbox"})
        if (auto* pic = f->control<picture::PictureBox>(QLatin1String(name)))
            for (const auto* op : pic->texts())
                if (suspicious(op->text)) out.insert(op->text);
    return out;
}

shell::TopicWindow* openPosition(int position) {
    bool blank = false;
    contents::CurrentPosition = position;
    vb::skip([&] { contents::Contents(position, blank); });
    if (blank) return nullptr;
    vb::skip([] { contents::setUpCurrentForm(); });
    auto* topic = dynamic_cast<shell::TopicWindow*>(shell::CurrentForm);
    if (!topic || dynamic_cast<shell::StubTopicWindow*>(topic)) return nullptr;
    return topic;
}

// Keys as the keyboard delivers them to the focused entry box, through its own filter.
void typeInto(QWidget* box, const QString& text) {
    for (QChar c : text) {
        const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
    }
}

// Clicks value button index and enters one value; false when the dialog did not open.
bool enter(shell::TopicWindow* topic, size_t index, const Entry& entry) {
    topic->SelectButton[index]->click();
    auto* dialog =
        dynamic_cast<values::InputForm*>(forms::FormRegistry::instance().existing(QStringLiteral("InputForm")));
    if (!dialog || !dialog->isLoaded() || !dialog->InputValue) return false;
    typeInto(dialog->InputValue, entry.typed);
    if (entry.largestMultiplier)
        for (int b = values::InputModel::kMultipliers - 1; b >= 0; --b)
            if (auto button = dialog->MultOption[size_t(b)]; button && !button->isHidden() && button->isEnabled()) {
                button->click();
                break;
            }
    if (entry.overtypeExponent && dialog->InputValue) {
        const QString shown = dialog->InputValue->text();
        const auto e = shown.indexOf(u'E', 0, Qt::CaseInsensitive);
        qsizetype digit = e < 0 ? -1 : e + 1;
        if (digit >= 0 && digit < shown.size() && (shown[digit] == u'+' || shown[digit] == u'-')) ++digit;
        if (digit >= 0 && digit < shown.size()) {
            // Typing stops at the entry's length, so the user pastes the digit over the selected one.
            dialog->InputValue->setSelection(int(digit), 1);
            QGuiApplication::clipboard()->setText(QStringLiteral("9"));
            QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            QCoreApplication::sendEvent(dialog->InputValue, &paste);
        }
    }
    if (dialog->isLoaded() && dialog->OK) dialog->OK->click();
    if (dialog->isLoaded() && dialog->Cancel) dialog->Cancel->click();
    return true;
}

// With no event loop running, the events the pages post (layout and update requests, deferred deletions of the
// controls of closed windows) pile up; every new post and every deleted widget then searches the whole queue, and
// a walk over hundreds of pages slows to a crawl. Deliver them as the walk goes, as the event loop would.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int runExtremeWalk(const QStringList& targets) {
    int findings = 0, pages = 0, entries = 0;
    for (const QString& target : targets) {
        bool ok = false;
        const int position = target.toInt(&ok);
        if (!ok) continue;
        shell::TopicWindow* topic = openPosition(position);
        if (!topic) continue;
        ++pages;
        const QString window = topic->name();
        const int page = topic->page();
        for (size_t i = 0; i < topic->SelectButton.size(); ++i) {
            for (const Entry& entry : kEntries) {
                // Each entry starts from the page as it opens, so one value's state never hides another's.
                topic = openPosition(position);
                if (!topic || i >= topic->SelectButton.size() || !topic->SelectButton[i] ||
                    topic->SelectButton[i]->isHidden())
                    break;
                const QSet<QString> before = suspiciousTexts(topic);
                if (!enter(topic, i, entry)) break;
                ++entries;
                settle();
                for (const QString& text : suspiciousTexts(topic)) {
                    if (before.contains(text) || allowed(window, page)) continue;
                    ++findings;
                    std::fprintf(stderr, "walk: %d %s page %d button %zu %s: drew \"%s\"\n", position,
                                 qPrintable(window), page, i, entry.name, qPrintable(text));
                }
            }
        }
        settle();
    }
    std::printf("walk: %d pages, %d entries, %d findings\n", pages, entries, findings);
    return findings;
}

}  // namespace pagedump
