#pragma once
// The main menu's rules: exit and save, the way to the base hub with its tournament poster,
// the money line and the maker's site. The MainMenu screen shows and hides the windows.
#include <QString>

namespace MainMenuLogic {

// Exit (and closing the main window): saves the game, gives the single-instance guard back
// and asks for the end of the program. When the save fails the player is asked whether to
// leave without saving; false when the player stays (nothing ended).
bool Exit();
// Save: the success message (texts 279, 294) follows only a save that was written.
bool Save();

// What follows entering a profile: the home region, the saved game's base and the clocks at
// the saved time. A base that cannot be read stops the game here with its message (the
// saved game stays as it was); false then.
bool EnterSavedGame();
// The base map's base: the saved game's base is read again. False, with the message, when it
// cannot be read (the map of a base that cannot be read would show the previous one's markers).
bool OpenBaseMap();

// The base entry's first check: false (nothing to do) when no base is loaded.
bool CanGoToBase();
// The tournament poster of the hub: shown when this base holds the announced tournament
// (names compared without regard to case); `sponsorLine` is then text 258 + ": " + the name.
bool PosterShown(QString* sponsorLine);

// "<Money>$" as the money label shows it.
QString MoneyLabel();

// The maker's web site (the result site the game posts to); empty when none is configured.
QString MakerSiteAddress();

}  // namespace MainMenuLogic
