/*
 * Adds missing species lines to the records table in one pass. The file is read once, and the part
 * of each line before its first colon is collected case-folded. Each name not already collected is
 * appended as "name:0:none", and the whole text is written back only when something was added.
 */
#include "catch/Records.h"

#include <QFileInfo>
#include <QSet>
#include <QtGlobal>

#include "catch/Log.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace GameFunc {
namespace {
const QString kRecordsFile = QStringLiteral("\\Data\\TabRecords.cfg");
}

void EnsureRecordLines(const QStringList& names) {
    if (names.isEmpty()) return;
    const QString path = sw::resolvePath(kRecordsFile);
    QString text;
    // A missing file leaves the text empty, so every name is added and the write creates the
    // table.
    if (QFileInfo(path).isFile()) text = sw::readTextFile(kRecordsFile);

    // The first fields of the table in lower case; a name added here counts too, so a name
    // given twice gets one line.
    QSet<QString> known;
    const QStringList lines = sw::splitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) continue;
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0) {
            qCWarning(sw::lcCatch, "%s, line %lld: no \":\" in the line; it is skipped",
                     qUtf8Printable(kRecordsFile), static_cast<long long>(i + 1));
            continue;
        }
        known.insert(line.left(colon).toCaseFolded());
    }
    QString added;
    for (const QString& name : names) {
        const QString key = name.toCaseFolded();
        if (known.contains(key)) continue;
        known.insert(key);
        added += name + QStringLiteral(":0:none\r\n");
    }
    if (added.isEmpty()) return;

    // Without this separator, a table whose last line lacks a line break would have the first
    // added line joined onto it; empty text needs none.
    if (!text.isEmpty() && !text.endsWith(u'\n')) text += QStringLiteral("\r\n");
    text += added;
    if (!sw::writeTextFile(kRecordsFile, text))
        throw sw::DataError(kRecordsFile, 0, QStringLiteral("таблицу рекордов не удаётся записать"));
}

void EnsureRecordLine(const QString& name) { EnsureRecordLines(QStringList{name}); }

}  // namespace GameFunc
