// «Тихая заводь»: the program's entry.
#include <QApplication>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "base/MainMenuLogic.h"
#include "base/screens/MainMenu.h"
#include "data/DarkScenes.h"
#include "online/OnlineClient.h"
#include "profiles/screens/PlayersList.h"
#include "startup/screens/AppSetUp.h"
#include "startup/screens/QtUiPort.h"
#include "startup/screens/StartForm.h"
#include "travel/screens/MapLarge.h"

namespace {

// The process's peak resident memory in KiB, for the start-up benchmark's probe.
long probePeakKib() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// For the start-up's test: what the set-up made of the application, seen as a player meets it.
// The items of a text field's menu; then, with the profile entered, the base map opened from
// the main menu (it hides the menu) and closed as the window system closes it, the windows on
// screen one turn of the event loop later. The program leaves without closing them.
void probeSetUp() {
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text().remove(u'&').section(u'\t', 0, 0);
    std::printf("field menu: %s\n", items.join(QStringLiteral(", ")).toUtf8().constData());
    std::fflush(stdout);
    MainMenu::instance().Label5Click();
    QTimer::singleShot(0, [] {
        MapLarge::instance().close();
        QTimer::singleShot(0, [] {
            QStringList shown;
            for (const QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) shown << QString::fromLatin1(w->metaObject()->className());
            shown.sort();
            std::printf("on screen: %s\n", shown.join(QStringLiteral(", ")).toUtf8().constData());
            std::fflush(stdout);
            QApplication::exit(0);
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    sw::setUpApplication();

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
    // The start-up's test gives "set-up:<name>": the profile is entered and probeSetUp reports.
    if (qEnvironmentVariableIsSet("STILLWATER_STARTUP_PROBE")) {
        const QString probe = qEnvironmentVariable("STILLWATER_STARTUP_PROBE");
        QObject::connect(&start, &StartForm::startupFinished, [probe] {
            const qsizetype colon = probe.indexOf(u':');
            const QString mode = probe.left(colon);
            if (colon < 0 || (mode != u"profile" && mode != u"profile-save" && mode != u"set-up")) {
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
            if (mode == u"set-up") {
                probeSetUp();
                return;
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
    // The benchmark's runs leave no darkening behind for the next run; the start-up's test
    // throws its copy away.
    if (qEnvironmentVariableIsSet("STILLWATER_STARTUP_PROBE") &&
        !qEnvironmentVariable("STILLWATER_STARTUP_PROBE").startsWith(u"set-up:"))
        LoadResurse::WaitForDarkScenes();
    // Nothing may paint or play once the application is gone: the picture workers stop first,
    // and the sound player goes with the UI port.
    LoadResurse::StopDarkScenes();
    // The connection to the game server closes while the application still lives.
    Online::ResetConnection();
    sw::setUiPort(std::make_unique<sw::NullUiPort>());
    return code;
}
