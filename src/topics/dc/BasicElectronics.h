// The basic-electronics window: circuit voltages, meters, a variable resistor and signed-value arithmetic.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QLabel>
#include <QPointer>
#include <QSlider>

namespace topics::dc {

class BasicElectronics : public kit::KitWindow {
    Q_OBJECT
public:
    BasicElectronics();

    void TheoryButton() override;

    QPointer<QSlider> Slider1;
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;

    double BatteryVoltage = 0;
    // R1 on pages 0 and 1, the whole track of VR1 on page 2.
    double ResistanceR1 = 0;
    double CircuitCurrent = 0;
    double DividerSupplyVoltage = 0;
    double SeriesR1 = 0, SeriesR2 = 0, SeriesR3 = 0;
    double CurrentI1 = 0, CurrentI2 = 0, CurrentI3 = 0;
    double VoltageV1 = 0, VoltageV2 = 0;
    int PlotStep = 0;

    // The slider's events: Change redraws, Scroll follows the thumb in Label2, MouseDown tidies the shared windows.
    void Slider1_Change();
    void Slider1_Scroll();
    void Slider1_MouseDown();

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void CircuitVoltagesPage();
    void MeasuringVoltageCurrentPage();
    void VariableResistancePage();
    void AddingPositiveValuesPage();
    void AddingNegativeValuesPage();
    void AddingSignedValuesPage();
    void AlgebraicAdditionCurrentsPage();
    void SubtractingSignedVoltagesPage();
    void SubtractingNegativeCurrentsPage();
    void DrawVoltmeter(int x, int y, int colour, const QString& reading);
    // For the calculation, the Calcbox made current.
    void beginCalculation();
};

}  // namespace topics::dc
