#pragma once
// The game clock: one ten-minute step per tick of the main menu's timer, with the hourly,
// midnight and weekly events. The step works on the game state; everything it does beyond
// the state (dialogs, posts, the status line, online sends, the events of other subsystems
// and the clock texts) goes through ClockEffects, in the order the step runs.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "online/Protocol.h"
#include "platform/GameTimers.h"

namespace sw {

class ClockEffects {
public:
    virtual ~ClockEffects() = default;
    virtual void needsBars() = 0;                                   // GameFunc::ShowNeedsBars
    virtual void dialog(const QString& title, const QString& text) = 0;
    virtual void feedPost(const QString& text) = 0;                 // web live feed
    virtual void statusLine(const QString& text) = 0;               // fishing screen
    // Queued for the online client: the step never turns the event loop.
    virtual void onlineSend(const QString& message) = 0;
    virtual void stayExpired() = 0;                                 // Check with its timer
    virtual void inspectorVisit() = 0;
    virtual void finishTournament() = 0;
    virtual void weekdayLabel(const QString& weekday) = 0;          // Baza.Label11
    virtual void announceTournament() = 0;
    virtual void makeTripOffer() = 0;
    virtual void locationPicture(const QString& file) = 0;          // the location picture
    virtual void clockTexts(const QString& time, const QString& weekdayTime) = 0;  // ShowClock
};

// The running game's effects (the default); tests install a recorder. Returns the previous one.
std::unique_ptr<ClockEffects> setClockEffects(std::unique_ptr<ClockEffects> effects);
ClockEffects& clockEffects();

// "09:00"-style text of an hour and minute.
QString ClockTimeText(std::int32_t hour, std::int32_t minute);
// The picture file ("Scene2.jpg") that the full hour brings, or none for the hours that keep
// the picture (1 to 3 and 8 to 20).
std::optional<QString> FullHourPicture(std::int32_t hour);
// The weekday after `today` (texts 214 to 220), or none when `today` is no weekday name.
std::optional<QString> NextWeekday(const QString& today);

}  // namespace sw

namespace GameClock {
// The step's length at the normal pace and its game minutes at any pace: the server's step
// (online the clock steps with it).
inline constexpr std::int32_t kNormalInterval = sw::proto::kClockStepSeconds * 1000;
inline constexpr std::int32_t kMinutesPerStep = sw::proto::kClockStepMinutes;
inline constexpr std::int32_t kTravelInterval = 120;
// Satiety and alcohol fall by this at every full hour (not while travelling).
inline constexpr std::int32_t kNeedsDropPerHour = 5;
// Change the timer; both emit sw::events().timersChanged(), so the main menu's QTimer
// follows at once.
void SetInterval(std::int32_t ms);
void SetEnabled(bool on);
// Starts the interval afresh, as the timer's start does: the next step comes a whole
// interval from now.
void Restart();
// The time the server told (online). The server tells it at once when asked and again at the
// start of its next step, and the clock counts its interval from each, so its steps come with
// the server's. When the time told is the step after the clock's own and the clock runs at its
// normal pace, that step is taken here (GameFunc::ClockTick, with its hourly and midnight
// events), as the clock's own tick would have taken it a moment later; any other time is set
// as told.
void TakeServerTime(const QString& weekday, std::int32_t hour, std::int32_t minute);
// The clock's timer ("clock", forwarded by the main menu's Timer1): one GameFunc::ClockTick every
// ClockInterval ms while ClockEnabled. A step may change the interval itself (the bar, a journey).
const sw::TimerTable& Timers();
}  // namespace GameClock

namespace GameFunc {
// One ten-minute step of game time. The time update always completes: a failing effect is
// passed over and the step goes on.
void ClockTick();
// Whether the player is hungry enough to be reminded at each step (satiety below 5).
bool HungerReminderDue();
// Writes the time into the fishing screen's clock label (sw::sceneControlState().ClockText) and
// announces both texts (sw::events().clockShown) to the other screens that show the clock.
void ShowClock(const QString& timeText, const QString& weekdayText);
}  // namespace GameFunc
