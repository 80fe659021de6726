/*
 * Copies the built program folder's maps and fish into a temporary program folder and loads the
 * species. It then loads every base and each of its locations, checking what each load leaves in
 * the shared game state. The test is skipped when the build has not produced those folders.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "data/ClassMap.h"
#include "data/SpeciesLoader.h"
#include "state/GameState.h"
#include "support/TestSupport.h"

namespace {

// Copies every file below from to the same relative path below to, creating folders as needed. A
// failed copy returns only from this helper, so the test goes on with a partial tree.
void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).absolutePath());
        ASSERT_TRUE(QFile::copy(src, dst)) << dst.toStdString();
    }
}

}  // namespace

// Every bundled base and location, as the build wrote them into the program folder, loads
// with the bundled species: each fish line names a species, the shares fill the lottery.
TEST(BundledWorld, EveryBaseAndLocationLoads) {
    const QString game = QStringLiteral(SW_GAME_DIR);
    if (!QFileInfo(game + QStringLiteral("/Data/Maps")).isDir() || !QFileInfo(game + QStringLiteral("/Data/Fish")).isDir())
        GTEST_SKIP() << "the program folder has not been built";
    sw::test::TempProgramFolder folder;
    copyTree(game + QStringLiteral("/Data/Maps"), folder.abs(QStringLiteral("Data/Maps")));
    copyTree(game + QStringLiteral("/Data/Fish"), folder.abs(QStringLiteral("Data/Fish")));
    // Species load once the fish files are copied and before any map, since each location's fish
    // lines are checked against them.
    LoadResurse::LoadFishSpecies();
    auto& g = sw::gs();
    ClassMap& map = g.CurrentMap;

    const QStringList bases = QDir(folder.abs(QStringLiteral("Data/Maps"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_GE(bases.size(), 16);
    int locations = 0;
    for (const QString& base : bases) {
        SCOPED_TRACE(base.toStdString());
        ASSERT_NO_THROW(map.LoadMap(base));
        EXPECT_FALSE(g.BaseName.isEmpty());
        EXPECT_GT(g.BiteRollTicks, 0);
        EXPECT_GE(map.MapMarkers.size(), 2);
        for (const MapMarker& mk : map.MapMarkers) {
            SCOPED_TRACE(mk.Number);
            // A location that throws is reported and skipped, so the rest are still checked and it
            // does not count toward the 60.
            try {
                map.LoadLocation(mk.Number);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            ++locations;
            EXPECT_EQ(g.LocationKey, base + QStringLiteral(":loc%1").arg(mk.Number));
            ASSERT_GT(g.LocationFishCount, 0);
            for (int i = 1; i <= g.LocationFishCount; ++i) {
                EXPECT_FALSE(g.LocationFish[i].SysName.isEmpty()) << i;
                EXPECT_GT(g.LocationFish[i].FishMaxVes, 0) << g.LocationFish[i].SysName.toStdString();
            }
            // All 100 lottery slots, numbered from 1, must be filled.
            for (int s = 1; s <= 100; ++s) EXPECT_NE(g.FishLottery[s], 0) << "slot " << s;
            // The depth grid's rows follow the map's Y dimension and its columns the X dimension.
            EXPECT_EQ(g.DepthGrid.Rows(), map.LocDimensionY);
            EXPECT_EQ(g.DepthGrid.Cols(), map.LocDimensionX);
        }
    }
    EXPECT_GE(locations, 60);
}
