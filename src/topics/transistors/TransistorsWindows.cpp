// Registers the topic windows of this folder.
#include "topics/transistors/TransistorsWindows.h"

#include "platform/forms/Form.h"
#include "topics/transistors/ActiveTransistorCircuits.h"
#include "topics/transistors/BipolarTransistors.h"
#include "topics/transistors/FieldEffectTransistors.h"
#include "topics/transistors/TransistorConfigurations.h"
#include "topics/transistors/TransistorTheory.h"

#include <memory>

namespace topics::transistors {

void registerTransistorsWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("TransistorTheory"), [] { return std::make_unique<TransistorTheory>(); });
    registry.registerForm(QStringLiteral("ActiveTransistorCircuits"),
                          [] { return std::make_unique<ActiveTransistorCircuits>(); });
    registry.registerForm(QStringLiteral("TransistorConfigurations"),
                          [] { return std::make_unique<TransistorConfigurations>(); });
    registry.registerForm(QStringLiteral("FieldEffectTransistors"),
                          [] { return std::make_unique<FieldEffectTransistors>(); });
    registry.registerForm(QStringLiteral("BipolarTransistors"), [] { return std::make_unique<BipolarTransistors>(); });
}

}  // namespace topics::transistors
