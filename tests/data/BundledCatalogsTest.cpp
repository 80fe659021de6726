// The program folder that swdata built from gamedata/ loads with the game's own readers.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "data/BitingFile.h"
#include "data/Catalogs.h"
#include "data/WorldFiles.h"
#include "platform/Paths.h"
#include "state/GameState.h"

using namespace sw;

TEST(BundledWorld, CataloguesAndWorldLoadFromTheBuiltProgramFolder) {
    // SW_GAME_DIR points at the built program folder. Without its rod catalogue the build has not
    // run, and the test skips.
    const QString game = QStringLiteral(SW_GAME_DIR);
    if (!QFileInfo::exists(game + QStringLiteral("/Data/Dev/spn.cfg")))
        GTEST_SKIP() << "the program folder has not been built (target gamedata)";
    // The previous folder is kept and restored at the end, and the state is reset before and
    // after, so other tests see nothing loaded here.
    const QString previous = programFolder();
    setProgramFolder(game);
    resetGameState();
    LoadResurse::ReadBitingFile();
    LoadResurse::ReadProfitCatalog();
    LoadResurse::ReadAromatCatalog();
    LoadResurse::ReadWorldGrid();
    LoadResurse::ReadSponsorTournaments();
    LoadResurse::ReadRodCatalog();
    LoadResurse::ReadLineCatalog();
    LoadResurse::ReadHookCatalog();
    LoadResurse::ReadReelCatalog();
    LoadResurse::ReadRegionFiles();
    LoadResurse::ReadAiSettings();
    LoadResurse::ReadAiNames();
    LoadResurse::ReadDrinkCatalog();
    LoadResurse::ReadFoodCatalog();
    LoadResurse::ReadLicenceCatalog();
    const auto& catalog = sw::catalogState();
    const auto& world = sw::worldState();
    EXPECT_GT(catalog.BitePatternCount, 0);
    EXPECT_GT(catalog.ProfitCatalogCount, 0);
    EXPECT_GT(catalog.RodCatalogCount, 0);
    EXPECT_GT(world.RegionCount, 0);
    // The test expects at least as many AI names as AI fishers.
    EXPECT_GE(world.AiNameCount, world.AiFisherCount);
    EXPECT_FALSE(catalog.Licences[3].Name.isEmpty());
    // Windows-1251 and the container survive the way through: a Russian name reads back.
    bool liveBait = false;
    // Each matching entry overwrites the result, so the last entry with that key decides.
    for (const ClassProfit& p : catalog.ProfitCatalog)
        if (p.ProfitSysName == u"zhivec") liveBait = p.ProfitImya == u"живец";
    EXPECT_TRUE(liveBait);
    setProgramFolder(previous);
    resetGameState();
}
