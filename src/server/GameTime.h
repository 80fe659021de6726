#pragma once
// The servers' game time: ten game minutes per fifteen seconds of the wall clock, as the
// game's own clock runs, counted from the start of the epoch (a Thursday), so every server
// tells the same time. The time the players are told and the hours the tournaments run by
// are both read from it.
#include <QDateTime>
#include <algorithm>

namespace sw::server::gametime {

inline constexpr qint64 kSecondsPerStep = 15;
inline constexpr qint64 kMinutesPerStep = 10;

// The game minutes passed by a moment of the wall clock.
inline qint64 minutesAt(const QDateTime& at) {
    return std::max<qint64>(0, at.toSecsSinceEpoch()) / kSecondsPerStep * kMinutesPerStep;
}
// The first second of the wall clock at which the game time reaches a minute.
inline qint64 secondsAt(qint64 gameMinutes) { return gameMinutes / kMinutesPerStep * kSecondsPerStep; }

}  // namespace sw::server::gametime
