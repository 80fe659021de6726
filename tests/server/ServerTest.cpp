// The game server against raw protocol clients on 127.0.0.1: the greeting, identification,
// presence and chat by room, the answers, and the bounds on what one connection may do.
#include <gtest/gtest.h>

#include <QTest>

#include "online/Protocol.h"
#include "platform/TextCodec.h"
#include "support/ServerFixture.h"
#include "support/TestSupport.h"

namespace {

using namespace Qt::StringLiterals;
using sw::proto::Message;
using sw::test::LocalServer;
using sw::test::RawClient;

using sw::test::kLake;
using sw::test::msg;

QStringList keywords(const QList<Message>& all) {
    QStringList k;
    for (const Message& m : all) k << m.keyword;
    return k;
}

// Players identified and standing in rooms, each with its own socket.
struct Room {
    LocalServer server;
    std::vector<std::unique_ptr<RawClient>> clients;

    RawClient& join(const QString& name, int room = 3, const QString& base = kLake) {
        auto c = std::make_unique<RawClient>(server.port());
        EXPECT_TRUE(c->identify(name, base));
        c->send(msg(u"location"_s, {base, QString::number(room)}));
        EXPECT_TRUE(c->waitFor(u"listplayers"_s));
        clients.push_back(std::move(c));
        settle();
        return *clients.back();
    }
    // Every client's messages so far have been handled and every answer has arrived.
    void settle() {
        for (auto& c : clients) c->sync();
    }
    void clearInboxes() {
        settle();
        for (auto& c : clients) c->inbox.clear();
    }
};

TEST(Server, GreetsFirstWithTheStatisticsAndTakesTheIdentification) {
    LocalServer server;
    RawClient ivan(server.port());
    const auto root = ivan.next();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->keyword, u"root");
    EXPECT_EQ(root->field(1), u"connect complete");
    EXPECT_TRUE(sw::proto::splitList(root->field(2)).contains(u"Рыбаков на сервере: 0"_s));

    ivan.send(msg(u"identification"_s, {u"Иван"_s, kLake, u"4"_s, u"1.5.8.1"_s, u""_s}));
    ASSERT_TRUE(ivan.sync());
    const auto p = server.relay().players();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].identified);
    EXPECT_EQ(p[0].name, u"Иван");
    EXPECT_EQ(p[0].base, kLake);
    EXPECT_EQ(p[0].level, 4);
    EXPECT_TRUE(ivan.refused.isEmpty());
}

TEST(Server, NothingCountsBeforeTheIdentification) {
    LocalServer server;
    RawClient ivan(server.port());
    ASSERT_TRUE(ivan.waitFor(u"root"_s));
    ivan.send(msg(u"location"_s, {kLake, u"3"_s}));
    ivan.send(msg(u"servstat"_s, {u"me"_s}));
    ivan.send(msg(u"givetime"_s, {u"me"_s}));
    EXPECT_TRUE(ivan.drain(300).isEmpty());
    EXPECT_FALSE(server.relay().players()[0].room);
    ASSERT_TRUE(ivan.identify(u"Иван"_s));
}

TEST(Server, AnotherVersionIsToldAndClosed) {
    LocalServer server;
    RawClient old(server.port());
    EXPECT_FALSE(old.identify(u"Иван"_s, kLake, 1, {}, u"1.4.0.0"_s));
    ASSERT_FALSE(old.inbox.isEmpty());
    EXPECT_EQ(old.inbox.last(), msg(u"disconnect"_s, {u"version"_s}));
    EXPECT_TRUE(old.waitClosed());
    EXPECT_EQ(server.relay().connectionCount(), 0);
}

TEST(Server, ANameInUseOrHeldByAnotherPasswordIsRenamed) {
    LocalServer server;
    auto first = std::make_unique<RawClient>(server.port());
    ASSERT_TRUE(first->identify(u"Иван"_s, kLake, 1, u"щука"_s));

    RawClient second(server.port());
    ASSERT_TRUE(second.identify(u"Иван"_s, kLake, 1, u"щука"_s));
    EXPECT_EQ(second.waitFor(u"rename"_s), msg(u"rename"_s, {u"Иван2"_s}));

    // Gone from the server, the name stays his for this run: another password gets another name,
    // the same one gets the name back.
    first.reset();
    (void)QTest::qWaitFor([&] { return server.relay().playerCount() == 1; }, 5000);
    RawClient stranger(server.port());
    ASSERT_TRUE(stranger.identify(u"Иван"_s, kLake, 1, u"окунь"_s));
    EXPECT_EQ(stranger.waitFor(u"rename"_s), msg(u"rename"_s, {u"Иван3"_s}));
    RawClient back(server.port());
    ASSERT_TRUE(back.identify(u"Иван"_s, kLake, 1, u"щука"_s));
    EXPECT_TRUE(back.inbox.isEmpty());

    // A long name keeps within the bound with its number.
    const QString longName(sw::proto::kMaxNameLength, u'я');
    RawClient a(server.port()), b(server.port());
    ASSERT_TRUE(a.identify(longName));
    ASSERT_TRUE(b.identify(longName));
    EXPECT_EQ(b.waitFor(u"rename"_s), msg(u"rename"_s, {QString(sw::proto::kMaxNameLength - 1, u'я') + u"2"_s}));
}

TEST(Server, PresenceFollowsTheRoomsAsPlayersComeAndGo) {
    Room r;
    RawClient& ivan = r.join(u"Иван"_s, 3);
    RawClient& petr = r.join(u"Пётр"_s, 3);
    EXPECT_EQ(ivan.waitFor(u"newplayerinloc"_s), msg(u"newplayerinloc"_s, {u"Пётр"_s}));

    // The bar and another base's location 3 are other rooms.
    auto maria = std::make_unique<RawClient>(r.server.port());
    ASSERT_TRUE(maria->identify(u"Мария"_s));
    maria->send(msg(u"location"_s, {kLake, u"555"_s}));
    EXPECT_EQ(maria->waitFor(u"listplayers"_s), msg(u"listplayers"_s));
    r.join(u"Олег"_s, 3, u"Река"_s);
    r.clearInboxes();
    maria->sync();

    // Entering shows the others in the order they came, never oneself.
    maria->send(msg(u"location"_s, {kLake, u"3"_s}));
    EXPECT_EQ(maria->waitFor(u"listplayers"_s), msg(u"listplayers"_s, {u"Иван"_s, u"Пётр"_s}));
    r.settle();
    EXPECT_EQ(keywords(ivan.inbox), QStringList{u"newplayerinloc"_s});
    ivan.inbox.clear();
    petr.inbox.clear();

    // Leaving a room one is not in changes nothing; leaving one's own tells the others.
    petr.send(msg(u"outlocation"_s, {kLake, u"4"_s}));
    r.settle();
    EXPECT_TRUE(ivan.inbox.isEmpty());
    petr.send(msg(u"outlocation"_s, {kLake, u"3"_s}));
    EXPECT_EQ(ivan.waitFor(u"outplayerinloc"_s), msg(u"outplayerinloc"_s, {u"Пётр"_s}));
    EXPECT_EQ(r.server.relay().roomNames({kLake, 3}), (QStringList{u"Иван"_s, u"Мария"_s}));

    // A player who moves on or whose connection ends is gone from the room for the others.
    maria->send(msg(u"location"_s, {kLake, u"555"_s}));
    EXPECT_EQ(ivan.waitFor(u"outplayerinloc"_s), msg(u"outplayerinloc"_s, {u"Мария"_s}));
    maria->send(msg(u"location"_s, {kLake, u"3"_s}));
    EXPECT_TRUE(ivan.waitFor(u"newplayerinloc"_s));
    maria.reset();
    EXPECT_EQ(ivan.waitFor(u"outplayerinloc"_s), msg(u"outplayerinloc"_s, {u"Мария"_s}));
    EXPECT_EQ(r.server.relay().roomNames({kLake, 3}), QStringList{u"Иван"_s});
    EXPECT_TRUE(ivan.refused.isEmpty());
}

TEST(Server, ChatReachesTheOthersOfTheRoomUnderTheSendersOwnName) {
    Room r;
    RawClient& ivan = r.join(u"Иван"_s, 3);
    RawClient& petr = r.join(u"Пётр"_s, 3);
    RawClient& bar = r.join(u"Мария"_s, 555);
    r.clearInboxes();

    ivan.send(msg(u"publicmessage"_s, {kLake, u"3"_s, u"Клюёт на червя!"_s}));
    ivan.send(msg(u"actionmessage"_s, {kLake, u"3"_s, u"Иван оборвал леску"_s}));
    // A room he is not in, and a sender of his own making, are not his to use.
    ivan.send(msg(u"publicmessage"_s, {kLake, u"555"_s, u"в бар"_s}));
    ivan.sendRaw(sw::cp1251::encode(u"publicmessage@Озеро@3@привет@Мария\n"_s));
    ivan.send(msg(u"privatemessage"_s, {u"Мария"_s, u"Зайди к нам"_s}));
    ivan.send(msg(u"privatemessage"_s, {u"Никто"_s, u"эй"_s}));
    ivan.send(msg(u"privatemessage"_s, {u"Иван"_s, u"сам себе"_s}));
    r.settle();

    EXPECT_EQ(petr.inbox, (QList<Message>{msg(u"publicmessage"_s, {u"Иван"_s, u"Клюёт на червя!"_s}),
                                          msg(u"actionmessage"_s, {u"Иван"_s, u"Иван оборвал леску"_s})}));
    EXPECT_EQ(bar.inbox, QList<Message>{msg(u"privatemessage"_s, {u"Зайди к нам"_s, u"Иван"_s})});
    EXPECT_TRUE(ivan.inbox.isEmpty());
}

TEST(Server, GiftsReachOnlyTheNamedPlayerUnderTheSendersOwnName) {
    Room r;
    RawClient& ivan = r.join(u"Иван"_s, 3);
    RawClient& petr = r.join(u"Пётр"_s, 3);
    RawClient& maria = r.join(u"Мария"_s, 555);  // gifts do not ask where the other stands
    r.clearInboxes();

    const QStringList fish{u"Ока"_s, u"Лещ 1,2 кг"_s, u"Лещ"_s, u"cherv"_s, u"10"_s, u"1000"_s, u"5"_s,
                           u"7"_s,   u"leshch"_s,     u"300"_s, u"1200"_s, u"15600"_s};
    ivan.send(msg(u"money"_s, {u"Мария"_s, u"25"_s}));
    ivan.send(msg(u"fish"_s, QStringList{u"Мария"_s} + fish + QStringList{QString()}));
    ivan.send(msg(u"havka"_s, {u"Мария"_s, u"10"_s, u"3"_s, u"Буханка хлеба"_s, u"2"_s, u"0"_s, u"eda_hleb"_s}));
    ivan.send(msg(u"kat"_s, {u"Мария"_s, u"25"_s, u"neva1000"_s, u"20"_s, u"1"_s, u"350"_s, u"33"_s, u"2"_s, u"1000"_s}));
    // Nobody of that name, himself, and a sender of his own making get nothing through.
    ivan.send(msg(u"money"_s, {u"Никто"_s, u"25"_s}));
    ivan.send(msg(u"money"_s, {u"Иван"_s, u"25"_s}));
    ivan.sendRaw(sw::cp1251::encode(u"money@Мария@25@Пётр\n"_s));
    ivan.sendRaw(sw::cp1251::encode(u"money@Мария@-25\n"_s));
    r.settle();

    EXPECT_EQ(maria.inbox, (QList<Message>{msg(u"money"_s, {u"25"_s, u"Иван"_s}),
                                           msg(u"fish"_s, QStringList{u"Иван"_s} + fish),
                                           msg(u"havka"_s, {u"Иван"_s, u"10"_s, u"3"_s, u"Буханка хлеба"_s, u"2"_s,
                                                            u"0"_s, u"eda_hleb"_s}),
                                           msg(u"kat"_s, {u"Иван"_s, u"25"_s, u"neva1000"_s, u"20"_s, u"1"_s, u"350"_s,
                                                          u"33"_s, u"2"_s, u"1000"_s})}));
    EXPECT_TRUE(petr.inbox.isEmpty());
    EXPECT_TRUE(ivan.inbox.isEmpty());
    EXPECT_TRUE(maria.refused.isEmpty());
}

TEST(Server, ADuelGoesChallengeAcceptanceResultOutcomeEachOnceFromItsOwnSide) {
    Room r;
    RawClient& ivan = r.join(u"Иван"_s, 3);
    RawClient& petr = r.join(u"Пётр"_s, 3);
    RawClient& olga = r.join(u"Ольга"_s, 3);
    r.clearInboxes();
    // Everything sent so far handled, and what it wrote to `c` arrived.
    auto got = [&](RawClient& c) {
        r.settle();
        c.sync();
        auto all = c.inbox;
        c.inbox.clear();
        return all;
    };

    // Nothing before a challenge, and only the challenged one may accept it.
    petr.send(msg(u"duelaccept"_s, {u"Иван"_s}));
    r.settle();
    ivan.send(msg(u"duelreq"_s, {u"Пётр"_s}));
    EXPECT_EQ(got(petr), QList<Message>{msg(u"duelreq"_s, {u"Иван"_s})});
    olga.send(msg(u"duelaccept"_s, {u"Иван"_s}));
    petr.send(msg(u"duelresult"_s, {u"Иван"_s, u"1"_s, u"100"_s}));  // before accepting
    EXPECT_TRUE(got(ivan).isEmpty());
    petr.send(msg(u"duelaccept"_s, {u"Иван"_s}));
    petr.send(msg(u"duelaccept"_s, {u"Иван"_s}));
    EXPECT_EQ(got(ivan), QList<Message>{msg(u"duelaccept"_s, {u"Пётр"_s})});

    // The outcome only after the result; the result only from the accepter, once; an outcome
    // that makes the accepter win with another catch than his is not passed on.
    ivan.send(msg(u"duelitog"_s, {u"Пётр"_s, u"Иван"_s, u"1"_s, u"100"_s}));
    ivan.send(msg(u"duelresult"_s, {u"Пётр"_s, u"9"_s, u"9000"_s}));
    olga.send(msg(u"duelresult"_s, {u"Иван"_s, u"9"_s, u"9000"_s}));
    EXPECT_TRUE(got(petr).isEmpty());
    petr.send(msg(u"duelresult"_s, {u"Иван"_s, u"2"_s, u"700"_s}));
    petr.send(msg(u"duelresult"_s, {u"Иван"_s, u"3"_s, u"900"_s}));
    // The result waits for the duel's 400 s, counted from the acceptance; so does the outcome.
    ivan.send(msg(u"duelitog"_s, {u"Пётр"_s, u"Пётр"_s, u"2"_s, u"700"_s}));
    EXPECT_TRUE(got(ivan).isEmpty());
    r.server.advanceClock(399'000);
    EXPECT_TRUE(got(ivan).isEmpty());
    EXPECT_TRUE(got(petr).isEmpty());
    r.server.advanceClock(1'000);
    EXPECT_EQ(got(ivan), QList<Message>{msg(u"duelresult"_s, {u"Пётр"_s, u"2"_s, u"700"_s})});
    ivan.send(msg(u"duelitog"_s, {u"Пётр"_s, u"Пётр"_s, u"5"_s, u"5000"_s}));
    ivan.send(msg(u"duelitog"_s, {u"Пётр"_s, u"Ольга"_s, u"2"_s, u"700"_s}));
    olga.send(msg(u"duelitog"_s, {u"Пётр"_s, u"Пётр"_s, u"2"_s, u"700"_s}));
    EXPECT_TRUE(got(petr).isEmpty());
    ivan.send(msg(u"duelitog"_s, {u"Пётр"_s, u"Пётр"_s, u"2"_s, u"700"_s}));
    ivan.send(msg(u"duelitog"_s, {u"Пётр"_s, u"Пётр"_s, u"2"_s, u"700"_s}));
    EXPECT_EQ(got(petr), QList<Message>{msg(u"duelitog"_s, {u"Пётр"_s, u"2"_s, u"700"_s})});

    // A player who leaves takes his challenges with him.
    olga.send(msg(u"duelreq"_s, {u"Пётр"_s}));
    EXPECT_EQ(got(petr), QList<Message>{msg(u"duelreq"_s, {u"Ольга"_s})});
    r.clients.back().reset();
    (void)QTest::qWaitFor([&] { return r.server.relay().playerCount() == 2; }, 5000);
    RawClient again(r.server.port());
    ASSERT_TRUE(again.identify(u"Ольга"_s));
    petr.send(msg(u"duelaccept"_s, {u"Ольга"_s}));
    ASSERT_TRUE(petr.sync());
    EXPECT_TRUE(again.drain().isEmpty());
}

// Иван challenges Пётр and Пётр accepts: true when both heard of it.
bool startDuel(RawClient& ivan, RawClient& petr) {
    ivan.send(msg(u"duelreq"_s, {u"Пётр"_s}));
    if (!petr.waitFor(u"duelreq"_s)) return false;
    petr.send(msg(u"duelaccept"_s, {u"Иван"_s}));
    return ivan.waitFor(u"duelaccept"_s).has_value();
}

TEST(Server, AResultHeldForTheDuelsEndStillComesWhenTheAccepterHasLeft) {
    // Пётр reports before the duel's time is up (his countdown started a message earlier) and
    // then leaves the server; Иван still hears of it when the duel's time is up, and of nothing
    // else: the duel has its result.
    Room r;
    RawClient& ivan = r.join(u"Иван"_s, 3);
    RawClient& petr = r.join(u"Пётр"_s, 3);
    ASSERT_TRUE(startDuel(ivan, petr));
    r.server.advanceClock(100'000);
    petr.send(msg(u"duelresult"_s, {u"Иван"_s, u"0"_s, u"0"_s}));
    ASSERT_TRUE(petr.sync());
    petr.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.server.relay().playerCount() == 1; }, 5000));
    ASSERT_TRUE(ivan.sync());
    ivan.inbox.clear();
    r.server.advanceClock(299'000);
    ASSERT_TRUE(ivan.sync());
    EXPECT_FALSE(keywords(ivan.drain()).contains(u"duelresult"_s));
    r.server.advanceClock(1'000);
    ASSERT_TRUE(ivan.sync());
    EXPECT_EQ(ivan.drain(), QList<Message>{msg(u"duelresult"_s, {u"Пётр"_s, u"0"_s, u"0"_s})});
}

// A player who leaves the server before his duel has a result ends it, and the other one is
// told who left: whichever side leaves, during the duel or after its time, before the outcome.
// An accepter whose result has reached his challenger leaves a duel decided there: nobody is
// told.
TEST(Server, ADuelWithoutItsResultEndsWhenOneLeavesAndTheOtherIsTold) {
    struct Case {
        const char* name;
        bool challengerLeaves;
        bool afterTheResult;  // the accepter's result has reached the challenger
        bool told;
    };
    const Case cases[] = {
        {"the challenger, during the duel", true, false, true},
        {"the challenger, before telling the outcome", true, true, true},
        {"the accepter, before reporting", false, false, true},
        {"the accepter, after his result reached the challenger", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room r;
        RawClient& ivan = r.join(u"Иван"_s, 3);
        RawClient& petr = r.join(u"Пётр"_s, 3);
        ASSERT_TRUE(startDuel(ivan, petr));
        if (c.afterTheResult) {
            r.server.advanceClock(400'000);
            petr.send(msg(u"duelresult"_s, {u"Иван"_s, u"1"_s, u"300"_s}));
            ASSERT_TRUE(ivan.waitFor(u"duelresult"_s));
        }
        r.clearInboxes();
        RawClient& leaving = c.challengerLeaves ? ivan : petr;
        RawClient& staying = c.challengerLeaves ? petr : ivan;
        leaving.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return r.server.relay().playerCount() == 1; }, 5000));
        ASSERT_TRUE(staying.sync());
        QList<Message> told;
        for (const Message& m : staying.drain())
            if (m.keyword.startsWith(u"duel"_s)) told << m;
        const QList<Message> expected{msg(u"duelgone"_s, {c.challengerLeaves ? u"Иван"_s : u"Пётр"_s})};
        EXPECT_EQ(told, c.told ? expected : QList<Message>{});
    }
}

TEST(Server, RoomEventsAndCatchesReachTheNeighbours) {
    Room r;
    RawClient& ivan = r.join(u"Иван"_s, 3);
    RawClient& petr = r.join(u"Пётр"_s, 3);
    RawClient& away = r.join(u"Олег"_s, 4);
    r.clearInboxes();

    for (const char16_t* k : {u"speencrash", u"pluha", u"kash"}) ivan.send(msg(QString::fromUtf16(k), {kLake, u"3"_s}));
    ivan.send(msg(u"boom"_s, {kLake}));
    ivan.send(msg(u"poymalfish"_s, {kLake, u"3"_s, u"Лещ"_s, u"1250"_s, u"10"_s, u"80"_s, u"1"_s, u"3"_s, u"100"_s, u"4000"_s}));
    ivan.send(msg(u"kash"_s, {kLake, u"4"_s}));  // not his room
    ivan.send(msg(u"marker"_s, {u"Пётр"_s, u"120.5"_s, u"88"_s}));
    r.settle();

    EXPECT_EQ(petr.inbox, (QList<Message>{
                              msg(u"speencrash"_s, {u"Иван"_s}), msg(u"pluha"_s, {u"Иван"_s}), msg(u"kash"_s, {u"Иван"_s}),
                              msg(u"boom"_s, {u"Иван"_s}), msg(u"sosedulov"_s, {u"Иван"_s, u"Лещ"_s, u"1250"_s}),
                              msg(u"marker"_s, {u"120.5"_s, u"88"_s})}));
    EXPECT_TRUE(away.inbox.isEmpty());
}

TEST(Server, AnswersStatisticsHeadCountLevelAndTime) {
    Room r;
    RawClient& ivan = r.join(u"Иван"_s, 3);
    RawClient& petr = r.join(u"Пётр"_s, 555);
    r.join(u"Олег"_s, 1, u"Река"_s);
    r.clearInboxes();

    ivan.send(msg(u"servstat"_s, {u"me"_s}));
    const auto stat = ivan.waitFor(u"servstat"_s);
    ASSERT_TRUE(stat);
    const QStringList lines = sw::proto::splitList(stat->field(1));
    EXPECT_TRUE(lines.contains(u"Рыбаков на сервере: 3"_s)) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(u"Озеро: 2"_s));
    EXPECT_TRUE(lines.contains(u"Река: 1"_s));

    ivan.send(msg(u"kolplayerinbase"_s, {kLake}));
    EXPECT_EQ(ivan.waitFor(u"kolplayerinbase"_s), msg(u"kolplayerinbase"_s, {u"2"_s}));
    ivan.send(msg(u"kolplayerinbase"_s, {u"Пустошь"_s}));
    EXPECT_EQ(ivan.waitFor(u"kolplayerinbase"_s), msg(u"kolplayerinbase"_s, {u"0"_s}));

    petr.send(msg(u"level"_s, {u"7"_s}));
    petr.sync();
    ivan.send(msg(u"givelevel"_s, {u"Пётр"_s}));
    EXPECT_EQ(ivan.waitFor(u"givelevel"_s), msg(u"givelevel"_s, {u"7"_s}));
    ivan.send(msg(u"givelevel"_s, {u"Люди:"_s}));  // the people list's header: no one
    r.settle();
    EXPECT_TRUE(ivan.inbox.isEmpty());

    ivan.send(msg(u"givetime"_s, {u"me"_s}));
    const auto t = ivan.waitFor(u"time"_s);
    ASSERT_TRUE(t);
    EXPECT_TRUE(sw::proto::isWeekday(t->field(1)));
    EXPECT_EQ(t->whole(3) % 10, 0);
}

TEST(Server, EveryPlayerKeepsTheServersClockFromTheIdentificationAndTournamentsRunByIt) {
    // A Monday 20:00 of the game time, a week well into the count.
    constexpr qint64 kWeek = 7 * 24 * 6 * 15;
    const QDateTime monday8pm = QDateTime::fromSecsSinceEpoch(100'000 * kWeek + (4 * 24 + 20) * 6 * 15, Qt::UTC);
    Room r;
    r.server.setWallClock(monday8pm);
    RawClient& ivan = r.join(u"Иван"_s, 777);
    r.server.setWallClock(monday8pm.addSecs(40));
    RawClient& petr = r.join(u"Пётр"_s, 777);
    EXPECT_EQ(ivan.identifiedTime, msg(u"time"_s, {u"Понедельник"_s, u"20"_s, u"0"_s}));
    EXPECT_EQ(petr.identifiedTime, msg(u"time"_s, {u"Понедельник"_s, u"20"_s, u"20"_s}));

    // The run ends on the hour it announces, by the same clock.
    ivan.send(msg(u"createtur"_s, {kLake, u"Кубок"_s, u"10"_s, u"Общий вес"_s, QString()}));
    petr.send(msg(u"entertur"_s, {u"Кубок"_s, u"2"_s}));
    r.settle();
    ivan.send(msg(u"turprestart"_s, {u"Кубок"_s}));
    ivan.send(msg(u"turstart"_s, {u"Кубок"_s}));
    EXPECT_EQ(ivan.waitFor(u"turstart"_s), msg(u"turstart"_s, {u"23"_s}));
    EXPECT_EQ(petr.waitFor(u"turstart"_s), msg(u"turstart"_s, {u"23"_s}));
    const qint64 endsAt = r.server.relay().tournaments().find(u"Кубок"_s)->endsAt;
    r.server.setWallClock(QDateTime::fromSecsSinceEpoch(endsAt - 1, Qt::UTC));
    r.server.advanceClock(0);
    petr.send(msg(u"givetime"_s, {u"me"_s}));
    EXPECT_EQ(petr.waitFor(u"time"_s), msg(u"time"_s, {u"Понедельник"_s, u"22"_s, u"50"_s}));
    EXPECT_TRUE(r.server.relay().tournaments().find(u"Кубок"_s));
    r.server.setWallClock(QDateTime::fromSecsSinceEpoch(endsAt, Qt::UTC));
    r.server.advanceClock(0);
    EXPECT_TRUE(petr.waitFor(u"turresult"_s));
    petr.send(msg(u"givetime"_s, {u"me"_s}));
    EXPECT_EQ(petr.waitFor(u"time"_s), msg(u"time"_s, {u"Понедельник"_s, u"23"_s, u"0"_s}));
}

// A game counts its fifteen seconds from each "time": a player told the time between two steps
// is told it once more when the next step begins, and from then on nothing more; one told at
// a step's very start is told once.
TEST(Server, APlayerToldTheTimeBetweenTwoStepsIsToldItAgainWhenTheNextBegins) {
    // Monday 20:00 of the game time begins at `step`.
    constexpr qint64 kWeek = 7 * 24 * 6 * 15;
    const QDateTime step = QDateTime::fromSecsSinceEpoch(100'000 * kWeek + (4 * 24 + 20) * 6 * 15, Qt::UTC);
    const Message at1950 = msg(u"time"_s, {u"Понедельник"_s, u"19"_s, u"50"_s});
    const Message at2000 = msg(u"time"_s, {u"Понедельник"_s, u"20"_s, u"0"_s});
    const Message at2010 = msg(u"time"_s, {u"Понедельник"_s, u"20"_s, u"10"_s});
    LocalServer server;
    auto at = [&](const QDateTime& moment) {
        server.setWallClock(moment);
        server.advanceClock(0);  // the server's once-a-second look at what is due
    };
    at(step.addMSecs(-1500));
    RawClient ivan(server.port()), petr(server.port()), sergey(server.port());
    ASSERT_TRUE(ivan.identify(u"Иван"_s));
    EXPECT_EQ(ivan.identifiedTime, at1950);
    // Пётр comes in at the very start of the step, and asks twice between the next two; Сергей
    // comes in with him and never asks.
    at(step);
    ASSERT_TRUE(petr.identify(u"Пётр"_s));
    EXPECT_EQ(petr.identifiedTime, at2000);
    ASSERT_TRUE(sergey.identify(u"Сергей"_s));
    EXPECT_EQ(sergey.identifiedTime, at2000);
    EXPECT_EQ(ivan.next(), at2000);
    EXPECT_TRUE(ivan.drain().isEmpty());

    at(step.addSecs(3));
    petr.send(msg(u"givetime"_s, {u"me"_s}));
    EXPECT_EQ(petr.next(), at2000);
    at(step.addSecs(9));
    petr.send(msg(u"givetime"_s, {u"me"_s}));
    EXPECT_EQ(petr.next(), at2000);
    at(step.addMSecs(14'999));
    EXPECT_TRUE(petr.drain().isEmpty());
    at(step.addSecs(15));
    EXPECT_EQ(petr.next(), at2010);
    at(step.addSecs(30));
    at(step.addSecs(45));
    EXPECT_TRUE(petr.drain().isEmpty());
    EXPECT_TRUE(ivan.drain().isEmpty());
    EXPECT_TRUE(sergey.drain().isEmpty());
}

TEST(Server, GameTimeRunsTenMinutesPerFifteenSeconds) {
    using sw::server::Relay;
    const struct {
        qint64 seconds;
        Message time;
    } cases[] = {
        {0, msg(u"time"_s, {u"Четверг"_s, u"0"_s, u"0"_s})},
        {14, msg(u"time"_s, {u"Четверг"_s, u"0"_s, u"0"_s})},
        {15, msg(u"time"_s, {u"Четверг"_s, u"0"_s, u"10"_s})},
        {15 * 6 * 13 + 15 * 5, msg(u"time"_s, {u"Четверг"_s, u"13"_s, u"50"_s})},
        {15 * 6 * 24, msg(u"time"_s, {u"Пятница"_s, u"0"_s, u"0"_s})},
        {15 * 6 * 24 * 4, msg(u"time"_s, {u"Понедельник"_s, u"0"_s, u"0"_s})},
        {15 * 6 * 24 * 7 - 1, msg(u"time"_s, {u"Среда"_s, u"23"_s, u"50"_s})},
    };
    for (const auto& c : cases) {
        const Message m = Relay::gameTime(QDateTime::fromSecsSinceEpoch(c.seconds, Qt::UTC));
        EXPECT_EQ(m, c.time) << c.seconds;
        EXPECT_TRUE(sw::proto::check(sw::proto::ToClient, m).message) << c.seconds;
    }
}

TEST(Server, AFloodIsPunishedAndAnOverlongLineIsDroppedAlone) {
    sw::server::Limits limits;
    limits.messageBurst = 30;
    limits.messagesPerSecond = 1;
    LocalServer server(limits);
    RawClient ivan(server.port());
    ASSERT_TRUE(ivan.identify(u"Иван"_s));

    // A line past the bound is dropped up to its end; the next one is read.
    ivan.sendRaw("servstat@" + QByteArray(3 * sw::proto::kMaxMessageBytes, 'x') + "\n");
    ivan.send(msg(u"servstat"_s, {u"me"_s}));
    EXPECT_TRUE(ivan.waitFor(u"servstat"_s));

    QByteArray flood;
    for (int i = 0; i < 100; ++i) flood += "givetime@me\n";
    ivan.sendRaw(flood);
    EXPECT_TRUE(ivan.waitFor(u"disconnect"_s) == msg(u"disconnect"_s, {u"punish"_s}));
    EXPECT_TRUE(ivan.waitClosed());
    EXPECT_EQ(server.relay().connectionCount(), 0);
}

TEST(Server, SilentAndSurplusConnectionsAreClosed) {
    sw::server::Limits limits;
    limits.identifyWithinMs = 0;
    limits.maxConnections = 2;
    LocalServer server(limits);
    RawClient silent(server.port());
    ASSERT_TRUE(silent.waitFor(u"root"_s));
    RawClient second(server.port());
    RawClient third(server.port());
    EXPECT_TRUE(third.waitClosed());
    EXPECT_TRUE(third.inbox.isEmpty());
    EXPECT_TRUE(silent.waitClosed(3000));  // the server looks once a second
}

TEST(Server, OneAddressTakesNoMoreThanItsShareOfTheSeats) {
    sw::server::Limits limits;
    limits.maxConnectionsPerAddress = 3;
    LocalServer server(limits);
    const QHostAddress squatter(u"127.0.0.2"_s);
    // Connections that never identify hold a seat too.
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<RawClient>(server.port(), squatter));
        ASSERT_TRUE(held.back()->waitFor(u"root"_s));
    }
    sw::test::LogCapture log;
    RawClient fourth(server.port(), squatter);
    EXPECT_TRUE(fourth.waitClosed());
    EXPECT_TRUE(fourth.inbox.isEmpty());
    RawClient fifth(server.port(), squatter);
    EXPECT_TRUE(fifth.waitClosed());
    // Said once, in the program's own words, however often the machine tries.
    EXPECT_EQ(
        log.texts(u"stillwater.server"_s),
        QStringList{u"с адреса 127.0.0.2 подключений больше не принимаем (предел 3): новых впустим, когда "
                    u"кто-нибудь с него уйдёт"_s});
    // Other machines come in, each with a share of its own.
    std::vector<std::unique_ptr<RawClient>> players;
    for (int k = 3; k <= 5; ++k)
        for (int i = 0; i < 3; ++i) {
            players.push_back(std::make_unique<RawClient>(server.port(), QHostAddress(u"127.0.0.%1"_s.arg(k))));
            EXPECT_TRUE(players.back()->identify(u"Игрок%1_%2"_s.arg(k).arg(i)));
        }
    EXPECT_EQ(server.relay().playerCount(), 9);
    // A seat given back can be taken again.
    held.pop_back();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.relay().connectionCount() == 11; }, 5000));
    RawClient again(server.port(), squatter);
    EXPECT_TRUE(again.identify(u"Снова"_s));
}

TEST(Server, AnAddressIsCountedAsTheMachineItStandsFor) {
    using sw::server::Relay;
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"127.0.0.2", "127.0.0.2", true},
        {"127.0.0.2", "127.0.0.3", false},
        {"::ffff:192.168.1.20", "192.168.1.20", true},  // IPv4 seen through an IPv6 socket
        {"2001:db8:0:7::1", "2001:db8:0:7:ffff::2", true},  // one machine's 64-bit network
        {"2001:db8:0:7::1", "2001:db8:0:8::1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Relay::addressKey(QHostAddress(QString::fromLatin1(c.a))) ==
                      Relay::addressKey(QHostAddress(QString::fromLatin1(c.b))),
                  c.same)
            << c.a << " " << c.b;
}

TEST(Server, APlayerWhoDoesNotReadIsClosedBeforeHisPileGrows) {
    sw::server::Limits limits;
    limits.maxUnsentBytes = 64 * 1024;
    limits.messageBurst = 1e9;
    limits.byteBurst = 1e9;
    LocalServer server(limits);
    RawClient talker(server.port());
    ASSERT_TRUE(talker.identify(u"Иван"_s));

    // A player who takes nothing from his socket: what the system buffers hold, then the pile.
    QTcpSocket deaf;
    deaf.setReadBufferSize(1);
    deaf.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(deaf.waitForConnected(5000));
    deaf.write(sw::cp1251::encode(u"identification@Глухой@Озеро@1@1.5.8.1@\n"_s));
    deaf.flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.relay().playerCount() == 2; }, 5000));

    const QByteArray line =
        *sw::proto::encode(sw::proto::ToServer, msg(u"privatemessage"_s, {u"Глухой"_s, QString(250, u'ж')}));
    QByteArray burst;
    for (int i = 0; i < 400; ++i) burst += line;
    const bool closed = QTest::qWaitFor(
        [&] {
            talker.sendRaw(burst);
            return server.relay().playerCount() == 1;
        },
        60000);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(talker.connected());
}

TEST(Server, ALargeRoomIsListedAsFarAsOneMessageHolds) {
    using namespace sw::server;
    std::vector<QByteArray> written;
    Relay::Hooks hooks;
    hooks.write = [&](ConnectionId, const QByteArray& b) { written.push_back(b); };
    hooks.close = [](ConnectionId) {};
    hooks.monotonicMs = [] { return std::int64_t{0}; };
    hooks.now = [] { return QDateTime::fromSecsSinceEpoch(0, Qt::UTC); };
    Limits limits;
    limits.maxConnections = 600;
    Relay relay(hooks, limits);
    for (ConnectionId id = 1; id <= 400; ++id) {
        relay.accept(id);
        const QString name = QString(sw::proto::kMaxNameLength - 3, u'р') + QString::number(id).rightJustified(3, u'0');
        relay.receive(id, *sw::proto::encode(sw::proto::ToServer,
                                             msg(u"identification"_s, {name, kLake, u"1"_s, u"1.5.8.1"_s, u""_s})));
        relay.receive(id, *sw::proto::encode(sw::proto::ToServer, msg(u"location"_s, {kLake, u"3"_s})));
    }
    const QByteArray last = written.back();
    ASSERT_TRUE(last.startsWith("listplayers@"));
    EXPECT_LE(last.size(), sw::proto::kMaxMessageBytes + 1);
    const auto parsed = sw::proto::parse(sw::proto::ToClient, last.chopped(1));
    ASSERT_TRUE(parsed.message);
    EXPECT_GT(parsed.message->fields.size(), 200);
}

}  // namespace
