#include "profiles/SaveFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "data/Security.h"
#include "platform/Errors.h"
#include "platform/FileWrite.h"
#include "platform/TextCodec.h"
#include "profiles/SaveRecords.h"

namespace SaveLoadGame {
namespace {

const QString kStaging = QStringLiteral(".save-new");
const QString kMarker = QStringLiteral("complete");

SaveStepHook& hook() {
    static SaveStepHook h;
    return h;
}

void step(SaveStep s, int file) {
    if (hook()) hook()(s, file);
}

// Makes the names in a folder durable after renames into it.
void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void writePlain(const QString& path, const QByteArray& bytes) {
    if (const sw::WriteOutcome w = sw::writeWholeFile(path, bytes); !w) throw sw::DataError(path, 0, w.reason);
}

// Moves a staged file over the live one; the replacement is atomic.
bool replace(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool finishSwap(const QString& profileFolder) {
    const QString staging = StagingFolder(profileFolder);
    for (int i = 0; i < SaveFileCount; ++i) {
        const QString staged = staging + u'/' + SaveFileName(i);
        if (QFileInfo::exists(staged) && !replace(staged, profileFolder + u'/' + SaveFileName(i))) return false;
    }
    syncFolder(profileFolder);
    return true;
}

}  // namespace

SaveStepHook SetSaveStepHook(SaveStepHook h) {
    SaveStepHook previous = std::move(hook());
    hook() = std::move(h);
    return previous;
}

QString StagingFolder(const QString& profileFolder) { return profileFolder + u'/' + kStaging; }

void WriteSaveSet(const QString& profileFolder, const std::array<QString, 14>& containers, const QString& plain) {
    const QString staging = StagingFolder(profileFolder);
    if (QFileInfo::exists(staging) && !QDir(staging).removeRecursively())
        throw sw::DataError(staging, 0, QStringLiteral("не удаётся очистить временную папку"));
    if (!QDir().mkpath(staging)) throw sw::DataError(staging, 0, QStringLiteral("не удаётся создать временную папку"));

    for (int i = 0; i < 14; ++i) {
        Security::WriteDigitFile(containers[static_cast<std::size_t>(i)], staging + u'/' + SaveFileName(i));
        step(SaveStep::FileStaged, i);
    }
    writePlain(staging + u'/' + SaveFileName(IdSav), sw::cp1251::encode(plain));
    step(SaveStep::FileStaged, IdSav);
    syncFolder(staging);

    writePlain(staging + u'/' + kMarker, QByteArrayLiteral("Version 1.5.8"));
    syncFolder(staging);
    step(SaveStep::SetMarked, -1);

    for (int i = 0; i < SaveFileCount; ++i) {
        if (!replace(staging + u'/' + SaveFileName(i), profileFolder + u'/' + SaveFileName(i)))
            throw sw::DataError(profileFolder + u'/' + SaveFileName(i), 0,
                                QStringLiteral("не удаётся поставить новый файл на место"));
        step(SaveStep::FileReplaced, i);
    }
    syncFolder(profileFolder);
    QFile::remove(staging + u'/' + kMarker);
    QDir(staging).removeRecursively();
    step(SaveStep::SetFinished, -1);
}

bool RecoverSaveSet(const QString& profileFolder) {
    const QString staging = StagingFolder(profileFolder);
    if (!QFileInfo(staging).isDir()) return true;
    if (QFileInfo::exists(staging + u'/' + kMarker)) {
        if (!finishSwap(profileFolder)) return false;
        QFile::remove(staging + u'/' + kMarker);
    }
    QDir(staging).removeRecursively();
    return true;
}

void DiscardIncompleteSave(const QString& profileFolder) {
    const QString staging = StagingFolder(profileFolder);
    if (QFileInfo(staging).isDir() && !QFileInfo::exists(staging + u'/' + kMarker))
        QDir(staging).removeRecursively();
}

}  // namespace SaveLoadGame
