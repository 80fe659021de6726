/*
 * Maps names from the bar's list to traders and portrait keys, and sells three goods outside the
 * shop. Each sale goes through pay(), which shows text 23 and refuses when money is short, and
 * otherwise deducts the price. A sale then sets what was bought in the provisions, region or
 * tackle state. It posts a line to the web feed only when the player has the feed on.
 */
#include "base/BarTraders.h"

#include "catch/WebPosts.h"
#include "data/GameFunc.h"
#include "platform/GameEvents.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/RegionState.h"
#include "state/TackleState.h"
#include "tackle/OwnedTackle.h"

namespace TraderLogic {
namespace {

void message(int text) { GameFunc::ShowDialog(sw::Text(75), sw::Text(text), false); }

void feed(const QString& what) {
    const auto& g = sw::playerState();
    // The player's name leads the feed line, such as the name followed by the purchase.
    if (g.WebFeedOn) GameFunc::PostFeedEvent(g.PlayerName + u' ' + what);
}

// Every purchase tests the money against the price before taking it; equal is enough.
bool pay(std::int32_t price) {
    auto& g = sw::playerState();
    // With a 50$ ticket, 50 in hand buys it and 49 is refused.
    if (g.Money < price) {
        message(23);
        return false;
    }
    sw::addMoney(-price);
    return true;
}

}  // namespace

Trader TraderOf(const QString& entry) {
    // The name is lowered first, so a capitalised entry still finds its trader.
    const QString name = entry.toLower();
    if (name == u"бывалый") return Trader::Byvaliy;
    if (name == u"петля") return Trader::Petlya;
    if (name == u"морда") return Trader::Morda;
    if (name == u"чиновник") return Trader::Chinovnik;
    return Trader::None;
}

QString PortraitOf(Trader t) {
    switch (t) {
        case Trader::Byvaliy: return QStringLiteral("MordaByvaliy");
        case Trader::Petlya: return QStringLiteral("Morda_petlya");
        case Trader::Morda: return QStringLiteral("MordaMorda");
        case Trader::Chinovnik: return QStringLiteral("MordaChinovnik");
        // None falls through to the empty key.
        case Trader::None: break;
    }
    return {};
}

ChargeOffer OfferOf(Charge c) {
    switch (c) {
        case Charge::Big: return {"Большая - 3000$", 3000, "big"};
        case Charge::Medium: return {"Средняя - 2000$", 2000, "medium"};
        // Small shares the fallback below with any value outside the enum.
        case Charge::Small: break;
    }
    return {"Маленькая - 1500$", 1500, "small"};
}

Sale BuyCharge(Charge c) {
    auto& g = sw::provisionsState();
    // Checked before the money, so a player already carrying a charge gets 301 even when broke.
    if (g.HasExplosive) {
        message(301);
        return Sale::AlreadyHeld;
    }
    const ChargeOffer offer = OfferOf(c);
    if (!pay(offer.price)) return Sale::NoMoney;
    // The flag and its size are set only after payment succeeded.
    g.HasExplosive = true;
    g.ExplosiveSize = QString::fromLatin1(offer.size);
    message(302);
    feed(QStringLiteral("купил пластид"));
    return Sale::Sold;
}

Sale BuyTicket() {
    if (!pay(kTicketPrice)) return Sale::NoMoney;
    // No message is shown here; the caller opens the region window.
    sw::regionState().HasUnofficialTicket = true;
    feed(QStringLiteral("купил левый билет"));
    return Sale::Sold;
}

Sale BuyReel() {
    if (!pay(kReelPrice)) return Sale::NoMoney;
    sw::OwnedReel reel;
    reel.Name = QStringLiteral("Ambidex");
    reel.Price = 10;
    reel.Quality = 10;
    reel.SpareValue = 300;
    reel.ShownValue = 1;
    // The serial number is narrowed to 32 bits for the reel record.
    reel.SerialNumber = static_cast<std::int32_t>(GameFunc::NewSerialNumber());
    reel.SpeedSetting = 0;
    reel.Resource = 1;
    OwnedTackle::AppendReel(reel);
    feed(QStringLiteral("купил у Морды катушку"));
    return Sale::Sold;
}

}  // namespace TraderLogic
