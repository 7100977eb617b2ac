// The program-line entry window: one line typed or clicked together on its keys, handed over on OK.
#pragma once

#include "platform/forms/Form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <vector>

namespace editors {

class InputTextForm : public forms::Form {
    Q_OBJECT
public:
    InputTextForm();

    QPointer<QGroupBox> Input_Value_Box;
    QPointer<QLabel> Message;
    QPointer<QLineEdit> InputValue;
    QPointer<QLabel> Label1;
    QPointer<QCheckBox> Check1;
    std::vector<QPointer<QPushButton>> Digits;
    QPointer<QPushButton> OK;
    QPointer<QPushButton> Cancel;

    // Where a confirmed line goes; set by the window that opens this one.
    std::function<void(const QString& line)> handOver;

    void Digits_Click(int index);
    void OK_Click();
    void Cancel_Click();
    void AcceptLine();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload() override;

protected:
    void createControls(QWidget* client) override;

private:
    bool closing_ = false;
};

}  // namespace editors
