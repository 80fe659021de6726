// The four bite conditions of a species and its bite percentage for a bait.
#include "BiteFixture.h"
#include "state/BiteState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"

namespace bites {
namespace {

using SpeciesBiteTest = BiteFixture;

// Holds water and bait depth in cm, the three layer chances, the size class, the scripted draws,
// the expected result and how many draws the check should consume.
struct DepthCase {
    const char* what;
    std::int32_t water, bait;
    std::int32_t top, centre, bottom;  // favourite-layer chances
    std::int32_t sizeClass;
    std::vector<double> draws;
    bool bites;
    std::size_t drawsUsed;
};

// In 300 cm water the top layer lies below 100 cm, the centre from 100 cm, and the bottom from 200
// cm to 300 cm. The first draw is the layer's chance roll, the second the distance roll. A bait
// deeper than the water uses no draws. The species' depth range and a size class of 0 fail only
// after both draws.
TEST_F(SpeciesBiteTest, DepthTest) {
    const std::vector<DepthCase> cases = {
        // water 300: a third is 100 cm
        {"90 cm is the top layer", 300, 90, 100, 0, 0, 1, {0.0, 0.0}, true, 2},
        {"top layer fails on its roll", 300, 90, 0, 100, 100, 1, {0.0, 0.0}, false, 1},
        {"100 cm is the centre layer", 300, 100, 0, 100, 0, 1, {0.0, 0.0}, true, 2},
        {"299 cm is the bottom layer", 300, 299, 0, 0, 100, 1, {0.0, 0.0}, true, 2},
        {"300 cm is the bottom layer", 300, 300, 0, 0, 100, 1, {0.0, 0.0}, true, 2},
        {"400 cm names no layer", 300, 400, 100, 100, 100, 1, {0.0, 0.0}, false, 0},
        {"bottom chance 100 always passes its roll", 300, 299, 0, 0, 100, 1, {0.999, 0.0}, true, 2},
        {"bottom chance 0 always fails", 300, 299, 100, 100, 0, 1, {0.0, 0.0}, false, 1},
        // bottom: S = Int(draw x (L - C)) + 1 against A / size class
        {"bait on the bottom passes any size", 200, 200, 0, 0, 100, 3, {0.0, 0.999}, true, 2},
        {"far from the bottom a big fish fails", 300, 200, 0, 0, 100, 3, {0.0, 0.5}, false, 2},
        {"far from the bottom a small fish passes", 300, 200, 0, 0, 100, 1, {0.0, 0.2}, true, 2},
        // centre, bait exactly in the middle: D = 0, S = 1
        {"middle of 200 cm, size class 3", 200, 100, 0, 100, 0, 3, {0.0, 0.9}, true, 2},
        {"middle of 30 cm, size class 1", 30, 15, 0, 100, 0, 1, {0.0, 0.9}, true, 2},
        {"middle of 30 cm, size class 2", 30, 15, 0, 100, 0, 2, {0.0, 0.9}, false, 2},
        // top: S = Int(draw x C) + 1 against Int(A / size class)
        {"shallow bait, small fish", 300, 50, 100, 0, 0, 1, {0.0, 0.5}, true, 2},
        {"shallow bait, big fish far down", 300, 99, 100, 0, 0, 3, {0.0, 0.99}, false, 2},
        // the depth range is checked after a passing layer
        {"water deeper than the species likes", 600, 599, 100, 100, 100, 1, {0.0, 0.0}, false, 2},
        {"no size class fails", 200, 200, 100, 100, 100, 0, {0.0, 0.0}, false, 2},
    };
    for (const DepthCase& c : cases) {
        auto& f = fish();
        f.FishFavGlubinaTop = c.top;
        f.FishFavGlubinaCen = c.centre;
        f.FishFavGlubinaBot = c.bottom;
        sw::biteState().FishSizeClass = c.sizeClass;
        // script queues the draws the checks take next, and used() counts how many were consumed.
        auto* rnd = script(c.draws);
        std::int32_t water = c.water;
        EXPECT_EQ(f.KlevCheckDep(c.bait, water), c.bites) << c.what;
        EXPECT_EQ(rnd->used(), c.drawsUsed) << c.what;
        // KlevCheckDep takes the water depth by reference, and none of these depths comes back
        // changed.
        EXPECT_EQ(water, c.water) << c.what;
    }

    // Water shallower than the species likes: the centre layer passes, the range does not.
    fish().FishMinGlubina = 40;
    sw::biteState().FishSizeClass = 1;
    script({0.0, 0.9});
    std::int32_t water = 30;
    EXPECT_FALSE(fish().KlevCheckDep(15, water));
}

TEST_F(SpeciesBiteTest, ShallowWaterIsRaisedToThreeInTheCaller) {
    fish().FishMinGlubina = 0;
    sw::biteState().FishSizeClass = 1;
    script({0.0, 0.0});
    rod().GlubinaNasadki = 2;
    rod().SpPoplWeight = 0;
    // A third of 3 cm is 1 cm, but a tenth rounds down to 0: such water gives no bite.
    EXPECT_FALSE(fish().KlevCheckDep(rod().SpPoplWeight, rod().GlubinaNasadki));
    // The water argument is the rod's own GlubinaNasadki, so the raised value of 3 stays on the
    // rod.
    EXPECT_EQ(rod().GlubinaNasadki, 3);
}

// KlevCheckNasadka(stack, species) compares a hit draw against a miss draw. Hit is the first draw
// and miss the second: 0.5 against 0.2 passes, 0.2 against 0.5 fails. For size class 3, 94 % fails
// even on a 0.999 hit while 95 % can pass.
TEST_F(SpeciesBiteTest, BaitTest) {
    struct Case {
        const char* what;
        std::int32_t percent, sizeClass;
        std::vector<double> draws;
        bool bites;
    };
    const std::vector<Case> cases = {
        {"100 % always passes", 100, 1, {0.0, 0.999}, true},
        {"100 % passes for the biggest fish", 100, 3, {0.0, 0.999}, true},
        {"94 % never passes for the biggest fish", 94, 3, {0.999, 0.0}, false},
        {"95 % may pass for the biggest fish", 95, 3, {0.999, 0.0}, true},
        {"hit below miss", 50, 1, {0.2, 0.5}, false},
        {"hit at or above miss", 50, 1, {0.5, 0.2}, true},
    };
    for (const Case& c : cases) {
        prefs().NasadkaList[1].NasadkaPercent = c.percent;
        sw::biteState().FishSizeClass = c.sizeClass;
        script(c.draws);
        EXPECT_EQ(fish().KlevCheckNasadka(1, 1), c.bites) << c.what;
    }
}

// Stack 2 is known to the species by ProfitFishName "blesna m" plus its sub-type. That pair is
// worth 60 with sub-type kolebalka and 0 with vertushka.
TEST_F(SpeciesBiteTest, BaitIsMatchedByNameAndSubType) {
    auto& g = sw::tackleState();
    sw::biteState().FishSizeClass = 1;
    ClassProfit spoon;
    spoon.ProfitImya = QStringLiteral("Колебалка");
    spoon.ProfitType = QStringLiteral("blesna");
    spoon.ProfitFishName = QStringLiteral("blesna m");
    spoon.ProfitSubType = QStringLiteral("kolebalka");
    g.Profits.push_back(spoon);
    g.ProfitCount = 2;

    script({0.999, 0.0});
    EXPECT_TRUE(fish().KlevCheckNasadka(2, 1)) << "a lure is known by its fish-facing name";
    EXPECT_EQ(fish().GetBaitPercentage(QStringLiteral("blesna m"), QStringLiteral("kolebalka"), 1), 60);

    g.Profits[2].ProfitSubType = QStringLiteral("vertushka");
    script({0.999, 0.0});
    EXPECT_FALSE(fish().KlevCheckNasadka(2, 1)) << "listed name, other sub-type";
    EXPECT_EQ(fish().GetBaitPercentage(QStringLiteral("blesna m"), QStringLiteral("vertushka"), 1), 0);

    EXPECT_EQ(fish().GetBaitPercentage(QStringLiteral("Червь"), QStringLiteral("bio"), 1), 0)
        << "names compare with their letter case";
    // Only the exact lower-case "червь" matches the list and gives 100.
    EXPECT_EQ(fish().GetBaitPercentage(QStringLiteral("червь"), QStringLiteral("bio"), 1), 100);

    script({0.999, 0.0});
    EXPECT_FALSE(fish().KlevCheckNasadka(7, 1)) << "no such bait stack";
    script({0.999, 0.0});
    EXPECT_FALSE(fish().KlevCheckNasadka(1, 5)) << "no such species";
    EXPECT_EQ(fish().GetBaitPercentage(QStringLiteral("червь"), QStringLiteral("bio"), 5), 0);
    prefs().NasadkaListCount = 9;  // a count beyond the list ends the walk as a fault
    // With a count past the list's end, an unknown name still returns 0 and reading stops there.
    EXPECT_EQ(fish().GetBaitPercentage(QStringLiteral("nothing"), QStringLiteral("bio"), 1), 0);
}

// Stack 1 is the worm and stack 2 is the spoon added here. KlevCheckSpeed(0, rod) passes on the
// blesna rig unless a spoon is left still. Any known bait passes the donka and nahlyst rigs. The
// poplavok rig refuses the spoon and a missing stack. An empty rig name always fails.
TEST_F(SpeciesBiteTest, RigTest) {
    auto& g = sw::tackleState();
    ClassProfit spoon;
    spoon.ProfitType = QStringLiteral("blesna");
    g.Profits.push_back(spoon);
    g.ProfitCount = 2;
    struct Case {
        const char* rig;
        bool retrieving;
        std::int32_t bait;  // 1 worm, 2 spoon, 9 no such stack
        bool bites;
    };
    for (const Case& c : {Case{"blesna", true, 2, true}, Case{"blesna", false, 2, false},
                          Case{"blesna", true, 1, true}, Case{"blesna", true, 9, true},
                          Case{"poplavok", false, 1, true}, Case{"poplavok", false, 2, false},
                          Case{"donka", false, 1, true}, Case{"nahlyst", false, 1, true},
                          Case{"", false, 1, false}, Case{"poplavok", false, 9, false}}) {
        rod().Gruzilo = QString::fromLatin1(c.rig);
        rod().SpProvodkaEnabled = c.retrieving;
        rod().IndexProfit = c.bait;
        EXPECT_EQ(fish().KlevCheckSpeed(0, 1), c.bites)
            << c.rig << " retrieving " << c.retrieving << " bait " << c.bait;
    }
    EXPECT_FALSE(fish().KlevCheckSpeed(0, 5)) << "no such rod";
}

TEST_F(SpeciesBiteTest, TimeTest) {
    struct Case {
        std::int32_t hour, dayActivity, nightActivity;
        double draw;
        bool bites;
    };
    for (const Case& c : {Case{4, 0, 100, 0.999, true}, Case{23, 0, 100, 0.999, true},
                          Case{5, 100, 0, 0.999, true}, Case{22, 100, 0, 0.999, true},
                          Case{4, 100, 0, 0.085, true}, Case{4, 100, 0, 0.095, false},
                          Case{12, 0, 100, 0.045, true}, Case{12, 0, 100, 0.055, false}}) {
        sw::playerState().GameHour = c.hour;
        fish().FishDayActive = c.dayActivity;
        fish().FishNightActive = c.nightActivity;
        script({c.draw});
        EXPECT_EQ(fish().KlevCheckTime(), c.bites) << "hour " << c.hour << " draw " << c.draw;
    }
}

}  // namespace
}  // namespace bites
