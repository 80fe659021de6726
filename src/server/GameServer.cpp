#include "server/GameServer.h"

#include <QTcpSocket>

namespace sw::server {

namespace {
// What is read from one socket at a time, and what Qt may hold for it unread: a sender that
// outruns the server waits in its own socket rather than in the server's memory.
constexpr qint64 kReadChunk = 64 * 1024;
constexpr int kClosingGraceMs = 5000;
}  // namespace

GameServer::GameServer(Limits limits, QObject* parent) : QObject(parent), limits_(limits) {
    clock_.start();
    Relay::Hooks hooks;
    hooks.write = [this](ConnectionId id, const QByteArray& bytes) { write(id, bytes); };
    hooks.close = [this](ConnectionId id) { closeLater(id, false); };
    hooks.monotonicMs = [this] { return monotonic_ ? monotonic_() : clock_.elapsed(); };
    hooks.now = [] { return QDateTime::currentDateTimeUtc(); };
    hooks.log = [this](const QString& line) {
        if (log_) log_(line);
    };
    relay_ = std::make_unique<Relay>(std::move(hooks), limits);
    connect(&server_, &QTcpServer::newConnection, this, &GameServer::acceptPending);
    connect(&tick_, &QTimer::timeout, this, [this] { relay_->tick(); });
    tick_.start(1000);
}

GameServer::~GameServer() {
    server_.close();
    for (QTcpSocket* s : std::as_const(sockets_)) {
        s->disconnect(this);
        s->abort();
        delete s;
    }
}

bool GameServer::listen(const QHostAddress& address, quint16 port) { return server_.listen(address, port); }

void GameServer::acceptPending() {
    while (QTcpSocket* s = server_.nextPendingConnection()) {
        const ConnectionId id = next_++;
        s->setParent(nullptr);
        s->setReadBufferSize(kReadChunk);
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        sockets_.insert(id, s);
        connect(s, &QTcpSocket::readyRead, this, [this, id] { readFrom(id); });
        connect(s, &QTcpSocket::disconnected, this, [this, id] { ended(id); });
        connect(s, &QTcpSocket::errorOccurred, this, [this, id](QAbstractSocket::SocketError) { ended(id); });
        if (!relay_->accept(id, Relay::addressKey(s->peerAddress()))) closeLater(id, true);
    }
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
            if (!discard) {
                s->disconnectFromHost();
                // A peer that never takes the last words does not hold the socket for ever.
                QTimer::singleShot(kClosingGraceMs, s, [this, s, id] {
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
    s->deleteLater();
}

}  // namespace sw::server
