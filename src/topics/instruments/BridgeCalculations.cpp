// The Wheatstone bridge's dividers and sense current, in single precision.
#include "topics/instruments/BridgeCalculations.h"

#include <cmath>

namespace topics::instruments {

namespace {

bool divide(float& q, float n, float d) {
    if (d == 0) return false;
    const float r = n / d;
    if (!std::isfinite(r)) return false;
    q = r;
    return true;
}

}  // namespace

Bridge wheatstoneBridge(float vcc, float r1r2, float r3, float r4, float r5) {
    Bridge b;
    float share = 0;
    if (divide(share, vcc, r1r2 + r1r2)) b.va = r1r2 * share;
    if (divide(share, vcc, r3 + r4)) b.vb = r4 * share;
    const float difference = b.va - b.vb;
    b.sign = difference > 0 ? 1 : difference < 0 ? -1 : 0;
    divide(b.current, difference, r5);
    return b;
}

}  // namespace topics::instruments
