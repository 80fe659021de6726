#pragma once
// Catch duels between two online players at one location: the challenge from the send panel,
// the offer box, the 400-second countdown on both sides, the count of what each lands, the
// accepter's result to the challenger and the challenger's outcome back. Both players are told
// the same winner: a player who has to leave the water meanwhile (his stay ran out) keeps his
// duel, whose countdown runs on unseen and ends as usual with what he landed until then. An
// opponent who leaves the server ends the duel without a result: at the end of his own
// countdown the one who stayed is told, in one line, that it does not count.
//
// Each message of a duel is taken only from the player it belongs to, in his role, once: an
// acceptance only from a player this one challenged, a result only from the opponent of the
// duel this one started as challenger, an outcome only on the accepter's side after its own
// result went out. The challenger decides only when his own countdown has run out: a result
// that comes before waits for it. The server holds the same order, and passes the result on
// only once the duel's time has passed (server/Relay.h).
#include <QString>
#include <cstdint>

#include "online/Protocol.h"
#include "platform/GameTimers.h"

namespace Duels {

inline constexpr std::int32_t kDuelSeconds = sw::proto::kDuelSeconds;
inline constexpr std::int32_t kCountdownPeriod = 1000;  // the fishing screen's Timer2
// The most players one may have challenged and not heard from.
inline constexpr int kMaxOpenChallenges = 16;

// The countdown ("duelCountdown", forwarded by the fishing screen's Timer2): runs exactly while
// a duel runs.
const sw::TimerTable& Timers();
bool Running();

// "дуэль" on the send panel: the challenge to the selected player (not during an online
// tournament); the panel hides in every case.
void Challenge();
// The offer box: "Принять" starts the duel as accepter, "Отказ" only hides the box.
void Accept();
void Refuse();
// One second of the countdown.
void Tick();
// A fish landed: counted while the duel runs.
void CountCatch(std::int32_t grams);

// The server's messages: "duelreq", "duelaccept", "duelresult", "duelitog", "duelgone".
void Receive(const sw::proto::Message& m);

// The result dialog's text.
QString OutcomeText(const QString& winner, std::int64_t count, std::int64_t grams);
// The line that tells the player his opponent left the server and the duel does not count.
QString OpponentGoneText(const QString& opponent);

}  // namespace Duels
