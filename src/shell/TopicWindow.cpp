// Standard controls and handlers shared by every topic window.
#include "shell/TopicWindow.h"

#include "drawing/Context.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "values/Formatting.h"
#include "values/ValueEntry.h"

#include <QApplication>
#include <QTimer>

namespace shell {

TopicWindow::TopicWindow(const QString& name, int topicNumber, int triggers, int inputs)
    : forms::Form(name, forms::FormKind::MdiChild, kDefaultTopicWidth, kDefaultTopicHeight),
      topicNumber_(topicNumber),
      triggers_(std::clamp(triggers, 0, 8)),
      inputs_(std::clamp(inputs, 0, 10)) {}

QPushButton* TopicWindow::trigger(int i) const {
    if (i < 0 || i >= int(Trigger.size())) return nullptr;
    return Trigger[size_t(i)];
}

void TopicWindow::enableValue(int i, bool enabled) {
    if (i < 0) return;
    if (size_t(i) < SelectButton.size() && SelectButton[size_t(i)]) SelectButton[size_t(i)]->setEnabled(enabled);
    if (size_t(i) < InputLabel.size() && InputLabel[size_t(i)]) InputLabel[size_t(i)]->setEnabled(enabled);
}

void TopicWindow::createControls(QWidget* client) {
    client->setAutoFillBackground(true);
    Picture1 = new picture::PictureBox(client, QStringLiteral("Picture1"));
    Picture1->setBackColor(Qt::white);
    Picture1->setPixelGeometry(8, 8, 702, 407);
    Picture1->onClick = [this] { Picture1_Click(); };

    Calcbox = new picture::PictureBox(client, QStringLiteral("Calcbox"));
    Calcbox->setBackColor(QColor(255, 255, 225));
    Calcbox->setPixelGeometry(0, 0, 417, 346);
    Calcbox->hide();

    Panel3D1 = new QFrame(client);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setFrameShape(QFrame::StyledPanel);
    Panel3D1->setFrameShadow(QFrame::Raised);
    Panel3D1->setGeometry(8, 427, 705, 73);

    SSPanel1 = new QLabel(client);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameShape(QFrame::StyledPanel);
    SSPanel1->setAlignment(Qt::AlignCenter);
    SSPanel1->setWordWrap(true);
    SSPanel1->setGeometry(723, 427, 81, 73);

    Trigger.clear();
    for (int i = 0; i < triggers_; ++i) {
        auto* b = new QPushButton(client);
        b->setObjectName(forms::arrayName(QStringLiteral("Trigger"), i));
        b->setGeometry(8 + 110 * i, 8, 100, 24);
        QObject::connect(b, &QPushButton::clicked, b, [this, i] { vb::guarded([&] { Trigger_Click(i); }); });
        Trigger.emplace_back(b);
    }
    SelectButton.clear();
    InputLabel.clear();
    // Value buttons in two rows of five, each with its value label beside it.
    for (int i = 0; i < inputs_; ++i) {
        const int col = i % 5, row = i / 5;
        auto* b = new QPushButton(Panel3D1);
        b->setObjectName(forms::arrayName(QStringLiteral("SelectButton"), i));
        b->setGeometry(4 + col * 140, 4 + row * 34, 70, 30);
        QObject::connect(b, &QPushButton::clicked, b, [this, i] { vb::guarded([&] { SelectButton_Click(i); }); });
        SelectButton.emplace_back(b);
        auto* l = new forms::ValueLabel(Panel3D1, QStringLiteral("InputLabel"), i);
        l->setGeometry(76 + col * 140, 4 + row * 34, 62, 30);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
        l->onChange = [this](int index) {
            if (values::InputLatch) return;
            InputLabel_Change(index);
        };
        InputLabel.emplace_back(l);
    }
    createOwnControls(client);
}

void TopicWindow::Form_Load() {
    values::InputLatch = true;
    vb::skip([&] { Proc_1(); });
}

void TopicWindow::Form_Resize() {
    CurrentForm = this;
    vb::skip([] { LayOutTopicWindow(); });
    redrawPage();
}

TopicWindow::DeferredDrawing::DeferredDrawing(TopicWindow& window) : window_(&window) {
    ++window.drawingDeferred_;
}

TopicWindow::DeferredDrawing::~DeferredDrawing() {
    if (!window_ || --window_->drawingDeferred_ > 0 || !window_->drawingDue_) return;
    // The opener sets the window up next and draws it; should it not, the page is drawn on the next turn.
    QTimer::singleShot(0, window_.data(), [w = window_] {
        if (w && w->drawingDue_ && w->isLoaded()) w->redrawPage();
    });
}

void TopicWindow::redrawPage() {
    if (drawingDeferred_ > 0) {
        drawingDue_ = true;
        return;
    }
    drawingDue_ = false;
    vb::skip([&] { results(); });
}

void TopicWindow::Form_Activate() {
    values::FullPrecision = false;
    CurrentForm = this;
    vb::skip([&] { SetUpTopicWindow(ToolbarMask(topicNumber_)); });
}

void TopicWindow::Form_QueryUnload(bool&) {
    vb::skip([] { HideToolbarIfNoTopic(); });
}

void TopicWindow::Picture1_Click() {
    hideWindow(QStringLiteral("Theory"));
    hideWindow(QStringLiteral("CalcForm"));
}

int TopicWindow::readPage() {
    int stored = 0;
    vb::skip([&] { stored = TopicPage(topicNumber_); });
    // Windows sharing a topic number keep their own page when the stored one is not theirs.
    if (stored >= 0 && stored < pageCount_) page_ = stored;
    return page_;
}

void TopicWindow::setPageCaption(const QString& caption) {
    setCaption(caption);
    if (SSPanel1) SSPanel1->setText(caption);
}

void TopicWindow::finishProc1(const std::function<void()>& beforeResults) {
    vb::skip([&] { StoreToolbarMask(topicNumber_); });
    vb::skip([&] { SetUpTopicWindow(ToolbarMask(topicNumber_)); });
    vb::skip([&] { values::ShowInputs(this, int(SelectButton.size())); });
    if (beforeResults) beforeResults();
    redrawPage();
}

void TopicWindow::beginResults() {
    CurrentForm = this;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (Picture1) Picture1->Cls();
    if (Calcbox) Calcbox->Cls();
    drawing::CurrentPicture = Picture1.data();
}

void TopicWindow::endResults() {
    CurrentForm = this;
    drawing::CurrentPicture = Picture1.data();
    showCaptionPanel();
    values::InputLatch = true;
    QApplication::restoreOverrideCursor();
}

void TopicWindow::showCaptionPanel() {
    if (!SSPanel1 || !Panel3D1) return;
    SSPanel1->setText(Caption());
    SSPanel1->setVisible(!Panel3D1->isHidden());
}

}  // namespace shell
