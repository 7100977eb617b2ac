// Logic gates 1: the OR and AND functions with push switches and a lamp, the basic gates with switch inputs and
// truth tables, equivalent circuits and two analysis exercises. Trigger(0) and Trigger(1) toggle the inputs.
#pragma once

#include "topics/kit/TopicKit.h"

namespace topics::digital {

class LogicGates1 : public kit::KitWindow {
    Q_OBJECT
public:
    LogicGates1();

    void TheoryButton() override;

    // Switch S1 closed (input A at 1) and switch S2 closed (input B at 1).
    bool InputA = true;
    bool InputB = false;

    // The pages as the contents tree orders them.
    enum PageNumber {
        SimpleOrPage, SimpleAndPage, AndPage, OrPage, NandPage, NorPage, NotPage, XorPage,
        EquivalentXorPage, OrFromNandPage, MixedLogicPage, LogicAnalysisPage
    };

protected:
    std::span<const kit::Page> pages() const override;
    void presetDefaults(int page) override;
    void drawPage(int page) override;
    void createOwnControls(QWidget* client) override;
    void Trigger_Click(int index) override;

private:
    void captionTriggers(int page);
    void SwitchLampPage(int page);
    void GateFunctionPage(int page);
    void NotGateFunctionPage();
    void ThreeGatePage(int page);
    void LogicAnalysis2Page();
};

}  // namespace topics::digital
