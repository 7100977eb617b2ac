// Operational amplifier questions: inverting, non-inverting, integrator, differential and summing amplifiers.
#include "assessment/questions/Kit.h"
#include "assessment/questions/Questions.h"

#include "platform/vb/Vb.h"
#include "values/Formatting.h"
#include "values/Units.h"

#include <cmath>

namespace assessment::questions {

namespace {

const QString kEquals = QStringLiteral(" = ");

// The seconds a time text (14.30ms, 1.25s, 850µs, 1.50mins) stands for.
double shownSeconds(const QString& text) {
    const double n = vb::Val(text);
    if (text.endsWith(QStringLiteral("hours"))) return n * 3600;
    if (text.endsWith(QStringLiteral("mins"))) return n * 60;
    if (text.endsWith(QStringLiteral("ms"))) return n * 1e-3;
    if (text.endsWith(QString(QChar(0x00B5)) + QLatin1Char('s'))) return n * 1e-6;
    if (text.endsWith(QStringLiteral("ns"))) return n * 1e-9;
    if (text.endsWith(QStringLiteral("ps"))) return n * 1e-12;
    return n;
}

}  // namespace

void AskInvertingOpAmp(Asking& a) {
    a.title(QStringLiteral("Inverting Op-Amp."));
    double Rf = 100000, Rin = 10000, Vin = 0.25;
    const QString Rft = a.vary("Resistance.", Rf);
    const QString Rint = a.vary("Resistance.", Rin);
    const QString Vint = a.vary("Voltage.", Vin);
    const double gain = quotient(Rf, Rin);
    const double Vout = Vin * gain;
    commands(20, 70, QStringLiteral("c0 R40 BR60 R30 bd40 nl30"));
    opAmp(175, 55);
    commands(130, 70, QStringLiteral("c0 u50 r45"));
    commands(220, 20, QStringLiteral("c0 R50 D70 R50"));
    commands(120, 110, QStringLiteral("c0 D60 L50 R200"));
    earth(200, 170);
    text(20, 80, QStringLiteral("Vin"), 4);
    text(310, 70, QStringLiteral("Vout"), 9);
    dot(20, 70, 4);
    dot(320, 90, 9);
    resistorH(50, 70, QStringLiteral("in"), 2, Rin);
    resistorH(163, 20, QStringLiteral("f"), 5, Rf);
    for (auto [x, y] : Points{{130, 70}, {120, 170}, {270, 90}, {200, 170}}) smallDot(x, y, 0);
    const QString answer = a.answer("Voltage.", -Vout, QStringLiteral("Output Voltage."));
    // The inverting stage's gain carries its minus sign, which the output takes from it.
    fraction(10, 130, QStringLiteral("Gain (Av) = -"), false, QStringLiteral("Rf"), QStringLiteral("Rin"));
    text(20, 180, QStringLiteral("Vout = Input") + by() + QStringLiteral("Gain (Av)"));
    a.ask(QStringLiteral("An input voltage of ") + Vint +
          QStringLiteral(" peak to peak is applied to the inverting input of an operational amplifier via a ") + Rint +
          QStringLiteral(" series resistor. The value of the feedback resistance is ") + Rft +
          QStringLiteral(". Calculate the peak to peak output voltage."));
    a.beginSolution();
    fraction(10, 25, QStringLiteral("Gain (Av) = -"), false, N(Rf), N(Rin));
    text(after(10), 25, kEquals + QStringLiteral("-") + N(gain));
    // The gain rounded to two places (-8.21 for -8.2155) can give another output than the one shown.
    const QString gainw = QStringLiteral("(-") +
                          figuresGiving(gain, [&](double g) { return values::VoltageText(-Vin * g) == answer; }) +
                          QStringLiteral(")");
    text(10, 50, QStringLiteral("Vout = ") + Vint + by() + gainw + kEquals + answer);
}

void AskNonInvertingOpAmp(Asking& a) {
    a.title(QStringLiteral("Non-Inverting Operational Amplifier."));
    double Rf = 100000, R = 10000, Vin = 0.25;
    const QString Rft = a.vary("Resistance.", Rf);
    const QString Rt = a.vary("Resistance.", R);
    const QString Vint = a.vary("Voltage.", Vin);
    const double Av = quotient(Rf, R) + 1;
    const double Vout = Vin * Av;
    const QString Voutt = values::VoltageText(Vout);
    opAmp(190, 30);
    // The signal goes to the "+" input and the feedback divider to the "-" input, as a non-inverting stage has them.
    dot(115, 85, 9);
    dot(304, 65, 12);
    commands(160, 85, QStringLiteral("c0 l40"));
    commands(160, 120, QStringLiteral("c0 l60 u75 r60 bd75 r40 br50 r30 u55 r20"));
    line(80, 176, 250, 0);
    earth(230, 176);
    resistorV(160, 120, QString(), 4, R);
    resistorH(192, 120, QStringLiteral("f"), 2, Rf);
    verticalDimension(115, 175, 37, 9, true, values::VoltageText(Vin), false, true);
    verticalDimension(304, 175, 45, 12, false, Voutt, false, true);
    for (auto [x, y] : Points{{160, 120}, {160, 176}, {230, 176}, {280, 65}}) smallDot(x, y, 0);
    const QString answer = a.answer("Decimal No.", Av, QStringLiteral("Voltage Gain."));
    fraction(10, 25, QStringLiteral("Av"), true, QStringLiteral("Vout"), QStringLiteral("Vin"));
    text(10, 50, QStringLiteral("or"));
    fraction(10, 75, QStringLiteral("Av = 1 +"), false, QStringLiteral("Rf"), QStringLiteral("R"));
    a.ask(QStringLiteral("An OpAmp configured as non-inverting has a feedback resistor of ") + Rft +
          QStringLiteral(" and an input resistor of ") + Rt +
          QStringLiteral(". The circuit develops an output voltage of ") + Voutt + QStringLiteral(" for ") + Vint +
          QStringLiteral(" across the input. Calculate the voltage gain."));
    a.beginSolution();
    // The output as the question rounds it (1.50V for 1.504V) gives another quotient than the resistors' gain, so
    // the line writes it with the figures that give the answer shown.
    const QString Voutw =
        figuresGiving(Vout, [&](double v) { return values::DecimalText(quotient(v, Vin), -1) == answer; });
    fraction(10, 25, QStringLiteral("Av"), true, Voutw + QStringLiteral("V"), Vint);
    text(after(10), 25, kEquals + answer);
    fraction(10, 60, QStringLiteral("Av = 1 +"), false, N(Rf), N(R));
    text(after(10), 60, kEquals + answer);
}

void AskIntegratorOpAmp(Asking& a) {
    a.title(QStringLiteral("Integrator Operational Amplifier."));
    double Vin = 2.5, R = 1000, C = 0.0001;
    const QString Vint = a.vary("Voltage.", Vin);
    const QString Rt = a.vary("Resistance.", R);
    const QString Ct = a.vary("Capacitance.", C);
    const double CR = C * R;
    // The period as the question states it (14.30ms for a fifth of 71.478ms): worked from the unrounded fifth the
    // output would be exactly -Vin / 5, which the stated values do not give (-468mV where they give -468.14mV).
    const QString tt = values::TimeText(double(double(CR) * 0.2));
    const double t = shownSeconds(tt);
    const double Vout = -(quotient(1, C * R) * Vin * t);
    opAmp(230, 60);
    resistorH(132, 75, QString(), 9, R);
    // The output swings negative for a positive input, so the plate on the inverting input is the positive one.
    capacitorH(230, 30, QString(), 12, C, -1);
    battery(104, 103, 2, true);
    filledBox(94, 144, 20, 3, 0);
    filledBox(160, 144, 20, 3, 0);
    commands(104, 144, QStringLiteral("c0 u20 bu20 u29 r40"));
    circle(353, 95, 4, 0);
    commands(210, 75, QStringLiteral("c0 u45 r30 br30 r30 d65 nr50 bl100 bd20 l30 d30"));
    smallDot(210, 75, 0);
    smallDot(300, 95, 0);
    const QString answer = a.answer("Voltage.", Vout, QStringLiteral("Voltage out @ t"));
    fraction(20, 170, QStringLiteral("Output Voltage = -(Vin") + by(), false, QStringLiteral("1"),
             QStringLiteral("R") + by() + QStringLiteral("C"));
    text(after(10), 170, times() + QStringLiteral(" t)"));
    a.ask(QStringLiteral("A ") + Rt + QStringLiteral(" resistor and ") + Ct +
          QStringLiteral(" capacitor have a combined time constant of ") + values::TimeText(CR) +
          QStringLiteral(". If the input amplitude is ") + Vint +
          QStringLiteral(", calculate the output voltage after a period t of ") + tt + QStringLiteral("."));
    a.beginSolution();
    // The values with their units, as the question gives them: a bare 5.409E-05 is no way to write 54.09µF.
    fraction(10, 30, QStringLiteral("Output = -(") + Vint + by(), false, QStringLiteral("1"), Rt + by() + Ct);
    text(after(10), 30, times() + QStringLiteral(" ") + tt + QStringLiteral(")"));
    text(10, 60, kEquals + answer);
}

void AskDifferentialOpAmp(Asking& a) {
    a.title(QStringLiteral("Differential Operational Amplifier."));
    double VinA = 0.2, VinB = 0.4, Rin = 10000, Rf = 100000;
    const QString VinAt = a.vary("Voltage.", VinA);
    const QString VinBt = a.vary("Voltage.", VinB);
    const QString Rint = a.vary("Resistance.", Rin);
    const QString Rft = a.vary("Resistance.", Rf);
    const double gain = quotient(Rf, Rin);
    const QString gaint = values::DecimalText(gain, -1);
    const double Vout = gain * (VinB - VinA);
    opAmp(210, 50);
    dot(105, 65, 1);
    dot(105, 105, 4);
    dot(309, 85, 12);
    commands(180, 65, QStringLiteral("c0 u35 r25 br60 r25 d55"));
    filledBox(170, 161, 20, 3, 0);
    resistorH(110, 65, QStringLiteral("in"), 6, Rin);
    resistorH(110, 105, QStringLiteral("in"), 6, Rin);
    resistorH(200, 30, QStringLiteral("f"), 2, Rf);
    resistorV(180, 105, QStringLiteral("f"), 2, Rf);
    text(5, 60, QStringLiteral("Vin A ") + VinAt, 1);
    text(5, 100, QStringLiteral("Vin B ") + VinBt, 4);
    text(320, 90, QStringLiteral("Vout = ?"), 12);
    for (auto [x, y] : Points{{180, 105}, {180, 65}, {290, 85}}) smallDot(x, y, 0);
    const QString answer = a.answer("Voltage.", Vout, QStringLiteral("Output Voltage."));
    fraction(20, 175, QStringLiteral("Voltage Out"), true, QStringLiteral("Rf"), QStringLiteral("Rin"));
    text(after(10), 175, QStringLiteral(" ") + times() + QStringLiteral(" (Vin B - Vin A)"));
    a.ask(QStringLiteral("A differential operational amplifier has ") + VinAt + QStringLiteral(" and ") + VinBt +
          QStringLiteral(" applied to inputs A and B respectively. The gain of the amplifier is ") + gaint +
          QStringLiteral(" when Rin = ") + Rint + QStringLiteral(" and Rf = ") + Rft +
          QStringLiteral(". Calculate the output voltage."));
    a.beginSolution();
    fraction(10, 25, QStringLiteral("Voltage Out"), true, N(Rf), N(Rin));
    text(after(10), 25,
         QStringLiteral(" ") + times() + QStringLiteral(" (") + VinBt + QStringLiteral(" - ") + VinAt +
             QStringLiteral(")"));
    text(10, 50, kEquals + answer);
}

void AskSummingAmplifier(Asking& a) {
    a.title(QStringLiteral("Summing Amplifier."));
    double V1 = 0, V2 = 0, V3 = 0, R = 0, Rf = 0;
    QString V1t, V2t, V3t, Rt, Rft;
    // An op-amp's output cannot pass its supply: new values are drawn until the output keeps within the 13V an
    // op-amp on the usual 15V rails reaches (a gain of 30 on 0.9V would ask for 27V). Past the bound the defaults,
    // 6V, are used.
    const bool newValues = a.NewValues;
    for (int pass = 0; pass <= kMaxDraws; ++pass) {
        a.question.varied.clear();
        V1 = 0.1, V2 = 0.2, V3 = 0.3, R = 1000, Rf = 10000;
        a.NewValues = newValues && pass < kMaxDraws;
        V1t = a.vary("Voltage.", V1);
        V2t = a.vary("Voltage.", V2);
        V3t = a.vary("Voltage.", V3);
        Rt = a.vary("Resistance.", R);
        Rft = a.vary("Resistance.", Rf);
        if (std::fabs((V1 + V2 + V3) * quotient(Rf, R)) <= 13) break;
    }
    a.NewValues = newValues;
    const double gain = quotient(Rf, R);
    const QString gaint = values::DecimalText(gain, -1);
    const double Vout = -((V1 + V2 + V3) * gain);
    for (int y : {30, 70, 110}) resistorH(90, y, QString(), 4, R);
    commands(150, 30, QStringLiteral("c0 R20 D40 L20 R20 D40 L20 R20 U40 R30"));
    commands(195, 70, QStringLiteral("c0 r10 bd20 br80 r60"));
    opAmp(230, 55);
    earth(220, 170);
    commands(200, 110, QStringLiteral("c0 D60 L50 R100"));
    commands(190, 70, QStringLiteral("c0 U50 R53"));
    resistorH(230, 20, QStringLiteral("f"), 5, Rf);
    commands(290, 20, QStringLiteral("c0 R50 D70 R30"));
    dot(190, 70, 2);
    text(5, 15, QStringLiteral("V1 = ") + V1t, 12);
    text(5, 55, QStringLiteral("V2 = ") + V2t, 12);
    text(5, 95, QStringLiteral("V3 = ") + V3t, 12);
    text(320, 100, QStringLiteral("Vout = ?"), 9);
    for (int y : {30, 70, 110}) dot(85, y, 12);
    dot(370, 90, 9);
    for (auto [x, y] : Points{{340, 90}, {200, 170}, {220, 170}}) smallDot(x, y, 0);
    const QString answer = a.answer("Voltage.", Vout, QStringLiteral("Output Voltage."));
    // Below the earth wire at 170: at 180 the wire ran along the top of Rf and the earth touched the fraction bar.
    text(10, 192, QStringLiteral("Vout = "));
    text(after(10), 192, QStringLiteral("- ( V1 + V2 + V3 ) ") + times() + QStringLiteral(" "));
    fraction(after(0), 192, QString(), false, QStringLiteral("Rf"), QStringLiteral("R"));
    a.ask(QStringLiteral("Three voltages of ") + V1t + QStringLiteral(", ") + V2t + QStringLiteral(" and ") + V3t +
          QStringLiteral(" are applied to the summing amplifier inputs. As a result of the relationship between "
                         "resistor values R (") +
          Rt + QStringLiteral(") and Rf (") + Rft + QStringLiteral(") the amplifier has a gain of ") + gaint +
          QStringLiteral(". You are required to calculate the output voltage."));
    a.beginSolution();
    // The inputs as the question gives them and their sum: rounded to three figures they would miss the answer.
    const double sum = V1 + V2 + V3;
    text(10, 25,
         QStringLiteral("V1 + V2 + V3 = ") + V1t + QStringLiteral(" + ") + V2t + QStringLiteral(" + ") + V3t);
    text(76, 42, QStringLiteral("= ") + values::VoltageText(sum));
    text(10, 70, QStringLiteral("Vout = -") + values::VoltageText(sum) + by());
    fraction(after(0), 70, QString(), false, N(Rf), N(R));
    text(after(5), 70, kEquals + answer);
}

}  // namespace assessment::questions
