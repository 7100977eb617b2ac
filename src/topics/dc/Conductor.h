// The current-flow window: conductor with animated electron flow, insulator, current meter, cable resistance.
#pragma once

#include "platform/forms/Form.h"
#include "topics/kit/TopicKit.h"

#include <QPointer>

namespace topics::dc {

class Conductor : public kit::KitWindow {
    Q_OBJECT
public:
    Conductor();

    void TheoryButton() override;

    void Form_Activate() override;

    QPointer<forms::Timer> Timer1;

    // S1 of pages 0 and 1: -1 closed, 0 open.
    int SwitchClosed = 0;
    // The meter probe's tapping point on page 2: 50 to 300 in steps of 50.
    int VoltStep = 50;
    double CableResistancePerMetre = 0.000025;  // ohms per metre of one conductor
    double CableLength = 10000;                  // centimetres on the drum
    double SupplyVoltage = 250;
    double LoadResistance = 30;
    // Phase of the moving electron dashes, 0 to 3; only the ticks change it.
    int FlowPhase = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void ConductorPage();
    void InsulatorPage();
    void CurrentMeasurementPage();
    void ConductorResistancePage();
    void DrawTappedCell(int x, int y);

    void drawS1();
    void captionS1();
    void drawLamp();
    void drawBattery();
    // The wires of page 0 with their dashes at a phase 1 to 3, and the parts that sit on them.
    void drawFlow(int phase, bool advancing);
    void Timer1_Timer();
};

}  // namespace topics::dc
