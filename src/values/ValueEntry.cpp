// The value-entry state shared by value buttons, value labels and the dialog, and the procedures over it.
#include "values/ValueEntry.h"

#include "platform/vb/Vb.h"
#include "values/InputForm.h"

#include <QAbstractButton>

namespace values {

QPointer<forms::ValueLabel> CurrentInputLabel;
QString CurrentInputKind;
bool InputLatch = false;
int LastInputIndex = 0;

namespace {

const QString kInputFormName = QStringLiteral("InputForm");

std::function<void()>& loadHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& unloadHook() {
    static std::function<void()> hook;
    return hook;
}

InputForm* inputForm() {
    auto& registry = forms::FormRegistry::instance();
    auto* form = dynamic_cast<InputForm*>(registry.form(kInputFormName));
    if (!form && !registry.existing(kInputFormName)) {
        registerValueEntryWindows(registry);
        form = dynamic_cast<InputForm*>(registry.form(kInputFormName));
    }
    return form;
}

InputForm* openInputForm() {
    auto* form = dynamic_cast<InputForm*>(forms::FormRegistry::instance().existing(kInputFormName));
    return form && form->isLoaded() ? form : nullptr;
}

// The window a value label sits in.
forms::Form* formOf(const QWidget* widget) {
    auto& registry = forms::FormRegistry::instance();
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (forms::Form* f = registry.formOfWidget(w)) return f;
    return nullptr;
}

void setControlVisible(forms::Form* window, const QString& name, int index, bool visible) {
    if (auto* w = qobject_cast<QWidget*>(window->findControl(forms::arrayName(name, index)))) w->setVisible(visible);
}

// The kind the last opening put into the dialog's heading; before any opening, the current kind.
QString headingKind() {
    auto* form = dynamic_cast<InputForm*>(forms::FormRegistry::instance().existing(kInputFormName));
    if (form && !form->model().heading().isEmpty()) return form->model().heading();
    return CurrentInputKind;
}

}  // namespace

void ShowInputs(forms::Form* window, int count) {
    if (window) {
        for (int i = 0; i < count; ++i) {
            setControlVisible(window, QStringLiteral("SelectButton"), i, false);
            setControlVisible(window, QStringLiteral("InputLabel"), i, false);
        }
        for (int i = 0; i <= LastInputIndex; ++i) {
            setControlVisible(window, QStringLiteral("SelectButton"), i, true);
            setControlVisible(window, QStringLiteral("InputLabel"), i, true);
        }
    }
    LastInputIndex = 0;
}

void OpenInputForm(const QString& kind, int index) {
    QString caption;
    if (forms::Form* owner = formOf(CurrentInputLabel.data()))
        if (auto* button = owner->control<QAbstractButton>(forms::arrayName(QStringLiteral("SelectButton"), index)))
            caption = button->text();
    OpenInputFormCaptioned(caption, kind);
}

void OpenInputFormCaptioned(const QString& frameCaption, const QString& kind) {
    if (InputForm* form = inputForm()) form->openFor(frameCaption, kind);
}

QString InputValueText() {
    InputForm* form = openInputForm();
    return form ? form->entryText() : QString();
}

double InputValueNumber() {
    return vb::Val(InputValueText());
}

bool InputFormOpen() {
    return openInputForm() != nullptr;
}

InputTarget currentInputTarget() {
    InputTarget target;
    target.setInputLatch = [] { InputLatch = true; };
    target.setCaption = [](const QString& text) {
        if (CurrentInputLabel) CurrentInputLabel->setCaption(text);
    };
    return target;
}

void LimitInput(double& value, double limit, int mode) {
    LimitInput(value, limit, mode, headingKind(), currentInputTarget());
}

void LimitInput(int16_t& value, double limit, int mode) {
    LimitInput(value, limit, mode, headingKind(), currentInputTarget());
}

void registerValueEntryWindows(forms::FormRegistry& registry) {
    registry.registerForm(kInputFormName, [] {
        auto form = std::make_unique<InputForm>();
        form->onLoad = [] {
            if (loadHook()) loadHook()();
        };
        form->onUnload = [] {
            if (unloadHook()) unloadHook()();
        };
        return form;
    });
}

void setInputFormLoadHooks(std::function<void()> onLoad, std::function<void()> onUnload) {
    loadHook() = std::move(onLoad);
    unloadHook() = std::move(onUnload);
}

void resetValueEntry() {
    CurrentInputLabel = nullptr;
    CurrentInputKind.clear();
    InputLatch = false;
    LastInputIndex = 0;
}

}  // namespace values
