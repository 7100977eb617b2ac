// Capacitor and impedance questions: plate capacitance, charging current, time constant, reactance, parallel
// capacitors and the impedance of RL and RCL circuits.
#include "assessment/questions/Kit.h"
#include "assessment/questions/Questions.h"

#include "drawing/Drawing.h"
#include "platform/vb/Vb.h"
#include "values/Constants.h"
#include "values/Units.h"

#include <cmath>
#include <numbers>

namespace assessment::questions {

namespace {

const QString kEquals = QStringLiteral(" = ");
constexpr double kPi = std::numbers::pi_v<double>;

int rounded(double v) {
    return int(vb::roundHalfEven(v));
}

// The two plates of a capacitor seen edge on and from above, at fixed rows of the picture whatever YScale is.
void plateDiagram(double A, double d) {
    const double w = A * 100 / (A + 200);
    double s = d * 100 / (d + 200) * 25;
    if (s < 1) s = 1;
    const double scale = drawing::YScale;
    const int y0 = rounded(130 / scale);
    filledBox(170, double(y0), w, -2, 4);
    filledBox(170, double(y0) - s / 2 - 1, w, 2, 6);
    line(170 + w, double(y0 - 1), 20, 0, 12);
    line(170 + w, double(y0) - s / 2, 20, 0, 12);
    line(190 + w, double(y0 - 1), 0, -s / 2, 12);
    text(rounded(195 + w), rounded(double(y0) - 5 - s / 2), QStringLiteral("d plate separation."), 12);
    const int y1 = rounded(145 / scale);
    filledBox(170, double(y1), w, w / scale, 4);
    filledBox(170 + s / 5, double(y1) + s / 4, w, w / scale, 6);
    text(190, rounded((penY() + 5) / scale), QStringLiteral("Plate Area."));
}

}  // namespace

void AskCapacitorValue(Asking& a) {
    a.title(QStringLiteral("Calculating Capacitor Value."));
    double A = 250, d = 1.2, k = 5;
    const QString At = a.vary("Decimal No.", A);
    const QString dt = a.vary("Decimal No.", d);
    const QString kt = a.vary("Decimal No.", k);
    text(20, 20, QStringLiteral("A = ") + At + QStringLiteral("sq cm."), 6, 8, true);
    text(20, 40, QStringLiteral("d = ") + dt + QStringLiteral("mm"), 12, 8, true);
    text(20, 60, QStringLiteral("Dielectric Constant = ") + kt, 9, 8, true);
    // 1/ε0 in pF for cm² and mm is 1.1294091: the answer is worked with ε0 itself, and the worked line writes the
    // constant with the figures that give it (1.1294 put 546.84 pF under 546.83 pF).
    const double Cp = A * k / (d * (1 / (values::kEpsilon0 * 1e-4 / 1e-3 * 1e12)));
    const QString answer = a.answer("Capacitance.", double(Cp) * 1e-12, QStringLiteral("Capacitance"));
    fraction(10, 175, QStringLiteral("C(pF)"), true,
             QStringLiteral("A") + by() + QStringLiteral("k") + by() + QStringLiteral("(n - 1)"),
             QStringLiteral("1.1294") + by() + QStringLiteral("d"));
    a.ask(QStringLiteral("A capacitor is constructed from two plates, each with a surface area of ") + At +
          QStringLiteral("sq cm. Separated by a dielectric with a constant of ") + kt +
          QStringLiteral(" and a thickness of ") + dt + QStringLiteral("mm. You are to find the capacitance."));
    a.beginSolution();
    const QString factor = constantText(
        {"1.1294", "1.12941", "1.129409", "1.1294091"},
        [&](double c) { return quotient(vb::Val(N(A)) * vb::Val(N(k)), c * vb::Val(N(d))); }, Cp);
    fraction(20, 30, QStringLiteral("C(pF)"), true, N(A) + by() + N(k) + by() + QStringLiteral("(2 - 1)"),
             factor + by() + N(d));
    text(20, 70, kEquals + N(Cp) + kEquals + answer);
    a.backToPicture();
    plateDiagram(A, d);
}

void AskChargingCurrent(Asking& a) {
    a.title(QStringLiteral("Calculating Capacitor Charging Current."));
    double C = 25e-6, V = 100, t = 0.2;
    const QString Ct = a.vary("Capacitance.", C);
    const QString Vt = a.vary("Voltage.", V);
    const QString tt = a.vary("Time.", t);
    const double Q = C * V;
    const QString Qt = values::ChargeText(Q);
    commands(260, 110, QStringLiteral("c0 r55 d15 bd40 d16 l55"));
    capacitorV(315, 115, QString(), 4, C);
    dot(260, 110, 12);
    dot(260, 181, 12);
    verticalDimension(260, 178, 25, 12, true, Vt, true, true);
    text(20, 20, QStringLiteral("Capacitor C = ") + Ct, 4, 8, true);
    text(20, 40, QStringLiteral("Voltage across C = ") + Vt, 12, 8, true);
    text(20, 60, QStringLiteral("Period of Charge t = ") + tt, 5, 8, true);
    text(20, 80, QStringLiteral("Q (coulombs) = C") + by() + QStringLiteral("V = ") + Qt, 6, 8, true);
    fraction(20, 175, QStringLiteral("Charging Current I"), true, QStringLiteral("Q"), QStringLiteral("t"));
    const double I = quotient(Q, t);
    const QString answer = a.answer("Current.", I, QStringLiteral("Current"));
    a.ask(QStringLiteral("A ") + Ct + QStringLiteral(" capacitor has an applied voltage of ") + Vt +
          QStringLiteral(". Determine the current which will produce an electric charge across the capacitor plates "
                         "of ") +
          Qt + QStringLiteral("."));
    a.beginSolution();
    text(10, 25, QStringLiteral("Q = ") + N(C) + by() + N(V) + kEquals + Qt);
    // Q and t with the figures that give the current shown (0.00279 / 0.206 gave 13.54 mA for 13.56 mA).
    const QString tw = figures(t);
    const QString Qw =
        figuresGiving(Q, [&](double q) { return values::CurrentText(quotient(q, vb::Val(tw))) == answer; });
    fraction(10, 60, QStringLiteral("Charging Current I"), true, Qw, tw);
    text(after(10), 60, kEquals + answer);
}

void AskRCTimeConstant(Asking& a) {
    a.title(QStringLiteral("Calculating RC Time Constant."));
    double V = 25, C = 47e-6, R = 1000;
    const QString Vt = a.vary("Voltage.", V);
    const QString Ct = a.vary("Capacitance.", C);
    const QString Rt = a.vary("Resistance.", R);
    commands(140, 75, QStringLiteral("u35 r38 br30 r32 bd102 l100 u38"));
    battery(140, 73, 3, true);
    pushToMake(180, 25, true, QStringLiteral("S1"));
    text(70, 80, Vt, 4);
    resistorV(240, 40, QString(), 4, R);
    capacitorV(240, 86, QString(), 5, C);
    const QString answer = a.answer("Time.", C * R, QStringLiteral("Time Constant"));
    text(20, 175, QStringLiteral("Time Constant = R") + by() + QStringLiteral("C"));
    a.ask(QStringLiteral("Calculate the period of time for a ") + Ct +
          QStringLiteral(" capacitor to build up 63% (one time constant) of its full charge when supplied by a "
                         "voltage of ") +
          Vt + QStringLiteral(" via a series resistor of ") + Rt + QStringLiteral("."));
    a.beginSolution();
    text(10, 25, QStringLiteral("Time Constant = ") + N(R) + by() + N(C) + kEquals + answer);
}

void AskCapacitorReactance(Asking& a) {
    a.title(QStringLiteral("Capacitor Reactance."));
    double C = 5.6e-6, f = 200000;
    const QString Ct = a.vary("Capacitance.", C);
    const QString ft = a.vary("Frequency.", f);
    commands(130, 68, QStringLiteral("C0 U10 R50 BD56 L50 U10"));
    sineCycle(117, 88, 12, 2, false);
    plainCapacitorV(180, 58, QString(), 12, C);
    // Ending short of the source's wave, which starts at x 117.
    textEndingAt(113, 90, ft, 2);
    const double product = values::kTwoPi * f * C;
    const double Xc = product == 0 ? 0 : double(1 / product);
    const QString answer = a.answer("Resistance.", Xc, QStringLiteral("Reactance"));
    fraction(
        20, 175, QStringLiteral("Xc"), true, QStringLiteral("1"),
        QStringLiteral("2") + by() + QStringLiteral("pi") + by() + QStringLiteral("freq") + by() + QStringLiteral("C"));
    a.ask(QStringLiteral("Find the opposition to current flow known as reactance for a ") + Ct +
          QStringLiteral(" capacitor when an AC waveform is applied at a frequency of ") + ft + QStringLiteral("."));
    a.beginSolution();
    fraction(10, 25, QStringLiteral("Xc"), true, QStringLiteral("1"),
             QStringLiteral("2") + by() + QStringLiteral("3.1416") + by() + N(f) + by() + N(C));
    text(after(10), 25, QStringLiteral("= ") + answer);
}

void AskCapacitorsInParallel(Asking& a) {
    a.title(QStringLiteral("Capacitors in Parallel."));
    double C1 = 25e-6, C2 = 1.6e-6, C3 = 4.7e-6;
    const QString C1t = a.vary("Capacitance.", C1);
    const QString C2t = a.vary("Capacitance.", C2);
    const QString C3t = a.vary("Capacitance.", C3);
    commands(170, 40, QStringLiteral("C0 L50 D45 R50 BL50 D45 R50 BR48 R50 U45 L50 BR50 U45 L50"));
    commands(90, 85, QStringLiteral("C0 R30 BR149 R30"));
    commands(95, 88, QStringLiteral("C0 D80 br200 U80"));
    horizontalDimension(95, 168, 99, 5, QStringLiteral("Equiv C"), true, true);
    capacitorH(170, 40, QStringLiteral("1"), 2, C1, -1);
    capacitorH(170, 85, QStringLiteral("2"), 6, C2, -1);
    capacitorH(170, 130, QStringLiteral("3"), 12, C3, -1);
    smallDot(120, 85, 0);
    smallDot(268, 85, 0);
    dot(90, 85, 9);
    dot(298, 85, 9);
    const QString answer = a.answer("Capacitance.", C1 + C2 + C3, QStringLiteral("Capacitance"));
    text(20, 185, QStringLiteral("C = C1 + C2 + C3"));
    a.ask(QStringLiteral("Three capacitors with the following values are shown connected in parallel. C1 = ") + C1t +
          QStringLiteral(", C2 = ") + C2t + QStringLiteral(" and C3 = ") + C3t +
          QStringLiteral(". You are to find a suitable value that can be used to replace all three."));
    a.beginSolution();
    text(10, 25, QStringLiteral("C = ") + N(C1) + QStringLiteral(" + ") + N(C2) + QStringLiteral(" + ") + N(C3));
    text(10, 50, kEquals + answer);
}

void AskRLSeriesImpedance(Asking& a) {
    a.title(QStringLiteral("RL Series Impedance."));
    double L = 0.25, R = 470, f = 500;
    a.vary("Inductance.", L);
    const QString Rt = a.vary("Resistance.", R);
    const QString ft = a.vary("Frequency.", f);
    const double XL = 2 * kPi * f * L;
    const QString XLt = values::ResistanceText(XL);
    commands(80, 60, QStringLiteral("c0 u30 r100 bd104 l100 u30"));
    commands(182, 30, QStringLiteral("C4 R85 BD50 L85 C12 BD5 R85 BD49 L85"));
    sineCycle(65, 80, 12, 2, false);
    resistorV(180, 30, QString(), 4, R);
    verticalDimension(266, 80, 17, 4, false, QStringLiteral("R = ") + Rt, false, true);
    inductorV(180, 79, false, QString(), 3, 12, L);
    text(20, 90, ft, 2);
    verticalDimension(266, 135, 17, 12, false, QStringLiteral("XL = ?"), false, true);
    const double Z = std::sqrt(XL * XL + R * R);
    const QString answer = a.answer("Resistance.", Z, QStringLiteral("Impedance"));
    text(20, 160,
         QStringLiteral("XL = 2") + by() + QStringLiteral("pi") + by() + QStringLiteral("F") + by() +
             QStringLiteral("L"));
    squareRoot(20, 180, QStringLiteral("Z"), true,
               QStringLiteral("XL") + squared() + QStringLiteral(" + R") + squared());
    a.ask(QStringLiteral("The circuit impedance (symbol Z) of the series RL circuit is found by applying the "
                         "Pythagoras Theorem, where XL and R are two sides of a right angle triangle. For a frequency "
                         "of ") +
          ft + QStringLiteral(" and a fixed resistance of ") + Rt +
          QStringLiteral(". Calculate XL and find a value for Z."));
    a.beginSolution();
    const QString Lw = figures(L);
    const QString pi = piText([&](double p) { return 2 * p * vb::Val(N(f)) * vb::Val(Lw); }, XL);
    text(10, 25, QStringLiteral("XL = 2") + by() + pi + by() + N(f) + by() + Lw + kEquals + XLt);
    // Z is worked from XL unrounded: where XL to two decimals would give another Z (749.14 R and 495.22 R read
    // 898.03 R under 898.02 R), the line squares XL with the figures that give it.
    const auto givesZ = [&](double x) { return values::ResistanceText(std::sqrt(x * x + R * R)) == answer; };
    const QString XLw = givesZ(vb::Val(N(XL))) ? N(XL) : figuresGiving(XL, givesZ);
    squareRoot(10, 75, QStringLiteral("Z"), true, XLw + squared() + QStringLiteral(" + ") + N(R) + squared());
    text(after(10), 75, kEquals + answer);
}

void AskRCLParallelImpedance(Asking& a) {
    a.title(QStringLiteral("RCL Parallel Impedance."));
    double f = 1500, R = 1000, C = 5.6e-6, L = 0.025;
    const QString ft = a.vary("Frequency.", f);
    const QString Rt = a.vary("Resistance.", R);
    a.vary("Capacitance.", C);
    a.vary("Inductance.", L);
    const double Xc = quotient(1, 2 * kPi * f * C);
    const double XL = 2 * kPi * f * L;
    const QString Xct = values::ResistanceText(Xc), XLt = values::ResistanceText(XL);
    commands(60, 40, QStringLiteral("C0 U25 R120 D20 BL60 R120 BD57 L120 BR60 D20 L120 U25"));
    sineCycle(45, 68, 12, 2, false);
    resistorV(120, 36, QString(), 12, 0);
    capacitorV(240, 36, QString(), 5, 0);
    inductorV(180, 35, false, QString(), 3, 4, 0);
    text(5, 73, ft, 2);
    text(250, 110, QStringLiteral("R = ") + Rt, 12);
    text(250, 125, QStringLiteral("Xc = ") + Xct, 5);
    text(250, 140, QStringLiteral("XL = ") + XLt, 4);
    smallDot(180, 35, 0);
    smallDot(180, 92, 0);
    // The question gives Xc and XL as two-decimal values (f, C and L are not shown): the impedance is worked from
    // them as given, so the question, the worked line and the answer agree (9.57 R and 401.36 R give 9.80 R, where
    // the unrounded reactances gave 9.81 R).
    const double xc = vb::Val(N(Xc)), xl = vb::Val(N(XL));
    const double Z = quotient(xl * R * xc, std::sqrt((xl - xc) * (xl - xc) * R * R + xl * xl * xc * xc));
    const QString answer = a.answer("Resistance.", Z, QStringLiteral("Impedance"));
    text(20, 160, QStringLiteral("Z = "));
    text(100, 152, QStringLiteral("R") + by() + QStringLiteral("XL") + by() + QStringLiteral("Xc"));
    line(50, 167, 165, 0);
    squareRoot(50, 173, QString(), false,
               QStringLiteral("XL") + squared() + by() + QStringLiteral("Xc") + squared() + QStringLiteral(" + R") +
                   squared() + by() + QStringLiteral("(XL - Xc)") + squared());
    // f, C and L are drawn apart, so the circuit is in general off its resonance: at resonance XL equals Xc and
    // the parallel circuit's impedance is highest (R itself), never low.
    a.ask(QStringLiteral("The parallel circuit shown is supplied at ") + ft +
          QStringLiteral(". At this frequency Xc = ") + Xct + QStringLiteral(" and XL = ") + XLt +
          QStringLiteral(". R has a fixed value of ") + Rt + QStringLiteral(". Calculate the resultant impedance."));
    a.beginSolution();
    text(10, 30, QStringLiteral("Z = "));
    squareRoot(10, 60, QString(), false,
               N(XL) + squared() + by() + N(Xc) + squared() + QStringLiteral(" + ") + N(R) + squared() + by() +
                   QStringLiteral("(") + N(XL) + QStringLiteral(" - ") + N(Xc) + QStringLiteral(")") + squared());
    const int w = rounded(penX() - 50);
    text(10, 90, QStringLiteral("= ") + answer);
    const QString numerator = N(R) + by() + N(XL) + by() + N(Xc);
    // Printed once out of sight only to measure it, then centred over the bar.
    text(10, 360, numerator);
    const int n = rounded(penX() - 10);
    text(rounded(w / 2.0 - n / 2.0 + 50), 40, numerator);
    lineTo(20, 55, double(w + 50), 55);
}

}  // namespace assessment::questions
