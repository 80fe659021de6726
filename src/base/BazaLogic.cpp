/*
 * Implements the base hub's checks. Each returns its verdict and, on a refusal, shows a dialog
 * titled with text 75 through refuse(). PrepareSellAll only fills the confirmation box's question
 * and action in catchState.
 */
#include "base/BazaLogic.h"

#include "data/GameFunc.h"
#include "state/CatchState.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "state/TournamentState.h"

namespace BazaLogic {
namespace {
void refuse(int text) { GameFunc::ShowDialog(sw::Text(75), sw::Text(text), false); }
}  // namespace

bool PrepareSellAll() {
    auto& keepnet = sw::keepnetState();
    auto& catchState = sw::catchState();
    // UlovCount is the only test, so the keepnet's contents are not inspected here.
    if (keepnet.UlovCount == 0) {
        refuse(104);
        return false;
    }
    catchState.SellAllBox.textToShow = QStringLiteral("Вы уверены что хотите продать всю рыбу?");
    catchState.SellAllBox.action = QStringLiteral("sellFish");
    return true;
}

bool GroceryOpen() {
    const auto& g = sw::playerState();
    // Only the hour is checked: 21:59 is open, 22:00 and 7:59 are closed.
    if (g.GameHour > 21 || g.GameHour < 8) {
        refuse(358);
        return false;
    }
    return true;
}

Registration TournamentRegistration() {
    const auto& player = sw::playerState();
    const auto& tournament = sw::tournamentState();
    // The online check comes first, so no refusal is ever shown online.
    if (player.IsOnline) return Registration::Nothing;
    if (player.BaseName != tournament.TournamentBase) {
        refuse(261);
        return Registration::OtherBase;
    }
    // The day is matched by its exact text; the hours 5, 6 and 7 open registration.
    if (player.WeekDayName != u"Суббота" || player.GameHour < 5 || player.GameHour > 7)
        return Registration::Nothing;
    return Registration::Open;
}

bool ToursOffered() {
    if (sw::tournamentState().TripOfferBase.isEmpty()) {
        refuse(367);
        return false;
    }
    return true;
}

bool LobbyAllowed() {
    if (!sw::playerState().IsOnline) {
        refuse(429);
        return false;
    }
    return true;
}

QString MagazineAddress() {
    // The magazine lives on the maker's site, the result site the game posts to; without a
    // configured site there is no address to open.
    const QString site = sw::catchState().ResultSiteAddress.trimmed();
    if (site.isEmpty()) return {};
    // A site with or without a trailing slash gets exactly one slash before "magazine/".
    return (site.endsWith(u'/') ? site : site + u'/') + QStringLiteral("magazine/");
}

}  // namespace BazaLogic
