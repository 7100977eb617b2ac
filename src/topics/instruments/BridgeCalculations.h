// The arithmetic of the Wheatstone bridge, free of widgets.
#pragma once

namespace topics::instruments {

// Two dividers across Vcc, R1 = R2 above R4 on one side and R2 above R3 on the other, joined by the sense
// resistor R5. Va = R × Vcc / (R + R) and Vb = R4 × Vcc / (R3 + R4) are the junctions' open-circuit voltages; by
// Thevenin's theorem the bridge drives R5 from Va - Vb through its own resistance R1 || R2 + R3 || R4, so the sense
// current is (Va - Vb) / (R1 || R2 + R3 || R4 + R5). A value whose divisor is zero, or that is not finite, stays 0;
// sign is the sign of Va - Vb (-1, 0 or 1).
struct Bridge {
    double va = 0, vb = 0, current = 0;
    double upper = 0, lower = 0;  // R1 || R2 and R3 || R4
    double loop = 0;              // the resistance the sense current flows through
    int sign = 0;
};
Bridge wheatstoneBridge(double vcc, double r1r2, double r3, double r4, double r5);

}  // namespace topics::instruments
