#include "base/Notepad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "data/GameFunc.h"
#include "platform/GameEvents.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"
#include "state/GameState.h"

namespace NotepadLogic {
namespace {
// The note could not be read when the notepad was opened: saving would destroy it.
bool& unreadable() {
    static bool flag = false;
    return flag;
}
}  // namespace

QString FilePath() {
    const QString profile = sw::gs().ProfileName;
    if (!sw::isPlainName(profile)) return {};
    return QStringLiteral("\\Users\\%1\\notepad.txt").arg(profile);
}

QString Load() {
    unreadable() = false;
    const QString relative = FilePath();
    const QString path = relative.isEmpty() ? QString() : sw::resolvePath(relative);
    if (path.isEmpty()) {
        unreadable() = true;
        return {};
    }
    if (!QFileInfo::exists(path)) {
        sw::writeTextFile(relative, QString());
        return {};
    }
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        unreadable() = true;
        return {};
    }
    QString text = sw::cp1251::decode(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

bool Save(const QString& text) {
    const QString relative = FilePath();
    bool saved = false;
    if (!unreadable() && !relative.isEmpty()) {
        QString windows = text;
        windows.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        windows.replace(u'\n', QStringLiteral("\r\n"));
        saved = sw::writeTextFile(relative, windows);
    }
    if (!saved) GameFunc::ShowDialog(sw::Text(75), QStringLiteral("Не удалось сохранить блокнот."), false);
    return saved;
}

}  // namespace NotepadLogic

namespace GameFunc {
void OpenNotepad() {
    sw::gs().NotepadText = NotepadLogic::Load();
    emit sw::events().notepadOpened();
}
}  // namespace GameFunc

namespace MailLogic {

QString Folder() {
    const QString profile = sw::gs().ProfileName;
    if (!sw::isPlainName(profile)) return {};
    return QStringLiteral("\\Mail\\Users\\%1\\Messages").arg(profile);
}

std::vector<Letter> List() {
    std::vector<Letter> out;
    const QString relative = Folder();
    const QString path = relative.isEmpty() ? QString() : sw::resolvePath(relative);
    if (path.isEmpty()) return out;
    QDir dir(path);
    const QStringList names = dir.entryList({QStringLiteral("*.html*")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) out.push_back({name.section(u'.', 0, 0), name});
    return out;
}

QString LetterPath(const QString& fileName) {
    if (!sw::isPlainName(fileName)) return {};
    const QString folder = Folder();
    if (folder.isEmpty()) return {};
    const QString path = sw::resolvePath(folder + u'\\' + fileName);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    return path;
}

QString LetterHtml(const QString& fileName) {
    const QString path = LetterPath(fileName);
    if (path.isEmpty()) return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    const QByteArray head = bytes.left(1024).toLower();
    if (head.contains("charset=utf-8") || head.contains("charset=\"utf-8\"")) return QString::fromUtf8(bytes);
    return sw::cp1251::decode(bytes);
}

}  // namespace MailLogic
