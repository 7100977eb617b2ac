// The statistics editor: a table of up to sixteen rows of values and frequencies, and one of seven statistical
// charts drawn from it on the picture.
#pragma once

#include "editors/EditorKit.h"
#include "editors/StatsCharts.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"
#include "shell/UserWork.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <array>
#include <cstdint>
#include <vector>

namespace editors {

// The four notes paragraphs of a chart kind.
const std::array<QString, 4>& statsNotes(int kind);

// A table cell: a value label the user clicks to enter its value (a locked cell takes no click).
class StatsCell : public forms::ValueLabel {
    Q_OBJECT
public:
    StatsCell(QWidget* parent, const QString& name, int row);
    std::function<void(int row)> onClick;
    void setLocked(bool locked);
    bool locked() const { return !isEnabled(); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class StatsEditor : public forms::Form, public shell::HoldsUserWork {
    Q_OBJECT
public:
    StatsEditor();

    // Window variables; they keep their values while the window is closed.
    QString EditorHeading;
    int16_t LastRow = 15;
    int16_t InputColumn = 0;
    std::array<float, kStatsRows + 1> ClassStart{}, ClassEnd{};
    std::array<int16_t, kStatsRows + 1> Frequencies{};

    // Controls; null while unloaded.
    QPointer<QFrame> Toolbar1, SSPanel1, SSPanel2;
    QPointer<QComboBox> Combo1, Combo2;
    QPointer<picture::PictureBox> Picture1, Calcbox;
    QPointer<QLabel> Label1, Label2, Label9, SSPanel2Caption;
    std::vector<QPointer<QLabel>> Nlabel;
    std::vector<QPointer<StatsCell>> Values, Values1, Freq;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel) override;
    // Data the user entered is not closed away unasked.
    bool mayDiscardUserWork() override;

    // The chart kind in use (the topic page entry of the editor).
    int chartKind() const;
    // The table as its captions show it.
    StatsTable table() const;

    // The handlers, public so tests can run them as clicks would.
    void Combo1_Click();
    void Combo2_Click();
    void Cell_Click(int column, int row);
    void Values_Change(int row);
    void Values1_Change(int row);
    void Freq_Change(int row);
    void Toolbar1_ButtonClick(int button);
    void Picture1_Click();

    void RedrawChart();

protected:
    void createControls(QWidget* client) override;

private:
    bool discardAgreed_ = false;  // the user agreed to close over their work
    StatsTable sampleData_;       // the table as the program last filled it
    void ChooseChartKind();
    void LayOutTable();
    void LoadSampleData();
    void OpenStatsInput(const QString& kind, int row);
    void FillEqualIntervals();
    void ShowChartNotes();
    void showRowCount();
    std::vector<QPointer<StatsCell>>& column(int c);
};

}  // namespace editors
