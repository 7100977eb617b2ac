// Radio and filter questions: wavelength to frequency, the T attenuator, the notch filter, the Q of a tuned
// circuit and the apparent power of an RC circuit.
#include "assessment/questions/Kit.h"
#include "values/Constants.h"
#include "assessment/questions/Questions.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "values/Units.h"

#include <cmath>

namespace assessment::questions {

namespace {

const QString kEquals = QStringLiteral(" = ");
constexpr double k = values::kRadiansPerDegree;

int rounded(double v) {
    return int(vb::roundHalfEven(v));
}

// The volts a VoltageText reads ("283.44mV" 0.28344, "4.50V" 4.5).
double statedVolts(const QString& text) {
    const double n = vb::Val(text);
    if (text.endsWith(QStringLiteral("mV"))) return n * 1e-3;
    if (text.endsWith(QChar(0xB5) + QStringLiteral("V"))) return n * 1e-6;
    if (text.endsWith(QStringLiteral("nV"))) return n * 1e-9;
    if (text.endsWith(QStringLiteral("pV"))) return n * 1e-12;
    if (text.endsWith(QStringLiteral("kV"))) return n * 1e3;
    if (text.endsWith(QStringLiteral("MV"))) return n * 1e6;
    return n;
}

}  // namespace

void AskWavelengthToFrequency(Asking& a) {
    a.title(QStringLiteral("Wavelength to Frequency."));
    double lambda = 1500;
    const QString lambdaT = a.vary("Wavelength.", lambda);
    double previous = 0;
    for (int i = 1; i <= 360; ++i) {
        const double h = double(vb::roundHalfEven(std::sin(-double(i) * k) * 30));
        lineTo(double(i - 1) / 3 + 120, previous + 65, double(i) / 3 + 120, h + 65, 12);
        previous = h;
    }
    // The amplitude is measured from the wave's axis to its crest (crest to trough is twice it): the crest line and
    // the axis run on past the wave, and the marker stands between them clear of the curve.
    line(120, 35, 140, 0, 0, 2);
    line(120, 65, 140, 0, 0, 2);
    line(120, 95, 120, 0, 0, 2);
    text(256, 44, QStringLiteral("Amplitude"), 1);
    line(250, 38, 0, 26, 1);
    arrowUp(250, 37, 1, 7);
    arrowDown(250, 65, 1, 7);
    text(20, 140, QStringLiteral("Wavelength = ") + lambdaT + QStringLiteral(" metres"), 5);
    line(120, 98, 0, 25);
    line(240, 98, 0, 25);
    horizontalDimension(120, 116, 58, 5, QStringLiteral("Wavelength"), true, true);
    const double f = quotient(300000000, lambda);
    const QString answer = a.answer("Frequency.", f, QStringLiteral("Frequency"));
    fraction(20, 175, QStringLiteral("Frequency"), true, QStringLiteral("300,000,000"), QStringLiteral("Wavelength"));
    a.ask(QStringLiteral("A signal is transmitted with a wavelength of ") + lambdaT +
          QStringLiteral(" metres. Calculate the frequency."));
    a.beginSolution();
    fraction(10, 25, QStringLiteral("Frequency"), true, QStringLiteral("300,000,000"), N(lambda));
    text(after(10), 25, kEquals + answer);
}

void AskTAttenuator(Asking& a) {
    a.title(QStringLiteral("Symmetrical T Attenuator."));
    double R1 = 250, R2 = 470;
    const QString R1t = a.vary("Resistance.", R1);
    const QString R2t = a.vary("Resistance.", R2);
    const double Ro = std::sqrt(R1 * R1 + 2 * R1 * R2);
    resistorH(80, 40, QStringLiteral("1"), 2, R1);
    resistorH(230, 40, QStringLiteral("3"), 2, R1);
    resistorV(190, 70, QStringLiteral("2"), 1, R2);
    verticalDimension(60, 156, 49, 4, true, QStringLiteral("Ro = ?"), true, true);
    verticalDimension(320, 156, 49, 4, true, QStringLiteral("Ro = ?"), true, true);
    smallDot(190, 40, 0);
    smallDot(190, 160, 0);
    commands(60, 40, QStringLiteral("c0 r30 br60 r40 nd40 r40 br60 r30 bd120 l130 nu40 l130"));
    for (auto [x, y] : Points{{60, 40}, {320, 40}, {60, 160}, {320, 160}}) dot(x, y, 4);
    const QString answer = a.answer("Resistance.", Ro, QStringLiteral("Impedance."));
    squareRoot(10, 175, QStringLiteral("Input and output impedance Ro"), true,
               QStringLiteral("R1") + squared() + QStringLiteral(" + (2 ") + times() + QStringLiteral(" R1 ") +
                   times() + QStringLiteral(" R2)"));
    a.ask(QStringLiteral("The symmetrical attenuator shown is constructed from three resistors. R1 and R3 have equal "
                         "values of ") +
          R1t + QStringLiteral(" with R2 = ") + R2t +
          QStringLiteral(". This gives the circuit the same input and output impedances. Calculate Ro."));
    a.beginSolution();
    squareRoot(10, 25, QStringLiteral("Ro"), true,
               N(R1) + squared() + QStringLiteral(" + (2 ") + times() + QStringLiteral(" ") + N(R1) + by() + N(R2) +
                   QStringLiteral(")"));
    text(10, 50, QStringLiteral("= ") + answer);
}

void AskBandStopFilter(Asking& a) {
    a.title(QStringLiteral("Band Stop Passive Filter."));
    double L = 0.5, R = 2500, C = 1e-7;
    const double Rwnd = 8;
    const QString Lt = a.vary("Inductance.", L);
    a.vary("Resistance.", R);
    const QString Ct = a.vary("Capacitance.", C);
    resistorH(100, 20, QString(), 5, R);
    resistorV(240, 20, QStringLiteral("wnd"), 8, Rwnd);
    inductorV(240, 70, false, QString(), 3, 4, L);
    plainCapacitorV(240, 115, QString(), 2, C);
    commands(50, 20, QStringLiteral("c0 R60 br55 r170 l95 bd150 nr95 l190"));
    dot(50, 20, 5);
    dot(50, 170, 5);
    dot(335, 20, 1);
    dot(335, 170, 1);
    text(120, 40, QStringLiteral("Rwnd = inductor"), 8);
    text(120, 50, QStringLiteral("DC resistance."), 8);
    smallDot(240, 20, 0);
    smallDot(240, 170, 0);
    const double fr = quotient(1, double(2 * values::kPi * std::sqrt(double(L) * double(C))));
    const QString answer = a.answer("Frequency.", fr, QStringLiteral("Frequency"));
    text(80, 103, QStringLiteral("1"));
    text(10, 112, QStringLiteral("fr = "));
    line(40, 118, 90, 0);
    vb::skip([&] {
        drawing::PrintTextThenRoot(40, 123, QStringLiteral("2 ") + times() + QStringLiteral(" pi"),
                                   QStringLiteral("L ") + times() + QStringLiteral(" C"), 0, 8, false);
    });
    a.ask(QStringLiteral("The purpose of the circuit shown is to remove a narrow band of frequencies from those "
                         "present at the input. Known as a notch filter. Where values of C = ") +
          Ct + QStringLiteral(" and L = ") + Lt + QStringLiteral(". Find the frequency fr of the rejected band."));
    a.beginSolution();
    text(10, 30, QStringLiteral("fr ="));
    // The answer is worked with pi itself and L as given: the line shows pi and L with the digits that give it
    // (3.14 and three figures of L put 318.00 Hz under an answer of 317.78 Hz), the root drawn over L x C however
    // wide the factors before it are.
    const QString Lw = figures(L), Cw = N(C);
    const QString pi = piText([&](double p) { return quotient(1, 2 * p * std::sqrt(vb::Val(Lw) * vb::Val(Cw))); }, fr);
    int end = 50;
    vb::skip([&] {
        end = drawing::PrintTextThenRoot(
            50, 45, QStringLiteral("2 ") + times() + QStringLiteral(" ") + pi + QStringLiteral(" ") + times(),
            Lw + by() + Cw, 0, 8, false);
    });
    const int w = end - 50;
    line(50, 40, double(w), 0);
    text(end + 10, 30, kEquals + answer);
    text(rounded(w / 2.0 + 40), 23, QStringLiteral("1"));
}

void AskTunedCircuitQ(Asking& a) {
    a.title(QStringLiteral("Finding the Q of a Tuned Circuit."));
    // The resistance has a default of its own, so Q never rests on a value another question left behind.
    double C = 1e-6, L = 0.025, R = 10;
    a.vary("Capacitance.", C);
    a.vary("Inductance.", L);
    a.vary("Resistance.", R);
    text(40, 180, QStringLiteral("Series tuned circuit."), 1);
    resistorV(100, 15, QString(), 6, R);
    plainCapacitorV(100, 70, QString(), 5, C);
    inductorV(100, 120, false, QString(), 3, 12, L);
    vb::skip([&] {
        auto& pic = drawing::picture();
        const QColor green = drawing::colourOf(2);
        const double scale = drawing::YScale;
        auto height = [&](double t) { return (120 * (1.5 - std::pow(10.0, -t)) - 37) * scale; };
        for (int n = 0; n <= 320; ++n) {
            const double t = 1.6 - n * 0.005;
            pic.PSet(265 - 45 * t, height(t), green);
        }
        for (int n = 0; n <= 160; ++n) {
            const double t = n * 0.01;
            pic.PSet(275 + 45 * t, height(t), green);
        }
    });
    vb::skip([] { drawing::DrawCircle(0, 270, 23, 5, 2, 1 * k, 180 * k, 0.5); });
    const double fr = quotient(1, values::kTwoPi * std::sqrt(L * C));
    const QString frT = values::FrequencyText(fr, 0);
    const double XL = double(2 * values::kPi * double(fr) * double(L));
    const QString XLt = values::ResistanceText(XL);
    // The question gives XL as a two-decimal value (L and C are drawn, f is stated rounded): Q is worked from it as
    // given, so the question, the worked line and the answer agree (174.74 R / 14.58 R is 11.98, where the
    // unrounded XL gave 11.99).
    const double Q = quotient(vb::Val(N(XL)), R);
    text(400, 275, QStringLiteral("XL = ") + XLt, 12, 8, true);
    const QString answer = a.answer("Decimal No.", Q, QStringLiteral("Q factor."));
    fraction(20, 145, QStringLiteral("Q"), true, QStringLiteral("XL"), QStringLiteral("R"));
    a.ask(QStringLiteral("The Q of a series tuned circuit is the magnification factor of the applied signal. At ") +
          frT + QStringLiteral(", the frequency of resonance XL and Xc will have equal reactances of ") + XLt +
          QStringLiteral(". Calculate the circuit Q factor."));
    a.beginSolution();
    fraction(10, 30, QStringLiteral("Q"), true, N(XL), N(R));
    text(after(10), 30, kEquals + answer);
}

void AskRCSeriesPower(Asking& a) {
    a.title(QStringLiteral("RC Series Power."));
    double C = 47e-6, R = 47, f = 1000, I = 0.1;
    a.vary("Capacitance.", C);
    a.vary("Resistance.", R);
    a.vary("Frequency.", f);
    const QString It = a.vary("Current.", I);
    commands(80, 70, QStringLiteral("u40 r100 bd113 l100 u40"));
    // The two voltage dimensions stand far enough right that a long VC label clears the capacitor's value.
    commands(85, 70, QStringLiteral("C1 U35 R80 D103 L80 U35 C6 BR97 BU70 R100 BD53 L100 C12 BD3 R100 BD51 L100"));
    text(40, 80, QStringLiteral("V"), 9, 8, true);
    sineCycle(70, 87, 12, 9, false);
    text(90, 37, It, 1);
    const double VR = R * I;
    const QString VRt = values::VoltageText(VR);
    resistorV(180, 30, QString(), 6, R);
    verticalDimension(280, 85, 19, 6, true, VRt, false, true);
    const double XC = quotient(1, f * values::kTwoPi * C);
    const double VC = XC * I;
    const QString VCt = values::VoltageText(VC);
    plainCapacitorV(180, 86, QString(), 12, C);
    verticalDimension(280, 140, 18, 12, true, VCt, false, true);
    // The question gives VR and VC as rounded texts (VR = I x R 4.4953 V reads 4.50V): the power is worked from the
    // voltages as the question states them, so the question, the worked line and the answer agree.
    const double vr = statedVolts(VRt), vc = statedVolts(VCt);
    const double S = std::sqrt(vr * vr + vc * vc) * I;
    const QString answer = a.answer("VoltAmperes.", S, QStringLiteral("VoltAmperes"));
    squareRoot(20, 170, QStringLiteral("Apparent Power = I ") + times() + QStringLiteral(" "), false,
               QStringLiteral("VC") + squared() + QStringLiteral(" + VR") + squared());
    a.ask(QStringLiteral("Apparent Power is measured in VoltAmperes. At a certain AC frequency, voltages are developed "
                         "as follows VR = ") +
          VRt + QStringLiteral(" and VC = ") + VCt + QStringLiteral(". These voltages have a 90") + degree() +
          QStringLiteral(" phase angle. Determine the apparent power when a current of ") + It +
          QStringLiteral(" flows through the series combination."));
    a.beginSolution();
    // Each voltage with the digits the question gives it: two decimals of a volt, or five figures of millivolts.
    auto stated = [](double v) { return v >= 1 ? N(v) : figures(v); };
    squareRoot(10, 50,
               QStringLiteral("Apparent Power = ") + figures(I) + QStringLiteral(" ") + times() + QStringLiteral(" "),
               false, stated(vc) + squared() + QStringLiteral(" + ") + stated(vr) + squared());
    text(10, 80, kEquals + answer);
}

}  // namespace assessment::questions
