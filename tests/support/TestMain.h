// One test executable can hold several test classes: each file registers its class with
// VOLTARUNE_TEST_CLASS(Name), and the shared main (TestMain.cpp) runs them all in name order.
// `--class=Name` as the first argument runs one class only; the remaining arguments go to Qt Test.
#pragma once

#include <QObject>

#include <memory>

namespace testsupport {

using TestFactory = std::unique_ptr<QObject> (*)();

// Adds a class to the executable's list; returns a dummy for the static initialiser.
int registerTestClass(const char* name, TestFactory factory);

}  // namespace testsupport

#define VOLTARUNE_TEST_CLASS(Class)                                                        \
    namespace {                                                                            \
    [[maybe_unused]] const int registered##Class = ::testsupport::registerTestClass(       \
        #Class, [] { return std::unique_ptr<QObject>(new Class); });                       \
    }
