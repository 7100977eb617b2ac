// Windows the contents tests open: every group's window as a placeholder, and an assessment window that counts.
#pragma once

#include "contents/ContentsWindow.h"
#include "contents/Dispatch.h"
#include "contents/GroupTable.h"
#include "platform/forms/Form.h"
#include "platform/vb/Vb.h"
#include "shell/Framework.h"
#include "shell/MainWindow.h"
#include "shell/Menus.h"
#include "shell/StubWindows.h"
#include "support/TestCore.h"
#include "values/Formatting.h"

#include <QCoreApplication>
#include <map>

namespace contentstest {

// Stands in for the self-assessment window: records the subject stored when each Proc_1 runs.
class AssessmentProbe : public shell::StubPlainWindow {
    Q_OBJECT
public:
    AssessmentProbe() : shell::StubPlainWindow(QLatin1String(contents::AssessmentWindowName)) {}
    QList<int> askedSubjects;
    Q_INVOKABLE void Proc_1() { askedSubjects << shell::TopicPage(contents::AssessmentTopicNumber); }
};

// Registers placeholders for the 124 group windows, the probe as "Assessment" and the real contents window.
inline void registerTestWindows(forms::FormRegistry& registry) {
    std::map<QString, std::pair<int, int>> topics;  // window -> topic number, pages
    QStringList known;
    for (int g = 1; g <= contents::GroupCount; ++g) {
        topics[contents::groupWindow(g)] = {contents::groupTopicNumber(g), contents::groupPageCount(g)};
        known << contents::groupWindow(g);
    }
    registry.setFallback(
        [topics](const QString& name) -> std::unique_ptr<forms::Form> {
            const auto it = topics.find(name);
            if (it == topics.end()) return nullptr;
            return std::make_unique<shell::StubTopicWindow>(name, it->second.first, it->second.second);
        },
        known);
    registry.registerForm(QLatin1String(contents::AssessmentWindowName),
                          [] { return std::make_unique<AssessmentProbe>(); });
    contents::registerContentsWindows(registry);
}

// Every window gone, every shared value back at its start-of-run state, the placeholders registered again.
inline void resetAll() {
    auto& registry = forms::FormRegistry::instance();
    registry.reset();
    // Controls of unloaded windows (a main window's child area among them) must be gone before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    registry.setMdiArea(nullptr);
    registry.setMainForm(nullptr);
    shell::releaseInstanceLock();
    shell::resetFramework();
    shell::resetMenus();
    contents::resetNavigation();
    values::FullPrecision = false;
    testsupport::resetCore();
    registerTestWindows(registry);
}

inline AssessmentProbe* assessment() {
    return forms::FormRegistry::instance().get<AssessmentProbe>(QLatin1String(contents::AssessmentWindowName));
}

inline QStringList loadedNames() {
    QStringList names;
    for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) names << f->name();
    names.sort();
    return names;
}

}  // namespace contentstest
