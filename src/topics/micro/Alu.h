// Arithmetic and logic unit: a 4-bit logic unit switched by a 2-bit operation code, and an 8-bit accumulator that
// adds Register A in four steps.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QString>
#include <optional>

namespace topics::micro {

// The logic unit's 4-bit result for an operation code ("00" AND, "01" OR, "10" XOR, "11" NOT of A); only "1" counts
// as logic 1 in either word, and an unknown code gives "0000".
QString logicResult(const QString& opCode, const QString& wordA, const QString& wordB);

// One addition of the accumulator page: the sum, its rightmost eight binary digits, whether it carries out of
// eight bits (and so overflows the accumulator), and the accumulator the fourth step leaves.
struct Addition {
    int sum = 0;
    QString binary;
    bool carry = false;
    int stored = 0;
};
Addition addition(int accumulator, int registerA);

class Alu : public kit::KitWindow {
    Q_OBJECT
public:
    Alu();

    void TheoryButton() override;
    void Trigger_Click(int index) override;
    // One detailed bit slice of the logic unit, its top left at (x, y).
    void Alu1Bit(int x, int y);
    // An analogue switch whose left contact is at (x, y): open for state 0, closed otherwise.
    void AluSwitch(int x, int y, int state);

    QString OpCode = QStringLiteral("01");
    QString WordA = QStringLiteral("1010");
    QString WordB = QStringLiteral("0011");
    int16_t AccumulatorValue = 16;
    int16_t RegisterAValue = 24;
    // The accumulator's eight binary digits as the page prints them; the processor model's register is not used.
    QString AccumulatorText;
    // How far the addition has got: 0 ready, 1 to 3 the steps done, 4 the result stored (ready for the next cycle).
    int StepsShown = 0;

    enum PageNumber { LogicUnit, Accumulator };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void valueEntered(int page, int index) override;
    void createOwnControls(QWidget* client) override;

private:
    void DrawLogicUnitPage();
    void DrawAccumulatorPage();
    void DrawAluSliceOutline(int x, int y);
    void showCode();
    void drawStep(int step, int accumulator);
    void showStepper();
    void enableValues(bool enabled);

    // The accumulator each shown cycle started from: the one in progress, and the one completed before it.
    int16_t cycleAccumulator_ = 0;
    std::optional<int16_t> previousCycle_;
};

}  // namespace topics::micro
