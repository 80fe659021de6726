/*
 * Inspects, reads and removes files under the program folder without following symbolic links.
 * Names are classified with lstat. resolveOwnPath checks a resolved path name by name past the
 * trusted folders, and readOwnFile opens with O_NOFOLLOW and checks the open descriptor before a
 * size-limited read. removeTree descends through open folder descriptors, and its opens and
 * unlinks go through fileSystem().
 */
#include "platform/FileAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace sw {
namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

EntryKind kindOf(mode_t mode) {
    // Link is tested first; it can only match when the mode comes from lstat or fstatat with
    // AT_SYMLINK_NOFOLLOW.
    if (S_ISLNK(mode)) return EntryKind::Link;
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISDIR(mode)) return EntryKind::Folder;
    return EntryKind::Other;
}

// Removes the folder `name` of the open folder `parent` and what it holds; links inside are
// removed as names. Goes on past what cannot be removed.
bool removeTreeAt(int parent, const char* name) {
    auto& calls = fileSystem();
    const int fd = calls.openAt(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
    // O_NOFOLLOW makes a link at `name` fail to open, so the call returns false with nothing
    // removed; only a missing folder counts as removed.
    if (fd < 0) return errno == ENOENT;
    // The listing reads a copy of the descriptor; the removals go through the file calls.
    const int listed = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    // fdopendir takes the copy and closedir closes it, leaving `fd` open for fstatat and removeAt
    // until calls.close.
    DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0) ::close(listed);
        calls.close(fd);
        return false;
    }
    bool all = true;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        struct stat st {};
        if (::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            all = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            // The recursive call comes first, so it still runs after an earlier failure has made
            // `all` false.
            all = removeTreeAt(fd, n) && all;
        } else if (calls.removeAt(fd, n, 0) != 0) {
            all = false;
        }
    }
    ::closedir(dir);
    calls.close(fd);
    // This fails, and the folder stays, while anything is left inside it.
    if (calls.removeAt(parent, name, AT_REMOVEDIR) != 0) all = false;
    return all;
}

}  // namespace

EntryKind entryKind(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::lstat(native(path).constData(), &st) != 0) return EntryKind::Missing;
    return kindOf(st.st_mode);
}

QString resolveOwnPath(const QString& relative, int trusted, QString* refusal) {
    if (refusal) refusal->clear();
    const QString path = resolvePath(relative);
    const QString root = programFolder() + u'/';
    // The root ends with a slash, so a sibling folder whose name merely begins with the program
    // folder's name is rejected.
    if (path.isEmpty() || !path.startsWith(root)) return {};
    const QStringList names = path.mid(root.size()).split(u'/', Qt::SkipEmptyParts);
    QString at = programFolder();
    for (qsizetype i = 0; i < names.size(); ++i) {
        at += u'/' + names[i];
        // With trusted 1 and "Users/a/b.dat", Users is skipped and only .../Users/a and
        // .../Users/a/b.dat are checked.
        if (i < trusted) continue;
        const EntryKind kind = entryKind(at);
        if (kind == EntryKind::Missing) break;  // nothing below a missing name can be a link
        if (kind == EntryKind::Link) {
            qCWarning(lcPlatform, "%s is a symbolic link; the game does not follow it", qUtf8Printable(at));
            if (refusal) *refusal = linkRefusal(at);
            return {};
        }
    }
    return path;
}

ReadOutcome readOwnFile(const QString& path, qint64 maxBytes) {
    ReadOutcome out;
    if (path.isEmpty()) return out;
    // Without O_NONBLOCK a pipe put there would hold the game at the open.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A missing file leaves the default status, Missing.
        if (error == ENOENT) return out;
        out.status = ReadOutcome::Refused;
        // Under O_NOFOLLOW, ELOOP means a link at the last name; entryKind confirms it before the
        // reason calls it a link.
        out.reason = error == ELOOP && entryKind(path) == EntryKind::Link
                         ? linkRefusal(path)
                         : QStringLiteral("файл «%1» не открывается (ошибка %2)").arg(QFileInfo(path).fileName()).arg(error);
        return out;
    }
    // The status stays Refused unless every check and the whole read succeed.
    out.status = ReadOutcome::Refused;
    struct stat st {};
    // fstat looks at the open descriptor, not the name, so what was actually opened must be a
    // regular file.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        out.reason = QStringLiteral("«%1» — не обычный файл").arg(QFileInfo(path).fileName());
    } else if (st.st_size > maxBytes) {
        out.reason = QStringLiteral("файл «%1» слишком велик").arg(QFileInfo(path).fileName());
    } else {
        // The size may change while we read; the limit holds whatever the file does.
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(st.st_size));
        char chunk[65536];
        int error = 0;
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) error = errno;
            // The loop ends at end of file, on a read error, or on a chunk that would pass the
            // limit: with maxBytes 100 and a first read of 150 bytes, 0+150 > 100 gives EFBIG.
            if (n <= 0 || bytes.size() + n > maxBytes) {
                if (n > 0) error = EFBIG;
                break;
            }
            bytes.append(chunk, n);
        }
        if (error == EFBIG) {
            out.reason = QStringLiteral("файл «%1» слишком велик").arg(QFileInfo(path).fileName());
        } else if (error != 0) {
            out.reason = QStringLiteral("файл «%1» не читается (ошибка %2)").arg(QFileInfo(path).fileName()).arg(error);
        } else {
            out.status = ReadOutcome::Read;
            out.bytes = std::move(bytes);
        }
    }
    ::close(fd);
    return out;
}

bool removeFile(const QString& path) {
    // Flags 0 unlinks a file or link name, never a folder; errno is read only when the call
    // failed.
    return fileSystem().removeAt(AT_FDCWD, native(path).constData(), 0) == 0 || errno == ENOENT;
}

bool removeTree(const QString& path) {
    const QFileInfo fi(path);
    auto& calls = fileSystem();
    // Opening the parent and passing only the last name lets removeTreeAt refuse a link at `path`
    // itself.
    const int parent = calls.openAt(AT_FDCWD, native(fi.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (parent < 0) return errno == ENOENT;
    const bool removed = removeTreeAt(parent, native(fi.fileName()).constData());
    calls.close(parent);
    return removed;
}

}  // namespace sw
