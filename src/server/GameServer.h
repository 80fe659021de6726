#pragma once
// The game server on its sockets: a QTcpServer on the one thread, each connection's bytes
// handed to the Relay, and the Relay's writes and closes carried out. Every message is written
// whole and flushed at once, with low delay set on the socket. A socket may report its end from
// inside a write; the relay takes it in once the message it is handling is done.
//
// A stop closes every connection from the server's side, so each player's game sees its
// connection end, and then says `stopped`.
//
// The server accepts its connections itself, on a notifier of the listening socket: Qt's own
// accept keeps the first error its socket engine met (the "try again" of an emptied queue) and
// reports every later one as that, so a process out of descriptors would try again and again
// at once. Here an accept that fails for want of resources stops accepting until a connection
// of the process closes (or, failing that, after a while), and the program says so once for the
// whole shortage (DescriptorShortage). Who comes meanwhile waits in the listening queue, which
// is as long as the system allows, and is taken the moment a descriptor is freed.
//
// A seat is a socket: a connection counts against the cap from its accept until its socket has
// closed, also while it closes after the relay forgot it, and one that is refused is closed
// before the next is accepted.
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <memory>

#include "server/Relay.h"

class QTcpSocket;

namespace sw::server {

// Whether the servers of one process are out of descriptors (or of the memory for a connection),
// over all of them, since the descriptors are the process's: said when the first server cannot
// accept, and said again only when the last of them that could not has accepted (or found its
// queue empty with a descriptor to spare).
class DescriptorShortage {
public:
    void setLog(std::function<void(const QString&)> log) { log_ = std::move(log); }
    // A server cannot accept for want of `error` (the failed accept's error number).
    void began(int error);
    // It can again: `say`, unless it only stopped listening.
    void ended(bool say = true);

private:
    int servers_ = 0;  // that cannot accept
    std::function<void(const QString&)> log_;
};

class GameServer : public QObject {
    Q_OBJECT
public:
    // `shares` counts the connections of each address together with other servers (see
    // Relay), `shortage` the servers that cannot accept; without them this server counts its
    // own and says its shortage in its own log.
    explicit GameServer(Limits limits = {}, std::shared_ptr<AddressShares> shares = nullptr,
                        std::shared_ptr<DescriptorShortage> shortage = nullptr, QObject* parent = nullptr);
    ~GameServer() override;

    // Port 0 takes any free port (port() tells which).
    bool listen(const QHostAddress& address, quint16 port);
    void stopListening() { closeListening(); }
    quint16 port() const { return server_.serverPort(); }
    QString errorString() const { return server_.errorString(); }
    void setLog(std::function<void(const QString&)> log) { log_ = std::move(log); }
    // The clock the relay counts its time by, in ms (duels, the time to identify, the budgets);
    // tests set one of their own.
    void setMonotonicClock(std::function<std::int64_t()> ms) { monotonic_ = std::move(ms); }
    // The wall clock the game time and the tournaments' hours are told by; tests set one.
    void setWallClock(std::function<QDateTime()> now) { wall_ = std::move(now); }

    // Listens no more and ends every connection: what was written to it goes out, then the
    // server's side closes, and the game on the other side sees the end. The relay hears of
    // none of it (the server is going). `stopped` once every peer has closed its side too, or
    // after a grace at most.
    void stop();
    bool stopping() const { return stopping_; }

    Relay& relay() { return *relay_; }
    const Relay& relay() const { return *relay_; }

    // Tries accepting again after it stopped for want of descriptors (nothing when it did not).
    void acceptAgain();

signals:
    void stopped();
    // A connection's socket is gone and its descriptor free again: a server of this process
    // that stopped accepting for want of one may accept again.
    void descriptorFreed();

private:
    void acceptPending();
    // Stops accepting until acceptAgain; `reason` is the failed accept's error number.
    void pauseAccepting(int reason);
    // An accept found the queue empty, so a descriptor was free: the shortage is over here.
    void resumeAccepting();
    void closeListening();
    // The socket of an accepted descriptor joins the relay, or is closed at once when there is
    // no seat for it.
    void take(int descriptor);
    void readFrom(ConnectionId id);
    void write(ConnectionId id, const QByteArray& bytes);
    void closeLater(ConnectionId id, bool discard);
    void ended(ConnectionId id);
    // While stopping: the server's side of the connection is closed once all is written.
    void endWriting(ConnectionId id);
    void closedWhileStopping(ConnectionId id);
    void finishStop();

    QTcpServer server_;
    std::unique_ptr<QSocketNotifier> accepting_;  // reads the listening socket while it listens
    QTimer acceptRetry_;  // accepts again after a while when no connection closes
    bool paused_ = false;  // the last accept failed for want of resources
    bool retryQueued_ = false;
    std::shared_ptr<DescriptorShortage> shortage_;
    QTimer tick_;
    QElapsedTimer clock_;
    Limits limits_;
    QHash<ConnectionId, QTcpSocket*> sockets_;
    QSet<ConnectionId> overflowing_;  // closing for not reading: nothing more is written
    ConnectionId next_ = 1;
    std::function<void(const QString&)> log_;
    std::function<std::int64_t()> monotonic_;
    std::function<QDateTime()> wall_;
    bool stopping_ = false;
    bool stopped_ = false;
    QSet<ConnectionId> halfClosed_;  // while stopping: the server's side is closed
    std::unique_ptr<Relay> relay_;
};

}  // namespace sw::server
