// Every test program runs with a QApplication (offscreen unless told otherwise), so widget
// tests and logic tests share one main.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "support/TestSupport.h"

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
