#pragma once
// A game server of the test's own on the loopback, for the online client: it takes one peer at
// a time and keeps every line the peer wrote, in order, so a test sees exactly what the game
// sent; it writes whatever the test gives it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "online/OnlineClient.h"
#include "online/Protocol.h"
#include "platform/TextCodec.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"

namespace sw::test {

class FakeServer {
public:
    static constexpr int kWaitMs = 5000;

    FakeServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            peer_ = server_.nextPendingConnection();
            reader_ = sw::proto::FrameReader();
            QObject::connect(peer_, &QTcpSocket::readyRead, [this] {
                reader_.append(peer_->readAll());
                while (auto l = reader_.next()) lines << sw::cp1251::decode(*l);
            });
        });
    }
    quint16 port() const { return server_.serverPort(); }
    bool waitForPeer() { return QTest::qWaitFor([this] { return peer_ != nullptr; }, kWaitMs); }
    bool waitForLines(qsizetype n) { return QTest::qWaitFor([&] { return lines.size() >= n; }, kWaitMs); }
    void send(const QString& text) { sendRaw(sw::cp1251::encode(text)); }
    void sendRaw(const QByteArray& bytes) {
        peer_->write(bytes);
        peer_->flush();
    }
    void closePeer() { peer_->disconnectFromHost(); }
    QStringList lines;

private:
    QTcpServer server_;
    QTcpSocket* peer_ = nullptr;
    sw::proto::FrameReader reader_;
};

// The game goes online to `server` through the connection form's steps; the server confirms
// with `root` ("root@connect complete@..."). What the game wrote on the way (its
// identification) is dropped, so the lines the test then reads are those of its own steps.
inline void connectGame(FakeServer& server, const QString& root) {
    Online::OpenEntry();
    sw::onlineState().ServerPort = server.port();
    Online::Connect();
    ASSERT_TRUE(server.waitForPeer());
    server.send(root + u'\n');
    ASSERT_TRUE(server.waitForLines(1));
    ASSERT_TRUE(sw::playerState().IsOnline);
    server.lines.clear();
}

}  // namespace sw::test
