// Percentages: conversions, comparison, change, error, compound interest, appreciation, depreciation, reliability.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::numbers {

class Percentages : public kit::KitWindow {
    Q_OBJECT
public:
    Percentages();

    void TheoryButton() override;

    double ConversionValue = 0;
    double Measurement1 = 0, Measurement2 = 0;
    double ChangeAmount = 0, ChangePercent = 0;
    double ActualMeasurement = 0, CorrectMeasurement = 0;
    double StartValue = 0, RatePercent = 0, PeriodYears = 0;
    double MonitorFactor = 0, BaseUnitFactor = 0, KeyboardFactor = 0, PrinterFactor = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void DrawDecimalToPercentage();
    void DrawPercentageToDecimal();
    void DrawMeasurementPercentage();
    void DrawPercentageChange();
    void DrawPercentageError();
    void DrawYearlyPage(int page);
    void DrawProductOfPercentages();
};

}  // namespace topics::numbers
