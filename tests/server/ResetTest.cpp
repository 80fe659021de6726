// Peers that reset their connection while the server writes to them: the server goes on, the
// others of the room or the tournament get every line once and in order, and the one who
// reset is forgotten once the message is done.
//
// First on a relay whose write hook reports the end at once, as the socket side does for a
// peer that reset (exactly at the chosen write); then on the server's sockets with raw
// clients that reset (SO_LINGER 0) while a burst is under way, tried many times.
#include <gtest/gtest.h>

#include <QTest>
#include <map>
#include <memory>

#include "online/Protocol.h"
#include "platform/TextCodec.h"
#include "server/Relay.h"
#include "support/ServerFixture.h"

namespace {

using namespace Qt::StringLiterals;
using sw::proto::Message;
using sw::server::ConnectionId;
using sw::server::Relay;
using sw::test::LocalServer;
using sw::test::RawClient;

using sw::test::msg;

// A relay whose players stand where the case puts them; one of them resets at the first
// write to it after it is armed.
struct FragileRelay {
    std::map<ConnectionId, QList<Message>> inbox;
    ConnectionId fragile = 0;
    bool armed = false;
    std::unique_ptr<Relay> relay;

    FragileRelay() {
        relay = sw::test::handDrivenRelay([this](ConnectionId id, const QByteArray& b) {
            if (armed && id == fragile) {
                armed = false;
                relay->disconnected(id);  // the socket reports the reset from inside the write
                return;
            }
            if (const auto p = sw::proto::parse(sw::proto::ToClient, b.chopped(1)); p.message) inbox[id] << *p.message;
        });
    }
    // A player named by his id ("Игрок<id>") in a room of «Озеро».
    void join(ConnectionId id, const QString& room) {
        relay->accept(id);
        say(id, u"identification@Игрок%1@Озеро@1@1.5.8.1@"_s.arg(id));
        say(id, u"location@Озеро@"_s + room);
    }
    void say(ConnectionId id, const QString& line) { relay->receive(id, sw::cp1251::encode(line + u'\n')); }
    void resetsAtNextWrite(ConnectionId id) {
        fragile = id;
        armed = true;
        inbox.clear();
    }
};

QString name(ConnectionId id) { return u"Игрок%1"_s.arg(id); }

TEST(ResetDuringWrite, TheOthersGetEveryLineOnceAndTheOneWhoResetIsForgottenAfterTheMessage) {
    struct Case {
        const char* why;
        std::vector<std::pair<ConnectionId, QString>> players;  // who stands in which room, in order
        ConnectionId resets;
        std::vector<std::pair<ConnectionId, QString>> said;  // then who says what
        std::map<ConnectionId, QList<Message>> expected;     // what those who stay get
    };
    const Message out2 = msg(u"outplayerinloc"_s, {name(2)});
    const Case cases[] = {
        {"enter: the only one in the room resets as another comes in",
         {{1, u"1"_s}, {2, u"2"_s}},
         1,
         {{2, u"location@Озеро@1"_s}, {2, u"publicmessage@Озеро@1@есть кто?"_s}},
         {{2, {msg(u"listplayers"_s, {name(1)}), msg(u"outplayerinloc"_s, {name(1)})}}}},
        {"enter: one of two resets as a third comes in",
         {{1, u"1"_s}, {2, u"1"_s}, {3, u"2"_s}},
         1,
         {{3, u"location@Озеро@1"_s}},
         {{2, {msg(u"newplayerinloc"_s, {name(3)}), msg(u"outplayerinloc"_s, {name(1)})}},
          {3, {msg(u"listplayers"_s, {name(1), name(2)}), msg(u"outplayerinloc"_s, {name(1)})}}}},
        {"leave: a member resets as another leaves",
         {{1, u"1"_s}, {2, u"1"_s}, {3, u"1"_s}, {4, u"1"_s}},
         2,
         {{1, u"outlocation@Озеро@1"_s}},
         {{1, {}},
          {3, {msg(u"outplayerinloc"_s, {name(1)}), out2}},
          {4, {msg(u"outplayerinloc"_s, {name(1)}), out2}}}},
        {"chat: the second of four resets at the first line",
         {{1, u"1"_s}, {2, u"1"_s}, {3, u"1"_s}, {4, u"1"_s}},
         2,
         {{1, u"publicmessage@Озеро@1@раз"_s}, {1, u"publicmessage@Озеро@1@два"_s}},
         {{1, {out2}},
          {3, {msg(u"publicmessage"_s, {name(1), u"раз"_s}), out2, msg(u"publicmessage"_s, {name(1), u"два"_s})}},
          {4, {msg(u"publicmessage"_s, {name(1), u"раз"_s}), out2, msg(u"publicmessage"_s, {name(1), u"два"_s})}}}},
    };
    for (const Case& c : cases) {
        FragileRelay s;
        for (const auto& [id, room] : c.players) s.join(id, room);
        s.resetsAtNextWrite(c.resets);
        for (const auto& [id, line] : c.said) s.say(id, line);
        for (const auto& [id, expected] : c.expected) EXPECT_EQ(s.inbox[id], expected) << c.why << ", " << id;
        EXPECT_FALSE(s.relay->player(c.resets)) << c.why;
        EXPECT_EQ(s.relay->connectionCount(), static_cast<int>(c.players.size()) - 1) << c.why;
        for (const auto& [id, room] : c.players)
            EXPECT_EQ(s.relay->roomNames({u"Озеро"_s, room.toInt()}).contains(name(c.resets)), false) << c.why;
    }
}

TEST(ResetDuringWrite, ATournamentLosesTheMemberOnlyAfterItsMessage) {
    // Игрок1 owns the cup (fee 10); 2, 3 and 4 joined. Each case: who resets, at whose message.
    struct Case {
        const char* why;
        ConnectionId resets;
        ConnectionId speaker;
        QString line;
        std::vector<ConnectionId> refunded;  // each of them gets his fee back, once
    };
    const Case cases[] = {
        {"the owner resets while a member's switch is told", 1, 2, u"entertur@Кубок@2"_s, {2, 3, 4}},
        {"a member resets while the owner cancels", 3, 1, u"turcancel@Кубок"_s, {1, 2, 4}},
        {"the owner resets at the countdown", 1, 1, u"turprestart@Кубок"_s, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        FragileRelay s;
        for (ConnectionId id = 1; id <= 4; ++id) s.join(id, u"777"_s);
        s.say(1, u"createtur@Озеро@Кубок@10@Общий вес@"_s);
        s.say(1, u"entertur@Кубок@1"_s);
        for (ConnectionId id = 2; id <= 4; ++id) s.say(id, u"entertur@Кубок@%1"_s.arg(id % 2 + 1));
        s.resetsAtNextWrite(c.resets);
        s.say(c.speaker, c.line);
        for (ConnectionId id : c.refunded)
            EXPECT_EQ(s.inbox[id].count(msg(u"turcancel"_s, {u"10"_s})), 1) << c.why << ", " << id;
        EXPECT_EQ(s.relay->tournaments().count(), 0) << c.why;
        EXPECT_FALSE(s.relay->player(c.resets)) << c.why;
    }
}

// Raw clients on the server's sockets. Each try has its own server: the reset meets the
// server's writes at another moment in each.
constexpr int kTries = 12;

std::unique_ptr<RawClient> inRoom(LocalServer& server, const QString& name, const QString& room) {
    auto c = std::make_unique<RawClient>(server.port());
    EXPECT_TRUE(c->identify(name, u"Base"_s));
    c->send(msg(u"location"_s, {u"Base"_s, room}));
    EXPECT_TRUE(c->waitFor(u"listplayers"_s));
    return c;
}

// The server still takes and answers a new player.
bool serves(LocalServer& server) {
    RawClient check(server.port());
    return check.identify(u"Проверка"_s, u"Base"_s);
}

QList<Message> only(const QList<Message>& all, const QString& keyword, const QString& field1) {
    QList<Message> got;
    for (const Message& m : all)
        if (m.keyword == keyword && m.field(1) == field1) got << m;
    return got;
}

TEST(ResetOnTheSockets, APlayerHoppingInAndOutOfARoomWhoseMembersResetBreaksNothing) {
    for (int t = 0; t < kTries; ++t) {
        LocalServer server;
        // The hopper comes first, so his burst and the reset are both waiting at the next look.
        auto hopper = std::make_unique<RawClient>(server.port());
        ASSERT_TRUE(hopper->identify(u"Прыгун"_s, u"Base"_s));
        auto alone = inRoom(server, u"Одинокий"_s, u"1"_s);
        auto stays = inRoom(server, u"Стойкий"_s, u"3"_s);
        auto withHim = inRoom(server, u"Сосед"_s, u"3"_s);
        stays->sync();
        stays->inbox.clear();
        QByteArray burst;
        for (int i = 0; i < 150; ++i) burst += sw::cp1251::encode(u"location@Base@%1\n"_s.arg(i % 2 == 0 ? 1 : 3));
        alone->reset();
        withHim->reset();
        hopper->sendRaw(burst);
        ASSERT_TRUE(hopper->sync()) << "try " << t;
        ASSERT_TRUE(stays->sync()) << "try " << t;
        // He came into room 3 and left it 75 times: every word of it, in order, once.
        const QList<Message> news = stays->inbox;
        QList<Message> his;
        for (const Message& m : news)
            if (m.field(1) == u"Прыгун") his << m;
        ASSERT_EQ(his.size(), 149) << "try " << t;
        for (int i = 0; i < his.size(); ++i)
            EXPECT_EQ(his[i].keyword, i % 2 == 0 ? u"newplayerinloc"_s : u"outplayerinloc"_s) << "try " << t << ", " << i;
        EXPECT_EQ(only(news, u"outplayerinloc"_s, u"Сосед"_s).size(), 1) << "try " << t;
        EXPECT_TRUE(serves(server)) << "try " << t;
        EXPECT_EQ(server.relay().roomNames({u"Base"_s, 3}), (QStringList{u"Стойкий"_s, u"Прыгун"_s})) << "try " << t;
    }
}

TEST(ResetOnTheSockets, AChatBurstReachesTheOthersOnceEachWhenOneResets) {
    constexpr int kLines = 150;
    for (int t = 0; t < kTries; ++t) {
        LocalServer server;
        auto talker = inRoom(server, u"Болтун"_s, u"1"_s);
        auto resetter = inRoom(server, u"Уходящий"_s, u"1"_s);
        auto b = inRoom(server, u"Борис"_s, u"1"_s);
        auto c = inRoom(server, u"Вера"_s, u"1"_s);
        for (auto* x : {b.get(), c.get()}) {
            x->sync();
            x->inbox.clear();
        }
        QByteArray burst;
        for (int i = 0; i < kLines; ++i) burst += sw::cp1251::encode(u"publicmessage@Base@1@строка %1\n"_s.arg(i));
        talker->sendRaw(burst.left(burst.size() / 4));
        resetter->reset();
        talker->sendRaw(burst.mid(burst.size() / 4));
        ASSERT_TRUE(talker->sync()) << "try " << t;
        for (auto* x : {b.get(), c.get()}) {
            ASSERT_TRUE(x->sync()) << "try " << t;
            const QList<Message> lines = only(x->inbox, u"publicmessage"_s, u"Болтун"_s);
            ASSERT_EQ(lines.size(), kLines) << "try " << t;
            for (int i = 0; i < kLines; ++i) EXPECT_EQ(lines[i].field(2), u"строка %1"_s.arg(i)) << "try " << t;
        }
        EXPECT_TRUE(serves(server)) << "try " << t;
    }
}

TEST(ResetOnTheSockets, ATournamentWhoseOwnerResetsGivesEveryoneElseHisFeeBackOnce) {
    for (int t = 0; t < kTries; ++t) {
        LocalServer server;
        // The member who speaks comes first, so his message and the reset wait together.
        auto member = inRoom(server, u"Первый"_s, u"777"_s);
        auto owner = inRoom(server, u"Хозяин"_s, u"777"_s);
        auto other = inRoom(server, u"Второй"_s, u"777"_s);
        owner->send(msg(u"createtur"_s, {u"Base"_s, u"Кубок"_s, u"10"_s, u"Общий вес"_s, QString()}));
        owner->send(msg(u"entertur"_s, {u"Кубок"_s, u"1"_s}));
        ASSERT_TRUE(owner->sync());
        member->send(msg(u"entertur"_s, {u"Кубок"_s, u"2"_s}));
        ASSERT_TRUE(member->sync());
        other->send(msg(u"entertur"_s, {u"Кубок"_s, u"1"_s}));
        ASSERT_TRUE(other->sync());
        ASSERT_TRUE(member->sync());
        member->inbox.clear();
        other->inbox.clear();
        owner->reset();
        member->send(msg(u"entertur"_s, {u"Кубок"_s, u"1"_s}));
        for (auto* x : {member.get(), other.get()}) {
            ASSERT_TRUE(x->sync()) << "try " << t;
            EXPECT_EQ(x->inbox.count(msg(u"turcancel"_s, {u"10"_s})), 1) << "try " << t;
        }
        EXPECT_EQ(server.relay().tournaments().count(), 0) << "try " << t;
        EXPECT_TRUE(serves(server)) << "try " << t;
    }
}

}  // namespace
