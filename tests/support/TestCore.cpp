// Core test helpers.
#include "support/TestCore.h"

#include "platform/vb/Vb.h"
#include "platform/vb/Random.h"

namespace testsupport {

namespace {
// The headless platform warns about window operations it cannot do; those lines only hide real output.
QtMessageHandler previous = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (previous) previous(type, context, message);
}
bool installed = false;
}  // namespace


void resetCore(uint32_t seed) {
    // Installed once the test runner has put its own handler in place, so ours passes lines on to it.
    if (!installed) {
        previous = qInstallMessageHandler(quietHandler);
        installed = true;
    }
    vb::fixRandomSequence(seed);
    vb::resetSkippedCount();
}

}  // namespace testsupport
