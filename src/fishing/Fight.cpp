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
#include "state/GameState.h"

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

void ClassSpin::ActivePokazatel() {
    auto& g = sw::gs();
    HookedFish* fish = fishing::fishOf(*this);
    double rodBar = SummaPlusProvodka;
    double reelBar = SummaPlusKatushka;
    auto finish = [&]() {
        g.RodTension = rodBar;
        g.ReelTension = reelBar;
    };
    if (!fish) {
        finish();
        return;
    }

    // The rod breaks: the last rod the player owns is never lost, its line goes instead.
    // Returns true when this object no longer holds the fought rod.
    auto rodBroken = [&]() -> bool {
        KlevSkip();
        MainKlevEnabled = false;
        FishInHOOK = false;
        SpKlevEnabled = false;
        EndProvodka();
        rodBar = SummaPlusProvodka;
        reelBar = SummaPlusKatushka;
        if (g.SpinCount < 2) {
            LeskaKill();
            fishing::showStatus(92);
            return false;
        }
        KillSpin();
        fishing::showStatus(92);
        return true;
    };

    if (SpPodtyazhkaEnabled) {
        SummaPlusProvodka += WhatPlusProvodka;
        fish->Vinoslivost -= 2.0;
        rodBar = SummaPlusProvodka;
        if (CheckSriv()) {
            fishing::showStatus(94);
            KlevSkip();
            finish();
            return;
        }
        if (CheckObriv()) {
            LeskaKill();
            KlevSkip();
            fishing::showStatus(93);
            finish();
            return;
        }
        if (CheckSpeenBroken()) {
            rodBroken();
            finish();
            return;
        }
        if (fish->Vinoslivost < 0) fish->Vinoslivost = 0;
        if (SummaPlusProvodka > Fight::Overflow) {
            KlevSkip();
            SummaPlusProvodka = Fight::Overflow;
            fishing::showStatus(94);
            if (g.WebFeedOn)
                GameFunc::PostFeedEvent(QStringLiteral("База ") + g.BaseName + QStringLiteral(": У ") + g.PlayerName +
                                        QStringLiteral(" сорвалась рыба"));
        }
        if (SummaPlusProvodka >= Fight::RedZone) SpWeight -= 500;
    }
    if (!SpPodtyazhkaEnabled) {
        SummaPlusProvodka -= 4.0 * WhatPlusProvodka;
        if (SummaPlusProvodka <= 0) SummaPlusProvodka = 1.0;
    }
    if (!SpProvodkaEnabled) {
        SummaPlusKatushka -= 1.5 * WhatPlusKatushka;
        if (SummaPlusKatushka <= 0) SummaPlusKatushka = 1.0;
    }
    if (SpProvodkaEnabled) {
        if (CheckSpeenBroken()) {
            rodBar = SummaPlusProvodka;
            reelBar = SummaPlusKatushka;
            rodBroken();
            finish();
            return;
        }
        if (fish->Vinoslivost < 100) WhatPlusKatushka = WhatPlusKatushka * fish->Vinoslivost / 500.0;
        SummaPlusKatushka += WhatPlusKatushka;
        if (SummaPlusKatushka >= Fight::Overflow) {
            KlevSkip();
            SummaPlusKatushka = Fight::Overflow;
            fishing::showStatus(94);
        }
        if (SummaPlusKatushka >= Fight::RedZone) {
            if (sw::OwnedReel* reel = fishing::reelOf(*this)) {
                reel->Resource -= 40;
                if (reel->Resource <= 0) {
                    KillKatushka();
                    LeskaKill();
                    KlevSkip();
                    fishing::showStatus(254);
                }
            }
        }
    }
    rodBar = SummaPlusProvodka;
    reelBar = SummaPlusKatushka;
    finish();
}

void ClassSpin::KlevSkip() {
    auto& g = sw::gs();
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
    g.RodTension = 1.0;
    g.ReelTension = 1.0;
    SpeenReset = false;
    GameFunc::StartFishMarkTimer();
}

bool ClassSpin::CheckSriv() {
    auto& g = sw::gs();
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
    if (g.WebFeedOn)
        GameFunc::PostFeedEvent(QStringLiteral("База ") + g.BaseName + QStringLiteral(": У ") + g.PlayerName +
                                QStringLiteral(" сорвалась рыба"));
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
