// Mathematical rules: the sign rules, the identity and inverse laws of addition and multiplication, and
// inequalities on a number line, each worked with the user's values and answered when the calculations button
// reveals the answers.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QString>
#include <array>
#include <optional>

namespace topics::algebra {

// The product and quotient of the sign-rules page in single precision; none when not finite (a divisor of 0).
std::optional<double> signRuleProduct(double a, double b);
std::optional<double> signRuleQuotient(double a, double b);

// One relation line of the inequalities page: the relation between v1 and v2 and its verdict.
struct Relation {
    const char* relation;
    const char* verdict;
};
// The four relation lines, top to bottom, for the stored values v1 and v2.
std::array<Relation, 4> inequalityRelations(double v1, double v2);
// Where a value's marker text starts on the number line (three units per unit of value, halves to even).
int numberLineTextX(double value);

class MathematicalRules : public kit::KitWindow {
    Q_OBJECT
public:
    MathematicalRules();

    void TheoryButton() override;

    double NumberA = 0, NumberB = 0, RealX = 0, RealN = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void InequalitiesPage();
};

}  // namespace topics::algebra
