#pragma once
// The game server for tests: one in this process on 127.0.0.1 at a free port, raw protocol
// clients (a socket speaking sw::proto) that talk to it, and the game itself going online to
// it.
//
//     sw::test::LocalServer server;
//     sw::test::RawClient ivan(server.port());
//     ivan.identify(u"Иван"_s);
//     ivan.send({u"location"_s, {u"Озеро"_s, u"3"_s}});
//     auto list = ivan.waitFor(u"listplayers"_s);
#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "online/Protocol.h"
#include "server/GameServer.h"

namespace sw::test {

// A relay driven by hand, without sockets: every write goes to `write`, the clocks stand still
// (the game time at a fixed moment) and the budgets are beyond any test's reach.
std::unique_ptr<server::Relay> handDrivenRelay(std::function<void(server::ConnectionId, const QByteArray&)> write,
                                               server::Limits limits = {});

// Its clock (the relay's monotonic time) is the real one plus what the test moved it on by.
// Its wall clock stands at the start of the step under way when it was made, until the test
// sets it: the game time then stays where the test puts it, and no "time" that the server
// owes a player at its next step comes in the middle of a test.
class LocalServer {
public:
    explicit LocalServer(server::Limits limits = {});
    quint16 port() const { return server_->port(); }
    server::GameServer& server() { return *server_; }
    server::Relay& relay() { return server_->relay(); }
    // Moves the server's clock on and lets it look at what is due (its once-a-second tick).
    void advanceClock(std::int64_t ms);
    // From now on the server's wall clock (the game time, the tournaments' hours) stands at
    // `at`, until set again.
    void setWallClock(const QDateTime& at);

private:
    std::unique_ptr<server::GameServer> server_;
    QElapsedTimer real_;
    std::int64_t ahead_ = 0;
};

// The game goes online to the server through the connection form's steps; true once the
// server holds the player and the game has taken the time the server answers the
// identification with, so nothing of the greeting is still on its way.
bool connectTheGame(LocalServer& server);

class RawClient {
public:
    // Connects to 127.0.0.1 at the port from the address `from` (another 127.0.0.x stands for
    // another machine) and waits (up to 5 s) until the connection is open.
    explicit RawClient(quint16 port, const QHostAddress& from = QHostAddress::LocalHost);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const;
    // Writes a message built by the client's rules; false when they refuse it.
    bool send(const proto::Message& m);
    void sendRaw(const QByteArray& bytes);

    // The next message received (in order), waiting up to timeoutMs.
    std::optional<proto::Message> next(int timeoutMs = 5000);
    // The first message with the keyword, dropping those before it.
    std::optional<proto::Message> waitFor(const QString& keyword, int timeoutMs = 5000);
    // Everything that arrives within ms.
    QList<proto::Message> drain(int ms = 200);
    // Asks for the time and waits for the answer: what the server got before it is handled,
    // and what it wrote before it is in the inbox. False when no answer came (not identified,
    // or closed).
    bool sync(int timeoutMs = 5000);
    // Waits for "root" (when it has not come yet; it leaves the inbox), then identifies and
    // waits for the time the server answers with (it leaves the inbox for `identifiedTime`);
    // true when it came, so the server kept the connection open.
    bool identify(const QString& name, const QString& base = QStringLiteral("Озеро"), int level = 1,
                  const QString& password = QString(), const QString& version = QString::fromUtf16(proto::kGameVersionText));
    // Waits until the server closes the connection.
    bool waitClosed(int timeoutMs = 5000);
    // Resets the connection at once (SO_LINGER 0): the server's next write to it fails.
    void reset();

    QList<proto::Message> inbox;  // received, not yet taken
    QList<QByteArray> refused;    // lines the client's rules refused (should stay empty)
    std::optional<proto::Message> identifiedTime;  // the server's answer to the identification

private:
    void read();
    QTcpSocket socket_;
    bool greeted_ = false;
    proto::FrameReader reader_;
};

// A message as the server tests write one: its keyword and its fields.
inline proto::Message msg(const QString& keyword, QStringList fields = {}) { return {keyword, std::move(fields)}; }

// The base the server tests' anglers meet at.
inline const QString kLake = QStringLiteral("Озеро");

}  // namespace sw::test
