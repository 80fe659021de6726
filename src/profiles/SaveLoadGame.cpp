#include "profiles/SaveLoadGame.h"

#include <QFileInfo>
#include <cmath>

#include "data/ClassMap.h"
#include "data/GameFunc.h"
#include "data/Security.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/FileAccess.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "platform/UiPort.h"
#include "profiles/Log.h"
#include "profiles/Profiles.h"
#include "profiles/SaveFiles.h"
#include "profiles/SaveFormat.h"
#include "profiles/SaveRecords.h"
#include "profiles/SecretStore.h"
#include "state/GameState.h"

namespace SaveLoadGame {
namespace {

// A save file is a few hundred kilobytes; anything far larger is not one of ours and is not
// read into memory.
constexpr qint64 kMaxSaveFileBytes = 64 * 1024 * 1024;

const QString kSaveFailedTitle = QStringLiteral("Сохранение");

bool& saving() {
    static bool s = false;
    return s;
}

struct SavingGuard {
    SavingGuard() { saving() = true; }
    ~SavingGuard() { saving() = false; }
};

// What the player is told of a save that failed.
QString notSaved(const QString& cause, bool previousKept = true) {
    return QStringLiteral("Игра не сохранена: %1.%2")
        .arg(cause, previousKept ? QStringLiteral(" Прежнее сохранение не изменено.") : QString());
}

// What a failed write of the set tells the player: the .sav file he knows by name, or the save
// as a whole when the write failed at the staging folder or its marker, which are the save's own.
QString notWritten(const sw::DataError& e) {
    const QString name = QFileInfo(e.file()).fileName();
    for (int i = 0; i < SaveFileCount; ++i)
        if (name == SaveFileName(i)) return QStringLiteral("файл %1 не записан (%2)").arg(name, e.cause());
    return QStringLiteral("файлы сохранения не записаны до конца (%1)").arg(e.cause());
}

void badSaveBox() { sw::ui().messageBox(kBadSaveFile, QString(), sw::MsgButtons::Ok); }

QString fileIn(const QString& folder, int file) { return folder + u'/' + SaveFileName(file); }

// A missing file reads as the empty text; a link is never read.
QString readContainer(const QString& folder, int file) {
    const QString path = fileIn(folder, file);
    const sw::ReadOutcome read = sw::readOwnFile(path, kMaxSaveFileBytes);
    if (read.status == sw::ReadOutcome::Refused) throw SaveFormatError(SaveFileName(file), read.reason);
    return Security::DigitFileText(path, read.bytes);
}

// Everything of a save that is read after the player record.
struct SavedLists {
    std::vector<HookedFish> ulov;
    std::vector<ClassSpin> spins;
    std::optional<std::vector<sw::OwnedHook>> hooks;
    std::optional<std::vector<sw::OwnedLine>> lines;
    std::optional<std::vector<ClassProfit>> profits;
    std::optional<std::vector<sw::OwnedReel>> reels;
    std::optional<std::vector<sw::DrinkItem>> drinks;
    std::optional<std::vector<sw::OwnedHouse>> houses;
    std::optional<std::vector<sw::FoodItem>> food;
    std::optional<std::vector<sw::OwnedPrikormka>> bases;
    std::optional<std::vector<sw::OwnedAromat>> aromats;
    std::optional<std::vector<sw::PrikormkaMix>> mixes;
    std::optional<std::vector<QString>> echo;
};

SavedLists readLists(const QString& folder) {
    SavedLists l;
    l.ulov = ParseKeepnet(readContainer(folder, FshSav));
    l.spins = ParseRods(readContainer(folder, SpnSav));
    l.hooks = ParseHooks(readContainer(folder, HooSav));
    l.lines = ParseLines(readContainer(folder, LskSav));
    l.profits = ParseProfits(readContainer(folder, PrfSav));
    l.reels = ParseReels(readContainer(folder, AksSav));
    l.drinks = ParseDrinks(readContainer(folder, AlcSav));
    l.houses = ParseHouses(readContainer(folder, NdvSav));
    l.food = ParseFood(readContainer(folder, EatSav));
    l.bases = ParsePrikormkaBases(readContainer(folder, PrkSav));
    l.aromats = ParseAromats(readContainer(folder, AroSav));
    l.mixes = ParseMixes(readContainer(folder, RprSav));
    l.echo = ParseEchoSounders(readContainer(folder, EchSav));
    return l;
}

template <typename T>
std::int32_t countOf(const std::optional<std::vector<T>>& loaded, std::int32_t current) {
    return loaded ? static_cast<std::int32_t>(loaded->size()) - 1 : current;
}

void checkIndex(std::int32_t index, std::int32_t count, const QString& file, const QString& what) {
    if (index < 0 || index > count)
        throw SaveFormatError(file, QStringLiteral("%1 %2 указывает за пределы списка из %3").arg(what).arg(index).arg(count));
}

// The positions the player record and the rods hold must name entries of the lists the same
// save holds (or of the start-up lists where a list file was skipped).
void checkIndexes(const PlayerRecord& p, const SavedLists& l, const sw::GameState& g) {
    const std::int32_t hooks = countOf(l.hooks, g.HookCount);
    const std::int32_t lines = countOf(l.lines, g.LineCount);
    const std::int32_t profits = countOf(l.profits, g.ProfitCount);
    const std::int32_t reels = countOf(l.reels, g.ReelCount);
    for (std::size_t k = 1; k < l.spins.size(); ++k) {
        const ClassSpin& r = l.spins[k];
        const QString file = QStringLiteral("spn.sav, rod %1").arg(k);
        checkIndex(r.IndexHook, hooks, file, QStringLiteral("IndexHook"));
        checkIndex(r.IndexLeska, lines, file, QStringLiteral("IndexLeska"));
        checkIndex(r.IndexProfit, profits, file, QStringLiteral("IndexProfit"));
        checkIndex(r.IndexKat, reels, file, QStringLiteral("IndexKat"));
    }
    checkIndex(p.CurEchoSounder, countOf(l.echo, g.EchoSounderCount), QStringLiteral("var.sav"),
               QStringLiteral("CurEchoSounder"));
    checkIndex(p.CurPrikormkaMix, countOf(l.mixes, g.PrikormkaMixCount), QStringLiteral("var.sav"),
               QStringLiteral("CurPrikormkaMix"));
}

template <typename T>
void replaceList(std::vector<T>& list, std::int32_t& count, std::optional<std::vector<T>>&& loaded) {
    if (!loaded) return;
    count = static_cast<std::int32_t>(loaded->size()) - 1;
    list = std::move(*loaded);
}

// Fields 1 to 15 of the player record. The list positions are kept only where they name an
// entry of the lists as they stand (a load stopped here never reads the lists).
void storeFirstFields(const PlayerRecord& p, sw::GameState& g) {
    sw::setMoney(p.MoneyA);
    g.GameHour = p.GameHour;
    g.GameMinute = p.GameMinute;
    g.WeekDayName = p.WeekDayName;
    g.HasLandingNet = p.HasLandingNet;
    g.MapFolder = p.MapFolder;
    const auto within = [](std::int32_t index, std::int32_t count) { return index >= 0 && index <= count ? index : 0; };
    g.CurPrikormkaMix = within(p.CurPrikormkaMix, g.PrikormkaMixCount);
    g.CurEchoSounder = within(p.CurEchoSounder, g.EchoSounderCount);
    g.HasNewspaper = p.HasNewspaper;
    g.NewspaperDay = p.NewspaperDay;
    g.TournamentDay = p.TournamentDay;
    g.TournamentName = p.TournamentName;
    g.ReservedSaveNumber = p.ReservedSaveNumber;
    g.TournamentBase = p.TournamentBase;
}

void storeLaterFields(const PlayerRecord& p, sw::GameState& g) {
    g.Experience = static_cast<std::int64_t>(p.Experience);
    g.NextLevelExperience = static_cast<std::int64_t>(p.NextLevelExperience);
    g.TournamentPrizes = p.TournamentPrizes;
    g.HasExplosive = p.HasExplosive;
    g.ExplosiveSize = p.ExplosiveSize;
    g.TicketStatus = p.TicketStatus;
    g.HasRareLicence = p.HasRareLicence;
    g.HasShovel = p.HasShovel;
    g.StayHoursLeft = p.StayHoursLeft;
    g.Satiety = p.Satiety;
    g.Alcohol = p.Alcohol;
    g.HasSmokehouse = p.HasSmokehouse;
    g.CarClass = p.CarClass;
    g.TripOfferPrice = p.TripOfferPrice;
    g.TripOfferDays = p.TripOfferDays;
    g.TripOfferBase = p.TripOfferBase;
    g.TripOfferTransport = p.TripOfferTransport;
    g.TripOfferText = p.TripOfferText;
    g.TotalFishCaught = p.TotalFishCaught;
    g.TournamentCount = p.TournamentCount;
    g.TournamentHistory = p.TournamentHistory;
    g.LicenceHours = p.LicenceHours;
    g.ClubName = p.ClubName;
    g.ClubLevel = p.ClubLevel;
    g.ClubValue = p.ClubValue;
    g.ClubShopDiscount = p.ClubShopDiscount;
    g.ClubTripDiscount = p.ClubTripDiscount;
    g.ClubKey = p.ClubKey;
    g.TournamentWins = p.TournamentWins;
    g.WebLevel = p.WebLevel;
}

void storeLists(SavedLists&& l, sw::GameState& g) {
    g.UlovCount = static_cast<std::int32_t>(l.ulov.size()) - 1;
    g.UlovFish = std::move(l.ulov);
    g.SpinCount = static_cast<std::int32_t>(l.spins.size()) - 1;
    g.Spins = std::move(l.spins);
    if (g.SpinCount > 0) g.CurSpin = g.SpinCount;
    replaceList(g.Hooks, g.HookCount, std::move(l.hooks));
    replaceList(g.Lines, g.LineCount, std::move(l.lines));
    replaceList(g.Profits, g.ProfitCount, std::move(l.profits));
    replaceList(g.Reels, g.ReelCount, std::move(l.reels));
    replaceList(g.DrinkStock, g.DrinkStockCount, std::move(l.drinks));
    replaceList(g.Houses, g.HouseCount, std::move(l.houses));
    replaceList(g.FoodStock, g.FoodStockCount, std::move(l.food));
    replaceList(g.PrikormkaBases, g.PrikormkaBaseCount, std::move(l.bases));
    replaceList(g.Aromats, g.AromatCount, std::move(l.aromats));
    replaceList(g.PrikormkaMixes, g.PrikormkaMixCount, std::move(l.mixes));
    replaceList(g.EchoSounders, g.EchoSounderCount, std::move(l.echo));
}

// The first line of an id.sav as an older save wrote it: the password in clear.
QString passwordOfOldSave(const QString& folder) {
    const sw::ReadOutcome read = sw::readOwnFile(fileIn(folder, IdSav), kMaxSaveFileBytes);
    if (read.status == sw::ReadOutcome::Refused)
        qCWarning(sw::lcProfiles, "id.sav of %s: %s", qUtf8Printable(folder), qUtf8Printable(read.reason));
    if (read.status != sw::ReadOutcome::Read) return {};
    const QString text = sw::cp1251::decode(read.bytes);
    const qsizetype end = text.indexOf(u'\n');
    QString line = end < 0 ? text : text.left(end);
    if (line.endsWith(u'\r')) line.chop(1);
    return line;
}

// The key of a secret that this run has read from the store or put there. Only such a secret
// can need forgetting, so a player who never typed a password never waits for the keyring.
QString& knownSecretKey() {
    static QString k;
    return k;
}

bool keepPassword(const QString& password) {
    const QString key = PasswordKey();
    if (password.isEmpty()) {
        if (knownSecretKey() != key) return true;
        if (!sw::secretStore().remove(key)) return false;
        knownSecretKey().clear();
        return true;
    }
    if (!sw::secretStore().write(key, password)) return false;
    knownSecretKey() = key;
    return true;
}

void loadPassword(const QString& folder, sw::GameState& g) {
    g.OnlinePassword.clear();
    try {
        if (const auto kept = sw::secretStore().read(PasswordKey())) {
            g.OnlinePassword = *kept;
            knownSecretKey() = PasswordKey();
            return;
        }
        // A save written before the password moved out of the profile still holds it; the
        // next save takes it into the secret store and empties the file.
        g.OnlinePassword = passwordOfOldSave(folder);
    } catch (const std::exception& e) {
        sw::logFault(sw::lcProfiles, "reading the online password", e);
        g.OnlinePassword.clear();
    }
}

LoadResult endProgram() {
    badSaveBox();
    sw::gs().SaveBlocked = true;
    return LoadResult::EndProgram;
}

// A link among the save's names: nothing is read through it, and the player is told which.
LoadResult refuseLinkedSave(const QString& why) {
    sw::ui().messageBox(QStringLiteral("Сохранённая игра профиля «%1» не прочитана: %2. Игра закрывается, файлы "
                                       "профиля не изменены.")
                            .arg(sw::gs().ProfileName, why),
                        kSaveFailedTitle, sw::MsgButtons::Ok);
    sw::gs().SaveBlocked = true;
    return LoadResult::EndProgram;
}

LoadResult stopLoading() {
    badSaveBox();
    sw::gs().SaveBlocked = true;
    return LoadResult::Stopped;
}

}  // namespace

QString ProfileFolder() {
    const QString& name = sw::gs().ProfileName;
    if (!sw::isPlainName(name) || Profiles::IsLinkedProfile(name)) return {};
    return sw::resolvePath(QStringLiteral("\\Users\\") + name);
}

QString PasswordKey() { return PasswordKeyFor(sw::gs().ProfileName); }

QString PasswordKeyFor(const QString& profile) {
    const QString folder =
        sw::isPlainName(profile) ? sw::resolvePath(QStringLiteral("\\Users\\") + profile) : QString();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return QStringLiteral("online password:") + (canonical.isEmpty() ? folder : canonical);
}

namespace {

// The save itself: false with what the player is to be told in `failure` (empty only when a
// save already runs further up this call).
bool writeGame(QString& failure) {
    auto& g = sw::gs();
    if (saving()) return false;  // a save already runs further up this call
    SavingGuard guard;
    const auto saveFailed = [&failure](const QString& cause, bool previousKept = true) {
        failure = notSaved(cause, previousKept);
        return false;
    };
    if (g.SaveBlocked)
        return saveFailed(QStringLiteral("сохранённая игра профиля не прочиталась целиком, и её файлы не "
                                         "перезаписываются"));
    if (Profiles::IsLinkedProfile(g.ProfileName)) return saveFailed(Profiles::LinkedProfileMessage(g.ProfileName));
    const QString folder = ProfileFolder();
    if (folder.isEmpty() || !IsSavableText(g.ProfileName) || !sw::cp1251::representable(g.ProfileName))
        return saveFailed(QStringLiteral("имя профиля не годится для файлов сохранения"));

    std::array<QString, 14> texts;
    try {
        texts = BuildSaveTexts(g);
    } catch (const SaveWriteError& e) {
        sw::logFault(sw::lcProfiles, "saving the game, its texts", e);
        return saveFailed(e.cause());
    }

    if (const QString link = SaveSetLink(folder); !link.isEmpty()) return saveFailed(link);
    if (!RecoverSaveSet(folder))
        return saveFailed(QStringLiteral("прерванное прежнее сохранение не удалось завершить"));
    // The password is kept first: it stands apart from the set of files, and a save that stops
    // after its files are in place must not lose the password typed last.
    const bool passwordKept = keepPassword(g.OnlinePassword);
    try {
        // The password never goes into the profile's files; id.sav stays empty.
        WriteSaveSet(folder, texts, QString());
    } catch (const std::exception& e) {
        sw::logFault(sw::lcProfiles, "saving the game, its files", e);
        DiscardIncompleteSave(folder);
        const bool kept = sw::entryKind(StagingFolder(folder)) == sw::EntryKind::Missing;
        const auto* written = dynamic_cast<const sw::DataError*>(&e);
        return saveFailed(written ? notWritten(*written) : QString::fromStdString(e.what()), kept);
    }

    if (!passwordKept) {
        failure = QStringLiteral("Игра сохранена, но пароль для сетевой игры сохранить не удалось.");
        return false;
    }
    return true;
}

}  // namespace

bool SaveGame(QString* failure) {
    QString why;
    if (writeGame(why)) return true;
    if (why.isEmpty()) return false;
    qCWarning(sw::lcProfiles).noquote() << "the game was not saved:" << why;
    if (failure)
        *failure = why;
    else
        GameFunc::ShowDialog(kSaveFailedTitle, why, false);
    return false;
}

bool Saving() { return saving(); }

bool HasSavedGame() {
    const QString folder = ProfileFolder();
    if (folder.isEmpty()) return false;
    // A link among the save's names is for LoadGame to refuse, not a profile without a save.
    if (!SaveSetLink(folder).isEmpty()) return true;
    RecoverSaveSet(folder);
    return sw::entryKind(fileIn(folder, VarSav)) == sw::EntryKind::File;
}

LoadResult LoadGame() {
    auto& g = sw::gs();
    const QString folder = ProfileFolder();
    if (folder.isEmpty()) return endProgram();
    if (const QString link = SaveSetLink(folder); !link.isEmpty()) return refuseLinkedSave(link);
    if (!RecoverSaveSet(folder)) return endProgram();

    PlayerRecord p;
    try {
        p = ParsePlayerRecord(readContainer(folder, VarSav));
        // The base becomes a path when it is loaded.
        if (!sw::isInstalledBase(p.MapFolder))
            throw SaveFormatError(QStringLiteral("var.sav"), QStringLiteral("база не установлена"));
    } catch (const std::exception& e) {
        sw::logFault(sw::lcProfiles, "loading the saved game, the player's record", e);
        return endProgram();
    }

    // The three checks that stop the loading and let the game go on with what was stored
    // before them.
    if (p.MoneyA != p.MoneyB) return stopLoading();
    const auto level = sw::ToLong(p.LevelA);
    if (p.LevelA != p.LevelB || !level) {
        if (!level && p.LevelA == p.LevelB) return endProgram();
        storeFirstFields(p, g);
        g.LevelCheck = p.LevelCheck;
        return stopLoading();
    }
    if (p.Experience != p.ExperienceReversed) {
        storeFirstFields(p, g);
        g.LevelCheck = p.LevelCheck;
        g.Level = *level;
        g.ExperienceCheck = p.ExperienceCheck;
        return stopLoading();
    }

    // Version and name: a file of another program or of another profile.
    try {
        if (p.Version != kTrailer || p.ProfileName != g.ProfileName ||
            p.FirstCheck != static_cast<double>(FirstCheckValue(g.ProfileName, p.ExperienceCheck)) ||
            p.SecondCheck != static_cast<double>(SecondCheckValue(g.ProfileName, p.ExperienceCheck)))
            return endProgram();
    } catch (const SaveWriteError& e) {
        sw::logFault(sw::lcProfiles, "loading the saved game, its checks", e);
        return endProgram();
    }

    // Every list file is read and checked before anything of the save is stored.
    SavedLists lists;
    try {
        lists = readLists(folder);
        checkIndexes(p, lists, g);
    } catch (const std::exception& e) {
        sw::logFault(sw::lcProfiles, "loading the saved game, its lists", e);
        return endProgram();
    }

    storeLists(std::move(lists), g);
    storeFirstFields(p, g);
    g.LevelCheck = p.LevelCheck;
    g.Level = *level;
    g.ExperienceCheck = p.ExperienceCheck;
    storeLaterFields(p, g);
    loadPassword(folder, g);
    return LoadResult::Loaded;
}

}  // namespace SaveLoadGame
