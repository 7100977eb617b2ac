// The web-page window with its embedded browser (only the program itself links the web engine).
#pragma once

#include "platform/forms/Form.h"

namespace app {

void registerWebPageWindow(forms::FormRegistry& registry);

}  // namespace app
