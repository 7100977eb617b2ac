// The web-page window: the browser view is made after the main window has first painted.
#include "app/WebPage.h"

#include "platform/vb/Vb.h"
#include "shell/Framework.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#ifdef VOLTARUNE_HAS_WEBENGINE
#include <QWebEngineView>
#endif

namespace app {

namespace {

class SponsorWebSite : public forms::Form {
public:
    SponsorWebSite() : forms::Form(QStringLiteral("SponsorWebSite"), forms::FormKind::MdiChild, 10000, 7500) {
        setCaption(QStringLiteral("Voltarune on the web"));
    }

    void Form_Activate() override {
        shell::CurrentForm = this;
        shell::SetUpNonTopicWindow();
    }

protected:
    void createControls(QWidget* client) override {
        layout_ = new QVBoxLayout(client);
        layout_->setContentsMargins(2, 2, 2, 2);
        address_ = new QLineEdit(client);
        address_->setObjectName(QStringLiteral("Combo1"));
        layout_->addWidget(address_);
        placeholder_ = new QLabel(QStringLiteral("Loading..."), client);
        placeholder_->setAlignment(Qt::AlignCenter);
        layout_->addWidget(placeholder_, 1);
        // Let the main window paint before the web engine starts up.
        QTimer::singleShot(0, client, [this] { vb::guarded([this] { createView(); }); });
    }

private:
    void createView() {
#ifdef VOLTARUNE_HAS_WEBENGINE
        if (!client() || view_) return;
        view_ = new QWebEngineView(client());
        layout_->replaceWidget(placeholder_, view_);
        placeholder_->deleteLater();
        view_->setHtml(QStringLiteral("<html><body style='font-family:sans-serif'><h2>Voltarune V10</h2>"
                                      "<p>Electronics, engineering, computing and mathematics.</p></body></html>"));
        QObject::connect(address_, &QLineEdit::returnPressed, view_, [this] {
            const QUrl url = QUrl::fromUserInput(address_->text());
            if (url.scheme() == u"http" || url.scheme() == u"https") view_->load(url);
        });
#else
        if (placeholder_) placeholder_->setText(QStringLiteral("Web pages are not available in this build."));
#endif
    }

    QPointer<QVBoxLayout> layout_;
    QPointer<QLineEdit> address_;
    QPointer<QLabel> placeholder_;
#ifdef VOLTARUNE_HAS_WEBENGINE
    QPointer<QWebEngineView> view_;
#endif
};

}  // namespace

void registerWebPageWindow(forms::FormRegistry& registry) {
    registry.registerForm(QStringLiteral("SponsorWebSite"), [] { return std::make_unique<SponsorWebSite>(); });
}

}  // namespace app
