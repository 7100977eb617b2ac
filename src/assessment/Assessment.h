// The self-assessment window: one multiple-choice question at a time on the subject chosen in the contents.
#pragma once

#include "assessment/Asking.h"
#include "assessment/RandomSource.h"
#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace forms {
class FormRegistry;
}

namespace assessment {

class Assessment : public forms::Form {
    Q_OBJECT
public:
    Assessment();

    // Sets the window up for the subject in TopicPage(127) and asks its question.
    Q_INVOKABLE void Proc_1();
    // A horizontal rule from x 30 to 340 at height y on the current picture, width pixels thick.
    static void Draw3dLine(int y, int colour, int width);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;
    void NewVals_Click();
    void SSOption1_Click(int index);

    // The window's state, kept while its controls come and go.
    QString QuestionTitle;
    bool NewValues = false;
    bool TwoOptions = false;
    std::array<int, 4> OptionAnswer{{0, 0, 0, 0}};
    KeptValues kept;
    // The question on show (text, options and the answer's text).
    Question question;

    QPointer<picture::PictureBox> Picture1, Calcbox, Picture2;
    QPointer<QGroupBox> SSFrame1, SSFrame2, SSFrame3, SSFrame4;
    QPointer<QLabel> Label1, Label2;
    std::array<QPointer<QRadioButton>, 4> SSOption1;
    QPointer<QPushButton> NewVals;

protected:
    void createControls(QWidget* client) override;

private:
    void AskQuestion();
    void clearOptions();

    ProgramRandom random_;
};

void registerAssessmentWindows(forms::FormRegistry& registry);

}  // namespace assessment
