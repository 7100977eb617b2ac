// The web-page window as the shell sees it, the maker's bundled pages, and the rules of what the window may open.
#pragma once

#include "platform/forms/Form.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace shell {

// The web-page window; the program's own window lives with the web engine, above the shell.
class WebPageForm : public forms::Form {
    Q_OBJECT
public:
    using forms::Form::Form;
    // Places the window over the main window and shows the notice board, unless force is 0 and the user is
    // browsing a page of their own.
    virtual void ShowNoticeBoard(int force) = 0;
    // Opens the maker's home page (the main menu's online item).
    virtual void navigateHome() = 0;
    // Shows the window and brings it to the front, as start-up does once the main window is shown.
    virtual void showAtStartUp() {
        show();
        bringToFront();
    }
};

// The web-page window, or null when the program has none.
WebPageForm* webPageWindow();
// ShowNoticeBoard on the web-page window, when there is one.
void showNoticeBoard(int force);

// The scheme of the pages that come with the program.
inline constexpr char BundledScheme[] = "voltarune";
// The maker's three pages: the home page, the sponsors directory and the notice board.
QString homePageAddress();
QString directoryPageAddress();
QString noticeBoardAddress();

// The page behind a bundled address, as HTML; empty for any other address.
QByteArray bundledPage(const QUrl& url);

// Whether the window may open the address: http and https with a host, and the program's bundled pages.
bool isAllowedAddress(const QUrl& url);
// The address the user typed, read as the address box reads it; nothing when it may not be opened.
std::optional<QUrl> acceptedAddress(const QString& typed);

// Whether ShowNoticeBoard leaves the user's page: force 0, and the status text names an address ("www" or "http")
// that is not the sponsors directory (letter case ignored throughout).
bool keepsUserPage(int force, const QString& statusText);

// The progress bar's maximum and value for a progress report.
struct ProgressState {
    int maximum;
    int value;
};
ProgressState progressFor(int progress, int maximum);

}  // namespace shell
