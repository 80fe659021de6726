// Damaged and random server messages against the client's dispatcher: nothing crashes, and a
// message the protocol refuses changes nothing and tells no screen anything. The seeds and
// their long run are those of the server's fuzz test (support/ProtocolFuzz.h).
#include <QMetaMethod>
#include <QSignalSpy>
#include <memory>
#include <vector>

#include "online/MdTCP.h"
#include "online/OnlineClient.h"
#include "online/OnlinePlayer.h"
#include "online/Protocol.h"
#include "platform/GameEvents.h"
#include "state/AiState.h"
#include "state/BaseLifeState.h"
#include "state/ClockState.h"
#include "state/DuelState.h"
#include "state/HubState.h"
#include "state/KeepnetState.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "support/MainRoadFixture.h"
#include "support/ProtocolFuzz.h"

namespace {

using namespace Qt::StringLiterals;

// What a server message may change.
struct FuzzSnapshot {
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

    static FuzzSnapshot take(const sw::test::RecordingUi& ui, std::size_t ends) {
        const auto& onlineState = sw::onlineState();
        const auto& scene = sw::sceneModel();
        const auto& ai = sw::aiState();
        const auto& sceneControl = sw::sceneControlState();
        const auto& baseLife = sw::baseLifeState();
        const auto& player = sw::playerState();
        const auto& hub = sw::hubState();
        const auto& keepnet = sw::keepnetState();
        const auto& provisions = sw::provisionsState();
        const auto& tackle = sw::tackleState();
        const auto& duelState = sw::duelState();
        FuzzSnapshot s;
        s.players = onlineState.LocationPlayers;
        s.list1 = scene.LocationPeople;
        s.bar = ai.BarPeople;
        s.black = onlineState.BlackList;
        // Slots 1 to 7 are each stored as text and colour joined by '|', so a change to the colour
        // alone is also seen.
        for (std::size_t n = 1; n <= 7; ++n)
            s.console << sceneControl.OnlineConsole[n] + u'|' + sceneControl.OnlineConsoleColour[n];
        for (std::size_t n = 1; n <= 3; ++n) s.cons << scene.Cons[n];
        s.stat = onlineState.ServerStatLines;
        s.conversation = baseLife.BarConversation;
        s.weekday = player.WeekDayName;
        s.name = player.PlayerName;
        s.levelLine = onlineState.SceneLevelLine;
        s.barLevel = baseLife.BarLevelValue;
        s.anglers = hub.BazaHeader.Anglers;
        s.hour = player.GameHour;
        s.minute = player.GameMinute;
        s.online = player.IsOnline;
        s.statVisible = onlineState.ServerStatVisible;
        s.money = player.Money;
        s.alcohol = player.Alcohol;
        // These counters sit in a fixed order, so the defaulted comparison matches each one with
        // itself.
        s.counts = {keepnet.UlovCount,  provisions.FoodStockCount, provisions.DrinkStockCount,
                    tackle.ProfitCount, tackle.LineCount,          tackle.HookCount,
                    tackle.ReelCount};
        // The duel fields are folded into one string, so a change in any of them shows as a
        // difference.
        s.duel = QStringList{duelState.DuelRole,
                             duelState.DuelOpponent,
                             QString::number(duelState.DuelFishCount),
                             QString::number(duelState.DuelStarts),
                             duelState.DuelChallenger,
                             QString::number(duelState.DuelOfferOpen),
                             QString::number(duelState.DuelDecided)}
                     .join(u'|');
        // Only the number of recorded boxes, dialogs and sounds is kept, so any new call to the
        // screen makes the snapshots differ.
        s.boxes = ui.boxes.size();
        s.dialogs = ui.dialogs.size();
        s.sounds = ui.sounds.size();
        s.ends = ends;
        return s;
    }
    // The defaulted equality compares every field, so one changed value fails the check.
    bool operator==(const FuzzSnapshot&) const = default;
};

class DispatcherFuzz : public mainroad::MainRoadTest {
protected:
    DispatcherFuzz() {
        online_test::setUpPlayer();
        sw::playerState().IsOnline = true;
        // Every signal of the rules, to see that a refused message announces nothing.
        const QMetaObject* meta = sw::events().metaObject();
        // Starting at methodOffset spies only on signals declared by the events class itself, not
        // on those it inherits from QObject.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(&sw::events(), meta->method(i)));
    }
    ~DispatcherFuzz() override { Online::ResetConnection(); }

    // Spy counts only grow, so an equal total before and after a line means no signal was sent.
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
        // Each seed gives the same sequence of lines every run, and a failure prints the seed, so
        // the failure can be repeated.
        QRandomGenerator rng(seed);
        auto& player = sw::playerState();
        auto& clock = sw::clockState();
        for (int i = 0; i < 1500; ++i) {
            // The player moves between a location and the bar now and then.
            if (rng.bounded(50) == 0) {
                player.AtLocation = !player.AtLocation;
                clock.InBar = !player.AtLocation;
            }
            // A "disconnect" notice may have ended the game's online run: it goes on.
            player.IsOnline = true;
            const QByteArray line = damaged(rng, seedsToClient());
            // The protocol's own parser decides beforehand whether the client-bound line is
            // refused, and that decision chooses the checks below.
            const bool refused = !sw::proto::parse(sw::proto::ToClient, line).message;
            const FuzzSnapshot before = FuzzSnapshot::take(*ui, ends.size());
            const qsizetype announcedBefore = announcements();
            // Lines that are accepted may change state as they like; for them the test only asks
            // that handling does not crash.
            MdTCP::HandleLine(line);
            if (refused) {
                // ASSERT stops this seed at the first refused line that changed something, and
                // reports the seed and the raw line.
                ASSERT_TRUE(FuzzSnapshot::take(*ui, ends.size()) == before) << "seed " << seed << ": " << line.toStdString();
                ASSERT_EQ(announcements(), announcedBefore) << "seed " << seed << ": " << line.toStdString();
            }
        }
    });
}

}  // namespace
