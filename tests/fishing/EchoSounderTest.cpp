// The fishfinder's mark and sweep, and the depth profile of the active rod's column.
#include <cmath>

#include "BiteFixture.h"
#include "fishing/EchoSounder.h"
#include "state/EchoState.h"
#include "state/MapState.h"

namespace bites {
namespace {

class EchoSounderTest : public BiteFixture {
protected:
    // Column 3 of a location with these depths in rows 1..n.
    static void column(const std::vector<int>& depths) {
        auto& g = sw::mapState();
        const int rows = static_cast<int>(depths.size());
        makeGrid(rows, 5, 0);
        for (int r = 1; r <= rows; ++r) g.DepthGrid.at(r, 3).Depth = depths[r - 1];
        rod().SpCurSecX = 3;
        rod().SpCurSecY = 2;
    }
    static int pointsAt(int x) {
        int n = 0;
        for (const auto& p : sw::echoState().Profile.Points) n += p.X == x;
        return n;
    }
};

TEST_F(EchoSounderTest, MarkShowsOnTheNextSweepAndGoesWithItsTimer) {
    auto& g = sw::echoState();
    g.FishMarkOn = true;
    g.FishMarkSize = 20;
    GameFunc::SweepTick();
    EXPECT_TRUE(g.FishMarkShown);
    EXPECT_EQ(g.FishMarkWidth, 20);
    EXPECT_NEAR(g.FishMarkHeight, 13.333, 0.001);

    // A cast landing hides it without forgetting the fish: the next sweep shows it again.
    g.FishMarkShown = false;
    GameFunc::SweepTick();
    EXPECT_TRUE(g.FishMarkShown);

    GameFunc::StartFishMarkTimer();
    EXPECT_TRUE(g.FishMarkTimerOn);
    GameFunc::FishMarkTimerTick();
    EXPECT_FALSE(g.FishMarkOn);
    EXPECT_FALSE(g.FishMarkShown);
    EXPECT_FALSE(g.FishMarkTimerOn);
    GameFunc::SweepTick();
    EXPECT_FALSE(g.FishMarkShown);
}

TEST_F(EchoSounderTest, SweepTurnsAndWrapsAfter359) {
    auto& g = sw::echoState();
    GameFunc::SweepTick();
    EXPECT_EQ(g.SweepStep, 1.0);
    EXPECT_NEAR(g.SweepX, 232 + 56 * std::cos(0.1), 1e-9);
    EXPECT_NEAR(g.SweepY, 248 + 56 * std::sin(0.1), 1e-9);
    g.SweepStep = 359;
    GameFunc::SweepTick();
    EXPECT_EQ(g.SweepStep, -1.0);
    EXPECT_NEAR(g.SweepX, 232 + 56 * std::cos(-0.1), 1e-9);
    GameFunc::SweepTick();
    EXPECT_EQ(g.SweepStep, 0.0);
}

TEST_F(EchoSounderTest, FlatZeroColumn) {
    column({0, 0, 0});
    GameFunc::DrawDepthProfile();
    const auto& p = sw::echoState().Profile;
    EXPECT_EQ(p.ScaleHeight, 20);
    EXPECT_EQ(p.ScaleWidth, 75);
    for (const auto& pt : p.Points) EXPECT_EQ(pt.Y, 0);
    ASSERT_EQ(p.Ticks.size(), 1u);
    EXPECT_TRUE(p.Ticks[0].Blue);
    EXPECT_EQ(p.Ticks[0].Y, 4);
    EXPECT_EQ(p.MarkX, 2 * 25 - 12);
    EXPECT_DOUBLE_EQ(p.MarkY, 20 / 8.0);
}

TEST_F(EchoSounderTest, ProfileOfAColumn) {
    column({120, 80, 240});
    const int version = sw::echoState().ProfileVersion;
    GameFunc::DrawDepthProfile();
    const auto& p = sw::echoState().Profile;
    EXPECT_EQ(sw::echoState().ProfileVersion, version + 1);
    EXPECT_EQ(p.ScaleHeight, 260);
    ASSERT_EQ(p.Ticks.size(), 5u);  // blue, then 50, 100, 150, 200
    EXPECT_EQ(p.Ticks[4].Y, 200);
    EXPECT_FALSE(p.Ticks[4].Blue);
    // Floor of row 1 at x 2..26 and the step between rows 1 and 2 at x 26: 120..80.
    EXPECT_EQ(pointsAt(26), 1 + 41);
    EXPECT_EQ(pointsAt(51), 1 + 161);  // floor of row 2 and the step 80..240
    EXPECT_EQ(pointsAt(76), 1);        // the last row has no step after it
    EXPECT_DOUBLE_EQ(p.MarkY, 260 / 8.0);
}

TEST_F(EchoSounderTest, ProfileFaultsKeepWhatWasDrawn) {
    auto& g = sw::echoState();
    column({100, 100});
    makeGrid(0, 0, 0);
    GameFunc::DrawDepthProfile();
    EXPECT_TRUE(g.Profile.Points.empty());
    EXPECT_FALSE(g.Profile.MarkShown);

    column({100, 100});
    rod().SpCurSecX = 9;  // a column outside the grid
    GameFunc::DrawDepthProfile();
    EXPECT_TRUE(g.Profile.Points.empty());
    EXPECT_TRUE(g.Profile.Ticks.empty());
}

}  // namespace
}  // namespace bites
