// The active rod's cast, strike, retrieve and pull-up. The main tick runs one step of the
// cast, the strike or the retrieve per 50 ms tick.
#include <optional>

#include "catch/Keepnet.h"
#include "data/GameFunc.h"
#include "fishing/BitePlay.h"
#include "fishing/ClassSpin.h"
#include "fishing/ClassProfit.h"
#include "fishing/EchoSounder.h"
#include "fishing/Fight.h"
#include "fishing/FishingCommon.h"
#include "fishing/Graphics.h"
#include "fishing/Groundbait.h"
#include "platform/Numbers.h"
#include "records/ClassSpin.h"
#include "records/HookedFish.h"
#include "state/EchoState.h"
#include "state/KeepnetState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "tackle/OwnedTackle.h"

namespace {

// The rod motions redraw the rod's slot with the active rod's state.
void redraw(const ClassSpin& rod) { Graphics::DrawFloat(rod.SpScenePicIndex, sw::tackleState().CurSpin); }

// The end of a retrieve; the rod's slot is redrawn with the state of rod `drawn`, or not at all.
void endRetrieve(ClassSpin& rod, std::optional<std::int32_t> drawn) {
    // Without a float the retrieve lowered SpPoplWeight by its speed (see the last switch of
    // Provodka); the end puts the rig back at the bait depth.
    if (!rod.SpPoplEnabled) rod.SpPoplWeight = rod.GlubinaNasadki;
    // Clearing the block lets KeyDown, which tests SpAnimBlock, start a new retrieve or pull-up on
    // the rod again.
    rod.SpAnimBlock = false;
    rod.SpAnimEnabled = false;
    if (drawn) Graphics::DrawFloat(rod.SpScenePicIndex, *drawn);
    rod.SpCurSpeed = 0;
    // The flag is cleared last; EndHeldMotion tests it, so a second end through that path does
    // nothing.
    rod.SpProvodkaEnabled = false;
}

// The end of a pull-up; the rod's slot picture comes down when `picture` is set.
void endPullUp(ClassSpin& rod, bool picture) {
    // EndHeldMotion tests this flag, so a pull-up already ended is not ended again.
    rod.SpPodtyazhkaEnabled = false;
    // Setting Top back to RodNormalTop undoes the 20 px drop that SetAnimation gave the picture
    // for the pull-up.
    if (picture)
        if (sw::RodSlotPicture* pic = fishing::rodPictureOf(rod)) pic->Top = sw::SceneModel::RodNormalTop;
    rod.SpAnimBlock = false;
    rod.SpAnimEnabled = false;
}

// The rod's index when it stands in the slot it names; a rod out of the water may still name
// the slot it stood in on an earlier visit, which another rod may hold now.
std::optional<std::int32_t> standingIndex(const ClassSpin& rod) {
    // Example: rod 2 still names slot 1, but slot 1's Tag is now 3; the result is empty, so
    // nothing is drawn or moved on rod 3's slot.
    const std::int32_t self = rod.SelfIndex();
    const sw::RodSlotPicture* pic = fishing::rodPictureOf(rod);
    if (self <= 0 || !pic || pic->Tag != self) return std::nullopt;
    return self;
}

}  // namespace

// SpStep 1 restarts the step counter that Zabros and Podsechka switch on; SpAnimBlock keeps
// key-down and cast from starting another motion until the motion ends.
void ClassSpin::SetAnimation(RodAnimation ByType) {
    SpStep = 1;
    SpAnimEnabled = true;
    SpAnimBlock = true;
    SpAnimType = ByType;
    SpPoplHeight = 13;
    redraw(*this);

    sw::RodSlotPicture* pic = fishing::rodPictureOf(*this);
    if (ByType == RodAnimation::Cast) {
        // The picture starts 60 px left of the target, never left of 0; the cast frames of Zabros
        // shift it and bring it back.
        if (pic) pic->Left = std::max(SpToX - 60, 0);
        SpPoplVisible = false;
        SpSledVisible = false;
        const auto w = fishing::water();
        // The target's sector for the snag test in Provodka: columns 50 px wide counted from
        // MaxLeft and rows 25 px from MinTop; with MaxLeft 600 and SpToX 350, Int(250 / 50) = 5.
        SpCurSecX = static_cast<std::int32_t>(sw::Int((w.MaxLeft - SpToX) / 50.0));
        SpCurSecY = static_cast<std::int32_t>(sw::Int((w.MinTop - SpToY) / 25.0));
        SpPoplHeight = 13;
        redraw(*this);
    } else if (ByType == RodAnimation::Retrieve) {
        redraw(*this);
    } else if (ByType == RodAnimation::PullUp) {
        // The picture drops 20 px for as long as the pull-up is held; endPullUp resets it to
        // RodNormalTop.
        if (pic) pic->Top += 20;
        redraw(*this);
    }
}

// Called once per tick while SpAnimEnabled; the offsets of steps 1 to 4 are -35, -50, -20 and
// +105, which sum to 0. Steps 5 to 19 only count, so the float lands on the twentieth call.
void ClassSpin::Zabros() {
    sw::RodSlotPicture* pic = fishing::rodPictureOf(*this);
    switch (SpStep) {
        case 1:
            if (pic) { pic->Picture = sw::RodPicture::SpZabr(1); pic->Left -= 35; }
            break;
        case 2:
            if (pic) { pic->Picture = sw::RodPicture::SpZabr(2); pic->Left -= 50; }
            break;
        case 3:
            if (pic) { pic->Picture = sw::RodPicture::SpZabr(3); pic->Left -= 20; }
            break;
        case 4:
            if (pic) { pic->Picture = sw::RodPicture::SpNormal; pic->Left += 105; }
            break;
        case 20: {
            auto& scene = sw::sceneModel();
            auto& echo = sw::echoState();
            const auto w = fishing::water();
            SpPoplPosition = QStringLiteral("vertically");
            // X is kept 5 px inside the water on either side.
            if (SpToX >= w.MaxLeft)
                SpToX = w.MaxLeft - 5;
            else if (SpToX <= w.MinLeft)
                SpToX = w.MinLeft + 5;
            // Beyond the line on both sides, as the game has always placed it.
            if (SpToY >= w.MinTop)
                SpToY = w.MinTop + 5;
            else if (SpToY <= w.MaxTop)
                SpToY = w.MaxTop - 5;
            SpPoplX = SpToX;
            SpPoplY = SpToY;
            SpPoplHeight = 13;
            // With the animation off, the tick stops calling Zabros, so the SpStep count past 20
            // is never read.
            SpAnimBlock = false;
            SpAnimEnabled = false;
            SpPoplVisible = true;
            SpSledVisible = false;
            GetIndexed();
            SpCurSpeed = 0;
            SpKlevEnabled = false;
            // A float shows and ripples at its bottom edge; a rig without a float shows its trail
            // instead and ripples at the target point.
            if (SpPoplEnabled) {
                GameFunc::StartRipples(SpToX, SpToY + SpPoplHeight, 200);
            } else {
                SpSledVisible = true;
                SpPoplVisible = false;
                GameFunc::StartRipples(SpToX, SpToY, 200);
            }
            Graphics::LocateFloat();
            redraw(*this);
            std::int32_t depth = GlubinaNasadki;
            TypeDno = AdvancedScanDepht(depth);
            scene.EchoDepthText = QString::number(GlubinaNasadki) + QStringLiteral(" sm");
            GameFunc::DrawDepthProfile();
            echo.FishMarkShown = false;
            if (!SpPoplEnabled)
                SpPoplWeight = Gruzilo == QLatin1String("nahlyst") ? 1 : GlubinaNasadki;
            break;
        }
        default:
            break;
    }
    ++SpStep;
}

// Frames at steps 1, 3 and 4 shift the picture by -15, -15 and +30, so it ends where it began;
// step 2 only waits.
void ClassSpin::Podsechka() {
    sw::RodSlotPicture* pic = fishing::rodPictureOf(*this);
    switch (SpStep) {
        case 1:
            if (pic) { pic->Picture = sw::RodPicture::SpPods(1); pic->Left -= 15; }
            break;
        case 3:
            if (pic) { pic->Picture = sw::RodPicture::SpPods(2); pic->Left -= 15; }
            break;
        case 4:
            if (pic) { pic->Picture = sw::RodPicture::SpNormal; pic->Left += 30; }
            break;
        case 5: {
            SpAnimBlock = false;
            SpPoplVisible = SpPoplEnabled;
            SpAnimEnabled = false;
            SpCurSpeed = 0;
            // MainKlevEnabled is set by Poklevka on a real bite; a strike without it only ends the
            // nibble through KlevSkip.
            if (MainKlevEnabled) {
                // The bait is used up as the fish is hooked.
                ProfitMinus();
                FishInHOOK = true;
                MainKlevEnabled = false;
                GameFunc::MakeSwimPath(SpScenePicIndex);
                SpPoplVisible = false;
                SpSledVisible = true;
                GameFunc::SetRodBend(SpScenePicIndex);
                SetupUkazatelSpeed();
            } else {
                KlevSkip();
            }
            redraw(*this);
            break;
        }
        default:
            break;
    }
    ++SpStep;
}

void ClassSpin::Provodka() {
    auto& g = sw::sceneModel();
    const auto w = fishing::water();
    HookedFish* fish = fishing::fishOf(*this);
    const std::int32_t weight = fish ? fish->Weight : 0;
    sw::RodSlotPicture* pic = fishing::rodPictureOf(*this);

    // SpProvPol alternates each tick, so the picture's Top goes +3 and -3 in turn and returns
    // every two ticks.
    SpProvPol = !SpProvPol;
    // A hooked fish heavier than PullUpWeight stops coming in once TimeEnabProvodka runs out;
    // holding the pull-up raises that counter by 2 per tick. Lighter fish come faster: under 150
    // the float moves 4 px per tick, at 500 or more only 1.
    if (FishInHOOK && fish && !(TimeEnabProvodka <= 0 && weight >= Fight::PullUpWeight)) {
        fish->SwimOffsetX = 0;
        fish->SwimOffsetY = 0;
        fish->SwimStartX = SpPoplX;
        fish->SwimStartY = SpPoplY;
        if (weight < 150)
            SpPoplY += 4;
        else if (weight < 300)
            SpPoplY += 3;
        else if (weight < 500)
            SpPoplY += 2;
        else
            SpPoplY += 1;
    }
    if (pic) pic->Top += SpProvPol ? 3 : -3;
    // Without a fish the float comes in by the retrieve speed each tick.
    if (!FishInHOOK) SpPoplY += SpProvodkaSpeed;
    SpCurSpeed = SpProvodkaSpeed;

    // MinTop is the shore line; a hooked fish lighter than LandingNetWeight is landed here, and a
    // heavier one stays on at the edge for the landing net.
    if (SpPoplY >= w.MinTop) {
        if (FishInHOOK && weight < Fight::LandingNetWeight) {
            // The keepnet opens whether or not the fish passed its registration.
            GameFunc::RegisterCatch(SpScenePicIndex);
            GameFunc::ShowUlov(sw::keepnetState().UlovCount);
            KlevSkip();
            EndProvodka();
        }
        SpPoplY = w.MinTop + 2;
        SpKlevEnabled = false;
    }

    Graphics::LocateFloat();
    redraw(*this);

    // Only a rod with a lure, with no fish on, can snag, and only in a sector marked as a snag and
    // when the roll wins.
    if (fishing::hasLure(*this) && fishing::snagAt(SpCurSecY, SpCurSecX) && !FishInHOOK &&
        GameFunc::RollSnag()) {
        fishing::showStatus(157);
        EndProvodka();
        const ClassProfit* lure = fishing::profitOf(*this);
        // The serial is read before the lure is removed and IndexProfit reset, so the unlink gets
        // the lost lure's serial.
        const std::int32_t serial = lure ? lure->ProfitSN : 0;
        ClassProfitList::ProfitReductionAt(IndexProfit);
        IndexProfit = 0;
        // The lost lure leaves every rod that held it, so none keeps a stale position.
        OwnedTackle::UnlinkProfitSerial(serial);
        KlevSkip();
        // The bent picture stays until ZacepTick, run for the slot stored in TimerZacepTag, puts
        // SpNormal back; SpeenBroken blocks the retrieve key and the cast.
        if (pic) pic->Picture = sw::RodPicture::SpIzgib(3);
        CurSpIzgibPic = 3;
        g.TimerZacepTag = SpScenePicIndex;
        g.TimerZacepEnabled = true;
        SpeenBroken = true;
        OwnedTackle::ReindexAllRods();
        // Returning here skips the sinking-rig weight update below.
        return;
    }

    // Without a float the retrieve speed sets how deep the rig runs: speed 1 keeps the bait depth,
    // 2 halves it rounded down (75 becomes 37), 3 lifts it to 2; any other speed keeps the weight.
    if (!SpPoplEnabled) {
        switch (SpProvodkaSpeed) {
            case 1: SpPoplWeight = GlubinaNasadki; break;
            case 2: SpPoplWeight = static_cast<std::int32_t>(sw::Int(GlubinaNasadki / 2.0)); break;
            case 3: SpPoplWeight = 2; break;
            default: break;
        }
    }
}

// Draws with the active rod's index, as redraw does.
void ClassSpin::EndProvodka() { endRetrieve(*this, sw::tackleState().CurSpin); }

void ClassSpin::EndPodtyazhka() { endPullUp(*this, true); }

namespace GameFunc {

// Ends the motion only when its flag is still set, and draws or resets the picture only when the
// rod stands in the slot it names, so the slot's current rod is left alone.
void EndHeldMotion(ClassSpin& rod, RodAnimation motion) {
    const auto standing = standingIndex(rod);
    if (motion == RodAnimation::Retrieve && rod.SpProvodkaEnabled) endRetrieve(rod, standing);
    if (motion == RodAnimation::PullUp && rod.SpPodtyazhkaEnabled) endPullUp(rod, standing.has_value());
}

void EndHeldMotions(ClassSpin& rod) {
    EndHeldMotion(rod, RodAnimation::Retrieve);
    EndHeldMotion(rod, RodAnimation::PullUp);
}

}  // namespace GameFunc
