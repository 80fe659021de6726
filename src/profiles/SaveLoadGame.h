#pragma once
// The saved game of a profile: fifteen files in \Users\<ProfileName>\, written whole at every
// save and read once, when the profile is entered.
#include <QString>

namespace SaveLoadGame {

// Writes the whole game state of the profile named by ProfileName as one set of files. False,
// after telling the player, when nothing or not all of it could be written, and when the
// profile's load failed a check in this run (its files are then never overwritten). Callers
// show their own success message only on true. A failure is logged; the player reads it in the
// game's dialog, or, when `failure` is given, it is put there (in Russian, whole sentences) for
// the caller's own box and no dialog is shown.
bool SaveGame(QString* failure = nullptr);
// True while a save runs: it may turn the event loop while the keyring keeps the password.
bool Saving();

enum class LoadResult {
    Loaded,      // the whole saved game is in the game state
    Stopped,     // a money, level or experience check failed after the box: the game goes on
                 // with what was read before the check, and this profile is not saved again
    EndProgram,  // the files are not a sound save of this profile: the box was shown and
                 // the program must end without saving
};

// Reads the saved game of ProfileName into the game state. The caller has set PlayerName,
// ProfileName and the fresh progress values, and calls it only when HasSavedGame() is true.
LoadResult LoadGame();

// Completes a save that was interrupted in the profile folder, then tells whether the profile
// has a saved game (its var.sav).
bool HasSavedGame();

// The profile folder of ProfileName (absolute), or the empty text when the name cannot be a
// folder name.
QString ProfileFolder();
// The key under which the profile's online password is kept in the secret store.
QString PasswordKey();
// The same key for a named profile (valid while its folder exists).
QString PasswordKeyFor(const QString& profile);

// The box of a save that fails its checks.
inline const QString kBadSaveFile = QStringLiteral("Error. Bad SaveFile");

}  // namespace SaveLoadGame
