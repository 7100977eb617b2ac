// Value labels of component symbols that may stand beside their symbol in more than one place.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

namespace picture {
class PictureBox;
}

namespace drawing::symbols {

// A symbol's value label and the places it may take, top-left corners in the caller's units: the first is where
// the symbol prints it (its centre, for a centred label), the others beside the symbol on its other sides. The
// drawing context it was given in comes with it.
struct ValueLabel {
    picture::PictureBox* picture = nullptr;
    double xOffset = 0, yScale = 1;
    QString text;
    int colour = 0, size = 7;
    bool centred = false;
    std::vector<QPointF> places;
};

// Draws the label at its first place, or, while a collection lives, keeps it for the page to place once the rest
// of the picture is drawn: a long value can then keep clear of what is drawn after its symbol.
void valueLabel(ValueLabel label);

// Draws a label at its first place, as its symbol prints it.
void drawAtFirstPlace(const ValueLabel& label);

// While one lives, the value labels of symbols wait in it instead of being drawn.
class ValueLabelCollection {
public:
    ValueLabelCollection();
    ~ValueLabelCollection();
    ValueLabelCollection(const ValueLabelCollection&) = delete;
    ValueLabelCollection& operator=(const ValueLabelCollection&) = delete;
    // The labels kept so far, in the order their symbols were drawn; the collection is empty after.
    std::vector<ValueLabel> take();
    void keep(ValueLabel label);

private:
    std::vector<ValueLabel> labels_;
    ValueLabelCollection* outer_;
};

}  // namespace drawing::symbols
