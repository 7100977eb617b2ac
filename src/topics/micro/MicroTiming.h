// Microprocessor timing: a crystal clock divided by a flip-flop, and the power-on and manual reset circuit.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QPointer>

namespace topics::micro {

// Where a tick of the timing diagram draws its 2 MHz period, and whether it clears the diagram first: from 230 to
// 500 in steps of 30, starting again at 230 after 500 (or from any other place).
struct ClockStep {
    int x;
    bool clears;
};
constexpr ClockStep nextClockStep(int clockWaveX) {
    const bool clears = clockWaveX < 200 || clockWaveX > 480;
    return {(clears ? 200 : clockWaveX) + 30, clears};
}
// The 1 MHz level drawn with the period at x, given the level the next period will use after the one at last.
constexpr bool halfClockAt(int x, int last, bool next) {
    return ((last - x) / 30) % 2 == 0 ? !next : next;
}

class MicroTiming : public kit::KitWindow {
    Q_OBJECT
public:
    MicroTiming();

    void TheoryButton() override;
    void Trigger_Click(int index) override;
    void Timer1_Timer();
    void Timer2_Timer();

    int16_t ClockWaveX = 0;
    int16_t SwitchOpen = 0;
    bool HalfClockHigh = false;
    QPointer<forms::Timer> Timer1;
    QPointer<forms::Timer> Timer2;

    enum PageNumber { ClockPage, ResetPage };

protected:
    std::span<const kit::Page> pages() const override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;

private:
    void drawClockPage();
    void drawResetPage();
    void clockPeriod(int x, bool high);
    void diagramFrame();
    void resetAction();
    void DrawResetSwitch(int x, int y, int open, const QString& label);
};

}  // namespace topics::micro
