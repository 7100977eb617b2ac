// Registers this group of DC topic windows.
#include "topics/dc/DcWindows.h"

#include "topics/dc/DcCurrent.h"
#include "topics/dc/DcVoltage.h"
#include "topics/dc/OhmsLaw.h"
#include "topics/dc/SeriesParallelResistors.h"
#include "topics/dc/SimpleDC.h"

#include <memory>

namespace topics::dc {

void registerDcCircuitWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("SimpleDC"), [] { return std::make_unique<SimpleDC>(); });
    registry.registerForm(QStringLiteral("OhmsLaw"), [] { return std::make_unique<OhmsLaw>(); });
    registry.registerForm(QStringLiteral("DcVoltage"), [] { return std::make_unique<DcVoltage>(); });
    registry.registerForm(QStringLiteral("DcCurrent"), [] { return std::make_unique<DcCurrent>(); });
    registry.registerForm(QStringLiteral("SeriesParallelResistors"),
                          [] { return std::make_unique<SeriesParallelResistors>(); });
}

}  // namespace topics::dc
