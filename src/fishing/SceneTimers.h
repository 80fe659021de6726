#pragma once
// The fishing screen's timers: when each runs, how often and what its tick does. The screen's
// QTimers of the same names only forward to this table (sw::TimerForwarder).
#include <cstdint>

#include "platform/GameTimers.h"

namespace SceneLogic {

inline constexpr std::int32_t kFramePeriod = 50;        // FPS: floats, rods, fight
inline constexpr std::int32_t kLossPeriod = 3000;       // DeathFor1..3: a fish left on a slack line
inline constexpr std::int32_t kLandingNetPeriod = 80;   // Timer_podsak: one step of the landing net
inline constexpr std::int32_t kSnagPeriod = 2000;       // TimerZacep: a snag frees itself or holds
inline constexpr std::int32_t kFishMarkPeriod = 2000;   // Timer2EffFish: the echo sounder's fish marks
inline constexpr std::int32_t kSweepPeriod = 70;        // Timer1: the echo sounder's sweep
inline constexpr std::int32_t kBallPeriod = 50;         // Timer_Prik: the groundbait ball's flight
inline constexpr std::int32_t kRipplePeriod = 70;       // TimerWol: ripples
inline constexpr std::int32_t kStatusLinePeriod = 5000; // Timer_Messanger: the status line clears
inline constexpr std::int32_t kAnglersCatchPeriod = 10000;  // TimerAi: a computer angler may land a fish
inline constexpr std::int32_t kTournamentCatchPeriod = 60000;  // AiTimerInTur: the tournament's anglers catch

// FPS, SoundTimer, DeathFor1..3, Timer_podsak, TimerZacep, Timer2EffFish, Timer1, Timer_Prik,
// TimerWol, Timer_Messanger, TimerAi, AiTimerInTur, in this order. Each tick announces the
// change of the session (sw::events().sceneChanged()). The side panels' slides are the
// screen's own (fishing/screens/SceneView.h).
const sw::TimerTable& Timers();

}  // namespace SceneLogic
