// Registers the number topic windows.
#include "topics/numbers/NumbersWindows.h"

#include "topics/numbers/Fractions.h"
#include "topics/numbers/Laws.h"
#include "topics/numbers/NumberConversion.h"
#include "topics/numbers/NumberSystems.h"
#include "topics/numbers/NumberTypes.h"
#include "topics/numbers/Percentages.h"
#include "topics/numbers/PersonalFinance.h"
#include "topics/numbers/Ratio.h"
#include "topics/numbers/RatioMaths.h"
#include "topics/numbers/Roots.h"

namespace topics::numbers {

void registerNumbersWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Roots"), [] { return std::make_unique<Roots>(); });
    registry.registerForm(QStringLiteral("Laws"), [] { return std::make_unique<Laws>(); });
    registry.registerForm(QStringLiteral("NumberConversion"), [] { return std::make_unique<NumberConversion>(); });
    registry.registerForm(QStringLiteral("Percentages"), [] { return std::make_unique<Percentages>(); });
    registry.registerForm(QStringLiteral("NumberTypes"), [] { return std::make_unique<NumberTypes>(); });
    registry.registerForm(QStringLiteral("Ratio"), [] { return std::make_unique<Ratio>(); });
    registry.registerForm(QStringLiteral("RatioMaths"), [] { return std::make_unique<RatioMaths>(); });
    registry.registerForm(QStringLiteral("Fractions"), [] { return std::make_unique<Fractions>(); });
    registry.registerForm(QStringLiteral("NumberSystems"), [] { return std::make_unique<NumberSystems>(); });
    registry.registerForm(QStringLiteral("PersonalFinance"), [] { return std::make_unique<PersonalFinance>(); });
}

}  // namespace topics::numbers
