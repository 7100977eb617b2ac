// Shift registers: four D-type stages shifting a serial word right or left, and a parallel-load register fed
// through OR gates. The "Clock Pulse" button plays one clock pulse on the two timers; the value button sets the word.
#pragma once

#include "platform/forms/Form.h"
#include "topics/kit/TopicKit.h"

#include <QPointer>
#include <cstdint>

namespace topics::digital {

class ShiftRegister : public kit::KitWindow {
    Q_OBJECT
public:
    ShiftRegister();

    void TheoryButton() override;

    // The words, held as numbers whose decimal digits are their bits: the serial pages' eight bits and the
    // parallel page's four.
    double SerialWord = 11101011;
    double ParallelWord = 1101;
    // Clock pulses since the word was entered or the page chosen. The shift pages hold it at kShiftCountLimit + 1,
    // the parallel page at the top of its 16-bit range.
    int16_t ClockCount = 0;
    // The parallel word as the parallel page drew it last; it lasts the whole run.
    int16_t LastParallelWord = 0;

    // The register contents stop changing after this many pulses on the shift pages.
    static constexpr int kShiftCountLimit = 13;

    // The clock pulse: Timer1 raises the clock 200 ms after the click, Timer2 shifts 500 ms later.
    QPointer<forms::Timer> Timer1, Timer2;
    void Timer1_Timer();
    void Timer2_Timer();

    enum PageNumber { RightShift, LeftShift, ParallelLoad };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void RightShiftPage();
    void LeftShiftPage();
    void ParallelLoadPage();
    void clockTag();

    // The clock level the picture shows: high from Timer1 until Timer2 ends the pulse.
    bool clockHigh_ = false;
    // A click while the shift was pending: the next pulse follows once this one ends.
    bool pulsePending_ = false;
    // Whether the parallel inputs were drawn with the word's bits, so a redraw shows what the screen showed.
    bool parallelInputsShown_ = false;
};

}  // namespace topics::digital
