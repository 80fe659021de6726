// Damaged and random server messages against the client's dispatcher: nothing crashes, and a
// message the protocol refuses changes nothing and tells no screen anything. The seeds and
// their long run are those of the server's fuzz test (support/ProtocolFuzz.h).
#include <QMetaMethod>
#include <QSignalSpy>
#include <memory>
#include <vector>

#include "online/MdTCP.h"
#include "online/OnlinePlayer.h"
#include "online/OnlineClient.h"
#include "online/Protocol.h"
#include "platform/GameEvents.h"
#include "support/MainRoadFixture.h"
#include "support/ProtocolFuzz.h"

namespace {

using namespace Qt::StringLiterals;

// What a server message may change.
struct Snapshot {
    QStringList players, list1, bar, black, console, cons, stat, conversation;
    QString weekday, name, levelLine, barLevel, anglers;
    int hour = 0, minute = 0;
    bool online = false, statVisible = false;
    // Gifts and duels.
    double money = 0;
    int alcohol = 0;
    std::vector<int> counts;
    QString duel;
    std::size_t boxes = 0, dialogs = 0, sounds = 0, ends = 0;

    static Snapshot take(const sw::test::RecordingUi& ui, std::size_t ends) {
        const auto& g = sw::gs();
        Snapshot s;
        s.players = g.LocationPlayers;
        s.list1 = g.LocationPeople;
        s.bar = g.BarPeople;
        s.black = g.BlackList;
        for (std::size_t n = 1; n <= 7; ++n) s.console << g.OnlineConsole[n] + u'|' + g.OnlineConsoleColour[n];
        for (std::size_t n = 1; n <= 3; ++n) s.cons << g.Cons[n];
        s.stat = g.ServerStatLines;
        s.conversation = g.BarConversation;
        s.weekday = g.WeekDayName;
        s.name = g.PlayerName;
        s.levelLine = g.SceneLevelLine;
        s.barLevel = g.BarLevelValue;
        s.anglers = g.BazaHeader.Anglers;
        s.hour = g.GameHour;
        s.minute = g.GameMinute;
        s.online = g.IsOnline;
        s.statVisible = g.ServerStatVisible;
        s.money = g.Money;
        s.alcohol = g.Alcohol;
        s.counts = {g.UlovCount, g.FoodStockCount, g.DrinkStockCount, g.ProfitCount, g.LineCount, g.HookCount, g.ReelCount};
        s.duel = QStringList{g.DuelRole, g.DuelOpponent, QString::number(g.DuelFishCount), QString::number(g.DuelStarts),
                             g.DuelChallenger, QString::number(g.DuelOfferOpen), QString::number(g.DuelDecided)}
                     .join(u'|');
        s.boxes = ui.boxes.size();
        s.dialogs = ui.dialogs.size();
        s.sounds = ui.sounds.size();
        s.ends = ends;
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

class DispatcherFuzz : public mainroad::MainRoadTest {
protected:
    DispatcherFuzz() {
        online_test::setUpPlayer();
        sw::gs().IsOnline = true;
        // Every signal of the rules, to see that a refused message announces nothing.
        const QMetaObject* meta = sw::events().metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(&sw::events(), meta->method(i)));
    }
    ~DispatcherFuzz() override { Online::ResetConnection(); }

    qsizetype announcements() const {
        qsizetype n = 0;
        for (const auto& s : spies) n += s->count();
        return n;
    }

    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

TEST_F(DispatcherFuzz, ARefusedMessageChangesNothingAndNothingCrashesTheDispatcher) {
    using namespace sw::test::fuzz;
    forEachSeed([this](quint32 seed) {
        QRandomGenerator rng(seed);
        auto& g = sw::gs();
        for (int i = 0; i < 1500; ++i) {
            // The player moves between a location and the bar now and then.
            if (rng.bounded(50) == 0) {
                g.AtLocation = !g.AtLocation;
                g.InBar = !g.AtLocation;
            }
            // A "disconnect" notice may have ended the game's online run: it goes on.
            g.IsOnline = true;
            const QByteArray line = damaged(rng, seedsToClient());
            const bool refused = !sw::proto::parse(sw::proto::ToClient, line).message;
            const Snapshot before = Snapshot::take(*ui, ends.size());
            const qsizetype announcedBefore = announcements();
            MdTCP::HandleLine(line);
            if (refused) {
                ASSERT_TRUE(Snapshot::take(*ui, ends.size()) == before) << "seed " << seed << ": " << line.toStdString();
                ASSERT_EQ(announcements(), announcedBefore) << "seed " << seed << ": " << line.toStdString();
            }
        }
    });
}

}  // namespace
