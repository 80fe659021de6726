// Damaged and random messages against the protocol's reader and the server's: nothing
// crashes, a refused message changes nothing and makes the server write nothing, what is
// read is read back exactly, and the server never writes a message a client would refuse.
//
// A fixed set of seeds runs with every test run. SW_FUZZ_SECONDS=<n> runs fresh seeds for
// that long instead (the "fuzz" configuration of ctest: `ctest -C fuzz -L fuzz`).
#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <functional>

#include "online/Protocol.h"
#include "platform/TextCodec.h"
#include "server/Relay.h"

namespace {

using namespace Qt::StringLiterals;
using namespace sw::proto;
using sw::server::ConnectionId;
using sw::server::Relay;

// Valid messages of both directions: the material the damage starts from.
const QList<QByteArray>& seedsToServer() {
    static const QList<QByteArray> s = [] {
        QList<QByteArray> l;
        for (const QString& t : {
                 u"identification@Иван@Озеро@3@1.5.8.1@секрет"_s, u"servstat@me"_s, u"kolplayerinbase@Озеро"_s,
                 u"location@Озеро@3"_s, u"location@Озеро@555"_s, u"outlocation@Озеро@3"_s, u"givetime@me"_s,
                 u"publicmessage@Озеро@3@Клюёт!"_s, u"privatemessage@Пётр@привет"_s, u"actionmessage@Озеро@3@бах"_s,
                 u"marker@Пётр@12.5@40"_s, u"givelevel@Пётр"_s, u"boom@Озеро"_s, u"pluha@Озеро@3"_s,
                 u"speencrash@Озеро@3"_s, u"kash@Озеро@3"_s, u"nalilbuhla@Озеро@555"_s,
                 u"poymalfish@Озеро@3@Лещ@1250@10@80@1@3@100@4000"_s, u"turaddfish@Кубок@Лещ@1250"_s, u"level@9"_s})
            l << sw::cp1251::encode(t);
        return l;
    }();
    return s;
}

const QList<QByteArray>& seedsToClient() {
    static const QList<QByteArray> s = [] {
        QList<QByteArray> l;
        for (const QString& t : {u"disconnect@ban"_s, u"telluser@Текст@Заголовок"_s, u"servstat@a#b#"_s,
                                 u"root@connect complete@a#"_s, u"listplayers@Иван@Пётр"_s, u"newplayerinloc@Иван"_s,
                                 u"outplayerinloc@Иван"_s, u"privatemessage@привет@Иван"_s, u"marker@1.5@2"_s,
                                 u"publicmessage@Иван@привет"_s, u"sosedulov@Иван@Лещ@1000"_s, u"boom"_s,
                                 u"speencrash@Иван"_s, u"time@Среда@7@30"_s, u"actionmessage@Иван@бах"_s, u"kash"_s,
                                 u"rename@Иван2"_s, u"pluha"_s, u"givelevel@5"_s, u"kolplayerinbase@3"_s,
                                 u"nalilbuhla"_s})
            l << sw::cp1251::encode(t);
        return l;
    }();
    return s;
}

// One damaged line: a seed with a few random edits, or random bytes.
QByteArray damaged(QRandomGenerator& rng, const QList<QByteArray>& seeds) {
    static const char kSpecial[] = {'@', '#', '$', '\r', '\0', '-', '.', ' ', '9', '0', '\x98', '\xff', '\x7f'};
    if (rng.bounded(10) == 0) {
        QByteArray random(static_cast<qsizetype>(rng.bounded(64)), '\0');
        for (char& b : random) b = static_cast<char>(rng.bounded(256));
        random.replace('\n', '@');
        return random;
    }
    QByteArray line = seeds[static_cast<qsizetype>(rng.bounded(seeds.size()))];
    const int edits = 1 + static_cast<int>(rng.bounded(4));
    for (int e = 0; e < edits; ++e) {
        const auto at = line.isEmpty() ? 0 : static_cast<qsizetype>(rng.bounded(line.size()));
        const char special = kSpecial[rng.bounded(static_cast<quint32>(sizeof kSpecial))];
        switch (rng.bounded(7)) {
            case 0: if (!line.isEmpty()) line[at] = static_cast<char>(rng.bounded(256)); break;
            case 1: line.insert(at, special); break;
            case 2: line.remove(at, 1 + static_cast<qsizetype>(rng.bounded(4))); break;
            case 3: line.truncate(at); break;
            case 4: line += '@' + line.mid(at); break;  // a field more, or a message's worth
            case 5: line.insert(at, QByteArray(static_cast<qsizetype>(rng.bounded(400)), 'x')); break;
            case 6: if (!line.isEmpty()) line[0] = static_cast<char>(line[0] ^ 0x20); break;  // keyword's case
        }
    }
    line.replace('\n', '@');
    return line;
}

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

// The fixed seeds of every run, or fresh ones for SW_FUZZ_SECONDS.
void forEachSeed(const std::function<void(quint32 seed)>& run) {
    const int seconds = qEnvironmentVariableIntValue("SW_FUZZ_SECONDS");
    if (seconds <= 0) {
        for (quint32 seed = 1; seed <= 12; ++seed) run(seed);
        return;
    }
    QElapsedTimer t;
    t.start();
    quint32 runs = 0;
    while (t.elapsed() < seconds * 1000LL && !::testing::Test::HasFatalFailure()) {
        run(QRandomGenerator::global()->generate());
        ++runs;
    }
    std::printf("fuzz: %u seeds in %d s\n", runs, seconds);
}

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
