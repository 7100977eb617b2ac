// Toolbox calculator base and the shared calculator set-up.
#include "shell/ToolboxForm.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "values/Formatting.h"

namespace shell {

ToolboxForm::ToolboxForm(const QString& name, int designHeightTwips)
    : forms::Form(name, forms::FormKind::MdiChild, kToolboxWidth, designHeightTwips) {}

void ToolboxForm::createControls(QWidget* client) {
    client->setAutoFillBackground(true);
    Picture1 = new picture::PictureBox(client, QStringLiteral("Picture1"));
    Picture1->setBackColor(drawing::buttonFaceColour());
    Picture1->setPixelGeometry(8, 8, 337, 105);
    TestInput = new QPushButton(QStringLiteral("Test"), client);
    TestInput->setObjectName(QStringLiteral("TestInput"));
    TestInput->setGeometry(360, 8, 60, 24);
    TestInputBox = new QLabel(client);
    TestInputBox->setObjectName(QStringLiteral("TestInputBox"));
    TestInputBox->setWordWrap(true);
    TestInputBox->setGeometry(8, 118, 500, 34);
    QObject::connect(TestInput, &QPushButton::clicked, TestInput, [this] {
        vb::guarded([&] {
            showingTest_ = !showingTest_;
            TestInputBox->setText(showingTest_ ? testExample : makerLine());
        });
    });
    createOwnControls(client);
}

void ToolboxForm::Form_Load() {
    show();
    CurrentForm = this;
    drawing::CurrentPicture = Picture1.data();
    vb::skip([&] { setUpFirstCalculation(); });
}

void ToolboxForm::Form_Activate() {
    CurrentForm = this;
    SetUpNonTopicWindow();
}

void ToolboxForm::Form_Deactivate() { values::FullPrecision = false; }

void SetUpToolboxForm() {
    const double keptZoom = drawing::ZoomStep;
    drawing::ZoomStep = 0;
    values::FullPrecision = false;
    drawing::YScale = 1;
    ToolbarNotes = ToolbarPrint = ToolbarCopy = ToolbarCalculations = ToolbarGraph = false;
    drawing::XOffset = 0;
    vb::skip([] { SetUpTopicWindow(0); });
    if (!CurrentForm) vb::raise(vb::ErrorCode::ObjectRequired);
    CurrentForm->setWidth(kToolboxWidth);
    auto* test = CurrentForm->control<QPushButton>(QStringLiteral("TestInput"));
    if (!test) vb::raise(vb::ErrorCode::InvalidProperty);
    test->setFocus();
    auto& pic = drawing::picture();
    pic.Line(0, 0, 337, 113, drawing::colourOf(7), true, true);
    drawing::restState();
    auto* box = CurrentForm->control<QLabel>(QStringLiteral("TestInputBox"));
    if (!box) vb::raise(vb::ErrorCode::InvalidProperty);
    box->setText(makerLine());
    drawing::ZoomStep = keptZoom;
}

}  // namespace shell
