// The topic-window framework: toolbar masks, window set-up and layout, and the non-topic window rules.
#include "shell/Framework.h"

#include "drawing/Context.h"
#include "platform/picture/PictureBox.h"
#include "platform/vb/Vb.h"
#include "shell/Clipboard.h"
#include "shell/TopicWindow.h"
#include "values/ValueEntry.h"

#include <QPushButton>

namespace shell {

namespace {
std::array<int, kTopicCount> topicPages{};
std::array<int, kTopicCount> toolbarMasks{};
std::array<bool, kToolbarButtons> toolbarVisible{};
std::function<void(int, bool)> toolbarObserver;

int& checkedEntry(std::array<int, kTopicCount>& table, int topic) {
    if (topic < 0 || topic >= kTopicCount) vb::raise(vb::ErrorCode::Subscript);
    return table[size_t(topic)];
}

TopicWindow* currentTopic() { return dynamic_cast<TopicWindow*>(CurrentForm); }
}  // namespace

bool ToolbarPrint = false, ToolbarCopy = false, ToolbarNotes = false, ToolbarCalculations = false, ToolbarGraph = false;
forms::Form* CurrentForm = nullptr;
int TopicWindowWidth = 0, TopicWindowHeight = 0;
int NonTopicFormCount = 0;
QString ProgramTitle;
QString ParagraphBreak;
QString TheoryText1, TheoryText2, TheoryText3, TheoryText4;
bool RevealAnswers = false;

const std::array<QString, kToolbarButtons> ToolbarToolTips = {
    QStringLiteral("Print."),       QStringLiteral("Copy graphics or text to clipboard."),
    QStringLiteral("Topic notes."), QStringLiteral("Show calculations."),
    QStringLiteral("Show graph."),  QStringLiteral("Scale Down"),
    QStringLiteral("Scale Up")};

int& TopicPage(int topic) { return checkedEntry(topicPages, topic); }
int& ToolbarMask(int topic) { return checkedEntry(toolbarMasks, topic); }

bool toolbarButtonVisible(int button) {
    if (button < 1 || button > kToolbarButtons) vb::raise(vb::ErrorCode::Subscript);
    return toolbarVisible[size_t(button - 1)];
}

void setToolbarButtonVisible(int button, bool visible) {
    if (button < 1 || button > kToolbarButtons) vb::raise(vb::ErrorCode::Subscript);
    toolbarVisible[size_t(button - 1)] = visible;
    if (toolbarObserver) toolbarObserver(button, visible);
}

void setToolbarObserver(std::function<void(int, bool)> observer) {
    toolbarObserver = std::move(observer);
    if (toolbarObserver)
        for (int b = 1; b <= kToolbarButtons; ++b) toolbarObserver(b, toolbarVisible[size_t(b - 1)]);
}

void StoreToolbarMask(int topic) {
    if (drawing::CurrentPicture) drawing::CurrentPicture->setToolTipText(QString());
    const int mask = (ToolbarPrint ? BitPrint : 0) | (ToolbarCopy ? BitCopy : 0) | (ToolbarNotes ? BitNotes : 0) |
                     (ToolbarCalculations ? BitCalculations : 0) | (ToolbarGraph ? BitGraph : 0);
    ToolbarMask(topic) = mask;
}

void SetUpTopicWindow(int mask) {
    if (TopicWindowWidth == 0) {
        TopicWindowWidth = kDefaultTopicWidth;
        TopicWindowHeight = kDefaultTopicHeight;
    }
    int nonTopic = -1;
    if (!vb::skip([&] { nonTopic = IsNonTopicWindow(); })) return;
    if (nonTopic == -1) return;
    vb::skip([&] { CurrentForm->setWidth(TopicWindowWidth); });
    vb::skip([&] { CurrentForm->setHeight(TopicWindowHeight); });
    vb::skip([] { LayOutTopicWindow(); });
    ToolbarPrint = ToolbarCopy = ToolbarNotes = ToolbarCalculations = ToolbarGraph = false;
    int m = mask;
    if (m >= 32) m -= 32;
    if (m >= 16) { ToolbarGraph = true; m -= 16; }
    if (m >= 8) { ToolbarCalculations = true; m -= 8; }
    if (m >= 4) { ToolbarNotes = true; m -= 4; }
    if (m >= 2) { ToolbarCopy = true; m -= 2; }
    if (m >= 1) ToolbarPrint = true;
    closeWindow(QStringLiteral("CalcForm"));
    closeWindow(QStringLiteral("Theory"));
    // The user now looks at this window: a copy takes its picture, not what a shared window showed before.
    CurrentCopyKind = CopyPicture;
    const bool flags[5] = {ToolbarPrint, ToolbarCopy, ToolbarNotes, ToolbarCalculations, ToolbarGraph};
    for (int b = 1; b <= 5; ++b) setToolbarButtonVisible(b, flags[b - 1]);
}

void LayOutTopicWindow() {
    int nonTopic = -1;
    if (!vb::skip([&] { nonTopic = IsNonTopicWindow(); })) return;
    if (nonTopic == -1) return;
    setToolbarButtonVisible(6, true);
    setToolbarButtonVisible(7, true);
    TopicWindow* w = currentTopic();
    if (!w || !w->isLoaded()) return;
    const int innerW = w->ScaleWidth(), innerH = w->ScaleHeight();
    picture::PictureBox* pic = w->Picture1;
    QWidget* panel = w->Panel3D1;
    QWidget* caption = w->SSPanel1;
    // A window whose value panel cannot be read takes the value-panel layout.
    const bool withPanel = !panel || !panel->isHidden();
    if (!pic) return;
    if (withPanel) {
        vb::skip([&] { pic->setPixelHeight(innerH - 100); });
        vb::skip([&] { pic->setPixelWidth(innerW - 15); });
        vb::skip([&] { pic->setScaleHeight(405 + 4 * drawing::ZoomStep); });
        vb::skip([&] { pic->setScaleWidth(701); });
        if (panel) {
            panel->move(panel->x(), pic->height() + 20);
            if (caption) {
                caption->move(panel->x() + panel->width() + 10, panel->y());
                const int width = innerW - 23 - panel->width();
                if (width >= 0) caption->resize(width, caption->height());
            }
        }
    } else {
        // Without the value panel the picture takes the panel's 80 pixels too. Its units stay as tall as they are
        // wide, so a circle stays round and an angle keeps its size on the screen; a drawing keeps its place at the
        // top, as on the window's pages with a panel, and the height gained lies below it.
        vb::skip([&] { pic->setPixelHeight(innerH - 20); });
        vb::skip([&] { pic->setPixelWidth(innerW - 15); });
        vb::skip([&] {
            const QSizeF scale = panelFreeScale(pic->width(), pic->height());
            pic->setScaleWidth(scale.width());
            pic->setScaleHeight(scale.height());
        });
    }
}

QSizeF panelFreeScale(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) vb::raise(vb::ErrorCode::InvalidCall);
    const double height = kPanelFreeWidth * pixelHeight / pixelWidth;
    if (height >= kPanelFreeHeight) return {kPanelFreeWidth, height};
    // A picture lower than the first size's shape shows the whole height and leaves the room over at the right.
    return {kPanelFreeHeight * pixelWidth / pixelHeight, kPanelFreeHeight};
}

void SizeCalcbox() {
    TopicWindow* w = currentTopic();
    if (!w || !w->Calcbox) vb::raise(vb::ErrorCode::ObjectRequired);
    picture::PictureBox* box = w->Calcbox;
    if (drawing::ZoomStep < 1) {
        box->setPixelWidth(449);
        box->setScaleHeight(box->height());
    } else {
        box->setPixelWidth(641);
        box->setPixelHeight(box->height() * 2);
        box->setScaleHeight(box->height() / 2.0);
        box->setScaleWidth(417);
    }
}

void ShowTriggers(const int& t0, const int& t1, const int& t2) {
    TopicWindow* w = currentTopic();
    if (!w) return;
    const int flags[3] = {t0, t1, t2};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = w->trigger(i);
        if (!b) continue;
        b->setEnabled(flags[i] != 0);
        b->setVisible(flags[i] != 0);
    }
}

int IsNonTopicWindow() {
    if (!CurrentForm) vb::raise(vb::ErrorCode::ObjectRequired);
    static const QStringList nonTopic = {
        QStringLiteral("Plotform"),    QStringLiteral("Assessment"),  QStringLiteral("Programming"),
        QStringLiteral("GraphEditor"), QStringLiteral("StatsEditor"), QStringLiteral("LogicEditor"),
        QStringLiteral("EquationEditor"), QStringLiteral("AlgebraEditor")};
    const QString name = CurrentForm->name();
    if (name.startsWith(QStringLiteral("TB_")) || nonTopic.contains(name)) {
        HideToolbarIfNoTopic();
        return -1;
    }
    return 0;
}

void HideToolbarIfNoTopic() {
    if (forms::FormRegistry::instance().loadedCount() <= NonTopicFormCount)
        for (int b = 1; b <= kToolbarButtons; ++b) setToolbarButtonVisible(b, false);
}

void SetUpNonTopicWindow() {
    drawing::YScale = 1;
    for (int b = 1; b <= kToolbarButtons; ++b) setToolbarButtonVisible(b, false);
}

void closeWindow(const QString& name) {
    if (forms::Form* f = forms::FormRegistry::instance().existing(name))
        if (f->isLoaded()) vb::skip([&] { f->unload(); });
}

void hideWindow(const QString& name) {
    if (forms::Form* f = forms::FormRegistry::instance().existing(name))
        if (f->isLoaded()) f->hide();
}

QString makerLine() { return QStringLiteral("Voltarune V10 by the Voltarune developers, 2026."); }

void resetFramework() {
    topicPages.fill(0);
    toolbarMasks.fill(0);
    toolbarVisible.fill(false);
    ToolbarPrint = ToolbarCopy = ToolbarNotes = ToolbarCalculations = ToolbarGraph = false;
    CurrentForm = nullptr;
    TopicWindowWidth = TopicWindowHeight = 0;
    NonTopicFormCount = 0;
    ProgramTitle.clear();
    ParagraphBreak.clear();
    TheoryText1.clear();
    TheoryText2.clear();
    TheoryText3.clear();
    TheoryText4.clear();
    RevealAnswers = false;
    values::resetValueEntry();
    drawing::resetContext();
}

}  // namespace shell
