// Registers the topic windows of this folder.
#include "topics/datastructures/DatastructuresWindows.h"

#include "platform/forms/Form.h"
#include "topics/datastructures/BinaryArithmetic.h"
#include "topics/datastructures/BinaryNumbers.h"
#include "topics/datastructures/DataFiles.h"
#include "topics/datastructures/DataStructures.h"

#include <memory>

namespace topics::datastructures {

void registerDatastructuresWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("BinaryArithmetic"), [] { return std::make_unique<BinaryArithmetic>(); });
    registry.registerForm(QStringLiteral("BinaryNumbers"), [] { return std::make_unique<BinaryNumbers>(); });
    registry.registerForm(QStringLiteral("DataFiles"), [] { return std::make_unique<DataFiles>(); });
    registry.registerForm(QStringLiteral("DataStructures"), [] { return std::make_unique<DataStructures>(); });
}

}  // namespace topics::datastructures
