// Ohm's law: current, voltage and resistance of a battery across a resistor, and the formula's transposition.
#pragma once

#include "shell/TopicWindow.h"

namespace topics::dc {

class OhmsLaw : public shell::TopicWindow {
    Q_OBJECT
public:
    OhmsLaw();

    void Proc_1() override;
    void results() override;
    void TheoryButton() override;

    // The circuit's values in volts, ohms and amperes.
    float CircuitVoltage = 0;
    float CircuitResistance = 0;
    float CircuitCurrent = 0;

    QString TopicHeading;

protected:
    void createOwnControls(QWidget* client) override;
    void Form_Load() override;
    void Picture1_Click() override;
    void SelectButton_Click(int index) override;
    void InputLabel_Change(int index) override;

private:
    void OhmsLawCurrentPage();
    void OhmsLawVoltagePage();
    void OhmsLawResistancePage();
    void FormulaTransformationPage();
    // Pages 0 to 2 share one layout and differ by their table row.
    void calculationPage(int page);
    void fillGraphWindow(int page, const QString& voltage, const QString& current, const QString& resistance);
};

}  // namespace topics::dc
