#pragma once
// The catch duel between two online players at one location.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace sw {

struct DuelState {
    // "prim" on the challenger's side, "sec" on the accepter's; set at every start.
    QString DuelRole;
    QString DuelOpponent;
    std::int32_t DuelFishCount = 0;
    std::int64_t DuelWeight = 0;  // grams

    // The duel runs exactly while its countdown (the fishing screen's Timer2) runs;
    // DuelSecondsLeft is what the countdown box (Frame4, Label15) shows, while it is shown
    // (leaving the water hides the box; the countdown goes on unseen).
    bool DuelTimerOn = false;
    bool DuelCountdownShown = false;
    std::int32_t DuelSecondsLeft = 400;
    std::uint64_t DuelStarts = 0;  // a new duel starts the countdown's second afresh

    // The offer box (Frame3) and the challenger's name in it (Label14).
    bool DuelOfferOpen = false;
    QString DuelChallenger;

    // The players this one challenged and who have not accepted yet: only they may start a
    // duel with him. Each step of a running duel is taken once.
    QStringList DuelChallenged;
    bool DuelResultSent = false;   // "sec": our count went to the challenger
    bool DuelDecided = false;      // the result dialog (or the line that it does not count) was shown
    // The opponent left the server before the duel was decided ("duelgone"): at the end of
    // the own countdown the player is told so, and the duel does not count.
    bool DuelOpponentGone = false;
    // "prim": the accepter's result, when it came before the own countdown ran out; the
    // duel is decided on it when the countdown does.
    bool DuelResultHeld = false;
    std::int64_t DuelTheirCount = 0;
    std::int64_t DuelTheirWeight = 0;  // grams
};

DuelState& duelState();

}  // namespace sw
