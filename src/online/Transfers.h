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
// its key).
//
// A gift the player does not take (exchange off, or from an ignored player) goes back, every
// one of them: it is the giver's. Only the thank-you said to the room is bounded, at
// kRefusalLinesPerMinute a minute. What goes back is paced as the server takes it from one
// player (kReturnsPerSecond; the rest wait their turn on the "giftReturns" timer), so a flood of
// gifts never gets the refusing player thrown off.
//
// Every gift the player sends is remembered for kReturnMinutes as it would come back: the same
// keyword and fields, from the player it went to. One that comes so is his own, and he takes it
// back once, whatever his exchange switch and ignore list say; the entry goes with it. So a gift
// two refusing players pass between them comes to rest with its first giver after one return.
// The minutes are many: a game holds what arrives unread while a box one of its messages opened
// stands, so a return may come late, and one come too late would be refused and sent round
// again. The same gift sent to him later by its recipient is taken back as well, which leaves
// the giver holding what he gave.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "online/Protocol.h"
#include "platform/GameTimers.h"
#include "state/CatalogState.h"

namespace sw {
struct DrinkItem;
}

namespace Transfers {

// The thank-you lines a refusing player says to the room in a minute (gifts, drinks poured for
// everyone and duel challenges together).
inline constexpr int kRefusalLinesPerMinute = 6;
// The refused gifts that go back in a second; more wait their turn, one every kReturnPeriodMs.
// Half of what the server takes from one player, so his own messages still go.
inline constexpr int kReturnsPerSecond = 10;
inline constexpr int kReturnPeriodMs = 1000 / kReturnsPerSecond;
// How long a gift sent is known when it comes back, and how many are known at most.
inline constexpr int kReturnMinutes = 30;
inline constexpr std::size_t kGiftsRemembered = 1000;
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

// Sends a gift: `fields` name its recipient first. True when it was written; it is then
// remembered as it would come back.
bool SendGift(const QString& keyword, const QStringList& fields);

// A gift that arrived: money, fish, havka, buhlo, profit, leska, hook or kat. The player's own
// come back is taken back; another is taken or sent back.
void Receive(const sw::proto::Message& m);

// "giftReturns" (forwarded by the connection form, which stands while the player is online):
// the next refused gift waiting goes back, every kReturnPeriodMs while one waits.
const sw::TimerTable& Timers();
// The connection ended: every refused gift still waiting cannot go back, and the console
// and the log say so for each.
void ReturnsCannotGo();
// Another player in the bar poured drinks for everyone.
void DrinksForEveryone();

// A refusal's thank-you may be said to the room now (and is counted); false once
// kRefusalLinesPerMinute were said within the last minute. Duels' refusals share it.
bool RefusalLineAllowed();

// Gifts the player took since the start (tests count what a forger got through).
std::uint64_t GiftsAccepted();

}  // namespace Transfers
