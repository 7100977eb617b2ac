// Fuzz target: any bytes read as a program file, translated to script code, and that code parsed by the engine.
#include "FuzzSupport.h"
#include "editors/BasicTranslation.h"
#include "editors/ProgramFiles.h"
#include "platform/script/ScriptControl.h"
#include "platform/vb/Vb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString program = editors::programFromFileContent(bytes);
    // What is read comes back byte for byte when it is written again.
    if (editors::programFromFileContent(editors::programFileContent(program)) != program) __builtin_trap();
    const QString code = editors::TranslateProgram(program);
    // Adding the code runs its global statements only; a step and time limit keep those short.
    script::ScriptControl engine;
    script::Limits limits = engine.limits();
    limits.maxSteps = 20000;
    engine.setLimits(limits);
    engine.setTimeout(1000);
    engine.setInputBoxHook([](const QString&, const QString&, const QString&) { return QString(); });
    engine.setMsgBoxHook([](const QString&, int, const QString&) { return 1; });
    vb::skip([&] { engine.AddCode(code); });
    return 0;
}
