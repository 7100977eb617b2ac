// The shell's shared windows.
#include "shell/SharedWindows.h"

#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/TopicWindow.h"

#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>

namespace shell {

void CountedForm::Form_Load() { ++NonTopicFormCount; }
void CountedForm::Form_Unload() { --NonTopicFormCount; }

void centreOnMainWindow(forms::Form& form) {
    forms::Form* main = forms::FormRegistry::instance().mainForm();
    if (!main || !main->window() || !form.window()) return;
    const QRect mainRect = main->window()->geometry();
    const QSize size(forms::twipsToPixels(form.Width()), forms::twipsToPixels(form.Height()));
    const QPoint topLeft = mainRect.center() - QPoint(size.width() / 2, size.height() / 2);
    form.move(forms::pixelsToTwips(topLeft.x()), forms::pixelsToTwips(topLeft.y()));
}

// ---------------------------------------------------------------------------------------------------------------
TheoryWindow::TheoryWindow() : CountedForm(QStringLiteral("Theory"), forms::FormKind::Tool, 6300, 6000) {
    setCaption(QStringLiteral("Topic notes."));
}

QString TheoryWindow::joinedText() {
    return TheoryText1 + ParagraphBreak + TheoryText2 + ParagraphBreak + TheoryText3 + ParagraphBreak + TheoryText4;
}

void TheoryWindow::createControls(QWidget* client) {
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(4, 4, 4, 4);
    Text1 = new QTextEdit(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    layout->addWidget(Text1);
}

void TheoryWindow::Form_Load() {
    CountedForm::Form_Load();
    if (Text1) Text1->setPlainText(joinedText());
}

void TheoryWindow::Form_Activate() {
    if (Text1) Text1->setPlainText(joinedText());
}

// ---------------------------------------------------------------------------------------------------------------
CalcWindow::CalcWindow() : CountedForm(QStringLiteral("CalcForm"), forms::FormKind::Tool, 7000, 5700) {}

void CalcWindow::createControls(QWidget* client) {
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(4, 4, 4, 4);
    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(Image1);
}

void CalcWindow::Form_Load() {
    CountedForm::Form_Load();
    if (auto* topic = dynamic_cast<TopicWindow*>(CurrentForm); topic && topic->Calcbox && Image1)
        Image1->setPixmap(QPixmap::fromImage(topic->Calcbox->image()));
}

// ---------------------------------------------------------------------------------------------------------------
PlotWindow::PlotWindow() : CountedForm(QStringLiteral("Plotform"), forms::FormKind::Tool, 9000, 6500) {}

void PlotWindow::createControls(QWidget* client) {
    auto* layout = new QVBoxLayout(client);
    auto* label = new QLabel(client);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);
}

// ---------------------------------------------------------------------------------------------------------------
SubTextWindow::SubTextWindow() : CountedForm(QStringLiteral("SubText"), forms::FormKind::Tool, 4500, 2500) {}

void SubTextWindow::createControls(QWidget* client) {
    auto* layout = new QVBoxLayout(client);
    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
}

// ---------------------------------------------------------------------------------------------------------------
SplashWindow::SplashWindow() : CountedForm(QStringLiteral("Copy_right"), forms::FormKind::TopLevel, 9060 + 120, 5730 + 450) {
    setCaption(QStringLiteral("Voltarune"));
}

Qt::WindowFlags SplashWindow::windowFlags() const {
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
}

void SplashWindow::createControls(QWidget* client) {
    auto* panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(0, 0, forms::twipsToPixels(9060), forms::twipsToPixels(5730));
    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(forms::twipsToPixels(50), forms::twipsToPixels(50), forms::twipsToPixels(9000) - 7,
                         forms::twipsToPixels(5655) - 7);
    QImage image(picture->size(), QImage::Format_RGB32);
    image.fill(QColor(0, 0, 128));
    {
        QPainter p(&image);
        p.setPen(Qt::white);
        QFont title(QStringLiteral("DejaVu Sans"), 36, QFont::Bold);
        p.setFont(title);
        p.drawText(image.rect().adjusted(0, -60, 0, 0), Qt::AlignCenter, ProgramTitle.isEmpty() ? QStringLiteral("Voltarune V10") : ProgramTitle);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        p.drawText(image.rect().adjusted(0, 80, 0, 0), Qt::AlignCenter,
                   QStringLiteral("Electronics, electrical and mechanical engineering, computing and mathematics."));
    }
    picture->setPixmap(QPixmap::fromImage(image));
    Timer1 = new forms::Timer(client, QStringLiteral("Timer1"), 5000);
    Timer1->onTimer = [this] {
        if (Timer1) Timer1->setEnabled(false);
        unload();
    };
}

void SplashWindow::Form_Load() {
    if (Timer1) Timer1->setEnabled(true);
    CountedForm::Form_Load();
}

}  // namespace shell
