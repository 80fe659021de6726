#include "base/Notepad.h"

#include <QDir>
#include <algorithm>

#include "base/Log.h"
#include "data/GameFunc.h"
#include "platform/FileAccess.h"
#include "platform/FileWrite.h"
#include "platform/GameEvents.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "state/BaseLifeState.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"

namespace NotepadLogic {
namespace {
// A note is a few pages; a file far larger is no note of ours.
constexpr qint64 kMaxNoteBytes = 16 * 1024 * 1024;

// Why the note could not be read when the notepad was opened, in words for the player:
// saving would destroy it. Empty when it was read.
QString& unreadable() {
    static QString why;
    return why;
}

// The note of the current profile; empty when the profile name cannot be part of a path or
// a link lies on the way (the profile folder or the note itself: never followed), and then
// `why` says why.
QString noteFile(QString& why) {
    const QString relative = FilePath();
    const QString path = relative.isEmpty() ? QString() : sw::resolveOwnPath(relative, 1, &why);
    if (path.isEmpty() && why.isEmpty()) why = QStringLiteral("имя профиля не годится для имени папки");
    return path;
}
}  // namespace

QString FilePath() {
    const QString profile = sw::playerState().ProfileName;
    if (!sw::isPlainName(profile)) return {};
    return QStringLiteral("\\Users\\%1\\notepad.txt").arg(profile);
}

QString Load() {
    QString& why = unreadable();
    why.clear();
    const QString path = noteFile(why);
    if (path.isEmpty()) return {};
    const sw::ReadOutcome read = sw::readOwnFile(path, kMaxNoteBytes);
    if (read.status == sw::ReadOutcome::Missing) {
        if (const sw::WriteOutcome w = sw::writeWholeFile(path, {}); !w)
            qCWarning(sw::lcBase, "%s: the empty note is not made: %s", qUtf8Printable(path), qUtf8Printable(w.reason));
        return {};
    }
    if (read.status == sw::ReadOutcome::Refused) {
        why = read.reason;
        qCWarning(sw::lcBase, "%s: %s; the note is neither shown nor saved over", qUtf8Printable(path),
                  qUtf8Printable(why));
        return {};
    }
    QString text = sw::cp1251::decode(read.bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

bool Save(const QString& text) {
    QString why = unreadable();
    const QString path = why.isEmpty() ? noteFile(why) : QString();
    if (!path.isEmpty()) {
        QString windows = text;
        windows.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        windows.replace(u'\n', QStringLiteral("\r\n"));
        const sw::WriteOutcome w = sw::writeWholeFile(path, sw::cp1251::encode(windows));
        if (w) return true;
        why = w.reason;
    }
    qCWarning(sw::lcBase, "the note of %s is not saved: %s", qUtf8Printable(sw::playerState().ProfileName),
              qUtf8Printable(why));
    GameFunc::ShowDialog(sw::Text(75), QStringLiteral("Не удалось сохранить блокнот: %1.").arg(why), false);
    return false;
}

}  // namespace NotepadLogic

namespace GameFunc {
void OpenNotepad() {
    sw::baseLifeState().NotepadText = NotepadLogic::Load();
    emit sw::events().notepadOpened();
}
}  // namespace GameFunc

namespace MailLogic {
namespace {
// A letter with its pictures is small; a file far larger is not read into memory.
constexpr qint64 kMaxLetterBytes = 16 * 1024 * 1024;

// The message folder of the current profile, looked at without following links: the mail
// folder, Messages, and everything under them are the player's own, never a link.
QString messagesFolder() {
    const QString relative = Folder();
    return relative.isEmpty() ? QString() : sw::resolveOwnPath(relative, 2);
}
}  // namespace

QString Folder() {
    const QString profile = sw::playerState().ProfileName;
    if (!sw::isPlainName(profile)) return {};
    return QStringLiteral("\\Mail\\Users\\%1\\Messages").arg(profile);
}

std::vector<Letter> List() {
    std::vector<Letter> out;
    const QString path = messagesFolder();
    if (path.isEmpty() || sw::entryKind(path) != sw::EntryKind::Folder) return out;
    // A letter that is a link is not listed: it is never opened.
    const QStringList names = QDir(path).entryList({QStringLiteral("*.html*")}, QDir::Files | QDir::NoSymLinks,
                                                   QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) out.push_back({name.section(u'.', 0, 0), name});
    return out;
}

QString LetterPath(const QString& fileName) {
    if (!sw::isPlainName(fileName)) return {};
    const QString folder = Folder();
    if (folder.isEmpty()) return {};
    const QString path = sw::resolveOwnPath(folder + u'\\' + fileName, 2);
    if (path.isEmpty() || sw::entryKind(path) != sw::EntryKind::File) return {};
    return path;
}

QByteArray ReadBesideLetter(const QString& path) {
    const sw::ReadOutcome read = sw::readOwnFile(path, kMaxLetterBytes);
    if (read.status == sw::ReadOutcome::Refused)
        qCWarning(sw::lcBase, "%s: %s", qUtf8Printable(path), qUtf8Printable(read.reason));
    return read.bytes;
}

QString LetterHtml(const QString& fileName) {
    const QString path = LetterPath(fileName);
    if (path.isEmpty()) return {};
    const QByteArray bytes = ReadBesideLetter(path);
    const QByteArray head = bytes.left(1024).toLower();
    if (head.contains("charset=utf-8") || head.contains("charset=\"utf-8\"")) return QString::fromUtf8(bytes);
    return sw::cp1251::decode(bytes);
}

}  // namespace MailLogic
