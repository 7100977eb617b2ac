// Flip-flops: the NAND and NOR RS latches with their tables of states, the clocked RS and D type flip-flops, and
// the T type, master-slave and JK pages. The triggers set the inputs.
#pragma once

#include "platform/forms/Form.h"
#include "topics/kit/TopicKit.h"

#include <QPointer>
#include <array>

namespace topics::digital {

class FlipFlop : public kit::KitWindow {
    Q_OBJECT
public:
    FlipFlop();

    void TheoryButton() override;

    // The page's first and second inputs (true is logic 1) and the clocked RS page's clock level.
    bool InputA = true;
    bool InputB = false;
    bool InputC = false;
    // The clocked RS page: the clock fell while S and R were both 1, so both gated inputs went to 0 together and
    // the latch settled in a state that cannot be told; it lasts until the clock lets S or R set the latch again.
    bool Indeterminate = false;

    // The JK page's master (element 0) and slave (element 1) states, true while that Q is 1. They last the whole
    // run: neither set-up nor closing the window resets them.
    std::array<bool, 2> ToggleState{false, false};

    // What the latest clock pulse showed, drawn again by every redraw of its page: 0 nothing (a pulse just
    // started, or none yet), 1 its rising edge, 2 its trailing edge. The JK page's lasts with ToggleState; that
    // of the T type and master-slave pages goes with their inputs at every set-up.
    int EdgeShown = 0;
    int JkEdgeShown = 0;
    // The master-slave page's master and slave, each holding its outputs (Q, NOT Q) as last clocked; both start
    // reset.
    std::array<bool, 2> MasterLatch{false, true};
    std::array<bool, 2> SlaveLatch{false, true};

    // The clock pulse: Timer1 marks the rising edge 200 ms after the click, Timer2 the trailing edge 500 ms later.
    QPointer<forms::Timer> Timer1, Timer2;
    void Timer1_Timer();
    void Timer2_Timer();

    // The next state of a JK flip-flop: J = K = 0 keeps it, J alone sets it, K alone resets it, both invert it.
    static bool jkNext(bool state, bool j, bool k) { return j && k ? !state : j ? true : k ? false : state; }
    // The next state of a clocked RS flip-flop: S alone sets it, R alone resets it, S = R = 0 holds it (S = R = 1,
    // the disallowed input, is never clocked and holds it here).
    static bool srNext(bool state, bool s, bool r) { return s && !r ? true : r && !s ? false : state; }

    enum PageNumber { NandRsPage, NorRsPage, ClockedRsPage, DTypePage, TTypePage, MasterSlavePage, JkPage };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void captionTriggers(int page);
    void LatchPage(int page);
    void ClockedRsPageDrawing();
    void DTypePageDrawing();
    void TTypePageDrawing();
    void toggleClockSketch(bool whole);
    void MasterSlavePageDrawing();
    void masterSlaveEdge(int edge);
    void JkPageDrawing();
    void jkEdge(int edge);
    // The master's next state from J, K and the slave's outputs through the AND gates.
    bool jkMaster() const;
    void NoChangeNote();
    void ClockedRsNote();
    void OutputTogglesNote();
};

}  // namespace topics::digital
