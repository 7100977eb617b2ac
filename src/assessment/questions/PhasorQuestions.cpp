// Phasor and RC circuit questions: current phasors, capacitor reactance, series RCL voltages, RC circuits and
// capacitor charging.
#include "assessment/questions/Kit.h"
#include "assessment/questions/Questions.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "values/Angles.h"
#include "values/Formatting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assessment::questions {

namespace {

const QString kEquals = QStringLiteral(" = ");

int rounded(double v) {
    return int(vb::roundHalfEven(v));
}

}  // namespace

void AskCurrentPhasors(Asking& a) {
    a.title(QStringLiteral("Capacitive and Inductive Current Phasors."));
    double Ia = 0.55, Ib = 0.22, pa = 15, pb = 45;
    const QString Iat = a.vary("Current.", Ia);
    const QString Ibt = a.vary("Current.", Ib);
    const QString pat = a.vary("Phase.", pa);
    const QString pbt = a.vary("Phase.", pb);
    const double ra = Ia * values::cosDegrees(pa), ia = Ia * values::sinDegrees(pa);
    const double rb = Ib * values::cosDegrees(pb), ib = Ib * values::sinDegrees(pb);

    line(100, 130, 200, 0);
    line(100, 60, 0, 70);
    text(70, 60, QStringLiteral("+90") + degree());
    text(296, 133, QStringLiteral("0") + degree());
    // The picture stretches y by YScale: the upward parts are drawn shorter by it, so that each phasor stands at
    // its own phase angle and length.
    const double s = quotient(200, std::fabs(Ia) + std::fabs(Ib));
    const double up = quotient(s, drawing::YScale, s);
    const double ax = ra * s, ay = -ia * up, bx = rb * s, by_ = -ib * up;
    line(100, 130, ax, ay, 9);
    line(100 + bx, 130 + by_, ax, ay, 4, 2);
    line(100, 130, bx, by_, 2);
    line(100 + ax, 130 + ay, bx, by_, 4, 2);
    line(0, 0, 100, 130, 12, -3);
    text(rounded(105 + ax + bx), rounded(115 + ay + by_), QStringLiteral("Resultant."), 12);
    // The key of the two currents left of the axis, where no phasor runs.
    text(10, 85, QStringLiteral("Current Ia."), 9);
    text(10, 100, QStringLiteral("Current Ib."), 2);

    const double I = std::sqrt((ra + rb) * (ra + rb) + (ia + ib) * (ia + ib));
    const QString answer = a.answer("Current.", I, QStringLiteral("Current"));
    text(20, 140, QStringLiteral("r (real) = I") + by() + QStringLiteral("Cos (phase)"));
    text(20, 160, QStringLiteral("i (imaginary) = I") + by() + QStringLiteral("Sin (phase)"));
    squareRoot(20, 180, QStringLiteral("Resultant Current"), true,
               QStringLiteral("(ra + rb)") + squared() + QStringLiteral(" + (ia + ib)") + squared());
    a.ask(QStringLiteral("Two alternating currents are present within a simple network. Current Ia has an "
                         "amplitude of ") +
          Iat + QStringLiteral(" and a phase angle of ") + pat + QStringLiteral(". Current Ib has an amplitude of ") +
          Ibt + QStringLiteral(" and a phase angle of ") + pbt +
          QStringLiteral(". Calculate the resultant current flowing in the circuit."));

    a.beginSolution();
    struct Component {
        const char* name;
        double amplitude, angle, value;
        const char* function;
    };
    const Component parts[] = {{"ra", Ia, pa, ra, " Cos ("},
                               {"ia", Ia, pa, ia, " Sin ("},
                               {"rb", Ib, pb, rb, " Cos ("},
                               {"ib", Ib, pb, ib, " Sin ("}};
    // The components carry their figures into the resultant's line, where two decimals would move its result.
    for (int i = 0; i < 4; ++i) {
        const Component& c = parts[i];
        text(10, 25 + 25 * i,
             QString::fromUtf8(c.name) + kEquals + figures(c.amplitude) + QStringLiteral(" ") + times() +
                 QString::fromUtf8(c.function) + N(c.angle) + QStringLiteral(") = ") + figures(c.value, 7));
    }
    // The sums ra + rb and ia + ib go under the root already added: the eight figures of each would run the
    // line past the box.
    squareRoot(10, 130, QStringLiteral("Resultant"), true,
               figures(ra + rb, 7) + squared() + QStringLiteral(" + ") + figures(ia + ib, 7) + squared());
    text(10, 160, kEquals + answer);
}

void AskCapacitorVoltageCurrent(Asking& a) {
    a.title(QStringLiteral("Capacitor, Voltage and Current Relationship."));
    double I = 0.5, V = 100;
    const QString It = a.vary("Current.", I);
    const QString Vt = a.vary("Voltage.", V);
    line(95, 20, 0, 150);
    horizontalDimension(255, 90, 45, 1, It, false, true);
    horizontalDimension(257, 145, 42, 5, Vt, true, true);
    commands(255, 115, QStringLiteral("c0 nd30 r20 br50 r20 d30"));
    smallDot(255, 145, 5);
    smallDot(345, 145, 5);
    // The current at 100 units an ampere beside the volts, so that its wave shows leading the voltage's instead of
    // lying flat along the axis (10 units an ampere drew 0.4 A two units high); the larger wave peaks at 70.
    const double scale = quotient(70, std::max(std::fabs(V), std::fabs(100 * I)));
    phaseWaveform(95, 95, scale * V, 0, 1, 5);
    phaseWaveform(95, 95, 100 * scale * I, 0, 4, 1);
    capacitorH(275, 115, QString(), 12, 0, 0);
    const double Xc = quotient(V, I);
    const QString answer = a.answer("Resistance.", Xc, QStringLiteral("Reactance"));
    fraction(20, 180, QStringLiteral("Xc"), true, QStringLiteral("V"), QStringLiteral("I"));
    a.ask(QStringLiteral("Voltage is applied across a capacitor with a peak amplitude of ") + Vt +
          QStringLiteral(" which lags a charging current into C of ") + It + QStringLiteral(" by 90") + degree() +
          QStringLiteral(". Calculate the reactance of C."));
    a.beginSolution();
    fraction(10, 25, QStringLiteral("Xc"), true, N(V), figures(I));
    text(after(10), 25, kEquals + answer);
}

void AskSeriesRCLVoltages(Asking& a) {
    a.title(QStringLiteral("Series RCL Voltage Current Relationships."));
    double I = 0.25, XL = 47;
    const QString It = a.vary("Current.", I);
    const QString XLt = a.vary("Resistance.", XL);
    resistorH(101, 75, QString(), 9, 0);
    inductorH(170, 75, QString(), 12, 0);
    capacitorH(245, 75, QString(), 5, 0, 0);
    commands(100, 75, QStringLiteral("C0 D40 R75 BR50 R75 U40 l10 bl40 l10"));
    sineCycle(185, 115, 12, 2, false);
    for (int x : {100, 169, 246, 300}) line(double(x), 73, 0, -25);
    text(165, 130, QStringLiteral("Applied voltage."), 2);
    horizontalDimension(100, 40, 34, 9, QStringLiteral("VR"), true, true);
    horizontalDimension(170, 40, 37, 12, QStringLiteral("VL"), true, true);
    horizontalDimension(247, 40, 26, 5, QStringLiteral("VC"), true, true);
    horizontalDimension(115, 90, 80, 1, QStringLiteral("I = ") + It, false, true);
    const double VL = XL * I;
    const QString answer = a.answer("Voltage.", VL, QStringLiteral("Voltage"));
    text(10, 180, QStringLiteral("VR = I") + by() + QStringLiteral("R"));
    text(after(20), 180, QStringLiteral("VL = I") + by() + QStringLiteral("XL"));
    text(after(20), 180, QStringLiteral("VC = I") + by() + QStringLiteral("Xc"));
    a.ask(QStringLiteral("The reactance of L is ") + XLt +
          QStringLiteral(" at the applied AC frequency. Calculate the voltage developed across L when a current is "
                         "made to flow through the series circuit of ") +
          It + QStringLiteral("."));
    a.beginSolution();
    text(10, 50, QStringLiteral("VL = ") + figures(I) + by() + N(XL) + kEquals + answer);
}

void AskRCSeriesCircuit(Asking& a) {
    a.title(QStringLiteral("RC Series Circuit."));
    double VR = 25, VC = 45, I = 0.01;
    const QString VRt = a.vary("Voltage.", VR);
    const QString VCt = a.vary("Voltage.", VC);
    const QString It = a.vary("Current.", I);
    line(110, 60, 0, -30);
    line(0, 0, 120, 0, 0, -2);
    resistorV(230, 30, QString(), 2, 0);
    capacitorV(230, 77, QString(), 5, 0);
    line(230, 133, -120, 0);
    line(0, 0, 0, -30, 0, -2);
    commands(115, 55, QStringLiteral("C1 U20 R100 D93 L100 U20"));
    commands(138, 85, QStringLiteral("C2 BR97 BU55 R35 BD50 L35 C5 BD7 R35 BD45 L35"));
    sineCycle(95, 82, 12, 9, false);
    verticalDimension(268, 79, 17, 2, false, VRt, false, true);
    verticalDimension(268, 132, 15, 5, false, VCt, false, true);
    text(132, 38, QStringLiteral("I = ") + It, 1);
    const double V = std::sqrt(VR * VR + VC * VC);
    const QString answer = a.answer("Voltage.", V, QStringLiteral("Voltage"));
    squareRoot(20, 170, QStringLiteral("Resultant"), true,
               QStringLiteral("VC") + squared() + QStringLiteral(" + VR") + squared());
    a.ask(QStringLiteral("A resistor and capacitor connected as shown develop voltages across their end terminals "
                         "of ") +
          VRt + QStringLiteral(" and ") + VCt + QStringLiteral(" respectively, when a current of ") + It +
          QStringLiteral(" flows through their series connection. Calculate the resultant voltage across the "
                         "circuit."));
    a.beginSolution();
    squareRoot(10, 25, QStringLiteral("Resultant"), true,
               N(VC) + squared() + QStringLiteral(" + ") + N(VR) + squared());
    text(after(10), 25, kEquals + answer);
}

void AskRCParallelCircuit(Asking& a) {
    a.title(QStringLiteral("RC Parallel Circuit."));
    double IC = 0.25, IR = 0.5, V = 10;
    const QString ICt = a.vary("Current.", IC);
    const QString IRt = a.vary("Current.", IR);
    const QString Vt = a.vary("Voltage.", V);
    resistorV(200, 38, QString(), 12, 0);
    capacitorV(250, 38, QString(), 2, 0);
    commands(100, 43, QStringLiteral("C0 U5 R150 BD56 L150 U5"));
    sineCycle(87, 65, 12, 4, false);
    text(167, 48, QStringLiteral("IR"), 12);
    text(220, 45, QStringLiteral("IC"), 2);
    commands(255, 40, QStringLiteral("C4 R30 BD52 L30"));
    verticalDimension(285, 91, 18, 4, false, Vt, false, true);
    commands(110, 43, QStringLiteral("C2 R85 BR10 R30 D47 L30 BL10 L85"));
    commands(110, 45, QStringLiteral("C12 R77 D42 L77"));
    text(110, 22, QStringLiteral("IR = ") + IRt, 12);
    text(160, 100, QStringLiteral("IC = ") + ICt, 2);
    smallDot(200, 38, 0);
    smallDot(200, 94, 0);
    const double angle = double(std::atan2(double(IC), double(IR)) * 180 / std::numbers::pi);
    const QString answer = a.answer("Phase.", angle, QStringLiteral("Phase Angle"));
    const QString name = QStringLiteral("Resultant Phase = tansup(-1)");
    fraction(10, 175, name, false, QStringLiteral("IC"), QStringLiteral("IR"));
    a.ask(QStringLiteral("A current of ") + IRt +
          QStringLiteral(" flows through a resistor connected in parallel with a capacitor where the current IC is ") +
          ICt + QStringLiteral(". The currents are dependent on a voltage of ") + Vt +
          QStringLiteral(" being present across the circuit. Determine the resultant current phase angle."));
    a.beginSolution();
    fraction(10, 40, name, false, figures(IC), figures(IR));
    text(after(10), 40, kEquals + answer);
}

void AskCapacitorCharging(Asking& a) {
    a.title(QStringLiteral("Capacitor Charging."));
    double V = 30, C = 1e-7, R = 470;
    const QString Vt = a.vary("Voltage.", V);
    a.vary("Capacitance.", C);
    const QString Rt = a.vary("Resistance.", R);
    battery(120, 60, 4, true);
    commands(120, 60, QStringLiteral("c0 u40 r130 d10 bd55 d30 bd25 d20 l130 u60"));
    resistorV(250, 30, QStringLiteral("1"), 2, R);
    capacitorV(250, 92, QStringLiteral("1"), 6, C);
    verticalDimension(150, 160, 61, 12, false, Vt, false, true);
    verticalDimension(308, 160, 25, 4, false, QStringLiteral("VC"), false, true);
    line(255, 95, 60, 0, 12);
    line(255, 160, 60, 0, 12);
    const double VC = double(double(V) * 0.63);
    const QString answer = a.answer("Voltage.", VC, QStringLiteral("Voltage"));
    // V × 0.63 is the voltage one time constant brings, not the time it takes.
    text(10, 185, QStringLiteral("VC after one time constant (RC) = V") + by() + QStringLiteral("0.63"));
    a.ask(QStringLiteral("A ") + Rt +
          QStringLiteral(" resistor is connected in series with a capacitor. The period of the RC time constant is "
                         "equivalent to the time it takes for the capacitor to reach 63% of the supply voltage. "
                         "Calculate the voltage across C after one time constant."));
    a.beginSolution();
    text(10, 25, QStringLiteral("VC = ") + N(V) + by() + QStringLiteral("0.63 = ") + answer);
}

}  // namespace assessment::questions
