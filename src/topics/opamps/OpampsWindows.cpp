// Registers the topic windows of this folder.
#include "topics/opamps/OpampsWindows.h"

#include "platform/forms/Form.h"
#include "topics/opamps/BasicOpAmp.h"
#include "topics/opamps/OpAmpTheory.h"

#include <memory>

namespace topics::opamps {

void registerOpampsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("BasicOpAmp"), [] { return std::make_unique<BasicOpAmp>(); });
    registry.registerForm(QStringLiteral("OpAmpTheory"), [] { return std::make_unique<OpAmpTheory>(); });
}

}  // namespace topics::opamps
