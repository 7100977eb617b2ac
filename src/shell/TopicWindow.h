// The base of every topic window: its standard controls and the handlers the framework relies on.
#pragma once

#include "platform/forms/Form.h"
#include "platform/picture/PictureBox.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <vector>

namespace shell {

class TopicWindow : public forms::Form {
    Q_OBJECT
public:
    // triggers: how many Trigger buttons (0..8); inputs: how many value button and label pairs (0..10).
    TopicWindow(const QString& name, int topicNumber, int triggers = 0, int inputs = 0);

    int topicNumber() const { return topicNumber_; }
    // The page this window shows. Windows that share a topic number keep their own copy, so a window is never
    // drawn at a page another window stored.
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }

    // Sets up the page stored for this window and draws it.
    virtual void Proc_1() = 0;
    // Clears and redraws the page and its calculation.
    virtual void results() = 0;
    // Fills the four theory paragraphs of the current page.
    virtual void TheoryButton() {}

    // Standard controls; null while the window is unloaded.
    QPointer<picture::PictureBox> Picture1;
    QPointer<picture::PictureBox> Calcbox;
    QPointer<QFrame> Panel3D1;
    QPointer<QLabel> SSPanel1;
    std::vector<QPointer<QPushButton>> Trigger;
    std::vector<QPointer<QPushButton>> SelectButton;
    std::vector<QPointer<forms::ValueLabel>> InputLabel;

    QPushButton* trigger(int i) const;
    // Enables or disables value button i together with its label (either may be missing).
    void enableValue(int i, bool enabled);

    // Held by whoever opens the window and then sets it up: the opening's own set-up and first resize only note
    // that the page is due, and the set-up that follows draws it once.
    class DeferredDrawing {
    public:
        explicit DeferredDrawing(TopicWindow& window);
        ~DeferredDrawing();
        DeferredDrawing(const DeferredDrawing&) = delete;
        DeferredDrawing& operator=(const DeferredDrawing&) = delete;

    private:
        QPointer<TopicWindow> window_;
    };
    // Whether a drawing was put off and has not been made since.
    bool drawingDue() const { return drawingDue_; }

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

protected:
    void createControls(QWidget* client) override;
    // Adds window-specific controls after the standard ones have been built.
    virtual void createOwnControls(QWidget* client) {}
    // Handlers of the standard controls.
    virtual void Trigger_Click(int index) {}
    virtual void SelectButton_Click(int index) {}
    virtual void InputLabel_Change(int index) {}
    virtual void Picture1_Click();

    // Reads the stored page for this window's topic number, bounded to the pages it has.
    int readPage();
    // Sets the window caption and shows it in the caption panel.
    void setPageCaption(const QString& caption);
    void setPageCount(int pages) { pageCount_ = pages; }

    // Runs the standard set-up steps of a page after the page has set its defaults, flags and button captions;
    // beforeResults runs just before the closing results.
    void finishProc1(const std::function<void()>& beforeResults = {});
    // Draws the page through results(), unless drawing is put off for now.
    void redrawPage();
    // Clears the picture and calculations box and makes them current, as every results() starts.
    void beginResults();
    // Leaves the state results() promises: caption panel, current window and picture, input latch.
    void endResults();
    // The caption panel shows the window caption while the value panel is visible, and hides with it.
    void showCaptionPanel();

private:
    int topicNumber_;
    int triggers_;
    int inputs_;
    int page_ = 0;
    int pageCount_ = 1;
    int drawingDeferred_ = 0;
    bool drawingDue_ = false;
};

}  // namespace shell
