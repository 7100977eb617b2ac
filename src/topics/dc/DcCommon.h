// What the DC topic windows share beyond the topic kit: the offset and scale their pages draw with.
#pragma once

#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "topics/kit/TopicKit.h"

namespace topics::dc {

// The DC pages draw with the kit's statements and value entry.
using namespace topics::kit;

// The x offset and y scale every DC page draws with.
constexpr int kDcXOffset = 60;
constexpr float kDcYScale = 1.28f;

// A factor of a worked line's product with the decimals the shown product needs: its worked-line text first, then
// one decimal more at a time (up to seven) until the factor as shown times the other gives the product as shown.
inline QString factorText(float factor, float other, float product) {
    const QString shown = N(product);
    QString text = N(factor);
    for (int decimals = 3; decimals <= 7 && N(float(text.toDouble() * double(other))) != shown; ++decimals)
        text = QString::number(double(factor), 'f', decimals);
    return text;
}

}  // namespace topics::dc
