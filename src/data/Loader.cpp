/*
 * Fills the game's data at start-up by calling each reader in one fixed sequence, the numbered
 * steps, and sets the new-game defaults partway through it. Each screen callback of ScreenSteps
 * runs right after the data step it follows, so the screens take up the pictures, animation frames
 * and captions once those are stored. SetLanguage::ApplyLanguage and SetStartDefaults both call
 * sw::Text, so they come after the language file is read.
 */
#include "catch/WebPosts.h"
#include "data/BitingFile.h"
#include "data/Catalogs.h"
#include "data/ClassMap.h"
#include "data/InterfacePictures.h"
#include "data/LoadResurse.h"
#include "data/SetLanguage.h"
#include "data/WorldFiles.h"
#include "data/SpeciesLoader.h"
#include "state/GameState.h"

namespace LoadResurse {
namespace {
// A callback left empty is skipped, so any screen step of ScreenSteps may stay unset.
void run(const std::function<void()>& step) {
    if (step) step();
}
}  // namespace

// Puts the game state at its new-game values; every field set here replaces whatever an earlier
// step put there.
void SetStartDefaults() {
    auto& g = sw::gs();
    g.GameHour = 12;
    g.SpinCount = 0;
    g.CurSpin = 0;
    // The placeholder rod 0 that an empty slot and "no active rod" point at.
    g.Spins = std::vector<ClassSpin>(1);
    g.Spins[0].SpName = QStringLiteral("zero");
    // Rods, the base model and the groundbait bases join here with their subsystems.
    // The one base and location object, empty until a base is loaded.
    g.CurrentMap = ClassMap();
    g.Money = 150.0;
    g.KeyPodsechka = 13;
    g.KeyProvodka = 71;
    g.KeyPodtyazhka = 72;
    g.KeyPodsak = 70;
    g.KeyPrikormka = 111;
    g.KeyEchoSounder = 101;
    g.WeekDayName = QStringLiteral("Воскресенье");
    g.MapFolder = QStringLiteral("home");
    g.Alcohol = 1;
    g.Satiety = 70;
    // Index 0 is empty, so the 20 titles sit at indices 1..20.
    g.RankTitles = QStringList{
        QString(), QStringLiteral("Рядовой"), QStringLiteral("Ефрейтор"), QStringLiteral("Младший сержант"),
        QStringLiteral("Сержант"), QStringLiteral("Старший сержант"), QStringLiteral("Старшина"),
        QStringLiteral("Прапорщик"), QStringLiteral("Старший прапорщик"), QStringLiteral("Младший лейтенант"),
        QStringLiteral("Лейтенант"), QStringLiteral("Старший лейтенант"), QStringLiteral("Капитан"),
        QStringLiteral("Майор"), QStringLiteral("Подполковник"), QStringLiteral("Полковник"),
        QStringLiteral("Генерал-Майор"), QStringLiteral("Генерал-Лейтенант"), QStringLiteral("Генерал-Полковник"),
        QStringLiteral("Генерал армии"), QStringLiteral("Маршал")};
    // The six groundbait bases of the shop; their display names follow the language file.
    static const char* const kBases[] = {"grechka", "oves", "manka", "zhmyh", "psheno", "otrubi"};
    // Seven entries with index 0 left default, so base k sits at index k: k = 3 gives text 123,
    // the name "manka" and 8.
    g.PrikormkaCatalog.assign(7, sw::CatalogPrikormka{});
    for (int k = 1; k <= 6; ++k)
        g.PrikormkaCatalog[k] = {sw::Text(120 + k), QString::fromLatin1(kBases[k - 1]), 8};
}

void LoadAllResources(const ScreenSteps& screens) {
    auto& g = sw::gs();
    ReadConfigFile();                    // 1
    ReadResultSiteFile();                // 1 (the result site's address beside the configuration)
    // Reads the language named in the game state at this point, after the configuration step.
    ReadLanguageFile(g.LanguageName);    // 2
    LoadInterfacePictures();             // 3
    run(screens.loadInterfacePictures);
    ReadSetbitFile();                    // 4
    ReadBitingFile();                    // 5
    ReadProfitCatalog();                 // 6
    ReadAromatCatalog();                 // 7
    ReadWorldGrid();                     // 8
    ReadSponsorTournaments();            // 9
    LoadSpinAnimation();                 // 10
    run(screens.loadSpinAnimation);
    LoadFishSpecies();                   // 11
    ReadRodCatalog();                    // 12
    ReadLineCatalog();                   // 13
    ReadHookCatalog();                   // 14
    ReadReelCatalog();                   // 15
    SetLanguage::ApplyLanguage();        // 16
    run(screens.applyLanguage);
    // After step 16 because the groundbait names come from sw::Text, and before the region files,
    // so the defaults it writes are already in place when those are read.
    SetStartDefaults();                  // 17
    ReadRegionFiles();                   // 18
    ReadAiSettings();                    // 19
    ReadAiNames();                       // 20
    ReadDrinkCatalog();                  // 22
    ReadFoodCatalog();                   // 23
    ReadLicenceCatalog();                // 24
    run(screens.startClock);             // 29
}

}  // namespace LoadResurse
