// Fuzz target: typing any text into the value-entry dialog of any kind, pressing keys and multipliers, then OK;
// and Val of the same text.
#include "FuzzSupport.h"
#include "platform/vb/Vb.h"
#include "values/InputKinds.h"
#include "values/InputModel.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint8_t kindIndex = in.take<uint8_t>();
    const uint8_t keys = in.take<uint8_t>();
    const uint8_t multiplier = in.take<uint8_t>();
    const QString text = in.rest();
    (void)vb::Val(text);
    const auto& kinds = values::inputKinds();
    if (kinds.empty()) return 0;
    const auto& kind = kinds[kindIndex % kinds.size()];
    values::InputModel model;
    vb::skip([&] {
        model.open(QStringLiteral("Value"), kind.name);
        model.activate();
        model.typeText(text);
        model.pressKey(keys % values::InputModel::kKeyCount);
        model.pressMultiplier(multiplier % 4);
        model.typeText(text.left(4));
        const values::InputModel::Acceptance a = model.accept();
        (void)vb::Val(a.entry);
    });
    return 0;
}
