// Damaged and random messages against the protocol's reader and the server's: nothing
// crashes, a refused message changes nothing and makes the server write nothing, what is
// read is read back exactly, and the server never writes a message a client would refuse.
//
// A fixed set of seeds runs with every test run. SW_FUZZ_SECONDS=<n> runs fresh seeds for
// that long instead (the "fuzz" configuration of ctest: `ctest -C fuzz -L fuzz`).
#include <gtest/gtest.h>

#include <QDateTime>

#include "online/Protocol.h"
#include "platform/TextCodec.h"
#include "server/Relay.h"
#include "support/ProtocolFuzz.h"

namespace {

using namespace Qt::StringLiterals;
using namespace sw::proto;
using sw::server::ConnectionId;
using sw::server::Relay;
using sw::test::fuzz::damaged;
using sw::test::fuzz::forEachSeed;
using sw::test::fuzz::seedsToClient;
using sw::test::fuzz::seedsToServer;

// A server with six players in three rooms, whose every write is kept and checked.
struct FuzzServer {
    QList<QPair<ConnectionId, QByteArray>> written;
    std::int64_t ms = 0;
    std::unique_ptr<Relay> relay;

    FuzzServer() {
        Relay::Hooks h;
        h.write = [this](ConnectionId id, const QByteArray& b) { written.append({id, b}); };
        h.close = [](ConnectionId) {};
        h.monotonicMs = [this] { return ms; };
        h.now = [] { return QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC); };
        sw::server::Limits limits;
        limits.messageBurst = 1e12;
        limits.byteBurst = 1e12;
        relay = std::make_unique<Relay>(h, limits);
        const QString rooms[] = {u"3"_s, u"3"_s, u"555"_s, u"3"_s, u"0"_s, u"555"_s};
        for (ConnectionId id = 1; id <= 6; ++id) {
            relay->accept(id);
            say(id, u"identification@Игрок%1@Озеро@1@1.5.8.1@"_s.arg(id));
            say(id, u"location@Озеро@"_s + rooms[id - 1]);
        }
        written.clear();
    }
    void say(ConnectionId id, const QString& line) { relay->receive(id, sw::cp1251::encode(line + u'\n')); }

    struct Snapshot {
        std::vector<sw::server::PlayerInfo> players;
        QStringList rooms;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const {
        Snapshot s{relay->players(), {}};
        for (const QString& code : {u"0"_s, u"3"_s, u"555"_s})
            s.rooms << relay->roomNames({u"Озеро"_s, code.toInt()}).join(u',');
        return s;
    }
    // Every message the server wrote is whole, framed and one a client reads.
    void expectWrittenReadable(quint32 seed) {
        for (const auto& [id, bytes] : written) {
            ASSERT_TRUE(bytes.endsWith('\n')) << seed;
            const QByteArray line = bytes.chopped(1);
            ASSERT_FALSE(line.contains('\n')) << seed;
            ASSERT_TRUE(parse(ToClient, line).message) << "seed " << seed << ": " << line.toStdString();
        }
        written.clear();
    }
};

TEST(Fuzz, TheReaderReadsBackExactlyWhatItAcceptsAndNeverCrashes) {
    forEachSeed([](quint32 seed) {
        QRandomGenerator rng(seed);
        for (int i = 0; i < 4000; ++i) {
            const Direction d = rng.bounded(2) ? ToServer : ToClient;
            const QByteArray line = damaged(rng, d == ToServer ? seedsToServer() : seedsToClient());
            const Parsed p = parse(d, line);
            ASSERT_EQ(p.message.has_value(), p.why == Reject::None) << seed;
            if (!p.message) continue;
            const auto again = encode(d, *p.message);
            ASSERT_TRUE(again) << "seed " << seed << ": " << line.toStdString();
            ASSERT_EQ(*again, line + '\n') << seed;
        }
    });
}

TEST(Fuzz, TheFrameReaderGivesBackTheLinesWhateverTheCuts) {
    forEachSeed([](quint32 seed) {
        QRandomGenerator rng(seed);
        QList<QByteArray> lines;
        QByteArray stream;
        for (int i = 0; i < 300; ++i) {
            QByteArray l = damaged(rng, seedsToServer());
            l.replace('\r', '_');
            if (rng.bounded(40) == 0) l += QByteArray(kMaxMessageBytes + 10, 'y');  // dropped whole
            if (l.size() <= kMaxMessageBytes) lines << l;
            stream += l + '\n';
        }
        FrameReader reader;
        QList<QByteArray> got;
        for (qsizetype at = 0; at < stream.size();) {
            const auto n = std::min<qsizetype>(stream.size() - at, 1 + rng.bounded(3 * kMaxMessageBytes / 2));
            reader.append(QByteArrayView(stream).sliced(at, n));
            at += n;
            while (auto l = reader.next()) got << *l;
            ASSERT_LE(reader.pending(), kMaxMessageBytes + 1) << seed;
        }
        ASSERT_EQ(got, lines) << seed;
    });
}

TEST(Fuzz, ARefusedMessageChangesNothingOnTheServerAndNothingCrashesIt) {
    forEachSeed([](quint32 seed) {
        QRandomGenerator rng(seed);
        FuzzServer s;
        for (int i = 0; i < 1500; ++i) {
            const ConnectionId from = 1 + rng.bounded(7);  // 7: never accepted
            const QByteArray line = damaged(rng, seedsToServer());
            const bool refused = !parse(ToServer, line).message;
            const auto before = s.snapshot();
            s.ms += 10;
            s.relay->receive(from, line + '\n');
            if (refused) {
                ASSERT_TRUE(s.snapshot() == before) << "seed " << seed << ": " << line.toStdString();
                ASSERT_TRUE(s.written.isEmpty()) << "seed " << seed << ": " << line.toStdString();
            }
            s.expectWrittenReadable(seed);
            if (::testing::Test::HasFatalFailure()) return;
        }
        // The same material as one stream in random cuts, and the ends of connections.
        QByteArray stream;
        for (int i = 0; i < 500; ++i) stream += damaged(rng, seedsToServer()) + '\n';
        for (qsizetype at = 0; at < stream.size();) {
            const auto n = std::min<qsizetype>(stream.size() - at, 1 + rng.bounded(200));
            s.relay->receive(1 + rng.bounded(6), QByteArrayView(stream).sliced(at, n));
            at += n;
            if (rng.bounded(100) == 0) s.relay->disconnected(1 + rng.bounded(6));
        }
        s.expectWrittenReadable(seed);
    });
}

}  // namespace
