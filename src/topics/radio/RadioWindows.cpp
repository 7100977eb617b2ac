// Registers the topic windows of this folder.
#include "topics/radio/RadioWindows.h"

#include "platform/forms/Form.h"
#include "topics/radio/Radio.h"

#include <memory>

namespace topics::radio {

void registerRadioWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Radio"), [] { return std::make_unique<Radio>(); });
}

}  // namespace topics::radio
