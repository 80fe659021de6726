#pragma once
// Looking at, reading and removing the files a player can reach without ever following a
// symbolic link. The program folder is shared by everyone who plays on the computer, so a
// link inside a profile, mail or export folder may point anywhere: at another player's
// files or at the system's. The game's own files there are plain files and folders; a link
// is never one of them and is never read, written, renamed or removed through.
// (Writing lives in FileWrite.h and follows the same rule.)
#include <QByteArray>
#include <QString>

#include "platform/FileWrite.h"  // sw::linkRefusal

namespace sw {

// What a name is, looked at without following a link at it.
enum class EntryKind { Missing, File, Folder, Link, Other };
EntryKind entryKind(const QString& path);

// resolvePath for the player's own files. The first `trusted` names are folders of the
// installation ("Users", "Mail\Users", "Export"); every name after them is looked at without
// following links. A link on the way gives the empty path, and `refusal` (when given) says
// why; the empty path without a refusal is a path that could leave the program folder.
QString resolveOwnPath(const QString& relative, int trusted, QString* refusal = nullptr);

// A whole file read without following a link at its last name.
struct ReadOutcome {
    enum Status { Read, Missing, Refused };
    Status status = Missing;
    QByteArray bytes;
    QString reason;  // why it was refused, in words for the player
};
// Reads a plain file whole. A link, a pipe, a device or a folder at `path` is refused, and
// so is a file larger than `maxBytes`; a missing file is Missing.
ReadOutcome readOwnFile(const QString& path, qint64 maxBytes);

// Removes the name `path` of a file or a link (a link goes as a link). False when it could
// not be removed; a missing name counts as removed.
bool removeFile(const QString& path);

// Removes the folder `path` with everything in it. A link inside is removed as a link, never
// followed; a link at `path` itself is refused and nothing is removed. What cannot be removed
// stays. True when nothing is left (a missing folder included).
bool removeTree(const QString& path);

}  // namespace sw
