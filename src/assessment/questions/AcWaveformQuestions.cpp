// AC waveform questions: RMS and peak values, instantaneous values, frequency and period, AC Ohm's law.
#include "assessment/questions/Kit.h"
#include "values/Angles.h"
#include "values/Constants.h"
#include "assessment/questions/Questions.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Passives.h"
#include "platform/vb/Vb.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <algorithm>
#include <cmath>

namespace assessment::questions {

namespace {

const QString kEquals = QStringLiteral(" = ");
constexpr double k = values::kRadiansPerDegree;

// A sine wave plotted point by point: n degrees at d degrees per unit from (x0, yc), rising first.
void plottedSine(int n, double d, double x0, double yc, int colour, bool roundHeights) {
    double previous = 0;
    for (int i = 1; i <= n; ++i) {
        double w = 50 * std::sin(-double(i) * k);
        if (roundHeights) w = double(vb::roundHalfEven(w));
        lineTo(x0 + double(i - 1) / d, yc + previous, x0 + double(i) / d, yc + w, colour);
        previous = w;
    }
}

// One cycle of a sine (wave 1, 2) or cosine (3, 4) on its own axes, 90 units long; shift becomes shift / 2 + 1.
// A failure ends it, as it has no error trap of its own.
void DrawWaveCycle(int x, int y, double amplitude, double& shift, double wave, double colour) {
    using drawing::DrawLine;
    DrawLine(0, x, y, drawing::Relative, 90, 0, 0, drawing::kLine);
    DrawLine(0, x, y - 50, drawing::Relative, 0, 100, 0, drawing::kLine);
    drawing::PrintText(x - 14, y - 2, QStringLiteral("0") + degree(), 0, 8, 0, 0);
    drawing::PrintText(x + 87, y - 12, QStringLiteral("360") + degree(), 0, 8, 0, 0);
    shift = shift / 2 + 1;
    const int w = vb::cint(wave);
    if (w < 1 || w > 4) return;
    const int c = vb::cint(colour);
    auto offset = [&](int j) -> double {
        const double angle = -double(4 * j) * k;
        switch (w) {
            case 1:
                return amplitude * std::sin(angle);
            case 2:
                return -amplitude * std::sin(angle);
            case 3:
                return amplitude * std::cos(angle);
            default:
                return -amplitude * std::cos(angle);
        }
    };
    double previous = 0;
    for (int j = 1; j <= 90; ++j) {
        const double o = offset(j);
        const double x1 = double(x) + shift + double(j - 1), x2 = double(x) + shift + double(j);
        DrawLine(0, x1, double(y) + previous, drawing::Absolute, x2, double(y) + o, c, drawing::kLine);
        // A cosine does not start on the axis: the step up to its first point is drawn over in white.
        if (j == 1 && w >= 3) DrawLine(0, x1, double(y), drawing::Absolute, x2, double(y) + o, 15, drawing::kLine);
        previous = o;
    }
}

}  // namespace

void AskRMSVoltage(Asking& a) {
    a.title(QStringLiteral("RMS Voltage."));
    double RMS = 240;
    const QString RMSt = a.vary("Voltage.", RMS);
    line(80, 100, 180, 0);
    plottedSine(360, 2, 80, 100, 4, false);
    line(50, 50, 65, 0, 1);
    line(50, 100, 25, 0, 1);
    // The wave's crests stand at 50 and 150: the lines and arrows end there (a dimension spans 2 × length + 15).
    verticalDimension(50, 100, 17.5, 12, false, QStringLiteral("Peak"), false, true);
    line(223, 150, 65, 0, 4);
    line(140, 50, 150, 0, 4);
    verticalDimension(288, 150, 42.5, 6, false, QStringLiteral("Peak-to-Peak"), true, true);
    text(165, 65, QStringLiteral("RMS Value ") + RMSt, 5);
    line(80, 64, 180, 0, 5, 2);
    const double Peak = RMS * values::kSqrt2;
    const QString PeakT = values::VoltageText(Peak);
    const double Vpp = Peak * 2;
    const QString answer = a.answer("Voltage.", Vpp, QStringLiteral("Voltage"));
    text(10, 155, QStringLiteral("Peak = RMS") + by() + QStringLiteral("√2"));
    text(10, 180, QStringLiteral("Peak-to-Peak = Peak") + by() + QStringLiteral("2"));
    a.ask(QStringLiteral("An alternating voltage sine waveform has an RMS value of ") + RMSt +
          QStringLiteral(". Calculate the peak-to-peak amplitude of the waveform."));
    a.beginSolution();
    text(10, 25, QStringLiteral("Peak = ") + N(RMS) + by() + QStringLiteral("√2") + kEquals + PeakT);
    // From the RMS value itself: the peak's rounded digits would move the last figure now and then.
    text(10, 50,
         QStringLiteral("Peak-to-Peak = ") + N(RMS) + by() + QStringLiteral("√2") + by() + QStringLiteral("2 = ") +
             answer);
}

void AskAngularValues(Asking& a) {
    a.title(QStringLiteral("Angular Values."));
    double Vpeak = 100, f = 100, theta = 90;
    const QString Vpeakt = a.vary("Voltage.", Vpeak);
    const QString ft = a.vary("Frequency.", f);
    const QString thetat = a.vary("Phase.", theta);
    text(10, 20, QStringLiteral("Frequency"));
    text(10, 33, QStringLiteral("= ") + ft);
    text(10, 50, QStringLiteral("Phase Angle ") + phi());
    text(10, 63, kEquals + thetat);
    line(120, 90, 180, 0);
    line(120, 20, 0, 140);
    plottedSine(360, 2, 120, 90, 2, false);
    text(175, 33, QStringLiteral("---------- V Peak = ") + Vpeakt, 2);
    line(120, 90, 180, 0);
    line(165, 90, 0, -75, 0, 2);
    // The half-cycle mark starts below the peak's label, which its dots ran through.
    line(210, 47, 0, 93, 0, 2);
    line(255, 90, 0, 60, 0, 2);
    line(300, 90, 0, 60, 0, 2);
    horizontalDimension(120, 153, 88, 1, QStringLiteral("t"), true, true);
    const double T = quotient(1, f);
    const double t1 = theta / 360 * T;
    const double v = Vpeak * values::sinDegrees(theta);
    const double h = quotient(v, Vpeak) * 50;
    const QString answer = a.answer("Voltage.", v, QStringLiteral("Voltage"));
    const QString Tt = values::TimeText(T), t1t = values::TimeText(t1), vt = values::VoltageText(v);
    line(165, 90, theta / 2 - 45, 0, 5);
    line(0, 0, 0, -h, 5, -2);
    smallDot(int(vb::roundHalfEven(penX())), int(vb::roundHalfEven(penY() / drawing::YScale)), 12);
    line(120, 95, theta / 2, 0, 9);
    text(int(vb::roundHalfEven(theta / 4 + 120)), 95, QStringLiteral("t1"), 9);
    // The three formulas share the picture's foot line: 16 units apart, the last one ends inside the picture.
    fraction(10, 177, QStringLiteral("t"), true, QStringLiteral("1"), QStringLiteral("freq"));
    fraction(after(16), 177, QStringLiteral("t1 = t") + by(), false, QStringLiteral("Phase angle ") + phi(),
             QStringLiteral("360"));
    text(after(16), 177,
         QStringLiteral("V(") + phi() + QStringLiteral(") = Vpeak") + by() + QStringLiteral("Sin(") + phi() +
             QStringLiteral(")"));
    a.ask(QStringLiteral("A sine waveform occurs at a frequency of ") + ft +
          QStringLiteral(" with a peak amplitude of ") + Vpeakt +
          QStringLiteral(". Calculate the instantaneous voltage for a phase angle ") + phi() + QStringLiteral(" of ") +
          thetat + QStringLiteral("."));
    a.beginSolution();
    fraction(10, 25, QStringLiteral("t"), true, QStringLiteral("1"), N(f));
    text(after(10), 25, kEquals + Tt);
    fraction(10, 55, QStringLiteral("t1 = ") + figures(T, 7) + by(), false, N(theta), QStringLiteral("360"));
    text(after(10), 55, kEquals + t1t);
    text(10, 85,
         QStringLiteral("V(") + phi() + QStringLiteral(") = ") + N(Vpeak) + by() + QStringLiteral("Sin(") + N(theta) +
             QStringLiteral(") = ") + vt);
}

void AskFrequencyMeasurement(Asking& a) {
    a.title(QStringLiteral("Frequency Measurement."));
    double T = 0.02;
    const QString Tt = a.vary("Time.", T);
    plottedSine(640, 3, 70, 100, 12, true);
    line(70, 40, 0, 120);
    line(70, 100, 220, 0);
    // The wave ends at x 283: the axis label stands beyond it, at the axis's end.
    text(295, 90, QStringLiteral("TIME"), 8);
    line(110, 50, 100, 0, 4, 2);
    verticalDimension(162, 100, 17, 4, true, QStringLiteral("Amplitude"), false, true);
    line(70, 113, 0, 25, 4);
    line(190, 100, 0, 60, 2);
    horizontalDimension(74, 155, 57, 2, QStringLiteral("t"), true, true);
    text(90, 165, QStringLiteral("ONE CYCLE"), 2);
    text(10, 10, QStringLiteral("Period t = ") + Tt);
    const double f = quotient(1, T);
    const QString answer = a.answer("Frequency.", f, QStringLiteral("Frequency"));
    fraction(10, 170, QStringLiteral("f"), true, QStringLiteral("1"), QStringLiteral("t"));
    a.ask(QStringLiteral("The period of one complete cycle of a sine waveform is measured as ") + Tt +
          QStringLiteral(". Calculate the frequency of repetition."));
    a.beginSolution();
    fraction(10, 25, QStringLiteral("f"), true, QStringLiteral("1"), figures(T));
    text(after(10), 25, kEquals + answer);
}

void AskSineWavePeriod(Asking& a) {
    a.title(QStringLiteral("Period of AC Sine Wave."));
    double f = 250;
    const QString ft = a.vary("Frequency.", f);
    line(50, 20, 0, 150);
    line(50, 120, 280, 0);
    arrowRight(330, 120, 0, 10);
    text(340, 110, QStringLiteral("Time."));
    text(10, 5, QStringLiteral("Frequency = ") + ft);
    plottedSine(360, 1.5, 50, 120, 12, false);
    line(170, 120, 0, -65, 5, 3);
    line(290, 120, 0, -95, 2, 3);
    line(50, 70, 60, 0, 9, 3);
    line(50, 170, 180, 0, 9, 3);
    horizontalDimension(50, 23, 118, 2, QStringLiteral("Period 1 cycle"), true, true);
    horizontalDimension(50, 53, 59, 5, QStringLiteral("half cycle"), true, true);
    const double T = quotient(1, f);
    const double Th = T / 2;
    const QString ThT = values::TimeText(Th);
    const QString answer = a.answer("Time.", T, QStringLiteral("Time"));
    fraction(10, 180, QStringLiteral("Period of Sine Wave"), true, QStringLiteral("1"), QStringLiteral("Freq"));
    a.ask(QStringLiteral("Calculate the period of one complete cycle of the sine waveform at a frequency of ") + ft +
          QStringLiteral("."));
    a.beginSolution();
    fraction(10, 25, QStringLiteral("Period of Sine Wave"), true, QStringLiteral("1"), N(f));
    text(after(10), 25, kEquals + answer);
    fraction(10, 55, QStringLiteral("Period of Half Cycle"), true, QStringLiteral("1"),
             N(f) + by() + QStringLiteral("2"));
    text(after(10), 55, kEquals + ThT);
}

void AskACOhmsLaw(Asking& a) {
    a.title(QStringLiteral("AC Ohm's Law."));
    double Xc = 470, V = 125;
    const QString Xct = a.vary("Resistance.", Xc);
    const QString Vt = a.vary("Voltage.", V);
    commands(50, 50, QStringLiteral("C0 U10 R80 BD57 L80 U10"));
    commands(55, 50, QStringLiteral("C9 U5 R62 D48 L62 U5"));
    text(110, 60, QStringLiteral("I"), 1);
    sineCycle(35, 70, 12, 8, false);
    commands(136, 42, QStringLiteral("C12 R70 bl70 BD54 R70"));
    verticalDimension(200, 96, 19, 12, true, Vt, true, true);
    // On an alternating supply: a non-polarised capacitor, as an electrolytic one would be reverse biased every
    // other half cycle.
    vb::skip([] { drawing::symbols::VerticalNonPolarisedCapacitor(130, 41, QString(), 2, 1e-5); });
    text(250, 70, QStringLiteral("Xc = ") + Xct, 2, 8, true);
    const double I = quotient(V, Xc);
    const QString answer = a.answer("Current.", I, QStringLiteral("Current"));
    text(10, 165, QStringLiteral("Voltage = Current") + by() + QStringLiteral("Xc"));
    // Three formulas on one line: 12 units apart, the last one ends inside the picture.
    fraction(after(12), 165, QStringLiteral("Current"), true, QStringLiteral("Voltage"), QStringLiteral("Xc"));
    fraction(after(12), 165, QStringLiteral("Xc"), true, QStringLiteral("Voltage"), QStringLiteral("Current"));
    a.ask(QStringLiteral("A capacitor has a reactance Xc of ") + Xct +
          QStringLiteral(" to an AC signal with a peak voltage of ") + Vt +
          QStringLiteral(". Calculate the peak current."));
    a.beginSolution();
    fraction(10, 50, QStringLiteral("Current"), true, N(V), N(Xc));
    text(after(10), 50, kEquals + answer);
}

void AskInstantaneousVoltages(Asking& a) {
    a.title(QStringLiteral("Instantaneous Voltages."));
    double Vpeak = 120, theta = 60, I = 0.02;
    const QString Vpeakt = a.vary("Voltage.", Vpeak);
    // At 90 degrees the voltage is zero, which leaves four equal options: the angle, drawn from 30 to 90 degrees,
    // is drawn again; a source that never gives less keeps 60 degrees.
    QString thetat;
    for (int pass = 0; pass < kMaxDraws; ++pass) {
        theta = 60;
        thetat = a.vary("Phase.", theta);
        if (theta < 90) break;
    }
    if (theta >= 90) {
        theta = 60;
        thetat = values::AngleText(theta);
        a.settle({theta});
    }
    const QString It = a.vary("Current.", I);
    const double p = I * 100;
    // The larger wave peaks inside the axis's 50 units either side of it, the two keeping their ratio.
    const double q = quotient(45, std::max(std::fabs(Vpeak), std::fabs(10 * p)));
    const double Vamp = Vpeak * q;
    const double Iamp = p * q * 10;
    const double v = Vpeak * -values::cosDegrees(theta);
    const QString answer = a.answer("Voltage.", v, QStringLiteral("Voltage"));
    line(theta / 4 + 125, 140, 0, -100, 2, 3);
    text(int(vb::roundHalfEven(theta / 4 + 120)), 143, QStringLiteral("'") + phi() + QStringLiteral("' = ") + thetat,
         2);
    capacitorH(280, 175, QString(), 0, 0, 0);
    double shift = 0;
    vb::skip([&] { DrawWaveCycle(125, 80, Iamp, shift, 1, 1); });
    shift = 0;
    vb::skip([&] { DrawWaveCycle(125, 80, Vamp, shift, 3, 12); });
    // Beyond the cycle's end, clear of both waves.
    text(222, 35, QStringLiteral("Voltage across C = ") + Vpeakt, 12);
    text(222, 95, QStringLiteral("Charging current = ") + It, 1);
    text(10, 180,
         QStringLiteral("V @ ") + phi() + QStringLiteral(" = Vpeak") + by() + QStringLiteral("-Cos(") + phi() +
             QStringLiteral(")"));
    a.ask(QStringLiteral("A sine waveform with a peak voltage of ") + Vpeakt +
          QStringLiteral(" is found to be present across a capacitor. Calculate the instantaneous voltage across the "
                         "capacitor at a phase angle ") +
          phi() + QStringLiteral(" of ") + thetat + QStringLiteral(". ") + phi() +
          QStringLiteral(" is measured on the charging current, which leads the voltage by 90") + degree() +
          QStringLiteral("."));
    a.beginSolution();
    text(10, 25,
         QStringLiteral("V @ ") + thetat + kEquals + N(Vpeak) + by() + QStringLiteral("-Cos(") + N(theta) +
             QStringLiteral(") = ") + answer);
}

}  // namespace assessment::questions
