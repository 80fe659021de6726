/*
 * Builds the start-up's step table and runs it, either all at once or one step per call.
 * LoaderSteps pairs each step number and name with a call, and wraps the caller's screen steps so
 * that an empty one does nothing. LoaderRun holds that table and the index of the next step.
 * runNext moves the index forward, and on a throw it stores the exception and jumps the index to
 * the end, so finished() turns true. finish() runs whatever remains, then rethrows the stored
 * error, and LoadAllResources passes that error on to its caller. SetStartDefaults is step 17 and
 * writes a new game's values into the player, tackle, map, key, config and catalog state.
 */
#include "startup/Loader.h"

#include "catch/WebPosts.h"
#include "data/BitingFile.h"
#include "data/Catalogs.h"
#include "data/InterfacePictures.h"
#include "data/LoadResurse.h"
#include "data/SetLanguage.h"
#include "data/WorldFiles.h"
#include "fishing/SpeciesLoader.h"
#include "online/ServerSettings.h"
#include "platform/Errors.h"
#include "records/ClassMap.h"
#include "state/CatalogState.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"
#include "world/AI.h"
#include "world/TripOffer.h"

namespace LoadResurse {

void SetStartDefaults() {
    // Each state is taken by reference, so the values below land in the shared state itself.
    auto& player = sw::playerState();
    auto& tackle = sw::tackleState();
    auto& map = sw::mapState();
    auto& keys = sw::keyState();
    auto& config = sw::configState();
    auto& catalog = sw::catalogState();
    player.GameHour = 12;
    tackle.SpinCount = 0;
    tackle.CurSpin = 0;
    // The placeholder rod 0 that an empty slot and "no active rod" point at.
    tackle.Spins = std::vector<ClassSpin>(1);
    tackle.Spins[0].SpName = QStringLiteral("zero");
    // Rods, the base model and the groundbait bases join here with their subsystems.
    // The one base and location object, empty until a base is loaded.
    map.CurrentMap = ClassMap();
    sw::setMoney(150.0);
    keys.KeyPodsechka = 13;
    keys.KeyProvodka = 71;
    keys.KeyPodtyazhka = 72;
    keys.KeyPodsak = 70;
    keys.KeyPrikormka = 111;
    keys.KeyEchoSounder = 101;
    player.WeekDayName = QStringLiteral("Воскресенье");
    player.MapFolder = QStringLiteral("home");
    player.Alcohol = 1;
    player.Satiety = 70;
    // The empty first entry leaves index 0 without a title, so the 20 titles sit at indices 1 to
    // 20.
    config.RankTitles = QStringList{
        QString(), QStringLiteral("Рядовой"), QStringLiteral("Ефрейтор"), QStringLiteral("Младший сержант"),
        QStringLiteral("Сержант"), QStringLiteral("Старший сержант"), QStringLiteral("Старшина"),
        QStringLiteral("Прапорщик"), QStringLiteral("Старший прапорщик"), QStringLiteral("Младший лейтенант"),
        QStringLiteral("Лейтенант"), QStringLiteral("Старший лейтенант"), QStringLiteral("Капитан"),
        QStringLiteral("Майор"), QStringLiteral("Подполковник"), QStringLiteral("Полковник"),
        QStringLiteral("Генерал-Майор"), QStringLiteral("Генерал-Лейтенант"), QStringLiteral("Генерал-Полковник"),
        QStringLiteral("Генерал армии"), QStringLiteral("Маршал")};
    // The six groundbait bases of the shop; their display names follow the language file.
    static const char* const kBases[] = {"grechka", "oves", "manka", "zhmyh", "psheno", "otrubi"};
    // Seven entries with index 0 left default, so the six bases fill indices 1 to 6; assign also
    // drops any entries there from before.
    catalog.PrikormkaCatalog.assign(7, sw::CatalogPrikormka{});
    for (int k = 1; k <= 6; ++k)
        catalog.PrikormkaCatalog[k] = {sw::Text(120 + k), QString::fromLatin1(kBases[k - 1]), 8};
}

std::vector<LoaderStep> LoaderSteps(const ScreenSteps& screens) {
    // The step is captured by value, so the table keeps its own copy, and a step the caller left
    // empty runs as a no-op.
    auto screen = [](const std::function<void()>& step) {
        return [step] {
            if (step) step();
        };
    };
    // The list order is the run order. The number only labels a step: equal numbers, as at 3, 10
    // and 16, put a reader before its screen step.
    return {
        {1, "ReadConfigFile", [] { ReadConfigFile(); }},
        {1, "ReadResultSiteFile", [] { ReadResultSiteFile(); }},  // the result site's address beside it
        {1, "ReadOnlineServerFile", [] { ReadOnlineServerFile(); }},  // and where the game servers are
        {2, "ReadLanguageFile", [] { ReadLanguageFile(sw::configState().LanguageName); }},
        {3, "LoadInterfacePictures", [] { LoadInterfacePictures(); }},
        {3, "screens: interface pictures", screen(screens.loadInterfacePictures)},
        {4, "ReadSetbitFile", [] { ReadSetbitFile(); }},
        {5, "ReadBitingFile", [] { ReadBitingFile(); }},
        {6, "ReadProfitCatalog", [] { ReadProfitCatalog(); }},
        {7, "ReadAromatCatalog", [] { ReadAromatCatalog(); }},
        {8, "ReadWorldGrid", [] { ReadWorldGrid(); }},
        {9, "ReadSponsorTournaments", [] { ReadSponsorTournaments(); }},
        {10, "LoadSpinAnimation", [] { LoadSpinAnimation(); }},
        {10, "screens: animation frames", screen(screens.loadSpinAnimation)},
        {11, "LoadFishSpecies", [] { LoadFishSpecies(); }},
        {12, "ReadRodCatalog", [] { ReadRodCatalog(); }},
        {13, "ReadLineCatalog", [] { ReadLineCatalog(); }},
        {14, "ReadHookCatalog", [] { ReadHookCatalog(); }},
        {15, "ReadReelCatalog", [] { ReadReelCatalog(); }},
        {16, "ApplyLanguage", [] { SetLanguage::ApplyLanguage(); }},
        {16, "screens: texts", screen(screens.applyLanguage)},
        {17, "SetStartDefaults", [] { SetStartDefaults(); }},
        {18, "ReadRegionFiles", [] { ReadRegionFiles(); }},
        {19, "ReadAiSettings", [] { ReadAiSettings(); }},
        {20, "ReadAiNames", [] { ReadAiNames(); }},
        {21, "AI::BuildWorldTable", [] { AI::BuildWorldTable(); }},
        {22, "ReadDrinkCatalog", [] { ReadDrinkCatalog(); }},
        {23, "ReadFoodCatalog", [] { ReadFoodCatalog(); }},
        {24, "ReadLicenceCatalog", [] { ReadLicenceCatalog(); }},
        {25, "MakeTripOffer", [] { GameFunc::MakeTripOffer(); }},
        {26, "AI::CreateFishers", [] { AI::CreateFishers(); }},
        {27, "AI::PlaceAllFishers", [] { AI::PlaceAllFishers(); }},
        {28, "AI::ListMapFishers", [] { AI::ListMapFishers(); }},
        {29, "screens: game clock", screen(screens.startClock)},
    };
}

// The whole table is built here, with copies of the screen steps, so the ScreenSteps passed in
// need not outlive the run.
LoaderRun::LoaderRun(const ScreenSteps& screens) : steps_(LoaderSteps(screens)) {}

void LoaderRun::runNext() {
    // Once the run is finished, including after a failure, further calls do nothing.
    if (finished()) return;
    try {
        // next_ moves forward before the step runs, so a step that throws is never run a second
        // time.
        steps_[next_++].run();
    } catch (...) {
        // The later steps do not run; finish() reports the fault. Nothing is thrown from
        // here, which the event loop may be calling.
        error_ = std::current_exception();
        next_ = steps_.size();
    }
}

void LoaderRun::finish() {
    while (!finished()) runNext();
    // error_ is never cleared, so a later call to finish rethrows the same error; a run with no
    // failure returns normally.
    if (error_) std::rethrow_exception(error_);
}

// A temporary run: every step runs in order here, and a failing step's exception leaves this call.
void LoadAllResources(const ScreenSteps& screens) { LoaderRun(screens).finish(); }

}  // namespace LoadResurse
