// The browser view: the web engine's view with what the page may do, each of its events told to the program's guard.
import QtQuick
import QtWebEngine

WebEngineView {
    id: view
    // The program's side (BrowserModule.cpp): which addresses may open, and what the window hears of each load.
    required property QtObject guard

    settings.javascriptCanOpenWindows: false
    settings.javascriptCanAccessClipboard: false
    settings.javascriptCanPaste: false
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.pluginsEnabled: false
    settings.fullScreenSupportEnabled: false
    settings.screenCaptureEnabled: false
    settings.pdfViewerEnabled: false

    onNavigationRequested: function (request) {
        if (!guard.allows(request.url, request.isMainFrame))
            request.reject()
    }
    onLoadingChanged: function (info) { guard.loadingChanged(info.status, view.url) }
    onLoadProgressChanged: guard.progressChanged(view.loadProgress)
    onUrlChanged: guard.addressChanged()

    // No pop-ups, menus, full screen, protocol handlers, permissions or downloads.
    onNewWindowRequested: function (request) {}
    onContextMenuRequested: function (request) { request.accepted = true }
    onFullScreenRequested: function (request) { request.reject() }
    onRegisterProtocolHandlerRequested: function (request) { request.reject() }
    onFeaturePermissionRequested: function (securityOrigin, feature) {
        view.grantFeaturePermission(securityOrigin, feature, false)
    }
    Connections {
        target: view.profile
        function onDownloadRequested(download) { download.cancel() }
    }
}
