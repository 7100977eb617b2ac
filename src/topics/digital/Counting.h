// Counting: from the bistable to the binary counter, worked by hand. A NOR bistable set by a changeover switch, the
// clocked RS flip-flop, the D type data latch, and divide-by-two, divide-by-four and 4-bit counters of D type
// flip-flops. Every clock is a button press; the pages keep their memories for the whole run.
#pragma once

#include "topics/kit/TopicKit.h"

#include <QString>
#include <array>

namespace topics::digital {

class Counting : public kit::KitWindow {
    Q_OBJECT
public:
    Counting();

    void TheoryButton() override;

    // Trigger(0)'s level: switch S1 (pages 0, 1), the data line (page 2), the clock (pages 3, 5). "1" or "0".
    QString InputA = QStringLiteral("1");
    // The clock of pages 1 and 2: empty until Trigger(1) is first pressed, and never reset.
    QString InputB;

    // The page memories, kept for the whole run and reset by nothing.
    QString StoredQ;        // the level the data latch holds (empty: nothing stored yet)
    QString RsQ;            // the clocked RS latch's Q (empty: unknown, no clock yet)
    int DividerState = 1;   // divide by two: 1 Q low, 2 Q high
    int DividerPulses = 0;  // divide by four: the pulse count shown, 0 (none shown) to 15
    bool NotQ1 = true;      // divide by four: the Q-bar outputs of the two stages (true is high)
    bool NotQ2 = true;
    int BinaryCount = 0;              // 4-bit counter: the rising clock edges counted, 0 to 16
    std::array<bool, 4> CountBits{};  // 4-bit counter: Q1 (least significant) to Q4

    // A text level is high when its number is not 0; an empty text is low.
    static bool high(const QString& level);

    // The clocked RS latch's Q after a change of S1 or the clock: S1's state while the clock is high, else kept.
    static QString clockedRsNext(const QString& q, bool s1, bool clock);

    // One press on the counter pages, as pure steps of their memories.
    // Divide by two: the press that raises the clock moves the state 1 -> 2 -> 1.
    static int dividerNext(int state);
    // Divide by four: one press is one whole pulse; stage 2 toggles on the rising edge of Q-bar 1.
    struct DivideByFour {
        bool notQ1, notQ2;
        int pulses;
    };
    static DivideByFour divideByFourNext(DivideByFour s);
    // 4-bit counter: the rising press counts (16 wraps to 0 before it counts again), the falling press loads
    // the outputs from the count.
    struct FourBit {
        int count;
        std::array<bool, 4> bits;
    };
    static FourBit fourBitPress(FourBit s, bool clockRises);

    enum PageNumber {
        BistablePage,
        ClockedRsLatchPage,
        DataLatchPage,
        DivideByTwoPage,
        DivideByFourPage,
        FourBitCounterPage
    };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void latchData();
    void BistablePageDrawing();
    void ClockedRsLatchPageDrawing();
    void DataLatchPageDrawing();
    void DivideByTwoPageDrawing();
    void DivideByFourPageDrawing();
    void FourBitCounterPageDrawing();
    void DrawDividerStage(int x, const QString& name, int colour);
    void DrawCounterStage(int x, const QString& name, int colour, bool level);
};

}  // namespace topics::digital
