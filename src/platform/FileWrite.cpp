#include "platform/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileSystem.h"

namespace sw {
namespace {

QString reasonFor(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске нет места");
    case EFBIG:
        return QStringLiteral("файл больше, чем разрешено записывать");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("нет права записи");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("нет папки для файла");
    case EISDIR:
        return QStringLiteral("на месте файла папка");
    default:
        return QStringLiteral("ошибка записи (код %1)").arg(error);
    }
}

WriteOutcome failed(int error) { return {false, reasonFor(error)}; }

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Writes all of `bytes` to `fd`; false with errno set when the device took less.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = fileSystem().write(fd, at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

// An open folder, closed with the scope.
struct Folder {
    int fd;
    explicit Folder(const QString& path)
        : fd(fileSystem().openAt(AT_FDCWD, native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0)) {}
    ~Folder() {
        if (fd >= 0) fileSystem().close(fd);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
};

}  // namespace

QString linkRefusal(const QString& path) {
    return QStringLiteral("«%1» — ссылка на другое место, а игра не открывает свои файлы через ссылки")
        .arg(QFileInfo(path).fileName());
}

WriteOutcome writeWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    const QByteArray name = native(info.fileName());
    // The temporary file and the rename work in the one folder opened here, so both name the
    // same place whatever happens to the path meanwhile.
    const Folder folder(info.absolutePath());
    if (folder.fd < 0) return failed(errno);

    struct stat old {};
    const bool replacing = ::fstatat(folder.fd, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing && S_ISLNK(old.st_mode)) return {false, linkRefusal(path)};
    if (replacing && S_ISDIR(old.st_mode)) return failed(EISDIR);
    if (replacing && !S_ISREG(old.st_mode)) return {false, QStringLiteral("на месте файла не обычный файл")};
    // A file the player made read-only stays as it is.
    if (replacing && ::faccessat(folder.fd, name.constData(), W_OK, 0) != 0) return failed(errno);

    // A fresh name that nobody made: O_EXCL never opens what is there already, link or not.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd = fileSystem().openAt(folder.fd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                 0666);
        if (fd < 0 && errno != EEXIST) return failed(errno);
    }
    if (fd < 0) return failed(EEXIST);

    // Unbuffered and checked: every byte reached the file and the disk before the rename.
    auto& calls = fileSystem();
    bool ok = (!replacing || calls.setMode(fd, old.st_mode & 07777) == 0) && writeAll(fd, bytes) && calls.sync(fd) == 0;
    int error = ok ? 0 : errno;
    if (calls.close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // The rename replaces the name itself: a link put there meanwhile is replaced, never
    // written through.
    if (ok && calls.renameAt(folder.fd, temporary.constData(), folder.fd, name.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        calls.removeAt(folder.fd, temporary.constData(), 0);  // the old file stays as it was
        return failed(error);
    }
    return {};
}

WriteOutcome syncFolder(const QString& folder) {
    auto& calls = fileSystem();
    const int fd = calls.openAt(AT_FDCWD, native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return failed(errno);
    const bool ok = calls.sync(fd) == 0;
    const int error = errno;
    calls.close(fd);
    return ok ? WriteOutcome{} : failed(error);
}

WriteOutcome makeFolder(const QString& path) {
    if (fileSystem().makeFolderAt(AT_FDCWD, native(path).constData(), 0777) != 0) return failed(errno);
    return {};
}

WriteOutcome makeFolders(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) return {};
    if (const QString parent = info.absolutePath(); parent != info.absoluteFilePath())
        if (WriteOutcome above = makeFolders(parent); !above) return above;
    if (fileSystem().makeFolderAt(AT_FDCWD, native(path).constData(), 0777) != 0) {
        const int error = errno;
        // Made by someone else meanwhile.
        if (error == EEXIST && QFileInfo(path).isDir()) return {};
        return failed(error);
    }
    return {};
}

WriteOutcome renameFile(const QString& from, const QString& to) {
    if (fileSystem().renameAt(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData()) != 0)
        return failed(errno);
    return {};
}

WriteOutcome appendToFile(const QString& path, const QByteArray& bytes) {
    // O_NONBLOCK keeps a pipe put in the file's place from holding the game at the open.
    auto& calls = fileSystem();
    const int fd = calls.openAt(AT_FDCWD, native(path).constData(),
                                O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if (error == ELOOP && ::lstat(native(path).constData(), &st) == 0 && S_ISLNK(st.st_mode))
            return {false, linkRefusal(path)};
        return failed(error);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        calls.close(fd);
        return {false, QStringLiteral("на месте файла не обычный файл")};
    }
    const off_t before = st.st_size;
    WriteOutcome outcome;
    if (!writeAll(fd, bytes) || calls.sync(fd) != 0) {
        outcome = failed(errno);
        // Never half a line: the log is cut back to where this append began.
        if (calls.truncate(fd, before) != 0) outcome.reason += QStringLiteral(", и недописанная строка осталась");
    }
    calls.close(fd);
    return outcome;
}

}  // namespace sw
