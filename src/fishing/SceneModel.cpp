/*
 * Runs the fishing screen's timed rules: the per-tick step that drives the active rod's motion,
 * the bite rolls, the nibbles, the bite patterns and the hooked fish, plus the timers for a fish
 * breaking free, a snag, the status line and the background sound. A slot 1..3 maps to a rod index
 * through its picture's Tag by SlotRod, which gives 0 for anything out of range, so SlotSpin then
 * falls on the placeholder rod 0. The tick and the break-free timer run under sw::guarded with
 * lcFishing, and a fault ends only that call. Rules that open a SceneChange announce the change
 * once when they return.
 */
#include "fishing/SceneModel.h"

#include "catch/WebPosts.h"
#include "data/GameFunc.h"
#include "fishing/BitePlay.h"
#include "fishing/ClassSpin.h"
#include "fishing/FishingCommon.h"
#include "fishing/Graphics.h"
#include "fishing/Log.h"
#include "fishing/SceneChange.h"
#include "platform/Faults.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "state/BiteState.h"
#include "state/DuelState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"

#include <limits>
#include <stdexcept>

namespace sw::RodPicture {
// The picture name carries the frame number: SpZabr(2) gives "SpZabr2".
QString SpZabr(int n) { return QStringLiteral("SpZabr%1").arg(n); }
QString SpPods(int n) { return QStringLiteral("SpPods%1").arg(n); }
QString SpIzgib(int n) { return QStringLiteral("SpIzgib%1").arg(n); }
}  // namespace sw::RodPicture

namespace SceneLogic {

namespace {

// Indexes without a check; callers pass a SlotRod result or an index from 1 to SpinCount.
ClassSpin& spin(std::int32_t i) { return sw::tackleState().Spins[static_cast<std::size_t>(i)]; }

// A rod is offered a bite only after a cast has set SpeenReset, while it is in the water and idle,
// and before any nibble, bite or hooked fish.
bool offeredBite(const ClassSpin& r) {
    return r.SpeenReset && r.SpInWater && !r.SpAnimBlock && !r.SpKlevEnabled && !r.FishInHOOK &&
           !r.MainKlevEnabled;
}
}  // namespace

std::int32_t SlotRod(std::int32_t slot) {
    const auto& scene = sw::sceneModel();
    const auto& tackle = sw::tackleState();
    if (slot < 1 || slot > 3) return 0;
    const std::int32_t t = scene.SpeenPic[static_cast<std::size_t>(slot)].Tag;
    // A Tag of 0 (empty slot) or one beyond SpinCount or Spins gives 0.
    if (t < 1 || t > tackle.SpinCount || t >= static_cast<std::int32_t>(tackle.Spins.size())) return 0;
    return t;
}

ClassSpin& SlotSpin(std::int32_t slot) { return spin(SlotRod(slot)); }

void InitScene() {
    const SceneChange changed;
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    tackle.SpinsInWater = 0;
    for (std::size_t n = 1; n <= 3; ++n) scene.SpeenPic[n].Visible = false;
}

namespace {
void fpsTickSteps();
void deathForSteps(std::int32_t slot);
}  // namespace

void FpsTick() {
    // A fault inside the tick ends this tick; what it did so far stays, and the next tick
    // starts afresh.
    const auto doing = [] {
        return QStringLiteral("fishing tick, active rod %1").arg(sw::tackleState().CurSpin);
    };
    sw::guarded(sw::lcFishing, doing, fpsTickSteps);
}

namespace {
void fpsTickSteps() {
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    auto& bite = sw::biteState();
    if (tackle.SpinCount == 0) return;

    // The active rod's animation step; each test reads the type as the step before left it.
    if (ClassSpin* active = tackle.CurSpin != 0 ? fishing::rodAt(tackle.CurSpin) : nullptr) {
        if (active->SpAnimEnabled) {
            if (active->SpAnimType == RodAnimation::Cast) active->Zabros();
            if (active->SpAnimType == RodAnimation::Strike) active->Podsechka();
            if (active->SpAnimType == RodAnimation::Retrieve) active->Provodka();
        }
    }

    // Bite rolls. A counter that already stands beyond a smaller interval (a new base) rolls
    // at once instead of waiting for the counter to wrap.
    if (scene.BiteTickCounter < std::numeric_limits<std::int32_t>::max()) ++scene.BiteTickCounter;
    const std::int32_t interval = fishing::biteRollTicks();
    // An interval of 0 or less turns the rolls off; with 20 every rod in a slot is rolled on each
    // twentieth tick.
    if (interval > 0 && scene.BiteTickCounter >= interval) {
        scene.BiteTickCounter = 0;
        for (std::int32_t i = 1; i <= 3; ++i) {
            const std::int32_t idx = SlotRod(i);
            if (idx == 0 || !offeredBite(spin(idx))) continue;
            if (spin(idx).PreBiting(idx)) spin(idx).SpKlevEnabled = true;
        }
    }

    for (std::int32_t i = 1; i <= 3; ++i) {
        const std::int32_t idx = SlotRod(i);
        if (idx == 0) continue;  // an empty slot names the placeholder rod, which does nothing
        // CurPBit counts ticks up to PauseBit. Poklevka's dip sets PauseBit 0, so the float rises
        // on the next tick; the rise sets it to Int(Rnd * 13) + 3, a wait of 3 to 15 ticks.
        if (spin(idx).SpKlevEnabled) {
            ClassSpin& r = spin(idx);
            r.CurPBit += 1;
            if (r.CurPBit >= r.PauseBit) r.Poklevka(idx);
        }
        // The later steps run only while slot i still names idx after the step above.
        if (SlotRod(i) != idx) continue;
        if (spin(idx).MainKlevEnabled) {
            GameFunc::PlayBitePattern(bite.HookedFishSlots[static_cast<std::size_t>(i)].PatternName, idx,
                                      spin(idx).SpScenePicIndex);
            Graphics::DrawFloat(spin(idx).SpScenePicIndex, idx);
        }
        if (SlotRod(i) != idx) continue;
        // The counter that moves is the active rod's, once for each slot holding a hooked fish, so
        // with two such slots it moves twice per tick.
        if (spin(idx).FishInHOOK) {
            if (ClassSpin* active = tackle.CurSpin != 0 ? fishing::rodAt(tackle.CurSpin) : nullptr) {
                if (active->SpPodtyazhkaEnabled)
                    active->TimeEnabProvodka += 2;
                else if (active->TimeEnabProvodka > 0)
                    active->TimeEnabProvodka -= 1;
            }
            const ClassSpin& r = spin(idx);
            // The fish swims its path unless it is in crisis or being retrieved, in which case
            // Provodka moves it.
            if (!r.FishCrisis && !r.SpProvodkaEnabled) GameFunc::StepSwimPath(i);
        }
    }

    if (ClassSpin* active = tackle.CurSpin != 0 ? fishing::rodAt(tackle.CurSpin) : nullptr)
        if (active->FishInHOOK) active->ActivePokazatel();
}
}  // namespace

void EndProcessLovli() {
    const SceneChange changed;
    auto& sceneControl = sw::sceneControlState();
    auto& duel = sw::duelState();
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    sceneControl.MarkerMode = false;
    duel.DuelCountdownShown = false;
    scene.SoundTimerEnabled = false;
    for (std::int32_t r = 1; r <= tackle.SpinCount; ++r) {
        // A retrieve or pull-up still held leaves the water with the rod.
        GameFunc::EndHeldMotions(spin(r));
        spin(r).SpInWater = false;
        spin(r).KlevSkip();
    }
    for (std::size_t n = 1; n <= 3; ++n) {
        scene.SpeenPic[n].Tag = 0;
        scene.SpeenPic[n].Visible = false;
        scene.Popl[n].Tag = 0;
        scene.Popl[n].Visible = false;
        scene.Sled[n].Visible = false;
        scene.Sled[n].Tag = 0;
    }
    scene.TimerAiEnabled = false;
    for (auto& line : scene.Cons) line.clear();
    scene.LocationPeople.clear();
    // With no active rod, KeyDown and KeyPress ignore the rod keys.
    tackle.CurSpin = 0;
}

void DeathForTick(std::int32_t slot) {
    const auto doing = [slot] { return QStringLiteral("the hooked fish breaking free, slot %1").arg(slot); };
    sw::guarded(sw::lcFishing, doing, [slot] { deathForSteps(slot); });
}

namespace {
void deathForSteps(std::int32_t slot) {
    auto& scene = sw::sceneModel();
    auto& bite = sw::biteState();
    auto& player = sw::playerState();
    if (slot < 1 || slot > 3) return;
    // The timer fires once; the flag is cleared before any other test.
    scene.DeathForEnabled[static_cast<std::size_t>(slot)] = false;
    // The timer may fire after the slot was emptied or its rod lost or landed: then it
    // touches nothing, neither the placeholder rod nor the rod that stands there now.
    const std::int32_t idx = SlotRod(slot);
    if (idx == 0) return;
    ClassSpin& r = spin(idx);
    if (!r.FishInHOOK || r.SpScenePicIndex != slot) return;

    const std::int32_t w = bite.HookedFishSlots[static_cast<std::size_t>(slot)].Weight;
    // A fish under 3000 breaks the line and the rod stays; a heavier one breaks the rod.
    if (w < 3000) {
        r.LeskaKill();
        r.KlevSkip();
        fishing::showStatus(325);
        return;
    }
    r.KlevSkip();
    r.MainKlevEnabled = false;
    r.FishInHOOK = false;
    r.SpKlevEnabled = false;
    r.EndProvodka();
    // The name is copied before KillSpin, for the feed post.
    const QString name = r.SpName;
    r.KillSpin();
    fishing::showStatus(325);
    if (player.WebFeedOn)
        GameFunc::PostFeedEvent(QStringLiteral("У ") + player.PlayerName +
                                QStringLiteral(" рыба сломала спиннинг ") + name);
}
}  // namespace

void ZacepTick() {
    auto& g = sw::sceneModel();
    const std::int32_t slot = g.TimerZacepTag;
    // Puts back the normal picture that the snag in Provodka replaced with SpIzgib3.
    if (slot >= 1 && slot <= 3) g.SpeenPic[static_cast<std::size_t>(slot)].Picture = sw::RodPicture::SpNormal;
    g.TimerZacepEnabled = false;
}

void ShowStatusLine(const QString& text) {
    const SceneChange changed;
    auto& g = sw::sceneControlState();
    g.StatusText = text;
    g.StatusLineTimerOn = true;
    // StatusLinesShown counts every status line shown, whatever its text.
    ++g.StatusLinesShown;
}

void StatusLineTick() {
    const SceneChange changed;
    auto& g = sw::sceneControlState();
    g.StatusText.clear();
    g.StatusLineTimerOn = false;
}

void SoundTick() {
    const std::int32_t hour = sw::playerState().GameHour;
    QString file;
    // Before hour 5 and after hour 22 the night sounds play, otherwise the daytime ones.
    if (hour < 5 || hour > 22)
        file = QStringLiteral("\\sound\\night%1.wav").arg(sw::OneOf(2));
    else
        file = QStringLiteral("\\sound\\fon%1.wav").arg(sw::OneOf(15));
    ModSound::PlayWave(file);
}

}  // namespace SceneLogic
