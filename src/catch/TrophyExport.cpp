/*
 * Saves a keepnet fish as a trophy file under \Export. ExportTrophy checks the entry, its
 * freshness and its share sum, then draws a random digit pair and a noise value. It builds one
 * colon-separated line with TrophyExportLine and writes it through Security::WritePaddedCodeFile.
 * Each check field in the line is a 32-bit wrapped sum over the fields it covers, with text
 * reduced to CodeSum's code-page 1251 totals. TrophyFileName refuses a fish whose species, date or
 * time does not match its expected form, and ExportTrophy reports that as CannotName.
 */
#include "catch/TrophyExport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "catch/CatchCommon.h"
#include "catch/Log.h"
#include "data/GameFunc.h"
#include "data/Security.h"
#include "platform/Errors.h"
#include "platform/FileAccess.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TextCodec.h"
#include "records/HookedFish.h"
#include "state/CatalogState.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"

namespace sw {
namespace {

// 32-bit arithmetic that wraps instead of overflowing, as the fields are 32-bit.
std::int32_t wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// This accepts only the layout two digits, dot, two digits, dot, four digits; the day and month
// values themselves are not range-checked.
bool isCatchDate(const QString& d) {
    static const QRegularExpression re(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d\\d\\d$"));
    return re.match(d).hasMatch();
}

// The time must be exactly six digits, because TrophyFileName cuts them into three two-digit
// parts.
bool isCatchTime(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^\\d{6}$"));
    return re.match(t).hasMatch();
}

}  // namespace

// A character without a code-page 1251 code counts as '?' (63). For example, "ab" gives 97 + 98 =
// 195, and a long text's 64-bit sum is wrapped to 32 bits.
std::int32_t CodeSum(const QString& text) {
    std::int64_t sum = 0;
    for (QChar c : text) {
        const int code = cp1251::code(c);
        sum += code < 0 ? '?' : code;
    }
    return wrap(sum);
}

// The bait "zhivec" is named directly. Other baits are looked up among catalog entries
// 1..ProfitCatalogCount, with the count capped at the vector's last index. An unknown name comes
// back as the system name itself.
QString TrophyBaitName(const QString& baitSysName) {
    if (baitSysName == u"zhivec") return QStringLiteral("живец");
    const auto& g = catalogState();
    const std::int32_t count =
        std::min<std::int32_t>(g.ProfitCatalogCount, static_cast<std::int32_t>(g.ProfitCatalog.size()) - 1);
    for (std::int32_t k = 1; k <= count; ++k)
        if (g.ProfitCatalog[static_cast<std::size_t>(k)].ProfitSysName == baitSysName)
            return g.ProfitCatalog[static_cast<std::size_t>(k)].ProfitImya;
    return baitSysName;
}

QString TrophyExportLine(const HookedFish& f, const ExportPair& pair, std::int32_t noise,
                         std::int32_t level, const QString& exportTag) {
    const std::int32_t n = pair.number();
    // The location number is the second colon-section of Location with its first three characters
    // dropped, read with Val, so "map:loc12" gives 12.
    const std::int32_t location = static_cast<std::int32_t>(Int(Val(f.Location.section(u':', 1, 1).mid(3))));
    const QString mapFolder = f.Location.section(u':', 0, 0);
    const QString baitName = TrophyBaitName(f.BaitSysName);
    // Day and month come from fixed positions of CatchDate; only the last two characters of the
    // year are used.
    const std::int32_t day = static_cast<std::int32_t>(Val(f.CatchDate.mid(0, 2)));
    const std::int32_t month = static_cast<std::int32_t>(Val(f.CatchDate.mid(3, 2)));
    const std::int32_t year = static_cast<std::int32_t>(Val(f.CatchDate.right(2)));

    // The check values; each depends on exactly the inputs of its field.
    const auto pairCheck = static_cast<std::int16_t>(pair.First * 37 + pair.Second * 11 + 5);
    // For weight 1200, entry number 7 and activity 3, the check is 3600 + 707 + 3 = 4310.
    const std::int32_t weightCheck = wrap(std::int64_t{f.Weight} * 3 + std::int64_t{n} * 101 + f.Activity);
    const std::int32_t dateCheck = wrap(std::int64_t{day} * 31 + month * 12 + year * 7 + pair.Second);
    const std::int32_t namesCheck =
        wrap(std::int64_t{pair.First} * 1000 + pair.Second * 100 + n + std::int64_t{CodeSum(f.SpeciesSysName)} * 3 +
             std::int64_t{CodeSum(f.BaitSysName)} * 5 + std::int64_t{CodeSum(mapFolder)} * 7);
    const std::int32_t catchCheck =
        wrap(std::int64_t{CodeSum(f.Profile)} + std::int64_t{CodeSum(f.Base)} * 2 +
             std::int64_t{CodeSum(baitName)} * 3 + std::int64_t{CodeSum(f.SpeciesName)} * 4 +
             std::int64_t{location} * 17 + f.Weight);
    const std::int32_t speciesCheck =
        wrap(std::int64_t{f.Weight} + (std::int64_t{f.Percent} + f.MaxVesPercent + f.BaitPercent) * 13 +
             std::int64_t{f.MasterMaxVes} * 2 - f.MasterMinVes);
    const std::int32_t levelCheck = wrap(std::int64_t{n} * 1009 + std::int64_t{level} * 7);
    const std::int32_t baitTypeCheck = wrap(std::int64_t{CodeSum(f.BaitKey)} * 9 + 4);

    // The line has thirty fields, and the twenty-fourth is always empty. Each field is followed by
    // a colon, so the line ends with one.
    const QStringList fields{
        QString::number(noise),           QString::number(pairCheck),    QString::number(n),
        QString::number(weightCheck),     f.CatchDate,                   QString::number(dateCheck),
        f.Profile,                        mapFolder,                     f.Base,
        QString::number(location),        f.BaitSysName,                 baitName,
        f.SpeciesSysName,                 f.SpeciesName,                 QString::number(f.Weight),
        QString::number(namesCheck),      QString::number(catchCheck),   QString::number(f.Percent),
        QString::number(f.MaxVesPercent), QString::number(f.BaitPercent), QString::number(f.MasterMinVes),
        QString::number(f.MasterMaxVes),  QString::number(speciesCheck), QString(),
        QString::number(levelCheck),      exportTag,                     QString::number(baitTypeCheck),
        f.BaitKey,                        f.PlaceCode,                   f.CatchTime};
    QString line;
    for (const QString& field : fields) line += field + u':';
    return line;
}

// The parts are species, weight, month-day, then the time reordered as digits 3-4, 5-6 and 1-2, so
// time 143025 gives "30-25-14".
QString TrophyFileName(const HookedFish& f) {
    if (!isSpeciesSysName(f.SpeciesSysName) || !isCatchDate(f.CatchDate) || !isCatchTime(f.CatchTime))
        return {};
    const QString& d = f.CatchDate;
    const QString& t = f.CatchTime;
    return QStringLiteral("\\Export\\%1 %2 %3-%4 %5-%6-%7.rcd")
        .arg(f.SpeciesSysName, QString::number(f.Weight), d.mid(3, 2), d.mid(0, 2), t.mid(2, 2), t.mid(4, 2),
             t.mid(0, 2));
}

}  // namespace sw

namespace GameFunc {

TrophyResult ExportTrophy(std::int32_t entry) {
    auto& keepnet = sw::keepnetState();
    auto& player = sw::playerState();
    auto& config = sw::configState();
    // The size test keeps the index read below inside the vector even when UlovCount is larger
    // than the vector.
    if (entry < 1 || entry > keepnet.UlovCount || static_cast<std::size_t>(entry) >= keepnet.UlovFish.size())
        return TrophyResult::NoEntry;
    const HookedFish f = keepnet.UlovFish[static_cast<std::size_t>(entry)];
    const QString title = sw::Text(75);
    // A failed weight check and a fish that is no longer fresh both get the same "Протухла!"
    // message.
    if (!WeightCheckMatches(f) || !f.Fresh) {
        ShowDialog(title, QStringLiteral("Протухла!"));
        return TrophyResult::NotFresh;
    }
    // The stored CheckSum must equal the sum of the two master weights and the three percent
    // fields; any difference is reported as the tapeworm message.
    const std::int64_t shares = std::int64_t{f.MasterMaxVes} + f.MasterMinVes + f.Percent + f.MaxVesPercent +
                                f.BaitPercent;
    if (f.CheckSum != shares) {
        ShowDialog(title, QStringLiteral("Рыба поражена ленточным червем и не может быть сохранена!"));
        return TrophyResult::Tapeworm;
    }

    sw::Randomize();
    sw::ExportPair pair;
    // Each part of the pair is drawn separately, so the two may be equal.
    pair.First = sw::OneOf(sw::ExportPairMaxDigit);
    pair.Second = sw::OneOf(sw::ExportPairMaxDigit);
    const auto noise = static_cast<std::int32_t>(sw::Int(sw::Rnd() * 999));
    const QString line = sw::TrophyExportLine(f, pair, noise, player.Level, config.ExportTag);

    // The Export folder is the installation's; the file in it is never a link to follow.
    QString why;
    const QString name = sw::TrophyFileName(f);
    const QString path = name.isEmpty() ? QString() : sw::resolveOwnPath(name, 1, &why);
    // An empty path with no reason means the fish has no valid file name. An empty path that does
    // have a reason is reported further down as WriteFailed with that reason.
    if (path.isEmpty() && why.isEmpty()) {
        ShowDialog(title, QStringLiteral("Этот улов нельзя сохранить в файл."));
        return TrophyResult::CannotName;
    }
    const auto notSaved = [&](const QString& cause) {
        qCWarning(sw::lcCatch, "%s: the trophy is not saved: %s", qUtf8Printable(name), qUtf8Printable(cause));
        ShowDialog(title, QStringLiteral("Не удалось сохранить файл: %1.").arg(cause));
        return TrophyResult::WriteFailed;
    };
    if (path.isEmpty()) return notSaved(why);
    try {
        // This creates the folder of the target path, with any missing parents, before the file is
        // written.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // An earlier export of the same name is replaced whole by the new one.
        Security::WritePaddedCodeFile(line, path);
    } catch (const sw::DataError& e) {
        // The cause of the write error is logged and shown to the player, and the export ends as
        // WriteFailed.
        return notSaved(e.cause());
    }
    ShowDialog(title, QStringLiteral("Сохранено!"));
    return TrophyResult::Saved;
}

}  // namespace GameFunc
