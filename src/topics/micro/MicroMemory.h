// Microprocessor memory: a diode-matrix read-only memory of four 4-bit rows, and a random-access memory of four
// 4-bit words written and read through a 2-to-4 line decoder.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QString>
#include <array>

namespace topics::micro {

// The row the 2-to-4 line decoder selects for the address inputs: 2 × A1 + A0.
constexpr int selectedRow(bool a0, bool a1) {
    return (a1 ? 2 : 0) + (a0 ? 1 : 0);
}
// A RAM word as it is stored: the entry padded on the left with "0" to four characters, or its last four.
QString ramWordOf(const QString& entry);
// The data lines D0 to D3 of a stored word (its last character is D0): a character counts as 1 when its numeric
// value is not 0.
std::array<bool, 4> ramBits(const QString& word);

class MicroMemory : public kit::KitWindow {
    Q_OBJECT
public:
    MicroMemory();

    void TheoryButton() override;
    void Trigger_Click(int index) override;

    // A bit line's pull-down resistor from (x, y).
    void VertmemR(int x, int y, const QString& name);
    // The address levels, the selected row, the value button's caption and the decoder outputs.
    void SelectRow();
    // The selected ROM row at the data outputs.
    void OutputRomCell();
    // New random contents in every ROM cell, drawn.
    void ProgramRom();
    void RamCell(int x, int y);
    // Bits 0 to 3 of the selected row of a table of bit texts, on the data-line boxes.
    void ReadRamCell(const std::array<std::array<QString, 5>, 5>& bits);
    // The selected row's stored word on the data lines and in the row's cells.
    void WriteRamCell();

    bool AddressA0 = false;
    bool AddressA1 = false;
    // The RAM's R/W line: true reads (logic 1), false writes.
    bool ReadMode = false;
    int SelectedRow = 0;
    // ROM contents by (bit, row): "1" an intact diode, "0" an open one.
    std::array<std::array<QString, 5>, 5> RomData{};
    std::array<QString, 5> RamWord{};

    enum PageNumber { ReadOnly, RandomAccess };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;

private:
    void DrawRomPage();
    void DrawRamPage();
    int RandomRomBit();
    void BitBox(int x, int y, int colour, bool level);
    void drawRomCell(int bit, int row);
    void showReadMode();
    void showModeMarks();
    void enableEntry();

    // What the RAM page shows beyond its first drawing, so that a redraw shows it again: the rows whose words have
    // been shown in their cells, whether the data lines show a word, whether the R/W level has been shown.
    std::array<bool, 4> rowShown_{};
    bool dataShown_ = false;
    bool modeShown_ = false;
};

}  // namespace topics::micro
