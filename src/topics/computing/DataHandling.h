// The data handling window: a manual and a computer data handling system, data and information, data entry with
// an animated bar-code scanner, an order form that validates what is typed, methods of processing and backups.
#pragma once

#include "drawing/symbols/ComputingEquipment.h"
#include "topics/computing/ClickOverWindow.h"

#include <QLabel>
#include <QPointer>
#include <array>
#include <vector>

namespace forms {
class Timer;
}

namespace topics::computing {

class DataHandling : public ClickOverWindow {
    Q_OBJECT
public:
    DataHandling();

    // The order form's fields on page 4 and its message label.
    std::array<QPointer<kit::TextBox>, 5> DataEntryBox{};
    QPointer<QLabel> Label1;
    // The bar-code scanner animation of page 3.
    QPointer<forms::Timer> Timer1;

    void DataEntryBox_KeyPress(int index, int& keyAscii);
    void DataEntryBox_Change(int index);
    void DataEntryBox_LostFocus(int index);
    void Timer1_Timer();

    // Page 6, as the other windows call it.
    void sub6();

protected:
    std::span<const kit::SpotInfo> spots(int page, int view) const override;
    void createOwnControls(QWidget* client) override;
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void Trigger_Click(int index) override;

private:
    void DrawManualDataHandling();
    void DrawComputerDataHandling();
    void DrawDataAndInformation();
    void DrawDataEntryVerification();
    void DrawDataValidation();
    void DrawProcessingMethods();

    void drawBatchProcessing();
    void drawInteractiveProcessing();
    void drawRealTimeProcessing();
    void drawDistributedProcessing();
    void drawBackupColumns(int method);
    void drawFullBackup();
    void drawIncrementalBackup();
    void drawGenerationBackup();

    void showMessage(const QString& message);
    void hideMessage();
    // Places the message label for the zoom step, once for each zoom step it meets.
    void placeOrderForm();
    void newChangedFiles();

    // Where the scanner's tag stands, so a redraw shows it where the last tick left it.
    drawing::symbols::BarCodeTag scannerTag_;
    // The lengths of the changed-file lines of the incremental backup, drawn anew on the page's choice and button.
    std::vector<int> changedFiles_;
    double placedZoom_ = -1;
    // The character the key being handled typed into an order-form box.
    QString typedKey_;
};

}  // namespace topics::computing
