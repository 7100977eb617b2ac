// Algebra1Maths: combining like and unlike terms and changing the signs at brackets, then the five Algebra 1 pages
// under the mathematics topics' own topic number, panel and calculations.
#pragma once

#include "topics/algebra/Algebra1.h"

namespace topics::algebra {

class Algebra1Maths : public Algebra1 {
    Q_OBJECT
public:
    Algebra1Maths();

    void TheoryButton() override;

    QString& HeadingText = TopicHeading;
    // Variables c and d of the unlike terms and the signs pages.
    double VariableC = 0, VariableD = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void DrawCombiningLikeTermsPage();
    void DrawCombiningUnlikeTermsPage();
    void DrawChangingSignsPage();
    void DrawBracketRules();
};

}  // namespace topics::algebra
