#include "platform/FileWrite.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace sw {
namespace {

QString reasonFor(int error, const QString& fallback) {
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
    default:
        return fallback.isEmpty() ? QStringLiteral("ошибка записи") : QStringLiteral("ошибка записи (%1)").arg(fallback);
    }
}

WriteOutcome failed(int error, const QString& fallback) { return {false, reasonFor(error, fallback)}; }

// Writes all of `bytes`; false with errno set when the device took less.
bool writeAll(QFileDevice& f, const QByteArray& bytes) {
    errno = 0;
    const qint64 n = f.write(bytes);
    if (n == bytes.size()) return true;
    if (errno == 0) errno = EIO;
    return false;
}

}  // namespace

WriteOutcome writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    // Unbuffered: every write below reaches the file descriptor, so its result is the disk's.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(errno, f.errorString());
    if (!writeAll(f, bytes) || ::fsync(f.handle()) != 0) {
        const int error = errno;
        const QString text = f.errorString();
        f.cancelWriting();  // the temporary file goes with `f`; the old file stays
        return failed(error, text);
    }
    if (!f.commit()) return failed(errno, f.errorString());
    return {};
}

WriteOutcome appendToFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return failed(errno, f.errorString());
    const qint64 before = f.size();
    if (!writeAll(f, bytes) || ::fsync(f.handle()) != 0) {
        const int error = errno;
        const QString text = f.errorString();
        f.resize(before);
        return failed(error, text);
    }
    return {};
}

}  // namespace sw
