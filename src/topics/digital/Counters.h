// Counters: a ripple counter of T type flip-flops, an eight-bit up/down counter, a divide-by-7 counter and
// synchronous up and down counters of JK flip-flops. A clock button plays out one pulse on two timers; the counter
// takes its next state at the pulse's trailing edge.
#pragma once

#include "platform/forms/Form.h"
#include "topics/kit/TopicKit.h"

#include <QPointer>
#include <QString>

namespace topics::digital {

class Counters : public kit::KitWindow {
    Q_OBJECT
public:
    Counters();

    void TheoryButton() override;
    void Form_Deactivate() override;

    // A clock pulse waits to be applied; each click of the clock button inverts it, so two clicks cancel.
    bool ClockPending = false;
    // Page 1: the UP/DOWN pin (true counts up). Page 2: a master reset requested.
    bool ControlInput = true;
    // Page 1: a counter reset requested.
    bool ResetPending = false;
    int CounterState = 0;
    // The divide-by-7 counter's count out, the D type's Q-bar; it lasts the whole run.
    bool CountOutLatch = false;

    // The clock tag shows 1 between the pulse's edges.
    bool ClockHigh = false;

    // The pulse: Timer1 marks the rising edge 200 ms after the click, Timer2 the trailing edge 500 ms later.
    QPointer<forms::Timer> Timer1, Timer2;
    void Timer1_Timer();
    void Timer2_Timer();

    // A page's counter state and the inputs its trailing edge reads.
    struct Step {
        int state;
        bool clockPending;
        bool controlInput;
    };
    // The state rule of a page at the pulse's trailing edge (page 0 counts every pulse; the others only a
    // pending one).
    static Step trailingEdge(int page, Step s);
    // The divide-by-7 counter's gate outputs at a state: J0 = NOT(Q1.Q2), K1 = Q0 + Q2, J2 = Q0.Q1 (K0 = 1, J1 = Q0,
    // K2 = Q1 are wired straight).
    struct SevenGates {
        bool j0, k1, j2;
    };
    static SevenGates sevenGates(int state);
    // The state the drawn J and K inputs give at a falling clock edge: 0 to 6 and back to 0; the unused 7 goes to 0.
    static int sevenNext(int state);
    // What the page shows of a state: bit k is Q(k).
    static bool stateBit(int page, int state, int k);
    // "Count " and the signed count, with a blank before a count that is not negative.
    static QString countText(int state);

    enum PageNumber {
        RippleCounterPage,
        UpDownCounterPage,
        DivideBySevenPage,
        SynchronousUpCounterPage,
        SynchronousDownCounterPage
    };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void clockTag(int page, bool high);
    void ClockPulseCountBox();
    void RippleCounterPageDrawing();
    void UpDownCounterPageDrawing();
    void DivideBySevenPageDrawing();
    void synchronousCounter(bool down);

    // What the latest change shows until the next one: the reset box of pages 1 and 2, and on page 2 the count
    // box of a pulse just applied.
    bool resetShown_ = false;
    bool pulseShown_ = false;
    // The page the pulse under way belongs to.
    int pulsePage_ = -1;
};

}  // namespace topics::digital
