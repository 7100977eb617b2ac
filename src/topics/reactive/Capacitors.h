// Capacitors: capacitive reactance with its chart against frequency, and three capacitors in series and in
// parallel across an AC supply.
#pragma once

#include "topics/reactive/ReactiveWindow.h"

#include <QStringList>
#include <vector>

namespace topics::reactive {

// The reactance chart of a capacitor for the graph window: 51 rows from 0 Hz up to the next power of ten above
// the supply frequency, each the reactance one step above its label, scaled by the size of the reactance at the
// supply frequency. Without a range (a supply of 10^12 Hz or more) there are no rows and no range figures.
struct ReactanceChart {
    bool ranged = false;
    float top = 0;
    float step = 0;
    float atSupply = 0;  // the reactance at the supply frequency, single-precision pi
    float divisor = 1;
    QString unit = QStringLiteral("Ohms");
    float minimum = 0;  // at top
    float maximum = 0;  // at 0.001 Hz
    QStringList labels;
    std::vector<double> values;
};
ReactanceChart capacitiveReactanceChart(float farads, float hertz);

// The reactance the picture and the calculation show: 1 / (2 x 3.1416 x f x C); false when it is infinite.
bool capacitiveReactance(float farads, float hertz, float& ohms);

// Three capacitors in series and in parallel across V at f, with 2 pi taken as 6.28.
struct CapacitorCircuit {
    float totalC = 0;
    float totalXc = 0;
    float xc[3] = {0, 0, 0};
    float current = 0;
    float parts[3] = {0, 0, 0};  // series: the voltage drops; parallel: the branch currents
};
CapacitorCircuit seriesCapacitors(float volts, float hertz, float c1, float c2, float c3);
CapacitorCircuit parallelCapacitors(float volts, float hertz, float c1, float c2, float c3);

class Capacitors : public ReactiveWindow {
    Q_OBJECT
public:
    Capacitors();

    float CapacitorValue = 0;
    float SupplyFrequency = 0;
    float AppliedVoltage = 0;
    float CapacitorC1 = 0;
    float CapacitorC2 = 0;
    float CapacitorC3 = 0;

protected:
    void presetDefaults(int page) override;
    void drawPage(int page) override;

private:
    void CapacitiveReactancePage();
    void SeriesCapacitorsPage();
    void ParallelCapacitorsPage();
    void fillReactanceGraph();
    void capacitorH(int x, int y, const QString& name, int colour, float value, bool plusLeft);
};

}  // namespace topics::reactive
