#pragma once
// The fishing screen's timers: when each runs, how often and what its tick does. Each entry
// is named for its job; the screen's QTimer that forwards to it keeps the form's control name
// (mainTick is bound to FPS, sounderSweep to Timer1; the glossary pairs them all).
#include <cstdint>

#include "platform/GameTimers.h"

namespace SceneLogic {

inline constexpr std::int32_t kFramePeriod = 50;        // mainTick: floats, rods, fight
inline constexpr std::int32_t kLossPeriod = 3000;       // slackLine1..3: a fish left on a slack line
inline constexpr std::int32_t kLandingNetPeriod = 80;   // landingNet: one step of the landing net
inline constexpr std::int32_t kSnagPeriod = 2000;       // snag: the snagged rod straightens
inline constexpr std::int32_t kFishMarkPeriod = 2000;   // fishMark: the echo sounder's fish marks
inline constexpr std::int32_t kSweepPeriod = 70;        // sounderSweep: the echo sounder's sweep
inline constexpr std::int32_t kBallPeriod = 50;         // groundbaitBall: the groundbait ball's flight
inline constexpr std::int32_t kRipplePeriod = 70;       // ripples: rings on the water
inline constexpr std::int32_t kStatusLinePeriod = 5000; // statusLine: the status line clears
inline constexpr std::int32_t kAnglersCatchPeriod = 10000;  // anglersCatch: a computer angler may land a fish
inline constexpr std::int32_t kTournamentCatchPeriod = 60000;  // tournamentCatch: the tournament's anglers catch

// mainTick, ambientSound, slackLine1..3, landingNet, snag, fishMark, sounderSweep,
// groundbaitBall, ripples, statusLine, anglersCatch, tournamentCatch, in this order. Each tick announces the
// change of the session (sw::events().sceneChanged()). The side panels' slides are the
// screen's own (fishing/screens/SceneView.h).
const sw::TimerTable& Timers();

}  // namespace SceneLogic
