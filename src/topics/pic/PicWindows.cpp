// Registers the topic windows of this folder.
#include "topics/pic/PicWindows.h"

#include "platform/forms/Form.h"
#include "topics/pic/PICintroduction.h"

#include <memory>

namespace topics::pic {

void registerPicWindows([[maybe_unused]] forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("PICintroduction"), [] { return std::make_unique<PICintroduction>(); });
}

}  // namespace topics::pic
