/*
 * Runs the game clock's ten-minute step and the timer controls around it. ClockTick advances the
 * minutes, refreshes the needs bars, reminds of hunger and sets the pace through setClockSpeed.
 * When the minutes reach 60 it runs fullHour for the hourly, midnight and Sunday events. Every
 * outward action goes through the ClockEffects object in a static slot, LiveClockEffects unless
 * setClockEffects swapped it, and is wrapped by effect() so a throw never stops the time keeping.
 * Online, TakeServerTime keeps the step in line with the server's time.
 */
#include "world/GameClock.h"

#include "online/OnlineClient.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "catch/WebPosts.h"
#include "data/GameFunc.h"
#include "platform/Faults.h"
#include "platform/GameEvents.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/UiPort.h"
#include "state/CatchState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "state/TravelState.h"
#include "travel/StayExpiry.h"
#include "world/Inspector.h"
#include "world/LocationView.h"
#include "world/Log.h"
#include "world/Tournament.h"
#include "world/TripOffer.h"

namespace sw {
namespace {

// Forwards each effect straight to the running game's screens, subsystems and online client.
class LiveClockEffects final : public ClockEffects {
public:
    void needsBars() override { GameFunc::ShowNeedsBars(); }
    void dialog(const QString& title, const QString& text) override {
        ui().showReminder(title, text);
    }
    void feedPost(const QString& text) override { GameFunc::PostFeedEvent(text); }
    void statusLine(const QString& text) override { GameFunc::ShowStatusLine(text); }
    // Example: "publicmessage@Base@3@hi@there" gives the keyword "publicmessage", then "Base" and
    // "3", then the phrase "hi@there" cleaned as one field.
    void onlineSend(const QString& message) override {
        // keyword@base@room@phrase: the phrase is the last field, whatever it holds.
        const QStringList head = message.section(u'@', 0, 2).split(u'@');
        Online::Send(head.front(), head.mid(1) << sw::proto::cleanTypedText(message.section(u'@', 3)));
    }
    void stayExpired() override { StayExpiry::StayExpired(); }
    void inspectorVisit() override { GameFunc::InspectorVisit(); }
    void finishTournament() override { GameFunc::FinishTournament(); }
    void weekdayLabel(const QString& weekday) override { emit events().weekdayChanged(weekday); }
    void announceTournament() override { GameFunc::AnnounceTournament(); }
    void makeTripOffer() override { GameFunc::MakeTripOffer(); }
    void locationPicture(const QString& file) override {
        // A darker picture that was not made keeps the one shown.
        const QString path = resolvePath(file);
        // The relative name is stored, not the resolved path, and only when that path names an
        // existing file.
        if (!path.isEmpty() && QFileInfo(path).isFile()) sceneControlState().ScenePicture = file;
    }
    void clockTexts(const QString& time, const QString& weekdayTime) override {
        GameFunc::ShowClock(time, weekdayTime);
    }
};

// The function-local static builds the live effects on first use; setClockEffects and clockEffects
// both work on this one slot.
std::unique_ptr<ClockEffects>& effectsSlot() {
    static std::unique_ptr<ClockEffects> e = std::make_unique<LiveClockEffects>();
    return e;
}

const char* const kWeekdays[] = {"Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота", "Воскресенье"};

}  // namespace

// A null argument puts the live effects back; the previous object is returned so a test can
// restore it.
std::unique_ptr<ClockEffects> setClockEffects(std::unique_ptr<ClockEffects> effects) {
    if (!effects) effects = std::make_unique<LiveClockEffects>();
    std::swap(effects, effectsSlot());
    return effects;
}

ClockEffects& clockEffects() { return *effectsSlot(); }

// Each part is padded to two digits with zeros: hour 9, minute 0 gives "09:00".
QString ClockTimeText(std::int32_t hour, std::int32_t minute) {
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

// Evening and morning hours are paired on one file: 21 and 6 both give Scene2.jpg, midnight alone
// gives Scene5.jpg and 7 gives Scene.jpg.
std::optional<QString> FullHourPicture(std::int32_t hour) {
    switch (hour) {
        case 21: case 6: return QStringLiteral("Scene2.jpg");
        case 22: case 5: return QStringLiteral("Scene3.jpg");
        case 23: case 4: return QStringLiteral("Scene4.jpg");
        case 0: return QStringLiteral("Scene5.jpg");
        case 7: return QStringLiteral("Scene.jpg");
        default: return std::nullopt;
    }
}

// Looks `today` up among the fixed names in kWeekdays but returns the language text, so the next
// lookup succeeds only when texts 214 to 220 match those names. Example: "Воскресенье" is index 6,
// and (6 + 1) % 7 = 0 gives Text(214).
std::optional<QString> NextWeekday(const QString& today) {
    for (int i = 0; i < 7; ++i)
        if (today == QString::fromUtf8(kWeekdays[i])) return Text(214 + (i + 1) % 7);
    return std::nullopt;
}

}  // namespace sw

namespace GameClock {

void SetInterval(std::int32_t ms) {
    sw::clockState().ClockInterval = ms;
    emit sw::events().timersChanged();
}

void SetEnabled(bool on) {
    sw::clockState().ClockEnabled = on;
    emit sw::events().timersChanged();
}

// Only a counter moves; Timers reports it through the table's last function.
void Restart() {
    ++sw::clockState().ClockRestarts;
    emit sw::events().timersChanged();
}

namespace {
// Whether a time is the one the clock's next step gives.
bool isNextStep(const QString& weekday, std::int32_t hour, std::int32_t minute) {
    const auto& g = sw::playerState();
    std::int32_t h = g.GameHour;
    std::int32_t m = g.GameMinute + kMinutesPerStep;
    QString day = g.WeekDayName;
    if (m >= 60) {
        m = 0;
        ++h;
    }
    if (h >= 24) {
        h = 0;
        // A language file without its weekday names cannot name the next day: no step matches.
        const auto next = sw::guardedOr(
            sw::lcWorld, "the next weekday's name for the server's time", std::optional<QString>(),
            [&] { return sw::NextWeekday(day); });
        if (!next) return false;
        day = *next;
    }
    return day == weekday && h == hour && m == minute;
}
}  // namespace

// A matching step is taken only at the normal pace with the clock enabled. The told time is then
// written over whatever the step left, and Restart counts the next interval from this message.
void TakeServerTime(const QString& weekday, std::int32_t hour, std::int32_t minute) {
    auto& clock = sw::clockState();
    auto& g = sw::playerState();
    if (clock.ClockEnabled && clock.ClockInterval == kNormalInterval && isNextStep(weekday, hour, minute))
        GameFunc::ClockTick();
    g.WeekDayName = weekday;
    g.GameHour = hour;
    g.GameMinute = minute;
    Restart();
}

// Each entry holds the timer's name, whether it runs, its interval, the tick to call and its
// restart count.
const sw::TimerTable& Timers() {
    static const sw::TimerTable table{{QStringLiteral("clock"), [] { return sw::clockState().ClockEnabled; },
                                       [] { return sw::clockState().ClockInterval; },
                                       [] { GameFunc::ClockTick(); },
                                       [] { return sw::clockState().ClockRestarts; }}};
    return table;
}

}  // namespace GameClock

namespace GameFunc {
namespace {

// Runs one outward effect of the step. Whatever it throws stays with it (and is logged): the
// step's own time keeping must never be cut short by a label, a picture or a send.
template <typename F>
void effect(const char* name, F&& f) {
    const auto doing = [name] { return QStringLiteral("clock step, %1").arg(QLatin1String(name)); };
    sw::guarded(sw::lcWorld, doing, std::forward<F>(f));
}

// Only the bar while offline changes the pace here. Outside the bar, a journey's interval is left
// as it stands.
void setClockSpeed() {
    auto& clock = sw::clockState();
    auto& player = sw::playerState();
    if (clock.InBar && !player.IsOnline) {
        // 15000 x (1.1 - Alcohol / 100): 7500 ms at 60, 1500 ms at 100. Needs end at 100, so a
        // higher value cannot shorten the interval to nothing.
        if (player.Alcohol >= 60) clock.ClockInterval = 16500 - 150 * std::min(player.Alcohol, 100);
        // Below 60 in the bar, any interval shorter than normal goes back to normal. Example:
        // Alcohol 80 gives 16500 - 12000 = 4500 ms.
        if (clock.ClockInterval < GameClock::kNormalInterval && player.Alcohol < 60)
            clock.ClockInterval = GameClock::kNormalInterval;
    }
    if (!clock.InBar && !clock.IsTravelling) clock.ClockInterval = GameClock::kNormalInterval;
}

void fullHour(sw::ClockEffects& fx) {
    auto& clock = sw::clockState();
    auto& player = sw::playerState();
    auto& config = sw::configState();
    auto& map = sw::mapState();
    auto& travel = sw::travelState();
    auto& catchState = sw::catchState();
    // While travelling, the hour counts down TravelHours and the needs do not fall.
    if (clock.IsTravelling) clock.TravelHours -= 1;
    player.GameHour += 1;
    constexpr std::int32_t drop = GameClock::kNeedsDropPerHour;
    if (player.Alcohol > 0 && !clock.IsTravelling) player.Alcohol = std::max(0, player.Alcohol - drop);
    if (player.Satiety > 0 && !clock.IsTravelling) player.Satiety = std::max(0, player.Satiety - drop);
    if (player.AtLocation && player.Alcohol > 50) {
        sw::Randomize();
        // A drawn index past the end of DrunkPhrases gives an empty phrase, which is still shown
        // and, online, still sent.
        const int k = sw::OneOf(28);
        const QString phrase = k < config.DrunkPhrases.size() ? config.DrunkPhrases[k] : QString();
        effect("drunk phrase", [&] { fx.statusLine(phrase); });
        if (player.IsOnline) {
            // Built as keyword@base@location@phrase, the layout that onlineSend splits.
            const QString msg = QStringLiteral("publicmessage@%1@%2@%3")
                                    .arg(player.BaseName)
                                    .arg(map.LocationIndex)
                                    .arg(phrase);
            effect("drunk phrase sent online", [&] { fx.onlineSend(msg); });
        }
    }
    player.GameMinute = 0;
    // The stay counts down only away from "home", outside a tournament and not on a journey. At 0
    // or below, expiry fires at every such hour.
    if (player.MapFolder != u"home" && !clock.InTournament && !clock.IsTravelling) {
        travel.StayHoursLeft -= 1;
        if (travel.StayHoursLeft <= 0) effect("stay expired", [&] { fx.stayExpired(); });
    }
    if (player.AtLocation) effect("inspector visit", [&] { fx.inspectorVisit(); });
    // Tested after the hour has advanced, so results come as Sunday turns 05:00; online
    // tournaments are left out.
    if (player.WeekDayName == u"Воскресенье" && player.GameHour == 5 && clock.InTournament &&
        !clock.InOnlineTournament)
        effect("tournament results", [&] { fx.finishTournament(); });
    // Only licence slots 1 to 3 count down; slot 0 is not touched.
    for (std::size_t i = 1; i <= 3; ++i)
        if (travel.LicenceHours[i] > 0) travel.LicenceHours[i] -= 1;
    if (player.GameHour >= 24) {
        catchState.CookedToday = false;
        player.GameHour = 0;
        player.HasNewspaper = false;
        // Taken before the day advances, so the announcement and the trip offer come as Sunday
        // turns into the next day. Without a next name, neither comes.
        const bool sunday = player.WeekDayName == u"Воскресенье";
        std::optional<QString> next;
        // A language file without its weekday names: the day keeps its name.
        effect("the next weekday's name", [&] { next = sw::NextWeekday(player.WeekDayName); });
        if (next) {
            player.WeekDayName = *next;
            effect("weekday label", [&] { fx.weekdayLabel(player.WeekDayName); });
            if (sunday) {
                effect("tournament announcement", [&] { fx.announceTournament(); });
                effect("trip offer", [&] { fx.makeTripOffer(); });
            }
        }
    }
    // LocationIndex 0 means no location is shown, so no picture is built. The path is relative,
    // under the base folder's LocN directory.
    if (map.LocationIndex != 0) {
        if (const auto pic = sw::FullHourPicture(player.GameHour)) {
            const QString file = QStringLiteral("\\Data\\Maps\\%1\\Loc%2\\%3")
                                     .arg(player.MapFolder)
                                     .arg(map.LocationIndex)
                                     .arg(*pic);
            effect("location picture", [&] { fx.locationPicture(file); });
        }
    }
}

}  // namespace

bool HungerReminderDue() { return sw::playerState().Satiety < 5; }

// The clock texts are built last, from the time after any full hour. Example: 23:50 steps to 60
// minutes, fullHour sets 0:00, and "00:00" is shown.
void ClockTick() {
    auto& g = sw::playerState();
    auto& fx = sw::clockEffects();
    g.GameMinute += GameClock::kMinutesPerStep;
    effect("needs bars", [&] { fx.needsBars(); });
    if (HungerReminderDue()) {
        effect("hunger reminder", [&] { fx.dialog(sw::Text(75), sw::Text(357)); });
        if (g.WebFeedOn)
            effect("hunger feed post", [&] { fx.feedPost(g.PlayerName + QStringLiteral(" хочет есть")); });
    }
    setClockSpeed();
    if (g.GameMinute >= 60) fullHour(fx);
    const QString time = sw::ClockTimeText(g.GameHour, g.GameMinute);
    effect("clock texts", [&] { fx.clockTexts(time, g.WeekDayName + u' ' + time); });
}

// The label holds only the time; the weekday text goes out solely through the event.
void ShowClock(const QString& timeText, const QString& weekdayText) {
    sw::sceneControlState().ClockText = timeText;
    emit sw::events().clockShown(timeText, weekdayText);
}

}  // namespace GameFunc
