// The maker's bundled pages and the address rules of the web-page window.
#include "shell/WebPageRules.h"

#include "shell/Framework.h"

namespace shell {

namespace {

const QString kHome = QStringLiteral("home");
const QString kDirectory = QStringLiteral("sponsors-directory");
const QString kNoticeBoard = QStringLiteral("notice-board");

QString address(const QString& page) {
    return QLatin1String(BundledScheme) + QLatin1Char(':') + page;
}

QByteArray page(const QString& title, const QString& body) {
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
               "<style>body{font-family:sans-serif;margin:2em;max-width:46em;line-height:1.4}"
               "h1{font-size:1.6em;color:#003080}nav a{margin-right:1.2em}</style></head><body>"
               "<nav><a href=\"%2\">Home</a><a href=\"%3\">Sponsors directory</a>"
               "<a href=\"%4\">Notice board</a></nav><h1>%1</h1>%5</body></html>")
        .arg(title, address(kHome), address(kDirectory), address(kNoticeBoard), body)
        .toUtf8();
}

}  // namespace

WebPageForm* webPageWindow() {
    return forms::FormRegistry::instance().get<WebPageForm>(QStringLiteral("SponsorWebSite"));
}

void showNoticeBoard(int force) {
    if (WebPageForm* web = webPageWindow()) web->ShowNoticeBoard(force);
}

QString homePageAddress() {
    return address(kHome);
}
QString directoryPageAddress() {
    return address(kDirectory);
}
QString noticeBoardAddress() {
    return address(kNoticeBoard);
}

QByteArray bundledPage(const QUrl& url) {
    if (url.scheme() != QLatin1String(BundledScheme)) return {};
    const QString name = url.path();
    if (name == kHome)
        return page(QStringLiteral("Voltarune V10"),
                    QStringLiteral("<p>Voltarune is a teaching program for electronics, electrical and mechanical "
                                   "engineering, computing, digital logic, microprocessors and mathematics.</p>"
                                   "<p>Choose a topic from the Contents window, or open a calculator from the "
                                   "Toolbox menu.</p>"));
    if (name == kDirectory)
        return page(QStringLiteral("Sponsors directory"),
                    QStringLiteral("<p>Organisations that support Voltarune will be listed here.</p>"
                                   "<p>There are no entries at present.</p>"));
    if (name == kNoticeBoard)
        return page(QStringLiteral("Notice board"),
                    QStringLiteral("<p>Welcome to Voltarune V10.</p><p>Every topic page can be printed with the "
                                   "toolbar's print button, or copied with its copy button and pasted into your own "
                                   "documents.</p>"));
    return {};
}

bool isAllowedAddress(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https") return !url.host().isEmpty();
    return !bundledPage(url).isEmpty();
}

std::optional<QUrl> acceptedAddress(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return std::nullopt;
    QUrl url(text, QUrl::StrictMode);
    // An address without a scheme ("www.example.org") is a web address, as a browser's address box reads it.
    if (!url.isValid() || url.scheme().isEmpty()) url = QUrl::fromUserInput(text);
    if (!isAllowedAddress(url)) return std::nullopt;
    return url;
}

bool keepsUserPage(int force, const QString& statusText) {
    if (force != 0) return false;
    if (statusText.contains(QStringLiteral("directory"), Qt::CaseInsensitive)) return false;
    return statusText.contains(QStringLiteral("www"), Qt::CaseInsensitive) ||
           statusText.contains(QStringLiteral("http"), Qt::CaseInsensitive);
}

ProgressState progressFor(int progress, int maximum) {
    return {maximum + 1, progress + 1};
}

}  // namespace shell
