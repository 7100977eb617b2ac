// The main of the test executables that hold several test classes.
#include "support/TestMain.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

namespace {
std::vector<std::pair<std::string, TestFactory>>& classes() {
    static std::vector<std::pair<std::string, TestFactory>> list;
    return list;
}
}  // namespace

int registerTestClass(const char* name, TestFactory factory) {
    classes().emplace_back(name, factory);
    return static_cast<int>(classes().size());
}

}  // namespace testsupport

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);

    std::string only;
    std::vector<char*> args(argv, argv + argc);
    if (args.size() > 1 && std::strncmp(args[1], "--class=", 8) == 0) {
        only = args[1] + 8;
        args.erase(args.begin() + 1);
    }

    auto list = testsupport::classes();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int failed = 0;
    bool ran = false;
    for (const auto& [name, factory] : list) {
        if (!only.empty() && name != only) continue;
        ran = true;
        std::unique_ptr<QObject> test = factory();
        if (QTest::qExec(test.get(), static_cast<int>(args.size()), args.data()) != 0) ++failed;
    }
    // A folder whose windows have no tests yet runs none.
    if (!ran && !only.empty()) {
        qWarning("No test class named %s", only.c_str());
        return 1;
    }
    return failed == 0 ? 0 : 1;
}
