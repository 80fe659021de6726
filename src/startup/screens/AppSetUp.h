#pragma once
// The running game's application, made ready before its first window: the program calls it
// right after creating the application, and a test that must see the game as a player starts
// it calls the same.

namespace sw {

// Names the application, puts on the game's look and Qt's Russian texts, keeps the program
// running while it is between windows (the main menu comes back when the last window closes),
// and installs the game's UI port. Call it once, with the application created.
void setUpApplication();

}  // namespace sw
