#include "profiles/SaveFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "data/Security.h"
#include "platform/Errors.h"
#include "platform/FileAccess.h"
#include "platform/FileWrite.h"
#include "platform/TextCodec.h"
#include "profiles/Log.h"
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

// A staged file that is a link is no file of ours: the swap stops before it, so no link is
// ever moved into the place of a save file.
bool finishSwap(const QString& profileFolder) {
    const QString staging = StagingFolder(profileFolder);
    for (int i = 0; i < SaveFileCount; ++i) {
        const QString staged = staging + u'/' + SaveFileName(i);
        const sw::EntryKind kind = sw::entryKind(staged);
        if (kind == sw::EntryKind::Missing) continue;
        if (kind != sw::EntryKind::File || !replace(staged, profileFolder + u'/' + SaveFileName(i))) return false;
    }
    syncFolder(profileFolder);
    return true;
}

bool marked(const QString& staging) { return sw::entryKind(staging + u'/' + kMarker) == sw::EntryKind::File; }

}  // namespace

SaveStepHook SetSaveStepHook(SaveStepHook h) {
    SaveStepHook previous = std::move(hook());
    hook() = std::move(h);
    return previous;
}

QString StagingFolder(const QString& profileFolder) { return profileFolder + u'/' + kStaging; }

QString SaveSetLink(const QString& profileFolder) {
    const QString staging = StagingFolder(profileFolder);
    QStringList names{staging};
    for (int i = 0; i < SaveFileCount; ++i) names << profileFolder + u'/' + SaveFileName(i);
    if (sw::entryKind(staging) == sw::EntryKind::Folder) {
        for (int i = 0; i < SaveFileCount; ++i) names << staging + u'/' + SaveFileName(i);
        names << staging + u'/' + kMarker;
    }
    for (const QString& name : names) {
        if (sw::entryKind(name) != sw::EntryKind::Link) continue;
        qCWarning(sw::lcProfiles, "%s is a symbolic link: the saved game is neither read nor written through it",
                  qUtf8Printable(name));
        return sw::linkRefusal(name);
    }
    return {};
}

void WriteSaveSet(const QString& profileFolder, const std::array<QString, 14>& containers, const QString& plain) {
    const QString staging = StagingFolder(profileFolder);
    // Only a folder of our own is emptied; a link there is refused, whatever it points at.
    switch (sw::entryKind(staging)) {
    case sw::EntryKind::Missing:
        break;
    case sw::EntryKind::Link:
        throw sw::DataError(staging, 0, sw::linkRefusal(staging));
    default:
        if (!sw::removeTree(staging))
            throw sw::DataError(staging, 0, QStringLiteral("не удаётся очистить временную папку"));
    }
    // mkdir, not mkpath: it fails for anything put in the folder's place meanwhile.
    if (!QDir(profileFolder).mkdir(kStaging))
        throw sw::DataError(staging, 0, QStringLiteral("не удаётся создать временную папку"));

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
    if (!sw::removeTree(staging))
        qCWarning(sw::lcProfiles, "%s: the staging folder of a finished save could not be removed",
                  qUtf8Printable(staging));
    step(SaveStep::SetFinished, -1);
}

bool RecoverSaveSet(const QString& profileFolder) {
    const QString staging = StagingFolder(profileFolder);
    const sw::EntryKind kind = sw::entryKind(staging);
    if (kind == sw::EntryKind::Link) {
        qCWarning(sw::lcProfiles, "%s is a symbolic link, not a staged save: it is left alone", qUtf8Printable(staging));
        return false;
    }
    if (kind != sw::EntryKind::Folder) return true;
    if (marked(staging)) {
        if (!finishSwap(profileFolder)) return false;
        QFile::remove(staging + u'/' + kMarker);
    }
    if (!sw::removeTree(staging))
        qCWarning(sw::lcProfiles, "%s: the staging folder could not be removed", qUtf8Printable(staging));
    return true;
}

void DiscardIncompleteSave(const QString& profileFolder) {
    const QString staging = StagingFolder(profileFolder);
    if (sw::entryKind(staging) == sw::EntryKind::Folder && !marked(staging) && !sw::removeTree(staging))
        qCWarning(sw::lcProfiles, "%s: the staging folder of a failed save could not be removed", qUtf8Printable(staging));
}

}  // namespace SaveLoadGame
