/*
 * Gives tests a game server on the loopback interface whose clocks they control, a relay they can
 * drive without sockets, and a raw client that speaks the protocol over a real socket. The raw
 * client's socket feeds `read`, which frames and parses lines into `inbox` or `refused`. The
 * waiting calls (`next`, `waitFor`, `drain`, `sync`, `identify`) run the event loop until the
 * inbox holds what they look for. `connectTheGame` instead drives the game's own online code
 * against a `LocalServer`.
 */
#include "support/ServerFixture.h"

#include <QTest>
#include <stdexcept>
#include <sys/socket.h>

#include "online/OnlineClient.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"

namespace sw::test {

std::unique_ptr<server::Relay> handDrivenRelay(std::function<void(server::ConnectionId, const QByteArray&)> write,
                                               server::Limits limits) {
    server::Relay::Hooks h;
    h.write = std::move(write);
    h.close = [](server::ConnectionId) {};
    h.monotonicMs = [] { return std::int64_t{0}; };
    // The wall clock always returns one fixed instant, so game time cannot move under a
    // hand-driven test.
    h.now = [] { return QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC); };
    // Both burst budgets are raised to 1e12 whatever the caller passed, so no test traffic is ever
    // throttled; the other limits stay as given.
    limits.messageBurst = 1e12;
    limits.byteBurst = 1e12;
    return std::make_unique<server::Relay>(std::move(h), limits);
}

LocalServer::LocalServer(server::Limits limits) : server_(std::make_unique<server::GameServer>(limits)) {
    real_.start();
    // The server's monotonic time is real elapsed time plus `ahead_`, so `advanceClock` can jump
    // it forward without sleeping.
    server_->setMonotonicClock([this] { return real_.elapsed() + ahead_; });
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Rounds the current second down to a multiple of 15: for example, 1000 becomes 990.
    setWallClock(QDateTime::fromSecsSinceEpoch(now - now % 15, Qt::UTC));
    if (!server_->listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the test server cannot listen: " + server_->errorString().toStdString());
}

void LocalServer::advanceClock(std::int64_t ms) {
    ahead_ += ms;
    // The tick runs right after the jump, so anything that fell due within the skipped time is
    // handled before this returns.
    relay().tick();
}

void LocalServer::setWallClock(const QDateTime& at) { server_->setWallClock([at] { return at; }); }

bool connectTheGame(LocalServer& server) {
    auto& player = sw::playerState();
    Online::OpenEntry();
    sw::onlineState().ServerPort = server.port();
    // Cleared first so that a non-empty name after `Connect` can only come from this connection's
    // answer, not from an earlier one.
    player.WeekDayName.clear();
    Online::Connect();
    return QTest::qWaitFor([&] { return player.IsOnline && !player.WeekDayName.isEmpty(); }, 5000);
}

RawClient::RawClient(quint16 port, const QHostAddress& from) {
    QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] { read(); });
    if (from != QHostAddress::LocalHost && !socket_.bind(from, 0))
        throw std::runtime_error("a raw client cannot take its address: " + socket_.errorString().toStdString());
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket_.connectToHost(QHostAddress::LocalHost, port);
    (void)QTest::qWaitFor([this] { return socket_.state() == QAbstractSocket::ConnectedState; }, 5000);
}

RawClient::~RawClient() {
    // Disconnects every signal of the socket first, so `read` cannot run on a half-destroyed
    // client while the socket aborts.
    socket_.disconnect();
    socket_.abort();
}

bool RawClient::connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }

void RawClient::read() {
    reader_.append(socket_.readAll());
    while (auto line = reader_.next()) {
        proto::Parsed p = proto::parse(proto::ToClient, *line);
        if (p.message) {
            if (p.message->keyword == u"root") greeted_ = true;
            // Sets `greeted_` on "root" as well as queuing the message, so `identify` can tell
            // that the greeting came even after another call has taken it out of the inbox.
            inbox << *p.message;
        }
        else
            refused << *line;
    }
}

bool RawClient::send(const proto::Message& m) {
    const auto bytes = proto::encode(proto::ToServer, m);
    if (!bytes) return false;
    sendRaw(*bytes);
    return true;
}

void RawClient::sendRaw(const QByteArray& bytes) {
    socket_.write(bytes);
    socket_.flush();
}

std::optional<proto::Message> RawClient::next(int timeoutMs) {
    (void)QTest::qWaitFor([this] { return !inbox.isEmpty(); }, timeoutMs);
    if (inbox.isEmpty()) return std::nullopt;
    return inbox.takeFirst();
}

std::optional<proto::Message> RawClient::waitFor(const QString& keyword, int timeoutMs) {
    std::optional<proto::Message> found;
    (void)QTest::qWaitFor(
        [&] {
            // Every message taken before the match is dropped, and on a timeout the whole inbox
            // has been consumed.
            while (!inbox.isEmpty()) {
                proto::Message m = inbox.takeFirst();
                if (m.keyword == keyword) {
                    found = std::move(m);
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

QList<proto::Message> RawClient::drain(int ms) {
    // Always waits the full time, then hands over the inbox and leaves it empty.
    QTest::qWait(ms);
    QList<proto::Message> all;
    all.swap(inbox);
    return all;
}

bool RawClient::sync(int timeoutMs) {
    if (!send({QStringLiteral("givetime"), {QStringLiteral("me")}})) return false;
    // Only messages that arrive after this point count, so an older "time" already in the inbox
    // does not end the wait.
    const qsizetype before = inbox.size();
    auto answered = [&] {
        for (qsizetype i = before; i < inbox.size(); ++i)
            if (inbox[i].keyword == u"time") return true;
        return false;
    };
    (void)QTest::qWaitFor([&] { return answered() || socket_.state() == QAbstractSocket::UnconnectedState; }, timeoutMs);
    if (!answered()) return false;
    // Removes only the newest "time" after `before`; every other message stays in the inbox in
    // order.
    for (qsizetype i = inbox.size() - 1; i >= before; --i)
        if (inbox[i].keyword == u"time") {
            inbox.removeAt(i);
            break;
        }
    return true;
}

bool RawClient::identify(const QString& name, const QString& base, int level, const QString& password,
                         const QString& version) {
    if (!QTest::qWaitFor([this] { return greeted_; }, 5000)) return false;
    // Removes the greeting only if it is still in the inbox.
    for (qsizetype i = 0; i < inbox.size(); ++i)
        if (inbox[i].keyword == u"root") {
            inbox.removeAt(i);
            break;
        }
    identifiedTime.reset();
    const qsizetype before = inbox.size();
    // The wire order of the fields is name, base, level, version, password, which differs from the
    // order of this method's parameters.
    send({QStringLiteral("identification"), {name, base, QString::number(level), version, password}});
    auto timeAt = [&]() -> qsizetype {
        for (qsizetype i = before; i < inbox.size(); ++i)
            if (inbox[i].keyword == u"time") return i;
        return -1;
    };
    (void)QTest::qWaitFor([&] { return timeAt() >= 0 || socket_.state() == QAbstractSocket::UnconnectedState; }, 5000);
    const qsizetype at = timeAt();
    if (at < 0) return false;
    identifiedTime = inbox.takeAt(at);
    return true;
}

void RawClient::reset() {
    // Linger on with a zero timeout makes the close abort the connection with a reset instead of a
    // graceful shutdown.
    const linger hard{1, 0};
    if (::setsockopt(static_cast<int>(socket_.socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard) != 0)
        throw std::runtime_error("a raw client cannot set SO_LINGER");
    socket_.disconnect();
    socket_.abort();
}

bool RawClient::waitClosed(int timeoutMs) {
    return QTest::qWaitFor([this] { return socket_.state() == QAbstractSocket::UnconnectedState; }, timeoutMs);
}

}  // namespace sw::test
