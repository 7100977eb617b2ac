// The system development window: the stages of development, system flowcharting, processing strategies, the
// choice of file medium, classes of computer hardware and kinds of software; three pages step through views.
#pragma once

#include "topics/computing/ClickOverWindow.h"

namespace topics::computing {

class SystemDevelopment : public ClickOverWindow {
    Q_OBJECT
public:
    SystemDevelopment();

protected:
    std::span<const kit::SpotInfo> spots(int page, int view) const override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;

private:
    void DrawStagesOfDevelopment();
    void DrawSystemFlowcharting();
    void DrawProcessingStrategy();
    void DrawFileManagementSystem();
    void DrawSystemHardware();
    void DrawSystemSoftware();

    // The views of the flowcharting and processing strategy pages.
    void drawSymbolLegend();
    void drawBookingExample();
    void drawBatchProcessing();
    void drawRealTimeProcessing();
    void drawDatabaseApplication();
    void drawTimeSharing();
};

}  // namespace topics::computing
