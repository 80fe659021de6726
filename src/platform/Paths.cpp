/*
 * Resolves game paths onto the program folder one component at a time, matching existing names
 * without regard to case, and checks single names. The folder is the executable's unless a test
 * set an override, which is stored as an absolute path.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sw {
namespace {
QString& folderOverride() {
    static QString f;
    return f;
}
}  // namespace

QString programFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) {
    folderOverride() = QDir(folder).absolutePath();
}

QString resolvePath(const QString& relative) {
    QString rel = relative;
    rel.replace(u'\\', u'/');
    // Backslashes become slashes first, so "\Data\Maps" splits into "", "Data", "Maps". Empty
    // parts are kept so that a doubled separator in the middle can be spotted.
    const QStringList parts = rel.split(u'/', Qt::KeepEmptyParts);
    QString current = programFolder();
    bool exists = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty()) {
            // Leading or trailing separators are fine; an empty name in the middle is not.
            if (i == 0 || i == parts.size() - 1) continue;
            return {};
        }
        if (part == u"." || part == u"..") return {};
        QString next = current + u'/' + part;
        // The folder is searched without regard to case only while every earlier component
        // existed. After the first missing one, the remaining components keep the spelling given.
        if (exists && !QFileInfo::exists(next)) {
            const QStringList entries =
                QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            bool found = false;
            for (const QString& e : entries) {
                // The first entry that matches in any case wins, in the order entryList returns
                // them.
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    next = current + u'/' + e;
                    found = true;
                    break;
                }
            }
            if (!found) exists = false;
        }
        current = next;
    }
    return current;
}

bool isPlainName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    for (QChar c : name) {
        // Control characters and DEL are refused along with the separators and the characters
        // Windows forbids below.
        if (c.unicode() < 32 || c.unicode() == 127) return false;
        switch (c.unicode()) {
        case u'/': case u'\\': case u':': case u'*': case u'?': case u'"': case u'<': case u'>': case u'|':
            return false;
        default:
            break;
        }
    }
    return true;
}

}  // namespace sw
