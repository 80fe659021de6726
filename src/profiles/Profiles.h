#pragma once
// Player profiles: a folder \Users\<name>\ with the saved game, the catch log and the
// notepad, and a mail folder \Mail\Users\<name>\.
#include <QString>
#include <QStringList>

namespace Profiles {

// One rule for what lies under \Users\: a profile is a real folder there. A symbolic link
// is no profile: it is not listed, the game never saves into it and never deletes it, since
// what it points at may be anything outside the program folder.
//
// Names of the profile folders under \Users\, in the order the folder listing gives them;
// links are left out. A missing \Users\ is created.
QStringList ScanPlayers();
// True when \Users\<name> is a symbolic link (dangling or not).
bool IsLinkedProfile(const QString& name);
// Why a linked profile is refused, in words for the player.
QString LinkedProfileMessage(const QString& name);

// Why a name cannot become a profile, or Ok.
enum class NameCheck { Ok, Empty, RefusedCharacter, DotName, TooLong, NotRepresentable };
// The typed name must already be trimmed.
NameCheck CheckProfileName(const QString& name);
constexpr int kMaxProfileNameLength = 32;

// Creates the profile of a typed name (blanks around it dropped): its folder with an empty
// catch log, then the mail part. False (nothing new left behind but what was made before a
// failure) when the name is refused, exists already, or the folder cannot be made.
bool CreateProfile(const QString& typedName);
// The mail part of a new profile; errors end it quietly with what was made.
void CreateMailFolders(const QString& name);

// Deletes a profile folder and its mail folder with everything in them. Only a real folder
// directly under \Users\ is removed; links are never followed. False when nothing was deleted
// (the screen then says why when the folder is a link).
bool DeleteProfile(const QString& name);

// Sets the player's identity and fresh progress values for entering a profile.
void BeginProfile(const QString& name);

// Entering profile `name` from the profile list: its identity, then its saved game. A save
// that is not sound ends the program before anything is shown or saved (false); one that
// failed a money, level or experience check was read in part, and the game goes on. Going on
// announces sw::events().profileEntered() and clears the newspaper.
bool EnterProfile(const QString& name);

}  // namespace Profiles
