// PassiveFilters: RC low-pass and high-pass filters, a series-resonant band-pass filter, a notch (band-stop)
// filter and a wide-band filter of a low-pass and a high-pass section, each with its response in decibels in the
// graph window.
#pragma once

#include "topics/filters/FilterGraph.h"
#include "topics/kit/frames/ReactiveWindow.h"

namespace topics::filters {

// The figures of the pages, in single precision as the pages show them; a value whose calculation fails stays 0.

// An RC section at its cut-off frequency fc, where Xc equals R; the output is across C (low pass) or R (high pass).
struct RcFilter {
    double fc = 0, xc = 0, z = 0, vout = 0, db = 0;
};
RcFilter rcFilter(bool highPass, double vin, double ohms, double farads);
// One row a decade, 1 Hz to 10 MHz (low pass) or 100 MHz (high pass): the response and the level at fc.
FilterChart rcChart(bool highPass, double vin, double ohms, double farads);

// The series-resonant band-pass filter at resonance.
struct BandPass {
    double fr = 0, xc = 0, xl = 0, q = 0, bandwidth = 0, z = 0, i = 0, vout3 = 0;
};
BandPass bandPass(double vin, double ohms, double farads, double henries);
// 71 rows from 1 Hz in steps of 3 fr / 100; the reference level is worked one step past the last row.
FilterChart bandPassChart(double vin, double ohms, double farads, double henries);

// The inductor's winding resistance of the band-stop filter, fixed whatever is entered.
inline constexpr double kWindingResistance = 8;
struct BandStop {
    double fr = 0, vout = 0, xl = 0, q = 0, bandwidth = 0;
    bool reaches3dB = true;  // the notch is 3 dB deep or more, so -3 dB points bound the stop band
};
BandStop bandStop(double vin, double ohms, double farads, double henries);
// 101 rows from 1 Hz in steps of 2 fr / 100; the reference level is worked one step past the last row.
FilterChart bandStopChart(double vin, double ohms, double farads, double henries);

// The wide-band filter from its lower cut-off frequency and pass band.
struct WideBand {
    double fh = 0, cLow = 0, cHigh = 0, vout3 = 0;
};
WideBand wideBand(double vin, double ohms, double lowerHertz, double passBand);
// Ten decades from 1 Hz: the C low section, the C high section and the level at fl.
FilterChart wideBandChart(double vin, double ohms, double lowerHertz, double passBand);

class PassiveFilters : public kit::ReactiveWindow {
    Q_OBJECT
public:
    PassiveFilters();

    double InputVoltage = 0;
    double FilterResistance = 0;
    double FilterCapacitance = 0;
    double FilterInductance = 0;
    double LowerCutOffFrequency = 0;
    double PassBandWidth = 0;

protected:
    void presetDefaults(int page) override;
    void drawPage(int page) override;

private:
    void RcFilterPage(bool highPass);
    void LcrBandPassPage();
    void LcrBandStopPage();
    void RcWideBandPage();
};

}  // namespace topics::filters
