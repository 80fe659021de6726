#pragma once
// The program's game servers: one for each server the connection form offers, on the first
// port and the ones after it (records/ServerChoices.h). Each is a server of its own, with its
// own rooms, players and tournaments, as its name promises; one count of connections per
// address serves them all, so a machine's share is the same whichever servers it joins. The
// descriptors are the process's too: a shortage of them is said once for all three.
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "records/ServerChoices.h"
#include "server/GameServer.h"

namespace sw::server {

class Servers : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kCount = online::kServerChoices.size();

    explicit Servers(Limits limits = {}, QObject* parent = nullptr);
    ~Servers() override;

    // Listens on firstPort + each choice's offset (firstPort 0: each on any free port), all or
    // none: when one cannot, none listens, and errorString() says which port and why.
    bool listen(const QHostAddress& address, quint16 firstPort);
    QString errorString() const { return error_; }

    GameServer& server(std::size_t i) { return *servers_.at(i); }
    // The name the connection form gives it.
    static QString name(std::size_t i);
    // Each server's lines, after its name, and the shortage of descriptors.
    void setLog(const std::function<void(const QString&)>& log);
    // Stops every server (see GameServer::stop); `stopped` once all have.
    void stop();

signals:
    void stopped();

private:
    std::shared_ptr<DescriptorShortage> shortage_ = std::make_shared<DescriptorShortage>();
    std::array<std::unique_ptr<GameServer>, kCount> servers_;
    std::size_t stopped_ = 0;
    QString error_;
};

}  // namespace sw::server
