/*
 * Runs a timed fishing duel between two online players. Challenge sends duelreq and remembers whom
 * it challenged; Receive routes the server's duel messages to the handlers below. Accepting on
 * either side resets the shared duelState and starts a countdown that Timers drives through Tick,
 * while CountCatch adds every landed fish. When its countdown ends, the accepter ("sec") sends its
 * result. The challenger ("prim") then decides and sends the outcome, which the accepter checks
 * before showing it.
 */
#include "online/Duels.h"

#include <algorithm>

#include "data/GameFunc.h"
#include "fishing/SceneChange.h"
#include "fishing/SceneInput.h"
#include "online/MdTCP.h"
#include "online/OnlineClient.h"
#include "online/Transfers.h"
#include "platform/GameEvents.h"
#include "state/ClockState.h"
#include "state/DuelState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"

namespace Duels {

namespace {

using sw::proto::Message;

// The challenger's role; accepted() starts it, while Accept() starts the accepter with kSec.
const QString kPrim = QStringLiteral("prim");
const QString kSec = QStringLiteral("sec");
const QString kBlue = QStringLiteral("16711680");

QString num(std::int64_t v) { return QString::number(v); }

// The countdown's running flag and what the screen shows change together, so both events go out.
void changed() {
    emit sw::events().timersChanged();
    emit sw::events().sceneChanged();
}

// Clears every per-duel flag and count from a previous duel. DuelStarts grows with each start, and
// the countdown timer's table reads it.
void start(const QString& role, const QString& opponent) {
    auto& g = sw::duelState();
    g.DuelRole = role;
    g.DuelOpponent = opponent;
    g.DuelFishCount = 0;
    g.DuelWeight = 0;
    g.DuelResultSent = false;
    g.DuelDecided = false;
    g.DuelOpponentGone = false;
    g.DuelResultHeld = false;
    g.DuelCountdownShown = true;
    g.DuelSecondsLeft = kDuelSeconds;
    g.DuelTimerOn = true;
    ++g.DuelStarts;
    changed();
    GameFunc::ShowDialog(QStringLiteral("Дуэль"), QStringLiteral("Дуэль началась!"), false);
}

// A blacklisted challenger gets a public refusal line, if Transfers allows one, plus a console
// note, and no offer is kept. Otherwise the new challenge replaces any open offer.
void offer(const QString& name) {
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    auto& duel = sw::duelState();
    if (MdTCP::blackListContains(name)) {
        if (!Transfers::RefusalLineAllowed()) return;
        Online::Send(QStringLiteral("publicmessage"),
                     {player.BaseName, num(map.LocationIndex),
                      QStringLiteral("Спасибо, ") + name + QStringLiteral(", мне сейчас не до дуэлей.")});
        SceneLogic::PrintMultiConsole(QStringLiteral("<вызов на дуэль от игрока ") + name + QStringLiteral(" отклонен>"),
                                      kBlue);
        return;
    }
    duel.DuelChallenger = name;
    duel.DuelOfferOpen = true;
    emit sw::events().sceneChanged();
}

void accepted(const QString& name) {
    auto& g = sw::duelState();
    // Only a player this one challenged, once per challenge.
    if (!g.DuelChallenged.removeOne(name)) return;
    start(kPrim, name);
}

// The challenger's decision on the accepter's result, once his own countdown has run out.
void decide() {
    auto& duel = sw::duelState();
    auto& player = sw::playerState();
    duel.DuelDecided = true;
    duel.DuelResultHeld = false;
    // Only the weights decide; equal weights go to the accepter.
    const bool mine = duel.DuelTheirWeight < duel.DuelWeight;
    const QString winner = mine ? player.PlayerName : duel.DuelOpponent;
    const std::int64_t count = mine ? duel.DuelFishCount : duel.DuelTheirCount;
    const std::int64_t weight = mine ? duel.DuelWeight : duel.DuelTheirWeight;
    Online::Send(QStringLiteral("duelitog"), {duel.DuelOpponent, winner, num(count), num(weight)});
    GameFunc::ShowDialog(QStringLiteral("Результаты дуэли"), OutcomeText(winner, count, weight), false);
}

void result(const Message& m) {
    auto& g = sw::duelState();
    // Only the challenger uses a result, and only once: a second result is ignored while one is
    // held or after the decision, as is one from a player other than the opponent.
    if (g.DuelRole != kPrim || g.DuelDecided || g.DuelResultHeld || m.field(1) != g.DuelOpponent) return;
    g.DuelTheirCount = m.whole(2);
    g.DuelTheirWeight = m.whole(3);
    // Before the own countdown has run out nothing is decided: what this side lands until
    // then still counts.
    if (g.DuelTimerOn) {
        g.DuelResultHeld = true;
        return;
    }
    decide();
}

void outcome(const Message& m) {
    auto& duel = sw::duelState();
    auto& player = sw::playerState();
    // Only the accepter, and only after its own result went out, takes an outcome.
    if (duel.DuelRole != kSec || !duel.DuelResultSent || duel.DuelDecided) return;
    const QString winner = m.field(1);
    const std::int64_t count = m.whole(2), weight = m.whole(3);
    // The winner is one of the two; when it is this player, with the count he reported.
    if (winner != player.PlayerName && winner != duel.DuelOpponent) return;
    if (winner == player.PlayerName && (count != duel.DuelFishCount || weight != duel.DuelWeight)) return;
    duel.DuelDecided = true;
    GameFunc::ShowDialog(QStringLiteral("Результаты дуэли"), OutcomeText(winner, count, weight), false);
}

// The duel ends without a result: the opponent left the server.
void tellGone() {
    auto& duel = sw::duelState();
    duel.DuelDecided = true;
    duel.DuelResultHeld = false;
    GameFunc::ShowDialog(QStringLiteral("Дуэль"), OpponentGoneText(duel.DuelOpponent), false);
}

// The server: the opponent of the duel left it. While the own countdown runs the player fishes
// on and hears of it at its end; after it, when he still waits for the result (the challenger)
// or the outcome (the accepter), at once.
void gone(const Message& m) {
    auto& duel = sw::duelState();
    if (duel.DuelRole.isEmpty() || duel.DuelDecided || m.field(1) != duel.DuelOpponent) return;
    // The result in hand decides the duel all the same.
    if (duel.DuelRole == kPrim && duel.DuelResultHeld) return;
    if (duel.DuelTimerOn) {
        duel.DuelOpponentGone = true;
        return;
    }
    // After the countdown, the challenger without a held result is told at once. The accepter is
    // told only if its result was sent.
    if (duel.DuelRole == kPrim || duel.DuelResultSent) tellGone();
}

}  // namespace

const sw::TimerTable& Timers() {
    // Built once. The timer runs while DuelTimerOn is set, every kCountdownPeriod, and returns
    // DuelStarts as its last value.
    static const sw::TimerTable table{{QStringLiteral("duelCountdown"),
                                       [] { return sw::duelState().DuelTimerOn; },
                                       [] { return kCountdownPeriod; },
                                       [] {
                                           // The SceneChange object stays alive for the whole Tick
                                           // call.
                                           const SceneLogic::SceneChange changed;
                                           Tick();
                                       },
                                       [] { return sw::duelState().DuelStarts; }}};
    return table;
}

bool Running() { return sw::duelState().DuelTimerOn; }

void Challenge() {
    auto& player = sw::playerState();
    auto& clock = sw::clockState();
    auto& duel = sw::duelState();
    auto& sceneControl = sw::sceneControlState();
    // Offline or during an online tournament nothing is sent, but the send panel still closes
    // below.
    if (player.IsOnline && !clock.InOnlineTournament) {
        const QString name = MdTCP::SelectedPerson();
        if (Online::Send(QStringLiteral("duelreq"), {name})) {
            // A repeated challenge leaves a single entry and becomes the newest. The oldest
            // entries are dropped until one more fits, so the list never exceeds
            // kMaxOpenChallenges.
            duel.DuelChallenged.removeAll(name);
            while (duel.DuelChallenged.size() >= kMaxOpenChallenges) duel.DuelChallenged.removeFirst();
            duel.DuelChallenged << name;
        }
    }
    sceneControl.SendPanelOpen = false;
    emit sw::events().sceneChanged();
}

void Accept() {
    auto& g = sw::duelState();
    // Needs an open offer with a named challenger; a second Accept finds the offer closed.
    if (!g.DuelOfferOpen || g.DuelChallenger.isEmpty()) return;
    const QString name = g.DuelChallenger;
    Online::Send(QStringLiteral("duelaccept"), {name});
    g.DuelOfferOpen = false;
    start(kSec, name);
}

void Refuse() {
    sw::duelState().DuelOfferOpen = false;
    emit sw::events().sceneChanged();
}

void Tick() {
    auto& duel = sw::duelState();
    auto& player = sw::playerState();
    if (!duel.DuelTimerOn) return;
    // One second per call, floored at 0. While any time is left, only a repaint is asked for.
    duel.DuelSecondsLeft = std::max(0, duel.DuelSecondsLeft - 1);
    if (duel.DuelSecondsLeft > 0) {
        emit sw::events().sceneChanged();
        return;
    }
    duel.DuelTimerOn = false;
    duel.DuelCountdownShown = false;
    changed();
    // A departed opponent ends the duel here, before anything is sent or decided.
    if (duel.DuelOpponentGone) return tellGone();
    if (duel.DuelRole == kSec && player.IsOnline)
        duel.DuelResultSent = Online::Send(QStringLiteral("duelresult"),
                                        {duel.DuelOpponent, num(duel.DuelFishCount), num(duel.DuelWeight)});
    // A result that arrived during the countdown is decided now, with this side's final weight.
    if (duel.DuelRole == kPrim && duel.DuelResultHeld) decide();
}

void CountCatch(std::int32_t grams) {
    auto& g = sw::duelState();
    if (!g.DuelTimerOn) return;
    ++g.DuelFishCount;
    // Bounded as the protocol carries a weight.
    g.DuelWeight = std::min<std::int64_t>(g.DuelWeight + std::max(0, grams), sw::proto::kMaxGrams);
}

// Unknown keywords are ignored. For these messages field 1 is the other player's name.
void Receive(const Message& m) {
    const QString& k = m.keyword;
    if (k == u"duelreq")
        offer(m.field(1));
    else if (k == u"duelaccept")
        accepted(m.field(1));
    else if (k == u"duelresult")
        result(m);
    else if (k == u"duelitog")
        outcome(m);
    else if (k == u"duelgone")
        gone(m);
}

QString OutcomeText(const QString& winner, std::int64_t count, std::int64_t grams) {
    return QStringLiteral("Победил ") + winner + QStringLiteral(", поймав ") + num(count) +
           QStringLiteral(" рыб общим весом ") + GameFunc::FormatWeight(static_cast<int>(grams));
}

QString OpponentGoneText(const QString& opponent) {
    return opponent + QStringLiteral(" ушёл с сервера — дуэль не засчитана.");
}

}  // namespace Duels
