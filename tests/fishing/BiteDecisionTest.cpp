// The bite decision of a rod lying in the water.
#include <cmath>

#include <QFile>

#include "BiteFixture.h"
#include "data/SpeciesFile.h"
#include "platform/TextFile.h"
#include "records/HookedFish.h"
#include "state/BiteState.h"
#include "state/ConfigState.h"
#include "state/EchoState.h"
#include "state/FishState.h"
#include "state/GroundbaitState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"

namespace bites {
namespace {

// Drives PreBiting(1) on the fixture's rod with scripted draws for every roll the decision takes.
class BiteDecisionTest : public BiteFixture {
protected:
    // The draws of a bite of the fixture's fish with G = 18: lottery slot 1, roll 9, the
    // mark's weight 550 g, the fish's 190 g, the four tests passing, serial and pattern.
    static std::vector<double> biteDraws() {
        return {0.0,        // lottery slot 1
                0.47,       // r = Int(0.47 x 18) + 1 = 9
                0.5,        // mark weight 100 + Int(0.5 x 900) = 550
                0.1,        // weight 100 + Int(0.1 x 900) = 190
                0.0, 0.0,   // depth: bottom layer, distance 1
                0.5, 0.5,   // bait at 100 %
                0.5,        // time of day
                0.25,       // serial 10000000 + Int(0.25 x 99999999)
                0.0};       // pattern 1 of 1
    }

    // A draw that makes r = Int(draw x g) + 1 equal to the winning number Int(g / 2).
    static double winningDraw(double g) {
        const double target = std::floor(g / 2.0);
        // The draw sits in the middle of the winning step, so rounding cannot tip r. For g = 18
        // the target is 9 and the draw is 8.5 / 18, about 0.472. Int(8.5) + 1 then gives 9.
        return (target - 1.0 + 0.5) / g;
    }
};

TEST_F(BiteDecisionTest, WorkedExampleFillsTheSlot) {
    auto& bite = sw::biteState();
    auto& echo = sw::echoState();
    rod().SpBitStep = 5;
    bite.HookedFishSlots[1].SpeciesName = QString();
    script(biteDraws());

    ASSERT_TRUE(rod().PreBiting(1));

    const HookedFish& f = bite.HookedFishSlots[1];
    EXPECT_EQ(f.Weight, 190);
    EXPECT_EQ(f.WeightCode, GameFunc::WeightCodeOf(190));
    EXPECT_EQ(f.WeightCheck, 190 * GameFunc::WeightCheckFactor);
    EXPECT_EQ(f.Accuratnost, 10);
    EXPECT_EQ(f.Name, QStringLiteral("Тестовая рыба"));
    EXPECT_EQ(f.ExpPoints, 7);
    EXPECT_EQ(f.ExpRate, 50);
    EXPECT_EQ(f.Cena, 30);
    EXPECT_EQ(f.Stavka, 100);
    EXPECT_EQ(f.Power, 5);
    // Serial is 10000000 + Int(0.25 x 99999999) = 10000000 + 24999999.
    EXPECT_EQ(f.Serial, 34999999);
    EXPECT_EQ(f.Status, 2);
    EXPECT_EQ(f.SpeciesSysName, QStringLiteral("testfish"));
    EXPECT_EQ(f.ProcOcenka, 300);
    EXPECT_EQ(f.Location, QStringLiteral("home:loc1"));
    EXPECT_EQ(f.Percent, 100);
    EXPECT_EQ(f.MaxVesPercent, 100);
    EXPECT_EQ(f.Activity, 100100);
    EXPECT_EQ(f.BaitName, QStringLiteral("червь"));
    EXPECT_EQ(f.BaitPercent, 100);
    EXPECT_EQ(f.BaitKey, QStringLiteral("червь_bio"));
    EXPECT_EQ(f.MasterMinVes, 100);
    EXPECT_EQ(f.MasterMaxVes, 1000);
    // The checksum is the plain sum of the five values MasterMinVes, Percent, MaxVesPercent,
    // MasterMaxVes and BaitPercent.
    EXPECT_EQ(f.CheckSum, 100 + 100 + 100 + 1000 + 100);
    EXPECT_EQ(f.PlaceCode, GameFunc::PlaceCodeOf(3, 3, 200));
    EXPECT_DOUBLE_EQ(f.Vinoslivost, 40.0);
    EXPECT_EQ(f.PatternName, QStringLiteral("kival"));
    EXPECT_EQ(f.SwimLength, 0);
    EXPECT_EQ(f.Base, QStringLiteral("Домашний пруд"));
    EXPECT_EQ(f.BaitSysName, QStringLiteral("cherv"));
    // A slot never carries landing values.
    EXPECT_TRUE(f.SpeciesName.isEmpty());
    EXPECT_TRUE(f.CatchDate.isEmpty());
    EXPECT_FALSE(f.Fresh);

    EXPECT_TRUE(echo.FishMarkOn);
    EXPECT_EQ(echo.FishMarkSize, 15);
    EXPECT_EQ(bite.FishSizeClass, 1);
    EXPECT_FALSE(echo.FishMarkTimerOn);
    // A bite resets the rod's SpBitStep from 5 to 0 and plays the bite sound once.
    EXPECT_EQ(rod().SpBitStep, 0);
    ASSERT_EQ(ui->sounds.size(), 1u);
    EXPECT_TRUE(ui->sounds[0].endsWith(QStringLiteral("kluet.wav"), Qt::CaseInsensitive));
}

TEST_F(BiteDecisionTest, FloatlessRigBitesSilently) {
    rod().Gruzilo = QStringLiteral("donka");
    rod().SpPoplEnabled = false;
    script(biteDraws());
    EXPECT_TRUE(rod().PreBiting(1));
    // Without a float the fish is still taken, but no sound plays.
    EXPECT_TRUE(ui->sounds.empty());
}

TEST_F(BiteDecisionTest, LosingRollChangesNothing) {
    auto& bite = sw::biteState();
    auto& echo = sw::echoState();
    bite.HookedFishSlots[1].Weight = 777;
    auto draws = biteDraws();
    draws[1] = 0.5;  // r = 10
    auto* rnd = script(draws);
    EXPECT_FALSE(rod().PreBiting(1));
    // r = Int(0.5 x 18) + 1 = 10 misses 9, so only the slot and roll draws are used and the slot
    // keeps its old weight.
    EXPECT_EQ(rnd->used(), 2u);
    EXPECT_EQ(bite.HookedFishSlots[1].Weight, 777);
    EXPECT_FALSE(echo.FishMarkOn);
}

TEST_F(BiteDecisionTest, RarityModifiers) {
    struct Case {
        const char* what;
        std::int32_t hour;
        std::int32_t depth;      // the rod's water depth in a flat 200 cm location
        bool groundbait;         // liked base, liked aroma, additive at 100 % lie there: -8
        double rarity;
    };
    // From the base G = 18, hours 5 to 8 and 20 to 23 subtract 5, a pit subtracts 4 and liked
    // groundbait subtracts 8. Dawn, pit and groundbait together give 18 - 5 - 4 - 8 = 1, which can
    // never win.
    const std::vector<Case> cases = {
        {"no modifier", 12, 200, false, 18},    {"hour 4", 4, 200, false, 18},
        {"hour 5", 5, 200, false, 13},          {"hour 8", 8, 200, false, 13},
        {"hour 9", 9, 200, false, 18},          {"hour 19", 19, 200, false, 18},
        {"hour 20", 20, 200, false, 13},        {"hour 23", 23, 200, false, 13},
        {"pit", 12, 300, false, 14},            {"groundbait", 12, 200, true, 10},
        {"dawn, pit, groundbait", 6, 300, true, 1},
    };
    for (const Case& c : cases) {
        auto& player = sw::playerState();
        auto& groundbaitState = sw::groundbaitState();
        auto& echo = sw::echoState();
        player.GameHour = c.hour;
        rod().GlubinaNasadki = c.depth;
        groundbaitState.PrikormkaGrid[3][3] = c.groundbait ? sw::PrikormkaCell{QStringLiteral("червь"),
                                                                 QStringLiteral("гречка"),
                                                                 QStringLiteral("анис")}
                                             : sw::PrikormkaCell{};
        echo.FishMarkOn = false;
        // With G = 1 no draw can win; otherwise the winning draw brings the fish.
        script({0.0, c.rarity >= 2 ? winningDraw(c.rarity) : 0.5, 0.5, 0.1});
        rod().PreBiting(1);
        EXPECT_EQ(echo.FishMarkOn, c.rarity >= 2) << c.what;
        if (c.rarity >= 2) {
            echo.FishMarkOn = false;
            // Adding 1 / g moves r up by exactly one, past the single winning number.
            script({0.0, winningDraw(c.rarity) + 1.0 / c.rarity, 0.5, 0.1});
            rod().PreBiting(1);
            EXPECT_FALSE(echo.FishMarkOn) << c.what << ": the next number loses";
        }
    }
}

TEST_F(BiteDecisionTest, SmallAndNegativeRarity) {
    auto& config = sw::configState();
    auto& echo = sw::echoState();
    struct Case {
        double rarity;
        double draw;
        bool approaches;
    };
    // G = 2 wins on r = 1; 1, 0 and -1 never win; -4 wins on r = -2.
    for (const Case& c : {Case{2, 0.2, true}, Case{2, 0.7, false}, Case{1, 0.0, false},
                          Case{1, 0.99, false}, Case{0, 0.5, false}, Case{-1, 0.0, false},
                          Case{-1, 0.5, false}, Case{-4, 0.6, true}, Case{-4, 0.2, false}}) {
        config.BiteRarity = static_cast<std::int32_t>(c.rarity);
        echo.FishMarkOn = false;
        script({0.0, c.draw, 0.5, 0.1});
        rod().PreBiting(1);
        EXPECT_EQ(echo.FishMarkOn, c.approaches) << "G " << c.rarity << " draw " << c.draw;
    }
}

// A rod at 300 cm among 200 cm neighbours is marked "yama", and G drops to 14. With FishFilter 2
// the pit leaves one pass per weight, so 0.5 and 0.1 alone yield the 190 g fish.
TEST_F(BiteDecisionTest, PitTakesOnePassFromBothWeights) {
    auto& tackle = sw::tackleState();
    auto& bite = sw::biteState();
    fish().FishFilter = 2;
    rod().GlubinaNasadki = 300;  // deeper than its 200 cm neighbours
    tackle.CurSpin = 0;               // so only the decision's own pit flag lowers the passes
    auto* rnd = script({0.0, winningDraw(14), 0.5, 0.1, 0.0, 0.0});
    rod().PreBiting(1);
    EXPECT_EQ(rod().TypeDno, QStringLiteral("yama"));
    EXPECT_EQ(bite.HookedFishSlots[1].Weight, 190);
    EXPECT_GE(rnd->used(), 4u);
}

TEST_F(BiteDecisionTest, SizeClassBounds) {
    struct Case {
        std::int32_t maxWeight;
        double weightDraw;  // weight = 100 + Int(draw x (max - 100))
        std::int32_t sizeClass;
    };
    // max 1000: weight 250 (q 4), 333 (q 3.003), 334 (q 2.994), 500 (q 2), 501 (q 1.996)
    for (const Case& c : {Case{1000, 150.5 / 900, 1}, Case{1000, 233.5 / 900, 1},
                          Case{1000, 234.5 / 900, 2}, Case{1000, 400.5 / 900, 3},
                          Case{1000, 401.5 / 900, 3}, Case{900, 200.5 / 800, 2}}) {
        fish().FishMaxVes = c.maxWeight;
        sw::fishState().FishSpecies[1].FishMaxVes = c.maxWeight;
        script({0.0, 0.47, 0.5, c.weightDraw});
        rod().PreBiting(1);
        EXPECT_EQ(sw::biteState().FishSizeClass, c.sizeClass) << sw::biteState().HookedFishSlots[1].Weight;
    }
}

// When a later check refuses the fish, only Weight and WeightCode are rewritten. The rest of the
// earlier record stays, the mark stays on with its timer, and no sound plays.
TEST_F(BiteDecisionTest, RefusedFishLeavesOnlyItsWeight) {
    auto& bite = sw::biteState();
    auto& echo = sw::echoState();
    HookedFish before;
    before.Name = QStringLiteral("Прежняя");
    before.Weight = 5000;
    before.Serial = 42;
    before.PatternName = QStringLiteral("utop");
    bite.HookedFishSlots[1] = before;
    fish().FishDayActive = 0;  // the time test fails with the draw below
    auto draws = biteDraws();
    draws[8] = 0.9;
    script(draws);

    EXPECT_FALSE(rod().PreBiting(1));
    const HookedFish& f = bite.HookedFishSlots[1];
    EXPECT_EQ(f.Weight, 190);
    EXPECT_EQ(f.WeightCode, GameFunc::WeightCodeOf(190));
    EXPECT_EQ(f.Name, QStringLiteral("Прежняя"));
    EXPECT_EQ(f.Serial, 42);
    EXPECT_EQ(f.PatternName, QStringLiteral("utop"));
    EXPECT_TRUE(echo.FishMarkOn);
    EXPECT_TRUE(echo.FishMarkTimerOn) << "the mark goes 2 s later";
    EXPECT_TRUE(ui->sounds.empty());
}

TEST_F(BiteDecisionTest, AcceptanceNeedsEveryCheck) {
    struct Case {
        const char* what;
        void (*spoil)();
    };
    const std::vector<Case> cases = {
        {"location minimum differs from the master's", [] { fish().FishMinVes = 99; }},
        {"species not in the check table without new=yes",
         [] { sw::configState().NewSpeciesOption = QStringLiteral("new=no"); }},
        {"bait the species does not take", [] { prefs().NasadkaList[1].NasadkaName = QStringLiteral("хлеб"); }},
        {"float rig with a lure", [] { sw::tackleState().Profits[1].ProfitType = QStringLiteral("vobler"); }},
        {"bait hangs below every layer", [] { rod().SpPoplWeight = 900; }},
    };
    for (const Case& c : cases) {
        // SetUp is rerun by hand so each case starts from fresh fixture state before its single
        // spoiling change.
        SetUp();
        c.spoil();
        script(biteDraws());
        EXPECT_FALSE(rod().PreBiting(1)) << c.what;
        // Every refusal here comes after the mark was placed, so each one starts the mark's timer.
        EXPECT_TRUE(sw::echoState().FishMarkTimerOn) << c.what;
    }
}

// These faults bring no fish and start no timer. The mark stays on only for the last three cases,
// which come after it was placed.
TEST_F(BiteDecisionTest, FaultsWhileTheFishApproachesBringNoFish) {
    struct Case {
        const char* what;
        void (*spoil)();
        bool markSet;
    };
    const std::vector<Case> cases = {
        {"lottery slot holding no species", [] { sw::mapState().FishLottery[1] = 0; }, false},
        {"lottery slot beyond the location's species", [] { sw::mapState().FishLottery[1] = 3; }, false},
        {"section beyond the groundbait grid",
         [] {
             BiteFixture::makeGrid(5, 25, 200);
             rod().SpCurSecX = 21;
         },
         false},
        {"weight of 0",
         [] {
             fish().FishMaxVes = 0;
             fish().FishMinVes = 0;
         },
         true},
        {"rod in no slot the record could take", [] { rod().SpScenePicIndex = 7; }, true},
        {"species missing from the lookup", [] { sw::fishState().SpeciesLookup.clear(); }, true},
    };
    for (const Case& c : cases) {
        SetUp();
        c.spoil();
        script(biteDraws());
        EXPECT_FALSE(rod().PreBiting(1)) << c.what;
        EXPECT_EQ(sw::echoState().FishMarkOn, c.markSet) << c.what;
        EXPECT_FALSE(sw::echoState().FishMarkTimerOn) << c.what;
    }
}

// The shipped perch against the shipped species check table: it bites as shipped and never
// once its master data or the location's accuracy were altered.
TEST_F(BiteDecisionTest, ShippedSpeciesPassesTheCheckTableUntilAltered) {
    QFile file(QStringLiteral(SW_SOURCE_DIR "/gamedata/Data/Fish/okun.fsh"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    sw::LineReader reader(QStringLiteral("okun.fsh"), QString::fromUtf8(file.readAll()));
    ClassFish perch;
    SpeciesPrefs perchPrefs;
    sw::ReadSpeciesFile(reader, perch, perchPrefs);
    ASSERT_EQ(perch.SysName, QStringLiteral("okun"));

    // Each entry rebuilds the fixture and installs the perch as species 1 in both the master table
    // and the location. The location copy gets FishPercent 100, and stack 1 is named "Червь". The
    // optional change is applied before the draws are queued.
    auto enter = [&](void (*alter)()) {
        SetUp();
        auto& config = sw::configState();
        auto& fishState = sw::fishState();
        auto& map = sw::mapState();
        auto& tackle = sw::tackleState();
        config.NewSpeciesOption.clear();
        fishState.FishSpecies = {ClassFish{}, perch};
        fishState.SpeciesTables = {SpeciesPrefs{}, perchPrefs};
        fishState.SpeciesLookup.clear();
        fishState.SpeciesLookup.insert(QStringLiteral("okun"), 1);
        ClassFish copy = perch;
        copy.FishPercent = 100;
        map.LocationFish = {ClassFish{}, copy};
        map.LocationTables = {SpeciesPrefs{}, perchPrefs};
        tackle.Profits[1].ProfitImya = QStringLiteral("Червь");
        if (alter) alter();
        // Each weight takes three draws, and the fish's three come out as 286, 68 and 46 g. The
        // slot keeps the last one, 46.
        script({0.0, 0.47,           // slot 1, r = 9
                0.5, 0.5, 0.5,       // the mark's weight, three passes
                0.1, 0.1, 0.1,       // the fish: 286, 68, 46 g
                0.0, 0.0,            // depth
                0.99, 0.0,           // bait at 85 %
                0.0,                 // time of day
                0.25, 0.0});         // serial, pattern
        return rod().PreBiting(1);
    };

    EXPECT_TRUE(enter(nullptr));
    EXPECT_EQ(sw::biteState().HookedFishSlots[1].Weight, 46);
    // Changing the master's experience, the location's accuracy or the master's minimum depth
    // makes the check table refuse the perch.
    EXPECT_FALSE(enter([] { sw::fishState().FishSpecies[1].FishExperience += 1; }));
    EXPECT_TRUE(sw::echoState().FishMarkTimerOn);
    EXPECT_FALSE(enter([] { fish().FishAccuratnost += 1; }));
    EXPECT_FALSE(enter([] { sw::fishState().FishSpecies[1].FishMinGlubina -= 1; }));
}

}  // namespace
}  // namespace bites
