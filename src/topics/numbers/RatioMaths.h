// RatioMaths: the ratio pages under the mathematics topics' own heading and topic number, with the equation editor.
#pragma once

#include "topics/numbers/Ratio.h"

namespace topics::numbers {

class RatioMaths : public Ratio {
    Q_OBJECT
public:
    RatioMaths();

    QString& HeadingText = TopicHeading;
    double& ValueA = PartA;
    double& ValueB = PartB;
    double& ValueC = PartC;

    void Trigger_Click(int index) override;
    void TheoryButton() override;

protected:
    std::span<const kit::Page> pages() const override;
};

}  // namespace topics::numbers
