// Logic interfacing: a logic output driving something else. A Schmitt inverter drives a Darlington transistor
// and a sounder, a NAND gate drives a relay through a transistor, a transistor turns a CMOS-level input into TTL
// levels, and a Schmitt-inverter RC oscillator makes clock pulses. The triggers toggle the inputs or choose R1 and C1.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::digital {

// The clock generator's frequency 1 / (R1 x C1), in single precision, for the two component choices.
double clockFrequency(bool tenMegohms, bool oneMicrofarad);
// The clock generator's capacitor voltage, t time constants after switch-on: from 0V it charges towards the
// 5V output to the Schmitt inverter's upper threshold, then swings between the two thresholds, discharging towards
// 0V to the lower one and charging again to the upper.
constexpr double kSchmittUpper = 1.7, kSchmittLower = 0.9, kClockOutputHigh = 5.0;
double clockCapacitorVolts(double t);
// The relay of the transistor driver is closed when the NAND output is 1.
bool relayClosed(const QString& inputA, const QString& inputB);

class LogicInterfacing : public kit::KitWindow {
    Q_OBJECT
public:
    LogicInterfacing();

    void TheoryButton() override;

    // "1" or "0"; every set-up starts at "1" and "0".
    QString InputA = QStringLiteral("1");
    QString InputB = QStringLiteral("0");

    enum PageNumber { BufferStagePage, TransistorDriverPage, CmosToTtlPage, ClockGeneratorPage };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void BufferStage();
    void TransistorDriver();
    void CmosToTtl();
    void ClockGenerator();
};

}  // namespace topics::digital
