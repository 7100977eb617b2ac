// The arithmetic of the Wheatstone bridge, free of widgets.
#pragma once

namespace topics::instruments {

// Two dividers across Vcc, R1 = R2 above R4 on one side and R2 above R3 on the other, joined by the sense
// resistor R5, which is taken not to load them: Va = R × Vcc / (R + R), Vb = R4 × Vcc / (R3 + R4) and the sense
// current (Va - Vb) / R5. A value whose divisor is zero, or that is not finite, stays 0; sign is the sign of
// Va - Vb (-1, 0 or 1).
struct Bridge {
    double va = 0, vb = 0, current = 0;
    int sign = 0;
};
Bridge wheatstoneBridge(double vcc, double r1r2, double r3, double r4, double r5);

}  // namespace topics::instruments
