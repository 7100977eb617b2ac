// Fuzz target: any text added as code to a fresh engine, then evaluated, ends in a value or a script error.
#include "FuzzSupport.h"
#include "platform/script/ScriptControl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::Input(data, size).rest();
    script::ScriptControl engine;
    script::Limits limits = engine.limits();
    // Small budgets keep each run short; the limits themselves are what is under test.
    limits.timeoutMs = 2000;
    limits.maxMemoryBytes = 64 << 20;
    engine.setLimits(limits);
    engine.setInputBoxHook([](const QString&, const QString&, const QString&) { return QStringLiteral("1"); });
    engine.setMsgBoxHook([](const QString&, int, const QString&) { return 1; });
    try {
        engine.AddCode(text);
        engine.Run(QStringLiteral("Main"));
    } catch (const script::ScriptError&) {
    }
    try {
        const script::Value v = engine.Eval(text);
        (void)v.typeName();
    } catch (const script::ScriptError&) {
    }
    return 0;
}
