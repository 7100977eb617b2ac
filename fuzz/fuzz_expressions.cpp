// Fuzz target: the expression editors' input path: keys of any keypad, cuts and insertions at any place, then
// the expression built evaluated by an engine, as the equation, logic, algebra and graph editors do.
#include "FuzzSupport.h"
#include "editors/AlgebraEditor.h"
#include "editors/EquationEditor.h"
#include "editors/GraphEditor.h"
#include "editors/Keypad.h"
#include "editors/LogicEditor.h"
#include "platform/script/ScriptControl.h"
#include "platform/vb/Vb.h"

namespace {

script::ScriptControl& engine() {
    static script::ScriptControl* e = [] {
        auto* control = new script::ScriptControl;
        script::Limits limits = control->limits();
        limits.maxSteps = 20000;
        control->setLimits(limits);
        control->setTimeout(1000);
        control->setInputBoxHook([](const QString&, const QString&, const QString&) { return QString(); });
        control->setMsgBoxHook([](const QString&, int, const QString&) { return 1; });
        control->ExecuteStatement(QStringLiteral("Public a, b, c, d, m, n, x, y, z, pi, r, k(6), q(2)"));
        return control;
    }();
    return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const editors::KeypadLayout* keypads[] = {&editors::equationKeypad(), &editors::logicKeypad(),
                                              &editors::algebraKeypad(), &editors::graphKeypad()};
    const editors::KeypadLayout& keypad = *keypads[in.take<uint8_t>() % 4];
    editors::KeypadState state;
    const int keys = in.take<uint8_t>();
    for (int i = 0; i < keys && !in.empty(); ++i) {
        const uint8_t b = in.take<uint8_t>();
        const int length = int(state.EditBuffer.size());
        if (b < 0xF0) {
            if (const editors::KeyDef* key = keypad.key(b % std::max(1, keypad.digitCount())))
                editors::pressKey(state, *key);
        } else if (b < 0xF8) {
            const int start = in.take<uint8_t>() % (length + 2) - 1, cut = in.take<uint8_t>() % (length + 2) - 1;
            state.EditBuffer = editors::textWithoutSelection(state.EditBuffer, start, cut);
        } else {
            int caret = 0;
            const int start = in.take<uint8_t>() % (length + 2) - 1;
            state.EditBuffer = editors::textWithInsertion(state.EditBuffer, start, QStringLiteral("x("), caret);
        }
    }
    // What the keys built, and then the rest of the input typed into the edit line as it stands.
    for (const QString& expression : {state.EditBuffer, in.rest()}) vb::skip([&] { engine().Eval(expression); });
    return 0;
}
