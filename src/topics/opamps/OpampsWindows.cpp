// Registers the topic windows of this folder.
#include "topics/opamps/OpampsWindows.h"

#include "platform/forms/Form.h"
#include "topics/opamps/BasicOpAmp.h"
#include "topics/opamps/OPAmpApplications.h"
#include "topics/opamps/OpAmpTheory.h"
#include "topics/opamps/SumDiffAmp.h"

#include <memory>

namespace topics::opamps {

// Puts four op-amp topic windows into the form registry, each under a fixed text name paired with
// a factory. A factory call builds a separate window and hands it over as a unique_ptr, so the
// caller owns what it gets.
void registerOpampsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("BasicOpAmp"), [] { return std::make_unique<BasicOpAmp>(); });
    registry.registerForm(QStringLiteral("OpAmpTheory"), [] { return std::make_unique<OpAmpTheory>(); });
    registry.registerForm(QStringLiteral("OPAmpApplications"), [] { return std::make_unique<OPAmpApplications>(); });
    registry.registerForm(QStringLiteral("SumDiffAmp"), [] { return std::make_unique<SumDiffAmp>(); });
}

}  // namespace topics::opamps
