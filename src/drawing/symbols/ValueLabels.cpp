// Value labels drawn at once or kept for their page to place.
#include "drawing/symbols/ValueLabels.h"

#include "drawing/Context.h"
#include "drawing/Text.h"
#include "platform/vb/Vb.h"

#include <utility>

namespace drawing::symbols {

namespace {
// Draws value labels at once or holds them in the innermost living collection, which this pointer
// tracks. valueLabel stamps a held label with the drawing context of the moment, since that may
// have changed when the labels are taken. Collections nest like a stack, so they must be destroyed
// in reverse order of creation.
ValueLabelCollection* current = nullptr;
}

void drawAtFirstPlace(const ValueLabel& label) {
    if (label.places.empty()) return;
    const QPointF at = label.places.front();
    // Half-even rounding turns 10.5 into 10 and 11.5 into 12 before the 16-bit range check.
    const auto x = vb::checkedInt16(vb::roundHalfEven(at.x())), y = vb::checkedInt16(vb::roundHalfEven(at.y()));
    const auto size = vb::checkedInt16((long long)label.size);
    if (label.centred)
        PrintTextCentred(x, y, label.text, label.colour, size, 0, 0);
    else
        PrintText(x, y, label.text, label.colour, size, 0, 0);
}

void valueLabel(ValueLabel label) {
    if (label.text.isEmpty() || label.places.empty()) return;
    if (!current || !CurrentPicture) {
        drawAtFirstPlace(label);
        return;
    }
    label.picture = CurrentPicture;
    label.xOffset = XOffset;
    label.yScale = YScale;
    current->keep(std::move(label));
}

ValueLabelCollection::ValueLabelCollection() : outer_(current) {
    current = this;
}

ValueLabelCollection::~ValueLabelCollection() {
    current = outer_;
}

void ValueLabelCollection::keep(ValueLabel label) {
    labels_.push_back(std::move(label));
}

std::vector<ValueLabel> ValueLabelCollection::take() {
    return std::exchange(labels_, {});
}

}  // namespace drawing::symbols
