// The Wheatstone bridge's dividers and its sense current by Thevenin's theorem.
#include "topics/instruments/BridgeCalculations.h"

#include "values/Arithmetic.h"

#include <cmath>

namespace topics::instruments {

Bridge wheatstoneBridge(double vcc, double r1r2, double r3, double r4, double r5) {
    Bridge b;
    double share = 0;
    if (values::divideInto(share, vcc, r1r2 + r1r2)) b.va = r1r2 * share;
    if (values::divideInto(share, vcc, r3 + r4)) b.vb = r4 * share;
    const double difference = b.va - b.vb;
    b.sign = difference > 0 ? 1 : difference < 0 ? -1 : 0;
    values::divideInto(b.upper, r1r2 * r1r2, r1r2 + r1r2);
    values::divideInto(b.lower, r3 * r4, r3 + r4);
    b.loop = b.upper + b.lower + r5;
    values::divideInto(b.current, difference, b.loop);
    return b;
}

}  // namespace topics::instruments
