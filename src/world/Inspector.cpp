/*
 * Fines the player on two occasions: a fish inspector, whose visit depends on the current map's
 * rating and random draws, and a police stop of a drunk driver. Each sums its fines and takes them
 * from the money, or takes all the money and destroys a rod when the money falls short. It then
 * stores its notice in travelState() and emits an event. LicenceOfSpecies links keepnet fish to
 * the licence whose hours must be left for the fish to go unfined.
 */
#include "world/Inspector.h"

#include <QStringList>
#include <algorithm>

#include "catch/WebPosts.h"
#include "platform/GameEvents.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "records/ClassSpin.h"
#include "state/CatalogState.h"
#include "state/CatchState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/TackleState.h"
#include "state/TravelState.h"
#include "travel/TravelCommon.h"
#include "world/GameClock.h"

namespace sw {

// Licences 1, 2 and 3 are searched in that order and the first list holding the name wins, so a
// species listed twice counts under the lower licence. A blank name returns 0 without reading the
// catalogue.
std::int32_t LicenceOfSpecies(const QString& speciesSysName) {
    const QString name = speciesSysName.trimmed().toLower();
    if (name.isEmpty()) return 0;
    const auto& g = catalogState();
    for (std::int32_t k = 1; k <= 3; ++k) {
        // A list names species separated by commas; "osetr" is not "osetr vostochnosibirsky".
        const QStringList items = g.Licences[static_cast<std::size_t>(k)].FishList.split(u',');
        for (const QString& item : items)
            if (item.trimmed().toLower() == name) return k;
    }
    return 0;
}

}  // namespace sw

namespace GameFunc {
namespace {

QString ye(std::int64_t amount) { return sw::WithUnit(amount, QStringLiteral("y.e.")); }

// Money short of a fine: it all goes, and a rod with it.
void loseRod(std::int32_t k) {
    auto& g = sw::tackleState();
    if (k < 1 || k > g.SpinCount || k >= static_cast<std::int32_t>(g.Spins.size())) return;
    ClassSpin& rod = g.Spins[static_cast<std::size_t>(k)];
    rod.KlevSkip();
    rod.MainKlevEnabled = false;
    rod.FishInHOOK = false;
    rod.SpKlevEnabled = false;
    rod.EndProvodka();
    rod.KillSpin();
}

}  // namespace

void InspectorVisit() {
    auto& map = sw::mapState();
    auto& keepnet = sw::keepnetState();
    auto& travel = sw::travelState();
    auto& catchState = sw::catchState();
    auto& provisions = sw::provisionsState();
    auto& player = sw::playerState();
    auto& tackle = sw::tackleState();
    sw::Randomize();
    // Visit test: a = Int(rating * 10 * Rnd) against b = Int(Rnd * 250), and he comes only when a
    // is strictly greater. At rating 5, a never exceeds 49, so b must fall below it; at rating 0,
    // a is always 0 and no visit happens.
    const double a = sw::Int(map.CurrentMap.MapRating * 10 * sw::Rnd());
    const double b = sw::Int(sw::Rnd() * 250);
    if (!(a > b)) return;

    double m = 1;
    QString picture = QStringLiteral("\\images\\interface\\inspector.jpg");
    // His mood scales the fish, ticket and blast-in-progress fines: doubled on a six out of six,
    // otherwise halved on a two out of two, otherwise unchanged.
    if (sw::OneOf(6) == 6) {
        m = 2;
        picture = QStringLiteral("\\images\\interface\\inspector2.jpg");
    } else if (sw::OneOf(2) == 2) {
        m = 0.5;
        picture = QStringLiteral("\\images\\interface\\inspector3.jpg");
    }
    sw::InspectorNotice notice;
    notice.Picture = picture;

    // Indexed by licence number; a free species gives 0 and is skipped. Each fish is fined on its
    // own: with m = 0.5, two licence-3 fish give 2 * 350 = 700.
    static constexpr double kFishFine[] = {0, 100, 300, 700};
    std::int64_t fishSum = 0;
    for (std::int32_t i = 1; i <= keepnet.UlovCount && i < static_cast<std::int32_t>(keepnet.UlovFish.size());
         ++i) {
        const std::int32_t k =
            sw::LicenceOfSpecies(keepnet.UlovFish[static_cast<std::size_t>(i)].SpeciesSysName);
        if (k > 0 && travel.LicenceHours[static_cast<std::size_t>(k)] == 0)
            fishSum += static_cast<std::int64_t>(sw::Int(m * kFishFine[k]));
    }
    if (fishSum > 0) notice.Lines[1] = sw::Text(315) + QStringLiteral(": ") + ye(fishSum);

    std::int64_t ticketFine = 0;
    // The ticket goes back to normal, so the same ticket is not fined again at a later visit.
    if (travel.TicketStatus == u"black") {
        ticketFine = static_cast<std::int64_t>(sw::Int(m * 1000));
        notice.Lines[2] = sw::Text(318) + QStringLiteral(": ") + ye(ticketFine);
        travel.TicketStatus = QStringLiteral("normal");
    }

    std::int64_t blastFine = 0;
    if (catchState.BlastInProgress) {
        blastFine = static_cast<std::int64_t>(sw::Int(m * 2000));
        notice.Lines[3] = sw::Text(317) + u' ' + ye(blastFine);
    }
    // A carried charge is fined by its size, without the mood factor, and replaces the blast fine
    // rather than adding to it; a size matching none of the three keeps the earlier blast fine.
    if (provisions.HasExplosive) {
        static const struct { const char16_t* size; int text; std::int64_t fine; } kCharges[] = {
            {u"small", 311, 2000}, {u"medium", 312, 3500}, {u"big", 313, 5000}};
        for (const auto& c : kCharges)
            if (provisions.ExplosiveSize == c.size) {
                blastFine = c.fine;
                notice.Lines[3] = sw::Text(c.text) + u' ' + ye(c.fine);
            }
        // The charge is taken whatever its size.
        provisions.HasExplosive = false;
    }

    const std::int64_t total = fishSum + ticketFine + blastFine;
    notice.Lines[4] = ye(total);
    // Only strictly more than the money empties the balance and destroys one rod drawn from
    // 1..SpinCount; an equal amount is simply paid.
    if (total > player.Money) {
        sw::setMoney(0);
        notice.Lines[5] = sw::Text(411);
        if (tackle.SpinCount > 0) loseRod(sw::OneOf(tackle.SpinCount));
    } else {
        sw::addMoney(-static_cast<double>(total));
    }
    // With nothing to fine, no notice is shown and no event is sent, though a carried charge of
    // unmatched size has still been taken.
    if (total <= 0) return;
    if (player.WebFeedOn)
        PostFeedEvent(QStringLiteral("База ") + player.BaseName + QStringLiteral(": ") + player.PlayerName +
                      u' ' + sw::Text(314) + u' ' + QString::number(total));
    notice.Shown = true;
    // The notice is stored before inspectorVisited is emitted, so whatever reads InspectorView on
    // that signal sees this visit.
    travel.InspectorView = notice;
    emit sw::events().inspectorVisited();
}

bool PoliceStop() {
    auto& player = sw::playerState();
    auto& travel = sw::travelState();
    auto& clock = sw::clockState();
    auto& tackle = sw::tackleState();
    // Alcohol of 5 or less passes; otherwise the journey timer, the travelling flag and the game
    // clock all stop before the fine.
    if (player.Alcohol <= 5) return false;
    travel.JourneyTimerEnabled = false;
    clock.IsTravelling = false;
    GameClock::SetEnabled(false);
    sw::PoliceNotice notice;
    notice.Message = sw::Text(391) + QStringLiteral(": ") + ye(500) + u' ';
    sw::PostDeed(QStringLiteral(" был оштрафован на 500 у.е. за вождение автомобиля в нетрезвом виде"));
    player.Alcohol = 0;
    if (player.Money < 500) {
        sw::setMoney(0);
        notice.Message += sw::Text(392);
        // Here the first rod is destroyed, not a random one as at the inspector's visit.
        if (tackle.SpinCount > 0) tackle.Spins[1].KillSpin();
    } else {
        sw::addMoney(-500);
    }
    emit sw::events().needsChanged();
    notice.Fine = ye(500);
    notice.Shown = true;
    travel.GibddView = notice;
    emit sw::events().policeStopped();
    return true;
}

}  // namespace GameFunc
