#pragma once
// The fifteen files of a saved game are one set: rods point into the hook, reel, line and
// bait files of the same save, so a reader must never see files of two different saves.
//
// A save is first written whole into a staging folder beside the files; a marker written
// last says that the staged set is complete; then the staged files replace the old ones one
// by one. Whoever finds a staging folder later (the next save or load) finishes the swap
// when the marker is there and throws the staging folder away when it is not. A crash at any
// moment therefore leaves either the old save or the new one. So does a power cut: each step
// is on the disk before the next relies on it (the staging folder's name before anything is
// staged, every staged file's data and name before the marker, the marker before the swap,
// the swapped names before the marker goes).
//
// The profile folder lies in the program folder, which every player on the computer shares:
// a symbolic link among these names is never followed. The staging folder is emptied and
// removed only when it is a real folder, no link is moved into a save file's place, and a
// link where a save file should be is refused.
#include <QString>
#include <array>
#include <functional>

namespace SaveLoadGame {

// The moments of writing a set; a test hook may stop the writer at any of them.
enum class SaveStep { FileStaged, SetMarked, FileReplaced, SetFinished };
// `file` is the file's order (0 = var.sav) for the file steps, -1 otherwise.
using SaveStepHook = std::function<void(SaveStep step, int file)>;
// Installs a hook and returns the previous one (tests only; the game installs none).
SaveStepHook SetSaveStepHook(SaveStepHook hook);

// The staging folder of a profile folder.
QString StagingFolder(const QString& profileFolder);

// Why the set of the profile folder cannot be used, when a name of it is a symbolic link (the
// staging folder, a save file, a staged file or the marker): in words for the player, naming
// the first link. Empty when there is none.
QString SaveSetLink(const QString& profileFolder);

// Writes the set into the profile folder (an absolute path): `containers` are the texts of
// files 1 to 14, stored as digit containers, `plain` the text of file 15. Throws
// std::runtime_error (sw::DataError among them) when a file cannot be written; the old set
// then stands, or, once the marker is written, the new set is completed by RecoverSaveSet.
void WriteSaveSet(const QString& profileFolder, const std::array<QString, 14>& containers, const QString& plain);

// Finishes or discards an interrupted save in the profile folder. False when a staged file
// could not be moved into place (the folder then holds a mixed set and must not be read), and
// when the staging folder or a staged file is a link (left as it is).
bool RecoverSaveSet(const QString& profileFolder);

// Removes what a failed save left in the staging folder, unless its set is complete (then
// the next RecoverSaveSet completes it).
void DiscardIncompleteSave(const QString& profileFolder);

}  // namespace SaveLoadGame
