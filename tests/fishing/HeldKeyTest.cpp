// The retrieve (G) and the pull-up (H) held through the end of a fight and through whatever
// the player does before the key comes up: the release ends the motion on the rod the key
// began it on, leaving the water or taking the rod out ends it at once, and every rod casts
// again afterwards.
#include "SceneFixture.h"

#include <algorithm>
#include <functional>

#include "fishing/SceneInput.h"
#include "fishing/SceneModel.h"
#include "records/HookedFish.h"
#include "state/BiteState.h"
#include "state/InventoryState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "tackle/Inventory.h"
#include "travel/BaseMap.h"

using namespace scene_test;

namespace {

constexpr int kRetrieveKey = 71;  // G
constexpr int kPullUpKey = 72;    // H
constexpr int kEnterChar = 13;
constexpr int kChatChar = 113;  // "q"

// What the player does while the key is held, after the fight ended.
enum class Meanwhile { Nothing, ChatLine, OtherRod, OutAndIn, LeaveAndEnter };

const char* nameOf(Meanwhile m) {
    switch (m) {
        case Meanwhile::Nothing: return "nothing";
        case Meanwhile::ChatLine: return "the chat line opened";
        case Meanwhile::OtherRod: return "another rod chosen";
        case Meanwhile::OutAndIn: return "the rod taken out and put back";
        case Meanwhile::LeaveAndEnter: return "the water left and entered";
    }
    return "";
}

class HeldKey : public SceneTest {
protected:
    // Rod A stands in slot 1 and, unless it is the player's only rod, rod B in slot 2; both
    // cast and waiting, A active.
    static constexpr int A = 1;
    static constexpr int B = 2;

    void enter(bool onlyRod) {
        ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
        sw::mapState().BiteRollTicks = 0;  // no bite comes between the steps of a case
        ASSERT_EQ(addRod(), A);
        if (!onlyRod) {
            ASSERT_EQ(addRod(), B);
        }
        putBack(A);
        if (!onlyRod) {
            putBack(B);
            ASSERT_TRUE(castsAtOnce(B));
        }
        ASSERT_TRUE(castsAtOnce(A));
    }

    // The rod goes on the water from the inventory opened on the fishing screen.
    static void putBack(int r) {
        sw::inventoryState().InventoryFromScene = true;
        ASSERT_TRUE(InventoryLogic::ChooseRod(r - 1).chosen);
        ASSERT_TRUE(InventoryLogic::PutRodOnWater());
    }

    static int slotOf(int r) { return rod(r).SpScenePicIndex; }

    // The rod is chosen by its digit key and a click on the water casts it; the float lands.
    static bool castsAtOnce(int r) {
        SceneLogic::KeyPress('0' + slotOf(r));
        if (sw::tackleState().CurSpin != r) return false;
        SceneLogic::WaterMouseDown(250, 300);
        const ClassSpin& s = rod(r);
        if (s.SpAnimType != RodAnimation::Cast || !s.SpAnimBlock || !s.SpeenReset) return false;
        for (int t = 0; t < 20; ++t) SceneLogic::FpsTick();
        return !s.SpAnimBlock && !s.SpAnimEnabled && s.SpPoplX > 240 && s.SpPoplX < 260;
    }

    // A fish of `weight` g on the active rod A at height y, the fight's increments set.
    static HookedFish& hook(int weight, int y = 300) {
        auto& fish = sw::biteState().HookedFishSlots[static_cast<std::size_t>(slotOf(A))];
        fish.Weight = weight;
        fish.WeightCode = GameFunc::WeightCodeOf(weight);
        fish.WeightCheck = GameFunc::WeightCheckOf(weight);
        fish.Name = QStringLiteral("Окунь");
        fish.Vinoslivost = 1000;
        fish.Accuratnost = 50;
        ClassSpin& a = rod(A);
        a.FishInHOOK = true;
        a.SpPoplY = y;
        a.SetupUkazatelSpeed();
        return fish;
    }

    // The rod is at rest: neither key's motion runs on it, and after a pull-up its picture is
    // down at its slot again (a retrieve's wiggle may leave it 3 px low).
    static void expectAtRest(int r, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(rod(r).SpProvodkaEnabled);
        EXPECT_FALSE(rod(r).SpPodtyazhkaEnabled);
        EXPECT_FALSE(rod(r).SpAnimBlock);
        EXPECT_FALSE(rod(r).SpAnimEnabled);
        const auto& pic = sw::sceneModel().SpeenPic[static_cast<std::size_t>(std::max(slotOf(r), 0))];
        if (slotOf(r) >= 1 && pic.Tag == r) {
            EXPECT_LE(pic.Top, sw::SceneModel::RodNormalTop + 3);
        }
    }
};

// One way a fight ends with a key held: the key, the player's rods, the fish and the tackle
// that make the ending come, and what shows that it came.
struct Ending {
    const char* what;
    int key;
    bool onlyRod;
    std::function<void()> arrange;
    std::function<void()> expectEnded;
};

TEST_F(HeldKey, EveryRodCastsAgainAfterAnyEndingWhateverCameBeforeTheRelease) {
    const auto statusIs = [this](int n) {
        return [this, n] {
            ASSERT_FALSE(ui_->statusLines.isEmpty());
            EXPECT_EQ(ui_->statusLines.last(), QStringLiteral("T%1").arg(n));
        };
    };
    const std::vector<Ending> endings{
        // A hook of quality 0 lets the fish off at the first pull.
        {"fish off", kPullUpKey, false,
         [] {
             hook(1000);
             sw::tackleState().Hooks[static_cast<std::size_t>(rod(A).IndexHook)].Quality = 0;
         },
         statusIs(94)},
        // 60 kg on a 50 kg line is beyond its tolerance; 100 m of line outlive the loss.
        {"line break", kPullUpKey, false, [] { hook(60000); }, statusIs(93)},
        // The player's last rod is kept when it breaks: its line goes instead.
        {"rod break", kPullUpKey, true,
         [] {
             hook(2000);
             rod(A).SpWeight = 1000;
         },
         statusIs(92)},
        {"rod tension over the top", kPullUpKey, false,
         [] {
             hook(1000);
             rod(A).SummaPlusProvodka = 163;
         },
         statusIs(94)},
        {"reel tension over the top", kRetrieveKey, false,
         [] {
             hook(1000);
             rod(A).SummaPlusKatushka = 163;
         },
         statusIs(94)},
        // Reeled in to the bank line: the retrieve itself ends, and the key's auto-repeat
        // starts it again.
        {"fish landed", kRetrieveKey, false,
         [] { hook(400, sw::mapState().CurrentMap.LocMinTop - 3); },
         [] { EXPECT_EQ(sw::keepnetState().UlovCount, 1); }},
    };
    const Meanwhile meanwhiles[] = {Meanwhile::Nothing, Meanwhile::ChatLine, Meanwhile::OtherRod,
                                    Meanwhile::OutAndIn, Meanwhile::LeaveAndEnter};

    for (const Ending& ending : endings) {
        for (const Meanwhile meanwhile : meanwhiles) {
            // A player with one rod has no other to choose.
            if (ending.onlyRod && meanwhile == Meanwhile::OtherRod) continue;
            SCOPED_TRACE(std::string(ending.what) + ", then " + nameOf(meanwhile));
            SetUp();
            enter(ending.onlyRod);
            if (HasFatalFailure()) return;

            ending.arrange();
            SceneLogic::KeyDown(ending.key);
            ASSERT_TRUE(ending.key == kPullUpKey ? rod(A).SpPodtyazhkaEnabled : rod(A).SpProvodkaEnabled);
            for (int t = 0; t < 10 && rod(A).FishInHOOK; ++t) SceneLogic::FpsTick();
            ASSERT_FALSE(rod(A).FishInHOOK) << "the fight did not end";
            ending.expectEnded();
            // The key is still down: the keyboard repeats it.
            SceneLogic::KeyDown(ending.key);

            switch (meanwhile) {
                case Meanwhile::Nothing:
                    SceneLogic::KeyUp(ending.key);
                    break;
                case Meanwhile::ChatLine:
                    SceneLogic::KeyPress(kChatChar);
                    ASSERT_TRUE(sw::sceneControlState().ChatLineOpen);
                    SceneLogic::KeyDown(ending.key);
                    SceneLogic::KeyUp(ending.key);
                    SceneLogic::KeyPress(kEnterChar);
                    ASSERT_FALSE(sw::sceneControlState().ChatLineOpen);
                    break;
                case Meanwhile::OtherRod:
                    // The repeats that follow reach rod B: the key's motion runs on both.
                    SceneLogic::KeyPress('0' + slotOf(B));
                    ASSERT_EQ(sw::tackleState().CurSpin, B);
                    SceneLogic::KeyDown(ending.key);
                    SceneLogic::KeyUp(ending.key);
                    expectAtRest(A, "rod A, on the release with rod B active");
                    expectAtRest(B, "rod B, on the release");
                    ASSERT_TRUE(castsAtOnce(B));
                    break;
                case Meanwhile::OutAndIn:
                    SceneLogic::SlotDblClick(slotOf(A));
                    ASSERT_FALSE(rod(A).SpInWater);
                    expectAtRest(A, "taken out, the key still down");
                    // Still the active rod: the key's repeats reach it and start nothing there.
                    SceneLogic::KeyDown(ending.key);
                    expectAtRest(A, "a repeat out of the water");
                    putBack(A);
                    expectAtRest(A, "put back, the key still down");
                    SceneLogic::KeyUp(ending.key);
                    break;
                case Meanwhile::LeaveAndEnter:
                    ASSERT_TRUE(SceneLogic::LeaveLocation());
                    expectAtRest(A, "off the water, the key still down");
                    SceneLogic::KeyDown(ending.key);
                    SceneLogic::KeyUp(ending.key);
                    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
                    sw::mapState().BiteRollTicks = 0;
                    putBack(A);
                    if (!ending.onlyRod) {
                        putBack(B);
                    }
                    break;
            }
            expectAtRest(A, "the key up");
            EXPECT_TRUE(castsAtOnce(A));
            TearDown();
        }
    }
}

// The fight's rod is lost when the player owns another. The key still held, the other rod
// is chosen, the key's repeats pull it up, and the chat line opens before the key comes up.
TEST_F(HeldKey, TheRodLeftAfterARodIsLostUnderAHeldPullCastsAgain) {
    enter(false);
    const std::int32_t bSerial = rod(B).SpSN;
    hook(2000);
    rod(A).SpWeight = 1000;
    SceneLogic::KeyDown(kPullUpKey);
    SceneLogic::FpsTick();
    ASSERT_EQ(sw::tackleState().SpinCount, 1);
    EXPECT_EQ(sw::tackleState().CurSpin, 0);
    // Rod B moved into the lost rod's place in the list; it stands in slot 2 still.
    const int b = A;
    ASSERT_EQ(rod(b).SpSN, bSerial);
    ASSERT_EQ(slotOf(b), 2);

    SceneLogic::KeyPress('2');
    ASSERT_EQ(sw::tackleState().CurSpin, b);
    SceneLogic::KeyDown(kPullUpKey);
    ASSERT_TRUE(rod(b).SpPodtyazhkaEnabled);
    SceneLogic::KeyPress(kChatChar);
    SceneLogic::KeyUp(kPullUpKey);
    SceneLogic::KeyPress(kEnterChar);
    expectAtRest(b, "the key up");
    EXPECT_TRUE(castsAtOnce(b));
}

// The rod taken out stays the active one while G is held; the key's repeats must not reel it
// out of the water, where every section of the location is a snag.
TEST_F(HeldKey, ARodTakenOutUnderAHeldRetrieveKeepsItsLure) {
    ASSERT_EQ(BaseMap::EnterLocation(1), BaseMap::EnterResult::Entered);
    sw::mapState().BiteRollTicks = 0;
    const int r = addRod("blesna");
    putBack(r);
    ASSERT_TRUE(castsAtOnce(r));
    const std::int32_t lure = rod(r).SpProfit;
    const std::int32_t stacks = sw::tackleState().ProfitCount;
    SceneLogic::KeyDown(kRetrieveKey);
    ASSERT_TRUE(rod(r).SpProvodkaEnabled);
    SceneLogic::SlotDblClick(slotOf(r));
    ASSERT_FALSE(rod(r).SpInWater);
    ASSERT_EQ(sw::tackleState().CurSpin, r);

    auto& grid = sw::mapState().DepthGrid;
    for (int row = 0; row <= grid.Rows(); ++row)
        for (int col = 0; col <= grid.Cols(); ++col) grid.at(row, col).Snag = true;
    script(std::vector<double>(100, 0.13));  // every snag roll holds
    for (int t = 0; t < 20; ++t) {
        SceneLogic::KeyDown(kRetrieveKey);
        SceneLogic::FpsTick();
    }
    SceneLogic::KeyUp(kRetrieveKey);
    EXPECT_FALSE(rod(r).SpeenBroken);
    EXPECT_EQ(rod(r).SpProfit, lure);
    EXPECT_EQ(sw::tackleState().ProfitCount, stacks);
    EXPECT_FALSE(ui_->statusLines.contains(QStringLiteral("T157")));
}

}  // namespace
