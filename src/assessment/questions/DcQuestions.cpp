// DC circuit questions: Ohm's law, series and parallel resistors, branch currents and power.
#include "assessment/questions/Kit.h"
#include "assessment/questions/Questions.h"

#include "values/Units.h"

#include <cmath>

namespace assessment::questions {

namespace {

const QString kEquals = QStringLiteral(" = ");

double parallel(double r1, double r2, double r3) {
    return quotient(1, quotient(1, r1) + quotient(1, r2) + quotient(1, r3));
}

// I = V / R, R = V / I and V = I × R side by side at height y.
void ohmsLawForms(int y) {
    fraction(10, y, QStringLiteral("I"), true, QStringLiteral("V"), QStringLiteral("R"));
    fraction(after(20), y, QStringLiteral("R"), true, QStringLiteral("V"), QStringLiteral("I"));
    text(after(20), y, QStringLiteral("V = I") + by() + QStringLiteral("R"));
}

}  // namespace

void AskOhmsLaw(Asking& a) {
    a.title(QStringLiteral("Ohm's Law."));
    double I = 0.0055, R = 470;
    const QString It = a.vary("Current.", I);
    const QString Rt = a.vary("Resistance.", R);
    commands(130, 40, QStringLiteral("R120 D20 bd50 D20 L120"));
    resistorV(250, 55, QString(), 2, R);
    dot(130, 40, 4);
    dot(130, 130, 4);
    text(125, 23, QStringLiteral("A"), 4);
    text(125, 137, QStringLiteral("B"), 4);
    verticalDimension(130, 127, 35, 4, true, QStringLiteral("V"), true, true);
    const double V = I * R;
    const QString answer = a.answer("Voltage.", V, QStringLiteral("Voltage."));
    fraction(10, 130, QStringLiteral("I"), true, QStringLiteral("V"), QStringLiteral("R"));
    fraction(10, 158, QStringLiteral("R"), true, QStringLiteral("V"), QStringLiteral("I"));
    text(10, 180, QStringLiteral("V = I") + by() + QStringLiteral("R"));
    a.ask(QStringLiteral("A current of ") + It + QStringLiteral(" flows through a ") + Rt +
          QStringLiteral(" resistor. Calculate the voltage developed across the end terminals A and B."));
    a.beginSolution();
    text(10, 30, QStringLiteral("V = ") + figures(I) + by() + N(R) + kEquals + answer);
}

void AskResistorsInSeries(Asking& a) {
    a.title(QStringLiteral("Resistors in Series."));
    double R1 = 2000, R2 = 4700, R3 = 10000;
    const QString R1t = a.vary("Resistance.", R1);
    const QString R2t = a.vary("Resistance.", R2);
    const QString R3t = a.vary("Resistance.", R3);
    commands(40, 137, QStringLiteral("C0 u60 r20 br50 r50 br60 r60 br60 r5 d60"));
    dot(40, 137, 4);
    dot(345, 137, 4);
    horizontalDimension(45, 137, 146, 4, QStringLiteral("Equivalent R"), true, true);
    resistorH(50, 77, QStringLiteral("1"), 2, R1);
    resistorH(160, 77, QStringLiteral("2"), 5, R2);
    resistorH(270, 77, QStringLiteral("3"), 12, R3);
    const double R = R1 + R2 + R3;
    const QString answer = a.answer("Resistance.", R, QStringLiteral("Resistance"));
    text(20, 180, QStringLiteral("Equivalent R = R1 + R2 + R3...Rn"));
    a.ask(QStringLiteral("Calculate the equivalent value of three resistors ") + R1t + QStringLiteral(", ") + R2t +
          QStringLiteral(" and ") + R3t + QStringLiteral(" connected in series."));
    a.beginSolution();
    text(10, 30, QStringLiteral("Equivalent R"));
    text(10, 50, kEquals + N(R1) + QStringLiteral(" + ") + N(R2) + QStringLiteral(" + ") + N(R3) + kEquals + answer);
}

void AskResistorsInParallel(Asking& a) {
    a.title(QStringLiteral("Resistors in Parallel."));
    double R1 = 1000, R2 = 15000, R3 = 220000;
    const QString R1t = a.vary("Resistance.", R1);
    const QString R2t = a.vary("Resistance.", R2);
    const QString R3t = a.vary("Resistance.", R3);
    commands(131, 80, QStringLiteral("C0 r30 u50 d100 br70 u50 nr30 u50"));
    dot(128, 80, 5);
    dot(261, 80, 5);
    text(123, 65, QStringLiteral("A"), 5);
    text(258, 65, QStringLiteral("B"), 5);
    resistorH(161, 30, QStringLiteral("1"), 1, R1);
    resistorH(161, 80, QStringLiteral("2"), 2, R2);
    resistorH(161, 130, QStringLiteral("3"), 3, R3);
    smallDot(161, 80, 0);
    smallDot(231, 80, 0);
    const double R = parallel(R1, R2, R3);
    const QString answer = a.answer("Resistance.", R, QStringLiteral("Resistance"));
    reciprocalSum(20, 180, QStringLiteral("Equivalent R"), QStringLiteral("R1"), QStringLiteral("R2"),
                  QStringLiteral("R3"));
    a.ask(QStringLiteral("Three resistors ") + R1t + QStringLiteral(", ") + R2t + QStringLiteral(" and ") + R3t +
          QStringLiteral(" are connected in parallel. Calculate the resistance measured between terminals A and B."));
    a.beginSolution();
    text(10, 30, QStringLiteral("Equivalent R"));
    reciprocalSum(10, 70, QString(), N(R1), N(R2), N(R3));
    text(10, 100, kEquals + answer);
}

void AskSeriesParallelCombination(Asking& a) {
    a.title(QStringLiteral("Resistors in a Series Parallel Combination."));
    double R1 = 1000, R2 = 10000, R3 = 10000;
    const QString R1t = a.vary("Resistance.", R1);
    const QString R2t = a.vary("Resistance.", R2);
    const QString R3t = a.vary("Resistance.", R3);
    commands(80, 75, QStringLiteral("C0 r20 br60 r40 u25 d50 br70 u25 nr40 u26"));
    dot(76, 75, 12);
    dot(312, 75, 12);
    text(74, 60, QStringLiteral("A"), 12);
    text(310, 60, QStringLiteral("B"), 12);
    resistorH(100, 75, QStringLiteral("1"), 1, R1);
    resistorH(200, 50, QStringLiteral("2"), 2, R2);
    resistorH(200, 100, QStringLiteral("3"), 3, R3);
    smallDot(200, 75, 0);
    smallDot(270, 75, 0);
    const double R = R1 + quotient(R2 * R3, R2 + R3);
    const QString answer = a.answer("Resistance.", R, QStringLiteral("Resistance"));
    fraction(20, 175, QStringLiteral("Equivalent R = R1 +"), false, QStringLiteral("R2") + by() + QStringLiteral("R3"),
             QStringLiteral("R2 + R3"));
    a.ask(QStringLiteral("Resistor R1, ") + R1t + QStringLiteral(" is connected in series with R2, ") + R2t +
          QStringLiteral(" and R3, ") + R3t +
          QStringLiteral(" values in parallel. Calculate the total resistance measured between terminal A and "
                         "terminal B."));
    a.beginSolution();
    text(10, 30, QStringLiteral("Equivalent R"));
    fraction(10, 60, kEquals + N(R1) + QStringLiteral(" + "), false, N(R2) + by() + N(R3),
             N(R2) + QStringLiteral(" + ") + N(R3));
    text(after(10), 60, kEquals + answer);
}

void AskBranchCurrents(Asking& a) {
    a.title(QStringLiteral("Branch Currents."));
    double R1 = 110, R2 = 450, R3 = 560, I = 0.024;
    a.vary("Resistance.", R1);
    const QString R2t = a.vary("Resistance.", R2);
    a.vary("Resistance.", R3);
    const QString It = a.vary("Current.", I);
    commands(80, 75, QStringLiteral("C0 r40 nu25 d25 r50 br70 r50 u25 nr40 u25 bl60 l50"));
    commands(218, 50, QStringLiteral("c7 u35 br72 d35"));
    horizontalDimension(221, 20, 33, 4, QStringLiteral("VR2"), true, true);
    verticalDimension(110, 73, 6, 9, true, QStringLiteral("Ia"), false, true);
    verticalDimension(110, 104, 6, 9, true, QStringLiteral("Ib"), true, false);
    horizontalDimension(3, 65, 45, 1, It, false, true);
    resistorH(120, 50, QStringLiteral("1"), 12, R1);
    resistorH(220, 50, QStringLiteral("2"), 2, R2);
    resistorH(170, 100, QStringLiteral("3"), 6, R3);
    dot(80, 75, 10);
    dot(330, 75, 10);
    smallDot(120, 75, 0);
    smallDot(290, 75, 0);
    const double VR3 = I * quotient((R1 + R2) * R3, R1 + R2 + R3);
    const QString VR3t = values::VoltageText(VR3);
    const double Ib = quotient(VR3, R3);
    const QString Ibt = values::CurrentText(Ib);
    const double Ia = I - Ib;
    const QString Iat = values::CurrentText(Ia);
    const double VR2 = Ia * R2;
    const QString answer = a.answer("Voltage.", VR2, QStringLiteral("Voltage"));
    ohmsLawForms(170);
    a.ask(QStringLiteral("Determine the individual branch currents Ia and Ib which added together equal the total "
                         "current. I = ") +
          It + QStringLiteral(". To prove your answer calculate the voltage developed across R2, a ") + R2t +
          QStringLiteral(" resistor."));
    a.beginSolution();
    const QString sum = QStringLiteral("(") + N(R1) + QStringLiteral(" + ") + N(R2);
    fraction(10, 30, QStringLiteral("VR3"), true, sum + QStringLiteral(")") + by() + N(R3),
             sum + QStringLiteral(") + ") + N(R3));
    text(after(10), 30, times() + QStringLiteral(" ") + figures(I) + kEquals + VR3t);
    fraction(10, 70, QStringLiteral("Ib"), true, figures(VR3, 7), N(R3));
    text(after(10), 70, kEquals + Ibt);
    text(10, 100, QStringLiteral("Ia = ") + figures(I) + QStringLiteral(" - ") + figures(Ib, 7) + kEquals + Iat);
    text(10, 120, QStringLiteral("VR2 = ") + N(R2) + by() + figures(Ia, 7) + kEquals + answer);
}

void AskDCPower(Asking& a) {
    a.title(QStringLiteral("DC Power."));
    double I = 0.22, R = 1000;
    const QString It = a.vary("Current.", I);
    const QString Rt = a.vary("Resistance.", R);
    battery(130, 70, 4, true);
    commands(130, 70, QStringLiteral("c0 U30 R120 D30"));
    resistorV(250, 65, QString(), 2, R);
    commands(250, 110, QStringLiteral("C0 D35 L120 U35"));
    commands(137, 60, QStringLiteral("C1 U15 R100 D95 L100 U15"));
    text(100, 85, QStringLiteral("V"), 4);
    text(150, 50, QStringLiteral("I = ") + It, 1);
    const double P = double(std::pow(double(I), 2) * double(R));
    const QString answer = a.answer("Power.", P, QStringLiteral("Power"));
    text(10, 170, QStringLiteral("Power P = I") + squared() + by() + QStringLiteral("R"));
    a.ask(QStringLiteral("A current of ") + It + QStringLiteral(" is made to flow through a ") + Rt +
          QStringLiteral(" resistor. Calculate the power developed in the resistor."));
    a.beginSolution();
    text(10, 30, QStringLiteral("Power P = ") + figures(I) + by() + figures(I) + by() + N(R) + kEquals + answer);
}

void AskSeriesResistorPower(Asking& a) {
    a.title(QStringLiteral("Series Resistor Power."));
    double I = 0.5, R1 = 100, R2 = 200, R3 = 400;
    const QString It = a.vary("Current.", I);
    a.vary("Resistance.", R1);
    a.vary("Resistance.", R2);
    a.vary("Resistance.", R3);
    battery(130, 65, 4, true);
    commands(130, 65, QStringLiteral(" U55 R120 D10"));
    commands(250, 160, QStringLiteral("c0 D10 L120 U63"));
    commands(137, 55, QStringLiteral("C1 U40 R100 D150 L100 U40"));
    text(150, 20, QStringLiteral("I = ") + It, 1);
    resistorV(250, 10, QStringLiteral("1"), 2, R1);
    resistorV(250, 60, QStringLiteral("2"), 5, R2);
    resistorV(250, 110, QStringLiteral("3"), 12, R3);
    const double I2 = std::pow(double(I), 2);
    const double P = double(I2 * double(R1 + R2 + R3));
    const QString answer = a.answer("Power.", P, QStringLiteral("Power"));
    text(10, 170, QStringLiteral("Power P = I") + squared() + by() + QStringLiteral("R"));
    a.ask(
        QStringLiteral("Calculate the power rating of each individual resistor and prove your answer by adding "
                       "each value to find the total power consumed by the circuit."));
    a.beginSolution();
    const double rs[] = {R1, R2, R3};
    for (int n = 0; n < 3; ++n) {
        const double PR = double(I2 * double(rs[n]));
        const int y = 25 + 25 * n;
        text(10, y, QStringLiteral("PR%1 = ").arg(n + 1));
        text(after(10), y, figures(I) + squared() + by() + N(rs[n]) + kEquals + values::PowerText(PR));
    }
    text(10, 100, QStringLiteral("Total Power = "));
    text(after(10), 100, figures(I) + squared() + by() + N(R1 + R2 + R3) + kEquals + answer);
}

void AskParallelResistorPower(Asking& a) {
    a.title(QStringLiteral("Parallel Resistor Power."));
    double V = 25, R1 = 4700, R2 = 2200, R3 = 1500;
    const QString Vt = a.vary("Voltage.", V);
    const QString R1t = a.vary("Resistance.", R1);
    const QString R2t = a.vary("Resistance.", R2);
    const QString R3t = a.vary("Resistance.", R3);
    battery(80, 65, 4, true);
    commands(80, 65, QStringLiteral("c0 U45 R120 D20 BL70 BD30 U30 R140 D30 BL70 U30"));
    commands(80, 108, QStringLiteral("c0 D48 R120 U20 BL70 BU30 D30 R140 U30 BL70 D30"));
    commands(204, 27, QStringLiteral("C8 R130 bd125 L130"));
    verticalDimension(330, 150, 53, 4, false, Vt, true, true);
    smallDot(200, 40, 0);
    smallDot(200, 136, 0);
    resistorV(130, 58, QStringLiteral("1"), 3, R1);
    resistorV(200, 58, QStringLiteral("2"), 9, R2);
    resistorV(270, 58, QStringLiteral("3"), 2, R3);
    const double Req = parallel(R1, R2, R3);
    const QString ReqT = values::ResistanceText(Req);
    const double P = quotient(double(std::pow(double(V), 2)), Req);
    const QString answer = a.answer("Power.", P, QStringLiteral("Power"));
    fraction(10, 175, QStringLiteral("Total Power"), true, QStringLiteral("V") + squared(),
             QStringLiteral("R1 || R2 || R3"));
    a.ask(QStringLiteral("A potential of ") + Vt + QStringLiteral(" is applied across three resistors ") + R1t +
          QStringLiteral(", ") + R2t + QStringLiteral(" and ") + R3t +
          QStringLiteral(" connected in parallel. Calculate the total power consumed by the circuit."));
    a.beginSolution();
    text(10, 30, QStringLiteral("Equivalent R"));
    reciprocalSum(10, 70, QString(), N(R1), N(R2), N(R3));
    text(after(10), 70, kEquals + ReqT);
    fraction(10, 120, QStringLiteral("Total P"), true, N(V) + squared(), figures(Req, 7));
    text(after(10), 120, kEquals + answer);
}

}  // namespace assessment::questions
