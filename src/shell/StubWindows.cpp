// Placeholder windows.
#include "shell/StubWindows.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "values/ValueEntry.h"

#include <QLabel>
#include <QVBoxLayout>

namespace shell {

StubTopicWindow::StubTopicWindow(const QString& name, int topicNumber, int pages) : TopicWindow(name, topicNumber) {
    setPageCount(std::max(pages, 1));
}

void StubTopicWindow::Proc_1() {
    show();
    CurrentForm = this;
    drawing::CurrentPicture = Picture1.data();
    readPage();
    ToolbarPrint = ToolbarCopy = ToolbarNotes = true;
    ToolbarCalculations = ToolbarGraph = false;
    values::LastInputIndex = -1;
    // Without a value panel the picture takes its room: the set-up lays the window out before it draws.
    if (Panel3D1) Panel3D1->hide();
    finishProc1();
}

void StubTopicWindow::results() {
    beginResults();
    drawing::XOffset = 0;
    drawing::YScale = 1.28;
    setPageCaption(QStringLiteral("%1 :   Page %2").arg(name()).arg(page() + 1));
    if (Panel3D1) Panel3D1->hide();
    auto& pic = drawing::picture();
    pic.FontName = QStringLiteral("Verdana");
    pic.FontSize = 12 + drawing::ZoomStep + 1;
    pic.FontBold = true;
    pic.ForeColor = Qt::black;
    pic.CurrentX = 40;
    pic.CurrentY = 40;
    pic.Print(name());
    pic.FontBold = false;
    pic.FontSize = 9 + drawing::ZoomStep;
    pic.CurrentX = 40;
    pic.Print(QStringLiteral("Page %1 of %2").arg(page() + 1).arg(pageCount()));
    pic.CurrentX = 40;
    pic.Print(QStringLiteral("This topic is being prepared."));
    endResults();
}

void StubTopicWindow::TheoryButton() {
    TheoryText1 = QStringLiteral("%1, page %2.").arg(name()).arg(page() + 1);
    TheoryText2.clear();
    TheoryText3.clear();
    TheoryText4.clear();
}

StubToolboxWindow::StubToolboxWindow(const QString& name) : ToolboxForm(name) { setCaption(name); }

void StubToolboxWindow::setUpFirstCalculation() {
    SetUpToolboxForm();
    testExample = QStringLiteral("No test example yet.");
    auto& pic = drawing::picture();
    pic.FontName = QStringLiteral("Verdana");
    pic.FontSize = 10;
    pic.ForeColor = Qt::black;
    pic.CurrentX = 10;
    pic.CurrentY = 10;
    pic.Print(name());
    Proc_1();
}

void StubToolboxWindow::Proc_1() {}

StubPlainWindow::StubPlainWindow(const QString& name) : forms::Form(name, forms::FormKind::MdiChild, 9000, 6000) {
    setCaption(name);
}

void StubPlainWindow::createControls(QWidget* client) {
    auto* layout = new QVBoxLayout(client);
    auto* label = new QLabel(QStringLiteral("%1\n\nThis window is being prepared.").arg(name()), client);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

void StubPlainWindow::Form_Activate() {
    CurrentForm = this;
    SetUpNonTopicWindow();
}

}  // namespace shell
