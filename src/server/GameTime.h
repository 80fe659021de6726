#pragma once
// The servers' game time: ten game minutes per fifteen seconds of the wall clock, as the
// game's own clock runs, counted from the start of the epoch (a Thursday), so every server
// tells the same time. The time the players are told and the hours the tournaments run by
// are both read from it. A game starts its own fifteen seconds afresh whenever it is told the
// time, so a player told it between two steps is told again at the next step: from then on
// his game steps with the server.
#include <QDateTime>
#include <algorithm>

#include "online/Protocol.h"

namespace sw::server::gametime {

inline constexpr qint64 kSecondsPerStep = proto::kClockStepSeconds;
inline constexpr qint64 kMinutesPerStep = proto::kClockStepMinutes;

// The game minutes passed by a moment of the wall clock.
inline qint64 minutesAt(const QDateTime& at) {
    return std::max<qint64>(0, at.toSecsSinceEpoch()) / kSecondsPerStep * kMinutesPerStep;
}
// The first second of the wall clock at which the game time reaches a minute.
inline qint64 secondsAt(qint64 gameMinutes) { return gameMinutes / kMinutesPerStep * kSecondsPerStep; }
// Whether a moment is the very start of a step (the wall clock on a multiple of fifteen
// seconds, to the millisecond).
inline bool isStepStart(const QDateTime& at) { return at.toMSecsSinceEpoch() % (kSecondsPerStep * 1000) == 0; }
// The first second of the step after the one under way at a moment.
inline qint64 nextStepAt(const QDateTime& at) { return secondsAt(minutesAt(at) + kMinutesPerStep); }

}  // namespace sw::server::gametime
