// Memory addressing: four latches selected by a 2-to-4 line decoder and read or written through a control decoder,
// and a CPU whose address lines A10 and A11 choose the chip its other lines address.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::micro {

class MemoryAddressing : public kit::KitWindow {
    Q_OBJECT
public:
    MemoryAddressing();

    void TheoryButton() override;
    // Everything on the chip-select page that depends on the address, drawn over the page.
    void CPUselectaddress();

    // The memory-cell page's lines, each 0 or -1 (logic 1): address lines, R/W (logic 1 write) and chip enable.
    int16_t LevelA0 = 0, LevelA1 = 0, LevelRW = 0, LevelCE = 0;
    // The chip-select page's address as entered, capped at FFF.
    QString HexAddress = QStringLiteral("07B0");

    enum PageNumber { CellAddressing, ChipSelect };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;
    void InputLabel_Change(int index) override;

private:
    void DrawCellAddressingPage();
    void DrawChipSelectPage();
    void ShowAddressDecode();
    void ShowControlDecode();
};

}  // namespace topics::micro
