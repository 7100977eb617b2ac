// Drawing helpers the number windows share.
#include "topics/numbers/NumbersCommon.h"

#include "drawing/Equations.h"
#include "drawing/Text.h"
#include "topics/kit/Controls.h"
#include "topics/kit/Statements.h"
#include "platform/forms/MsgBox.h"
#include "values/ValueEntry.h"

namespace topics::numbers {

namespace {

constexpr int kExampleColour = 8;

}  // namespace

void layOutNumbersPanel(shell::TopicWindow& window) {
    static const kit::PanelPlace kEditorTrigger[] = {{8760, 120, 1695, 375}};
    kit::layOutValuePanel(window, {.triggers = kEditorTrigger});
}

int squareRoot(int x, int y, const QString& name, bool equals, const QString& radicand, int colour, int size,
               bool bold) {
    int end = x;
    kit::draw([&] {
        drawing::PrintSquareRoot(x, y, size, name, colour, equals ? -1 : 0, radicand, bold ? 1 : 0);
        end = kit::penX();
    });
    return end;
}

void rightText(int x, int y, const QString& s, int colour, int size, bool bold) {
    kit::draw([&] { drawing::PrintTextRight(x, y, s, colour, size, bold ? 1 : 0); });
}

void limitToAtLeast(double& value, double limit) {
    const std::optional<double> raised = values::limitedValue(value, limit, 0);
    if (!raised) return;
    const values::InputTarget target = values::currentInputTarget();
    if (target.setInputLatch) target.setInputLatch();
    value = *raised;
    const QString text = values::InputKindText(values::CurrentInputKind, value);
    // A negative value is held to minus the limit, which it must not rise above.
    const QString phrase = value < 0 ? QStringLiteral("Your input value is out of range and must be at most ")
                                     : QStringLiteral("Your input value is out of range and must be at least ");
    forms::MsgBox(phrase + text, forms::vbOKOnly, QStringLiteral("Input range limited."));
    if (target.setCaption) target.setCaption(text);
}

void exampleHeading(int x, int y, const QString& heading) {
    kit::text(x, y, heading, kExampleColour, 8, false, drawing::Underlined);
}

void exampleLine(int x, int y, const QString& line) {
    kit::text(x, y, line, kExampleColour, 8, false);
}

}  // namespace topics::numbers
