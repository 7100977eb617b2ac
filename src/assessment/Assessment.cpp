// The self-assessment window: its controls, the question cycle and the verdicts.
#include "assessment/Assessment.h"

#include "assessment/Subjects.h"
#include "drawing/Drawing.h"
#include "platform/forms/Desktop.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "values/Formatting.h"
#include "values/ValueEntry.h"

#include <QApplication>
#include <algorithm>

namespace assessment {

namespace {

constexpr int kTopicNumber = 127;

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Verdana 9, not bold: set explicitly, since a font that leaves the weight open takes the window's bold one.
QFont verdana() {
    QFont f(picture::mappedFontFamily(QStringLiteral("Verdana")), 9);
    f.setBold(false);
    return f;
}

// Places and sizes in twips, as the window was designed.
QRect twips(int left, int top, int width, int height) {
    return {forms::twipsToPixels(left), forms::twipsToPixels(top), forms::twipsToPixels(width),
            forms::twipsToPixels(height)};
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    f->setFont(verdana());
    f->setGeometry(place);
    return f;
}

// The worked solution is drawn one unit per pixel and shown from its top left, so the box holds the widest line
// and the lowest one (the closing note at y 195 × 1.28) whole. The window and its right-hand frames are wider
// than designed by the same amount, to make room for it.
constexpr int kSolutionWidth = 400;
constexpr int kSolutionHeight = 264;
constexpr int kWider = (kSolutionWidth - 265) * forms::kTwipsPerPixel;
// The window is taller than designed by what its frame takes from the inner area, so that the lowest controls (the
// fourth option and "New Values.", which end at 6135 twips) stand whole inside it with the design's margin below.
constexpr int kDesignHeight = 6195;
constexpr int kLowestControl = 6135;
constexpr int kMargin = 120;
constexpr int kTaller =
    std::max(0, kLowestControl + kMargin - (kDesignHeight - forms::Form::kFrameHeight * forms::kTwipsPerPixel));
// Wider by what the frame takes, in the same way, so the "Result" frame and "New Values." (which end at 10335 twips
// plus the solution's widening) stand whole inside the right edge.
constexpr int kDesignWidth = 10440;
constexpr int kRightmostControl = 8760 + 1575;
constexpr int kFrameWider =
    std::max(0, kRightmostControl + kMargin - (kDesignWidth - forms::Form::kFrameWidth * forms::kTwipsPerPixel));

}  // namespace

Assessment::Assessment()
    : forms::Form(QStringLiteral("Assessment"), forms::FormKind::MdiChild, kDesignWidth + kWider + kFrameWider,
                  kDesignHeight + kTaller) {
    move(765, 1545);
}

void Assessment::createControls(QWidget* client) {
    QFont arial(picture::mappedFontFamily(QStringLiteral("Arial")), 9);
    arial.setBold(true);
    client->setFont(arial);

    Picture1 = new picture::PictureBox(client, QStringLiteral("Picture1"));
    Picture1->setBackColor(Qt::white);
    Picture1->setPixelGeometry(8, 8, 385, 273);

    Calcbox = new picture::PictureBox(client, QStringLiteral("Calcbox"));
    Calcbox->setBackColor(drawing::buttonFaceColour());
    Calcbox->setPixelGeometry(0, 0, kSolutionWidth, kSolutionHeight);
    Calcbox->hide();

    SSFrame2 =
        frame(client, QStringLiteral("SSFrame2"), QStringLiteral("Calculations."), twips(6000, 0, 4335 + kWider, 4215));
    Picture2 = new picture::PictureBox(SSFrame2, QStringLiteral("Picture2"));
    Picture2->setBackColor(drawing::buttonFaceColour());
    Picture2->setPixelGeometry(8, 16, kSolutionWidth, kSolutionHeight);

    SSFrame3 = frame(client, QStringLiteral("SSFrame3"), QStringLiteral("Question."), twips(120, 4320, 5775, 1815));
    Label1 = new QLabel(SSFrame3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(verdana());
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(twips(255, 360, 5415, 1335));

    SSFrame1 = frame(client, QStringLiteral("SSFrame1"), QStringLiteral("Select the best answer."),
                     twips(6000, 4320, 2655 + kWider, 1815));
    for (int i = 0; i < 4; ++i) {
        auto* o = new forms::OptionButton(SSFrame1);
        o->setObjectName(forms::arrayName(QStringLiteral("SSOption1"), i));
        o->setFont(verdana());
        o->setGeometry(twips(120, 360 + 360 * i, (i < 2 ? 2295 : 2415) + kWider, 255));
        connect(o, &QRadioButton::clicked, this, [this, i] { vb::guarded([&] { SSOption1_Click(i); }); });
        SSOption1[size_t(i)] = o;
    }

    SSFrame4 =
        frame(client, QStringLiteral("SSFrame4"), QStringLiteral("Result"), twips(8760 + kWider, 4200, 1575, 975));
    Label2 = new QLabel(SSFrame4);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont plainArial(picture::mappedFontFamily(QStringLiteral("Arial")), 9);
    plainArial.setBold(false);
    Label2->setFont(plainArial);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameShape(QFrame::Box);
    Label2->setAutoFillBackground(true);
    QPalette white = Label2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Label2->setPalette(white);
    Label2->setGeometry(twips(240, 360, 1095, 375));

    NewVals = new QPushButton(QStringLiteral("New Values."), client);
    NewVals->setObjectName(QStringLiteral("NewVals"));
    NewVals->setFont(verdana());
    NewVals->setGeometry(twips(8760 + kWider, 5280, 1575, 855));
    connect(NewVals, &QPushButton::clicked, this, [this] { vb::guarded([&] { NewVals_Click(); }); });
}

void Assessment::Proc_1() {
    vb::skip([&] { show(); });
    vb::skip([&] {
        if (Calcbox) Calcbox->Cls();
    });
    drawing::XOffset = 0;
    shell::CurrentForm = this;
    NewValues = true;
    TwoOptions = false;
    drawing::CurrentPicture = Picture1.data();
    vb::skip([&] {
        const int n = shell::TopicPage(kTopicNumber);
        if (SSFrame3)
            SSFrame3->setTitle(QStringLiteral("Question No. ") + values::NumberText(double(n + 1), 0) +
                               QStringLiteral("."));
    });
    vb::skip([&] { AskQuestion(); });
}

void Assessment::clearOptions() {
    for (auto& o : SSOption1) {
        if (!o) continue;
        // Option buttons exclude each other; "none chosen" needs the exclusion lifted for a moment.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
        o->setText(QString());
    }
    if (Label2) Label2->clear();
    if (SSFrame2) SSFrame2->setEnabled(false);
}

void Assessment::AskQuestion() {
    if (!Picture1 || !Calcbox) return;
    if (Picture2) Picture2->Cls();
    Picture1->Cls();
    WaitCursor wait;
    values::InputLatch = false;
    if (NewVals) {
        NewVals->setEnabled(true);
        NewVals->setFocus();
    }
    QuestionTitle.clear();
    clearOptions();
    for (auto& o : SSOption1)
        if (o) o->setEnabled(true);

    Asking a(random_, Picture1.data(), Calcbox.data(), kept);
    a.NewValues = NewValues;
    a.question.options.optionAnswer = OptionAnswer;
    a.question.options.twoOptions = TwoOptions;
    int subjectNumber = -1;
    vb::skip([&] { subjectNumber = shell::TopicPage(kTopicNumber); });
    askSubject(subjectNumber, a);

    question = a.question;
    QuestionTitle = question.QuestionTitle;
    TwoOptions = question.options.twoOptions;
    OptionAnswer = question.options.optionAnswer;
    if (question.options.label && SSFrame1)
        SSFrame1->setTitle(QStringLiteral("Select '") + *question.options.label + QStringLiteral("'"));
    for (size_t i = 0; i < SSOption1.size(); ++i) {
        if (!SSOption1[i]) continue;
        SSOption1[i]->setText(question.options.captions[i]);
        if (question.options.label) SSOption1[i]->setEnabled(!TwoOptions || i < 2);
    }
    if (Label1) Label1->setText(question.text);
    setCaption(QStringLiteral("Self Assessment Questions ") + QuestionTitle);
    shell::CurrentForm = this;
    drawing::CurrentPicture = Picture1.data();
    values::InputLatch = true;
}

void Assessment::NewVals_Click() {
    if (Picture2) Picture2->Cls();
    clearOptions();
    NewValues = true;
    AskQuestion();
    NewValues = false;
}

void Assessment::SSOption1_Click(int index) {
    if (index < 0 || index > 3) return;
    if (SSFrame2) SSFrame2->setEnabled(true);
    if (Picture2 && Calcbox) Picture2->setImage(Calcbox->image());
    if (const auto verdict = AnswerVerdict(OptionAnswer[size_t(index)], TwoOptions); verdict && Label2)
        Label2->setText(*verdict);
}

void Assessment::Draw3dLine(int y, int colour, int width) {
    drawing::DrawLine(10 + width, 30, double(y), drawing::Relative, 310, 0, colour, drawing::kLine);
}

void Assessment::Form_Load() {
    setCaption(QStringLiteral("SELF ASSESSMENT QUESTIONS"));
    values::InputLatch = true;
    shell::CurrentForm = this;
    drawing::CurrentPicture = Picture1.data();
    clearOptions();
    for (auto& o : SSOption1)
        if (o) o->setEnabled(false);
    if (NewVals) NewVals->setEnabled(false);
}

void Assessment::Form_Activate() {
    values::FullPrecision = false;
    drawing::XOffset = 0;
    shell::CurrentForm = this;
    drawing::CurrentPicture = Picture1.data();
    shell::SetUpNonTopicWindow();
}

void Assessment::Form_QueryUnload(bool&) {
    shell::HideToolbarIfNoTopic();
}

void registerAssessmentWindows(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("Assessment"), [] { return std::make_unique<Assessment>(); });
}

}  // namespace assessment
