#pragma once
// The game clock's timer and the player's whereabouts that the clock reads: in the bar, on a
// journey, in a tournament. The clock steps sw::playerState().GameMinute/GameHour; the main
// menu's timer runs at ClockInterval while ClockEnabled is set.
#include <cstdint>

namespace sw {

struct ClockState {
    // Milliseconds between two ten-minute steps: 15000 normally, 120 on a journey, shorter for
    // a drunk player in the bar. Change it through GameClock::SetInterval.
    std::int32_t ClockInterval = 15000;
    // Off until the end of start-up; the traffic-police stop pauses it.
    bool ClockEnabled = false;
    // Raised to start the interval afresh (GameClock::Restart): the server's time came.
    std::uint64_t ClockRestarts = 0;

    bool InBar = false;
    bool BarMenuOpen = false;
    bool IsTravelling = false;
    // Game hours left of the journey under way.
    std::int32_t TravelHours = 0;
    bool InTournament = false;
    bool InOnlineTournament = false;
    // The week's tournament was announced (the hub's poster shows it at its base).
    bool TournamentAnnounced = false;
};

ClockState& clockState();

}  // namespace sw
