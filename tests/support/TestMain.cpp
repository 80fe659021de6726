// Every test program runs with a QApplication (offscreen unless told otherwise), so widget
// tests and logic tests share one main.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "support/TestSupport.h"

// The sanitizers' settings of every test program, however it is started (ctest, by hand,
// ./check): leaks are reported and any finding fails the test at once. Settings in the
// environment still win.
extern "C" __attribute__((used)) const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=1"; }
extern "C" __attribute__((used)) const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const auto code = sw::test::runChildTaskFromCommandLine(argc, argv)) {
        // A child task ends at once: what it leaves behind is the test's concern, not its own.
        std::fflush(nullptr);
        ::_exit(*code);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
