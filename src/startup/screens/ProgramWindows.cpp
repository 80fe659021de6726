/*
 * Turns off Qt's quit-on-last-window rule and hands that decision to the main menu's watch.
 */
#include "startup/screens/ProgramWindows.h"

#include <QApplication>

#include "base/screens/MainMenu.h"

namespace sw {

QMetaObject::Connection watchProgramWindows() {
    QApplication::setQuitOnLastWindowClosed(false);
    return MainMenu::WatchLastWindow();
}

}  // namespace sw
