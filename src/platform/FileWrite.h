#pragma once
// The one way the game writes a file. Every writer (saved games, digit containers, the
// records table, the catch log, trophy exports, darker pictures and their markers, the build
// tools) goes through these functions and nothing else.
//
// A write is a failure unless every byte reached the disk: each write is checked, the data
// is flushed to the disk and that flush is checked, and only then is the new file put in
// place. A buffered QSaveFile whose last write hits a full disk still "commits" an empty or
// short file on the Qt versions we build with; writing unbuffered and checking ourselves is
// what keeps a full disk from eating a player's saved game.
//
// Neither function writes through a symbolic link (QSaveFile would write into the link's
// target): a link where the file should be is refused, and nothing outside is touched.
#include <QByteArray>
#include <QString>

namespace sw {

// What became of a write. `reason` says why it failed, in words for the player.
struct WriteOutcome {
    bool ok = true;
    QString reason;
    explicit operator bool() const { return ok; }
};

// Replaces the file at `path` (a real path, not a game path) with `bytes` through a
// temporary file and a rename. On any failure the temporary file is dropped and the file
// that was there before stays as it was. A link, a folder or anything else but a plain file
// at `path` is refused, and so is a file that may not be written.
WriteOutcome writeWholeFile(const QString& path, const QByteArray& bytes);

// Appends `bytes` to the file at `path`, creating it when missing. On any failure the file
// is cut back to the length it had, so it never ends in half a line. A link or anything else
// but a plain file at `path` is refused.
WriteOutcome appendToFile(const QString& path, const QByteArray& bytes);

// Makes the names in `folder` durable: what was created, renamed or removed in it survives a
// power cut from here on. A file's own data is made durable by the writers above; its name
// in a folder is durable only once that folder is synced.
WriteOutcome syncFolder(const QString& folder);

// Makes the folder `path` whose parent exists. Fails for anything already there, link or not.
WriteOutcome makeFolder(const QString& path);

// Makes the folder `path` and every missing folder above it; a folder already there is kept.
WriteOutcome makeFolders(const QString& path);

// Renames the file `from` to `to` in one step, replacing what is at `to`; a link at `to` is
// replaced, never written through. The new name is durable once its folder is synced.
WriteOutcome renameFile(const QString& from, const QString& to);

// Why a link is refused, in words for the player; names the link by its last name.
QString linkRefusal(const QString& path);

}  // namespace sw
