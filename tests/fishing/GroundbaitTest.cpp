// Ripple rings, the groundbait ball and the groundbait lying in the sections.
#include "BiteFixture.h"
#include "fishing/Groundbait.h"
#include "state/GroundbaitState.h"
#include "state/TackleState.h"

namespace bites {
namespace {

class GroundbaitTest : public BiteFixture {
protected:
    // Appends a mix with fixed aroma and korm, then sets PrikormkaMixCount to size minus 1. Index
    // 0 stays a placeholder outside the count, so mixes are numbered from 1.
    static void addMix(const QString& name, const QString& osnova, std::int32_t portions) {
        auto& g = sw::groundbaitState();
        g.PrikormkaMixes.push_back(
            {QStringLiteral("анис"), name, osnova, QStringLiteral("none"), portions});
        g.PrikormkaMixCount = static_cast<std::int32_t>(g.PrikormkaMixes.size()) - 1;
    }
    // Runs ball ticks until the ball timer stops; returns the number of ticks.
    static int flyBall() {
        // The 100-tick cap ends the loop even if the ball timer never stops, so such a fault shows
        // as a wrong count instead of a hang.
        int ticks = 0;
        while (sw::groundbaitState().TimerPrikOn && ticks < 100) {
            GameFunc::PrikormkaBallTick();
            ++ticks;
        }
        return ticks;
    }
};

// A 150 ms ripple at 70 ms per tick. After two ticks ring 0 is 16 x 4, centred on (100, 50): Left
// 100 - 8 = 92 and Top 50 - 2 = 48. The other rings have not started. The tick at 210 ms passes
// the duration, stops the timer and hides every ring.
TEST_F(GroundbaitTest, ShortRippleGrowsTheFirstRingTwice) {
    auto& g = sw::groundbaitState();
    GameFunc::StartRipples(100, 50, 150);
    for (const auto& ring : g.RippleRings) {
        EXPECT_TRUE(ring.Visible);
        EXPECT_EQ(ring.Width, 0);
    }
    GameFunc::RippleTick();  // 70 ms
    GameFunc::RippleTick();  // 140 ms
    EXPECT_EQ(g.RippleRings[0].Width, 16);
    EXPECT_EQ(g.RippleRings[0].Height, 4);
    EXPECT_EQ(g.RippleRings[0].Left, 92);
    EXPECT_EQ(g.RippleRings[0].Top, 48);
    EXPECT_EQ(g.RippleRings[1].Width, 0);
    EXPECT_EQ(g.RippleRings[2].Width, 0);
    EXPECT_TRUE(g.TimerWolOn);
    GameFunc::RippleTick();  // 210 ms
    EXPECT_FALSE(g.TimerWolOn);
    for (const auto& ring : g.RippleRings) EXPECT_FALSE(ring.Visible);
}

// 14 ticks reach 980 ms, below the 1000 ms duration, and the 15th at 1050 ms ends the ripple.
// Growth is recorded only while the timer runs. Ring 0 grows at ticks 1 and 2, then again from
// tick 9. At tick 11 it is 8 px wide, giving Left 100 - 4 = 96 and Top 50 - 1 = 49.
TEST_F(GroundbaitTest, LongRippleRestartsItsFirstRing) {
    auto& g = sw::groundbaitState();
    GameFunc::StartRipples(100, 50, 1000);
    std::vector<int> ring0Grew;
    int ticks = 0;
    while (g.TimerWolOn) {
        const int before = g.RippleRings[0].Width;
        GameFunc::RippleTick();
        ++ticks;
        if (g.TimerWolOn && g.RippleRings[0].Width != before) ring0Grew.push_back(ticks);
        if (ticks == 11) {
            // Back at the centre after reaching 32 px, then grown once more.
            EXPECT_EQ(g.RippleRings[0].Width, 8);
            EXPECT_EQ(g.RippleRings[0].Left, 96);
            EXPECT_EQ(g.RippleRings[0].Top, 49);
        }
    }
    EXPECT_EQ(ticks, 15);  // the tick at 1050 ms stops
    EXPECT_EQ(ring0Grew, (std::vector<int>{1, 2, 9, 10, 11}));
}

// Restarting mid-ripple resets the step and the elapsed time and puts every ring at the new centre
// with zero width.
TEST_F(GroundbaitTest, NewRippleReplacesTheOldOne) {
    auto& g = sw::groundbaitState();
    GameFunc::StartRipples(100, 50, 1000);
    for (int i = 0; i < 5; ++i) GameFunc::RippleTick();
    GameFunc::StartRipples(10, 20, 150);
    EXPECT_EQ(g.RippleStep, 0.0);
    EXPECT_EQ(g.RippleElapsed, 0);
    for (const auto& ring : g.RippleRings) {
        EXPECT_EQ(ring.Left, 10);
        EXPECT_EQ(ring.Top, 20);
        EXPECT_EQ(ring.Width, 0);
    }
}

// The ball starts at Top 640 and rises 30 px per tick, and 14 ticks leave it at 220, short of the
// float top. It lands in the active rod's section [3][3] and uses one of the 10 portions. The mix
// stays selected, a 1000 ms ripple starts at the float and one sound plays.
TEST_F(GroundbaitTest, BallLandsAtTheActiveRodsFloat) {
    auto& g = sw::groundbaitState();
    addMix(QStringLiteral("Смесь"), QStringLiteral("гречка"), 10);
    g.CurPrikormkaMix = 1;
    GameFunc::ThrowPrikormka(300);
    EXPECT_TRUE(g.BallVisible);
    EXPECT_EQ(g.BallTop, 640);
    // 640 - 30 k reaches the float top 200 on the 15th tick.
    EXPECT_EQ(flyBall(), 15);
    EXPECT_FALSE(g.BallVisible);
    const sw::PrikormkaCell& cell = g.PrikormkaGrid[3][3];
    EXPECT_EQ(cell.Osnova, QStringLiteral("гречка"));
    EXPECT_EQ(cell.Aromat, QStringLiteral("анис"));
    EXPECT_EQ(cell.Korm, QStringLiteral("none"));
    EXPECT_EQ(g.PrikormkaMixes[1].Portions, 9);
    EXPECT_EQ(g.CurPrikormkaMix, 1);
    EXPECT_EQ(g.RippleRings[0].Left, 300);
    EXPECT_EQ(g.RippleRings[0].Top, 215);
    EXPECT_EQ(g.RippleDuration, 1000);
    ASSERT_EQ(ui->sounds.size(), 1u);
    EXPECT_TRUE(ui->sounds[0].endsWith(QStringLiteral("pluh.wav"), Qt::CaseInsensitive));
    EXPECT_TRUE(ui->statusLines.isEmpty());
}

// The one-portion mix is laid down before it is removed, so the section still gets its base.
// Removal moves the last mix into the freed index 1 instead of shifting the list, leaves the mix
// at index 2 in place, clears the selection and adds one status line.
TEST_F(GroundbaitTest, LastPortionRemovesTheMix) {
    auto& g = sw::groundbaitState();
    addMix(QStringLiteral("Первая"), QStringLiteral("гречка"), 1);
    addMix(QStringLiteral("Вторая"), QStringLiteral("манка"), 4);
    addMix(QStringLiteral("Третья"), QStringLiteral("овес"), 7);
    g.CurPrikormkaMix = 1;
    GameFunc::ThrowPrikormka(300);
    flyBall();
    EXPECT_EQ(g.PrikormkaGrid[3][3].Osnova, QStringLiteral("гречка"));
    EXPECT_EQ(g.CurPrikormkaMix, 0);
    EXPECT_EQ(ui->statusLines, QStringList{QStringLiteral("T136")});
    ASSERT_EQ(g.PrikormkaMixCount, 2);
    ASSERT_EQ(g.PrikormkaMixes.size(), 3u);
    EXPECT_EQ(g.PrikormkaMixes[1].Name, QStringLiteral("Третья"));
    EXPECT_EQ(g.PrikormkaMixes[1].Portions, 7);
    EXPECT_EQ(g.PrikormkaMixes[2].Name, QStringLiteral("Вторая"));
}

// Removing the only mix leaves just the placeholder at index 0, with an empty Name.
TEST_F(GroundbaitTest, OnlyMixIsRemovedWhole) {
    auto& g = sw::groundbaitState();
    addMix(QStringLiteral("Одна"), QStringLiteral("гречка"), 5);
    g.CurPrikormkaMix = 1;
    GameFunc::RemovePrikormkaMix();
    EXPECT_EQ(g.PrikormkaMixCount, 0);
    ASSERT_EQ(g.PrikormkaMixes.size(), 1u);
    EXPECT_TRUE(g.PrikormkaMixes[0].Name.isEmpty());
}

// A second throw into the same section replaces both its base and its korm.
TEST_F(GroundbaitTest, LaterThrowOverwritesTheSection) {
    auto& g = sw::groundbaitState();
    addMix(QStringLiteral("Первая"), QStringLiteral("гречка"), 5);
    addMix(QStringLiteral("Вторая"), QStringLiteral("манка"), 5);
    g.PrikormkaMixes[2].Korm = QStringLiteral("опарыш");
    g.CurPrikormkaMix = 1;
    GameFunc::ThrowPrikormka(300);
    flyBall();
    g.CurPrikormkaMix = 2;
    GameFunc::ThrowPrikormka(300);
    flyBall();
    EXPECT_EQ(g.PrikormkaGrid[3][3].Osnova, QStringLiteral("манка"));
    EXPECT_EQ(g.PrikormkaGrid[3][3].Korm, QStringLiteral("опарыш"));
}

// The copied rod's float lies at (150, 350) in section (5, 2), and the rod becomes active after
// one tick. At 640 - 30 x 9 = 370 the ball is short of 350, and at 640 - 30 x 10 = 340 it passes
// it, so nine more ticks follow. The ball keeps the Left it was thrown at, while the section and
// the ripple come from the rod active at landing.
TEST_F(GroundbaitTest, BallFollowsTheRodActiveWhenItLands) {
    auto& groundbait = sw::groundbaitState();
    auto& tackle = sw::tackleState();
    addMix(QStringLiteral("Смесь"), QStringLiteral("гречка"), 5);
    groundbait.CurPrikormkaMix = 1;
    ClassSpin other = rod();
    other.SpPoplX = 150;
    other.SpPoplY = 350;
    other.SpCurSecX = 5;
    other.SpCurSecY = 2;
    tackle.Spins.push_back(other);
    tackle.SpinCount = 2;
    GameFunc::ThrowPrikormka(300);
    GameFunc::PrikormkaBallTick();
    tackle.CurSpin = 2;
    EXPECT_EQ(flyBall(), 9);  // 640 - 30 k reaches 350 on the 10th tick in all
    EXPECT_EQ(groundbait.PrikormkaGrid[5][2].Osnova, QStringLiteral("гречка"));
    EXPECT_TRUE(groundbait.PrikormkaGrid[3][3].Osnova.isEmpty());
    EXPECT_EQ(groundbait.BallLeft, 300);
    EXPECT_EQ(groundbait.RippleRings[0].Left, 150);
}

// Column 21 lies past the 1..20 range that ClearPrikormkaGrid clears. The portion is used anyway
// and the ball timer still stops.
TEST_F(GroundbaitTest, SectionBeyondTheGridKeepsNothing) {
    auto& g = sw::groundbaitState();
    addMix(QStringLiteral("Смесь"), QStringLiteral("гречка"), 5);
    g.CurPrikormkaMix = 1;
    rod().SpCurSecX = 21;
    GameFunc::ThrowPrikormka(300);
    flyBall();
    EXPECT_EQ(g.PrikormkaMixes[1].Portions, 4);
    EXPECT_FALSE(g.TimerPrikOn);
}

// With the selection cleared mid-flight, the landing lays nothing and takes no portion, but it
// still stops the ball timer.
TEST_F(GroundbaitTest, MixGoneWhileTheBallFlewPutsNothingDown) {
    auto& g = sw::groundbaitState();
    addMix(QStringLiteral("Смесь"), QStringLiteral("гречка"), 5);
    g.CurPrikormkaMix = 1;
    GameFunc::ThrowPrikormka(300);
    g.CurPrikormkaMix = 0;
    flyBall();
    EXPECT_TRUE(g.PrikormkaGrid[3][3].Osnova.isEmpty());
    EXPECT_EQ(g.PrikormkaMixes[1].Portions, 5);
    EXPECT_FALSE(g.TimerPrikOn);
}

// Row 0 and column 0 sit outside the cleared range, so their cells keep what lies there.
TEST_F(GroundbaitTest, EnteringALocationClearsColumnsAndRowsOneToTwenty) {
    auto& g = sw::groundbaitState();
    const sw::PrikormkaCell lying{QStringLiteral("none"), QStringLiteral("гречка"),
                                  QStringLiteral("анис")};
    g.PrikormkaGrid[1][1] = lying;
    g.PrikormkaGrid[20][20] = lying;
    g.PrikormkaGrid[0][0] = lying;
    g.PrikormkaGrid[0][5] = lying;
    GameFunc::ClearPrikormkaGrid();
    EXPECT_TRUE(g.PrikormkaGrid[1][1].Osnova.isEmpty());
    EXPECT_TRUE(g.PrikormkaGrid[20][20].Aromat.isEmpty());
    EXPECT_EQ(g.PrikormkaGrid[0][0].Osnova, QStringLiteral("гречка"));
    EXPECT_EQ(g.PrikormkaGrid[0][5].Osnova, QStringLiteral("гречка"));
}

}  // namespace
}  // namespace bites
