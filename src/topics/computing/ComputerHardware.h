// The computer hardware window: keyboard codes, the mouse, colour mixing, a flat-panel scan, video memory, disk
// drives, a CD-ROM track and serial and parallel data transfer.
#pragma once

#include "topics/computing/HardwareWork.h"
#include "topics/kit/TopicKit.h"

#include <QPointer>
#include <QSlider>
#include <array>
#include <cstdint>
#include <vector>

namespace forms {
class Timer;
}

namespace topics::computing {

class ComputerHardware : public kit::KitWindow {
    Q_OBJECT
public:
    ComputerHardware();

    void TheoryButton() override;
    void Picture1_KeyPress(int keyAscii) override;
    void Timer1_Timer();
    void Timer2_Timer();
    void Slider1_Change(int index);

    QPointer<forms::Timer> Timer1;
    QPointer<forms::Timer> Timer2;
    std::array<QPointer<QSlider>, 3> Slider1;

    // Page 1: 0 after "Rotate left", 1 after "Rotate right".
    int16_t WheelDirection = 1;
    // Page 3: the pixel the scan wrote last.
    int16_t ScanColumn = 90;
    int16_t ScanRow = 80;
    // Page 5: the shade 1 to 7.
    int ShadeColour = 7;
    // Page 7, restored by every set-up.
    double RotationSpeed = 2400;
    double SeekTime = 0.05;
    double Surfaces = 10;
    double Sectors = 8;
    double Tracks = 200;
    double BytesPerSector = 512;
    // Page 8: kept for the run.
    Track TrackLevels{};
    // Page 0: the key table (entries 1 to 7, the newest in 7) and the VDU's cursor.
    bool VduResetPending = true;
    std::array<int16_t, 10> KeyHistory{};
    int16_t VduColumn = 0;
    int16_t VduRow = 0;
    // Pages 9 and 10: the key drawn, A when the page is chosen.
    int SerialKey = 65;

    DiskValues diskValues() const;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void DrawCharacterCodesPage();
    void DrawMouseSignalsPage();
    void DrawColourMixingPage();
    void DrawFlatPanelPage();
    void DrawGraphicsAdaptorPage();
    void DrawIntensityLevelsPage();
    void DrawColourMonitorPage();
    void DrawDiskDrivePage();
    void DrawCdRomPage();
    void DrawSerialPortPage();
    void DrawSerialParallelPage();

    void DrawVduMonitor(int x, int y);
    // Page 0's key parts: the code above the interface line, the key table and the VDU text.
    void drawKeyParts();
    // Page 1's wheel in the state the triggers leave it.
    void drawTurnedWheel();
    void drawWheelSlots(int first, int step, int yellowSlot);
    // Page 3: one pixel of the scan, and the counters of the position.
    void drawScanPixel(ScanPosition p);
    void drawScanCounters(ScanPosition p);
    // Page 8: the picture of the current track.
    void drawCdRomFrame();
    void drawDiskCalculation(const DiskResults& r);
    // Page 4 to 6: new random bits for the page about to draw.
    void drawNewMemory(int page);

    // Page 1: the wheel as the triggers left it, until the next set-up.
    bool wheelTurned_ = false;
    // The key parts of page 0 since its set-up or "Clear Screen": shown at all, the last code, the VDU characters.
    bool keysShown_ = false;
    int lastKey_ = 0;
    struct VduCharacter {
        int16_t column, row, code;
    };
    std::vector<VduCharacter> vduText_;
    // The video memory of pages 4 to 6, as the last page choice or "Refresh" drew it.
    std::array<std::array<int8_t, 10>, 15> adaptorBits_{};
    std::array<std::array<std::array<int8_t, 10>, 15>, 8> intensityBits_{};
    std::array<std::array<std::array<std::array<int8_t, 6>, 9>, 8>, 3> monitorBits_{};
};

}  // namespace topics::computing
