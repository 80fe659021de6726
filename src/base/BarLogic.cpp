#include "base/BarLogic.h"

#include "online/MdTCP.h"
#include "online/OnlineClient.h"

#include "base/BarMenuLogic.h"
#include "data/GameFunc.h"
#include "platform/GameEvents.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "records/ClassFish.h"
#include "state/GameState.h"
#include "world/AI.h"
#include "world/GameClock.h"
#include "world/LocationView.h"

namespace BarLogic {
namespace {

// The weight of a story's fish is rolled with three narrowing steps.
constexpr std::int32_t kStoryPasses = 3;

// The computer anglers drawn into the bar on entering, by their numbers in AiFishers.
std::vector<const sw::AiFisher*> guests() {
    const auto& g = sw::gs();
    std::vector<const sw::AiFisher*> present;
    for (std::int32_t i = 1; i <= g.AiInBarCount && static_cast<std::size_t>(i) < g.AiInBar.size(); ++i) {
        const std::int32_t f = g.AiInBar[static_cast<std::size_t>(i)];
        if (f >= 1 && f <= g.AiFisherCount && static_cast<std::size_t>(f) < g.AiFishers.size())
            present.push_back(&g.AiFishers[static_cast<std::size_t>(f)]);
    }
    return present;
}

void say(const QString& line) { Say(line); }

void chatter(bool on) {
    sw::gs().BarChatterOn = on;
    emit sw::events().timersChanged();
}

void changed() { emit sw::events().barChanged(); }

}  // namespace

const sw::TimerTable& Timers() {
    static const sw::TimerTable table{{QStringLiteral("barChatter"), [] { return sw::gs().BarChatterOn; },
                                       [] { return kChatterMs; }, [] { ChatterTick(); }}};
    return table;
}

void Enter() {
    auto& g = sw::gs();
    AI::ShowBarFishers();
    if (g.IsOnline) g.BarPeople = {MdTCP::PeopleHeader()};
    Online::Send(QStringLiteral("location"), {g.BaseName, QString::number(sw::proto::kRoomBar)});
    GameFunc::ShowNeedsBars();
    g.InBar = true;
    g.BarConversation.clear();
    g.BarLevelValue.clear();
    g.BarPortrait.clear();
    g.BarChatOpen = false;
    g.BarMenuOpen = false;
    chatter(true);
    changed();
}

void Leave() { Leave(sw::gs().BaseName); }

void Leave(const QString& base) {
    auto& g = sw::gs();
    // The chatter stops first: a menu left open never keeps the player in a silent bar.
    chatter(false);
    if (g.BarMenuOpen) BarMenuLogic::Close();
    if (Online::Send(QStringLiteral("outlocation"), {base, QString::number(sw::proto::kRoomBar)}))
        Online::Send(QStringLiteral("givetime"), {QStringLiteral("me")});
    g.BarChatOpen = false;
    g.InBar = false;
    ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    GameClock::SetInterval(GameClock::kNormalInterval);
    changed();
}

QStringList PeopleRows() {
    const auto& g = sw::gs();
    // Nobody has drawn the list yet: the header stands alone (online the server's header).
    if (g.BarPeople.isEmpty()) return {g.IsOnline ? MdTCP::PeopleHeader() : sw::Text(163) + u':'};
    return g.BarPeople;
}

void ChatterTick() {
    const std::vector<const sw::AiFisher*> present = guests();
    if (present.empty()) return;
    sw::Randomize();
    const auto k = static_cast<std::size_t>(sw::Int(sw::Rnd() * static_cast<double>(present.size())));
    const int n = sw::OneOf(32);
    say(present.at(k)->Name + QStringLiteral(": ") + sw::Text(168 + n));
    changed();
}

void SelectPerson(const QString& entry) {
    auto& g = sw::gs();
    g.BarPortrait.clear();
    g.BarLevelValue.clear();
    // Every angler of that name, present or not; the last one wins.
    for (std::int32_t i = 1; i <= g.AiFisherCount && static_cast<std::size_t>(i) < g.AiFishers.size(); ++i)
        if (g.AiFishers[static_cast<std::size_t>(i)].Name == entry)
            g.BarLevelValue = QString::number(g.AiFishers[static_cast<std::size_t>(i)].Skill);
    g.BarPortrait = TraderLogic::PortraitOf(TraderLogic::TraderOf(entry));
    Online::Send(QStringLiteral("givelevel"), {MdTCP::removeStar(entry)});
    changed();
}

TraderLogic::Trader TraderFor(const QString& entry) { return TraderLogic::TraderOf(entry); }

Drinks DrinksForEveryone() {
    auto& g = sw::gs();
    const std::vector<const sw::AiFisher*> present = guests();
    if (!g.IsOnline && present.empty()) return Drinks::Nothing;
    if (g.Money < kDrinksPrice) return Drinks::Nothing;
    if (g.IsOnline) {
        if (!g.ExchangeEnabled) {
            GameFunc::ShowDialog(sw::Text(75), QStringLiteral("Что бы налить всем включите обмен вещей (Рюкзак->Разное)"),
                                 false);
            return Drinks::NeedExchange;
        }
        g.Money -= kDrinksPrice;
        const QString room = QString::number(sw::proto::kRoomBar);
        Online::Send(QStringLiteral("publicmessage"), {g.BaseName, room, sw::Text(458)});
        Online::Send(QStringLiteral("nalilbuhla"), {g.BaseName, room});
        say(g.PlayerName + QStringLiteral(": ") + sw::Text(458));
        emit sw::events().moneyChanged();
        changed();
        return Drinks::Treated;
    }
    sw::Randomize();
    const auto k = static_cast<std::size_t>(sw::Int(sw::Rnd() * static_cast<double>(present.size())));
    const sw::AiFisher& teller = *present.at(k);
    AI::TaleFish story;
    // A teller whose base lists no fish has nothing to tell, and nothing is paid for silence.
    if (!AI::DrawTaleFish(teller, kStoryPasses, &story)) return Drinks::Nothing;
    g.Money -= kDrinksPrice;
    say(teller.Name + QStringLiteral(": ") + sw::Text(168) + u' ' + sw::Text(166) + u' ' +
        GameFunc::CaughtFishName(story.name) + u' ' + sw::Text(167) + u' ' + StoryWeight(story.grams));
    emit sw::events().moneyChanged();
    changed();
    return Drinks::Story;
}

bool ChatKey(std::int32_t charCode) {
    auto& g = sw::gs();
    if (charCode == 13 && g.BarChatOpen) {
        SendChat(g.BarChatText);
        return true;
    }
    if (charCode == 113 || charCode == 233) {  // "q", "й"
        g.BarChatText.clear();
        g.BarChatOpen = true;
        changed();
        return true;
    }
    return false;
}

void SendChat(const QString& text) {
    auto& g = sw::gs();
    if (!text.isEmpty() && g.IsOnline) {
        const QString line = sw::proto::cleanTypedText(text);
        Online::Send(QStringLiteral("publicmessage"), {g.BaseName, QString::number(sw::proto::kRoomBar), line});
        say(g.PlayerName + QStringLiteral(": ") + line);
    }
    g.BarChatOpen = false;
    changed();
}

void Say(const QString& line) {
    QStringList& lines = sw::gs().BarConversation;
    lines << line;
    if (lines.size() > kConversationLines) lines.remove(0, lines.size() - kConversationLines);
}

QString StoryWeight(std::int32_t grams) { return GameFunc::FormatWeight(grams); }

}  // namespace BarLogic
