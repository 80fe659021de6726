// The nibble: dips and rises of the float, the real bite and the stolen bait.
#include "BiteFixture.h"
#include "state/BiteState.h"
#include "state/GroundbaitState.h"
#include "state/TackleState.h"

namespace bites {
namespace {

class NibbleTest : public BiteFixture {
protected:
    void SetUp() override {
        BiteFixture::SetUp();
        rod().SpKlevEnabled = true;
        // The float already stands upright, so redrawing it moves nothing.
        rod().RemPolozheniePopl = QStringLiteral("vertically");
        sw::biteState().HookedFishSlots[1].Accuratnost = 10;
    }
    // Draws of a rise: pause, real-bite roll, theft roll (v = 150 - 10 = 140 wins at R = 140).
    static std::vector<double> rise(bool real, bool stolen) {
        return {0.5, real ? 0.75 : 0.1, stolen ? 0.9999 : 0.1};
    }
};

TEST_F(NibbleTest, DipIsUndoneByTheRise) {
    auto& groundbait = sw::groundbaitState();
    auto& tackle = sw::tackleState();
    script({0.5});  // d = 3
    rod().Poklevka(1);
    EXPECT_TRUE(rod().PoklevkaStep);
    EXPECT_EQ(rod().SpPoplY, 203);
    EXPECT_EQ(rod().SpPoplHeight, 10);
    EXPECT_EQ(rod().PoklevkaPixelPlus, 3);
    EXPECT_EQ(rod().PauseBit, 0);
    // The float's waterline stays where it was: the ripple starts there.
    EXPECT_EQ(groundbait.RippleRings[0].Left, 300);
    EXPECT_EQ(groundbait.RippleRings[0].Top, 213);
    EXPECT_EQ(groundbait.RippleDuration, 150);

    script(rise(false, false));
    rod().Poklevka(1);
    EXPECT_FALSE(rod().PoklevkaStep);
    EXPECT_EQ(rod().SpPoplY, 200);
    EXPECT_EQ(rod().SpPoplHeight, 13);
    EXPECT_EQ(rod().PauseBit, 3 + 6);
    EXPECT_EQ(rod().CurPBit, 0);
    EXPECT_TRUE(rod().SpKlevEnabled);
    EXPECT_FALSE(rod().MainKlevEnabled);
    EXPECT_EQ(tackle.Profits[1].ProfitKolvo, 10);
}

TEST_F(NibbleTest, RiseOutcomes) {
    struct Case {
        const char* what;
        bool real, stolen;
        bool lure;
        bool mainKlev, klev, reset;
        std::int32_t baitLeft;
    };
    const std::vector<Case> cases = {
        {"real bite", true, false, false, true, false, true, 10},
        {"bait stolen", false, true, false, false, false, false, 9},
        {"lure stolen uses up nothing", false, true, true, false, false, false, 10},
        {"both: bait gone, bite starts", true, true, false, true, false, false, 9},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.lure) sw::tackleState().Profits[1].ProfitType = QStringLiteral("vobler");
        rod().PoklevkaStep = true;  // the float is down: the next step rises
        rod().PoklevkaPixelPlus = 2;
        rod().SpPoplY = 202;
        rod().SpPoplHeight = 11;
        script(rise(c.real, c.stolen));
        rod().Poklevka(1);
        EXPECT_EQ(rod().MainKlevEnabled, c.mainKlev) << c.what;
        EXPECT_EQ(rod().SpKlevEnabled, c.klev) << c.what;
        EXPECT_EQ(rod().SpeenReset, c.reset) << c.what;
        EXPECT_EQ(sw::tackleState().Profits[1].ProfitKolvo, c.baitLeft) << c.what;
        if (c.real) {
            EXPECT_EQ(rod().PauseBit, 0) << c.what;
            EXPECT_EQ(rod().CurPBit, 0) << c.what;
        }
        EXPECT_EQ(rod().SpPoplY, 200) << c.what;
    }
}

TEST_F(NibbleTest, FloatlessRigRipplesAtTheLineDot) {
    rod().SpPoplEnabled = false;
    rod().Gruzilo = QStringLiteral("donka");
    script({0.0});
    rod().Poklevka(1);
    EXPECT_EQ(sw::groundbaitState().RippleRings[0].Top, 201);
}

TEST_F(NibbleTest, RodOutsideTheListEndsTheStepQuietly) {
    rod().PoklevkaStep = true;
    rod().PoklevkaPixelPlus = 2;
    script(rise(true, true));
    rod().Poklevka(9);
    // The theft reset the rod before the fault; nothing after it ran.
    EXPECT_FALSE(rod().SpeenReset);
    EXPECT_FALSE(rod().MainKlevEnabled);
}

}  // namespace
}  // namespace bites
