// Check values of a hooked fish, the weight roll, the real-bite roll and the fish-mark size.
#include <stdexcept>

#include "BiteFixture.h"
#include "fishing/BiteDecision.h"
#include "fishing/EchoSounder.h"
#include "fishing/HookedFish.h"
#include "state/BiteState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"

namespace bites {
namespace {

using RollsTest = BiteFixture;

// The code is the fractional part of the square root, rounded to four places and read as a whole
// number: sqrt(1000) = 31.62277.. gives 6228 and sqrt(9999) = 99.99499.. gives 9950, while exact
// squares such as 0 and 100 give 0.
TEST(CheckValues, WeightCodeIsTheFourDecimalsOfTheSquareRoot) {
    struct Case {
        std::int32_t weight;
        std::int32_t code;
    };
    // sqrt: 0, 1.41421.., 10, 31.62277.., 44.72135.., 99.99499..
    for (const Case& c : {Case{0, 0}, Case{2, 4142}, Case{100, 0}, Case{1000, 6228},
                          Case{2000, 7214}, Case{9999, 9950}})
        EXPECT_EQ(GameFunc::WeightCodeOf(c.weight), c.code) << c.weight;
}

// WeightCheck is the weight times WeightCheckFactor, and both checks are made from 1234 here, so
// changing Weight alone to 4321 makes both of them fail.
TEST(CheckValues, ChangedWeightIsSeenByBothChecks) {
    HookedFish f;
    f.Weight = 1234;
    f.WeightCheck = GameFunc::WeightCheckOf(f.Weight);
    f.WeightCode = GameFunc::WeightCodeOf(f.Weight);
    EXPECT_EQ(f.WeightCheck, 1234 * GameFunc::WeightCheckFactor);
    EXPECT_TRUE(GameFunc::WeightCheckMatches(f));
    EXPECT_TRUE(GameFunc::WeightCodeMatches(f));
    f.Weight = 4321;
    EXPECT_FALSE(GameFunc::WeightCheckMatches(f));
    EXPECT_FALSE(GameFunc::WeightCodeMatches(f));
}

TEST(CheckValues, PlaceCodeJoinsThreeNumbers) {
    EXPECT_EQ(GameFunc::PlaceCodeOf(3, 2, 120), QStringLiteral("8836655"));
    // A column beyond the column base is written with its minus sign.
    EXPECT_EQ(GameFunc::PlaceCodeOf(100, 1, 0), QStringLiteral("-910056"));
}

// A WeightCode made from the slot's Weight returns true with no dialog. A Weight changed without
// its code returns false and raises one dialog titled T75 with some text. Slot 4 is refused the
// same way and adds a second dialog.
TEST_F(RollsTest, LandedFishWithForeignWeightIsRefusedAloud) {
    auto& slot = sw::biteState().HookedFishSlots[1];
    slot.Weight = 800;
    slot.WeightCode = GameFunc::WeightCodeOf(800);
    EXPECT_TRUE(GameFunc::CheckLandedFish(1));
    EXPECT_TRUE(ui->dialogs.empty());

    slot.Weight = 900;  // changed without its code
    EXPECT_FALSE(GameFunc::CheckLandedFish(1));
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].title, QStringLiteral("T75"));
    EXPECT_FALSE(ui->dialogs[0].text.isEmpty());

    EXPECT_FALSE(GameFunc::CheckLandedFish(4));
    EXPECT_EQ(ui->dialogs.size(), 2u);
}

TEST_F(RollsTest, WeightRollPasses) {
    struct Case {
        const char* what;
        std::int32_t max, min, passes, hour;
        QString bottom;  // TypeDno of the active rod
        std::vector<double> draws;
        std::int32_t weight;
        std::int32_t passesAfter;
        std::size_t drawsUsed;
    };
    // The first pass is min + Int(draw x (max - min)), and each later pass draws again from min up
    // to min plus the previous weight. With 1000/100 and draws of 0.5 this gives 100 + 450 = 550,
    // then 100 + Int(0.5 x 550) = 375, then 100 + Int(0.5 x 375) = 287. Max below min gives 500 +
    // Int(0.5 x -400) = 300.
    const std::vector<Case> cases = {
        {"equal bounds, one pass", 500, 500, 1, 12, {}, {0.7}, 500, 1, 1},
        {"top of range is never reached", 1000, 100, 1, 12, {}, {0.999999}, 999, 1, 1},
        {"bottom of range", 1000, 100, 1, 12, {}, {0.0}, 100, 1, 1},
        {"second pass from min to W+min-1", 100, 100, 2, 12, {}, {0.5, 0.99}, 199, 2, 2},
        {"dawn and a pit take two passes", 1000, 100, 3, 6, "yama", {0.5, 0.5, 0.5}, 550, 1, 1},
        {"dusk takes one", 1000, 100, 3, 21, "", {0.5, 0.5, 0.5}, 375, 2, 2},
        {"hour 9 keeps three passes", 1000, 100, 3, 9, "perepad", {0.5, 0.5, 0.5}, 287, 3, 3},
        {"hour 19 keeps three passes", 1000, 100, 3, 19, "", {0.5, 0.5, 0.5}, 287, 3, 3},
        {"hour 0 keeps three passes", 1000, 100, 3, 0, "", {0.5, 0.5, 0.5}, 287, 3, 3},
        {"no passes still makes the first", 1000, 100, 0, 12, {}, {0.5, 0.5}, 550, 0, 1},
        {"max below min", 100, 500, 1, 12, {}, {0.5}, 300, 1, 1},
    };
    for (const Case& c : cases) {
        auto& g = sw::playerState();
        g.GameHour = c.hour;
        rod().TypeDno = c.bottom;
        auto* rnd = script(c.draws);
        std::int32_t passes = c.passes;
        // passes is taken by reference and may be lowered by the call; drawsUsed shows that no
        // draw is taken beyond the passes actually made.
        EXPECT_EQ(GameFunc::RollFishWeight(c.max, c.min, passes), c.weight) << c.what;
        EXPECT_EQ(passes, c.passesAfter) << c.what;
        EXPECT_EQ(rnd->used(), c.drawsUsed) << c.what;
    }
}

TEST_F(RollsTest, WeightRollLooksAtTheActiveRodsBottom) {
    rod().TypeDno = QStringLiteral("yama");
    sw::tackleState().CurSpin = 0;  // another rod is active: the placeholder, over no pit
    script({0.5, 0.5});
    std::int32_t passes = 2;
    GameFunc::RollFishWeight(1000, 100, passes);
    EXPECT_EQ(passes, 2);
}

// Both bounds are 2000000000, so the first pass gives 2000000000. The second pass gives 2000000000
// + Int(0.9 x 2000000000) = 3800000000, above the 32-bit limit of 2147483647, so the roll throws
// std::range_error.
TEST_F(RollsTest, WeightBeyondThirtyTwoBitsIsAFault) {
    script({0.0, 0.9});
    std::int32_t passes = 2;
    EXPECT_THROW(GameFunc::RollFishWeight(2000000000, 2000000000, passes), std::range_error);
}

// Slots 1 to 3 roll, and slots 0, 4 and -1 never give a real bite. Accuracy 1 or 3 passes every
// draw tried, while accuracy 10 refuses 0.69 and accepts 0.75 and 0.999.
TEST_F(RollsTest, RealBiteRoll) {
    struct Case {
        std::int32_t slot, accuracy;
        double draw;
        bool real;
    };
    for (const Case& c : {Case{1, 3, 0.0, true}, Case{1, 3, 0.999, true}, Case{2, 1, 0.5, true},
                          Case{1, 10, 0.69, false}, Case{1, 10, 0.75, true},
                          Case{3, 10, 0.999, true}, Case{0, 10, 0.0, false},
                          Case{4, 3, 0.5, false}, Case{-1, 3, 0.5, false}}) {
        // Every slot gets the same accuracy, so only the slot number and the draw decide each
        // case.
        for (auto& s : sw::biteState().HookedFishSlots) s.Accuratnost = c.accuracy;
        script({c.draw});
        EXPECT_EQ(GameFunc::RollRealBite(c.slot), c.real)
            << "slot " << c.slot << " accuracy " << c.accuracy << " draw " << c.draw;
    }
}

// Widths step up by weight bands: under 1000 g the width is 15, 13000 g gives 65, and from 80000 g
// upward it stays at 110.
TEST(FishMark, WidthByWeightBand) {
    struct Case {
        std::int32_t weight, width;
    };
    for (const Case& c :
         {Case{0, 15}, Case{999, 15}, Case{1000, 20}, Case{2999, 28}, Case{3000, 34},
          Case{7999, 40}, Case{8000, 50}, Case{13000, 65}, Case{24999, 75}, Case{25000, 81},
          Case{49999, 90}, Case{79999, 95}, Case{80000, 110}, Case{1000000, 110}})
        EXPECT_EQ(GameFunc::FishMarkSize(c.weight), c.width) << c.weight;
}

}  // namespace
}  // namespace bites
