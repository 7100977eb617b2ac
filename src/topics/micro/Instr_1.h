// Instruction set 1: loads, stores, arithmetic, logic and compare of the accumulator and index registers.
#pragma once

#include "topics/micro/InstructionSetFrame.h"

namespace topics::micro {

class Instr_1 : public InstructionSetFrame {
    Q_OBJECT
public:
    Instr_1();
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
