// ActiveFilters: an RC low-pass filter with a unity-gain buffer, an inverting low-pass filter (R2 and C2 in the
// feedback path) and an inverting high-pass filter (R1 and C1 at the input), each with its response in decibels
// at one frequency a decade in the graph window.
#pragma once

#include "topics/filters/FilterGraph.h"
#include "topics/opamps/OpAmpCalculations.h"
#include "values/Constants.h"
#include "topics/kit/frames/ReactiveWindow.h"

namespace topics::filters {

// 2 pi as the pages take it.
inline constexpr double kActiveTwoPi = values::kTwoPi;

// The figures at the cut-off frequency fc, in single precision; a value whose calculation fails stays 0. Zin is the
// input impedance on pages 0 and 2 and the feedback impedance on page 1; Av is the voltage gain of pages 1 and 2.
// Vout is the output the supply allows: the op-amp runs from the usual +/-15 V, and an ideal output beyond a rail
// stands at that rail (saturated).
inline constexpr double kActiveSupplyRail = 15;
struct ActiveFilter {
    double fc = 0, xc = 0, zin = 0, av = 0, vout = 0;
    opamps::RailedOutput railed;
};
ActiveFilter lowPassBuffer(double vin, double r1, double farads);
ActiveFilter lowPassActive(double vin, double r1, double r2, double farads);
ActiveFilter highPassActive(double vin, double r1, double r2, double farads);
// Ten points a decade from 1 Hz to 100 MHz, so the response crosses the level at fc near fc itself: the response
// and that level, by page (0 to 2). The chart labels the decades.
inline constexpr int kActivePointsPerDecade = 10;
FilterChart activeChart(int page, double r1, double r2, double farads);

class ActiveFilters : public kit::ReactiveWindow {
    Q_OBJECT
public:
    ActiveFilters();

    double InputVoltage = 0;
    double ResistorR1 = 0;
    double ResistorR2 = 0;
    double FilterCapacitance = 0;

protected:
    void presetDefaults(int page) override;
    void drawPage(int page) override;

private:
    void LowPassBufferFilterPage();
    void LowPassActiveFilterPage();
    void HighPassActiveFilterPage();
    void drawInvertingSketch(bool highPass);
    void fillGraph(int page, const ActiveFilter& f, std::initializer_list<HeadingLine> heading);
};

}  // namespace topics::filters
