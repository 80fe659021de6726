// Online play: how fast presence and chat messages are read and applied, and how long the game
// server takes to relay a chat line among 200 connected players on loopback.
//
// - BM_ClientReadAndApply: a server message framed, checked by the protocol's rules and
//   applied to a people list and a seven-line console (the presence and chat changes), beside
//   BM_ClientSplitOnly, the bare split at "@" with no check; and judged against 1/50 000 s,
//   the budget of a message at 50 000 messages a second.
// - BM_ServerHandle: the server's rules for one client message (read, checked, relayed to the
//   room's other players as bytes), beside the same baseline.
// - BM_RelayRoomOf200: the game server program on 127.0.0.1 with 200 players in one room; each
//   round ten of them say a line at once and every other player must receive all ten. The
//   time of a round is the median delay from sending to receiving; p50_ms and p99_ms are
//   over every delivery of the run. Baseline BM_RelayPrivateIdle: one private line between
//   two of the same players while the room is quiet.
// - BM_PresenceArrivals and BM_PresenceComeAndGo: 100 000 presence messages handed to the
//   game's dispatcher as the client hands them on (cut as its socket reads them, each read one
//   burst): a hostile burst of arrivals of new names, and players coming and going with 400 in
//   the room; beside BM_PresenceReadOnly, the same arrivals cut and checked but not applied, and
//   against one second.
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "fishing/SceneChange.h"
#include "online/MdTCP.h"
#include "online/Protocol.h"
#include "platform/TextCodec.h"
#include "server/Relay.h"
#include "state/GameState.h"

namespace {

using sw::proto::Message;

// A mix of what a busy location sends: players come and go, talk, boast and break rods.
QList<QByteArray> clientStream() {
    QList<QByteArray> lines;
    for (int i = 0; i < 200; ++i) {
        const QString who = QStringLiteral("Рыбак%1").arg(i % 40);
        const QList<Message> some = {
            {QStringLiteral("newplayerinloc"), {who}},
            {QStringLiteral("publicmessage"), {who, QStringLiteral("Клюёт у коряги, бросайте ближе к кувшинкам")}},
            {QStringLiteral("actionmessage"), {who, who + QStringLiteral(" хвастается рыбой: Лещ 1,25 кг")}},
            {QStringLiteral("privatemessage"), {QStringLiteral("Есть мотыль?"), who}},
            {QStringLiteral("speencrash"), {who}},
            {QStringLiteral("outplayerinloc"), {who}},
        };
        for (const Message& m : some) lines << *sw::proto::encode(sw::proto::ToClient, m);
    }
    return lines;
}

// The client's presence and chat state, as the dispatcher changes it.
struct ClientState {
    QStringList people;
    std::array<QString, 7> console;
    int head = 0;
    void print(const QString& line) {
        head = (head + 6) % 7;
        console[static_cast<std::size_t>(head)] = line;
    }
    void apply(const Message& m) {
        if (m.keyword == u"newplayerinloc") {
            if (!people.contains(m.fields[0])) people << m.fields[0];
        } else if (m.keyword == u"outplayerinloc") {
            people.removeAll(m.fields[0]);
        } else if (m.keyword == u"publicmessage") {
            print(m.fields[0] + QStringLiteral(": ") + m.fields[1]);
        } else if (m.keyword == u"privatemessage") {
            print(m.fields[1] + QStringLiteral(": ") + m.fields[0]);
        } else if (m.keyword == u"actionmessage") {
            print(m.fields[1]);
        } else if (m.keyword == u"speencrash") {
            print(m.fields[0] + QStringLiteral(" сломал спиннинг"));
        }
    }
};

void BM_ClientReadAndApply(benchmark::State& state) {
    const QList<QByteArray> lines = clientStream();
    ClientState client;
    sw::proto::FrameReader reader;
    qsizetype i = 0;
    for (auto _ : state) {
        reader.append(lines[i]);
        while (auto line = reader.next())
            if (auto m = sw::proto::parse(sw::proto::ToClient, *line).message) client.apply(*m);
        i = (i + 1) % lines.size();
    }
    benchmark::DoNotOptimize(client.people.size());
    state.SetItemsProcessed(state.iterations());
}

void BM_ClientSplitOnly(benchmark::State& state) {
    const QList<QByteArray> lines = clientStream();
    qsizetype i = 0, n = 0;
    for (auto _ : state) {
        const QStringList parts = sw::cp1251::decode(lines[i].chopped(1)).split(u'@');
        n += parts.size();
        i = (i + 1) % lines.size();
    }
    benchmark::DoNotOptimize(n);
    state.SetItemsProcessed(state.iterations());
}

void BM_ServerHandle(benchmark::State& state) {
    using namespace sw::server;
    qint64 bytesOut = 0;
    Relay::Hooks h;
    h.write = [&](ConnectionId, const QByteArray& b) { bytesOut += b.size(); };
    h.close = [](ConnectionId) {};
    h.monotonicMs = [] { return std::int64_t{0}; };
    h.now = [] { return QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC); };
    Limits limits;
    limits.messageBurst = 1e15;
    limits.byteBurst = 1e15;
    Relay relay(h, limits);
    auto say = [&](ConnectionId id, const QString& line) { relay.receive(id, sw::cp1251::encode(line + u'\n')); };
    // Eight players at one location, two more in the bar.
    for (ConnectionId id = 1; id <= 10; ++id) {
        relay.accept(id);
        say(id, QStringLiteral("identification@Рыбак%1@Озеро@5@1.5.8.1@").arg(id));
        say(id, QStringLiteral("location@Озеро@%1").arg(id <= 8 ? 3 : 555));
    }
    QList<QByteArray> lines;
    for (const QString& t : {QStringLiteral("publicmessage@Озеро@3@Клюёт у коряги, бросайте ближе к кувшинкам"),
                             QStringLiteral("actionmessage@Озеро@3@Рыбак1 хвастается рыбой: Лещ 1,25 кг"),
                             QStringLiteral("privatemessage@Рыбак9@Есть мотыль?"), QStringLiteral("outlocation@Озеро@3"),
                             QStringLiteral("location@Озеро@3"), QStringLiteral("speencrash@Озеро@3")})
        lines << sw::cp1251::encode(t + u'\n');
    qsizetype i = 0;
    for (auto _ : state) {
        relay.receive(1 + static_cast<ConnectionId>(i % 8), lines[i % lines.size()]);
        ++i;
    }
    benchmark::DoNotOptimize(bytesOut);
    state.SetItemsProcessed(state.iterations());
}

// 100 000 presence messages as the server frames them.
constexpr int kPresenceMessages = 100'000;
constexpr int kPresentAtOnce = 400;

QByteArray presenceArrivals() {
    QByteArray bytes;
    for (int i = 0; i < kPresenceMessages; ++i)
        bytes += *sw::proto::encode(sw::proto::ToClient, {QStringLiteral("newplayerinloc"), {QStringLiteral("Рыбак%1").arg(i)}});
    return bytes;
}

QByteArray presenceComeAndGo() {
    QByteArray bytes;
    const int arrivals = (kPresenceMessages + kPresentAtOnce) / 2;
    for (int i = 0; i < arrivals; ++i) {
        bytes += *sw::proto::encode(sw::proto::ToClient, {QStringLiteral("newplayerinloc"), {QStringLiteral("Рыбак%1").arg(i)}});
        if (i >= kPresentAtOnce)
            bytes += *sw::proto::encode(sw::proto::ToClient,
                                        {QStringLiteral("outplayerinloc"), {QStringLiteral("Рыбак%1").arg(i - kPresentAtOnce)}});
    }
    return bytes;
}

// What the client's socket hands on at one read.
constexpr qsizetype kClientRead = 64 * 1024;

// The bytes read by the client as its socket gives them: each read one burst (one redraw).
void clientReads(const QByteArray& bytes, bool apply) {
    sw::proto::FrameReader reader;
    for (qsizetype at = 0; at < bytes.size(); at += kClientRead) {
        reader.append(QByteArrayView(bytes).sliced(at, std::min(kClientRead, bytes.size() - at)));
        const SceneLogic::SceneChange scene;
        const MdTCP::Batch presence;
        while (auto line = reader.next()) {
            if (apply)
                MdTCP::HandleLine(*line);
            else
                benchmark::DoNotOptimize(sw::proto::parse(sw::proto::ToClient, *line));
        }
    }
}

void presenceBurst(benchmark::State& state, const QByteArray& bytes, bool apply) {
    sw::resetGameState();
    auto& config = sw::configState();
    auto& player = sw::playerState();
    auto& sceneModel = sw::sceneModel();
    auto& online = sw::onlineState();
    config.Texts.resize(163);  // the people list's header, text 162
    config.Texts[162] = QStringLiteral("Рыбаки рядом");
    player.AtLocation = true;
    for (auto _ : state) {
        MdTCP::HandleLine("listplayers");  // an empty room to start with
        clientReads(bytes, apply);
    }
    benchmark::DoNotOptimize(sceneModel.LocationPeople.size());
    state.counters["listed"] = static_cast<double>(online.LocationPlayers.size());
    state.SetItemsProcessed(state.iterations() * kPresenceMessages);
}

void BM_PresenceArrivals(benchmark::State& state) { presenceBurst(state, presenceArrivals(), true); }
void BM_PresenceComeAndGo(benchmark::State& state) { presenceBurst(state, presenceComeAndGo(), true); }
void BM_PresenceReadOnly(benchmark::State& state) { presenceBurst(state, presenceArrivals(), false); }

// The server program and 200 players connected to it, made once for the whole run.
class Loopback {
public:
    static constexpr int kPlayers = 200;
    static constexpr int kSpeakersPerRound = 10;

    static Loopback& get() {
        static Loopback* one = [] {
            auto* l = new Loopback;
            qAddPostRoutine([] { delete instance(); });
            instance() = l;
            return l;
        }();
        return *one;
    }

    // One round: speakers say a line at once; the delays of every delivery, in seconds.
    std::vector<double> roomRound() {
        std::vector<double> delays;
        expected_ = 0;
        for (int k = 0; k < kSpeakersPerRound; ++k) {
            const int who = next_++ % kPlayers;
            send(who, QStringLiteral("publicmessage@Бенч@1@t%1").arg(clock_.nsecsElapsed()));
            expected_ += kPlayers - 1;
        }
        wait(delays);
        return delays;
    }

    std::vector<double> privateLine() {
        std::vector<double> delays;
        const int from = next_++ % kPlayers;
        send(from, QStringLiteral("privatemessage@Рыбак%1@t%2").arg((from + 1) % kPlayers).arg(clock_.nsecsElapsed()));
        expected_ = 1;
        wait(delays);
        return delays;
    }

private:
    static Loopback*& instance() {
        static Loopback* p = nullptr;
        return p;
    }

    struct Player {
        std::unique_ptr<QTcpSocket> socket;
        sw::proto::FrameReader reader;
    };

    Loopback() {
        clock_.start();
        server_.start(QStringLiteral(SW_GAME_DIR "/stillwater-server"),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--address"), QStringLiteral("127.0.0.1"),
                       // Every player comes from this one address.
                       QStringLiteral("--per-address"), QString::number(kPlayers)});
        if (!server_.waitForStarted(10000) || !server_.waitForReadyRead(10000)) qFatal("the server program does not start");
        const auto port = QRegularExpression(QStringLiteral("(\\d+)\\s*$")).match(QString::fromUtf8(server_.readLine()));
        if (!port.hasMatch()) qFatal("the server program does not tell its port");
        players_.resize(kPlayers);
        for (int i = 0; i < kPlayers; ++i) {
            Player& p = players_[static_cast<std::size_t>(i)];
            p.socket = std::make_unique<QTcpSocket>();
            p.socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(p.socket.get(), &QTcpSocket::readyRead, p.socket.get(), [this, i] { read(i); });
            p.socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port.captured(1).toUInt()));
            if (!p.socket->waitForConnected(10000)) qFatal("a player cannot connect");
            send(i, QStringLiteral("identification@Рыбак%1@Бенч@5@1.5.8.1@").arg(i));
            send(i, QStringLiteral("location@Бенч@1"));
        }
        // Every player has his list, and the others' arrivals have come.
        lists_ = 0;
        QElapsedTimer t;
        t.start();
        while (lists_ < kPlayers && t.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (lists_ < kPlayers) qFatal("the players do not all get into the room");
    }
    ~Loopback() {
        players_.clear();
        server_.kill();
        server_.waitForFinished(5000);
    }

    void send(int who, const QString& line) {
        QTcpSocket& s = *players_[static_cast<std::size_t>(who)].socket;
        s.write(sw::cp1251::encode(line + u'\n'));
        s.flush();
    }

    void read(int who) {
        Player& p = players_[static_cast<std::size_t>(who)];
        p.reader.append(p.socket->readAll());
        while (auto line = p.reader.next()) {
            const auto m = sw::proto::parse(sw::proto::ToClient, *line).message;
            if (!m) continue;
            if (m->keyword == u"listplayers") ++lists_;
            const bool chat = m->keyword == u"publicmessage" || m->keyword == u"privatemessage";
            const QString text = m->keyword == u"publicmessage" ? m->field(2) : m->field(1);
            if (!chat || !text.startsWith(u't') || !sink_) continue;
            sink_->push_back(static_cast<double>(clock_.nsecsElapsed() - text.mid(1).toLongLong()) * 1e-9);
        }
    }

    void wait(std::vector<double>& delays) {
        sink_ = &delays;
        QElapsedTimer t;
        t.start();
        while (delays.size() < expected_ && t.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        sink_ = nullptr;
        if (delays.size() < expected_) qFatal("the server lost messages");
    }

    QProcess server_;
    QElapsedTimer clock_;
    std::vector<Player> players_;
    int lists_ = 0;
    int next_ = 0;
    std::size_t expected_ = 0;
    std::vector<double>* sink_ = nullptr;
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

void runDelays(benchmark::State& state, std::vector<double> (Loopback::*round)()) {
    Loopback& net = Loopback::get();
    std::vector<double> all;
    for (auto _ : state) {
        const std::vector<double> d = (net.*round)();
        state.SetIterationTime(percentile(d, 0.5));
        all.insert(all.end(), d.begin(), d.end());
    }
    state.counters["p50_ms"] = percentile(all, 0.5) * 1e3;
    state.counters["p99_ms"] = percentile(all, 0.99) * 1e3;
    state.counters["deliveries"] = static_cast<double>(all.size());
}

void BM_RelayRoomOf200(benchmark::State& state) { runDelays(state, &Loopback::roomRound); }
void BM_RelayPrivateIdle(benchmark::State& state) { runDelays(state, &Loopback::privateLine); }

}  // namespace

BENCHMARK(BM_ClientReadAndApply);
BENCHMARK(BM_ClientSplitOnly);
BENCHMARK(BM_ServerHandle);
BENCHMARK(BM_PresenceArrivals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresenceComeAndGo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresenceReadOnly)->Unit(benchmark::kMillisecond);
// Each speaker talks once in twenty rounds: well within what the server lets one player send.
BENCHMARK(BM_RelayRoomOf200)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelayPrivateIdle)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
[[maybe_unused]] const bool kClientVsSplit =
    bench::compare("BM_ClientReadAndApply", "BM_ClientSplitOnly", "read, check and apply vs bare split");
[[maybe_unused]] const bool kClientBudget =
    bench::compareToPeriod("BM_ClientReadAndApply", 1.0 / 50000, "client message vs 50 000 a second");
[[maybe_unused]] const bool kServerVsSplit =
    bench::compare("BM_ServerHandle", "BM_ClientSplitOnly", "server handling vs bare split");
[[maybe_unused]] const bool kArrivalsVsRead =
    bench::compare("BM_PresenceArrivals", "BM_PresenceReadOnly", "100 000 arrivals applied vs only read");
[[maybe_unused]] const bool kComeAndGoVsRead =
    bench::compare("BM_PresenceComeAndGo", "BM_PresenceReadOnly", "100 000 comings and goings applied vs only read");
[[maybe_unused]] const bool kArrivalsBudget =
    bench::compareToPeriod("BM_PresenceArrivals", 1.0, "100 000 arrivals vs one second");
[[maybe_unused]] const bool kComeAndGoBudget =
    bench::compareToPeriod("BM_PresenceComeAndGo", 1.0, "100 000 comings and goings vs one second");
[[maybe_unused]] const bool kRoomVsPrivate =
    bench::compare("BM_RelayRoomOf200", "BM_RelayPrivateIdle", "room of 200 vs one idle private line");

int main(int argc, char** argv) { return bench::runBenchmarks<QCoreApplication>(argc, argv); }
