// The check the main window runs before it closes.
#include "shell/UserWork.h"

#include "platform/forms/Form.h"

namespace shell {

bool mayCloseProgram() {
    for (forms::Form* form : forms::FormRegistry::instance().loadedForms())
        if (auto* work = dynamic_cast<HoldsUserWork*>(form); work && !work->mayDiscardUserWork()) return false;
    return true;
}

}  // namespace shell
