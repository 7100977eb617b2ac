// Ohm's law: current, voltage and resistance of a battery across a resistor, and the formula's transposition.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::dc {

class OhmsLaw : public kit::KitWindow {
    Q_OBJECT
public:
    OhmsLaw();

    void TheoryButton() override;

    // The circuit's values in volts, ohms and amperes.
    double CircuitVoltage = 0;
    double CircuitResistance = 0;
    double CircuitCurrent = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Picture1_Click() override;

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
