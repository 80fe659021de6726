/*
 * Handles the newspaper stand and the notice board on the player, keepnet, tackle and provisions
 * state. The table kBuyers gives each fish offer its species system name, unit price and message
 * texts, and TakeOffer sends an offer to its handler. The keepnet is searched 1-based from 1 to
 * UlovCount. Every payment or charge goes through sw::addMoney.
 */
#include "base/NewsStand.h"

#include "catch/Keepnet.h"
#include "data/GameFunc.h"
#include "platform/NumberText.h"
#include "records/ClassSpin.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/TackleState.h"
#include "tackle/OwnedTackle.h"
#include "world/Newspaper.h"

namespace NewsStand {
namespace {

constexpr double kNewspaperPrice = 2;
constexpr std::int32_t kGoldCrucians = 5;
constexpr std::int32_t kGoldCrucianPay = 100;

// emptyText is shown for an empty keepnet; textA opens the sale message and textB is the unit word
// placed after the count.
struct Buyer {
    Offer offer;
    const char* species;
    std::int32_t price;
    int emptyText;
    int textA;
    int textB;
};

constexpr Buyer kBuyers[] = {
    {Offer::Amur, "amur", 30, 287, 288, 289},  {Offer::Okun, "okun", 10, 290, 291, 292},
    {Offer::Som, "som", 50, 298, 291, 297},    {Offer::Sazan, "sazan", 20, 299, 291, 300},
    {Offer::Rak, "rak", 15, 327, 291, 326},
};

// Gives nullptr for an offer that has no buyer entry.
const Buyer* buyer(Offer offer) {
    for (const Buyer& b : kBuyers)
        if (b.offer == offer) return &b;
    return nullptr;
}

void message(int title, const QString& text) { GameFunc::ShowDialog(sw::Text(title), text); }

// The first keepnet entry of the species (exact system name), 0 when there is none.
std::int32_t firstOf(const QString& species) {
    const auto& g = sw::keepnetState();
    for (std::int32_t n = 1; n <= g.UlovCount && static_cast<std::size_t>(n) < g.UlovFish.size(); ++n)
        if (g.UlovFish[static_cast<std::size_t>(n)].SpeciesSysName == species) return n;
    return 0;
}

std::int32_t countOf(const QString& species) {
    const auto& g = sw::keepnetState();
    std::int32_t c = 0;
    for (std::int32_t n = 1; n <= g.UlovCount && static_cast<std::size_t>(n) < g.UlovFish.size(); ++n)
        if (g.UlovFish[static_cast<std::size_t>(n)].SpeciesSysName == species) ++c;
    return c;
}

void goldCrucian() {
    auto& keepnet = sw::keepnetState();
    const QString species = QStringLiteral("karas gold");
    // Five golden crucians are needed; with fewer nothing is taken and nothing is paid.
    if (keepnet.UlovCount < kGoldCrucians || countOf(species) < kGoldCrucians) {
        message(75, sw::Text(285));
        return;
    }
    // The first match is searched for afresh before each removal, so no index from before a
    // removal is used again.
    for (std::int32_t taken = 0; taken < kGoldCrucians; ++taken) GameFunc::RemoveUlovFish(firstOf(species));
    message(279, sw::Text(286));
    sw::addMoney(kGoldCrucianPay);
}

void sellAll(const Buyer& b) {
    auto& keepnet = sw::keepnetState();
    // Only an empty keepnet is refused. A keepnet without that species goes on, sells 0 fish, pays
    // 0 and reports a count of 0.
    if (keepnet.UlovCount == 0) {
        message(75, sw::Text(b.emptyText));
        return;
    }
    const QString species = QString::fromLatin1(b.species);
    std::int32_t n = 0;
    // The loop runs until no fish of the species is left.
    for (std::int32_t k = firstOf(species); k != 0; k = firstOf(species)) {
        GameFunc::RemoveUlovFish(k);
        ++n;
    }
    // For example, 3 amur at 30 each report 3 fish and 90, and 90 is paid.
    message(279, sw::Text(b.textA) + u' ' + sw::WithUnit(n, sw::Text(b.textB)) + u' ' +
                     sw::WithUnit(n * b.price, QStringLiteral("у.е.")));
    sw::addMoney(n * b.price);
}

void bambooRod() {
    auto& tackle = sw::tackleState();
    auto& player = sw::playerState();
    // Owning any rod refuses the sale.
    if (tackle.SpinCount > 0) {
        message(75, QStringLiteral("Этот спининг можно купить если у вас нет другого."));
        return;
    }
    if (player.Money < 1) {
        message(75, QStringLiteral("нет денег!"));
        return;
    }
    sw::addMoney(-1);
    ClassSpin rod;
    rod.SpName = QStringLiteral("bambuk");
    rod.SpWeight = 1500;
    rod.SpHook = 0;
    rod.SpKatushka = 0;
    rod.SpLeska = 0;
    rod.SpProfit = 0;
    // The rod comes with a new serial number and, as the zeros show, with no hook, reel, line or
    // bait fitted.
    rod.SpSN = static_cast<std::int32_t>(GameFunc::NewSerialNumber());
    OwnedTackle::Append(tackle.Spins, tackle.SpinCount, rod);
    message(75, QStringLiteral("Куплено!"));
}

}  // namespace

bool BuyNewspaper() {
    auto& provisions = sw::provisionsState();
    auto& player = sw::playerState();
    // A refusal needs both conditions: a newspaper bought on another day, or one no longer held,
    // allows a new purchase.
    if (provisions.NewspaperDay == player.WeekDayName && player.HasNewspaper) {
        message(75, sw::Text(237) + u' ' + player.WeekDayName.toLower());
        return false;
    }
    if (player.Money < kNewspaperPrice) {
        message(75, sw::Text(23));
        return false;
    }
    // When composing fails, the money, the flag and the day are all left as they were.
    if (!GameFunc::ComposeNewspaper()) return false;
    player.HasNewspaper = true;
    sw::addMoney(-kNewspaperPrice);
    provisions.NewspaperDay = player.WeekDayName;
    return true;
}

// An offer that matches no handler does nothing.
void TakeOffer(Offer offer) {
    if (offer == Offer::GoldCrucian)
        goldCrucian();
    else if (offer == Offer::BambooRod)
        bambooRod();
    else if (const Buyer* b = buyer(offer))
        sellAll(*b);
}

}  // namespace NewsStand
