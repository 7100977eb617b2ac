// The value-entry dialog's window: its controls in their design places, and the handlers over the model.
#include "values/InputForm.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/MsgBoxWatch.h"
#include "platform/vb/Vb.h"
#include "values/ValueEntry.h"

#include <QApplication>
#include <QKeyEvent>

namespace values {

using forms::twipsToPixels;

namespace {

constexpr int kClientWidth = 5730, kClientHeight = 3495;  // twips

QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QFont arial(double points, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Keeps the hourglass up for the nested recomputation and always takes it down again.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The entry box: character keys pass the kind's filter before the box applies them.
class EntryBox : public QLineEdit {
public:
    EntryBox(InputForm* form, QWidget* parent) : QLineEdit(parent), form_(form) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        vb::guarded([&] { handleKey(event); });
    }

private:
    void handleKey(QKeyEvent* event) {
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            // Shortcuts (paste, undo) edit the entry; the edit filter keeps what the kind accepts.
            QLineEdit::keyPressEvent(event);
            return;
        }
        QChar c;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            c = QChar('\r');
        else if (event->key() == Qt::Key_Backspace)
            c = QChar('\b');
        else if (event->key() == Qt::Key_Escape) {
            form_->Cancel_Click();
            return;
        } else if (event->text().size() == 1 && event->text()[0].isPrint())
            c = event->text()[0];
        if (c.isNull()) {
            // Caret keys and the delete key: the box edits and the entry is still the value.
            QLineEdit::keyPressEvent(event);
            return;
        }
        const InputModel::KeyOutcome outcome = form_->model_.keyPress(c);
        switch (outcome.action) {
            case InputModel::KeyAction::Enter:
                form_->AcceptValue();
                return;
            case InputModel::KeyAction::Discard:
                form_->syncView();
                event->accept();
                return;
            case InputModel::KeyAction::Backspace:
                form_->syncView();
                QLineEdit::keyPressEvent(event);
                return;
            case InputModel::KeyAction::Insert: {
                form_->syncView();
                if (text().size() - selectedText().size() >= form_->model_.maxLength()) return;
                QKeyEvent converted(QEvent::KeyPress, event->key(), Qt::NoModifier, QString(outcome.insert));
                QLineEdit::keyPressEvent(&converted);
                return;
            }
        }
    }

    InputForm* form_;
};

InputForm::InputForm()
    : forms::Form(QStringLiteral("InputForm"), forms::FormKind::Tool, kClientWidth + forms::pixelsToTwips(kFrameWidth),
                  kClientHeight + forms::pixelsToTwips(kFrameHeight)) {
    setCaption(QStringLiteral("Parameters."));
    move(8490, 4380);
}

void InputForm::createControls(QWidget* client) {
    client->setFont(arial(8.25));
    Input_Value_Box = new QGroupBox(client);
    Input_Value_Box->setObjectName(QStringLiteral("Input_Value_Box"));
    Input_Value_Box->setGeometry(twipsRect(120, 0, 5535, 3375));
    QWidget* box = Input_Value_Box;

    Message = new QLabel(box);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setGeometry(twipsRect(480, 240, 2295, 375));
    Message->setWordWrap(true);

    Heading = new QLabel(box);
    Heading->setObjectName(QStringLiteral("Heading"));
    Heading->setGeometry(twipsRect(2880, 360, 1935, 255));
    Heading->setAlignment(Qt::AlignCenter);
    Heading->setStyleSheet(QStringLiteral("color: #FFFF00; background-color: #0000FF;"));

    for (int k = 0; k < InputModel::kKeyCount; ++k) {
        int left = 0, top = 0, width = 255;
        if (k <= 9) {
            left = 120 + 360 * k;
            top = 720;
        } else if (k <= 23) {
            left = 120 + 360 * (k - 10) + (k >= 19 ? 360 : 0);  // "Delete" is wider and takes two places
            top = 1080;
            if (k == InputModel::kDeleteKey) width = 615;
        } else {
            left = 120 + 360 * (k - 24);
            top = 1440;
        }
        auto* b = new QPushButton(InputModel::keyCaption(k), box);
        b->setObjectName(forms::arrayName(QStringLiteral("Digits"), k));
        b->setGeometry(twipsRect(left, top, width, 255));
        // Reachable with Tab; a click leaves the focus in the entry box, where typing goes on.
        b->setFocusPolicy(Qt::TabFocus);
        QObject::connect(b, &QPushButton::clicked, b, [this, k] { vb::guarded([&] { Digits_Click(k); }); });
        Digits[size_t(k)] = b;
    }

    Label1 = new QLabel(QStringLiteral("Actual Value"), box);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(360, 1800, 735, 375));
    Label1->setWordWrap(true);

    auto* entry = new EntryBox(this, box);
    entry->setObjectName(QStringLiteral("ActualValue"));
    entry->setGeometry(twipsRect(1200, 1800, 1935, 375));
    entry->setFont(arial(9, true));
    QObject::connect(entry, &QLineEdit::textEdited, entry,
                     [this](const QString& text) { vb::guarded([&] { entryEdited(text); }); });
    InputValue = entry;

    Label2 = new QLabel(QStringLiteral("Formatted Value"), box);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(360, 2280, 735, 375));
    Label2->setWordWrap(true);

    OutputValue = new QLabel(box);
    OutputValue->setObjectName(QStringLiteral("OutputValue"));
    OutputValue->setGeometry(twipsRect(1200, 2280, 1935, 375));
    OutputValue->setFont(arial(9, true));
    OutputValue->setAlignment(Qt::AlignCenter);
    OutputValue->setStyleSheet(QStringLiteral("color: #FFFFFF; background-color: #FF0000;"));

    for (int m = 0; m < InputModel::kMultipliers; ++m) {
        auto* b = new QPushButton(QStringLiteral("Command1"), box);
        b->setObjectName(forms::arrayName(QStringLiteral("MultOption"), m + 1));
        b->setGeometry(twipsRect(3240, 1800 + 480 * m, 2175, 375));
        b->setFocusPolicy(Qt::TabFocus);
        QObject::connect(b, &QPushButton::clicked, b, [this, m] { vb::guarded([&] { MultOption_Click(m + 1); }); });
        MultOption[size_t(m)] = b;
    }

    Cancel = new QPushButton(QStringLiteral("Cancel"), box);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setGeometry(twipsRect(240, 2760, 855, 375));
    Cancel->setFont(arial(9));
    QObject::connect(Cancel, &QPushButton::clicked, Cancel, [this] { vb::guarded([&] { Cancel_Click(); }); });

    OK = new QPushButton(QStringLiteral("OK"), box);
    OK->setObjectName(QStringLiteral("OKButton"));
    OK->setGeometry(twipsRect(1200, 2760, 1935, 375));
    OK->setFont(arial(9));
    QObject::connect(OK, &QPushButton::clicked, OK, [this] { vb::guarded([&] { OK_Click(); }); });
}

void InputForm::Form_Load() {
    closing_ = false;
    closingByOk_ = false;
    accepting_ = false;
    model_.open({}, {});
    syncView();
    if (onLoad) onLoad();
}

void InputForm::openFor(const QString& frameCaption, const QString& kind) {
    load();
    if (!isLoaded()) return;
    model_.open(frameCaption, kind);
    syncView();
    show();
    focusEntry();
}

void InputForm::Form_Activate() {
    bringToFront();
    model_.activate();
    syncView();
}

void InputForm::Form_Deactivate() {
    // Its own message box, the windows OK redraws and its own unloading all take the activation away: none of
    // them is the user leaving the dialog.
    if (accepting_ || closing_ || forms::msgBoxShowing()) return;
    InputLatch = true;
    unload();
}

void InputForm::Form_Unload() {
    closing_ = true;
    if (!closingByOk_) InputLatch = true;
    // A label emptied for the entry gets its value back when nothing was written; quietly, so nothing recomputes.
    if (CurrentInputLabel) {
        const bool latch = InputLatch;
        InputLatch = true;
        CurrentInputLabel->restoreAfterUnwrittenEntry();
        InputLatch = latch;
    }
    if (onUnload) onUnload();
}

void InputForm::Cancel_Click() {
    InputLatch = true;
    unload();
}

void InputForm::pullEntry() {
    if (InputValue && InputValue->text() != model_.entry()) model_.entryEdited(InputValue->text());
}

QString InputForm::entryText() {
    if (!isLoaded()) return {};
    pullEntry();
    return model_.entry();
}

void InputForm::Digits_Click(int key) {
    pullEntry();
    model_.pressKey(key);
    syncView();
    if (model_.multipliersEnabled()) focusEntry();
}

void InputForm::MultOption_Click(int button) {
    pullEntry();
    model_.pressMultiplier(button);
    syncView();
}

void InputForm::entryEdited(const QString& text) {
    const QString kept = model_.acceptEdit(model_.entry(), text);
    if (kept != text && InputValue) {
        const int caret = InputValue->cursorPosition() - int(text.size() - kept.size());
        InputValue->setText(kept);
        InputValue->setCursorPosition(std::max(0, caret));
    }
    model_.entryEdited(kept);
    syncView();
}

void InputForm::AcceptValue() {
    if (accepting_ || !isLoaded()) return;
    pullEntry();
    const InputModel::Acceptance plan = model_.accept();
    if (!plan.write) {
        closingByOk_ = true;
        unload();
        return;
    }
    accepting_ = true;
    {
        WaitCursor wait;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{accepting_};
        model_.setEntry(plan.entry);
        if (InputValue) InputValue->setText(plan.entry);
        // The owner's change handler runs inside this call and reads the entry while the dialog is still open.
        // The correction note waits for it: a limit of the owner's own that moves or refuses the value tells the
        // user where the entry ends, and then that is the one message of this entry; any other box the owner
        // shows comes after the note.
        bool noteDue = !plan.message.isEmpty();
        const auto showNote = [&] {
            noteDue = false;
            vb::skip([&] { forms::MsgBox(plan.message, forms::vbOKOnly, inputChangedTitle()); });
        };
        if (noteDue)
            forms::beforeNextMsgBox([&](const QString& title) {
                if (title == inputChangedTitle() || title == QLatin1String("Input range limited."))
                    noteDue = false;
                else
                    showNote();
            });
        QPointer<forms::ValueLabel> label = CurrentInputLabel;
        if (label) vb::skip([&] { label->setCaptionAndNotify(plan.label); });
        forms::beforeNextMsgBox({});
        if (noteDue) showNote();
    }
    closingByOk_ = true;
    unload();
}

void InputForm::focusEntry() {
    if (InputValue) InputValue->setFocus();
}

void InputForm::syncView() {
    if (!isLoaded()) return;
    if (Input_Value_Box) Input_Value_Box->setTitle(model_.frameCaption());
    if (Heading) Heading->setText(model_.heading());
    if (Message) Message->setText(model_.hint());
    if (InputValue && InputValue->text() != model_.entry()) InputValue->setText(model_.entry());
    if (OutputValue) OutputValue->setText(model_.formatted());
    for (int m = 0; m < InputModel::kMultipliers; ++m) {
        QPushButton* b = MultOption[size_t(m)];
        if (!b) continue;
        b->setText(model_.multiplierCaption(m + 1));
        b->setVisible(model_.multiplierVisible(m + 1));
        b->setEnabled(model_.multipliersEnabled());
    }
    for (int k = 0; k < InputModel::kKeyCount; ++k)
        if (QPushButton* b = Digits[size_t(k)]) b->setEnabled(model_.keyEnabled(k));
}

}  // namespace values
