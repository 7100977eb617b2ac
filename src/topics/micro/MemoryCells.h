// Memory cells: the transistor switch, the multi-emitter transistor, the sense amplifier and the bipolar cell.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QString>

namespace topics::micro {

// A multi-emitter transistor conducts while any emitter is at 0 V.
constexpr bool conducts(bool emitter1High, bool emitter2High) {
    return !(emitter1High && emitter2High);
}
// The y of the table row of states that matches the two emitters.
constexpr int stateRowY(bool emitter1High, bool emitter2High) {
    if (emitter1High) return emitter2High ? 100 : 86;
    return emitter2High ? 72 : 58;
}
// The bit a bipolar cell holds: a write with Select enabled stores the bit line's level; a read, or a disabled
// cell, keeps the bit it held.
constexpr bool storedBit(bool stored, bool selectEnabled, bool bitlineHigh, bool writeMode) {
    return selectEnabled && writeMode ? bitlineHigh : stored;
}
// The bit line's level: a read of a selected cell puts the cell's bit on it; otherwise it is the level driven
// onto it.
constexpr bool bitlineLevel(bool stored, bool selectEnabled, bool bitlineHigh, bool writeMode) {
    return selectEnabled && !writeMode ? stored : bitlineHigh;
}
// The cell's message line for the bit line level, Select and the operation.
QString cellMessage(bool bitlineHigh, bool selectEnabled, bool writeMode);

class MemoryCells : public kit::KitWindow {
    Q_OBJECT
public:
    MemoryCells();

    void TheoryButton() override;
    void Trigger_Click(int index) override;
    // A small NAND gate whose output bubble is at (x + 20, y).
    void smallNAND(int x, int y);

    bool Emitter1High = true;
    bool Emitter2High = false;
    bool BitlineHigh = true;
    // Write mode, Select enabled, the stored bit (True: T1 ON and T2 OFF).
    bool CellState[3] = {false, false, false};

    enum PageNumber { TransistorSwitch, MultiEmitter, SenseAmplifier, BipolarCell };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;

private:
    void DrawTransistorSwitch();
    void DrawMultiEmitter();
    void DrawSenseAmplifier();
    void DrawBipolarCell();
    void showAmplifierMode();
    void ShowCellWrite();
    void ShowCellRead();
    void showCellMode();
    void setCaption(int index, const QString& caption);
};

}  // namespace topics::micro
