// The addressing-modes window: one page per addressing mode, worked by hand on the processor model.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QString>

namespace topics::micro {

class AddressingModes : public kit::KitWindow {
    Q_OBJECT
public:
    AddressingModes();

    void TheoryButton() override;

    // The window's own values; they survive set-ups and closing.
    bool IndexIsX = false;
    int DisplacementByte = 0;
    QString ZeroPageBase;
    bool PushStarted = false;
    // The absolute-indexed page's base address: MemoryAddress at its set-up, then each address entered.
    int BaseAddress = 123;

protected:
    std::span<const kit::Page> pages() const override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;
    void Trigger_Click(int index) override;

private:
    void startPage(int page);
    void drawDescription(int page);
    void DrawImmediateMode();
    void DrawImpliedMode();
    void DrawAbsoluteMode();
    void DrawRelativeMode();
    void DrawZeroPageMode();
    void DrawAbsoluteIndexedMode();
    void DrawZeroPageIndexedMode();
    void DrawIndirectMode();
    void DrawIndexedIndirectMode();
    void DrawIndirectIndexedMode();
    void DrawStatusBitLegend(int x, int y);
    // An address entry: the entered address becomes MemoryAddress, or the user is told it lies beyond memory.
    bool addressEntry(int index);
    // The label's text when its value dialog opened: a byte entry the register cannot hold goes back to it.
    QString shownBeforeEntry_;
};

}  // namespace topics::micro
