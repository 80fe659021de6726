// What the water takes: a broken line, a lost rod, a worn-out reel and each bait used. A
// removed item leaves every rod that held it, so no rod's cached position ever names the
// entry that moved into its place.
#include "catch/WebPosts.h"
#include "data/Catalogs.h"
#include "data/GameFunc.h"
#include "fishing/ClassProfit.h"
#include "fishing/EchoSounder.h"
#include "fishing/FishingCommon.h"
#include "online/OnlineClient.h"
#include "platform/GameEvents.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "records/ClassSpin.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "tackle/OwnedTackle.h"

namespace {

const QString kConsoleGreen = QStringLiteral("32768");

// Removes the rod's mounted lure stack with its links; nothing for a natural bait, no bait
// or a stale position.
void loseLure(ClassSpin& rod) {
    if (!fishing::hasLure(rod)) return;
    const ClassProfit* lure = fishing::profitOf(rod);
    const std::int32_t serial = lure->ProfitSN;
    ClassProfitList::ProfitReductionAt(rod.IndexProfit);
    rod.IndexProfit = 0;
    OwnedTackle::UnlinkProfitSerial(serial);
    OwnedTackle::ReindexAllRods();
}

}  // namespace

void ClassSpin::LeskaKill() {
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    auto& tackle = sw::tackleState();
    sw::Randomize();
    const double d = sw::Int(sw::Rnd() * 1000.0) + 100.0;
    const auto metres = static_cast<std::int32_t>(sw::Int(d / 100.0));

    if (player.WebFeedOn) {
        const sw::OwnedLine* broken = fishing::lineOf(*this);
        GameFunc::PostFeedEvent(QStringLiteral("База ") + player.BaseName + QStringLiteral(": ") +
                                player.PlayerName + QStringLiteral(" оборвал леску на ") +
                                QString::number(broken ? broken->Strength : 0) + QStringLiteral(" кг"));
    }
    Online::Send(QStringLiteral("actionmessage"), {player.BaseName, QString::number(map.LocationIndex),
                                                   player.PlayerName + QStringLiteral(" оборвал леску")});
    emit sw::events().consoleLine(player.PlayerName + QStringLiteral(" оборвал леску"), kConsoleGreen);

    sw::OwnedLine* line = fishing::lineOf(*this);
    if (!line) return;  // nothing mounted: no list is touched
    line->Length -= metres;
    if (line->Length > 0) return;

    // The line is used up.
    const std::int32_t k = IndexLeska;
    const std::int32_t serial = line->SerialNumber;
    for (std::int32_t i = 1; i <= tackle.SpinCount; ++i)
        if (ClassSpin* r = fishing::rodAt(i); r && r->IndexLeska == tackle.LineCount) r->IndexLeska = k;
    OwnedTackle::RemoveLine(k);
    IndexLeska = 0;
    SpeenBroken = true;
    OwnedTackle::UnlinkLineSerial(serial);

    // The end tackle goes with the line.
    if (fishing::hasLure(*this)) {
        loseLure(*this);
        return;
    }
    if (!fishing::hasNaturalBait(*this)) return;
    sw::OwnedHook* hook = fishing::hookOf(*this);
    if (!hook) return;
    hook->Pieces -= 1;
    if (hook->Pieces != 0) {
        OwnedTackle::ReindexAllRods();
        return;
    }
    const std::int32_t hookSerial = hook->SerialNumber;
    OwnedTackle::RemoveHook(IndexHook);
    IndexHook = 0;
    OwnedTackle::UnlinkHookSerial(hookSerial);
    OwnedTackle::ReindexAllRods();
}

void ClassSpin::KillSpin() {
    auto& tackle = sw::tackleState();
    auto& player = sw::playerState();
    auto& scene = sw::sceneModel();
    const std::int32_t self = SelfIndex();
    // The placeholder rod and a copy outside the list are never lost.
    if (self < 1 || self > tackle.SpinCount) return;

    loseLure(*this);
    if (player.WebFeedOn)
        GameFunc::PostFeedEvent(QStringLiteral("База ") + player.BaseName + QStringLiteral(": ") +
                                player.PlayerName + QStringLiteral(" сломал спининг ") +
                                sw::RodTitle(SpName));
    Online::SendAtLocation(QStringLiteral("speencrash"));
    ModSound::PlayWave(QStringLiteral("\\sound\\crsp.wav"));
    // A rod out of the water still carries the number of its last slot, where another rod
    // may stand now: only a rod on the water clears its slot.
    if (SpInWater) {
        if (sw::RodSlotPicture* pic = fishing::rodPictureOf(*this)) pic->Visible = false;
        if (sw::FloatPicture* popl = fishing::floatOf(*this)) popl->Visible = false;
        if (tackle.SpinsInWater > 0) --tackle.SpinsInWater;
    }
    tackle.CurSpin = 0;

    // From here on this object may no longer exist (it was the last rod) or holds the rod
    // that took its place.
    OwnedTackle::RemoveEntry(tackle.Spins, tackle.SpinCount, self);

    // Only rods standing on the water own a slot; a rod out of the water keeps the number of
    // its last slot and must not take it back.
    for (std::size_t n = 1; n <= 3; ++n) scene.SpeenPic[n].Tag = 0;
    for (std::int32_t i = 1; i <= tackle.SpinCount; ++i) {
        const ClassSpin* r = fishing::rodAt(i);
        if (r && r->SpInWater && r->SpScenePicIndex >= 1 && r->SpScenePicIndex <= 3)
            scene.SpeenPic[static_cast<std::size_t>(r->SpScenePicIndex)].Tag = i;
    }
    GameFunc::StartFishMarkTimer();
}

void ClassSpin::KillKatushka() {
    auto& player = sw::playerState();
    auto& tackle = sw::tackleState();
    auto& map = sw::mapState();
    if (player.WebFeedOn) {
        const sw::OwnedReel* worn = fishing::reelOf(*this);
        GameFunc::PostFeedEvent(player.PlayerName + QStringLiteral(" сломал катушку ") +
                                (worn ? worn->Name : QString()));
    }
    sw::OwnedReel* reel = fishing::reelOf(*this);
    if (!reel) return;  // nothing mounted: no list is touched
    const std::int32_t k = IndexKat;
    const std::int32_t last = tackle.ReelCount;
    const std::int32_t serial = reel->SerialNumber;
    OwnedTackle::RemoveReel(k);
    Online::Send(QStringLiteral("actionmessage"), {player.BaseName, QString::number(map.LocationIndex),
                                                   player.PlayerName + QStringLiteral(" сломал катушку")});
    emit sw::events().consoleLine(player.PlayerName + QStringLiteral(" сломал катушку"), kConsoleGreen);
    for (std::int32_t i = 1; i <= tackle.SpinCount; ++i)
        if (ClassSpin* r = fishing::rodAt(i); r && r->IndexKat == last) r->IndexKat = k;
    OwnedTackle::UnlinkReelSerial(serial);
    SpeenBroken = true;
    SpKatushka = 0;
    IndexKat = 0;
    OwnedTackle::ReindexAllRods();
}

void ClassSpin::ProfitMinus() {
    auto& g = sw::sceneModel();
    if (IndexProfit == 0) return;  // the empty stack is never counted down
    ClassProfit* stack = fishing::profitOf(*this);
    if (!stack) return;
    stack->ProfitKolvo -= 1;
    if (stack->ProfitKolvo >= 1) return;

    const std::int32_t serial = stack->ProfitSN;
    ClassProfitList::ProfitReductionAt(IndexProfit);
    OwnedTackle::UnlinkProfitSerial(serial);
    OwnedTackle::ReindexAllRods();
    IndexProfit = 0;
    SpProfit = 0;
    g.CurrentBaitPicture = sw::RodPicture::CLin;
    fishing::showStatus(96);
}
