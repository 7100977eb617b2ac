// The web-page window with its embedded browser (the web engine is a module the window loads when it first shows).
#pragma once

#include "platform/forms/Form.h"
#include "shell/WebPageRules.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <array>
#include <functional>

namespace app {

class BrowserView;

class SponsorWebSite : public shell::WebPageForm {
    Q_OBJECT
public:
    SponsorWebSite();

    void ShowNoticeBoard(int force) override;
    void navigateHome() override;
    // The window and its page come in once the main window's first frame is on screen.
    void showAtStartUp() override;
    // Opens an address the window may open; any other address is refused and named in the status text.
    void navigate(const QUrl& url);

    QPointer<QToolBar> Toolbar1;
    // "Back", "Forward", "Directory", "Notice Board".
    std::array<QPointer<QAction>, 4> ToolbarButtons;
    QPointer<QLabel> Picture1;
    QPointer<QProgressBar> ProgressBar1;
    QPointer<QLineEdit> Text1;
    QPointer<QPushButton> Command1;
    // The browser view once it has been made (after the main window first painted), else a placeholder.
    QPointer<QWidget> WebBrowser1;
    QPointer<QStatusBar> StatusBar1;
    QPointer<QLabel> StatusPanel1;

    QString statusText() const;
    bool progressShown() const;
    // The address the window was last asked to open (tests read it without waiting for the page).
    QUrl requestedAddress() const { return requested_; }
    bool hasBrowser() const;
    // Whether the browser draws its page: not while the window is hidden or other windows cover all of it.
    bool pageShown() const;
    // Makes the browser view now if it has not been made yet.
    void createView();
    // Deletes the browser view and its page now.
    void releaseView();

    void Form_Load() override;
    void Form_Activate() override;

    void Toolbar1_ButtonClick(int button);
    void Command1_Click();
    // The browser's events.
    void WebBrowser1_ProgressChange(int progress, int maximum);
    void WebBrowser1_CommandStateChange(int command, bool enable);
    void WebBrowser1_DownloadBegin();
    void WebBrowser1_DownloadComplete();
    void WebBrowser1_NavigateComplete2(const QUrl& address);

protected:
    void createControls(QWidget* client) override;

private:
    // The browser view while its widget lives, else null.
    BrowserView* browser() const;
    void fillMdiArea();
    void setStatusText(const QString& text);
    void updateCommandStates();

    QPointer<QAction> progressAction_;
    QPointer<QWidget> browserWidget_;
    BrowserView* browser_ = nullptr;
    QUrl requested_;
    QUrl pending_;
    // Set while the window fills the main window's area, as it does from its load until the program places it.
    bool fillsArea_ = false;
};

void registerWebPageWindow(forms::FormRegistry& registry);
// Runs the task (while context lives) once the windows the start-up showed have their first frame on screen.
void afterFirstFrame(QObject* context, std::function<void()> task);
// Ends the web engine's part before the application goes: the view and its page, then their profile.
void releaseWebEngine();

}  // namespace app
