// The bit-oriented instruction window of the PIC16F84: the format of a bit-oriented instruction word and the data
// sheets of BCF, BSF, BTFSC and BTFSS, executed on the window's own register model.
#pragma once

#include "topics/pic/PicInstructionModel.h"
#include "topics/pic/PicInstructionWindow.h"

namespace topics::pic {

class PICBitInstructions : public PicInstructionWindow {
    Q_OBJECT
public:
    PICBitInstructions();

    // The window's register model; it survives page choices and, apart from what the load sets, closing.
    BitRegisters Registers;

protected:
    void presetDefaults(int page) override;
    std::span<const kit::BoxInfo> formatSpots() const override;
    std::vector<OperandButton> operandButtons(int page) const override;
    std::optional<EntryMessage> enterOperand(int page, int index, const QString& entry) override;
    void pageWrites(int page) override;
    void drawInstructionPage(int page) override;
    // EXECUTE runs the page's instruction.
    void Trigger_Click(int index) override;
};

}  // namespace topics::pic
