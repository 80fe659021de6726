/*
 * Runs the bar of the current base on shared game state. Enter and Leave switch
 * clockState().InBar, the chatter flag and the server's room, while ChatterTick,
 * DrinksForEveryone, SendChat and SelectPerson write the conversation, the level and the portrait
 * into baseLifeState. Each of those paths ends in changed(), which emits barChanged so the window
 * redraws. chatter() emits timersChanged, so the "barChatter" entry of Timers() is re-read and
 * starts or stops. guests() resolves AiInBar into AiFishers on every call, so the people present
 * are whoever is listed at that moment.
 */
#include "base/BarLogic.h"

#include "online/MdTCP.h"
#include "online/OnlineClient.h"

#include "base/BarMenuLogic.h"
#include "data/GameFunc.h"
#include "platform/GameEvents.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "records/ClassFish.h"
#include "state/AiState.h"
#include "state/BaseLifeState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/InventoryState.h"
#include "state/PlayerState.h"
#include "state/WorldState.h"
#include "world/AI.h"
#include "world/GameClock.h"
#include "world/LocationView.h"

namespace BarLogic {
namespace {

// The weight of a story's fish is rolled with three narrowing steps.
constexpr std::int32_t kStoryPasses = 3;

// The computer anglers drawn into the bar on entering, by their numbers in AiFishers.
std::vector<const sw::AiFisher*> guests() {
    const auto& ai = sw::aiState();
    const auto& world = sw::worldState();
    std::vector<const sw::AiFisher*> present;
    // Slot 0 is unused: the loop runs 1..AiInBarCount and also stops at the vector's end. With
    // AiInBarCount 3 but AiInBar.size() 3, only slots 1 and 2 are read.
    for (std::int32_t i = 1; i <= ai.AiInBarCount && static_cast<std::size_t>(i) < ai.AiInBar.size(); ++i) {
        const std::int32_t f = ai.AiInBar[static_cast<std::size_t>(i)];
        // A number outside 1..AiFisherCount, or past the end of AiFishers, is skipped without a
        // word, so a stale entry gives a shorter list instead of a bad read.
        if (f >= 1 && f <= world.AiFisherCount && static_cast<std::size_t>(f) < ai.AiFishers.size())
            present.push_back(&ai.AiFishers[static_cast<std::size_t>(f)]);
    }
    // The pointers point into AiFishers and hold only while that vector is not resized, so callers
    // use them within the same call.
    return present;
}

void say(const QString& line) { Say(line); }

void chatter(bool on) {
    sw::baseLifeState().BarChatterOn = on;
    emit sw::events().timersChanged();
}

void changed() { emit sw::events().barChanged(); }

}  // namespace

// The table is built once. Its predicate reads BarChatterOn each time it is asked, so chatter()
// only has to flip the flag and emit timersChanged.
const sw::TimerTable& Timers() {
    static const sw::TimerTable table{{QStringLiteral("barChatter"),
                                       [] { return sw::baseLifeState().BarChatterOn; },
                                       [] { return kChatterMs; }, [] { ChatterTick(); }}};
    return table;
}

void Enter() {
    auto& player = sw::playerState();
    auto& ai = sw::aiState();
    auto& clock = sw::clockState();
    auto& baseLife = sw::baseLifeState();
    AI::ShowBarFishers();
    // Online, the list is cut back to the header alone, so no names from another room show until
    // the server's list arrives. Offline, BarPeople is not touched here.
    if (player.IsOnline) ai.BarPeople = {MdTCP::PeopleHeader()};
    Online::Send(QStringLiteral("location"), {player.BaseName, QString::number(sw::proto::kRoomBar)});
    GameFunc::ShowNeedsBars();
    clock.InBar = true;
    baseLife.BarConversation.clear();
    baseLife.BarLevelValue.clear();
    baseLife.BarPortrait.clear();
    baseLife.BarChatOpen = false;
    clock.BarMenuOpen = false;
    // The chatter starts only after the conversation has been emptied, so the first tick writes
    // into a clean log.
    chatter(true);
    changed();
}

// The current base's bar, with the step's sound.
void Leave() { Leave(sw::playerState().BaseName); }

void Leave(const QString& base, bool withSound) {
    auto& clock = sw::clockState();
    auto& baseLife = sw::baseLifeState();
    // The chatter stops first: a menu left open never keeps the player in a silent bar.
    chatter(false);
    if (clock.BarMenuOpen) BarMenuLogic::Close();
    // givetime is sent only when the outlocation message reports that it was sent.
    if (Online::Send(QStringLiteral("outlocation"), {base, QString::number(sw::proto::kRoomBar)}))
        Online::Send(QStringLiteral("givetime"), {QStringLiteral("me")});
    baseLife.BarChatOpen = false;
    clock.InBar = false;
    if (withSound) ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    // Restores the normal clock pace whatever the bar left it at.
    GameClock::SetInterval(GameClock::kNormalInterval);
    changed();
}

QStringList PeopleRows() {
    const auto& ai = sw::aiState();
    const auto& player = sw::playerState();
    // Nobody has drawn the list yet: the header stands alone (online the server's header).
    if (ai.BarPeople.isEmpty()) return {player.IsOnline ? MdTCP::PeopleHeader() : sw::Text(163) + u':'};
    return ai.BarPeople;
}

void ChatterTick() {
    const std::vector<const sw::AiFisher*> present = guests();
    if (present.empty()) return;
    sw::Randomize();
    // The random value scaled by the number present, then passed through Int, gives the speaker's
    // index. at() throws rather than reading past the end if the roll ever reaches the size.
    const auto k = static_cast<std::size_t>(sw::Int(sw::Rnd() * static_cast<double>(present.size())));
    // With n from 1 to 32, 168+n picks a text from 169 to 200: n=1 gives 169, n=32 gives 200.
    const int n = sw::OneOf(32);
    say(present.at(k)->Name + QStringLiteral(": ") + sw::Text(168 + n));
    changed();
}

void SelectPerson(const QString& entry) {
    auto& baseLife = sw::baseLifeState();
    auto& world = sw::worldState();
    auto& ai = sw::aiState();
    baseLife.BarPortrait.clear();
    baseLife.BarLevelValue.clear();
    // Every angler of that name, present or not; the last one wins.
    for (std::int32_t i = 1; i <= world.AiFisherCount && static_cast<std::size_t>(i) < ai.AiFishers.size();
         ++i)
        if (ai.AiFishers[static_cast<std::size_t>(i)].Name == entry)
            baseLife.BarLevelValue = QString::number(ai.AiFishers[static_cast<std::size_t>(i)].Skill);
    // A non-trader gives Trader::None and so an empty portrait key.
    baseLife.BarPortrait = TraderLogic::PortraitOf(TraderLogic::TraderOf(entry));
    Online::Send(QStringLiteral("givelevel"), {MdTCP::removeStar(entry)});
    changed();
}

TraderLogic::Trader TraderFor(const QString& entry) { return TraderLogic::TraderOf(entry); }

Drinks DrinksForEveryone() {
    auto& player = sw::playerState();
    auto& inventory = sw::inventoryState();
    const std::vector<const sw::AiFisher*> present = guests();
    // Offline, the guests must be present to drink. Online, they are not checked, since the
    // server's room is treated instead.
    if (!player.IsOnline && present.empty()) return Drinks::Nothing;
    // The money test comes before the exchange check, so a player online with under 10$ sees no
    // exchange message. Exactly 10$ is enough.
    if (player.Money < kDrinksPrice) return Drinks::Nothing;
    if (player.IsOnline) {
        if (!inventory.ExchangeEnabled) {
            GameFunc::ShowDialog(sw::Text(75), QStringLiteral("Что бы налить всем включите обмен вещей (Рюкзак->Разное)"),
                                 false);
            return Drinks::NeedExchange;
        }
        // Paid before the two messages are sent. The player's own line is added locally through
        // say, not taken back from the server.
        sw::addMoney(-kDrinksPrice);
        const QString room = QString::number(sw::proto::kRoomBar);
        Online::Send(QStringLiteral("publicmessage"), {player.BaseName, room, sw::Text(458)});
        Online::Send(QStringLiteral("nalilbuhla"), {player.BaseName, room});
        say(player.PlayerName + QStringLiteral(": ") + sw::Text(458));
        changed();
        return Drinks::Treated;
    }
    sw::Randomize();
    const auto k = static_cast<std::size_t>(sw::Int(sw::Rnd() * static_cast<double>(present.size())));
    const sw::AiFisher& teller = *present.at(k);
    AI::TaleFish story;
    // A teller whose base lists no fish has nothing to tell, and nothing is paid for silence.
    if (!AI::DrawTaleFish(teller, kStoryPasses, &story)) return Drinks::Nothing;
    sw::addMoney(-kDrinksPrice);
    say(teller.Name + QStringLiteral(": ") + sw::Text(168) + u' ' + sw::Text(166) + u' ' +
        GameFunc::CaughtFishName(story.name) + u' ' + sw::Text(167) + u' ' + StoryWeight(story.grams));
    changed();
    return Drinks::Story;
}

bool ChatKey(std::int32_t charCode) {
    auto& g = sw::baseLifeState();
    // Enter sends only while the frame is open. Otherwise it falls through and returns false,
    // leaving the key to the caller.
    if (charCode == 13 && g.BarChatOpen) {
        SendChat(g.BarChatText);
        return true;
    }
    if (charCode == 113 || charCode == 233) {  // "q", "й"
        // Pressing the key again while the frame is open throws away what was typed.
        g.BarChatText.clear();
        g.BarChatOpen = true;
        changed();
        return true;
    }
    return false;
}

void SendChat(const QString& text) {
    auto& player = sw::playerState();
    auto& baseLife = sw::baseLifeState();
    // Empty text, or offline play, sends nothing, but the frame still closes below.
    if (!text.isEmpty() && player.IsOnline) {
        // The cleaned line is both sent and echoed, so the local log matches what others receive.
        const QString line = sw::proto::cleanTypedText(text);
        Online::Send(QStringLiteral("publicmessage"),
                     {player.BaseName, QString::number(sw::proto::kRoomBar), line});
        say(player.PlayerName + QStringLiteral(": ") + line);
    }
    baseLife.BarChatOpen = false;
    changed();
}

void Say(const QString& line) {
    QStringList& lines = sw::baseLifeState().BarConversation;
    lines << line;
    // Drops from the front: at 501 lines, one line goes and the newest 500 stay.
    if (lines.size() > kConversationLines) lines.remove(0, lines.size() - kConversationLines);
}

QString StoryWeight(std::int32_t grams) { return GameFunc::FormatWeight(grams); }

}  // namespace BarLogic
