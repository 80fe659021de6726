#include "catch/RecordTable.h"

#include <QFileInfo>
#include <QtGlobal>

#include "catch/CatchCommon.h"
#include "catch/Log.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"

namespace GameFunc {
namespace {

const QString kTable = QStringLiteral("\\Data\\TabRecords.cfg");

// The table's lines, or nothing when it does not exist or cannot be read.
QStringList tableLines() {
    const QString path = sw::resolvePath(kTable);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    try {
        return sw::splitLines(sw::readTextFile(kTable));
    } catch (const sw::DataError& e) {
        sw::logFault(sw::lcCatch, "reading the records table", e);
        return {};
    }
}

// Calls use(index, fields) for every records line (species:weight:holder) of `lines`; empty
// lines are passed over, and a line without a weight is noted and skipped.
template <class Use>
void forEachRecord(const QStringList& lines, Use use) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) continue;
        const QStringList fields = lines[i].split(u':');
        if (fields.size() < 2) {
            qCWarning(sw::lcCatch, "%s, line %lld: not a records line (species:weight:holder); it is skipped",
                     qUtf8Printable(kTable), static_cast<long long>(i + 1));
            continue;
        }
        use(i, fields);
    }
}

}  // namespace

bool UpdateRecordTable(std::int32_t weight, const QString& species) {
    const QStringList lines = tableLines();
    QStringList updated = lines;
    bool changed = false;
    forEachRecord(lines, [&](qsizetype i, const QStringList& fields) {
        if (sw::Val(fields[1]) <= weight && fields[0].compare(species, Qt::CaseInsensitive) == 0) {
            updated[i] = species + u':' + QString::number(weight) + u':' + sw::playerState().ProfileName;
            changed = true;
        }
    });
    if (!changed) return false;
    if (!sw::writeTextFile(kTable, updated.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) {
        qCWarning(sw::lcCatch, "%s: the records table cannot be written; it stays as it was", qUtf8Printable(kTable));
        return false;
    }
    return true;
}

QStringList RecordTableRows() {
    QStringList rows;
    forEachRecord(tableLines(), [&](qsizetype, const QStringList& fields) {
        const double grams = sw::Val(fields[1]);
        // The weight and its unit stay together when the window wraps a long row.
        const QString weight = grams < 1000 ? sw::WithUnit(fields[1], sw::Text(95))
                                            : sw::WithUnit(sw::KgText(grams), sw::Text(32));
        rows << fields[0] + QStringLiteral(" :: ") + weight + QStringLiteral(" :: ") + fields.value(2);
    });
    return rows;
}

}  // namespace GameFunc
