// Saving and loading a rich profile (every list well filled, rods mounted), each next to
// writing and reading the same fifteen files' worth of bytes plainly. The save writes its set
// through a staging folder with synced files; the plain writes are shown both without and with
// a sync per file, so the price of the safe swap and of the digit container can be told apart.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "data/GameFunc.h"
#include "platform/Paths.h"
#include "profiles/SaveLoadGame.h"
#include "profiles/SaveRecords.h"
#include "profiles/SecretStore.h"
#include "state/GameState.h"

namespace {

// The profile name the filled player state carries and the name of the Users folder the fixture
// creates; prepare looks for the saved files under that folder, so the two must stay the same.
const QString kProfile = QStringLiteral("Рыбак");

// State shared by every benchmark here: the temporary program folder, the profile folder the save
// writes into, the folder for plain writes, and the size of each save file from the first save,
// with total as their sum for the bytes-processed figures.
struct Fixture {
    QTemporaryDir dir;
    QString profile;
    QString plain;
    std::vector<qint64> sizes;  // the fifteen files of one save
    qint64 total = 0;
};

// Built on the first call and kept for the rest of the process, so every benchmark sees the same
// program folder, secret store and recorded sizes. The program folder and secret store are set,
// and the profile and map folders are created, before any save runs.
Fixture& fixture() {
    static Fixture* f = nullptr;
    if (f) return *f;
    f = new Fixture;
    sw::setProgramFolder(f->dir.path());
    sw::setSecretStore(std::make_unique<sw::MemorySecretStore>());
    QDir().mkpath(f->dir.path() + QStringLiteral("/Users/") + kProfile);
    // Matches the MapFolder "oka" that fillRichProfile sets.
    QDir().mkpath(f->dir.path() + QStringLiteral("/Data/Maps/oka"));
    f->profile = f->dir.path() + QStringLiteral("/Users/") + kProfile;
    f->plain = f->dir.path() + QStringLiteral("/plain");
    QDir().mkpath(f->plain);
    return *f;
}

// Resets the game state, then fills each list to a fixed size and sets every count field to the
// number pushed: 60 Hooks and Lines, 120 Profits, 30 Reels and Spins, 150 fish, 25 drinks and 25
// foods, 6 Houses and PrikormkaBases, and 12 Aromats and PrikormkaMixes.
void fillRichProfile() {
    sw::resetGameState();
    auto& player = sw::playerState();
    auto& online = sw::onlineState();
    auto& tournament = sw::tournamentState();
    auto& tackle = sw::tackleState();
    auto& keepnet = sw::keepnetState();
    auto& provisions = sw::provisionsState();
    auto& travel = sw::travelState();
    auto& groundbait = sw::groundbaitState();
    player.PlayerName = player.ProfileName = kProfile;
    sw::setMoney(123456.25);
    player.MapFolder = QStringLiteral("oka");
    player.WeekDayName = QStringLiteral("Среда");
    player.Level = 20;
    // Each check field is computed from the value it pairs with (Level, Experience, and Weight
    // further down) through the game's own factor and helpers, not written as a free number.
    player.LevelCheck = 20 * sw::LevelCheckFactor;
    player.Experience = 250000;
    player.ExperienceCheck = GameFunc::ReverseText(QStringLiteral("250000"));
    player.NextLevelExperience = 836683;
    online.OnlinePassword = QStringLiteral("secret");
    // Only indices 1 to 3 are filled; index 0 is left as reset.
    for (int k = 1; k <= 3; ++k)
        tournament.TournamentPrizes[static_cast<std::size_t>(k)].ItemName = QStringLiteral("Приз");
    // Serials are 10000000 + kind * 100000 + k, so rod 7 (kind 5) gets 10500007. Kinds stay apart
    // while k is below 100000.
    const auto serial = [](int kind, int k) { return 10000000 + kind * 100000 + k; };
    for (int k = 1; k <= 60; ++k) {
        tackle.Hooks.push_back({QStringLiteral("Крючок %1").arg(k), 10 + k, 80, 10, serial(1, k)});
        tackle.Lines.push_back({3 + k % 5, 40 + k, 100, serial(2, k)});
    }
    tackle.HookCount = tackle.LineCount = 60;
    for (int k = 1; k <= 120; ++k)
        tackle.Profits.push_back(ClassProfit{QStringLiteral("Червь"), QStringLiteral("cherv"), 30, 5, 60,
                                             QStringLiteral("profit"), serial(3, k), QString(),
                                             QStringLiteral("profit S"), QStringLiteral("bio")});
    tackle.ProfitCount = 120;
    for (int k = 1; k <= 30; ++k)
        tackle.Reels.push_back({QStringLiteral("Катушка %1").arg(k), 300, 90, 4, 6, serial(4, k), 2, 1500});
    tackle.ReelCount = 30;
    for (int k = 1; k <= 30; ++k) {
        ClassSpin r;
        r.SpName = QStringLiteral("Удилище %1").arg(k);
        r.SpWeight = 40;
        r.SpSN = serial(5, k);
        // Rod k carries the serials of hook k, line k, reel k and Profits entry k, and every Index
        // field is k, so each rod points at tackle that exists in the lists.
        r.SpHook = serial(1, k);
        r.SpLeska = serial(2, k);
        r.SpKatushka = serial(4, k);
        r.SpProfit = serial(3, k);
        r.IndexHook = r.IndexLeska = r.IndexKat = r.IndexProfit = k;
        r.GlubinaNasadki = 150;
        tackle.Spins.push_back(r);
    }
    tackle.SpinCount = 30;
    for (int k = 1; k <= 150; ++k) {
        HookedFish f;
        f.Name = QStringLiteral("Лещ %1 г").arg(500 + k);
        f.SpeciesName = QStringLiteral("Лещ");
        f.SpeciesSysName = QStringLiteral("leshch");
        f.Weight = 500 + k;
        f.WeightCheck = GameFunc::WeightCheckOf(f.Weight);
        f.Serial = serial(6, k);
        f.Base = QStringLiteral("Ока");
        f.CatchDate = QStringLiteral("14.12.2026");
        f.Location = QStringLiteral("oka:loc2");
        f.Profile = kProfile;
        keepnet.UlovFish.push_back(f);
    }
    keepnet.UlovCount = 150;
    for (int k = 1; k <= 25; ++k) {
        provisions.DrinkStock.push_back({QStringLiteral("Пиво"), QStringLiteral("pivo"), 40, 2, 5});
        provisions.FoodStock.push_back({QStringLiteral("Хлеб"), QStringLiteral("hleb"), 15, 3, 7, 20});
    }
    provisions.DrinkStockCount = provisions.FoodStockCount = 25;
    for (int k = 1; k <= 6; ++k) {
        travel.Houses.push_back({QStringLiteral("oka"), 60000, QStringLiteral("Ока")});
        tackle.PrikormkaBases.push_back({QStringLiteral("Гречка"), QStringLiteral("grechka"), 0});
    }
    travel.HouseCount = tackle.PrikormkaBaseCount = 6;
    for (int k = 1; k <= 12; ++k) {
        tackle.Aromats.push_back({QStringLiteral("Ваниль"), QStringLiteral("vanil"), 25, 4});
        groundbait.PrikormkaMixes.push_back({QStringLiteral("Ваниль"), QStringLiteral("Смесь"),
                                             QStringLiteral("grechka"), QStringLiteral("none"), 10});
    }
    tackle.AromatCount = groundbait.PrikormkaMixCount = 12;
    // The list holds four entries, an empty one first, while EchoSounderCount is 3, the number of
    // named entries after it.
    tackle.EchoSounders = {QString(), QStringLiteral("depth scan"), QStringLiteral("waterscan"),
                           QStringLiteral("fishfinder")};
    tackle.EchoSounderCount = 3;
}

// Saves once and notes the sizes of the fifteen files.
void prepare() {
    Fixture& f = fixture();
    // Keeps the sizes from the first call. Without this return, each benchmark would save again
    // and append a second set to sizes and total.
    if (!f.sizes.empty()) return;
    fillRichProfile();
    // Aborts the whole run, because every benchmark's byte count rests on these sizes.
    if (!SaveLoadGame::SaveGame()) qFatal("the rich profile cannot be saved");
    for (int i = 0; i < SaveLoadGame::SaveFileCount; ++i) {
        const qint64 s = QFileInfo(f.profile + u'/' + SaveLoadGame::SaveFileName(i)).size();
        f.sizes.push_back(s);
        f.total += s;
    }
}

void BM_SaveGame(benchmark::State& state) {
    prepare();
    // The state is filled once before the loop, and each iteration saves that same state.
    fillRichProfile();
    for (auto _ : state) {
        if (!SaveLoadGame::SaveGame()) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * fixture().total);
}

// Writes filler bytes under each save file's name into the plain folder, each file matching its
// save counterpart in size. The synced path goes through QSaveFile, which writes a temporary file
// and renames it over the target on commit. The unsynced path writes in place, and the file closes
// when it leaves scope.
void writePlain(bool synced) {
    const Fixture& f = fixture();
    for (std::size_t i = 0; i < f.sizes.size(); ++i) {
        const QByteArray bytes(f.sizes[i], '7');
        const QString path = f.plain + u'/' + SaveLoadGame::SaveFileName(static_cast<int>(i));
        if (synced) {
            QSaveFile out(path);
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
            out.commit();
        } else {
            QFile out(path);
            // Truncate cuts anything an earlier write left beyond the new length.
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            out.write(bytes);
        }
    }
}

void BM_PlainWrite_SameBytes(benchmark::State& state) {
    prepare();
    for (auto _ : state) writePlain(false);
    state.SetBytesProcessed(state.iterations() * fixture().total);
}

void BM_PlainWriteSynced_SameBytes(benchmark::State& state) {
    prepare();
    for (auto _ : state) writePlain(true);
    state.SetBytesProcessed(state.iterations() * fixture().total);
}

void BM_LoadGame(benchmark::State& state) {
    prepare();
    fillRichProfile();
    // Saves afresh so the timed loads read the rich profile, whatever the benchmarks before it
    // wrote.
    if (!SaveLoadGame::SaveGame()) state.SkipWithError("save failed");
    for (auto _ : state) {
        if (SaveLoadGame::LoadGame() != SaveLoadGame::LoadResult::Loaded) state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(state.iterations() * fixture().total);
}

void BM_PlainRead_SameBytes(benchmark::State& state) {
    prepare();
    // Creates the plain files so that every read finds a file of the recorded size.
    writePlain(false);
    const Fixture& f = fixture();
    for (auto _ : state) {
        // SaveFileCount equals sizes.size(), because prepare pushed exactly one size per save
        // file.
        for (int i = 0; i < SaveLoadGame::SaveFileCount; ++i) {
            QFile in(f.plain + u'/' + SaveLoadGame::SaveFileName(i));
            in.open(QIODevice::ReadOnly);
            // Keeps the read from being dropped as unused.
            benchmark::DoNotOptimize(in.readAll());
        }
    }
    state.SetBytesProcessed(state.iterations() * f.total);
}

BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite_SameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteSynced_SameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead_SameBytes)->Unit(benchmark::kMillisecond);
// Pairs the save with the synced plain write, the plain write that, like the save, syncs each
// file.
[[maybe_unused]] const bool kSaveVsWrite = bench::compare("BM_SaveGame", "BM_PlainWriteSynced_SameBytes", "save vs synced plain write");
[[maybe_unused]] const bool kLoadVsRead = bench::compare("BM_LoadGame", "BM_PlainRead_SameBytes", "load vs plain read");

}  // namespace

int main(int argc, char** argv) { return bench::runBenchmarks<QCoreApplication>(argc, argv); }
