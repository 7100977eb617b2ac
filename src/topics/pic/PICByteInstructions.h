// The byte-oriented instruction window of the PIC16F84: the format of a byte-oriented instruction word and one
// data-sheet page for each of the eighteen instructions, executed on the window's own register model.
#pragma once

#include "topics/pic/PicInstructionModel.h"
#include "topics/pic/PicInstructionWindow.h"

namespace topics::pic {

class PICByteInstructions : public PicInstructionWindow {
    Q_OBJECT
public:
    PICByteInstructions();

    // The window's register model; it survives page choices and, apart from what the load sets, closing.
    ByteRegisters Registers;

protected:
    void presetDefaults(int page) override;
    std::span<const kit::BoxInfo> formatSpots() const override;
    std::vector<OperandButton> operandButtons(int page) const override;
    std::optional<EntryMessage> enterOperand(int page, int index, const QString& entry) override;
    void pageWrites(int page) override;
    void setUpInstructionPage(int page) override;
    void drawInstructionPage(int page) override;
    // EXECUTE runs the page's instruction; the d button switches the destination.
    void Trigger_Click(int index) override;

private:
    // The d button's caption names the destination in force.
    void captionDestinationButton();
};

}  // namespace topics::pic
