#include "server/GameServer.h"

#include <QTcpSocket>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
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
// The listening queue, which the system cuts to its own bound. Who comes while the descriptors
// are short waits in it, connected from his side, and is taken the moment one is freed; beyond
// it the system drops his opening, and his own system tries again only after a pause that
// doubles each time, so he would come in seconds or tens of seconds late.
constexpr int kListenQueue = SOMAXCONN;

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

// The accept errors of a process short of descriptors or memory: it waits for them to be freed.
// Any other is a fault, waited out the same way.
bool outOfResources(int error) { return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM; }

// What ran out, for the program's output.
QString shortOf(int error) {
    switch (error) {
    case EMFILE: {
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            return QStringLiteral("не хватает открытых файлов (предел %1)").arg(limit.rlim_cur);
        return QStringLiteral("не хватает открытых файлов");
    }
    case ENFILE:
        return QStringLiteral("в системе не хватает открытых файлов");
    case ENOBUFS:
    case ENOMEM:
        return QStringLiteral("не хватает памяти");
    default:
        return QStringLiteral("не удаётся принять подключение");
    }
}
}  // namespace

void DescriptorShortage::began(int error) {
    if (servers_++ == 0 && log_) log_(shortOf(error) + QStringLiteral(": новых игроков впустим, когда кто-нибудь уйдёт"));
}

void DescriptorShortage::ended(bool say) {
    if (servers_ == 0) return;
    if (--servers_ == 0 && say && log_) log_(QStringLiteral("новых игроков снова впускаем"));
}

GameServer::GameServer(Limits limits, std::shared_ptr<AddressShares> shares,
                       std::shared_ptr<DescriptorShortage> shortage, QObject* parent)
    : QObject(parent), shortage_(std::move(shortage)), limits_(limits) {
    if (!shortage_) {
        shortage_ = std::make_shared<DescriptorShortage>();
        shortage_->setLog([this](const QString& line) {
            if (log_) log_(line);
        });
    }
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
    server_.setListenBacklogSize(kListenQueue);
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
    // Nobody waits here any longer; that is no news of descriptors.
    if (paused_) shortage_->ended(false);
    paused_ = false;
    server_.close();
}

void GameServer::acceptPending() {
    while (accepting_) {
        const int descriptor = ::accept4(static_cast<int>(accepting_->socket()), nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor >= 0) {
            take(descriptor);
            continue;
        }
        const int error = errno;
        if (error == EINTR || lostBeforeAccept(error)) continue;
        // The system takes a descriptor before it looks at the queue: an empty one says there
        // was one to spare.
        if (error == EAGAIN || error == EWOULDBLOCK) return resumeAccepting();
        // Out of descriptors (or of memory): the connection stays queued and the socket stays
        // readable, so trying again before something is freed would only spin.
        return pauseAccepting(error);
    }
}

void GameServer::pauseAccepting(int reason) {
    accepting_->setEnabled(false);
    acceptRetry_.start();
    if (paused_) return;
    paused_ = true;
    if (!outOfResources(reason))
        qCWarning(sw::lcServer, "port %u: accepting a connection: %s", unsigned{port()}, std::strerror(reason));
    shortage_->began(reason);
}

void GameServer::resumeAccepting() {
    if (!paused_) return;
    paused_ = false;
    acceptRetry_.stop();
    accepting_->setEnabled(true);
    shortage_->ended();
}

void GameServer::acceptAgain() {
    if (!accepting_ || !paused_ || retryQueued_) return;
    retryQueued_ = true;
    // From the event loop: this is called from inside a socket's destruction. The accept takes
    // who waits, or says whether a descriptor is free with nobody waiting.
    QMetaObject::invokeMethod(
        this,
        [this] {
            retryQueued_ = false;
            if (paused_) acceptPending();
        },
        Qt::QueuedConnection);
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
    // The seats are the sockets held, those still closing too (the relay has forgotten them).
    const bool seat = sockets_.size() < limits_.maxConnections;
    sockets_.insert(id, s);
    connect(s, &QTcpSocket::readyRead, this, [this, id] { readFrom(id); });
    connect(s, &QTcpSocket::disconnected, this, [this, id] { ended(id); });
    connect(s, &QTcpSocket::errorOccurred, this, [this, id](QAbstractSocket::SocketError) { ended(id); });
    if (seat && relay_->accept(id, Relay::addressKey(s->peerAddress()))) return;
    // Closed before the next is accepted: a burst of connections at a full server (or from an
    // address at its share) would otherwise hold a descriptor each until the burst is over, far
    // beyond what the caps leave. The relay never had it and nothing was written to it.
    sockets_.remove(id);
    s->disconnect(this);
    s->abort();
    delete s;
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
