#include "server/GameServer.h"

#include <QTcpSocket>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/Log.h"

namespace sw::server {

namespace {
// What is read from one socket at a time, and what Qt may hold for it unread: a sender that
// outruns the server waits in its own socket rather than in the server's memory.
constexpr qint64 kReadChunk = 64 * 1024;
constexpr int kClosingGraceMs = 5000;
// How long a stop waits for the players' games to close their side.
constexpr int kStopGraceMs = 3000;
// How long accepting stays stopped for want of descriptors when no connection of the process
// closes meanwhile: they may be freed elsewhere (another program, the system's own table).
constexpr int kAcceptRetryMs = 10'000;

// The errors of a connection that failed before it was accepted (Linux passes the network's
// errors on through accept): that one is lost, the next may be taken.
bool lostBeforeAccept(int error) {
    switch (error) {
    case ECONNABORTED:
    case EPROTO:
    case EPERM:
    case ENETDOWN:
    case ENETUNREACH:
    case ENOPROTOOPT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENONET:
    case EOPNOTSUPP:
        return true;
    default:
        return false;
    }
}
}  // namespace

GameServer::GameServer(Limits limits, std::shared_ptr<AddressShares> shares, QObject* parent)
    : QObject(parent), limits_(limits) {
    clock_.start();
    Relay::Hooks hooks;
    hooks.write = [this](ConnectionId id, const QByteArray& bytes) { write(id, bytes); };
    hooks.close = [this](ConnectionId id) { closeLater(id, false); };
    hooks.monotonicMs = [this] { return monotonic_ ? monotonic_() : clock_.elapsed(); };
    hooks.now = [this] { return wall_ ? wall_() : QDateTime::currentDateTimeUtc(); };
    hooks.log = [this](const QString& line) {
        if (log_) log_(line);
    };
    relay_ = std::make_unique<Relay>(std::move(hooks), limits, std::move(shares));
    acceptRetry_.setSingleShot(true);
    acceptRetry_.setInterval(kAcceptRetryMs);
    connect(&acceptRetry_, &QTimer::timeout, this, &GameServer::acceptAgain);
    connect(this, &GameServer::descriptorFreed, this, &GameServer::acceptAgain);
    connect(&tick_, &QTimer::timeout, this, [this] { relay_->tick(); });
    tick_.start(1000);
}

GameServer::~GameServer() {
    closeListening();
    for (QTcpSocket* s : std::as_const(sockets_)) {
        s->disconnect(this);
        s->abort();
        delete s;
    }
}

bool GameServer::listen(const QHostAddress& address, quint16 port) {
    if (!server_.listen(address, port)) return false;
    // Qt's own accept stays off for good (see the header); the server only listens.
    server_.pauseAccepting();
    accepting_ = std::make_unique<QSocketNotifier>(server_.socketDescriptor(), QSocketNotifier::Read);
    connect(accepting_.get(), &QSocketNotifier::activated, this, &GameServer::acceptPending);
    return true;
}

void GameServer::closeListening() {
    // The notifier goes before the descriptor it watches.
    accepting_.reset();
    acceptRetry_.stop();
    descriptorsShort_ = false;
    server_.close();
}

void GameServer::acceptPending() {
    while (accepting_ && accepting_->isEnabled()) {
        const int descriptor = ::accept4(static_cast<int>(accepting_->socket()), nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor >= 0) {
            take(descriptor);
            continue;
        }
        const int error = errno;
        if (error == EINTR || lostBeforeAccept(error)) continue;
        if (error == EAGAIN || error == EWOULDBLOCK) return shortageOver();
        // Out of descriptors (or of memory): the connection stays queued and the socket stays
        // readable, so trying again before something is freed would only spin.
        return pauseAccepting(error);
    }
}

void GameServer::pauseAccepting(int reason) {
    accepting_->setEnabled(false);
    acceptRetry_.start();
    if (descriptorsShort_) return;  // said already; it lasts until the queue is seen empty
    descriptorsShort_ = true;
    qCWarning(sw::lcServer, "port %u: cannot accept a connection (%s); accepting again when one closes",
              unsigned{port()}, std::strerror(reason));
}

void GameServer::acceptAgain() {
    if (!accepting_ || accepting_->isEnabled()) return;
    acceptRetry_.stop();
    accepting_->setEnabled(true);
    // With nothing queued the notifier stays silent, and the shortage is over all the same. Not
    // tried with an accept: without a free descriptor that fails even when nobody waits.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!descriptorsShort_ || !accepting_ || !accepting_->isEnabled()) return;
            pollfd listening{static_cast<int>(accepting_->socket()), POLLIN, 0};
            const int waiting = ::poll(&listening, 1, 0);
            if (waiting == 0) return shortageOver();  // else the notifier takes it
            // Unknown, then: the next connection taken or refused ends the shortage.
            if (waiting < 0)
                qCWarning(sw::lcServer, "port %u: looking for a waiting connection: %s", unsigned{port()},
                          std::strerror(errno));
        },
        Qt::QueuedConnection);
}

void GameServer::shortageOver() {
    if (!descriptorsShort_) return;
    descriptorsShort_ = false;
    qCInfo(sw::lcServer, "port %u: accepting connections again", unsigned{port()});
}

void GameServer::take(int descriptor) {
    auto* s = new QTcpSocket;
    if (!s->setSocketDescriptor(descriptor)) {
        qCWarning(sw::lcServer, "taking an accepted connection: %s", qPrintable(s->errorString()));
        delete s;
        // Qt closes it itself on some of its failures.
        if (::fcntl(descriptor, F_GETFD) != -1) ::close(descriptor);
        return;
    }
    const ConnectionId id = next_++;
    s->setReadBufferSize(kReadChunk);
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    sockets_.insert(id, s);
    connect(s, &QTcpSocket::readyRead, this, [this, id] { readFrom(id); });
    connect(s, &QTcpSocket::disconnected, this, [this, id] { ended(id); });
    connect(s, &QTcpSocket::errorOccurred, this, [this, id](QAbstractSocket::SocketError) { ended(id); });
    if (!relay_->accept(id, Relay::addressKey(s->peerAddress()))) closeLater(id, true);
}

void GameServer::readFrom(ConnectionId id) {
    QTcpSocket* s = sockets_.value(id);
    while (s && s->bytesAvailable() > 0 && relay_->player(id)) {
        const QByteArray chunk = s->read(kReadChunk);
        if (chunk.isEmpty()) break;
        relay_->receive(id, chunk);
    }
}

void GameServer::write(ConnectionId id, const QByteArray& bytes) {
    QTcpSocket* s = sockets_.value(id);
    if (!s || s->state() != QAbstractSocket::ConnectedState || overflowing_.contains(id)) return;
    s->write(bytes);
    s->flush();
    if (s->bytesToWrite() > limits_.maxUnsentBytes) {
        // It does not read what it is sent: it goes, and its pile with it (the relay hears of
        // it when the socket reports the end, never in the middle of a message).
        overflowing_.insert(id);
        closeLater(id, true);
    }
}

// Never closed at once: the relay may be in the middle of a message, and a close can report
// the end of the connection at once.
void GameServer::closeLater(ConnectionId id, bool discard) {
    QTcpSocket* s = sockets_.value(id);
    if (!s) return;
    QMetaObject::invokeMethod(
        s,
        [this, s, id, discard] {
            if (stopping_) return;  // the stop closes it
            if (!discard) {
                s->disconnectFromHost();
                // A peer that never takes the last words does not hold the socket for ever.
                QTimer::singleShot(kClosingGraceMs, s, [this, s, id] {
                    if (stopping_) return;
                    s->abort();
                    ended(id);
                });
                return;
            }
            s->abort();
            ended(id);
        },
        Qt::QueuedConnection);
}

// Also called from inside a write (a peer that reset the connection): the relay then forgets
// the connection once the message it is handling is done.
void GameServer::ended(ConnectionId id) {
    QTcpSocket* s = sockets_.take(id);
    overflowing_.remove(id);
    relay_->disconnected(id);
    if (!s) return;
    s->disconnect(this);
    // Its descriptor is closed by the time it is destroyed at the latest.
    connect(s, &QObject::destroyed, this, [this] { emit descriptorFreed(); });
    s->deleteLater();
}

}  // namespace sw::server

namespace sw::server {

void GameServer::stop() {
    if (stopping_) return;
    stopping_ = true;
    closeListening();
    tick_.stop();
    const QList<ConnectionId> ids = sockets_.keys();
    for (ConnectionId id : ids) {
        QTcpSocket* s = sockets_.value(id);
        s->disconnect(this);
        // What the game still sends is read and dropped: left unread, it would turn the close
        // into a reset.
        connect(s, &QTcpSocket::readyRead, this, [s] { s->readAll(); });
        connect(s, &QTcpSocket::bytesWritten, this, [this, id] { endWriting(id); });
        connect(s, &QTcpSocket::disconnected, this, [this, id] { closedWhileStopping(id); });
        connect(s, &QTcpSocket::errorOccurred, this, [this, id](QAbstractSocket::SocketError) { closedWhileStopping(id); });
        s->flush();
        endWriting(id);
    }
    QTimer::singleShot(kStopGraceMs, this, [this] {
        const QList<ConnectionId> left = sockets_.keys();
        for (ConnectionId id : left) {
            if (QTcpSocket* s = sockets_.value(id)) s->abort();
            closedWhileStopping(id);
        }
    });
    // Said from the event loop, also when nobody was connected: the caller has returned first.
    QMetaObject::invokeMethod(this, [this] {
        if (sockets_.isEmpty()) finishStop();
    }, Qt::QueuedConnection);
}

void GameServer::endWriting(ConnectionId id) {
    QTcpSocket* s = sockets_.value(id);
    if (!s || halfClosed_.contains(id) || s->bytesToWrite() > 0) return;
    if (s->state() != QAbstractSocket::ConnectedState) return closedWhileStopping(id);
    halfClosed_.insert(id);
    // Only the sending side: the peer reads what is left and then the end, and closes its own
    // side, which ends the socket here.
    if (::shutdown(static_cast<int>(s->socketDescriptor()), SHUT_WR) != 0) {
        qCWarning(sw::lcServer, "closing a connection at the stop: %s", std::strerror(errno));
        s->abort();
        closedWhileStopping(id);
    }
}

void GameServer::closedWhileStopping(ConnectionId id) {
    halfClosed_.remove(id);
    QTcpSocket* s = sockets_.take(id);
    if (s) {
        s->disconnect(this);
        s->deleteLater();
    }
    if (sockets_.isEmpty()) finishStop();
}

void GameServer::finishStop() {
    if (stopped_) return;
    stopped_ = true;
    emit stopped();
}

}  // namespace sw::server
