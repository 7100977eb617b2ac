// Registers the topic windows of this folder.
#include "topics/pic/PicWindows.h"

#include "platform/forms/Form.h"
#include "topics/pic/PIC16F84Hardware.h"

#include <memory>

namespace topics::pic {

void registerPicWindows([[maybe_unused]] forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("PIC16F84Hardware"), [] { return std::make_unique<PIC16F84Hardware>(); });
}

}  // namespace topics::pic
