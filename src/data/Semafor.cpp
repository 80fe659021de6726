#include "data/Semafor.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace Semafor {
namespace {
QString& lockFolder() {
    static QString f;
    return f;
}
std::unique_ptr<QLockFile>& held() {
    static std::unique_ptr<QLockFile> l;
    return l;
}
}  // namespace

void SetLockFolder(const QString& folder) { lockFolder() = folder; }

bool CheckSingleInstance() {
    if (held()) return true;
    QString folder = lockFolder();
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("/Vade_Zuzu.lock"));
    lock->setStaleLockTime(0);  // only a living process holds the guard
    if (!lock->tryLock(0)) return false;
    held() = std::move(lock);
    return true;
}

void ReleaseInstance() { held().reset(); }

}  // namespace Semafor
