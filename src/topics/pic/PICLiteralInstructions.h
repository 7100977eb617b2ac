// The literal and control instruction window of the PIC16F84: the formats of the literal and address instruction
// words and the data sheets of the thirteen literal and control instructions, executed on the window's register
// model and on the program counter and return stack shared with the other processor windows.
#pragma once

#include "topics/pic/PicInstructionWindow.h"
#include "topics/pic/PicLiteralModel.h"

namespace topics::pic {

class PICLiteralInstructions : public PicInstructionWindow {
    Q_OBJECT
public:
    PICLiteralInstructions();

    // The window's register model; the load sets it, page choices keep it.
    LiteralRegisters Registers;

protected:
    void presetDefaults(int page) override;
    std::span<const kit::BoxInfo> formatSpots() const override;
    std::vector<OperandButton> operandButtons(int page) const override;
    std::optional<EntryMessage> enterOperand(int page, int index, const QString& entry) override;
    void pageWrites(int page) override;
    void drawInstructionPage(int page) override;
    // Every value button clears the time-out and power-down bits before the entry opens.
    void SelectButton_Click(int index) override;
    // EXECUTE runs the page's instruction.
    void Trigger_Click(int index) override;
};

}  // namespace topics::pic
