/*
 * Builds the status screen's view and guards the info hub's newspaper spot. StatusScreenActivate
 * first renews RankTitle, then fills each label from the player, keepnet, tournament and travel
 * state, and also stores the star count as text in catchState. The club picture and club lines are
 * filled only for the three club keys it knows. InfoNewspaperAllowed checks the online flag before
 * the newspaper flag, so an online player hears only about the network.
 */
#include "catch/Status.h"

#include "catch/Progress.h"
#include "data/GameFunc.h"
#include "state/CatchState.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "state/TournamentState.h"
#include "state/TravelState.h"

namespace GameFunc {

sw::StatusView StatusScreenActivate() {
    auto& catchState = sw::catchState();
    auto& player = sw::playerState();
    auto& keepnet = sw::keepnetState();
    auto& tournament = sw::tournamentState();
    auto& travel = sw::travelState();
    // This must run before Label1 is built, since Label1 reads the renewed RankTitle.
    UpdateRankTitle();
    sw::StatusView v;
    v.Label1 = sw::Text(393) + QStringLiteral(": ") + catchState.RankTitle;
    v.Stars = sw::StarCountOfLevel(player.Level);
    // Level 23 gives 23 / 5 = 4 stars, so the picture is star4.gif and "4" is stored for the
    // status post.
    catchState.StatusStarCount = QString::number(v.Stars);
    v.StarsPicture = QStringLiteral("\\images\\pic\\star%1.gif").arg(v.Stars);
    v.Label2 = sw::Text(394) + QStringLiteral(": ") + QString::number(player.Level);
    v.Label3 = sw::Text(395) + QStringLiteral(": ") + QString::number(player.Experience);
    v.Label5 = sw::Text(396) + QStringLiteral(": ") + QString::number(keepnet.TotalFishCaught);
    v.Label10 = sw::Text(423) + QStringLiteral(": ") + QString::number(tournament.TournamentWins);
    v.Label6 = sw::Text(399) + QStringLiteral(": ") + tournament.TournamentHistory;

    QString picture;
    if (travel.ClubKey == u"fisher")
        picture = QStringLiteral("club_fisher.jpg");
    else if (travel.ClubKey == u"sport fishing")
        picture = QStringLiteral("club_sportfishing.jpg");
    else if (travel.ClubKey == u"kelvarro")
        picture = QStringLiteral("club_kelvarro.jpg");
    // Without a club there is nothing to picture.
    if (!picture.isEmpty()) {
        v.ClubPicture = QStringLiteral("\\images\\pic\\") + picture;
        // Discounts are whole numbers followed by a percent sign, so a shop discount of 10 shows
        // as "…: 10%".
        v.Label7 = sw::Text(420) + QStringLiteral(": ") + QString::number(travel.ClubShopDiscount) + u'%';
        v.Label8 = sw::Text(421) + QStringLiteral(": ") + QString::number(travel.ClubTripDiscount) + u'%';
        v.Label9 = sw::Text(422);
    }
    return v;
}

bool InfoNewspaperAllowed() {
    const auto& g = sw::playerState();
    if (g.IsOnline) {
        ShowDialog(sw::Text(75), QStringLiteral("Не доступно во время сетевой игры"));
        return false;
    }
    if (!g.HasNewspaper) {
        ShowDialog(sw::Text(75), sw::Text(236));
        return false;
    }
    return true;
}

}  // namespace GameFunc
