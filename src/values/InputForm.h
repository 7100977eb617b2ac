// The modeless value-entry dialog: keypad, entry, formatted value and multipliers over an InputModel.
#pragma once

#include "platform/forms/Form.h"
#include "values/InputModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <functional>

namespace values {

class InputForm : public forms::Form {
    Q_OBJECT
public:
    InputForm();

    // Loads if needed, then captions the frame, sets the kind, clears the entry, shows and focuses it.
    void openFor(const QString& frameCaption, const QString& kind);

    const InputModel& model() const { return model_; }
    // The entry while loaded, else "".
    QString entryText();

    // Run on load and unload, for the count of loaded shell windows.
    std::function<void()> onLoad, onUnload;

    // Controls; null while unloaded.
    QPointer<QGroupBox> Input_Value_Box;
    QPointer<QLabel> Message;
    QPointer<QLabel> Heading;
    std::array<QPointer<QPushButton>, InputModel::kKeyCount> Digits;
    QPointer<QLabel> Label1, Label2;
    QPointer<QLineEdit> InputValue;  // object name "ActualValue"
    QPointer<QLabel> OutputValue;
    std::array<QPointer<QPushButton>, InputModel::kMultipliers> MultOption;  // buttons 1 to 3 at 0 to 2
    QPointer<QPushButton> Cancel;
    QPointer<QPushButton> OK;  // object name "OKButton"

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload() override;

    // The handlers, public so tests can run them as clicks would.
    void MultOption_Click(int button);
    void OK_Click() { AcceptValue(); }
    void Cancel_Click();
    void Digits_Click(int key);
    // OK, or Enter in the entry.
    void AcceptValue();

protected:
    void createControls(QWidget* client) override;

private:
    friend class EntryBox;
    void syncView();
    void entryEdited(const QString& text);
    void focusEntry();
    // Takes into the model an entry text set from outside the box's own editing.
    void pullEntry();

    InputModel model_;
    bool accepting_ = false;  // OK is running: nothing may close the dialog under it
    bool closingByOk_ = false;
    bool closing_ = false;  // unloading: the deactivation that unloading causes must not close it again
};

}  // namespace values
