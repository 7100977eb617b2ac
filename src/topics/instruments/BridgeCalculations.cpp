// The Wheatstone bridge's dividers and sense current, in single precision.
#include "topics/instruments/BridgeCalculations.h"

#include "values/Arithmetic.h"

#include <cmath>

namespace topics::instruments {

Bridge wheatstoneBridge(float vcc, float r1r2, float r3, float r4, float r5) {
    Bridge b;
    float share = 0;
    if (values::divideInto(share, vcc, r1r2 + r1r2)) b.va = r1r2 * share;
    if (values::divideInto(share, vcc, r3 + r4)) b.vb = r4 * share;
    const float difference = b.va - b.vb;
    b.sign = difference > 0 ? 1 : difference < 0 ? -1 : 0;
    values::divideInto(b.current, difference, r5);
    return b;
}

}  // namespace topics::instruments
