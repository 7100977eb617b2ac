// Algebra 2: multiplying and dividing algebraic terms, each example expanded, grouped, cancelled and simplified a
// step a line, then worked with the user's values in the calculations.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QString>
#include <optional>

namespace topics::algebra {

// The value the last step of a page works out for a, b and c; none when it fails (a division by zero, a result
// beyond single precision).
std::optional<double> algebra2Result(int page, double a, double b, double c);
// Whether a value of 0 stands in a denominator of the page's expression (abc; 4c and 5ab; 2ab and 4b): the expression
// then has no value, however its cancelled form reads.
bool algebra2DividesByZero(int page, double a, double b, double c);
// The number a value's text shows (a bracketed negative reads as negative).
double displayedValue(const QString& text);
// A value as a worked line writes it: its rounded text where that holds every digit (2.80), otherwise every digit it
// has (1.234), so that a line's shown numbers give its result and no result is less accurate than its values.
QString workedValue(double value);

class Algebra2 : public kit::KitWindow {
    Q_OBJECT
public:
    Algebra2();

    void TheoryButton() override;

    double ValueA = 0, ValueB = 0, ValueC = 0;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;
    void createOwnControls(QWidget* client) override;
};

}  // namespace topics::algebra
