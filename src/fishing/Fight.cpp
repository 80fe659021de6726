// The fight on the active rod: tension increments at hooking, one fight step per main tick,
// the escape and break tests, and the reset of a rod's bite and fight state.
#include "catch/WebPosts.h"
#include "online/OnlineClient.h"
#include "fishing/Fight.h"

#include <cmath>

#include "data/GameFunc.h"
#include "fishing/EchoSounder.h"
#include "fishing/FishingCommon.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "records/ClassSpin.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"

namespace {

// Break test shared by the line and the rod: weight W against limit L, both in grams.
bool breaks(double W, double L) {
    if (!(W > L)) return false;
    const double E = W - L;
    const double T = (L * 100.0 - L * 90.0) / 100.0;
    if (E >= T) return true;
    const double R = sw::Int((T - E) * sw::Rnd()) + 1.0;
    return R < T / 500.0;
}

}  // namespace

void ClassSpin::SetupUkazatelSpeed() {
    sw::OwnedReel* reel = fishing::reelOf(*this);
    if (reel) {
        if (reel->Quality > Fight::ReelQualityCeiling) reel->Quality = 20;
        if (reel->Resource > Fight::ReelResourceCeiling) reel->Resource = 300;
    }
    const std::int32_t quality = reel ? reel->Quality : 0;
    const HookedFish* fish = fishing::fishOf(*this);
    const double w = fish ? fish->Weight : 0.0;
    const double q = std::max(quality, Fight::ReelQualityFloor) / 100.0;

    double r = w / Fight::RodIncrementDivisor;
    r = r < 1.0 ? r * q : r / q;
    double k = w / Fight::ReelIncrementDivisor;
    k = k < 1.0 ? k * q : k / q;
    if (r > Fight::RodIncrementCap) r = Fight::RodIncrementCap;
    if (k > Fight::ReelIncrementCap && quality > 80) k = Fight::ReelIncrementCap;

    WhatPlusProvodka = r;
    WhatPlusKatushka = k;
    SummaPlusProvodka = 0.0;
    SummaPlusKatushka = 0.0;
}

namespace {

Fight::Tensions tensionsOf(const ClassSpin& rod) { return {rod.SummaPlusProvodka, rod.SummaPlusKatushka}; }

// The rod breaks under the fish: the last rod the player owns is never lost, its line goes
// instead. Nothing of the object is read afterwards: it then holds another rod, or none.
void rodBreaks(ClassSpin& rod) {
    rod.KlevSkip();
    rod.MainKlevEnabled = false;
    rod.FishInHOOK = false;
    rod.SpKlevEnabled = false;
    rod.EndProvodka();
    if (sw::tackleState().SpinCount < 2)
        rod.LeskaKill();
    else
        rod.KillSpin();
    fishing::showStatus(92);
}

void postFishLost() {
    auto& g = sw::playerState();
    if (g.WebFeedOn)
        GameFunc::PostFeedEvent(QStringLiteral("База ") + g.BaseName + QStringLiteral(": У ") + g.PlayerName +
                                QStringLiteral(" сорвалась рыба"));
}

// The pull-up key held: the rod's tension grows and the fish tires; the fish may come off, the
// line or the rod break. True when the fight ended here and the rest of the step is left out.
bool pull(ClassSpin& rod, HookedFish& fish) {
    rod.SummaPlusProvodka += rod.WhatPlusProvodka;
    fish.Vinoslivost -= 2.0;
    if (rod.CheckSriv()) {
        fishing::showStatus(94);
        rod.KlevSkip();
        return true;
    }
    if (rod.CheckObriv()) {
        rod.LeskaKill();
        rod.KlevSkip();
        fishing::showStatus(93);
        return true;
    }
    if (rod.CheckSpeenBroken()) {
        rodBreaks(rod);
        return true;
    }
    if (fish.Vinoslivost < 0) fish.Vinoslivost = 0;
    // Over the top the fish is lost, but the step goes on (the reel may still wear).
    if (rod.SummaPlusProvodka > Fight::Overflow) {
        rod.KlevSkip();
        rod.SummaPlusProvodka = Fight::Overflow;
        fishing::showStatus(94);
        postFishLost();
    }
    if (rod.SummaPlusProvodka >= Fight::RedZone) rod.SpWeight -= 500;
    return false;
}

// Neither pulling nor reeling: that tension falls back, never below 1.
void slacken(ClassSpin& rod) {
    if (!rod.SpPodtyazhkaEnabled) {
        rod.SummaPlusProvodka -= 4.0 * rod.WhatPlusProvodka;
        if (rod.SummaPlusProvodka <= 0) rod.SummaPlusProvodka = 1.0;
    }
    if (!rod.SpProvodkaEnabled) {
        rod.SummaPlusKatushka -= 1.5 * rod.WhatPlusKatushka;
        if (rod.SummaPlusKatushka <= 0) rod.SummaPlusKatushka = 1.0;
    }
}

// The reel key held: the reel's tension grows (more slowly against a tired fish), the rod may
// break, and the red zone wears the reel until it is lost with the line.
void reelIn(ClassSpin& rod, const HookedFish& fish) {
    if (rod.CheckSpeenBroken()) {
        rodBreaks(rod);
        return;
    }
    if (fish.Vinoslivost < 100) rod.WhatPlusKatushka = rod.WhatPlusKatushka * fish.Vinoslivost / 500.0;
    rod.SummaPlusKatushka += rod.WhatPlusKatushka;
    if (rod.SummaPlusKatushka >= Fight::Overflow) {
        rod.KlevSkip();
        rod.SummaPlusKatushka = Fight::Overflow;
        fishing::showStatus(94);
    }
    if (rod.SummaPlusKatushka >= Fight::RedZone) {
        if (sw::OwnedReel* reel = fishing::reelOf(rod)) {
            reel->Resource -= 40;
            if (reel->Resource <= 0) {
                rod.KillKatushka();
                rod.LeskaKill();
                rod.KlevSkip();
                fishing::showStatus(254);
            }
        }
    }
}

}  // namespace

void Fight::Step(ClassSpin& rod) {
    HookedFish* fish = fishing::fishOf(rod);
    if (!fish) return;
    if (rod.SpPodtyazhkaEnabled && pull(rod, *fish)) return;
    slacken(rod);
    if (rod.SpProvodkaEnabled) reelIn(rod, *fish);
}

Fight::Tensions Fight::Shown() {
    const std::int32_t active = sw::tackleState().CurSpin;
    const ClassSpin* rod = active != 0 ? fishing::rodAt(active) : nullptr;
    if (!rod || !rod->FishInHOOK) return {};
    return tensionsOf(*rod);
}

void ClassSpin::ActivePokazatel() { Fight::Step(*this); }

void ClassSpin::KlevSkip() {
    MainKlevEnabled = false;
    PoklevkaStep = false;
    FishInHOOK = false;
    CurSpIzgibPic = 0;
    WhatPlusProvodka = 0.0;
    WhatPlusKatushka = 0.0;
    SpSpnPol = false;
    FishCrisis = false;
    SpKlevEnabled = false;
    if (sw::RodSlotPicture* pic = fishing::rodPictureOf(*this)) pic->Picture = sw::RodPicture::SpNormal;
    if (Gruzilo == QLatin1String("poplavok"))
        if (sw::FloatPicture* popl = fishing::floatOf(*this)) popl->Visible = true;
    SpeenReset = false;
    GameFunc::StartFishMarkTimer();
}

bool ClassSpin::CheckSriv() {
    sw::Randomize();
    double a = 100.0;
    if (fishing::hasNaturalBait(*this)) {
        const sw::OwnedHook* hook = fishing::hookOf(*this);
        a = hook ? hook->Quality : 0.0;
        if (a > 100) a = 30.0;
    }
    const double X = sw::Int(sw::Rnd() * a) + 2.0;
    const double Y = sw::Int(a * sw::Rnd()) + 2.0;
    if (!(X > a && Y > a)) return false;
    Online::SendAtLocation(QStringLiteral("pluha"));
    ModSound::PlayWave(QStringLiteral("\\Sound\\pluh.wav"));
    postFishLost();
    return true;
}

bool ClassSpin::CheckObriv() {
    sw::Randomize();
    const HookedFish* fish = fishing::fishOf(*this);
    if (!fish) return false;
    double strength = 0.0;
    if (IndexLeska != 0) {
        const sw::OwnedLine* line = fishing::lineOf(*this);
        if (!line) return false;
        strength = line->Strength;
    }
    return breaks(fish->Weight, strength * 1000.0);
}

bool ClassSpin::CheckSpeenBroken() {
    sw::Randomize();
    const HookedFish* fish = fishing::fishOf(*this);
    if (!fish) return false;
    return breaks(fish->Weight, SpWeight);
}

namespace GameFunc {

bool RollBaitStolen(std::int32_t slot) {
    sw::Randomize();
    const HookedFish* fish = fishing::slotFish(slot);
    if (!fish) return false;
    const double v = 150.0 - fish->Accuratnost;
    const double R = sw::Int(v * sw::Rnd()) + 1.0;
    return R == v;
}

bool RollSnag() {
    sw::Randomize();
    return sw::Int(sw::Rnd() * 70.0) + 1.0 == 10.0;
}

}  // namespace GameFunc
