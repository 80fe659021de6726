#include "catch/FishLog.h"

#include <QFileInfo>
#include <QLocale>
#include <QtGlobal>
#include <algorithm>
#include <optional>

#include "catch/CatchCommon.h"
#include "catch/Log.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/FileAccess.h"
#include "platform/FileWrite.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"
#include "state/ConfigState.h"
#include "state/FishState.h"
#include "state/PlayerState.h"

namespace {

// The log grows by a line a fish for a whole career; a file far larger is not our log.
constexpr qint64 kMaxLogBytes = 64 * 1024 * 1024;

// The log of the current profile, or empty when the profile name could leave the Users folder
// or a link lies on the way (the profile folder or the log itself: never followed).
QString logFile() {
    const QString& profile = sw::playerState().ProfileName;
    if (!sw::isPlainName(profile)) return {};
    return sw::resolveOwnPath(QStringLiteral("\\Users\\%1\\fishlog.txt").arg(profile), 1);
}

}  // namespace

namespace sw {

QString LogWeightText(std::int32_t grams) {
    if (grams < 1000) return WithUnit(grams, Text(243));
    return WithUnit(KgText(grams), Text(32));
}

FishStatistics ReadFishStatistics() {
    auto& g = fishState();
    FishStatistics s;
    s.Species << Text(238);
    s.Weight << Text(239);
    s.Bait << Text(240);
    s.Base << Text(241);
    s.Date << Text(242);
    s.Location << QStringLiteral("Лок");

    // A log that is missing or refused reads as an empty one.
    QStringList lines;
    const QString path = logFile();
    const ReadOutcome read = readOwnFile(path, kMaxLogBytes);
    if (read.status == ReadOutcome::Read) lines = splitLines(cp1251::decode(read.bytes));
    if (read.status == ReadOutcome::Refused)
        qCWarning(sw::lcCatch, "%s: %s", qUtf8Printable(path), qUtf8Printable(read.reason));

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(u':');
        const std::optional<std::int32_t> grams = f.size() >= 6 ? ToWhole(f[3]) : std::nullopt;
        if (!grams) {
            if (!lines[i].isEmpty())
                qCWarning(sw::lcCatch, "%s, line %lld: not a catch log line; it is left out", qUtf8Printable(path),
                         static_cast<long long>(i + 1));
            continue;
        }
        s.Species << f[0];
        s.Base << f[1];
        s.Date << f[2];
        s.Weight << LogWeightText(*grams);
        s.Bait << f[4];
        s.Location << f[5];
    }

    const std::int32_t count = std::min<std::int32_t>(g.FishSpeciesCount,
                                                      static_cast<std::int32_t>(g.FishSpecies.size()) - 1);
    const QString fishWord = Text(244).toLower();
    const QString pieces = Text(42).toLower();
    for (std::int32_t k = 1; k <= count; ++k) {
        const QString& name = g.FishSpecies[static_cast<std::size_t>(k)].FishName;
        std::int32_t n = 0;
        for (qsizetype row = 1; row < s.Species.size(); ++row)
            if (s.Species[row].compare(name, Qt::CaseInsensitive) == 0) ++n;
        s.Counts << name + u' ' + fishWord + QStringLiteral(": ") + WithUnit(n, pieces);
    }
    return s;
}

}  // namespace sw

namespace GameFunc {

bool AppendFishLog(std::int32_t weight, const QString& base, const QString& species,
                   const QString& bait, std::int32_t location) {
    const QString path = logFile();
    if (path.isEmpty()) return false;
    // No profile folder, no log: the append never makes one.
    if (sw::entryKind(QFileInfo(path).absolutePath()) != sw::EntryKind::Folder) {
        qCWarning(sw::lcCatch, "%s: no profile folder; the catch is not logged", qUtf8Printable(path));
        return false;
    }

    // The short date of a Russian system ("03.02.2026"), whatever the machine's own locale: the
    // player reads it in the statistics.
    const QString date =
        QLocale(QLocale::Russian, QLocale::Russia).toString(sw::clock().now().date(), QLocale::ShortFormat);
    const QString line = QStringList{species, base, date, QString::number(weight), bait,
                                     QString::number(location)}.join(u':');
    if (const sw::WriteOutcome w = sw::appendToFile(path, sw::cp1251::encode(line + QStringLiteral("\r\n"))); !w) {
        qCWarning(sw::lcCatch, "%s: the catch is not logged: %s", qUtf8Printable(path), qUtf8Printable(w.reason));
        return false;
    }
    return true;
}

}  // namespace GameFunc
