// The 555 timer: the astable oscillator with its ON and OFF times and frequency, its duty cycle, and the
// monostable whose trigger plays an output pulse on the two timers. R2, VR1 and C1 are value buttons; every page
// writes its worked calculation.
#pragma once

#include "platform/forms/Form.h"
#include "topics/kit/TopicKit.h"

#include <QPointer>
#include <optional>

namespace topics::digital {

// The astable's ON and OFF times in seconds, t1 = 0.693 (R2 + VR1) C1 and t2 = 0.693 VR1 C1.
struct AstableTimes {
    double t1, t2;
    // 1 / (t1 + t2); none when the sum is 0 or the quotient is not finite.
    std::optional<double> frequency;
};
AstableTimes astableTimes(double r2, double vr1, double c1);

// The duty-cycle page's periods and the cycle in per cent.
struct DutyCycle {
    double t1, t2;
    std::optional<double> percent;  // t1 / (t1 + t2) × 100
};
DutyCycle dutyCycle(double r2, double vr1, double c1);

// The monostable's time t = 1.1 VR1 C1 in seconds.
double monostableTime(double vr1, double c1);
// Whether a 555 can give the times worked: its output takes about 100 ns to rise and to fall, so it runs up to
// about 500 kHz (a whole cycle of 2 us) and gives pulses down to about 10 us.
bool astableWithin555(double periodSeconds);
bool pulseWithin555(double seconds);
// The working range the data sheet gives the timing parts: each resistor at least 1 kΩ, so that the discharge
// transistor on pin 7 never sinks more than 12 mA from the 12 V supply (1 Ω would ask 12 A of a part rated for
// about 200 mA), and C1 at least 100 pF, well above the strays that would otherwise set the timing.
inline constexpr double kLeastTimingResistance = 1000;
inline constexpr double kLeastTimingCapacitance = 100e-12;
// The most resistance C1 may charge through: the threshold input (pin 6) takes up to 0.25 µA, and at 2/3 of the
// 12 V supply the charging resistance has Vcc / 3 = 4 V across it, so above 4 V / 0.25 µA = 16 MΩ the input takes
// all the current and C1 never reaches the threshold (the data sheet's 20 MΩ at 15 V). It holds R2 + VR1 on the
// astable pages and VR1 on the monostable.
inline constexpr double kThresholdCurrent = 0.25e-6;
inline constexpr double kTimerSupply = 12;
inline constexpr double kMostTimingResistance = kTimerSupply / 3 / kThresholdCurrent;

class Timer555 : public kit::KitWindow {
    Q_OBJECT
public:
    Timer555();

    void TheoryButton() override;

    double ResistorR2 = 1000;      // ohms
    double VariableVR1 = 2000;     // ohms: the frequency or time adjustment
    double CapacitorC1 = 0.0001;  // farads
    // False from a click on the trigger until the end of the output pulse.
    bool MonostableIdle = true;

    // The output pulse: Timer1 releases S1 300 ms after the click, Timer2 ends the pulse 1000 ms later.
    QPointer<forms::Timer> Timer1, Timer2;
    void Timer1_Timer();
    void Timer2_Timer();

    enum PageNumber { AstablePageNumber, DutyCyclePageNumber, MonostablePageNumber };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;
    void valueEntered(int page, int index) override;

private:
    void AstablePage();
    void DutyCyclePage();
    void MonostablePage();
    void MonostableState();
    void switchS1(bool closed);

    // S1 drawn released by Timer1 while the pulse runs on, so a redraw shows what the screen showed.
    bool switchReleased_ = false;
};

}  // namespace topics::digital
