// The shared drawing statements of the power-supply and voltage-regulation pages.
#include "topics/supplies/SupplyDrawing.h"

#include "drawing/Drawing.h"
#include "drawing/symbols/Diodes.h"
#include "drawing/symbols/Passives.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/Vb.h"
#include "topics/kit/Statements.h"

#include <QPointer>
#include <utility>

namespace topics::supplies {

kit::Page supplyPage(const char* title, std::vector<kit::ValueButton> buttons, int calcboxHeight) {
    return {.title = title,
            .tools = kit::kCalculationTools,
            .buttons = std::move(buttons),
            .xOffset = 60,
            .calcboxHeight = calcboxHeight};
}

void capacitorV(int x, int y, const QString& name, int colour, double farads) {
    kit::draw([&] { drawing::symbols::VerticalCapacitorSymbol(x, y, name, colour, farads); });
}

void zenerDiode(int x, int y, const QString& name, int colour, const QString& valueText) {
    kit::draw([&] { drawing::symbols::ZenerDiodeSymbol(x, y, name, colour, valueText); });
}

void terminal(int x, int y, int colour) {
    kit::circle(double(x), double(y), 4, colour);
}

}  // namespace topics::supplies
