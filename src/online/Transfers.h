#pragma once
// Gifts between online players: money, fish, food, drink and tackle given from the fishing
// screen's send panel (tackle through the backpack), and the gifts another player sends.
//
// A gift is taken from the giver only once its message was written. A received gift is read
// only with values the game itself could have given: money a strict whole number up to the
// protocol's cap that the purse can hold; a fish of a species this game knows, weighed within
// that species' range, priced by the local species; food, drink and tackle that the local
// catalogues sell, with the catalogues' values and a fresh serial number. A gift that fails
// this is dropped whole and logged: nothing is taken, nothing goes back. Notes and console lines
// name an item as the backpack and the shop do (a hook or reel by its catalogue title, never by
// its key). A gift the player does not take
// (exchange off, or from an ignored player) goes back with a thank-you, at most
// kRefusalsPerMinute times a minute, so a gift two refusing players bounce comes to rest.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "online/Protocol.h"
#include "state/CatalogState.h"

namespace sw {
struct DrinkItem;
}

namespace Transfers {

inline constexpr int kRefusalsPerMinute = 6;
// The most baits one received stack may hold.
inline constexpr std::int32_t kMaxStackCount = 1000;

// The send panel as a double click on a player opens it: the amount box ("100", or Money when
// there is less) and the catch, food and drink lists.
void PreparePanel();
// The amount box was edited: digits only, kept between 0 and Money (and the gift's cap).
// Returns the text the box is to hold.
QString AmountChanged(const QString& typed);

// The panel's buttons; `row` is the selected row of the list (-1 none). Each gift goes to the
// selected player of the people list.
// "послать деньги": an amount of 1..Money; otherwise nothing happens and the panel stays.
bool SendMoney();
// "послать рыбу", "Послать продукты", "Послать алкоголь": the panel hides in every case.
bool SendFish(int row);
bool SendFood(int row);
bool SendDrink(int row);
// A gift that went, on the giver's console in the transfers' blue: "<" + what (with its verb,
// "рыба Лещ 1,2 кг отослана") + " игроку " + recipient + ">".
void NoteGiven(const QString& what, const QString& recipient);
// A drink with alcohol in it; tea and kvass are drinks without, and are named so.
bool IsAlcohol(const sw::DrinkItem& drink);
// "Хвастаться": the selected fish (or nothing) to the room; the panel stays.
void Boast(int row);
// "Послать вещь...": the backpack in give mode for the selected player; true when it is to
// open (the panel and the bait picker hide).
bool GiveItem();

// A gift that arrived: money, fish, havka, buhlo, profit, leska, hook or kat.
void Receive(const sw::proto::Message& m);
// Another player in the bar poured drinks for everyone.
void DrinksForEveryone();

// A refusal may go out now (and is counted); false once kRefusalsPerMinute went out within
// the last minute. Duels' refusals share it.
bool RefusalAllowed();

// Gifts the player took since the start (tests count what a forger got through).
std::uint64_t GiftsAccepted();

}  // namespace Transfers
