// Instruction set 2: compares of the index registers, memory steps, shifts and rotates, BIT, jumps and NOP.
#pragma once

#include "topics/micro/InstructionSetFrame.h"

namespace topics::micro {

class Instr_2 : public InstructionSetFrame {
    Q_OBJECT
public:
    Instr_2();
    void TheoryButton() override;

protected:
    void presetButtons() override;
    void drawInstructions() override;
    int hexDigitCount(int index) const override;
    void enterOperand(int index) override;
    int shownAtSetUp() const override { return 5; }
    void Trigger_Click(int index) override;
};

}  // namespace topics::micro
