#pragma once
// The bar's traders who sell outside the shop: "бывалый" an explosive charge, "петля" an
// unofficial ticket to another base, "морда" a cheap reel. ("чиновник" is the licence
// official of the travel windows.)
#include <QString>
#include <cstdint>

namespace TraderLogic {

enum class Trader { None, Byvaliy, Petlya, Morda, Chinovnik };
// Traders are known by name alone, in any letter case; any other entry is no trader.
Trader TraderOf(const QString& entry);
// The portrait picture key of a trader ("MordaByvaliy" ...); empty for none.
QString PortraitOf(Trader t);

enum class Charge { Big, Medium, Small };
struct ChargeOffer {
    const char* caption;  // the price label
    std::int32_t price;
    const char* size;     // ExplosiveSize
};
ChargeOffer OfferOf(Charge c);

enum class Sale { Sold, NoMoney, AlreadyHeld };
// One charge at a time: with one carried, text 301 whatever the money; too little money,
// text 23; sold, text 302.
Sale BuyCharge(Charge c);
// 50$: the ticket binds the player to the current region; the caller shows the region window.
Sale BuyTicket();
// 95$: the reel "Ambidex" with a new serial number joins the player's reels.
Sale BuyReel();

inline constexpr std::int32_t kTicketPrice = 50;
inline constexpr std::int32_t kReelPrice = 95;

}  // namespace TraderLogic
