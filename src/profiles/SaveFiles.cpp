#include "profiles/SaveFiles.h"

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

// Makes the names in a folder durable: what a power cut could still take back is what the
// set's order relies on, so a folder that cannot be synced stops the save.
void syncFolder(const QString& folder) {
    if (const sw::WriteOutcome w = sw::syncFolder(folder); !w) throw sw::DataError(folder, 0, w.reason);
}

void writePlain(const QString& path, const QByteArray& bytes) {
    if (const sw::WriteOutcome w = sw::writeWholeFile(path, bytes); !w) throw sw::DataError(path, 0, w.reason);
}

// Moves a staged file over the live one; the replacement is atomic.
bool replace(const QString& from, const QString& to) {
    const sw::WriteOutcome w = sw::renameFile(from, to);
    if (!w) qCWarning(sw::lcProfiles, "%s: not moved into its place: %s", qUtf8Printable(from), qUtf8Printable(w.reason));
    return static_cast<bool>(w);
}

// The marker goes first: a staging folder that is only partly removed is never taken for a
// complete set.
void removeMarker(const QString& staging) {
    if (!sw::removeFile(staging + u'/' + kMarker))
        qCWarning(sw::lcProfiles, "%s: the marker of a finished save could not be removed", qUtf8Printable(staging));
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
    if (const sw::WriteOutcome w = sw::makeFolder(staging); !w) {
        qCWarning(sw::lcProfiles, "%s: %s", qUtf8Printable(staging), qUtf8Printable(w.reason));
        throw sw::DataError(staging, 0, QStringLiteral("не удаётся создать временную папку"));
    }
    // The staging folder's own name is on the disk before anything in it counts: the swap
    // below changes the same folder, and a power cut must not keep the swapped files and lose
    // the folder that holds the rest of the set.
    syncFolder(profileFolder);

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
    removeMarker(staging);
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
        if (const sw::WriteOutcome w = sw::syncFolder(profileFolder); !w) {
            // The set is whole as the files stand; the marker stays, so that the next load
            // finishes it again should a power cut take the new names back.
            qCWarning(sw::lcProfiles, "%s: the finished save is not yet on the disk: %s",
                      qUtf8Printable(profileFolder), qUtf8Printable(w.reason));
            return true;
        }
        removeMarker(staging);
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
