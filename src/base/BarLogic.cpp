#include "base/BarLogic.h"

#include <QLocale>

#include "base/BarMenuLogic.h"
#include "data/GameFunc.h"
#include "fishing/BiteDecision.h"
#include "platform/GameEvents.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "state/GameState.h"
#include "world/GameClock.h"
#include "world/LocationView.h"

namespace BarLogic {
namespace {

// A computer angler sitting in the bar.
struct Guest {
    QString name;
    std::int32_t skill = 0;
};

// TODO(ai): the computer anglers present (AiInBar into AiFishers); the player alone until then.
std::vector<Guest> guests() { return {}; }

struct Story {
    QString fish;
    std::int32_t grams = 0;
};
// TODO(ai): a fish of the teller's base in the world table with its weight.
bool drawStory(const Guest&, Story*) { return false; }

void say(const QString& line) { sw::gs().BarConversation << line; }

void chatter(bool on) {
    sw::gs().BarChatterOn = on;
    emit sw::events().timersChanged();
}

void changed() { emit sw::events().barChanged(); }

}  // namespace

const sw::TimerTable& Timers() {
    static const sw::TimerTable table{{QStringLiteral("Timer1"), [] { return sw::gs().BarChatterOn; },
                                       [] { return kChatterMs; }, [] { ChatterTick(); }}};
    return table;
}

void Enter() {
    auto& g = sw::gs();
    // TODO(ai): AI::ShowBarFishers() draws who sits in the bar.
    // TODO(online): while IsOnline send "location@<BaseName>@555".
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

void Leave() {
    auto& g = sw::gs();
    // The chatter stops first: a menu left open never keeps the player in a silent bar.
    chatter(false);
    if (g.BarMenuOpen) BarMenuLogic::Close();
    // TODO(online): while IsOnline send "outlocation@<BaseName>@555", then "givetime@me".
    g.BarChatOpen = false;
    g.InBar = false;
    ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    GameClock::SetInterval(GameClock::kNormalInterval);
    changed();
}

QStringList PeopleRows() {
    QStringList rows{sw::Text(163) + u':'};
    for (const Guest& p : guests()) rows << p.name;
    return rows;
}

void ChatterTick() {
    const std::vector<Guest> present = guests();
    if (present.empty()) return;
    sw::Randomize();
    const auto k = static_cast<std::size_t>(sw::Int(sw::Rnd() * static_cast<double>(present.size())));
    const int n = static_cast<int>(sw::Int(sw::Rnd() * 32)) + 1;
    say(present.at(k).name + QStringLiteral(": ") + sw::Text(168 + n));
    changed();
}

void SelectPerson(const QString& entry) {
    auto& g = sw::gs();
    g.BarPortrait.clear();
    g.BarLevelValue.clear();
    for (const Guest& p : guests())
        if (p.name == entry) g.BarLevelValue = QString::number(p.skill);
    g.BarPortrait = TraderLogic::PortraitOf(TraderLogic::TraderOf(entry));
    // TODO(online): send "givelevel@<entry without its ignore mark>".
    changed();
}

TraderLogic::Trader TraderFor(const QString& entry) { return TraderLogic::TraderOf(entry); }

Drinks DrinksForEveryone() {
    auto& g = sw::gs();
    const std::vector<Guest> present = guests();
    if (!g.IsOnline && present.empty()) return Drinks::Nothing;
    if (g.Money < kDrinksPrice) return Drinks::Nothing;
    if (g.IsOnline) {
        if (!g.ExchangeEnabled) {
            GameFunc::ShowDialog(sw::Text(75), QStringLiteral("Что бы налить всем включите обмен вещей (Рюкзак->Разное)"),
                                 false);
            return Drinks::NeedExchange;
        }
        g.Money -= kDrinksPrice;
        // TODO(online): send "publicmessage@<BaseName>@555@<text 458>", then "nalilbuhla@<BaseName>@555".
        say(g.PlayerName + QStringLiteral(": ") + sw::Text(458));
        emit sw::events().moneyChanged();
        changed();
        return Drinks::Treated;
    }
    sw::Randomize();
    const auto k = static_cast<std::size_t>(sw::Int(sw::Rnd() * static_cast<double>(present.size())));
    const Guest& teller = present.at(k);
    Story story;
    // A teller whose base lists no fish has nothing to tell, and nothing is paid for silence.
    if (!drawStory(teller, &story)) return Drinks::Nothing;
    g.Money -= kDrinksPrice;
    say(teller.name + QStringLiteral(": ") + sw::Text(168) + u' ' + sw::Text(166) + u' ' + story.fish + u' ' +
        sw::Text(167) + u' ' + StoryWeight(story.grams));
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
        // TODO(online): send "publicmessage@<BaseName>@555@<text>".
        say(g.PlayerName + QStringLiteral(": ") + text);
    }
    g.BarChatOpen = false;
    changed();
}

QString StoryWeight(std::int32_t grams) {
    if (grams < 1000) return QString::number(grams) + u' ' + sw::Text(95);
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(grams / 1000.0, 'f', QLocale::FloatingPointShortest) + u' ' + sw::Text(32);
}

}  // namespace BarLogic
