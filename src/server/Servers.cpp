#include "server/Servers.h"

namespace sw::server {

Servers::Servers(Limits limits, QObject* parent) : QObject(parent) {
    const auto shares = std::make_shared<AddressShares>(limits.maxConnectionsPerAddress);
    for (auto& s : servers_) {
        s = std::make_unique<GameServer>(limits, shares);
        connect(s.get(), &GameServer::stopped, this, [this] {
            if (++stopped_ == kCount) emit stopped();
        });
    }
}

Servers::~Servers() = default;

QString Servers::name(std::size_t i) { return QString::fromUtf16(online::kServerChoices.at(i).name); }

bool Servers::listen(const QHostAddress& address, quint16 firstPort) {
    error_.clear();
    for (std::size_t i = 0; i < kCount; ++i) {
        const int offset = online::kServerChoices[i].portOffset;
        const int port = firstPort == 0 ? 0 : firstPort + offset;
        if (port > 65535 || !servers_[i]->listen(address, static_cast<quint16>(port))) {
            error_ = port > 65535 ? QStringLiteral("порт %1: больше 65535").arg(port)
                                  : QStringLiteral("порт %1: %2").arg(port).arg(servers_[i]->errorString());
            for (std::size_t j = 0; j < i; ++j) servers_[j]->stopListening();
            return false;
        }
    }
    return true;
}

void Servers::setLog(const std::function<void(const QString&)>& log) {
    for (std::size_t i = 0; i < kCount; ++i) {
        const QString prefix = QStringLiteral("«%1»: ").arg(name(i));
        servers_[i]->setLog([log, prefix](const QString& line) { log(prefix + line); });
    }
}

void Servers::stop() {
    for (auto& s : servers_) s->stop();
}

}  // namespace sw::server
