#pragma once
// The bar of a fishing base: its people, their chatter and fish stories, drinks for
// everyone, the traders, the way to the bar menu and to the resale of the player's tackle.
// BaseLifeState holds what the bar window shows; every change of it emits
// sw::events().barChanged().
#include <QString>
#include <QStringList>
#include <cstdint>

#include "base/BarTraders.h"
#include "platform/GameTimers.h"

namespace BarLogic {

inline constexpr int kChatterMs = 5000;
inline constexpr std::int32_t kDrinksPrice = 10;

// The bar's chatter ("barChatter", forwarded by the bar's Timer1): one ChatterTick every 5 s
// while BarChatterOn.
const sw::TimerTable& Timers();

// Entering from the hub: the people are drawn and listed (online the list waits for the
// server's, with nobody from another room in it meanwhile), the needs bars drawn, InBar set,
// the conversation and the level emptied, the portrait hidden, the chatter started and the
// bar menu marked closed.
void Enter();
// Leaving: the chatter stops, the bar menu (if open) closes with it, the server hears that the
// player left the bar of `base` (online), InBar is cleared and the clock is back at its normal
// pace. The window hides the bar and shows the hub. Without `base`, the current base's bar; a
// journey from the bar names the base it leaves, the next one being loaded by then. The
// step's sound is left out (`withSound` false) where the program is ending and the player is
// told otherwise.
void Leave();
void Leave(const QString& base, bool withSound = true);

// The people list: line 0 the header (text 163 + ":"), then one name per person present.
QStringList PeopleRows();

// One chatter line: a person present says one of the texts 169..200. Nothing when nobody is
// in the bar.
void ChatterTick();

// A line of the people list chosen: the level of the person of that name and, for a trader,
// the portrait.
void SelectPerson(const QString& entry);
// A double click on a line: the trader whose offer opens, None for anyone else.
TraderLogic::Trader TraderFor(const QString& entry);

enum class Drinks {
    Nothing,       // nobody in the bar, too little money, or no story to tell: nothing paid
    NeedExchange,  // online with the exchange of items off: the message is shown, nothing paid
    Story,         // offline: paid, and a person present tells a fish story
    Treated,       // online: paid and announced
};
// Drinks for everyone, 10$. The story is drawn before anything is paid.
Drinks DrinksForEveryone();

// The chat frame: "q" / "й" open it with an empty text; Enter or the send button send the line
// (online only) and close it. Returns true when the key was the chat's.
bool ChatKey(std::int32_t charCode);
void SendChat(const QString& text);

// A line of the bar's conversation. It keeps the newest kConversationLines: a busy room (or a
// server that floods it) makes it scroll, never grow without end.
inline constexpr int kConversationLines = 500;
void Say(const QString& line);

// The text of a story's weight, written as every weight of the game is: kilograms from 1000 g,
// else grams, with the unit (texts 32 and 95).
QString StoryWeight(std::int32_t grams);

}  // namespace BarLogic
