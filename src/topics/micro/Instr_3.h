// Instruction set 3: branches, flag instructions, BRK, index steps, RTI, stack, RTS and register transfers.
#pragma once

#include "topics/micro/InstructionSetFrame.h"

#include <array>

namespace topics::micro {

class Instr_3 : public InstructionSetFrame {
    Q_OBJECT
public:
    Instr_3();
    void TheoryButton() override;
    void Form_Load() override;

    // The rows of a page whose rows are separate instructions, 1 to 8 (0 unused); the set-up empties them.
    std::array<QString, 9> RowMnemonics, RowDescriptions, RowOpcodes;

protected:
    void presetButtons() override;
    void drawInstructions() override;
    int hexDigitCount(int index) const override;
    void enterOperand(int index) override;
    int shownAtSetUp() const override { return 3; }
    bool showsStack() const override;
    // The strip under the table is the page's example, whatever row the table has selected.
    QString exampleText(int mode) const override;
    void Trigger_Click(int index) override;
    void Picture1_MouseDown(int button, int shift, double x, double y) override;

private:
    // The branch page's instruction, its opcode and displacement, into memory where the page executes it.
    void placeSelectedBranch();
    void drawGroupPage();
    void drawSingleInstructionPage();
    // The instruction table of a page of several instructions, from the row tables.
    int oddinst();
    void ShowPageExample(int page);
    // The flag or break button's action for the selected row.
    void resetAction();
    // At a page or row choice, the page's flags.
    void presetRowFlags();
    // The flag button's caption for the selected row's flag as it stands: "Set Carry" or "Reset Carry".
    void showFlagButton();
};

}  // namespace topics::micro
