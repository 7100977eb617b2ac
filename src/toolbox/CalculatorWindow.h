// The one toolbox calculator window: it builds, draws and runs any calculator from its description.
#pragma once

#include "platform/forms/Form.h"
#include "shell/ToolboxForm.h"
#include "toolbox/Calculator.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QScrollBar>

namespace forms {
class FormRegistry;
}

namespace toolbox {

class CalculatorWindow : public shell::ToolboxForm {
    Q_OBJECT
public:
    explicit CalculatorWindow(const Description& description);

    const Description& describedBy() const { return d_; }

    // Window variables: they outlive a close.
    int CalcOption = 0;
    bool ShowExample = true;
    std::vector<double> values;
    std::vector<QString> texts;  // as typed, beside values
    int count = 0;

    void Proc_1() override;
    void Form_Load() override;
    void Form_Activate() override;
    // The toolbar dispatcher's call for the topic notes: fills them from the description's notes, if it has any.
    Q_INVOKABLE void TheoryButton();

    // The handlers, public so tests and tools can run them as clicks would.
    void SelectOption_Click(int index);
    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void formatting_Click();
    void TestInput_Click();
    void Combo1_Click();
    // A choice in a selection-only list: stores its value and recomputes.
    void BandList_Click(int list);
    void VScroll1_Change();

    // Value buttons shown now: index, caption and the text of its label.
    struct Row {
        int index;
        QString caption, label;
    };
    std::vector<Row> valueRows() const;

    QPushButton* button(int index) const;
    forms::ValueLabel* label(int index) const;
    QLabel* resultCaption(int j) const;
    QLabel* resultValue(int j) const;
    const Option& option() const;
    Inputs inputs() const;

protected:
    void createOwnControls(QWidget* client) override;

private:
    void setUp(int option);
    void drawPicture(const QString& heading, const std::vector<Item>& items);
    void tapUpdate();
    void showCountRows();
    void fillBandLists(const Option& opt);
    const RowUse* rowUse(int button) const;

    const Description& d_;
    std::vector<Item> dividerItems() const;
};

// Registers every calculator of this area by its window name.
void registerToolboxWindows(forms::FormRegistry& registry);

}  // namespace toolbox
