// The PIC16F84 hardware window: nineteen pages on the chip's memory, registers, ports, oscillators and pins,
// drawn from the window's own register model.
#pragma once

#include "topics/kit/TopicKit.h"
#include "topics/pic/PicRegisterModel.h"

namespace topics::pic {

class PIC16F84Hardware : public kit::KitWindow {
    Q_OBJECT
public:
    PIC16F84Hardware();

    void TheoryButton() override;
    // The top-of-stack box of the program-memory page.
    void PICstackpointer();
    // The drawing of the page of other features.
    void sub17();
    // A press on the picture: the hot-spot rows of the page on show, or the register cells of the data-memory
    // page (PIC16F84HardwareSpots.cpp).
    void Picture1_MouseDown(int button, int shift, double x, double y) override;
    // The register cell of the data-memory page whose panel the page shows (-1: none); cleared by the page's
    // set-up, replaced by a press on another cell.
    int SelectedRegister = -1;

    // The window's register model; it survives set-ups and closing.
    Pic84Registers Registers;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;
    void Trigger_Click(int index) override;

private:
    void DrawBlockDiagramPage();
    void DrawBlockDiagramBuses();
    void DrawProgramMemoryPage();
    void DrawStackTable();
    void DrawProgramMemoryMap();
    void DrawDataMemoryPage();
    void DrawRegisterMapCell(int x, int y, int fillColour, int textColour, const QString& name);
    // Tests register cell `cell` of the data-memory page against a press; a hit selects it. Returns the hit.
    bool ShowRegisterPanel(int cell, double clickX, double clickY);
    // The panel of the selected register, drawn by the data-memory page.
    void DrawSelectedRegisterPanel();
    void DrawAddressingPage();
    void DrawBank0Table(int fillColour);
    void DrawBank1Table(int fillColour);
    void drawBankTable(int bank, int fillColour);
    void DrawIndirectField();
    void showFileInUse();
    // The STATUS, OPTION and INTCON pages, one drawing for the three.
    void DrawBitRegisterPage(int member);
    void DrawProgramCounterPage();
    // The port, prescaler, EEPROM and oscillator pages (PIC16F84HardwarePorts.cpp).
    void DrawPortPage(int page);
    void DrawPrescalerPage();
    void DrawEepromPage();
    void DrawCrystalOscillatorPage();
    void DrawRcOscillatorPage();
    void DrawCrystalSelection();
    void DrawEepromTable();
    void DrawConfigurationFusesPage();
    void DrawPinDiagramPage();
};

}  // namespace topics::pic
