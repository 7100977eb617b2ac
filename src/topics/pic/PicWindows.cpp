// Registers the topic windows of this folder.
#include "topics/pic/PicWindows.h"

#include "platform/forms/Form.h"

#include <memory>

namespace topics::pic {

void registerPicWindows([[maybe_unused]] forms::FormRegistry& registry) {
}

}  // namespace topics::pic
