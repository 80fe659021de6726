// The server's online tournaments on a relay driven by hand (its clock too): the lobby's
// lists and information, joining, switching teams, the owner's start and cancel, the run's
// catches and its results, and the checks that keep money and results to those concerned.
#include <gtest/gtest.h>

#include <QDateTime>
#include <map>

#include "online/Protocol.h"
#include "platform/TextCodec.h"
#include "server/Relay.h"
#include "support/ProtocolFuzz.h"
#include "support/ServerFixture.h"

namespace {

using namespace Qt::StringLiterals;
using sw::proto::Message;
using sw::server::ConnectionId;
using sw::server::Relay;

using sw::test::msg;

constexpr ConnectionId kIvan = 1, kPetr = 2, kOlga = 3, kAnna = 4;

// Four players at the base «Озеро»: Иван, Пётр and Ольга in its lobby, Анна at location 3.
struct TourServer {
    std::map<ConnectionId, QList<Message>> inbox;
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    std::unique_ptr<Relay> relay;

    TourServer() {
        Relay::Hooks h;
        h.write = [this](ConnectionId id, const QByteArray& b) {
            const auto p = sw::proto::parse(sw::proto::ToClient, b.chopped(1));
            ASSERT_TRUE(p.message) << b.toStdString();
            inbox[id] << *p.message;
        };
        h.close = [](ConnectionId) {};
        h.monotonicMs = [] { return std::int64_t{0}; };
        h.now = [this] { return now; };
        sw::server::Limits limits;
        limits.messageBurst = 1e12;
        limits.byteBurst = 1e12;
        limits.tournaments.maxMembers = 3;
        relay = std::make_unique<Relay>(h, limits);
        const QString names[] = {u"Иван"_s, u"Пётр"_s, u"Ольга"_s, u"Анна"_s};
        const QString rooms[] = {u"777"_s, u"777"_s, u"777"_s, u"3"_s};
        for (ConnectionId id = 1; id <= 4; ++id) {
            relay->accept(id);
            say(id, u"identification@%1@Озеро@1@1.5.8.1@"_s.arg(names[id - 1]));
            say(id, u"location@Озеро@"_s + rooms[id - 1]);
        }
        inbox.clear();
    }
    void say(ConnectionId id, const QString& line) { relay->receive(id, sw::cp1251::encode(line + u'\n')); }
    // What a player got of the tournament since the last look (the room's comings and goings
    // left out).
    QList<Message> take(ConnectionId id) {
        QList<Message> got;
        for (const Message& m : std::exchange(inbox[id], {}))
            if (!m.keyword.endsWith(u"inloc") && m.keyword != u"listplayers") got << m;
        return got;
    }
    Message last(ConnectionId id) {
        const auto all = take(id);
        return all.isEmpty() ? Message{} : all.last();
    }
    // Иван's cup with a fee of 100, Пётр in team 2.
    void cupWithTwoTeams(const QString& goal = u"Общий вес"_s, const QString& species = {}) {
        say(kIvan, u"createtur@Озеро@Кубок@100@%1@%2"_s.arg(goal, species));
        say(kIvan, u"entertur@Кубок@1"_s);
        say(kPetr, u"entertur@Кубок@2"_s);
        inbox.clear();
    }
    void started() {
        say(kIvan, u"turprestart@Кубок"_s);
        say(kIvan, u"turstart@Кубок"_s);
        inbox.clear();
    }
};

TEST(Tournament, IsCreatedListedJoinedSwitchedAndStartedByItsOwner) {
    TourServer s;
    s.say(kIvan, u"createtur@Озеро@Кубок@100@Общий вес@"_s);
    EXPECT_TRUE(s.take(kIvan).isEmpty());
    // The join the game sends right after creating is no second fee: Иван is in team 1 already.
    s.say(kIvan, u"entertur@Кубок@1"_s);
    s.say(kIvan, u"listplayersintur@Кубок"_s);
    EXPECT_EQ(s.last(kIvan), msg(u"listplayersintur"_s, {u"Иван$1#"_s}));

    s.say(kPetr, u"listtur@Озеро"_s);
    EXPECT_EQ(s.last(kPetr), msg(u"listtur"_s, {u"Кубок#"_s}));
    s.say(kPetr, u"listtur@Река"_s);
    EXPECT_EQ(s.last(kPetr), msg(u"listtur"_s, {u""_s}));
    s.say(kPetr, u"turinfo@Кубок"_s);
    EXPECT_EQ(s.last(kPetr), msg(u"turinfo"_s, {u"100"_s, u"100"_s, u"Общий вес"_s, u""_s}));
    // A name nobody created is answered too, with no goal.
    s.say(kPetr, u"turinfo@Чаша"_s);
    EXPECT_EQ(s.last(kPetr), msg(u"turinfo"_s, {u"0"_s, u"0"_s, u""_s, u""_s}));

    // Пётр joins: the fund grows by the fee, every other member hears the new teams and the
    // fund; Пётр asks for them himself, as the game does, and gets each answer once.
    s.say(kPetr, u"entertur@Кубок@1"_s);
    const QList<Message> joined{msg(u"listplayersintur"_s, {u"Иван$1#Пётр$1#"_s}),
                                msg(u"turinfo"_s, {u"200"_s, u"100"_s, u"Общий вес"_s, u""_s})};
    EXPECT_EQ(s.take(kIvan), joined);
    EXPECT_TRUE(s.take(kPetr).isEmpty());
    s.say(kPetr, u"listplayersintur@Кубок"_s);
    s.say(kPetr, u"turinfo@Кубок"_s);
    EXPECT_EQ(s.take(kPetr), joined);
    EXPECT_TRUE(s.take(kOlga).isEmpty());

    // Both in team 1: no start yet.
    s.say(kIvan, u"turprestart@Кубок"_s);
    EXPECT_TRUE(s.take(kIvan).isEmpty());
    s.say(kPetr, u"entertur@Кубок@2"_s);
    const QList<Message> switched{msg(u"listplayersintur"_s, {u"Иван$1#Пётр$2#"_s}),
                                  msg(u"turinfo"_s, {u"200"_s, u"100"_s, u"Общий вес"_s, u""_s})};
    EXPECT_EQ(s.take(kIvan), switched) << "a switch costs nothing";
    EXPECT_TRUE(s.take(kPetr).isEmpty());

    // Only the owner counts down and starts.
    s.say(kPetr, u"turprestart@Кубок"_s);
    s.say(kPetr, u"turstart@Кубок"_s);
    EXPECT_TRUE(s.take(kIvan).isEmpty());
    EXPECT_TRUE(s.take(kPetr).isEmpty());
    s.say(kIvan, u"turstart@Кубок"_s);  // not before the countdown
    EXPECT_TRUE(s.take(kIvan).isEmpty());
    s.say(kIvan, u"turprestart@Кубок"_s);
    EXPECT_EQ(s.last(kIvan), msg(u"turprestart"_s));
    EXPECT_EQ(s.last(kPetr), msg(u"turprestart"_s));
    EXPECT_TRUE(s.take(kOlga).isEmpty());
    s.say(kIvan, u"turstart@Кубок"_s);
    const Message start = s.last(kPetr);
    EXPECT_EQ(start.keyword, u"turstart"_s);
    EXPECT_EQ(s.last(kIvan), start);
    // At least two game hours ahead, on a full hour.
    const Message t = Relay::gameTime(s.now);
    const int ahead = (start.field(1).toInt() - t.field(2).toInt() + 24) % 24;
    EXPECT_GE(ahead * 60 - t.field(3).toInt(), 120);
    EXPECT_LE(ahead, 3);
    // A running tournament is no longer listed.
    s.say(kOlga, u"listtur@Озеро"_s);
    EXPECT_EQ(s.last(kOlga), msg(u"listtur"_s, {u""_s}));
}

TEST(Tournament, TheRunCountsTheMembersCatchesAndEndsWithOneResultForEach) {
    TourServer s;
    s.cupWithTwoTeams();
    s.started();
    s.say(kIvan, u"turaddfish@Кубок@Лещ@1200"_s);
    s.say(kIvan, u"turaddfish@Кубок@Окунь@300"_s);
    s.say(kPetr, u"turaddfish@Кубок@Щука@1400"_s);
    s.say(kOlga, u"turaddfish@Кубок@Сом@90000"_s);  // not a member
    s.say(kPetr, u"turaddfish@Чаша@Сом@90000"_s);   // another name

    // Not yet: the run lasts at least two game hours (180 s).
    s.now = s.now.addSecs(179);
    s.relay->tick();
    EXPECT_TRUE(s.take(kIvan).isEmpty());
    s.now = s.now.addSecs(3 * 90);
    s.relay->tick();
    const QList<Message> got = s.take(kIvan);
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0], msg(u"turresult"_s, {u"Иван$2$1500$1#Пётр$1$1400$2#1500$2$1400$1#$Общий вес$1$200"_s}));
    EXPECT_EQ(got[1].keyword, u"turstatinsite"_s);
    EXPECT_EQ(s.take(kPetr).size(), 2);
    EXPECT_TRUE(s.take(kOlga).isEmpty());
    EXPECT_TRUE(s.take(kAnna).isEmpty());
    // Drawn up once: gone.
    s.relay->tick();
    EXPECT_TRUE(s.take(kIvan).isEmpty());
    EXPECT_EQ(s.relay->tournaments().count(), 0);
}

TEST(Tournament, EachGoalMeasuresItsOwnWayAndATieIsADrawWithoutPrize) {
    struct Case {
        const char* why;
        QString goal, species;
        QString expected;
    };
    const Case cases[] = {
        {"the biggest fish", u"Максимальный вес"_s, {}, u"Иван$2$1200$1#Пётр$1$1400$2#1200$2$1400$1#$Максимальный вес$2$200"_s},
        {"the count", u"кол-во рыбы"_s, {}, u"Иван$2$1500$1#Пётр$1$1400$2#1500$2$1400$1#$кол-во рыбы$1$200"_s},
        {"one species", u"Конкретный вид"_s, u"Окунь"_s,
         u"Иван$1$300$1#Пётр$0$0$2#300$1$0$0#Окунь$Конкретный вид$1$200"_s},
        {"no fish of the species: a draw", u"Конкретный вид"_s, u"Сом"_s,
         u"Иван$0$0$1#Пётр$0$0$2#0$0$0$0#Сом$Конкретный вид$3$0"_s},
    };
    for (const Case& c : cases) {
        TourServer s;
        s.cupWithTwoTeams(c.goal, c.species);
        s.started();
        s.say(kIvan, u"turaddfish@Кубок@Лещ@1200"_s);
        s.say(kIvan, u"turaddfish@Кубок@окунь@300"_s);
        s.say(kPetr, u"turaddfish@Кубок@Щука@1400"_s);
        s.relay->tournaments().finish(u"Кубок"_s);
        EXPECT_EQ(s.take(kPetr).value(0), msg(u"turresult"_s, {c.expected})) << c.why;
    }
}

TEST(Tournament, ACancelGivesEachMemberWhatHePaidAndNobodyElseAnything) {
    TourServer s;
    s.cupWithTwoTeams();
    s.say(kPetr, u"turcancel@Кубок"_s);  // not his
    EXPECT_TRUE(s.take(kPetr).isEmpty());
    s.say(kIvan, u"turcancel@Кубок"_s);
    EXPECT_EQ(s.take(kIvan), QList<Message>{msg(u"turcancel"_s, {u"100"_s})});
    EXPECT_EQ(s.take(kPetr), QList<Message>{msg(u"turcancel"_s, {u"100"_s})});
    EXPECT_TRUE(s.take(kOlga).isEmpty());
    EXPECT_EQ(s.relay->tournaments().count(), 0);
    // Cancelled once: a second cancel finds nothing.
    s.say(kIvan, u"turcancel@Кубок"_s);
    EXPECT_TRUE(s.take(kIvan).isEmpty());
}

TEST(Tournament, ARefusedCreationOrJoinGivesTheFeeBackAndJoinsNothing) {
    TourServer s;
    // Not in the lobby, another base, a goal outside the four: refused with the fee back.
    s.say(kAnna, u"createtur@Озеро@Чаша@50@Общий вес@"_s);
    EXPECT_EQ(s.take(kAnna), QList<Message>{msg(u"turcancel"_s, {u"50"_s})});
    s.say(kOlga, u"createtur@Река@Чаша@50@Общий вес@"_s);
    EXPECT_EQ(s.last(kOlga), msg(u"turcancel"_s, {u"50"_s}));
    s.say(kOlga, u"createtur@Озеро@Чаша@50@Самый длинный@"_s);
    EXPECT_EQ(s.last(kOlga), msg(u"turcancel"_s, {u"50"_s}));

    s.cupWithTwoTeams();
    // A name in use: refused, and the join that follows it does not join the other one.
    s.say(kOlga, u"createtur@Озеро@Кубок@1@Общий вес@"_s);
    s.say(kOlga, u"entertur@Кубок@1"_s);
    EXPECT_EQ(s.take(kOlga), QList<Message>{msg(u"turcancel"_s, {u"1"_s})});
    s.say(kOlga, u"listplayersintur@Кубок"_s);
    EXPECT_EQ(s.last(kOlga), msg(u"listplayersintur"_s, {u"Иван$1#Пётр$2#"_s}));
    // A member creates no second tournament and joins no other one.
    s.say(kPetr, u"createtur@Озеро@Чаша@10@Общий вес@"_s);
    EXPECT_EQ(s.last(kPetr), msg(u"turcancel"_s, {u"10"_s}));
    EXPECT_EQ(s.relay->tournaments().count(), 1);

    // From outside the lobby, or to an unknown tournament: the fee (or nothing) back.
    s.say(kAnna, u"entertur@Кубок@1"_s);
    EXPECT_EQ(s.last(kAnna), msg(u"turcancel"_s, {u"100"_s}));
    s.say(kOlga, u"entertur@Чаша@1"_s);
    EXPECT_EQ(s.last(kOlga), msg(u"turcancel"_s, {u"0"_s}));
    // The tournament is full at three (this server's bound); the fourth gets his fee back.
    s.say(kOlga, u"entertur@Кубок@2"_s);
    s.inbox.clear();
    s.say(kAnna, u"location@Озеро@777"_s);
    s.say(kAnna, u"entertur@Кубок@2"_s);
    EXPECT_EQ(s.last(kAnna), msg(u"turcancel"_s, {u"100"_s}));
    // Started: no more joining, no switching.
    s.say(kAnna, u"outlocation@Озеро@777"_s);
    s.started();
    s.say(kOlga, u"entertur@Кубок@1"_s);
    EXPECT_TRUE(s.take(kOlga).isEmpty());
    s.say(kAnna, u"location@Озеро@777"_s);
    s.inbox.clear();
    s.say(kAnna, u"entertur@Кубок@1"_s);
    EXPECT_EQ(s.last(kAnna), msg(u"turcancel"_s, {u"100"_s}));
}

TEST(Tournament, LeavingBeforeTheStartForfeitsTheFeeAndTheOwnersLeavingCancels) {
    TourServer s;
    s.cupWithTwoTeams();
    s.say(kOlga, u"entertur@Кубок@2"_s);
    s.inbox.clear();
    // Пётр leaves the lobby: out, without a refund; the others hear the teams and the fund.
    s.say(kPetr, u"outtour@Кубок"_s);
    EXPECT_TRUE(s.take(kPetr).isEmpty());
    const QList<Message> left{msg(u"listplayersintur"_s, {u"Иван$1#Ольга$2#"_s}),
                              msg(u"turinfo"_s, {u"300"_s, u"100"_s, u"Общий вес"_s, u""_s})};
    EXPECT_EQ(s.take(kIvan), left);
    EXPECT_EQ(s.take(kOlga), left);
    // "true" (nothing joined) and another name change nothing.
    s.say(kOlga, u"outtour@true"_s);
    s.say(kOlga, u"outtour@Чаша"_s);
    EXPECT_TRUE(s.take(kIvan).isEmpty());
    // The owner's connection ends: the others get their fee back.
    s.relay->disconnected(kIvan);
    EXPECT_EQ(s.take(kOlga), QList<Message>{msg(u"turcancel"_s, {u"100"_s})});
    EXPECT_EQ(s.relay->tournaments().count(), 0);
}

TEST(Tournament, APlayerWhoLeavesARunningTournamentStaysInItsResults) {
    TourServer s;
    s.cupWithTwoTeams();
    s.started();
    s.say(kPetr, u"turaddfish@Кубок@Щука@1400"_s);
    s.relay->disconnected(kPetr);
    s.relay->tournaments().finish(u"Кубок"_s);
    EXPECT_EQ(s.take(kIvan).value(0), msg(u"turresult"_s, {u"Иван$0$0$1#Пётр$1$1400$2#0$0$1400$1#$Общий вес$2$200"_s}));
}

TEST(Tournament, DamagedTournamentMessagesNeverBreakTheServer) {
    sw::test::fuzz::forEachSeed([](quint32 seed) {
        QRandomGenerator rng(seed);
        TourServer s;
        s.cupWithTwoTeams();
        for (int i = 0; i < 800; ++i) {
            if (i == 400) s.started();
            const QByteArray line = sw::test::fuzz::damaged(rng, sw::test::fuzz::seedsToServer());
            s.relay->receive(1 + rng.bounded(4), line + '\n');
            if (::testing::Test::HasFatalFailure()) return;
        }
        s.relay->tournaments().finish(u"Кубок"_s);
        s.now = s.now.addDays(1);
        s.relay->tick();
    });
}

}  // namespace
