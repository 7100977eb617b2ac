// Number systems: whole-number arithmetic worked by hand, signed numbers, a sequence, a temperature flowchart and
// matrices.
#pragma once

#include "topics/kit/TopicKit.h"
#include "topics/numbers/MatrixWork.h"

#include <cstdint>

namespace topics::numbers {

class NumberSystems : public kit::KitWindow {
    Q_OBJECT
public:
    NumberSystems();

    void TheoryButton() override;
    void Trigger_Click(int index) override;

    // The operands: x and y of the signed sums; a, b and c of the column pages, the signed products and the
    // directed numbers; t the temperature.
    double x = 0, y = 0, a = 0, b = 0, c = 0, t = 0;
    // The division page's dividend: a double holds its nine digits, which a single would round.
    double dividend = 0;
    double firstTerm = 0, difference = 0;
    int16_t numberOfTerms = 0;
    int16_t viewNumber = 0;
    // The step the counting views count in, drawn when the page is chosen or stepped.
    int countStep = 1;
    // Kept across set-ups: only their triggers change them.
    bool addSubtract = false;
    bool celsius = false;
    // The random figures the matrix pages show: the two addends and the two factors.
    Matrix sumA, sumB, productA, productB;

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void DrawAddition();
    void DrawSubtraction();
    void DrawMultiplication();
    void DrawDivision();
    void DrawTypesOfNumbers();
    void DrawFurtherAddition();
    void DrawFurtherSubtraction();
    void DrawDirectedNumbers();
    void DrawNumberSequence();
    void DrawTemperatureConversion();
    void DrawMatricesAddition();
    void DrawMatricesMultiplication();
    void newMatrices(int page);
    // One symbol of the flowchart, filled with the panel's colour so it hides the connectors behind it.
    void DrawFlowchartSymbol(int x, int y, const QString& kind, const QString& line1, const QString& line2, int colour);
    void DrawFurtherMultiplication();
    void DrawFurtherDivision();
    void captionTrigger(int index, const QString& caption);
};

}  // namespace topics::numbers
