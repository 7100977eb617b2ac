// Power-supply and diode questions: ripple of a half-wave rectifier, a zener's series resistor, transformer turns,
// an adjustable regulator and a light-emitting diode's current.
#include "assessment/questions/Kit.h"
#include "assessment/questions/Questions.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>

namespace assessment::questions {

namespace {

const QString kEquals = QStringLiteral(" = ");

// A column of winding arcs of radius 5 at x, centred on y 80, from k = -reach to reach in steps of 8.
void winding(int x, int reach, int colour, double fromDegrees, double toDegrees) {
    for (int k = -reach; k <= reach; k += 8) arc(double(x), double(80 + k), 5, colour, fromDegrees, toDegrees);
}

}  // namespace

void AskHalfWaveRectifier(Asking& a) {
    a.title(QStringLiteral("Half Wave Rectifier."));
    double Vin = 230, C = 0.001, RL = 1500, Rs = 20;
    const QString Vint = a.vary("Voltage.", Vin);
    const QString Ct = a.vary("Capacitance.", C);
    const QString RLt = a.vary("Resistance.", RL);
    a.vary("Resistance.", Rs);
    commands(160, 40, QStringLiteral("C0 R30 BR17 M-17,-10 D20 M+17,-10 U10 D20 U10 R32"));
    commands(80, 70, QStringLiteral("C0 U30 R30 BR120 nd20 R90 D20 BD40 D20 l90 nu20 L150 U30"));
    smallDot(230, 40, 0);
    smallDot(230, 120, 0);
    smallDot(80, 69, 4);
    smallDot(80, 91, 4);
    text(190, 52, QStringLiteral("D1"), 5);
    text(10, 75, QStringLiteral("AC Vin. peak. = ") + Vint, 4);
    resistorH(101, 40, QStringLiteral("s"), 2, Rs);
    resistorV(320, 50, QStringLiteral("L"), 8, RL);
    // The diode's 0.6 V is lost before the current flows: Vin - 0.6 drives RL and Rs in series, so the load's
    // current is the peak load voltage over RL.
    const double Ipk = quotient(Vin - 0.6, RL + Rs);
    const QString Ipkt = values::CurrentText(Ipk);
    const double VRs = Ipk * Rs;
    const double Vload = double(double(Vin) - double(VRs) - 0.6);
    const QString Vloadt = values::VoltageText(Vload);
    capacitorV(230, 52, QStringLiteral("1"), 1, C);
    text(170, 220, QStringLiteral("C1 = ") + Ct, 1);
    const double Vr = quotient(Ipk, C * 50);
    const QString answer = a.answer("Voltage.", Vr, QStringLiteral("Ripple Voltage."));
    text(20, 125, QStringLiteral("Peak load voltage = Vin - (Vrs + 0.6)"));
    fraction(20, 147, QStringLiteral("Peak Current"), true, QStringLiteral("Vin - 0.6"), QStringLiteral("Rload + Rs"));
    fraction(20, 175, QStringLiteral("Ripple voltage"), true, QStringLiteral("Iload"),
             QStringLiteral("50Hz ") + times() + QStringLiteral(" C"));
    a.ask(QStringLiteral("A half wave rectifier circuit is supplied from a peak AC voltage of ") + Vint +
          QStringLiteral(". The output is loaded by a ") + RLt + QStringLiteral(" resistor. With a ") + Ct +
          QStringLiteral(" smoothing capacitor connected across the load, calculate the ripple voltage present "
                         "across RL"));
    a.beginSolution();
    text(10, 40,
         QStringLiteral("Peak load V. = ") + N(Vin) + QStringLiteral(" - (") + N(VRs) + QStringLiteral(" + 0.6) = ") +
             Vloadt);
    fraction(10, 70, QStringLiteral("Peak Current"), true, N(Vin) + QStringLiteral(" - 0.6"),
             N(RL) + QStringLiteral(" + ") + N(Rs));
    text(after(10), 70, kEquals + Ipkt);
    // The current and C with the figures that give the ripple shown (0.118 / (50 x 0.00138) gave 1.71 V for 1.70 V):
    // C with all six the question gives it (1468.92 uF as 0.0014689 called for a current of ten figures).
    const QString Cw = figures(C, 6);
    const QString Iw =
        figuresGiving(Ipk, [&](double i) { return values::VoltageText(quotient(i, 50 * vb::Val(Cw))) == answer; });
    fraction(10, 100, QStringLiteral("Ripple Voltage"), true, Iw,
             QStringLiteral("50 ") + times() + QStringLiteral(" ") + Cw);
    text(after(10), 100, kEquals + answer);
}

void AskZenerSeriesResistor(Asking& a) {
    a.title(QStringLiteral("Zener Diode Series Resistor."));
    double IL = 0.1, IZ = 0.025, Vin = 100, VZ = 5.1;
    a.vary("Current.", IL);
    a.vary("Current.", IZ);
    const QString Vint = a.vary("Voltage.", Vin);
    const QString VZt = a.vary("Voltage.", VZ);
    const QString ILt = values::CurrentText(IL), IZt = values::CurrentText(IZ);
    commands(210, 43, QStringLiteral("c0 nl80 bd50 r80 d21 bd14 d22 l158"));
    circle(126, 43, 4, 4);
    circle(126, 150, 4, 4);
    outline(270, 115, 40, 12, 0);
    text(277, 116, QStringLiteral("Load"));
    text(75, 20, QStringLiteral("Vin = ") + Vint, 5);
    zener(210, 97, QStringLiteral("1"), 2, VZt);
    // Clear of the load's lead at x 290; the longest value still ends inside the picture.
    text(295, 100, QStringLiteral("IL = ") + ILt, 4);
    text(40, 120, QStringLiteral("Zener Current = ") + IZt, 9);
    const double R = quotient(Vin - VZ, IZ + IL);
    resistorV(210, 43, QString(), 6, 0);
    smallDot(210, 93, 0);
    smallDot(210, 150, 0);
    const QString answer = a.answer("Resistance.", R, QStringLiteral("Resistance"));
    fraction(20, 180, QStringLiteral("Series R"), true, QStringLiteral("Vin - ZD1"), QStringLiteral("ILoad + IZD1"));
    a.ask(QStringLiteral("Calculate the value of the series limiting resistor for a current load of ") + ILt +
          QStringLiteral(" flowing in parallel with that through a ") + VZt +
          QStringLiteral(" zener diode. The current through ZD1 is ") + IZt + QStringLiteral("."));
    a.beginSolution();
    fraction(10, 50, QStringLiteral("Series R"), true, N(Vin) + QStringLiteral(" - ") + N(VZ),
             figures(IL) + QStringLiteral(" + ") + figures(IZ));
    text(after(10), 50, kEquals + answer);
}

void AskTurnsRatio(Asking& a) {
    a.title(QStringLiteral("Transformer Turns Ratio."));
    double Vp = 250, Vs = 250, T = 20;
    a.vary("Voltage.", Vp);
    a.vary("Voltage.", Vs);
    const QString Tt = a.vary("Decimal No.", T);
    circle(100, 80, 20, 4);
    sineCycle(85, 80, 10, 4, false);
    dot(139, 36, 2);
    dot(139, 125, 2);
    commands(100, 64, QStringLiteral("c2 u28 r35 br9 r35 bd88 l36 bl8 l35 u28"));
    winding(180, 40, 2, 270, 90);
    const double Np = Vp * T;
    const QString Npt = values::DecimalText(Np, -1);
    const double Ns = Vs * T;
    const QString Vpt = values::VoltageText(Vp), Vst = values::VoltageText(Vs);
    // Ending short of the primary's lead at x 100, however long the voltage.
    textEndingAt(96, 50, Vpt + QStringLiteral(" R.M.S."), 4);
    if (Ns > Np) {
        dot(300, 11, 5);
        dot(300, 149, 5);
        verticalDimension(300, 145, 57, 9, true, Vst, false, true);
        commands(296, 11, QStringLiteral("c0 l86 bd138 r86"));
        winding(210, 64, 0, 90, 270);
    } else {
        dot(300, 52, 5);
        dot(300, 108, 5);
        verticalDimension(300, 104, 17, 5, true, Vst, false, true);
        commands(296, 52, QStringLiteral("c0 l86 bd56 r86"));
        winding(210, 24, 1, 90, 270);
    }
    // Left of the core's top, clear of the long secondary's first turn.
    text(183, 17, QStringLiteral("T1"));
    commands(193, 32, QStringLiteral("d100 br3 u100 br3 d100"));
    // A winding has a whole number of turns: the product is rounded to the nearest turn for the answer.
    const QString answer = a.answer("Integer No.", std::round(Ns), QStringLiteral("Secondary Turns"));
    text(20, 160, QStringLiteral("Primary turns = Supply voltage ") + times() + QStringLiteral(" Turns per volt"));
    text(20, 175,
         QStringLiteral("Secondary turns = Secondary voltage ") + times() + QStringLiteral(" Primary turns per volt"));
    a.ask(QStringLiteral("A transformer is required to deliver an output voltage of ") + Vst +
          QStringLiteral(" from an AC supply of ") + Vpt +
          QStringLiteral(" RMS. The number of turns-per-volt on the primary winding is ") + Tt +
          QStringLiteral(". Calculate the secondary turns required."));
    a.beginSolution();
    const QString whole = QStringLiteral(", so ");
    text(10, 25,
         QStringLiteral("Primary Turns = ") + N(Vp) + by() + N(T) + kEquals + Npt + whole +
             values::DecimalText(std::round(Np), -1) + QStringLiteral(" turns"));
    text(10, 50, QStringLiteral("Sec Turns Required = ") + N(Vs) + by() + N(T) + kEquals + values::DecimalText(Ns, -1));
    text(10, 75, kEquals + answer + QStringLiteral(" turns (a winding has whole turns)"));
}

void AskVoltageRegulator(Asking& a) {
    a.title(QStringLiteral("Variable Voltage Regulator."));
    double RV = 1500;
    const QString RVt = a.vary("Resistance.", RV);
    line(30, 30, 305, 0);
    filledBox(110, 10, 100, 40, 2);
    outline(110, 10, 100, 40, 0);
    // The regulator takes at most 40 V between its input and output, and needs about 3 V of it: a 24 V supply
    // suits every output RV can set (5.2 V to 13 V).
    verticalDimension(26, 156, 54, 12, true, QStringLiteral("24V"), false, true);
    text(165, 62, QStringLiteral("Adjust."));
    line(160, 50, 0, 45);
    line(160, 95, 110, 0);
    line(30, 160, 305, 0);
    for (auto [x, y] : Points{{26, 30}, {336, 30}, {26, 160}, {336, 160}}) dot(x, y, 4);
    text(230, 168, QStringLiteral("Voltage adjustment."), 4);
    commands(270, 30, QStringLiteral("c0 d20 bd40 d10 bd40 d20 u10 l30 u32 r21 nh5 g5"));
    text(140, 22, QStringLiteral("LM317"), 15, 8, true);
    verticalDimension(238, 93, 23, 9, true, QStringLiteral("Vref."), false, true);
    text(300, 5, QStringLiteral("Vref = 1.25V"), 9);
    resistorV(270, 40, QStringLiteral("1"), 8, 240);
    resistorV(270, 90, QStringLiteral("V"), 4, RV);
    const double Vout = double((double(RV) / 240 + 1) * 1.25);
    for (int y : {30, 95, 150, 160}) smallDot(270, y, 0);
    verticalDimension(336, 156, 54, 6, true, QStringLiteral("?"), false, true);
    const QString answer = a.answer("Voltage.", Vout, QStringLiteral("Voltage out"));
    text(20, 180, QStringLiteral("+Vout"));
    fraction(after(10), 180, QStringLiteral(" = Vref ") + times() + QStringLiteral(" (1 +"), false,
             QStringLiteral("RV"), QStringLiteral("R1"));
    text(after(10), 180, QStringLiteral(" )"));
    a.ask(QStringLiteral("A voltage regulator is connected across an unstabilised 24V supply. The output voltage is "
                         "dependent upon the ratio of the values of RV(") +
          RVt +
          QStringLiteral(") to R1(240R) which has a constant reference voltage developed across it of 1.25V. "
                         "Determine the regulated output voltage."));
    a.beginSolution();
    fraction(10, 25, QStringLiteral("+Vout = 1.25 ") + times() + QStringLiteral(" (1 +"), false, N(RV),
             QStringLiteral("240"));
    text(after(10), 25, QStringLiteral(") = ") + answer);
}

void AskLightEmittingDiode(Asking& a) {
    a.title(QStringLiteral("Light Emitting Diode."));
    double R1 = 470;
    const QString R1t = a.vary("Resistance.", R1);
    commands(220, 37, QStringLiteral("c0 r30 nr30 d20 bd90 d30 l30"));
    led(250, 105, 0, QStringLiteral("LD1"));
    text(265, 23, QStringLiteral("Vcc = 5V"), 4);
    inverter(120, 177);
    dot(120, 177, 4);
    text(100, 135, QStringLiteral("Logic inverter."), 5, 8, true);
    resistorV(250, 50, QStringLiteral("1"), 6, R1);
    text(450, 60, QStringLiteral("Vcc = 5V"), 4, 8, true);
    text(450, 100, QStringLiteral("R1 = ") + values::ResistanceText(R1), 6, 8, true);
    smallDot(250, 37, 0);
    const double If = quotient(double(5 - 1.7), R1);
    line(230, 60, 0, 60);
    arrowDown(230, 120, 1, 7);
    text(200, 80, QStringLiteral("If."), 1, 8, true);
    text(450, 80, QStringLiteral("Vf = 0V"), 2, 8, true);
    // The tag beside the output's "0": a low output sits at about 0 V and sinks the diode's current, so the whole
    // 5 V supply stands across R1 and the diode.
    text(260, 160, QStringLiteral("= 0V"), 9);
    logicBox(220, 160, 9, false);
    logicBox(140, 160, 9, true);
    led(250, 105, 12, QStringLiteral("LD1"));
    const QString answer = a.answer("Current.", If, QStringLiteral("Forward Current"));
    fraction(20, 100, QStringLiteral("Iforward"), true, QStringLiteral("Vcc - Vf"), QStringLiteral("R1"));
    a.ask(QStringLiteral("A general purpose light emitting diode in its forward biased state has a voltage drop "
                         "across it of approximately 1.7V. For a series resistor of ") +
          R1t + QStringLiteral(". Calculate the diode current."));
    a.beginSolution();
    fraction(10, 25, QStringLiteral("Iforward"), true, QStringLiteral("5 - 1.7"), N(R1));
    text(after(10), 25, kEquals + answer);
}

}  // namespace assessment::questions
