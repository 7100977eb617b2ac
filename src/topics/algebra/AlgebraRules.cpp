// Algebra rules: one page, its step kept in the window's TopicPage entry, its values kept as magnitudes.
#include "topics/algebra/AlgebraRules.h"

#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "topics/algebra/ShorthandRules.h"
#include "topics/kit/frames/AlgebraFrame.h"
#include "values/Formatting.h"

#include <array>
#include <cmath>

namespace topics::algebra {

namespace {

using namespace kit;

constexpr const char* kKind = "Decimal No.";

const Page kPageTable[] = {
    {.title = "Algebra Rules.",
     .tools = kCalculationTools,
     .triggers = {"Next Example", kEditorCaption},
     .buttons = {{"Variable a", kKind, &AlgebraRules::RuleValueA, rounded},
                 {"Variable b", kKind, &AlgebraRules::RuleValueB, rounded}},
     .yScale = kAlgebraYScale},
};

std::array<QString, 4> theory() {
    return {QStringLiteral("Algebra is a shorthand way of writing numbers. Twelve of its most common forms are shown "
                           "here, each expanded into the multiplications or additions it stands for, using two "
                           "variables a and b. Integer values are advised, since decimals only confuse: values such "
                           "as 6 and 7 show each expansion clearly."),
            QStringLiteral("An equals sign separates each simplification. Change the values, work each answer out "
                           "by hand and check it on a scientific calculator; these forms recur often in formulae."),
            QStringLiteral("Recognising at once what a shorthand expression stands for is a great help when solving "
                           "more complex problems."),
            QStringLiteral("An equation states that two expressions are equal. A variable is a letter that stands "
                           "for a value, and the solution is the value that makes the equation true. Factors are "
                           "the parts multiplied together, terms the parts added or subtracted, a constant is a "
                           "fixed value and a coefficient the number that multiplies a variable, as in 5x") +
                vb::Chr(178) + QStringLiteral(". The numeral 5 is the coefficient.")};
}

}  // namespace

AlgebraRules::AlgebraRules() : KitWindow(algebraFrame(AlgebraWindow::AlgebraRules)) {}

std::span<const Page> AlgebraRules::pages() const {
    return kPageTable;
}

void AlgebraRules::presetDefaults(int) {
    RuleValueA = 1.3;
    RuleValueB = 2.8;
}

void AlgebraRules::createOwnControls(QWidget*) {
    layOutAlgebraPanel(*this);
}

int AlgebraRules::exampleStep() const {
    int step = 0;
    vb::skip([&] { step = shell::TopicPage(topicNumber()); });
    return step;
}

void AlgebraRules::drawPage(int) {
    captionPage();
    drawShorthandRules(exampleStep(), RuleValueA, RuleValueB, shell::RevealAnswers);
}

void AlgebraRules::valueEntered(int page, int index) {
    const std::span<const Page> all = pages();
    if (page == 0 && index >= 0 && index < int(all[0].buttons.size())) {
        double& value = this->*all[0].buttons[size_t(index)].value;
        // The rules work with the magnitude, so the label shows it rather than the sign typed.
        if (value < 0) {
            value = std::fabs(value);
            relabel(*this, index, values::DecimalText(value, 0));
        }
    }
    // The stored toolbar entry keeps the flag; the window's next set-up or activation restores it.
    shell::ToolbarCalculations = false;
}

void AlgebraRules::Trigger_Click(int index) {
    if (index == 0) {
        vb::skip([&] { shell::TopicPage(topicNumber()) = nextShorthandStep(exampleStep()); });
        shell::ToolbarCalculations = false;
        results();
    } else if (index == 1) {
        showEquationEditor();
    }
}

void AlgebraRules::TheoryButton() {
    showTheory(theory());
}

}  // namespace topics::algebra
