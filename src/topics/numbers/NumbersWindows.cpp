// Registers the number topic windows.
#include "topics/numbers/NumbersWindows.h"

#include "topics/numbers/Laws.h"
#include "topics/numbers/NumberConversion.h"
#include "topics/numbers/Percentages.h"
#include "topics/numbers/Roots.h"

namespace topics::numbers {

void registerNumbersWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Roots"), [] { return std::make_unique<Roots>(); });
    registry.registerForm(QStringLiteral("Laws"), [] { return std::make_unique<Laws>(); });
    registry.registerForm(QStringLiteral("NumberConversion"), [] { return std::make_unique<NumberConversion>(); });
    registry.registerForm(QStringLiteral("Percentages"), [] { return std::make_unique<Percentages>(); });
}

}  // namespace topics::numbers
