#pragma once
// The end of a paid stay: the notice Check ("Срок поездки истек...") with its 15 s timer, and
// sending the player home. The clock raises the notice at every full hour while the stay is
// used up; the screen shows sw::travelState().CheckShown.
#include "platform/GameTimers.h"

namespace StayExpiry {
inline constexpr int kTimerInterval = 15000;
// The clock found the stay used up: the notice is shown and its timer runs.
void StayExpired();
// "Уехать": home at once.
void CancelButtonClick();
// The notice's 15 s have passed: home, with the live-feed post.
void Timer1Timer();
// Rods out of the water, the fishing session ended, the home base loaded; the screens then
// show the base map.
void GoHome();
// The notice's timer ("stayNotice", forwarded by Check's Timer1).
const sw::TimerTable& Timers();
}  // namespace StayExpiry
