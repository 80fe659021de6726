// «Тихая заводь»: the program's entry.
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTimer>
#include <cstdio>

#include "base/MainMenuLogic.h"
#include "base/screens/MainMenu.h"
#include "data/DarkScenes.h"
#include "online/OnlineClient.h"
#include "platform/screens/Look.h"
#include "platform/screens/QtTexts.h"
#include "profiles/screens/PlayersList.h"
#include "startup/screens/ProgramWindows.h"
#include "startup/screens/QtUiPort.h"
#include "startup/screens/StartForm.h"

namespace {

// The process's peak resident memory in KiB, for the start-up benchmark's probe.
long probePeakKib() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("stillwater"));
    sw::applyGameLook();
    sw::loadQtTexts();
    sw::watchProgramWindows();
    sw::setUiPort(std::make_unique<sw::QtUiPort>());

    StartForm& start = StartForm::instance();
    if (!start.FormLoad()) {
        sw::setUiPort(std::make_unique<sw::NullUiPort>());
        return 1;
    }
    start.showAtOnce();
    // The sound device is looked for once the profile list is up and painted: loading the
    // sound libraries and asking the system for a device take a while, and nothing sounds
    // before (a sound asked for earlier looks for the device itself).
    QObject::connect(&start, &StartForm::startupFinished, [] {
        QTimer::singleShot(300, [] {
            if (sw::QtUiPort* port = sw::qtUi()) port->prepareSound();
        });
    });
    // The start-up benchmark asks to be told when the profile list is up; given
    // "profile:<name>", when that profile has been entered and the main menu runs; given
    // "profile-save:<name>", it enters the profile and leaves through the exit, which saves.
    if (qEnvironmentVariableIsSet("STILLWATER_STARTUP_PROBE")) {
        const QString probe = qEnvironmentVariable("STILLWATER_STARTUP_PROBE");
        QObject::connect(&start, &StartForm::startupFinished, [probe] {
            const qsizetype colon = probe.indexOf(u':');
            const QString mode = probe.left(colon);
            if (colon < 0 || (mode != u"profile" && mode != u"profile-save")) {
                // One turn of the event loop after the show, as the bare window is timed.
                QTimer::singleShot(0, [] {
                    std::printf("ready platform=%s peak_kib=%ld\n", qPrintable(QGuiApplication::platformName()),
                                probePeakKib());
                    std::fflush(stdout);
                    QApplication::quit();
                });
                return;
            }
            PlayersList& list = PlayersList::instance();
            const auto found = list.List1->findItems(probe.mid(colon + 1), Qt::MatchExactly);
            if (!found.isEmpty()) {
                list.List1->setCurrentItem(found.first());
                list.Label6Click();
            }
            // One turn of the event loop: the main menu is on screen, not only asked for.
            QTimer::singleShot(0, [mode] {
                const bool live = MainMenu::exists() && MainMenu::instance().isVisible() &&
                                  MainMenu::instance().Timer1.isActive();
                std::printf("%s platform=%s peak_kib=%ld\n", live ? "ready" : "not ready",
                            qPrintable(QGuiApplication::platformName()), probePeakKib());
                std::fflush(stdout);
                if (live && mode == u"profile-save") {
                    MainMenuLogic::Exit();
                    return;
                }
                // Leaves without closing the windows: closing the main menu would save.
                QApplication::exit(0);
            });
        });
    }
    const int code = QApplication::exec();
    // The benchmark's runs leave no darkening behind for the next run.
    if (qEnvironmentVariableIsSet("STILLWATER_STARTUP_PROBE")) LoadResurse::WaitForDarkScenes();
    // Nothing may paint or play once the application is gone: the picture workers stop first,
    // and the sound player goes with the UI port.
    LoadResurse::StopDarkScenes();
    // The connection to the game server closes while the application still lives.
    Online::ResetConnection();
    sw::setUiPort(std::make_unique<sw::NullUiPort>());
    return code;
}
