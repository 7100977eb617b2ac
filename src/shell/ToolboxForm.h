// The base of the toolbox calculators: a fixed-width child window with a diagram area and a test-example box.
#pragma once

#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace shell {

class ToolboxForm : public forms::Form {
    Q_OBJECT
public:
    ToolboxForm(const QString& name, int designHeightTwips = 6000);

    // Computes the chosen calculation and shows the results.
    virtual void Proc_1() = 0;

    QPointer<picture::PictureBox> Picture1;
    QPointer<QPushButton> TestInput;
    QPointer<QLabel> TestInputBox;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

protected:
    void createControls(QWidget* client) override;
    virtual void createOwnControls(QWidget* client) {}
    // Sets the calculator up for its first calculation.
    virtual void setUpFirstCalculation() {}
    // The worked test example of the chosen calculation.
    QString testExample;

private:
    bool showingTest_ = false;
};

}  // namespace shell
