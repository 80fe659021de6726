/*
 * Builds one GameServer for each entry of the connection form's list, all sharing one
 * AddressShares and one DescriptorShortage, and wires every server's descriptorFreed to every
 * other server's acceptAgain. Stops are counted so that `stopped` is emitted once, after the last
 * server reports its own. listen() opens the servers in order and, on the first failure, stops the
 * ones already listening.
 */
#include "server/Servers.h"

namespace sw::server {

Servers::Servers(Limits limits, QObject* parent) : QObject(parent) {
    // One count bounded by the per-address limit, handed to every server, so one address's
    // connections on all servers add up against a single bound.
    const auto shares = std::make_shared<AddressShares>(limits.maxConnectionsPerAddress);
    for (auto& s : servers_) {
        s = std::make_unique<GameServer>(limits, shares, shortage_);
        connect(s.get(), &GameServer::stopped, this, [this] {
            // Each server's stop adds one; the signal goes out when the count reaches kCount.
            if (++stopped_ == kCount) emit stopped();
        });
    }
    // The descriptors are the process's: one freed on any server may be taken on any other.
    for (auto& from : servers_)
        for (auto& to : servers_)
            if (from != to) connect(from.get(), &GameServer::descriptorFreed, to.get(), &GameServer::acceptAgain);
}

Servers::~Servers() = default;

QString Servers::name(std::size_t i) { return QString::fromUtf16(online::kServerChoices.at(i).name); }

bool Servers::listen(const QHostAddress& address, quint16 firstPort) {
    error_.clear();
    if (firstPort > online::kHighestFirstPort) {
        error_ = QStringLiteral("первый порт %1: больше %2").arg(firstPort).arg(online::kHighestFirstPort);
        return false;
    }
    for (std::size_t i = 0; i < kCount; ++i) {
        // firstPort 0 leaves every server on port 0, which means any free port; otherwise each
        // gets its choice's offset, e.g. first port 5000 with offset 2 listens on 5002.
        const int port = firstPort == 0 ? 0 : firstPort + online::kServerChoices[i].portOffset;
        if (!servers_[i]->listen(address, static_cast<quint16>(port))) {
            error_ = QStringLiteral("порт %1: %2").arg(port).arg(servers_[i]->errorString());
            // Keeps listening all or none: the servers opened before the failing one stop again,
            // and error_ keeps the port that failed.
            for (std::size_t j = 0; j < i; ++j) servers_[j]->stopListening();
            return false;
        }
    }
    return true;
}

void Servers::setLog(const std::function<void(const QString&)>& log) {
    shortage_->setLog(log);
    for (std::size_t i = 0; i < kCount; ++i) {
        const QString prefix = QStringLiteral("«%1»: ").arg(name(i));
        // The prefix is captured by value, so each server's lines carry its own name.
        servers_[i]->setLog([log, prefix](const QString& line) { log(prefix + line); });
    }
}

void Servers::stop() {
    for (auto& s : servers_) s->stop();
}

}  // namespace sw::server
