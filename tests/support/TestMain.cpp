// The main of every test program. The screens' programs (SW_TEST_WIDGETS) run with a
// QApplication; the rules' programs have no widgets, only the QGuiApplication the game's
// pictures and fonts need. Both are offscreen unless told otherwise.
#ifdef SW_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "support/TestSupport.h"

// The sanitizers' settings of every test program, however it is started (ctest, by hand,
// ./check): leaks are reported and any finding fails the test at once. Settings in the
// environment still win.
// The leak check's walk over dynamic thread-local storage crashes on this glibc for some
// program layouts (it reads a stale slot after a plugin is unloaded); leaks are still found
// without following it.
extern "C" __attribute__((used)) const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0";
}
extern "C" __attribute__((used)) const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

namespace {

// The build's program folder is the game the player runs, and many tests read it; none may
// write it. A test that needs a program folder to write into works on a copy
// (sw::test::mirrorProgramFolder, copyTree). Read-only permissions would not stop a test run
// as root, so the folder is compared before and after the run instead.
class ProgramFolderGuard final : public ::testing::Environment {
public:
    void SetUp() override { before_ = sw::test::folderSnapshot(QStringLiteral(SW_GAME_DIR)); }
    void TearDown() override {
        const QStringList changed = sw::test::snapshotChanges(before_, sw::test::folderSnapshot(QStringLiteral(SW_GAME_DIR)));
        EXPECT_TRUE(changed.isEmpty()) << "the tests changed the build's program folder " SW_GAME_DIR ": "
                                       << changed.join(QStringLiteral(", ")).toStdString();
    }

private:
    QMap<QString, QString> before_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    if (const auto code = sw::test::runChildTaskFromCommandLine(argc, argv)) {
        // A child task ends at once: what it leaves behind is the test's concern, not its own.
        std::fflush(nullptr);
        ::_exit(*code);
    }
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ProgramFolderGuard);
    return RUN_ALL_TESTS();
}
