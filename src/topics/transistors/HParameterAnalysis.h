// The small-signal analysis of a common-emitter stage driving an emitter follower, from the circuit's four values
// and the two transistors' h-parameters. No widgets: the cascaded amplifier page prints what this returns.
#pragma once

namespace topics::transistors {

struct CascadeValues {
    double v1 = 0;                              // input amplitude, volts
    double rs = 0;                              // source resistance
    double rc1 = 0;                             // TR1's collector resistor
    double re2 = 0;                             // TR2's emitter resistor
    double hie = 0, hfe = 0, hre = 0, hoe = 0;  // TR1, common emitter
    double hic = 0, hfc = 0, hrc = 0, hoc = 0;  // TR2, common collector
};

// Every figure starts at 0; a step whose division has a zero divisor or whose result does not fit single
// precision leaves its figure at 0, and the later steps go on with that 0.
struct CascadeAnalysis {
    double ai2 = 0;  // TR2's current gain
    double ri2 = 0;  // TR2's input impedance
    double av2 = 0;  // TR2's voltage gain
    double rl = 0;   // TR1's load: Rc1 in parallel with Ri2
    double ai1 = 0;  // TR1's current gain
    double ri1 = 0;  // TR1's input impedance
    double av1 = 0;  // TR1's voltage gain
    double yo1 = 0;  // TR1's output admittance
    double ro1 = 0;  // TR1's output resistance, infinite where it has no output admittance
    double zo1 = 0;  // first stage's output impedance: Ro1 in parallel with Rc1
    double vb = 0;   // signal at TR1's base: V1 shared between Rs and TR1's input, V1 x Ri1 / (Rs + Ri1)
    double overall = 0;  // V3 / V1, the source's divider included
    double v2 = 0;   // signal at TR1's collector
    double yo2 = 0;  // TR2's output admittance, driven from Zo1
    double ro2 = 0;  // TR2's output resistance, infinite where it has no output admittance
    double z = 0;    // the amplifier's output impedance: Ro2 in parallel with Re2
    double ai = 0;   // overall current gain
    double av = 0;   // overall voltage gain
    double v3 = 0;   // output signal at TR2's emitter
};

// TR2 first, since its input impedance loads TR1; each step in double precision, kept in single.
CascadeAnalysis analyseCascade(const CascadeValues& v);

}  // namespace topics::transistors
