/*
 * Manages player profiles as real folders under Users, each with a mail folder under Mail\Users.
 * ScanPlayers leaves links unlisted, and DeleteProfile removes only what realChild accepts.
 * CreateProfile checks the trimmed name, refuses duplicates, and makes the folder with an empty
 * catch log, then the mail part. EnterProfile resets the player state before any saved game is
 * loaded.
 */
#include "profiles/Profiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/FileAccess.h"
#include "platform/FileWrite.h"
#include "platform/GameEvents.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "profiles/Log.h"
#include "profiles/ProgramEnd.h"
#include "profiles/SaveLoadGame.h"
#include "profiles/SecretStore.h"
#include "state/PlayerState.h"

namespace Profiles {
namespace {

// The space is in this set, so a name with a blank inside is refused; trimming drops only the
// blanks around a name.
const QString kRefused = QStringLiteral(" @:#$!%^*()+~`/\\{}[]<>|=");

QString usersFolder() {
    const QString p = sw::resolvePath(QStringLiteral("\\Users"));
    QDir().mkpath(p);
    return p;
}

// A folder that sits directly in `parent` under exactly this name, and is no link.
QString realChild(const QString& parent, const QString& name) {
    // An empty result means refused; a name that is not plain never reaches the file system.
    if (!sw::isPlainName(name)) return {};
    const QFileInfo fi(parent + u'/' + name);
    if (!fi.exists() || fi.isSymLink() || !fi.isDir()) return {};
    // Comparing canonical paths makes sure the entry's containing folder is `parent` itself,
    // however the two paths are spelled.
    if (QFileInfo(fi.absolutePath()).canonicalFilePath() != QFileInfo(parent).canonicalFilePath()) return {};
    return fi.absoluteFilePath();
}

}  // namespace

QStringList ScanPlayers() {
    const QString users = usersFolder();
    // This pass only warns. The System flag keeps dangling links in the listing, so they are
    // reported too.
    for (const QString& link : QDir(users).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System))
        if (QFileInfo(users + u'/' + link).isSymLink())
            qCWarning(sw::lcProfiles, "Users/%s is a symbolic link, not a profile folder: it is not listed", qUtf8Printable(link));
    return QDir(users).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::NoSort);
}

bool IsLinkedProfile(const QString& name) {
    if (!sw::isPlainName(name)) return false;
    return QFileInfo(sw::resolvePath(QStringLiteral("\\Users\\") + name)).isSymLink();
}

QString LinkedProfileMessage(const QString& name) {
    return QStringLiteral("папка профиля «%1» — ссылка на другую папку, а игра хранит профили только в "
                          "настоящих папках Users").arg(name);
}

NameCheck CheckProfileName(const QString& name) {
    // The first failing check is the answer: "" gives Empty, ".ab" gives DotName, and a
    // 33-character name gives TooLong before any character is examined; size() counts UTF-16
    // units.
    if (name.isEmpty()) return NameCheck::Empty;
    // A leading dot hides the folder: the profile list would never show it.
    if (name.startsWith(u'.')) return NameCheck::DotName;
    if (name.size() > kMaxProfileNameLength) return NameCheck::TooLong;
    for (QChar c : name) {
        if (kRefused.contains(c) || c.unicode() < 32 || c.unicode() == 127) return NameCheck::RefusedCharacter;
        // Characters Linux accepts but the save files and other systems would not.
        if (c == u'"' || c == u'?') return NameCheck::RefusedCharacter;
    }
    // Last, every character must exist in the single-byte code page; a Chinese character passes
    // the loop and fails only here.
    if (!sw::cp1251::representable(name)) return NameCheck::NotRepresentable;
    return NameCheck::Ok;
}

bool CreateProfile(const QString& typedName) {
    // So " Ivan " is checked and created as "Ivan".
    const QString name = typedName.trimmed();
    if (CheckProfileName(name) != NameCheck::Ok) return false;
    // The duplicate check below reads every entry of Users, files too, so a file named like the
    // profile also blocks it.
    const QString users = usersFolder();
    // An existing profile whose name differs only in letter case counts as existing.
    for (const QString& existing : QDir(users).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (existing.compare(name, Qt::CaseInsensitive) == 0) return false;
    if (!QDir(users).mkdir(name)) return false;
    // If the empty catch log cannot be written, the new folder stays and false is returned.
    if (const sw::WriteOutcome w = sw::writeWholeFile(users + u'/' + name + QStringLiteral("/fishlog.txt"), {}); !w) {
        qCWarning(sw::lcProfiles, "Users/%s: no catch log: %s", qUtf8Printable(name), qUtf8Printable(w.reason));
        return false;
    }
    CreateMailFolders(name);
    return true;
}

void CreateMailFolders(const QString& name) {
    const QString mail = sw::resolvePath(QStringLiteral("\\Mail\\Users\\") + name);
    if (mail.isEmpty()) return;
    // Whatever is there already stays as it is, a link above all: nothing is made through it.
    if (const sw::EntryKind there = sw::entryKind(mail); there != sw::EntryKind::Missing) {
        if (there == sw::EntryKind::Link)
            qCWarning(sw::lcProfiles, "%s is a symbolic link: no mail folder is made through it", qUtf8Printable(mail));
        return;
    }
    // stop only logs; `return stop(...)` ends the function with what was made so far.
    const auto stop = [&mail](const QString& why) {
        qCWarning(sw::lcProfiles, "%s: the mail folder stays as far as it was made: %s", qUtf8Printable(mail),
                  qUtf8Printable(why));
    };
    if (!QDir().mkpath(mail + QStringLiteral("/Messages"))) return stop(QStringLiteral("no folder Messages"));
    if (const sw::WriteOutcome w = sw::writeWholeFile(mail + QStringLiteral("/adresbook.txt"), {}); !w)
        return stop(w.reason);
    // The first blank that cannot be opened or written stops the copying of the rest.
    for (const QString& blank : {QStringLiteral("от разработчика.html"), QStringLiteral("fon1.jpg")}) {
        QFile from(sw::resolvePath(QStringLiteral("\\mail\\blanks\\") + blank));
        if (!from.open(QIODevice::ReadOnly)) return stop(QStringLiteral("no blank ") + blank);
        if (const sw::WriteOutcome w = sw::writeWholeFile(mail + QStringLiteral("/Messages/") + blank, from.readAll()); !w)
            return stop(w.reason);
    }
}

bool DeleteProfile(const QString& name) {
    // A link or a non-plain name gives false before the password or anything else is touched.
    const QString folder = realChild(usersFolder(), name);
    if (folder.isEmpty()) return false;
    // The profile's online password goes with it.
    sw::secretStore().remove(SaveLoadGame::PasswordKeyFor(name));
    // Whatever the system refuses to delete stays; the list then shows what is left.
    if (!sw::removeTree(folder))
        qCWarning(sw::lcProfiles, "%s: not everything of the profile could be deleted", qUtf8Printable(folder));
    // The mail folder is removed only when it is a real folder directly under Mail\Users; its
    // failures only log.
    const QString mailUsers = sw::resolvePath(QStringLiteral("\\Mail\\Users"));
    const QString mail = realChild(mailUsers, name);
    if (!mail.isEmpty() && !sw::removeTree(mail))
        qCWarning(sw::lcProfiles, "%s: not everything of the mail folder could be deleted", qUtf8Printable(mail));
    return true;
}

void BeginProfile(const QString& name) {
    auto& g = sw::playerState();
    g.PlayerName = name;
    g.ProfileName = name;
    g.Level = 1;
    // Kept equal to Level times sw::LevelCheckFactor.
    g.LevelCheck = 1 * sw::LevelCheckFactor;
    g.ExperienceCheck = QStringLiteral("0");
    g.NextLevelExperience = 1000;
}

bool EnterProfile(const QString& name) {
    BeginProfile(name);
    // Only a load answering EndProgram stops entry: the end is requested with code 1 and false is
    // returned; every other result goes on.
    if (SaveLoadGame::HasSavedGame() && SaveLoadGame::LoadGame() == SaveLoadGame::LoadResult::EndProgram) {
        sw::RequestProgramEnd(1);
        return false;
    }
    emit sw::events().profileEntered();
    sw::playerState().HasNewspaper = false;
    return true;
}

}  // namespace Profiles
