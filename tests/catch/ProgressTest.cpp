// Experience, levels, rank titles and stars.
#include "CatchFixture.h"
#include "catch/Progress.h"
#include "catch/Status.h"
#include "state/CatchState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "state/SaveState.h"
#include "state/TournamentState.h"
#include "state/TravelState.h"

namespace catchtest {
namespace {

using Progress = CatchFixture;

// 999 + 1 reaches the first threshold of 1000 exactly. The next threshold is 1000 × 1.4 = 1400,
// and each later one is again × 1.4.
TEST_F(Progress, ThresholdsGrowByTheFactorAndOneGainCanRaiseSeveralLevels) {
    auto& g = sw::playerState();
    GameFunc::SetExperience(999);
    ASSERT_TRUE(GameFunc::AddExperience(1, 1, 1));  // exactly the remaining distance
    EXPECT_EQ(g.Level, 2);
    EXPECT_EQ(g.NextLevelExperience, 1400);
    // LevelCheck keeps the level times LevelCheckFactor as a second copy.
    EXPECT_EQ(g.LevelCheck, 2 * sw::LevelCheckFactor);

    // 1000 -> 2000 crosses 1400 and 1960; the next threshold is 2744.
    ASSERT_TRUE(GameFunc::AddExperience(1000, 1, 1));
    EXPECT_EQ(g.Experience, 2000);
    EXPECT_EQ(g.Level, 4);
    EXPECT_EQ(g.NextLevelExperience, 2744);
    // The shadow holds the decimal digits of Experience in reverse, so 2000 becomes "0002".
    EXPECT_EQ(g.ExperienceCheck, QStringLiteral("0002"));
}

// The gain is points × Int(weight / rate). For example, 7 × Int(999 / 50) = 7 × 19 = 133 and 3 ×
// Int(2500 / 1000) = 6. A weight below the rate gives 0, and a rate of 0 gives 0.
TEST_F(Progress, GainIsPointsTimesWholeRateUnits) {
    const struct {
        double points, rate;
        std::int32_t weight;
        std::int64_t gain;
    } cases[] = {{7, 50, 49, 0}, {7, 50, 50, 7}, {7, 50, 999, 133}, {3, 1000, 2500, 6}, {5, 0, 900, 0}};
    for (const auto& c : cases) {
        // Experience is reset before each case so the result is exactly that case's gain.
        GameFunc::SetExperience(0);
        ASSERT_TRUE(GameFunc::AddExperience(c.points, c.rate, c.weight));
        EXPECT_EQ(sw::playerState().Experience, c.gain) << c.points << " " << c.rate << " " << c.weight;
    }
}

// A rate of zero or less adds nothing and grants no level that is due, yet the call still reports
// success.
TEST_F(Progress, ARateOfZeroOrLessChangesNothing) {
    auto& g = sw::playerState();
    for (const double rate : {0.0, -1.0, -50.0}) {
        SCOPED_TRACE(rate);
        GameFunc::SetExperience(1500);
        g.Level = 1;
        g.NextLevelExperience = 1000;  // a level is due, and still none is given
        ASSERT_TRUE(GameFunc::AddExperience(7, rate, -900));
        EXPECT_EQ(g.Experience, 1500);
        EXPECT_EQ(g.Level, 1);
        EXPECT_EQ(g.NextLevelExperience, 1000);
    }
}

// Experience is 64-bit. 2 147 483 000 + 1 000 000 passes the 32-bit maximum and stays below the
// 3e9 threshold, so the level stays 45.
TEST_F(Progress, ExperienceBeyondTheThirtyTwoBitRangeStillCountsAndChecks) {
    auto& g = sw::playerState();
    g.Level = 45;
    g.NextLevelExperience = 3000000000LL;
    GameFunc::SetExperience(2147483000LL);
    ASSERT_TRUE(GameFunc::AddExperience(1000, 1, 1000));  // + 1 000 000
    EXPECT_EQ(g.Experience, 2148483000LL);
    EXPECT_EQ(g.Level, 45);
    // 1 000 000 × Int(1 000 000 / 1) = 10^12 crosses many thresholds in one call. The shadow still
    // matches and no game end is requested.
    ASSERT_TRUE(GameFunc::AddExperience(1000000, 1, 1000000));  // + 10^12: many levels at once
    EXPECT_GT(g.Level, 60);
    EXPECT_GT(g.NextLevelExperience, g.Experience);
    EXPECT_TRUE(GameFunc::ExperienceCheck());
    EXPECT_TRUE(endCodes.empty());
}

// The shadow "0051" reverses to 1500, not 1600. AddExperience fails before adding anything, blocks
// saving, requests one game end and shows one message box.
TEST_F(Progress, AForgedShadowStopsBeforeAnyExperienceIsAdded) {
    auto& player = sw::playerState();
    auto& save = sw::saveState();
    player.Experience = 1600;
    player.ExperienceCheck = QStringLiteral("0051");
    EXPECT_FALSE(GameFunc::AddExperience(100, 1, 100));
    EXPECT_EQ(player.Experience, 1600);
    EXPECT_EQ(player.Level, 1);
    EXPECT_TRUE(save.SaveBlocked);
    EXPECT_EQ(endCodes.size(), 1u);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, QStringLiteral("Ошибка памяти!"));

    // A shadow that is no number at all is no match either.
    player.ExperienceCheck = QStringLiteral("x");
    EXPECT_FALSE(GameFunc::ExperienceCheck());
}

// Halving rounds down, for example 1001 → 500 and 1 → 0, and the shadow is rewritten to match.
TEST_F(Progress, HalvingDropsTheFraction) {
    for (auto [before, after] : {std::pair<std::int64_t, std::int64_t>{1001, 500}, {1, 0}, {0, 0}, {5000, 2500}}) {
        GameFunc::SetExperience(before);
        GameFunc::HalveExperience();
        EXPECT_EQ(sw::playerState().Experience, after);
        EXPECT_TRUE(GameFunc::ExperienceCheck());
    }
}

TEST_F(Progress, RankTitlesFollowTheBandTable) {
    // Each band's first and last level.
    const std::pair<int, int> bands[] = {{0, 4},   {5, 8},   {9, 10},  {11, 13}, {14, 17}, {18, 19}, {20, 24},
                                         {25, 27}, {28, 30}, {31, 34}, {35, 39}, {40, 44}, {45, 47}, {48, 49},
                                         {50, 52}, {53, 55}, {56, 57}, {58, 59}, {60, 69}, {70, 1000}};
    // RankBandOfLevel returns 1..20. Both the first and last level of every band are checked.
    for (int b = 0; b < 20; ++b) {
        EXPECT_EQ(sw::RankBandOfLevel(bands[b].first), b + 1) << bands[b].first;
        EXPECT_EQ(sw::RankBandOfLevel(bands[b].second), b + 1) << bands[b].second;
    }
    auto& player = sw::playerState();
    auto& catchState = sw::catchState();
    player.Level = 8;
    // The title is "R" followed by the band number. Level 8 is in band 2 and level 9 in band 3.
    GameFunc::UpdateRankTitle();
    EXPECT_EQ(catchState.RankTitle, QStringLiteral("R2"));
    player.Level = 9;
    GameFunc::UpdateRankTitle();
    EXPECT_EQ(catchState.RankTitle, QStringLiteral("R3"));
}

// Stars are Int(level / 5) kept within 1..10. For example, 4 → 0 raised to 1, 49 → 9, and 80 → 16
// cut to 10.
TEST_F(Progress, StarsAreTheFifthsOfTheLevelBetweenOneAndTen) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {4, 1}, {9, 1}, {10, 2}, {14, 2}, {49, 9}, {50, 10}, {80, 10}};
    for (auto [level, stars] : cases) EXPECT_EQ(sw::StarCountOfLevel(level), stars) << level;
}

TEST_F(Progress, StatusScreenShowsTheStandingAndDropsTheClubLinesOfAClubLeft) {
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& tournament = sw::tournamentState();
    auto& travel = sw::travelState();
    auto& catchState = sw::catchState();
    player.Level = 10;
    GameFunc::SetExperience(4321);
    keepnet.TotalFishCaught = 17;
    tournament.TournamentWins = 2;
    tournament.TournamentHistory = QStringLiteral("1 место");
    travel.ClubKey = QStringLiteral("sport fishing");
    travel.ClubShopDiscount = 15;
    travel.ClubTripDiscount = 5;

    // Level 10 is in band 3, giving the title R3 and Int(10 / 5) = 2 stars. The star count is also
    // written into the catch state as text.
    sw::StatusView v = GameFunc::StatusScreenActivate();
    EXPECT_EQ(v.Label1, QStringLiteral("T393: R3"));
    EXPECT_EQ(v.StarsPicture, QStringLiteral("\\images\\pic\\star2.gif"));
    EXPECT_EQ(catchState.StatusStarCount, QStringLiteral("2"));
    EXPECT_EQ(v.Label2, QStringLiteral("T394: 10"));
    EXPECT_EQ(v.Label3, QStringLiteral("T395: 4321"));
    EXPECT_EQ(v.Label5, QStringLiteral("T396: 17"));
    EXPECT_EQ(v.Label10, QStringLiteral("T423: 2"));
    EXPECT_EQ(v.Label6, QStringLiteral("T399: 1 место"));
    // The club picture name is "club_" plus the club key with its space removed.
    EXPECT_EQ(v.ClubPicture, QStringLiteral("\\images\\pic\\club_sportfishing.jpg"));
    EXPECT_EQ(v.Label7, QStringLiteral("T420: 15%"));
    EXPECT_EQ(v.Label8, QStringLiteral("T421: 5%"));
    EXPECT_EQ(v.Label9, QStringLiteral("T422"));

    // With no club key, the picture and all three club lines come out empty.
    travel.ClubKey.clear();
    v = GameFunc::StatusScreenActivate();
    EXPECT_TRUE(v.ClubPicture.isEmpty());
    EXPECT_TRUE(v.Label7.isEmpty());
    EXPECT_TRUE(v.Label8.isEmpty());
    EXPECT_TRUE(v.Label9.isEmpty());
}

// The newspaper is allowed only offline and with today's paper. Each refusal adds one dialog:
// first the online message, then the missing-paper key.
TEST_F(Progress, NewspaperSpotRefusesOnlineAndWithoutTodaysPaper) {
    auto& g = sw::playerState();
    g.HasNewspaper = true;
    g.IsOnline = true;
    EXPECT_FALSE(GameFunc::InfoNewspaperAllowed());
    g.IsOnline = false;
    EXPECT_TRUE(GameFunc::InfoNewspaperAllowed());
    g.HasNewspaper = false;
    EXPECT_FALSE(GameFunc::InfoNewspaperAllowed());
    ASSERT_EQ(ui->dialogs.size(), 2u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("Не доступно во время сетевой игры"));
    EXPECT_EQ(ui->dialogs[1].text, QStringLiteral("T236"));
}

}  // namespace
}  // namespace catchtest
