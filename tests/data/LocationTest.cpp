/*
 * Tests how ClassMap::LoadLocation reads a location file of the loaded base into the shared map
 * state. It covers the species shares and weights, the 100-slot fish lottery that
 * GameFunc::DrawLotterySpecies draws from, the depth grid with snags, and the footer that ties the
 * file to its location. The fixture fills the species catalogue and loads base Pine first, because
 * locations resolve against both. A failing load must raise an error naming the file and line, or
 * show one message box for tampering, and must leave the previous location's state untouched.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "MapsFixture.h"
#include "data/ClassMap.h"
#include "platform/Errors.h"
#include "platform/Random.h"
#include "state/FishState.h"
#include "state/MapState.h"

using namespace maps_test;
using sw::test::TempProgramFolder;

namespace {

// Catalogue entry with a fixed minimum weight, power and price. Only the maximum weight varies, so
// the location's weight percentage can be checked against it.
ClassFish species(const QString& sys, const QString& name, int maxVes) {
    ClassFish f;
    f.SysName = sys;
    f.FishName = name;
    f.FishMaxVes = maxVes;
    f.FishMinVes = 10;
    f.FishPower = 7;
    f.FishCena = 12;
    return f;
}

// A program folder with the base "pine" loaded and the species Perch, Bream and Roach.
class Location : public ::testing::Test {
protected:
    void SetUp() override {
        auto& fishState = sw::fishState();
        auto& mapState = sw::mapState();
        // Entry 0 is a default placeholder so species numbers start at 1: okun is 1, lesh 2 and
        // plotva 3. Location fish lines name a species by its FishName in lower case, so perch
        // resolves to okun.
        fishState.FishSpecies = {ClassFish(), species(QStringLiteral("okun"), QStringLiteral("Perch"), 2000),
                         species(QStringLiteral("lesh"), QStringLiteral("Bream"), 3001),
                         species(QStringLiteral("plotva"), QStringLiteral("Roach"), 800)};
        // Pattern tables are indexed by catalogue number. Only lesh has patterns, which lets the
        // tests see them follow the species into the location's own table.
        fishState.SpeciesTables = std::vector<SpeciesPrefs>(4);
        fishState.SpeciesTables[2].PatternList << QStringLiteral("lesh1") << QStringLiteral("lesh2");
        fishState.SpeciesTables[2].PatternListCount = 2;
        fishState.FishSpeciesCount = 3;
        // Location loads resolve against the current base, so Pine is written and loaded before
        // any test writes a location.
        writeBase(folder, QStringLiteral("Pine"), mapSettings() + markers(3) + QStringList{QStringLiteral("!end")});
        mapState.CurrentMap.LoadMap(QStringLiteral("Pine"));
    }

    // A location file of location n with the fish lines and the depth rows given.
    void writeLocation(int n, const QStringList& fish, const QStringList& depthRows = {QStringLiteral("100:150:200"),
                                                                                       QStringLiteral("250:300:350")},
                       const QStringList& snags = {QStringLiteral("2:3")},
                       const QString& footer = QString(), bool withEnd = true) {
        QStringList l{QStringLiteral("!<fish")};
        l << fish << QStringLiteral("!fish>") << QStringLiteral("!<set") << QStringLiteral("Строк:%1").arg(depthRows.size())
          << QStringLiteral("Столбцов:3") << QStringLiteral("Ближний край:500") << QStringLiteral("Дальний край:450")
          << QStringLiteral("Левый край:490") << QStringLiteral("Правый край:640") << QStringLiteral("Течение:0");
        l << depthRows << QStringLiteral("!set>");
        l << QStringLiteral("!<snags") << snags << QStringLiteral("!snags>");
        // The footer names the location as base:locN in lower case. Passing another footer gives a
        // damaged file, and passing withEnd false gives an unterminated one.
        if (withEnd) l << QStringLiteral("!end") << (footer.isEmpty() ? QStringLiteral("pine:loc%1").arg(n) : footer);
        // The location is written as a digit container with the scene picture beside it, so a
        // location folder holds exactly two files.
        writeDigit(folder, QStringLiteral("Data/Maps/Pine/Loc%1/Loc.cfg").arg(n), l);
        writePicture(folder, QStringLiteral("Data/Maps/Pine/Loc%1/scene.jpg").arg(n));
    }

    ClassMap& map() { return sw::mapState().CurrentMap; }

    TempProgramFolder folder;
    sw::test::ScopedRecordingUi ui;
};

}  // namespace

TEST_F(Location, SpeciesSharesWeightsAndLottery) {
    writeLocation(1, {QStringLiteral("perch:60:100"), QStringLiteral("bream:40:50")});
    map().LoadLocation(1);
    const auto& g = sw::mapState();
    ASSERT_EQ(g.LocationFishCount, 2);
    // LocationFish keeps the placeholder at index 0, so two species give three entries.
    ASSERT_EQ(g.LocationFish.size(), 3u);
    EXPECT_EQ(g.LocationFish[1].SysName, QStringLiteral("okun"));
    EXPECT_EQ(g.LocationFish[1].FishPercent, 60);
    EXPECT_EQ(g.LocationFish[1].FishMaxVes, 2000);
    EXPECT_EQ(g.LocationFish[1].FishPower, 7);
    EXPECT_EQ(g.LocationFish[2].FishPercent, 40);
    EXPECT_EQ(g.LocationFish[2].FishMaxVes, 1500);  // 3001 g at 50 %
    EXPECT_EQ(g.LocationTables.size(), 3u);
    EXPECT_EQ(g.LocationTables[2].PatternListCount, 2);
    // In the location's copy the patterns start at index 1, so value(2) is the second pattern.
    EXPECT_EQ(g.LocationTables[2].PatternList.value(2), QStringLiteral("lesh2"));
    // Shares fill slots in file order: perch takes slots 1..60 and bream takes 61..100.
    for (int s = 1; s <= 100; ++s) EXPECT_EQ(g.FishLottery[s], s <= 60 ? 1 : 2) << s;
    EXPECT_EQ(g.LocationIndex, 1);
    EXPECT_EQ(g.LocationKey, QStringLiteral("pine:loc1"));
    // Строк gives the row count Y and Столбцов the column count X. The four edges are stored as
    // written, with 500 near and 450 far.
    EXPECT_EQ(map().LocDimensionY, 2);
    EXPECT_EQ(map().LocDimensionX, 3);
    EXPECT_EQ(map().LocMinTop, 500);
    EXPECT_EQ(map().LocMaxTop, 450);
    EXPECT_EQ(map().LocMinLeft, 490);
    EXPECT_EQ(map().LocMaxLeft, 640);
    // Read in memory only: no plain twin appears in the location folder.
    EXPECT_EQ(QDir(folder.abs(QStringLiteral("Data/Maps/Pine/Loc1"))).entryList(QDir::Files).size(), 2);
}

TEST_F(Location, LotteryFillAndDraws) {
    writeLocation(1, {QStringLiteral("perch:70:100"), QStringLiteral("bream:50:100")});
    writeLocation(2, {QStringLiteral("roach:50:100"), QStringLiteral("perch:30:100")});
    writeLocation(3, {QStringLiteral("roach:-5:100"), QStringLiteral("perch:0:100"), QStringLiteral("bream:2.5:100")});
    const auto& g = sw::mapState();

    // Shares over 100: the fill ends after slot 100.
    map().LoadLocation(1);
    // 70 + 50 = 120, so perch takes slots 1..70 and bream gets only 71..100.
    for (int s = 1; s <= 100; ++s) EXPECT_EQ(g.FishLottery[s], s <= 70 ? 1 : 2) << s;

    // Shares under 100: the slots past the sum are empty, not the previous location's.
    map().LoadLocation(2);
    // 50 + 30 = 80, so roach takes 1..50 and perch 51..80. Slots 81..100 are reset to 0 rather
    // than keeping loc1's bream.
    for (int s = 1; s <= 100; ++s) EXPECT_EQ(g.FishLottery[s], s <= 50 ? 1 : s <= 80 ? 2 : 0) << s;
    // Slot Int(Rnd * 100) + 1: draws land on slots 1, 51, 80, 81 and 100.
    sw::setRandomSource(std::make_unique<sw::ScriptedRandom>(std::vector<double>{0.0, 0.5, 0.795, 0.8, 0.999}));
    EXPECT_EQ(GameFunc::DrawLotterySpecies(), 1);
    EXPECT_EQ(GameFunc::DrawLotterySpecies(), 2);
    // Slot 80 is the last perch slot and slot 81 the first empty one; the draws 0.795 and 0.8
    // straddle that border.
    EXPECT_EQ(GameFunc::DrawLotterySpecies(), 2);
    EXPECT_EQ(GameFunc::DrawLotterySpecies(), 0);  // past the shares: no fish
    EXPECT_EQ(GameFunc::DrawLotterySpecies(), 0);

    // Shares of 0 or less take no slot; 2.5 rounds to 2.
    map().LoadLocation(3);
    // Bream is location species 3 and takes slots 1 and 2; roach at -5 and perch at 0 take none.
    EXPECT_EQ(g.FishLottery[1], 3);
    EXPECT_EQ(g.FishLottery[2], 3);
    EXPECT_EQ(g.FishLottery[3], 0);
    // Puts back an unscripted generator so that later tests do not draw from the script.
    sw::setRandomSource(std::make_unique<sw::SeededRandom>());
}

TEST_F(Location, AFishLineWithoutItsSpeciesIsALoadError) {
    // A species without a file, or one written with a capital letter, would be a species of
    // zero values: the location is refused and names the file, the line and the species.
    const struct {
        QString line;
        QString cause;
    } cases[] = {
        {QStringLiteral("sturgeon:50:100"), QStringLiteral("у вида \"sturgeon\" нет файла вида")},
        {QStringLiteral("Perch:50:100"), QStringLiteral("вид \"Perch\" должен быть написан строчными буквами")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        writeLocation(1, {QStringLiteral("roach:50:100"), c.line});
        const sw::DataError e = sw::test::failure([&] { map().LoadLocation(1); });
        EXPECT_EQ(e.cause(), c.cause);
        EXPECT_TRUE(e.file().endsWith(QStringLiteral("Loc1\\Loc.cfg"))) << e.file().toStdString();
        EXPECT_EQ(e.line(), 3);
        // A LocationIndex other than 1 shows that the failed load entered nothing.
        EXPECT_NE(sw::mapState().LocationIndex, 1);  // not entered
    }
}

TEST_F(Location, LotterySlotNamingNoSpeciesYieldsNoFish) {
    writeLocation(1, {QStringLiteral("perch:50:100"), QStringLiteral("roach:50:100")});
    map().LoadLocation(1);
    // A slot number beyond the location's species (a lottery filled by hand) yields no fish.
    sw::mapState().FishLottery[1] = 7;
    sw::setRandomSource(std::make_unique<sw::ScriptedRandom>(std::vector<double>{0.0}));
    EXPECT_EQ(GameFunc::DrawLotterySpecies(), 0);
    sw::setRandomSource(std::make_unique<sw::SeededRandom>());
}

TEST_F(Location, DepthGridAndSnags) {
    // Three depth rows are given, the second with a fourth value beyond the three columns; snags
    // are placed at row 1 column 1 and row 3 column 3.
    writeLocation(1, {QStringLiteral("perch:100:100")},
                  {QStringLiteral("450:120:400"), QStringLiteral("450:120:400:999"), QStringLiteral("-450:0:399")},
                  {QStringLiteral("1:1"), QStringLiteral("3:3")});
    map().LoadLocation(1);
    const auto& grid = sw::mapState().DepthGrid;
    ASSERT_EQ(grid.Rows(), 3);
    ASSERT_EQ(grid.Cols(), 3);
    // Only the bank row is taken modulo 400.
    EXPECT_EQ(grid.at(1, 1).Depth, 50);
    EXPECT_EQ(grid.at(1, 2).Depth, 120);
    EXPECT_EQ(grid.at(1, 3).Depth, 0);
    EXPECT_EQ(grid.at(2, 1).Depth, 450);
    EXPECT_EQ(grid.at(2, 3).Depth, 400);
    EXPECT_EQ(grid.at(3, 1).Depth, -450);
    EXPECT_EQ(grid.at(3, 3).Depth, 399);
    // Row and column 0 are inside the grid, with depth 0 and no snag. Row 4 and column -1 throw
    // out_of_range.
    EXPECT_EQ(grid.at(0, 0).Depth, 0);
    EXPECT_TRUE(grid.at(1, 1).Snag);
    EXPECT_TRUE(grid.at(3, 3).Snag);
    EXPECT_FALSE(grid.at(2, 2).Snag);
    EXPECT_FALSE(grid.at(0, 3).Snag);
    EXPECT_THROW(grid.at(4, 1), std::out_of_range);
    EXPECT_THROW(grid.at(1, -1), std::out_of_range);
}

TEST_F(Location, TamperAndFooterFailuresShowTheMessageAndChangeNothing) {
    struct Case {
        const char* name;
        QStringList fish;
        QString footer;
        const char* text;
        const char* title;
    };
    const char* damaged = "Файлы ресурсов повреждены!";
    const char* tampered = "ресурсы игры были изменены. Приложение будет закрыто. Обратитесь в службу поддержки";
    // A weight percentage of 100.5 and a species listed twice, even once with a capital, count as
    // tampering and show a titled box. A footer naming another location or base counts as damage
    // and shows a box without a title.
    const Case cases[] = {
        {"weight percentage over 100", {QStringLiteral("perch:50:100.5")}, {}, tampered, "Нарушение!"},
        {"species twice", {QStringLiteral("perch:50:100"), QStringLiteral("Perch:50:100")}, {}, tampered, "Нарушение!"},
        {"footer of another location", {QStringLiteral("perch:100:100")}, QStringLiteral("pine:loc2"), damaged, ""},
        {"footer of another base", {QStringLiteral("perch:100:100")}, QStringLiteral("oak:loc3"), damaged, ""},
    };
    writeLocation(1, {QStringLiteral("roach:100:100")});
    for (const Case& c : cases) {
        // Loc1 is loaded before every case so each failure is checked against a known previous
        // location. The box list is then cleared so only this case's one box is counted.
        map().LoadLocation(1);
        ui->boxes.clear();
        writeLocation(3, c.fish, {QStringLiteral("1:2:3"), QStringLiteral("4:5:6")}, {}, c.footer);
        EXPECT_THROW(map().LoadLocation(3), MapIntegrityError) << c.name;
        ASSERT_EQ(ui->boxes.size(), 1u) << c.name;
        EXPECT_EQ(ui->boxes[0].text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(ui->boxes[0].title, QString::fromUtf8(c.title)) << c.name;
        // Index, key and first fish are still those of loc1, so nothing of loc3 was taken in.
        EXPECT_EQ(sw::mapState().LocationIndex, 1) << c.name;
        EXPECT_EQ(sw::mapState().LocationKey, QStringLiteral("pine:loc1")) << c.name;
        EXPECT_EQ(sw::mapState().LocationFish[1].SysName, QStringLiteral("plotva")) << c.name;
        EXPECT_EQ(QDir(folder.abs(QStringLiteral("Data/Maps/Pine/Loc3"))).entryList(QDir::Files).size(), 2)
            << c.name << ": a plain twin was left";
    }
    // 100 is the highest weight percentage accepted.
    writeLocation(3, {QStringLiteral("perch:100:100")});
    EXPECT_NO_THROW(map().LoadLocation(3));
}

TEST_F(Location, ReadFailuresNameFileAndLineAndKeepThePreviousLocation) {
    struct Case {
        const char* name;
        QStringList fish;
        QStringList depths;
        QStringList snags;
        bool withEnd;
        int line;  // 0 when not tied to a line
    };
    const QStringList depths{QStringLiteral("1:2:3"), QStringLiteral("4:5:6")};
    // Expected lines follow the layout in writeLocation. The snag line is 16, a missing end is
    // reported at 17 (one past the last line, !snags>), bad depth rows at 12, a short fish line at
    // 2, and 21 rows at 11, the last header line.
    const Case cases[] = {
        {"snag below the last row", {QStringLiteral("perch:100:100")}, depths, {QStringLiteral("3:1")}, true, 16},
        {"snag in row 0", {QStringLiteral("perch:100:100")}, depths, {QStringLiteral("0:1")}, true, 16},
        {"snag not a number", {QStringLiteral("perch:100:100")}, depths, {QStringLiteral("a:1")}, true, 16},
        {"no end marker", {QStringLiteral("perch:100:100")}, depths, {}, false, 17},
        {"depth not a number", {QStringLiteral("perch:100:100")}, {QStringLiteral("1:x:3"), QStringLiteral("1:2:3")}, {},
         true, 12},
        {"depth line too short", {QStringLiteral("perch:100:100")}, {QStringLiteral("1:2"), QStringLiteral("1:2:3")}, {},
         true, 12},
        {"fish line too short", {QStringLiteral("perch:100")}, depths, {}, true, 2},
        {"grid over 20 rows", {QStringLiteral("perch:100:100")}, QStringList(21, QStringLiteral("1:2:3")), {}, true, 11},
    };
    // Loc1 holds roach at 100 % and the default depth rows. Slot 100 and depth (2, 3) = 350
    // therefore show whether a failed loc2 left anything behind.
    writeLocation(1, {QStringLiteral("roach:100:100")});
    for (const Case& c : cases) {
        map().LoadLocation(1);
        writeLocation(2, c.fish, c.depths, c.snags, QString(), c.withEnd);
        try {
            map().LoadLocation(2);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const sw::DataError& e) {
            EXPECT_TRUE(e.file().endsWith(QStringLiteral("Loc2\\Loc.cfg"))) << c.name << ": " << e.what();
            EXPECT_EQ(e.line(), c.line) << c.name << ": " << e.what();
        }
        const auto& g = sw::mapState();
        EXPECT_EQ(g.LocationIndex, 1) << c.name;
        EXPECT_EQ(g.LocationKey, QStringLiteral("pine:loc1")) << c.name;
        EXPECT_EQ(g.LocationFishCount, 1) << c.name;
        EXPECT_EQ(g.FishLottery[100], 1) << c.name;
        EXPECT_EQ(g.DepthGrid.at(2, 3).Depth, 350) << c.name;
    }

    // A missing location file or picture is an error too.
    EXPECT_THROW(map().LoadLocation(9), sw::DataError);
    writeLocation(2, {QStringLiteral("perch:100:100")});
    // With the picture removed, the error names scene.jpg and loc1 stays current.
    QFile::remove(folder.abs(QStringLiteral("Data/Maps/Pine/Loc2/scene.jpg")));
    try {
        map().LoadLocation(2);
        ADD_FAILURE();
    } catch (const sw::DataError& e) {
        EXPECT_TRUE(e.file().endsWith(QStringLiteral("scene.jpg")));
    }
    EXPECT_EQ(sw::mapState().LocationIndex, 1);
}
