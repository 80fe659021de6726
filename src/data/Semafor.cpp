#include "data/Semafor.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Semafor {
namespace {
QString& lockFolder() {
    static QString f;
    return f;
}
// The open guard file while this copy holds it; -1 otherwise.
int& heldFd() {
    static int fd = -1;
    return fd;
}
}  // namespace

void SetLockFolder(const QString& folder) { lockFolder() = folder; }

bool CheckSingleInstance() {
    if (heldFd() >= 0) return true;
    QString folder = lockFolder();
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    // An advisory lock on the open file: the system drops it with the process, however it
    // ends, and nothing is written, so taking it costs no wait for the disk.
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/Vade_Zuzu.lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    heldFd() = fd;
    return true;
}

void ReleaseInstance() {
    if (heldFd() < 0) return;
    ::close(heldFd());
    heldFd() = -1;
}

}  // namespace Semafor
