#pragma once
// The game server on its sockets: a QTcpServer on the one thread, each connection's bytes
// handed to the Relay, and the Relay's writes and closes carried out. Every message is written
// whole and flushed at once, with low delay set on the socket. A socket may report its end from
// inside a write; the relay takes it in once the message it is handling is done.
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <memory>

#include "server/Relay.h"

class QTcpSocket;

namespace sw::server {

class GameServer : public QObject {
    Q_OBJECT
public:
    explicit GameServer(Limits limits = {}, QObject* parent = nullptr);
    ~GameServer() override;

    // Port 0 takes any free port (port() tells which).
    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return server_.serverPort(); }
    QString errorString() const { return server_.errorString(); }
    void setLog(std::function<void(const QString&)> log) { log_ = std::move(log); }
    // The clock the relay counts its time by, in ms (duels, the time to identify, the budgets);
    // tests set one of their own.
    void setMonotonicClock(std::function<std::int64_t()> ms) { monotonic_ = std::move(ms); }

    Relay& relay() { return *relay_; }
    const Relay& relay() const { return *relay_; }

private:
    void acceptPending();
    void readFrom(ConnectionId id);
    void write(ConnectionId id, const QByteArray& bytes);
    void closeLater(ConnectionId id, bool discard);
    void ended(ConnectionId id);

    QTcpServer server_;
    QTimer tick_;
    QElapsedTimer clock_;
    Limits limits_;
    QHash<ConnectionId, QTcpSocket*> sockets_;
    QSet<ConnectionId> overflowing_;  // closing for not reading: nothing more is written
    ConnectionId next_ = 1;
    std::function<void(const QString&)> log_;
    std::function<std::int64_t()> monotonic_;
    std::unique_ptr<Relay> relay_;
};

}  // namespace sw::server
