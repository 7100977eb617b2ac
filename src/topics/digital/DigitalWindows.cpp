// Registers the digital logic topic windows.
#include "topics/digital/DigitalWindows.h"

#include "topics/digital/BooleanAlgebra.h"
#include "topics/digital/CombinationalLogic.h"
#include "topics/digital/Counters.h"
#include "topics/digital/Counting.h"
#include "topics/digital/FlipFlop.h"
#include "topics/digital/LogicFamilies.h"
#include "topics/digital/LogicGates1.h"
#include "topics/digital/LogicGates2.h"
#include "topics/digital/LogicInterfacing.h"
#include "topics/digital/ShiftRegister.h"
#include "topics/digital/Timer555.h"

#include <memory>

namespace topics::digital {

void registerDigitalWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("LogicGates1"), [] { return std::make_unique<LogicGates1>(); });
    registry.registerForm(QStringLiteral("LogicGates2"), [] { return std::make_unique<LogicGates2>(); });
    registry.registerForm(QStringLiteral("FlipFlop"), [] { return std::make_unique<FlipFlop>(); });
    registry.registerForm(QStringLiteral("CombinationalLogic"), [] { return std::make_unique<CombinationalLogic>(); });
    registry.registerForm(QStringLiteral("ShiftRegister"), [] { return std::make_unique<ShiftRegister>(); });
    registry.registerForm(QStringLiteral("Timer555"), [] { return std::make_unique<Timer555>(); });
    registry.registerForm(QStringLiteral("Counting"), [] { return std::make_unique<Counting>(); });
    registry.registerForm(QStringLiteral("Counters"), [] { return std::make_unique<Counters>(); });
    registry.registerForm(QStringLiteral("BooleanAlgebra"), [] { return std::make_unique<BooleanAlgebra>(); });
    registry.registerForm(QStringLiteral("LogicFamilies"), [] { return std::make_unique<LogicFamilies>(); });
    registry.registerForm(QStringLiteral("LogicInterfacing"), [] { return std::make_unique<LogicInterfacing>(); });
}

}  // namespace topics::digital
