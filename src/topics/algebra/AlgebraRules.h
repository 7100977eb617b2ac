// Algebra rules: twelve forms of algebraic shorthand shown one more at a time, worked with two values when the
// calculations button reveals the answers.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::algebra {

class AlgebraRules : public kit::KitWindow {
    Q_OBJECT
public:
    AlgebraRules();

    void TheoryButton() override;

    // The rules shown are 1 to the step + 1. The step lives in the window's TopicPage entry, which the contents sets
    // to 0 on every choice and the calculations button's set-up leaves as it is.
    int exampleStep() const;

    double RuleValueA = 0, RuleValueB = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;
};

}  // namespace topics::algebra
