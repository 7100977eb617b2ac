// Logic gates 2: one gate to a page with the levels of its inputs and output, a truth table marking the row of the
// present inputs, and a second diagram that behaves as the gate (a switch circuit or an equivalent circuit).
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::digital {

class LogicGates2 : public kit::KitWindow {
    Q_OBJECT
public:
    LogicGates2();

    void TheoryButton() override;

    // Logic inputs A and B (true is logic 1).
    bool InputA = true;
    bool InputB = false;

    enum PageNumber {
        AndGatePage, OrGatePage, NotGatePage, NandGatePage, NorGatePage, ExclusiveOrGatePage, EquivalentOrGatePage,
        EquivalentNandGatePage
    };

    // The truth-table row of the present inputs, 1 to 4 (rows ordered by B, then A).
    int currentRow() const;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void TwoInputGatePage(int page);
    void NotGatePageDrawing();
};

}  // namespace topics::digital
