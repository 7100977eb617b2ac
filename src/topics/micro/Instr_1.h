// Instruction set 1: loads, stores, arithmetic, logic and compare of the accumulator and index registers.
#pragma once

#include "topics/micro/InstructionSetFrame.h"

namespace topics::micro {

class Instr_1 : public CatalogueSetFrame {
    Q_OBJECT
public:
    Instr_1();
    void TheoryButton() override;

protected:
    void enterFirstOperand() override;
    bool zeroPageIndexedByY() const override;
    QString exampleText(int mode) const override;
};

}  // namespace topics::micro
