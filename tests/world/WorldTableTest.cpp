// The anglers' world table: regions and bases in file order, the bases' ratings, the fish of
// every location with their weight limits, and a world with broken files.
#include <QDir>
#include <QDirIterator>

#include "WorldFixture.h"
#include "platform/Paths.h"
#include "state/AiState.h"
#include "state/FishState.h"
#include "world/AI.h"

using namespace worldtest;

namespace {

void region(const QString& file, const QString& name, const QStringList& baseLines) {
    QStringList lines{QStringLiteral("sys"), name, QStringLiteral("bases>")};
    lines << baseLines << QStringLiteral("loc>");
    writeDigit(QStringLiteral("\\data\\regions\\") + file, lines);
}

void base(const QString& sys, int rating) {
    writeDigit(QStringLiteral("\\Data\\Maps\\") + sys + QStringLiteral("\\map.cfg"),
               {QStringLiteral("!<set"), QStringLiteral("Описание:x"), QStringLiteral("Протяжённость:1"),
                QStringLiteral("Перепад:1"), QStringLiteral("Название:x"), QStringLiteral("Системное имя:") + sys,
                QStringLiteral("Рейтинг:%1").arg(rating), QStringLiteral("!set>")});
}

void location(const QString& sys, const QString& folder, const QStringList& fishLines) {
    QStringList lines{QStringLiteral("!<fish")};
    lines << fishLines << QStringLiteral("!fish>") << QStringLiteral("щука:10:100") << QStringLiteral("!end");
    writeDigit(QStringLiteral("\\Data\\Maps\\") + sys + u'\\' + folder + QStringLiteral("\\Loc.cfg"), lines);
}

void species(const QString& name, int minWeight, int maxWeight, int status, int filter) {
    auto& g = sw::fishState();
    if (g.FishSpecies.empty()) g.FishSpecies.resize(1);
    ClassFish f;
    f.FishName = name;
    f.FishMinVes = minWeight;
    f.FishMaxVes = maxWeight;
    f.FishStatus = status;
    f.FishFilter = filter;
    g.FishSpecies.push_back(f);
    g.FishSpeciesCount = static_cast<std::int32_t>(g.FishSpecies.size()) - 1;
}

QStringList allFiles(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    out.sort();
    return out;
}

class WorldTableBuild : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        species(QStringLiteral("Лещ"), 100, 3001, 2, 3);
        species(QStringLiteral("Щука"), 300, 8000, 1, 4);
        region(QStringLiteral("a.rgn"), QStringLiteral("Первая"),
               {QStringLiteral("don:1:2:Дон:3:d:4"), QStringLiteral("pond:1:2:Пруд:3:d:4")});
        region(QStringLiteral("b.rgn"), QStringLiteral("Вторая"), {QStringLiteral("lake:1:2:Озеро:3:d:4")});
        base(QStringLiteral("don"), 6);
        location(QStringLiteral("don"), QStringLiteral("Loc1"),
                 {QStringLiteral("ЛЕЩ:20:50"), QStringLiteral(""), QStringLiteral("ёрш:10:100")});
        location(QStringLiteral("don"), QStringLiteral("Loc12"), {QStringLiteral("щука:5:abc"), QStringLiteral("лещ:5:100")});
        base(QStringLiteral("pond"), 2);
        location(QStringLiteral("pond"), QStringLiteral("Loc1"), {QStringLiteral("карась:50:100")});
        base(QStringLiteral("lake"), 9);
        location(QStringLiteral("lake"), QStringLiteral("Loc3"), {QStringLiteral("щука:50:100")});
    }
    sw::test::TempProgramFolder tmp_;
};

}  // namespace

TEST_F(WorldTableBuild, RegionsBasesRatingsAndFishOfEveryLocation) {
    const QStringList before = allFiles(tmp_.path());
    AI::BuildWorldTable();
    const auto& g = sw::aiState();
    ASSERT_EQ(g.WorldRegionCount, 2);
    const sw::WorldRegion& a = g.WorldTable[1];
    EXPECT_EQ(a.RegionName, u"Первая");
    ASSERT_EQ(a.MapCount, 2);
    EXPECT_EQ(a.Maps[1].SysName, u"don");
    EXPECT_EQ(a.Maps[1].MapName, u"Дон");
    EXPECT_EQ(a.Maps[1].MapRating, 6);
    EXPECT_EQ(a.Maps[2].MapRating, 2);
    EXPECT_EQ(g.WorldTable[2].Maps[1].MapRating, 9);

    // Loc1: the bream line in capitals matches (3001 x 50 % = 1500), the unknown ruffe adds
    // nothing; Loc12: a pike whose percentage is no number scales to 0, then the bream at 100 %.
    const sw::WorldMap& don = a.Maps[1];
    ASSERT_EQ(don.FishCount, 3);
    EXPECT_EQ(don.Fish[1].FishName, u"ЛЕЩ");
    EXPECT_EQ(don.Fish[1].MaxWeight, 1500);
    EXPECT_EQ(don.Fish[1].MinWeight, 100);
    EXPECT_EQ(don.Fish[1].Status, 2);
    EXPECT_EQ(don.Fish[1].WeightFilter, 3);
    EXPECT_EQ(don.Fish[1].LocationNumber, 1);
    EXPECT_EQ(don.Fish[2].FishName, u"щука");
    EXPECT_EQ(don.Fish[2].MaxWeight, 0);
    EXPECT_EQ(don.Fish[2].LocationNumber, 2);
    EXPECT_EQ(don.Fish[3].MaxWeight, 3001);
    // Lines after the end of the fish list are never read; a base of unknown fish has none.
    EXPECT_EQ(a.Maps[2].FishCount, 0);
    EXPECT_EQ(g.WorldTable[2].Maps[1].FishCount, 1);
    for (const auto& r : g.WorldTable)
        for (const auto& m : r.Maps) EXPECT_EQ(m.AiCount, 0);
    // Decoded in memory: no plain copy is left anywhere.
    EXPECT_EQ(allFiles(tmp_.path()), before);
}

TEST_F(WorldTableBuild, ABaseWithBrokenFilesCostsThatBaseOnly) {
    // A folder without a location file in the first base, a rating that is no number in the
    // second: both are skipped; the third keeps its rating and fish.
    QDir().mkpath(sw::resolvePath(QStringLiteral("\\Data\\Maps\\don\\Loc5")));
    writeDigit(QStringLiteral("\\Data\\Maps\\pond\\map.cfg"),
               {QStringLiteral("!<set"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("Рейтинг:высокий")});
    AI::BuildWorldTable();
    const auto& g = sw::aiState();
    ASSERT_EQ(g.WorldRegionCount, 2);
    EXPECT_EQ(g.WorldTable[1].Maps[1].MapRating, 0);
    EXPECT_EQ(g.WorldTable[1].Maps[1].FishCount, 0);
    EXPECT_EQ(g.WorldTable[1].Maps[2].MapRating, 0);
    EXPECT_EQ(g.WorldTable[2].Maps[1].MapRating, 9);
    EXPECT_EQ(g.WorldTable[2].Maps[1].FishCount, 1);
}

TEST(WorldTableLimits, AHundredBasesAtMostAndNoRegionFolder) {
    sw::test::TempProgramFolder tmp;
    AI::BuildWorldTable();
    EXPECT_EQ(sw::aiState().WorldRegionCount, 0);

    QStringList many;
    for (int i = 0; i < 120; ++i) many << QStringLiteral("b%1:1:2:База %1:3:d:4").arg(i);
    writeDigit(QStringLiteral("\\data\\regions\\x.rgn"), QStringList{QStringLiteral("x"), QStringLiteral("X"),
                                                                         QStringLiteral("bases>")} + many);
    AI::BuildWorldTable();
    ASSERT_EQ(sw::aiState().WorldRegionCount, 1);
    EXPECT_EQ(sw::aiState().WorldTable[1].MapCount, 100);
    // None of these bases has files: each is there with rating 0 and no fish.
    EXPECT_EQ(sw::aiState().WorldTable[1].Maps[100].MapName, u"База 99");
    EXPECT_EQ(sw::aiState().WorldTable[1].Maps[100].MapRating, 0);
}
