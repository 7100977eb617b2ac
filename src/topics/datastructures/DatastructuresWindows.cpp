// Registers the topic windows of this folder.
#include "topics/datastructures/DatastructuresWindows.h"

#include "platform/forms/Form.h"
#include "topics/datastructures/BinaryArithmetic.h"

#include <memory>

namespace topics::datastructures {

void registerDatastructuresWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("BinaryArithmetic"), [] { return std::make_unique<BinaryArithmetic>(); });
}

}  // namespace topics::datastructures
