#pragma once
// What closing the last window does in the running game. Qt's own rule (the program ends with
// its last window) is off: the game's rule decides (MainMenu::WatchLastWindow): before a profile
// is entered the program ends, afterwards the main menu comes back, and an end the game asked
// for goes its own way. The program's entry sets it up before the start form shows; a test
// runs the game under it through the same call.
#include <QMetaObject>

namespace sw {

// Returns the watch, so that a test can end it.
QMetaObject::Connection watchProgramWindows();

}  // namespace sw
