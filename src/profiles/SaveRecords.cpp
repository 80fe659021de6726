/*
 * Turns the game state into the fourteen save texts that are written, and turns each text back
 * into what LoadGame stores. Writing goes through FieldWriter, which joins fields with "#", and
 * JoinList, which joins records with "@". Reading goes through SplitList, which checks the
 * trailer, count and number of parts, and FieldReader, which reads each field by its form. Every
 * list is 1-based: entry 0 is a placeholder, so a list of count N is a vector of N+1 entries, and
 * both the writers and the readers keep that shape. Writers raise SaveWriteError and readers raise
 * SaveFormatError, so a bad value stops the build before any file is touched.
 */
#include "profiles/SaveRecords.h"

#include <cmath>
#include <cstdint>

#include "data/GameFunc.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "profiles/SaveFormat.h"
#include "state/GameState.h"

namespace SaveLoadGame {
namespace {

// SaveFileName indexes this table by the file numbers (VarSav, FshSav and so on), so each name
// must sit at its constant's position. BuildSaveTexts fills texts for the first fourteen only;
// id.sav is written apart from them.
const char* const kFileNames[SaveFileCount] = {"var.sav", "fsh.sav", "spn.sav", "hoo.sav", "lsk.sav",
                                               "prf.sav", "aks.sav", "alc.sav", "ndv.sav", "eat.sav",
                                               "prk.sav", "aro.sav", "rpr.sav", "ech.sav", "id.sav"};

// Entries 1..count of a list; a count that does not fit the list is a fault of the state,
// never a reason to read past its end.
template <typename T>
std::size_t checkedCount(const std::vector<T>& list, std::int32_t count, const char* name) {
    // Entry 0 is the placeholder, so a count must stay below the vector size. For a vector of 5
    // entries, a count of 4 passes and a count of 5 throws. A negative count also throws.
    if (count < 0 || static_cast<std::size_t>(count) >= list.size())
        throw SaveWriteError(QStringLiteral("%1: количество %2 не помещается в список из %3 элементов")
                                 .arg(QLatin1String(name))
                                 .arg(count)
                                 .arg(list.size()));
    return static_cast<std::size_t>(count);
}

// A cached list position that points past its list holds nothing; it is written as 0, so the
// file never carries an index the reader must refuse.
std::int32_t indexOrZero(std::int32_t index, std::int32_t count) {
    // Index 0 is the placeholder and stands for "none", so 0..count are the valid positions. With
    // a count of 3, an index of 5 or -1 is written as 0.
    return index >= 0 && index <= count ? index : 0;
}

// The count goes through FieldWriter::scaled, so it is multiplied by SaveScale: a count of 3
// becomes "21". A count too large for 32 bits after scaling is a SaveWriteError. The record has a
// single field, so no "#" appears.
QString scaledCount(std::int32_t count, const char* what) {
    FieldWriter w(QString::fromLatin1(what));
    w.scaled(count, "count");
    return w.record();
}

// A whole number kept in a Double field of the record (Experience, NextLevelExperience).
QString wholeDoubleText(std::int64_t v, const char* field) {
    // Beyond 2^53 a Double no longer holds every whole number, and the reader compares exactly.
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    // 2^53 is 9007199254740992. ParsePlayerRecord refuses a value beyond it, so refusing here
    // keeps the writer from making a file its reader would reject.
    if (v > kExact || v < -kExact)
        throw SaveWriteError(QStringLiteral("var.sav: значение %1 = %2 слишком велико для сохранения").arg(QLatin1String(field)).arg(v));
    return QString::number(v);
}

// The field order here must match the numbering in ParsePlayerRecord, 1 to 71. Fields 1 and 2 are
// the same Money at two scales; LoadGame stops loading when the two read back unequal.
QString buildPlayer(const sw::GameState& g) {
    FieldWriter w(QStringLiteral("var.sav"));
    w.raw(MoneyText(g.Money, MoneyScaleA)).raw(MoneyText(g.Money, MoneyScaleB));
    w.scaled(g.GameHour, "GameHour").scaled(g.GameMinute, "GameMinute");
    w.text(g.WeekDayName, "WeekDayName").flag(g.HasLandingNet).text(g.MapFolder, "MapFolder");
    w.scaled(indexOrZero(g.CurPrikormkaMix, g.PrikormkaMixCount), "CurPrikormkaMix");
    w.scaled(indexOrZero(g.CurEchoSounder, g.EchoSounderCount), "CurEchoSounder");
    w.flag(g.HasNewspaper).text(g.NewspaperDay, "NewspaperDay").text(g.TournamentDay, "TournamentDay");
    w.text(g.TournamentName, "TournamentName").whole(g.ReservedSaveNumber).text(g.TournamentBase, "TournamentBase");
    // The product is formed in 64 bits and checked before it is written as plain text. For
    // example, Level 5 gives 65, and the reader divides field 16 by LevelScale to get back 5.
    const std::int64_t level = static_cast<std::int64_t>(g.Level) * LevelScale;
    if (level < INT32_MIN || level > INT32_MAX)
        throw SaveWriteError(QStringLiteral("var.sav: разряд %1 слишком велик для сохранения").arg(g.Level));
    // Field 17, LevelCheck, is written unscaled. The reader divides it by LevelCheckFactor and
    // multiplies back with half-to-even rounding.
    w.whole(level).whole(g.LevelCheck);
    // Field 18 is Experience and field 19 its check text. LoadGame parses field 19 reversed and
    // compares it with field 18, so the two must agree in the state being saved.
    w.raw(wholeDoubleText(g.Experience, "Experience")).text(g.ExperienceCheck, "ExperienceCheck");
    const QString next = wholeDoubleText(g.NextLevelExperience, "NextLevelExperience");
    // Fields 20 and 21 carry the same text. The reader keeps field 20 and only checks the form of
    // field 21.
    w.raw(next).raw(next);
    // Places 1 to 3 are written with five fields each, filling fields 22 to 36. Entry 0 of
    // TournamentPrizes is not written.
    for (int place = 1; place <= 3; ++place) {
        const sw::TournamentPrize& p = g.TournamentPrizes[static_cast<std::size_t>(place)];
        w.text(p.ItemName, "TournamentPrizes.ItemName").text(p.ItemType, "TournamentPrizes.ItemType");
        w.text(p.ItemName2, "TournamentPrizes.ItemName2");
        w.scaled(p.ItemValue, "TournamentPrizes.ItemValue").scaled(p.PrizeMoney, "TournamentPrizes.PrizeMoney");
    }
    w.flag(g.HasExplosive).text(g.ExplosiveSize, "ExplosiveSize").text(g.TicketStatus, "TicketStatus");
    // The spare flag keeps the rare-species licence (older saves hold "false" there).
    w.flag(g.HasRareLicence).scaled(0, "reserved");
    // Field 42, the program's major.minor version, is written and never read back.
    w.raw(QStringLiteral("%1.%2").arg(SW_VERSION_MAJOR).arg(SW_VERSION_MINOR));
    w.flag(g.HasShovel).scaled(g.StayHoursLeft, "StayHoursLeft").scaled(g.Satiety, "Satiety");
    w.scaled(g.Alcohol, "Alcohol").flag(g.HasSmokehouse).text(g.CarClass, "CarClass");
    w.scaled(g.TripOfferPrice, "TripOfferPrice").scaled(g.TripOfferDays, "TripOfferDays");
    w.text(g.TripOfferBase, "TripOfferBase").text(g.TripOfferTransport, "TripOfferTransport");
    w.text(g.TripOfferText, "TripOfferText");
    w.scaled(g.TotalFishCaught, "TotalFishCaught").scaled(g.TournamentCount, "TournamentCount");
    w.text(g.TournamentHistory, "TournamentHistory");
    for (int k = 1; k <= 3; ++k) w.scaled(g.LicenceHours[static_cast<std::size_t>(k)], "LicenceHours");
    w.text(g.ClubName, "ClubName").scaled(g.ClubLevel, "ClubLevel").scaled(g.ClubValue, "ClubValue");
    w.scaled(g.ClubShopDiscount, "ClubShopDiscount").scaled(g.ClubTripDiscount, "ClubTripDiscount");
    w.text(g.ClubKey, "ClubKey").scaled(g.TournamentWins, "TournamentWins").scaled(g.WebLevel, "WebLevel");
    // Field 68. LoadGame ends the program when this field differs from kTrailer.
    w.raw(kTrailer);
    // Fields 69 and 70 are computed from the profile name and the experience check text. The
    // reader recomputes them from the profile being entered, so a var.sav taken from another
    // profile fails.
    w.whole(FirstCheckValue(g.ProfileName, g.ExperienceCheck));
    w.whole(SecondCheckValue(g.ProfileName, g.ExperienceCheck));
    w.text(g.ProfileName, "ProfileName");
    return w.record();
}

// The keepnet's count is plain decimal, not scaled. This matches SplitList being called with
// scaledCount false in ParseKeepnet.
QString buildKeepnet(const sw::GameState& g) {
    const std::size_t n = checkedCount(g.UlovFish, g.UlovCount, "UlovFish");
    // This empty part becomes the one leading part that ParseKeepnet tells SplitList to expect.
    QStringList parts{QString()};  // the reserved part
    for (std::size_t k = 1; k <= n; ++k) {
        const HookedFish& f = g.UlovFish[k];
        FieldWriter w(QStringLiteral("fsh.sav"));
        w.scaled(f.Accuratnost, "Accuracy").whole(f.Power).text(f.SpeciesName, "SpeciesName");
        // The row shows its weight and unit joined; the file keeps the blank between them.
        w.text(sw::WrittenText(f.Name), "Caption").whole(f.ExpPoints).whole(f.ExpRate);
        w.whole(f.Cena).whole(f.Stavka);
        w.whole(f.Spare).whole(f.Serial).whole(f.Status).text(f.SpeciesSysName, "SpeciesSysName");
        w.whole(f.ProcOcenka).whole(f.Weight).whole(f.WeightCheck).text(f.BaitSysName, "BaitSysName");
        // SpeciesName fills fields 2, 17 and 18, making 22 fields in all; ParseKeepnet reads all
        // three into the same member.
        w.text(f.Base, "CatchBase").text(f.SpeciesName, "SpeciesName").text(f.SpeciesName, "SpeciesName");
        w.text(f.CatchDate, "CatchDate").text(f.Profile, "CatchProfile").text(f.Location, "CatchLocation");
        parts << w.record();
    }
    return JoinList(QString::number(g.UlovCount), parts);
}

// Each rod is 19 fields. The four list positions are clamped with indexOrZero, so checkIndexes in
// LoadGame never meets an index past its list in a file this writer made.
QString buildRods(const sw::GameState& g) {
    const std::size_t n = checkedCount(g.Spins, g.SpinCount, "Spins");
    QStringList parts;
    for (std::size_t k = 1; k <= n; ++k) {
        const ClassSpin& r = g.Spins[k];
        FieldWriter w(QStringLiteral("spn.sav"));
        w.scaled(r.GlubinaNasadki, "GlubinaNasadki");
        // The order is hook, reel, line, bait; ParseRods reads positions 1 to 4 in the same order.
        w.scaled(indexOrZero(r.IndexHook, g.HookCount), "IndexHook");
        w.scaled(indexOrZero(r.IndexKat, g.ReelCount), "IndexKat");
        w.scaled(indexOrZero(r.IndexLeska, g.LineCount), "IndexLeska");
        w.scaled(indexOrZero(r.IndexProfit, g.ProfitCount), "IndexProfit");
        // SpeenBroken fills fields 6 and 8 around SpeenReset. These are written as "True"/"False",
        // unlike the player record's lower-case flags.
        w.scaled(r.SpCurSpeed, "SpCurSpeed").word(r.SpeenBroken).word(r.SpeenReset).word(r.SpeenBroken);
        w.whole(r.SpHook).word(r.SpInWater).whole(r.SpKatushka).whole(r.SpLeska).text(r.SpName, "SpName");
        w.whole(r.SpProfit).whole(r.SpSN);
        // SpWeight fills fields 16, 17 and 18. The reader takes 16 and then 17, and never reads
        // 18.
        w.scaled(r.SpWeight, "SpWeight").scaled(r.SpWeight, "SpWeight").scaled(r.SpWeight, "SpWeight");
        parts << w.record();
    }
    return JoinList(scaledCount(g.SpinCount, "spn.sav"), parts);
}

// One list file in the common form, each entry built by `record`.
template <typename T, typename F>
QString buildList(const std::vector<T>& list, std::int32_t count, const char* file, F record) {
    // The count is validated before any record is built, so a count that does not fit its list
    // never reads past the vector.
    const std::size_t n = checkedCount(list, count, file);
    QStringList parts;
    for (std::size_t k = 1; k <= n; ++k) {
        FieldWriter w(QString::fromLatin1(file));
        // The callback writes the fields in the order that the matching Parse function reads them.
        record(w, list[k]);
        parts << w.record();
    }
    return JoinList(scaledCount(count, file), parts);
}

// Each echo sounder name is a one-field record. After the records comes one extra part that
// SplitList, with trailing set to 1, expects on reading.
QString buildEcho(const sw::GameState& g) {
    const std::size_t n = checkedCount(g.EchoSounders, g.EchoSounderCount, "ech.sav");
    QStringList parts;
    for (std::size_t k = 1; k <= n; ++k) {
        FieldWriter w(QStringLiteral("ech.sav"));
        w.text(g.EchoSounders[k], "EchoSounders");
        parts << w.record();
    }
    // With no sounders, the extra part is the empty text, so the number of parts still matches the
    // form.
    parts << (n > 0 ? parts.last() : QString());  // the last name once more
    return JoinList(scaledCount(g.EchoSounderCount, "ech.sav"), parts);
}

// ---------------------------------------------------------------------------------------

bool skipped(const QString& text) { return text.isEmpty() || text == u"0"; }

// Reads the records of a skippable list file into entries 1..count.
template <typename T, typename F>
std::optional<std::vector<T>> parseList(const QString& text, const char* file, int fields, F read) {
    // Empty text, or exactly "0", means the file holds nothing. The nullopt lets LoadGame keep the
    // start-up list and its count unchanged.
    if (skipped(text)) return std::nullopt;
    const QString name = QString::fromLatin1(file);
    // The count is scaled, and there are no parts before or after the records.
    const ListParts parts = SplitList(name, text, true, 0, 0);
    // Entry 0 is the placeholder, so record k lands at index k.
    std::vector<T> out(1);
    out.reserve(static_cast<std::size_t>(parts.count) + 1);
    for (int k = 0; k < parts.count; ++k) {
        // Records are numbered from 1 in errors. Field positions inside a record count from 0
        // here, unlike in the player record.
        const FieldReader r(name, parts.records.at(k), fields, k + 1);
        out.push_back(read(r));
    }
    return out;
}

}  // namespace

// A number outside 0..SaveFileCount-1 gives the empty text, which matches no file name when
// notWritten looks one up.
QString SaveFileName(int file) {
    return file >= 0 && file < SaveFileCount ? QString::fromLatin1(kFileNames[file]) : QString();
}

// Every text is built before SaveLoadGame writes anything. A SaveWriteError from any builder
// therefore leaves the previous save untouched.
std::array<QString, 14> BuildSaveTexts(const sw::GameState& g) {
    std::array<QString, 14> t;
    t[VarSav] = buildPlayer(g);
    t[FshSav] = buildKeepnet(g);
    t[SpnSav] = buildRods(g);
    t[HooSav] = buildList(g.Hooks, g.HookCount, "hoo.sav", [](FieldWriter& w, const sw::OwnedHook& h) {
        w.scaled(h.Price, "Price").text(h.Name, "Name").scaled(h.Quality, "Quality");
        w.scaled(h.Pieces, "Pieces").whole(h.SerialNumber).whole(h.SerialNumber);
    });
    t[LskSav] = buildList(g.Lines, g.LineCount, "lsk.sav", [](FieldWriter& w, const sw::OwnedLine& l) {
        w.scaled(l.Price, "Price").scaled(l.Length, "Length").whole(l.SerialNumber);
        w.scaled(l.Strength, "Strength").scaled(l.Strength, "Strength");
    });
    t[PrfSav] = buildList(g.Profits, g.ProfitCount, "prf.sav", [](FieldWriter& w, const ClassProfit& p) {
        w.scaled(p.ProfitCena, "ProfitCena").text(p.ProfitFishName, "ProfitFishName");
        w.text(p.ProfitImya, "ProfitImya").scaled(p.ProfitKolvo, "ProfitKolvo");
        w.scaled(p.ProfitQuality, "ProfitQuality").text(p.ProfitSize, "ProfitSize").whole(p.ProfitSN);
        w.text(p.ProfitSubType, "ProfitSubType").text(p.ProfitSysName, "ProfitSysName");
        w.text(p.ProfitType, "ProfitType").text(p.ProfitType, "ProfitType");
    });
    t[AksSav] = buildList(g.Reels, g.ReelCount, "aks.sav", [](FieldWriter& w, const sw::OwnedReel& r) {
        w.scaled(r.Price, "Price").text(r.Name, "Name").scaled(r.Quality, "Quality");
        w.scaled(r.ShownValue, "ShownValue").whole(r.SerialNumber).scaled(r.SpeedSetting, "SpeedSetting");
        w.scaled(r.SpareValue, "SpareValue").scaled(r.Resource, "Resource").scaled(r.Resource, "Resource");
    });
    t[AlcSav] = buildList(g.DrinkStock, g.DrinkStockCount, "alc.sav", [](FieldWriter& w, const sw::DrinkItem& d) {
        w.scaled(d.Price, "Price").text(d.Name, "Name").text(d.Picture, "Picture");
        w.scaled(d.Strength, "Strength").scaled(d.Portions, "Portions").scaled(d.Portions, "Portions");
    });
    t[NdvSav] = buildList(g.Houses, g.HouseCount, "ndv.sav", [](FieldWriter& w, const sw::OwnedHouse& h) {
        w.scaled(h.Price, "Price").text(h.Name, "Name").text(h.SysName, "SysName").text(h.SysName, "SysName");
    });
    t[EatSav] = buildList(g.FoodStock, g.FoodStockCount, "eat.sav", [](FieldWriter& w, const sw::FoodItem& f) {
        w.scaled(f.Price, "Price").text(f.Name, "Name").text(f.Picture, "Picture");
        w.scaled(f.Satiety, "Satiety").scaled(f.Portions, "Portions");
        w.scaled(f.ExtraValue, "ExtraValue").scaled(f.ExtraValue, "ExtraValue");
    });
    t[PrkSav] = buildList(g.PrikormkaBases, g.PrikormkaBaseCount, "prk.sav",
                          [](FieldWriter& w, const sw::OwnedPrikormka& p) {
                              w.scaled(p.Price, "Price").text(p.Name, "Name");
                              w.text(p.SysName, "SysName").text(p.SysName, "SysName");
                          });
    t[AroSav] = buildList(g.Aromats, g.AromatCount, "aro.sav", [](FieldWriter& w, const sw::OwnedAromat& a) {
        w.scaled(a.Uses, "Uses").text(a.Name, "Name").text(a.Picture, "Picture").text(a.Picture, "Picture");
    });
    t[RprSav] = buildList(g.PrikormkaMixes, g.PrikormkaMixCount, "rpr.sav",
                          [](FieldWriter& w, const sw::PrikormkaMix& m) {
                              w.text(m.Name, "Name").text(m.Aromat, "Aromat").scaled(m.Portions, "Portions");
                              w.text(m.Korm, "Korm").text(m.Osnova, "Osnova").text(m.Osnova, "Osnova");
                          });
    t[EchSav] = buildEcho(g);
    return t;
}

// ---------------------------------------------------------------------------------------

PlayerRecord ParsePlayerRecord(const QString& text) {
    const QString file = QStringLiteral("var.sav");
    // Fields are numbered from 1 here, as the record's table numbers them.
    QList<QStringView> fields = QStringView(text).split(u'#');
    // The empty view at the front makes each field's index equal its number in the record's table.
    // This is why the expected count is kPlayerRecordFields + 1.
    fields.prepend(QStringView());
    const FieldReader r(file, fields, kPlayerRecordFields + 1, 1);
    PlayerRecord p;
    // Both scales are powers of two, so each division gives back exactly the Money the writer
    // multiplied.
    p.MoneyA = r.number(1) / MoneyScaleA;
    p.MoneyB = r.number(2) / MoneyScaleB;
    p.GameHour = r.scaledLenient(3);
    p.GameMinute = r.scaledLenient(4);
    p.WeekDayName = r.text(5);
    p.HasLandingNet = r.word(6);
    p.MapFolder = r.text(7);
    p.CurPrikormkaMix = r.scaledLenient(8);
    p.CurEchoSounder = r.scaledLenient(9);
    p.HasNewspaper = r.word(10);
    p.NewspaperDay = r.text(11);
    p.TournamentDay = r.text(12);
    p.TournamentName = r.text(13);
    p.ReservedSaveNumber = r.wholeLenient(14);
    p.TournamentBase = r.text(15);
    // This is field 16 divided back by LevelScale. LoadGame then requires LevelA to convert to a
    // whole number and to equal LevelB.
    p.LevelA = sw::Val(r.text(16)) / static_cast<double>(LevelScale);
    const double levelCheck = sw::Val(r.text(17));
    // The bound is just below 2^53 (about 9.007e15), where a Double still holds every whole
    // number. NaN, infinity and larger values are refused before any arithmetic.
    if (!std::isfinite(levelCheck) || std::fabs(levelCheck) > 9.0e15)
        throw SaveFormatError(file, QStringLiteral("поле 17 вне допустимых пределов"));
    p.LevelB = levelCheck / static_cast<double>(sw::LevelCheckFactor);
    // LevelCheck is rebuilt from LevelB, not copied from the field. For example, a field of 10
    // with a factor of 4 gives LevelB 2.5 and LevelCheck 10.
    p.LevelCheck = sw::RoundHalfEven(p.LevelB * static_cast<double>(sw::LevelCheckFactor));
    p.Experience = r.number(18);
    p.ExperienceCheck = r.text(19);
    // Field 19 is reversed as text and then parsed. A text that is not a finite number after
    // reversal is a format error, and LoadGame compares the result with Experience.
    const auto reversed = sw::ToNumber(GameFunc::ReverseText(p.ExperienceCheck));
    if (!reversed || !std::isfinite(*reversed))
        throw SaveFormatError(file, QStringLiteral("поле 19 не перевёрнутое число"));
    p.ExperienceReversed = *reversed;
    p.NextLevelExperience = r.number(20);
    // Both are whole numbers in the game state; a Double holds every whole number up to 2^53.
    for (const double v : {p.Experience, p.NextLevelExperience})
        if (v != std::floor(v) || std::fabs(v) > 9007199254740992.0)
            throw SaveFormatError(file, QStringLiteral("опыт должен быть целым числом"));
    // A field that is not a number still fails the load, even though its value is dropped.
    r.number(21);  // read like field 20, never used
    for (int place = 1; place <= 3; ++place) {
        // Place 1 reads fields 22 to 26, place 2 reads 27 to 31, and place 3 reads 32 to 36, in
        // the writer's order.
        const int f = 22 + (place - 1) * 5;
        sw::TournamentPrize& prize = p.TournamentPrizes[static_cast<std::size_t>(place)];
        prize.ItemName = r.text(f);
        prize.ItemType = r.text(f + 1);
        prize.ItemName2 = r.text(f + 2);
        prize.ItemValue = r.scaledLenient(f + 3);
        prize.PrizeMoney = r.scaledLenient(f + 4);
    }
    p.HasExplosive = r.word(37);
    p.ExplosiveSize = r.text(38);
    p.TicketStatus = r.text(39);
    p.HasRareLicence = r.word(40);
    // Fields 41 and 42 are written and never read.
    p.HasShovel = r.word(43);
    p.StayHoursLeft = r.scaledLenient(44);
    p.Satiety = r.scaledLenient(45);
    p.Alcohol = r.scaledLenient(46);
    p.HasSmokehouse = r.word(47);
    p.CarClass = r.text(48);
    p.TripOfferPrice = r.scaledLenient(49);
    p.TripOfferDays = r.scaledLenient(50);
    p.TripOfferBase = r.text(51);
    p.TripOfferTransport = r.text(52);
    p.TripOfferText = r.text(53);
    p.TotalFishCaught = r.scaledLenient(54);
    p.TournamentCount = r.scaledLenient(55);
    p.TournamentHistory = r.text(56);
    // Fields 57, 58 and 59 go into LicenceHours[1..3].
    for (int k = 1; k <= 3; ++k) p.LicenceHours[static_cast<std::size_t>(k)] = r.scaledLenient(56 + k);
    p.ClubName = r.text(60);
    p.ClubLevel = r.scaledLenient(61);
    p.ClubValue = r.scaledLenient(62);
    p.ClubShopDiscount = r.scaledLenient(63);
    p.ClubTripDiscount = r.scaledLenient(64);
    p.ClubKey = r.text(65);
    p.TournamentWins = r.scaledLenient(66);
    p.WebLevel = r.scaledLenient(67);
    // LoadGame compares this field with kTrailer, and fields 69 and 70 with checks it recomputes.
    p.Version = r.text(68);
    p.FirstCheck = r.number(69);
    p.SecondCheck = r.number(70);
    p.ProfileName = r.text(71);
    return p;
}

// Unlike the other lists, this file is never skipped, whatever its text. The count is plain, and
// one leading part comes before the records.
std::vector<HookedFish> ParseKeepnet(const QString& text) {
    const QString file = QStringLiteral("fsh.sav");
    const ListParts parts = SplitList(file, text, false, 1, 0);
    std::vector<HookedFish> out(1);
    out.reserve(static_cast<std::size_t>(parts.count) + 1);
    for (int k = 0; k < parts.count; ++k) {
        const FieldReader r(file, parts.records.at(k), 22, k + 1);
        HookedFish f;
        f.Accuratnost = r.scaledStrict(0);
        f.Power = r.wholeStrict(1);
        f.SpeciesName = r.text(2);
        // The file keeps the plain blank between the weight and its unit; the row is drawn as
        // one caught in play, which never parts them.
        f.Name = sw::JoinTrailingUnit(r.text(3));
        f.ExpPoints = r.wholeStrict(4);
        f.ExpRate = r.wholeStrict(5);
        f.Cena = r.wholeStrict(6);
        f.Stavka = r.wholeStrict(7);
        f.Spare = r.wholeStrict(8);
        f.Serial = r.wholeStrict(9);
        f.Status = r.wholeStrict(10);
        f.SpeciesSysName = r.text(11);
        f.ProcOcenka = r.wholeStrict(12);
        f.Weight = r.wholeStrict(13);
        f.WeightCheck = r.wholeStrict(14);
        f.BaitSysName = r.text(15);
        f.Base = r.text(16);
        f.SpeciesName = r.text(17);
        // Fields 2, 17 and 18 all hold the species name. Each must read as text, and the last one
        // read is kept.
        f.SpeciesName = r.text(18);
        f.CatchDate = r.text(19);
        f.Profile = r.text(20);
        f.Location = r.text(21);
        out.push_back(std::move(f));
    }
    return out;
}

// This file is not skippable either. Its count is scaled, and each rod must have exactly 19
// fields.
std::vector<ClassSpin> ParseRods(const QString& text) {
    const QString file = QStringLiteral("spn.sav");
    const ListParts parts = SplitList(file, text, true, 0, 0);
    std::vector<ClassSpin> out(1);
    out.reserve(static_cast<std::size_t>(parts.count) + 1);
    for (int k = 0; k < parts.count; ++k) {
        const FieldReader r(file, parts.records.at(k), 19, k + 1);
        ClassSpin s;
        s.GlubinaNasadki = r.scaledStrict(0);
        s.IndexHook = r.scaledStrict(1);
        s.IndexKat = r.scaledStrict(2);
        s.IndexLeska = r.scaledStrict(3);
        s.IndexProfit = r.scaledStrict(4);
        s.SpCurSpeed = r.scaledStrict(5);
        s.SpeenBroken = r.word(6);
        s.SpeenReset = r.word(7);
        // The later read of the same flag wins. Field 6 only has to read as "true" or "false".
        s.SpeenBroken = r.word(8);
        s.SpHook = r.wholeStrict(9);
        s.SpInWater = r.word(10);
        s.SpKatushka = r.wholeStrict(11);
        s.SpLeska = r.wholeStrict(12);
        s.SpName = r.text(13);
        s.SpProfit = r.wholeStrict(14);
        s.SpSN = r.wholeStrict(15);
        s.SpWeight = r.scaledStrict(16);
        // Field 17 overwrites field 16.
        s.SpWeight = r.scaledStrict(17);
        // Field 19 is a third copy of the load rating that is never read.
        out.push_back(std::move(s));
    }
    return out;
}

std::optional<std::vector<sw::OwnedHook>> ParseHooks(const QString& text) {
    return parseList<sw::OwnedHook>(text, "hoo.sav", 6, [](const FieldReader& r) {
        sw::OwnedHook h;
        h.Price = r.scaledStrict(0);
        h.Name = r.text(1);
        h.Quality = r.scaledStrict(2);
        h.Pieces = r.scaledStrict(3);
        h.SerialNumber = r.wholeStrict(4);
        // Field 4 must pass the strict reading. The value kept is the lenient reading of field 5.
        h.SerialNumber = r.wholeLenient(5);
        return h;
    });
}

std::optional<std::vector<sw::OwnedLine>> ParseLines(const QString& text) {
    return parseList<sw::OwnedLine>(text, "lsk.sav", 5, [](const FieldReader& r) {
        sw::OwnedLine l;
        l.Price = r.scaledStrict(0);
        l.Length = r.scaledStrict(1);
        l.SerialNumber = r.wholeStrict(2);
        // Five fields must be present even though the last one is not read.
        l.Strength = r.scaledStrict(3);
        // Field 4, the strength's copy, is not read.
        return l;
    });
}

std::optional<std::vector<ClassProfit>> ParseProfits(const QString& text) {
    return parseList<ClassProfit>(text, "prf.sav", 11, [](const FieldReader& r) {
        ClassProfit p;
        p.ProfitCena = r.scaledStrict(0);
        p.ProfitFishName = r.text(1);
        p.ProfitImya = r.text(2);
        p.ProfitKolvo = r.scaledStrict(3);
        p.ProfitQuality = r.scaledStrict(4);
        p.ProfitSize = r.text(5);
        p.ProfitSN = r.wholeStrict(6);
        p.ProfitSubType = r.text(7);
        p.ProfitSysName = r.text(8);
        p.ProfitType = r.text(9);
        // Both fields must be present, and field 10 is the value kept.
        p.ProfitType = r.text(10);
        return p;
    });
}

std::optional<std::vector<sw::OwnedReel>> ParseReels(const QString& text) {
    return parseList<sw::OwnedReel>(text, "aks.sav", 9, [](const FieldReader& r) {
        sw::OwnedReel k;
        k.Price = r.scaledStrict(0);
        k.Name = r.text(1);
        k.Quality = r.scaledStrict(2);
        k.ShownValue = r.scaledStrict(3);
        k.SerialNumber = r.wholeStrict(4);
        k.SpeedSetting = r.scaledStrict(5);
        k.SpareValue = r.scaledStrict(6);
        k.Resource = r.scaledStrict(7);
        // The kept value is the lenient reading of field 8. Field 7 must still pass the strict
        // reading.
        k.Resource = r.scaledLenient(8);
        return k;
    });
}

std::optional<std::vector<sw::DrinkItem>> ParseDrinks(const QString& text) {
    return parseList<sw::DrinkItem>(text, "alc.sav", 6, [](const FieldReader& r) {
        sw::DrinkItem d;
        d.Price = r.scaledStrict(0);
        d.Name = r.text(1);
        d.Picture = r.text(2);
        d.Strength = r.scaledStrict(3);
        d.Portions = r.scaledStrict(4);
        // Field 4 must pass the strict reading. Field 5, read leniently, is what is stored.
        d.Portions = r.scaledLenient(5);
        return d;
    });
}

std::optional<std::vector<sw::OwnedHouse>> ParseHouses(const QString& text) {
    return parseList<sw::OwnedHouse>(text, "ndv.sav", 4, [](const FieldReader& r) {
        sw::OwnedHouse h;
        h.Price = r.scaledStrict(0);
        h.Name = r.text(1);
        h.SysName = r.text(2);
        // Field 3 replaces field 2.
        h.SysName = r.text(3);
        return h;
    });
}

std::optional<std::vector<sw::FoodItem>> ParseFood(const QString& text) {
    return parseList<sw::FoodItem>(text, "eat.sav", 7, [](const FieldReader& r) {
        sw::FoodItem f;
        f.Price = r.scaledStrict(0);
        f.Name = r.text(1);
        f.Picture = r.text(2);
        f.Satiety = r.scaledStrict(3);
        f.Portions = r.scaledStrict(4);
        f.ExtraValue = r.scaledStrict(5);
        // Field 6 replaces field 5, as with the other duplicated numbers.
        f.ExtraValue = r.scaledLenient(6);
        return f;
    });
}

std::optional<std::vector<sw::OwnedPrikormka>> ParsePrikormkaBases(const QString& text) {
    return parseList<sw::OwnedPrikormka>(text, "prk.sav", 4, [](const FieldReader& r) {
        sw::OwnedPrikormka p;
        p.Price = r.scaledStrict(0);
        p.Name = r.text(1);
        p.SysName = r.text(2);
        p.SysName = r.text(3);
        return p;
    });
}

std::optional<std::vector<sw::OwnedAromat>> ParseAromats(const QString& text) {
    return parseList<sw::OwnedAromat>(text, "aro.sav", 4, [](const FieldReader& r) {
        // Field 0 is the number of uses, and the two picture fields repeat each other.
        sw::OwnedAromat a;  // the price is not saved: 0
        a.Uses = r.scaledStrict(0);
        a.Name = r.text(1);
        a.Picture = r.text(2);
        a.Picture = r.text(3);
        return a;
    });
}

std::optional<std::vector<sw::PrikormkaMix>> ParseMixes(const QString& text) {
    return parseList<sw::PrikormkaMix>(text, "rpr.sav", 6, [](const FieldReader& r) {
        sw::PrikormkaMix m;
        m.Name = r.text(0);
        m.Aromat = r.text(1);
        m.Portions = r.scaledStrict(2);
        m.Korm = r.text(3);
        m.Osnova = r.text(4);
        // Field 5 replaces field 4.
        m.Osnova = r.text(5);
        return m;
    });
}

// The repeated name after the records is the one trailing part given to SplitList. It is checked
// for presence and never added to the list.
std::optional<std::vector<QString>> ParseEchoSounders(const QString& text) {
    if (skipped(text)) return std::nullopt;
    const ListParts parts = SplitList(QStringLiteral("ech.sav"), text, true, 0, 1);
    std::vector<QString> out(1);
    out.reserve(static_cast<std::size_t>(parts.count) + 1);
    // A name is the part up to its first "#".
    for (QStringView p : parts.records) out.push_back(p.left(p.indexOf(u'#')).toString());
    return out;
}

}  // namespace SaveLoadGame
