// Registers the topic windows of this folder.
#include "topics/pic/PicWindows.h"

#include "platform/forms/Form.h"
#include "topics/pic/PIC16F84Hardware.h"
#include "topics/pic/PICBitInstructions.h"
#include "topics/pic/PICByteInstructions.h"
#include "topics/pic/PICLiteralInstructions.h"
#include "topics/pic/PICa_d.h"
#include "topics/pic/PICintroduction.h"

#include <memory>

namespace topics::pic {

void registerPicWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("PIC16F84Hardware"), [] { return std::make_unique<PIC16F84Hardware>(); });
    registry.registerForm(QStringLiteral("PICintroduction"), [] { return std::make_unique<PICintroduction>(); });
    registry.registerForm(QStringLiteral("PICa_d"), [] { return std::make_unique<PICa_d>(); });
    registry.registerForm(QStringLiteral("PICByteInstructions"),
                          [] { return std::make_unique<PICByteInstructions>(); });
    registry.registerForm(QStringLiteral("PICBitInstructions"), [] { return std::make_unique<PICBitInstructions>(); });
    registry.registerForm(QStringLiteral("PICLiteralInstructions"),
                          [] { return std::make_unique<PICLiteralInstructions>(); });
}

}  // namespace topics::pic
