// Logic families: two-input gates built from discrete parts in seven families (diode, diode-transistor,
// transistor-transistor, emitter-coupled, integrated injection, MOS and CMOS logic), with the voltages at the
// inputs, the important nodes and the output, the conducting paths and the equivalent gate symbol. "Input A" and
// "Input B" toggle the two inputs.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::digital {

// The ECL gate's shared emitter: one base-emitter drop (0.6V) below the highest base (an input at -0.6V, or the
// -1V reference when both inputs are low), with R2 (1300 ohms) to the -5V rail carrying the tail current.
struct EclTail {
    double emitter;  // volts
    double vr2;      // volts across R2
    double current;  // amperes through R2
};
EclTail eclTail(bool eitherInputHigh);

class LogicFamilies : public kit::KitWindow {
    Q_OBJECT
public:
    LogicFamilies();

    void TheoryButton() override;
    // Every index redraws; the indexes with an input flip it first.
    void Trigger_Click(int index) override;

    // The two inputs (true is logic 1); they start false and are kept across pages and reopenings.
    bool InputA = false;
    bool InputB = false;

    enum PageNumber { DiodeLogicPage, DtlPage, TtlPage, EclPage, IilPage, MosPage, CmosPage };

protected:
    std::span<const kit::Page> pages() const override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;

private:
    void DiodeLogic();
    void Dtl();
    void Ttl();
    void Ecl();
    void Iil();
    void Mos();
    void Cmos();
};

}  // namespace topics::digital
