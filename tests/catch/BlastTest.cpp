// The dynamite blast and digging for bait.
#include "CatchFixture.h"
#include "catch/Blast.h"
#include "catch/Progress.h"
#include "state/CatalogState.h"
#include "state/CatchState.h"
#include "state/EchoState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/TackleState.h"

namespace catchtest {
namespace {

class Blast : public CatchFixture {
protected:
    // Every test starts with a small charge in the provisions and 1001 experience, so a halving of
    // the experience shows as 500.
    void SetUp() override {
        CatchFixture::SetUp();
        auto& g = sw::provisionsState();
        g.HasExplosive = true;
        g.ExplosiveSize = QStringLiteral("small");
        GameFunc::SetExperience(1001);
    }

    // Location species 1..n; the lottery gives slots 1..50 to species 1, 51..100 to the last.
    static void location(const QList<std::pair<QString, QString>>& species) {
        auto& g = sw::mapState();
        // Entry 0 of LocationFish stays a placeholder, so species are numbered from 1 as the
        // lottery values below expect.
        g.LocationFish.resize(1);
        for (const auto& [name, sys] : species) {
            ClassFish f;
            f.FishName = name;
            f.SysName = sys;
            // Every species gets the same weight range of 100 to 1000 g, status and prices, so
            // tests tell species apart only by name.
            f.FishMaxVes = 1000;
            f.FishMinVes = 100;
            f.FishFilter = 1;
            f.FishStatus = 3;
            f.FishCena = 10;
            f.FishStavka = 100;
            f.FishProcOcenka = 200;
            g.LocationFish.push_back(f);
        }
        g.LocationFishCount = static_cast<std::int32_t>(species.size());
        // With a single species both halves hold 1; a test that needs a slot with no species
        // overwrites one slot afterwards.
        for (int s = 1; s <= 100; ++s) g.FishLottery[static_cast<std::size_t>(s)] = s <= 50 ? 1 : g.LocationFishCount;
    }
};

// The cases bound each size's range: small gives 1 to 5 draws, medium 3 to 9, big 7 to 19, and an
// unrecognised size such as huge gives none whatever the random value.
TEST_F(Blast, DrawCountsFollowTheChargeSize) {
    const struct {
        const char* size;
        double r;
        int draws;
    } cases[] = {{"small", 0.0, 1}, {"small", 0.999, 5}, {"medium", 0.0, 3}, {"medium", 0.999, 9},
                 {"big", 0.0, 7},   {"big", 0.999, 19},  {"huge", 0.5, 0}};
    for (const auto& c : cases) {
        // Each case installs a fresh script with a single value, which the count consumes.
        script({c.r});
        EXPECT_EQ(sw::BlastDrawCount(QString::fromLatin1(c.size)), c.draws) << c.size << " " << c.r;
    }
}

TEST_F(Blast, BlastedFishEnterTheKeepnetAndTheLogButNotTheRecords) {
    // Perch fills slots 1 to 50 and catfish 51 to 100; the records table already lists perch, so
    // the test can see that it stays untouched.
    location({{QStringLiteral("Окунь"), QStringLiteral("okun")}, {QStringLiteral("Сом"), QStringLiteral("som")}});
    folder.write(QStringLiteral("Data/TabRecords.cfg"), {QStringLiteral("Окунь:0:none")});
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& echo = sw::echoState();
    auto& provisions = sw::provisionsState();
    auto& catchState = sw::catchState();
    player.WebFeedOn = true;  // no site set: the post is skipped quietly
    // 3 draws; per draw: slot, mark weight, and for a fish kept its weight and serial number.
    script({0.4, 0.2, 0.5, 0.5, 0.1, 0.9, 0.3, 0.1, 0.5, 0.5, 0.2});

    // The first value, 0.4, gives the small charge 3 draws; the slot values 0.2, 0.9 and 0.1 land
    // on perch, catfish and perch, and the spared catfish uses only its slot and mark values,
    // which is how 11 values cover three draws.
    GameFunc::ExplodeDynamite();

    // Draws: perch 550 g, catfish (spared), perch 550 g.
    ASSERT_EQ(keepnet.UlovCount, 2);
    // Index 0 of UlovFish is a placeholder, so the first kept fish sits at 1.
    const HookedFish& f = keepnet.UlovFish[1];
    EXPECT_EQ(f.Weight, 550);
    EXPECT_EQ(f.Name, QStringLiteral("Окунь 550\u00a0г"));
    EXPECT_EQ(f.SpeciesName, QStringLiteral("Окунь"));
    EXPECT_EQ(f.SpeciesSysName, QStringLiteral("okun"));
    // A blasted fish has dynamite as its bait, experience values of 1, no location and weight code
    // 0.
    EXPECT_EQ(f.BaitSysName, QStringLiteral("dynamite"));
    EXPECT_EQ(f.ExpPoints, 1);
    EXPECT_EQ(f.ExpRate, 1);
    EXPECT_FALSE(f.Fresh);
    EXPECT_TRUE(f.Location.isEmpty());
    EXPECT_EQ(f.WeightCode, 0);
    EXPECT_EQ(f.WeightCheck, GameFunc::WeightCheckOf(550));
    EXPECT_EQ(f.Cena, 10);
    EXPECT_EQ(f.Status, 3);
    // The fixture's clock stands at 09:03:07, which is written seconds first as 070903.
    EXPECT_EQ(f.CatchTime, QStringLiteral("070903"));
    EXPECT_TRUE(echo.FishMarkOn);

    // Log lines end in CRLF; each kept perch adds one line and the spared catfish adds none.
    const QStringList log = fileText(QStringLiteral("Users/Вася/fishlog.txt")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("Окунь:Домашний пруд:")));
    // The line ends with the weight, the bait and the location index 3 that the fixture sets.
    EXPECT_TRUE(log[0].endsWith(QStringLiteral(":550:dynamite:3")));
    // Records and the lifetime catch total stay as they were, while experience drops from 1001 to
    // 500 and its check value follows.
    EXPECT_EQ(fileText(QStringLiteral("Data/TabRecords.cfg")), QStringLiteral("Окунь:0:none\r\n"));
    EXPECT_EQ(keepnet.TotalFishCaught, 0);
    EXPECT_EQ(player.Experience, 500);
    EXPECT_TRUE(GameFunc::ExperienceCheck());
    // After the blast the charge is used up, the blast flag is cleared and the keepnet window is
    // open.
    EXPECT_FALSE(provisions.HasExplosive);
    EXPECT_FALSE(catchState.BlastInProgress);
    EXPECT_TRUE(catchState.UlovWindow.Visible);
}

TEST_F(Blast, OnlyProtectedSpeciesStillCostTheChargeAndHalfTheExperience) {
    // A single species takes every lottery slot, and no draw keeps a sturgeon.
    location({{QStringLiteral("Осетр"), QStringLiteral("osetr")}});
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& provisions = sw::provisionsState();
    player.IsOnline = true;
    script({0.999, 0.1, 0.1, 0.2, 0.2, 0.3, 0.3, 0.4, 0.4, 0.5, 0.5});  // 5 draws, two per draw
    // The five draws each use only a slot and a mark value, since nothing is kept.
    GameFunc::ExplodeDynamite();
    EXPECT_EQ(keepnet.UlovCount, 0);
    // Even with nothing kept, experience is halved from 1001 to 500.
    EXPECT_EQ(player.Experience, 500);
    EXPECT_FALSE(provisions.HasExplosive);
    // Because the player is online, the blast is announced in a single console line that names the
    // player.
    EXPECT_EQ(ui->consoleLines, QStringList{QStringLiteral("32768|Вася взорвал пластид!")});
    // The keepnet is shown: empty, so its message.
    ASSERT_FALSE(ui->dialogs.empty());
    EXPECT_EQ(ui->dialogs.back().text, QStringLiteral("T104"));
}

TEST_F(Blast, ALotterySlotWithoutASpeciesEndsTheDrawsButNotTheClosing) {
    location({{QStringLiteral("Окунь"), QStringLiteral("okun")}});
    auto& map = sw::mapState();
    auto& provisions = sw::provisionsState();
    auto& keepnet = sw::keepnetState();
    auto& player = sw::playerState();
    auto& catchState = sw::catchState();
    // A lottery slot holding 0 names no species, and the blast stops drawing when it lands there.
    map.FishLottery[80] = 0;
    provisions.ExplosiveSize = QStringLiteral("medium");
    script({0.0, 0.1, 0.5, 0.5, 0.3, 0.79});  // 3 draws: a perch, then slot 80
    // 0.0 gives the medium charge its least count of 3 draws; the second draw's 0.79 lands on slot
    // 80, so the third draw never comes.
    GameFunc::ExplodeDynamite();
    EXPECT_EQ(keepnet.UlovCount, 1);
    EXPECT_EQ(player.Experience, 1001);  // not halved
    // Breaking off the draws skips the halving but still uses up the charge, clears the flag and
    // shows the keepnet.
    EXPECT_FALSE(provisions.HasExplosive);
    EXPECT_FALSE(catchState.BlastInProgress);
    EXPECT_TRUE(catchState.UlovWindow.Visible);
}

TEST_F(Blast, DiggingFindsTheDugBaitOneTimeInFive) {
    auto& catalog = sw::catalogState();
    auto& tackle = sw::tackleState();
    ClassProfit worm;
    worm.ProfitImya = QStringLiteral("Червь");
    worm.ProfitSysName = QStringLiteral("cherv");
    worm.ProfitCena = 5;
    worm.ProfitQuality = 60;
    worm.ProfitType = QStringLiteral("profit");
    worm.ProfitSubType = QStringLiteral("bio");
    ClassProfit other = worm;
    other.ProfitImya = QStringLiteral("Опарыш");
    // Entry 0 is a placeholder; entries 1 and 3 are the worm, and entry 2 has the same fields
    // under another name.
    catalog.ProfitCatalog = {ClassProfit(), worm, other, worm};
    catalog.ProfitCatalogCount = 3;

    // 0.79 finds nothing and adds no bait; 0.8 succeeds, which makes one chance in five.
    script({0.79});
    GameFunc::DigForBait();
    EXPECT_EQ(tackle.ProfitCount, 0);
    EXPECT_EQ(ui->dialogs.back().text, QStringLiteral("T322"));

    script({0.8});
    GameFunc::DigForBait();
    EXPECT_EQ(ui->dialogs.back().text, QStringLiteral("T321"));
    // Only the two entries named like the worm add stacks, each of 5 pieces with the catalog's
    // price and subtype.
    ASSERT_EQ(tackle.ProfitCount, 2);  // one stack per matching entry, not merged
    for (int k : {1, 2}) {
        EXPECT_EQ(tackle.Profits[k].ProfitImya, QStringLiteral("Червь"));
        EXPECT_EQ(tackle.Profits[k].ProfitKolvo, 5);
        EXPECT_EQ(tackle.Profits[k].ProfitCena, 5);
        EXPECT_EQ(tackle.Profits[k].ProfitSubType, QStringLiteral("bio"));
    }
}

}  // namespace
}  // namespace catchtest
