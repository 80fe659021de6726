#include "base/BazaLogic.h"

#include "data/GameFunc.h"
#include "state/GameState.h"

namespace BazaLogic {
namespace {
void refuse(int text) { GameFunc::ShowDialog(sw::Text(75), sw::Text(text), false); }
}  // namespace

bool PrepareSellAll() {
    auto& g = sw::gs();
    if (g.UlovCount == 0) {
        refuse(104);
        return false;
    }
    g.SellAllBox.textToShow = QStringLiteral("Вы уверены что хотите продать всю рыбу?");
    g.SellAllBox.action = QStringLiteral("sellFish");
    return true;
}

bool GroceryOpen() {
    const auto& g = sw::gs();
    if (g.GameHour > 21 || g.GameHour < 8) {
        refuse(358);
        return false;
    }
    return true;
}

Registration TournamentRegistration() {
    const auto& g = sw::gs();
    if (g.IsOnline) return Registration::Nothing;
    if (g.BaseName != g.TournamentBase) {
        refuse(261);
        return Registration::OtherBase;
    }
    if (g.WeekDayName != u"Суббота" || g.GameHour < 5 || g.GameHour > 7) return Registration::Nothing;
    return Registration::Open;
}

bool ToursOffered() {
    if (sw::gs().TripOfferBase.isEmpty()) {
        refuse(367);
        return false;
    }
    return true;
}

bool LobbyAllowed() {
    if (!sw::gs().IsOnline) {
        refuse(429);
        return false;
    }
    return true;
}

QString MagazineAddress() {
    // The magazine lives on the maker's site, the result site the game posts to; without a
    // configured site there is no address to open.
    const QString site = sw::gs().ResultSiteAddress.trimmed();
    if (site.isEmpty()) return {};
    return (site.endsWith(u'/') ? site : site + u'/') + QStringLiteral("magazine/");
}

}  // namespace BazaLogic
