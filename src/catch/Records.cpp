#include "catch/Records.h"

#include <QFileInfo>
#include <QtGlobal>

#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace GameFunc {
namespace {
const QString kRecordsFile = QStringLiteral("\\Data\\TabRecords.cfg");
}

void EnsureRecordLine(const QString& name) {
    const QString path = sw::resolvePath(kRecordsFile);
    QString text;
    if (QFileInfo(path).isFile()) text = sw::readTextFile(kRecordsFile);

    const QStringList lines = sw::splitLines(text);
    bool found = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) continue;
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0) {
            qWarning("%s, line %lld: no \":\" in the line; it is skipped",
                     qUtf8Printable(kRecordsFile), static_cast<long long>(i + 1));
            continue;
        }
        if (line.left(colon).compare(name, Qt::CaseInsensitive) == 0) found = true;
    }
    if (found) return;

    if (!text.isEmpty() && !text.endsWith(u'\n')) text += QStringLiteral("\r\n");
    text += name + QStringLiteral(":0:none\r\n");
    if (!sw::writeTextFile(kRecordsFile, text))
        throw sw::DataError(kRecordsFile, 0, QStringLiteral("the records table cannot be written"));
}

}  // namespace GameFunc
