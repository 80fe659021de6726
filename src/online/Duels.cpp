#include "online/Duels.h"

#include <algorithm>

#include "data/GameFunc.h"
#include "fishing/SceneChange.h"
#include "fishing/SceneInput.h"
#include "online/MdTCP.h"
#include "online/OnlineClient.h"
#include "online/Transfers.h"
#include "platform/GameEvents.h"
#include "state/GameState.h"

namespace Duels {

namespace {

using sw::proto::Message;

const QString kPrim = QStringLiteral("prim");
const QString kSec = QStringLiteral("sec");
const QString kBlue = QStringLiteral("16711680");

QString num(std::int64_t v) { return QString::number(v); }

void changed() {
    emit sw::events().timersChanged();
    emit sw::events().sceneChanged();
}

void start(const QString& role, const QString& opponent) {
    auto& g = sw::gs();
    g.DuelRole = role;
    g.DuelOpponent = opponent;
    g.DuelFishCount = 0;
    g.DuelWeight = 0;
    g.DuelResultSent = false;
    g.DuelDecided = false;
    g.DuelForfeited = false;
    g.DuelResultHeld = false;
    g.DuelCountdownShown = true;
    g.DuelSecondsLeft = kDuelSeconds;
    g.DuelTimerOn = true;
    ++g.DuelStarts;
    changed();
    GameFunc::ShowDialog(QStringLiteral("Дуэль"), QStringLiteral("Дуэль началась!"), false);
}

void offer(const QString& name) {
    auto& g = sw::gs();
    if (MdTCP::blackListContains(name)) {
        if (!Transfers::RefusalAllowed()) return;
        Online::Send(QStringLiteral("publicmessage"),
                     {g.BaseName, num(g.LocationIndex),
                      QStringLiteral("Спасибо, ") + name + QStringLiteral(", мне сейчас не до дуэлей.")});
        SceneLogic::PrintMultiConsole(QStringLiteral("<вызов на дуэль от игрока ") + name + QStringLiteral(" отклонен>"),
                                      kBlue);
        return;
    }
    g.DuelChallenger = name;
    g.DuelOfferOpen = true;
    emit sw::events().sceneChanged();
}

void accepted(const QString& name) {
    auto& g = sw::gs();
    // Only a player this one challenged, once per challenge.
    if (!g.DuelChallenged.removeOne(name)) return;
    start(kPrim, name);
}

// The challenger's decision on the accepter's result, once his own countdown has run out.
void decide() {
    auto& g = sw::gs();
    g.DuelDecided = true;
    g.DuelResultHeld = false;
    // Only the weights decide; equal weights go to the accepter, and so does a duel this
    // player gave up.
    const bool mine = !g.DuelForfeited && g.DuelTheirWeight < g.DuelWeight;
    const QString winner = mine ? g.PlayerName : g.DuelOpponent;
    const std::int64_t count = mine ? g.DuelFishCount : g.DuelTheirCount;
    const std::int64_t weight = mine ? g.DuelWeight : g.DuelTheirWeight;
    Online::Send(QStringLiteral("duelitog"), {g.DuelOpponent, winner, num(count), num(weight)});
    GameFunc::ShowDialog(QStringLiteral("Результаты дуэли"), OutcomeText(winner, count, weight), false);
}

void result(const Message& m) {
    auto& g = sw::gs();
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
    auto& g = sw::gs();
    if (g.DuelRole != kSec || !g.DuelResultSent || g.DuelDecided) return;
    const QString winner = m.field(1);
    const std::int64_t count = m.whole(2), weight = m.whole(3);
    // The winner is one of the two; when it is this player, with the count he reported, and
    // not after he gave the duel up.
    if (winner != g.PlayerName && winner != g.DuelOpponent) return;
    if (winner == g.PlayerName && g.DuelForfeited) return;
    if (winner == g.PlayerName && (count != g.DuelFishCount || weight != g.DuelWeight)) return;
    g.DuelDecided = true;
    GameFunc::ShowDialog(QStringLiteral("Результаты дуэли"), OutcomeText(winner, count, weight), false);
}

}  // namespace

const sw::TimerTable& Timers() {
    static const sw::TimerTable table{{QStringLiteral("duelCountdown"), [] { return sw::gs().DuelTimerOn; },
                                       [] { return kCountdownPeriod; },
                                       [] {
                                           const SceneLogic::SceneChange changed;
                                           Tick();
                                       },
                                       [] { return sw::gs().DuelStarts; }}};
    return table;
}

bool Running() { return sw::gs().DuelTimerOn; }

void Challenge() {
    auto& g = sw::gs();
    if (g.IsOnline && !g.InOnlineTournament) {
        const QString name = MdTCP::SelectedPerson();
        if (Online::Send(QStringLiteral("duelreq"), {name})) {
            g.DuelChallenged.removeAll(name);
            while (g.DuelChallenged.size() >= kMaxOpenChallenges) g.DuelChallenged.removeFirst();
            g.DuelChallenged << name;
        }
    }
    g.SendPanelOpen = false;
    emit sw::events().sceneChanged();
}

void Accept() {
    auto& g = sw::gs();
    if (!g.DuelOfferOpen || g.DuelChallenger.isEmpty()) return;
    const QString name = g.DuelChallenger;
    Online::Send(QStringLiteral("duelaccept"), {name});
    g.DuelOfferOpen = false;
    start(kSec, name);
}

void Refuse() {
    sw::gs().DuelOfferOpen = false;
    emit sw::events().sceneChanged();
}

void Tick() {
    auto& g = sw::gs();
    if (!g.DuelTimerOn) return;
    g.DuelSecondsLeft = std::max(0, g.DuelSecondsLeft - 1);
    if (g.DuelSecondsLeft > 0) {
        emit sw::events().sceneChanged();
        return;
    }
    g.DuelTimerOn = false;
    g.DuelCountdownShown = false;
    changed();
    if (g.DuelRole == kSec && g.IsOnline)
        g.DuelResultSent = Online::Send(QStringLiteral("duelresult"),
                                        {g.DuelOpponent, num(g.DuelFishCount), num(g.DuelWeight)});
    if (g.DuelRole == kPrim && g.DuelResultHeld) decide();
}

void CountCatch(std::int32_t grams) {
    auto& g = sw::gs();
    if (!g.DuelTimerOn) return;
    ++g.DuelFishCount;
    // Bounded as the protocol carries a weight.
    g.DuelWeight = std::min<std::int64_t>(g.DuelWeight + std::max(0, grams), sw::proto::kMaxGrams);
}

bool Forfeit() {
    auto& g = sw::gs();
    if (!g.DuelTimerOn) return false;
    g.DuelTimerOn = false;
    g.DuelCountdownShown = false;
    g.DuelForfeited = true;
    changed();
    // As accepter nothing he caught counts, and his result goes now.
    if (g.DuelRole == kSec) {
        g.DuelFishCount = 0;
        g.DuelWeight = 0;
        g.DuelResultSent = Online::Send(QStringLiteral("duelresult"), {g.DuelOpponent, num(0), num(0)});
    }
    GameFunc::ShowDialog(QStringLiteral("Дуэль"), QStringLiteral("Вы ушли с водоёма, дуэль проиграна."), false);
    // A result held for the end of the countdown is decided now: the countdown has ended.
    if (g.DuelRole == kPrim && g.DuelResultHeld) decide();
    return true;
}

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
}

QString OutcomeText(const QString& winner, std::int64_t count, std::int64_t grams) {
    return QStringLiteral("Победил ") + winner + QStringLiteral(", поймав ") + num(count) +
           QStringLiteral(" рыб общим весом ") + GameFunc::FormatWeight(static_cast<int>(grams));
}

}  // namespace Duels
