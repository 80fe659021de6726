/*
 * Checks that the built program folder loads the way the game uses it, and skips when the build
 * has not produced it. One test copies the whole folder, makes the copy read-only, runs the full
 * resource load and then every base and location, and compares snapshots taken before and after to
 * show nothing was written. The other copies only the map and fish folders into a temporary
 * program folder. It loads the species first and then every base and location, checking each
 * location's fish list, its hundred-slot lottery and the size of its depth grid.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include "fishing/SpeciesLoader.h"
#include "platform/Paths.h"
#include "records/ClassMap.h"
#include "startup/Loader.h"
#include "state/GameState.h"
#include "support/TestSupport.h"

namespace {

// Files get read-only or owner-writable permissions, and directories get the same plus execute for
// everyone so they stay traversable. Directories, the root included, are changed only after the
// walk, so the walk runs under the permissions it started with.
void setReadOnly(const QString& root, bool readOnly) {
    const auto file = readOnly ? QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                               : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto dir = file | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList dirs{root};
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        if (f.isDir()) dirs << f.absoluteFilePath();
        else QFile::setPermissions(f.absoluteFilePath(), file);
    }
    for (const QString& d : dirs) QFile::setPermissions(d, dir);
}

}  // namespace

// The scrambled files are decoded in memory: the whole start-up and every base and location
// load from a program folder that may not be written to, and leave it exactly as it was.
TEST(BundledWorld, LoadsFromAReadOnlyProgramFolderAndWritesNothing) {
    const QString game = QStringLiteral(SW_GAME_DIR);
    if (!QFileInfo::exists(game + QStringLiteral("/config.cfg")) || !QFileInfo(game + QStringLiteral("/Data/Maps")).isDir())
        GTEST_SKIP() << "the program folder has not been built";
    QTemporaryDir tmp;
    const QString copy = tmp.path() + QStringLiteral("/game");
    ASSERT_TRUE(sw::test::copyTree(game, copy));
    setReadOnly(copy, true);
    // Taken after the permissions change, so only what the load itself does shows up in the
    // comparison.
    const QMap<QString, QString> before = sw::test::folderSnapshot(copy);

    const QString previous = sw::programFolder();
    sw::setProgramFolder(copy);
    sw::resetGameState();
    auto& fish = sw::fishState();
    auto& mapState = sw::mapState();
    bool clock = false;
    LoadResurse::ScreenSteps steps;
    // The callback only records that the start-up reached the clock step.
    steps.startClock = [&] { clock = true; };
    EXPECT_NO_THROW(LoadResurse::LoadAllResources(steps));
    EXPECT_TRUE(clock);
    EXPECT_EQ(fish.FishSpeciesCount, 84);
    int locations = 0;
    for (const QString& base : QDir(copy + QStringLiteral("/Data/Maps")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        SCOPED_TRACE(base.toStdString());
        // A failing base is reported and the loop goes on, so one broken base does not hide the
        // rest.
        try {
            mapState.CurrentMap.LoadMap(base);
            for (const MapMarker& mk : mapState.CurrentMap.MapMarkers) {
                mapState.CurrentMap.LoadLocation(mk.Number);
                ++locations;
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_GE(locations, 60);
    const QStringList changed = sw::test::snapshotChanges(before, sw::test::folderSnapshot(copy));
    EXPECT_TRUE(changed.isEmpty()) << "written: " << changed.join(u' ').toStdString();

    sw::setProgramFolder(previous);
    sw::resetGameState();
    // Write permission is given back so the temporary directory can delete the copy when it goes
    // out of scope.
    setReadOnly(copy, false);
}

// Every bundled base and location, as the build wrote them into the program folder, loads
// with the bundled species: each fish line names a species, the shares fill the lottery.
TEST(BundledWorld, EveryBaseAndLocationLoads) {
    const QString game = QStringLiteral(SW_GAME_DIR);
    if (!QFileInfo(game + QStringLiteral("/Data/Maps")).isDir() || !QFileInfo(game + QStringLiteral("/Data/Fish")).isDir())
        GTEST_SKIP() << "the program folder has not been built";
    sw::test::TempProgramFolder folder;
    ASSERT_TRUE(sw::test::copyTree(game + QStringLiteral("/Data/Maps"), folder.abs(QStringLiteral("Data/Maps"))));
    ASSERT_TRUE(sw::test::copyTree(game + QStringLiteral("/Data/Fish"), folder.abs(QStringLiteral("Data/Fish"))));
    // Species load first, because each location's fish lines must name a loaded species.
    LoadResurse::LoadFishSpecies();
    auto& mapState = sw::mapState();
    auto& player = sw::playerState();
    ClassMap& map = mapState.CurrentMap;

    const QStringList bases = QDir(folder.abs(QStringLiteral("Data/Maps"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_GE(bases.size(), 16);
    int locations = 0;
    for (const QString& base : bases) {
        SCOPED_TRACE(base.toStdString());
        ASSERT_NO_THROW(map.LoadMap(base));
        EXPECT_FALSE(player.BaseName.isEmpty());
        EXPECT_GT(mapState.BiteRollTicks, 0);
        EXPECT_GE(map.MapMarkers.size(), 2);
        for (const MapMarker& mk : map.MapMarkers) {
            SCOPED_TRACE(mk.Number);
            try {
                map.LoadLocation(mk.Number);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            ++locations;
            // The key joins the base and the marker number, as in "alpha:loc3".
            EXPECT_EQ(mapState.LocationKey, base + QStringLiteral(":loc%1").arg(mk.Number));
            ASSERT_GT(mapState.LocationFishCount, 0);
            // The location fish table is read from index 1.
            for (int i = 1; i <= mapState.LocationFishCount; ++i) {
                EXPECT_FALSE(mapState.LocationFish[i].SysName.isEmpty()) << i;
                EXPECT_GT(mapState.LocationFish[i].FishMaxVes, 0)
                    << mapState.LocationFish[i].SysName.toStdString();
            }
            // Lottery slots run from 1 to 100, and the test expects every one of them to hold a
            // non-zero entry.
            for (int s = 1; s <= 100; ++s) EXPECT_NE(mapState.FishLottery[s], 0) << "slot " << s;
            // Rows follow the location's Y dimension and columns its X dimension.
            EXPECT_EQ(mapState.DepthGrid.Rows(), map.LocDimensionY);
            EXPECT_EQ(mapState.DepthGrid.Cols(), map.LocDimensionX);
        }
    }
    EXPECT_GE(locations, 60);
}
