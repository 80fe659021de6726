// The game server for a local network: `stillwater-server [--port N] [--address A]
// [--per-address N]`. It listens on the first server's port (3015) of every address unless told
// otherwise, takes at most N connections from one address (8 unless told otherwise), and
// writes who comes and goes to its standard output.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <cstdio>

#include "online/Protocol.h"
#include "records/ServerChoices.h"
#include "server/GameServer.h"

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("stillwater-server"));

    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Игровой сервер «Тихой заводи» для локальной сети."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Показать эту справку."));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Порт сервера (по умолчанию %1; 0 — любой свободный).")
                                      .arg(sw::online::kDefaultFirstPort),
                                  QStringLiteral("порт"), QString::number(sw::online::kDefaultFirstPort));
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("Адрес, на котором ждать игроков (по умолчанию все адреса)."),
                                     QStringLiteral("адрес"));
    const sw::server::Limits defaults;
    const QCommandLineOption perAddress(
        QStringLiteral("per-address"),
        QStringLiteral("Сколько подключений принимать с одного адреса (по умолчанию %1).").arg(defaults.maxConnectionsPerAddress),
        QStringLiteral("число"), QString::number(defaults.maxConnectionsPerAddress));
    args.addOption(help);
    args.addOption(port);
    args.addOption(address);
    args.addOption(perAddress);
    if (!args.parse(QCoreApplication::arguments())) {
        std::fputs(qPrintable(args.errorText() + u'\n'), stderr);
        return 2;
    }
    if (args.isSet(help)) {
        say(args.helpText());
        return 0;
    }
    const auto portNumber = sw::proto::strictWhole(args.value(port), 0, 65535);
    if (!portNumber) {
        std::fputs("Порт должен быть целым числом от 0 до 65535.\n", stderr);
        return 2;
    }
    const auto perAddressCount = sw::proto::strictWhole(args.value(perAddress), 1, defaults.maxConnections);
    if (!perAddressCount) {
        std::fputs(qPrintable(QStringLiteral("Число подключений с одного адреса должно быть от 1 до %1.\n")
                                  .arg(defaults.maxConnections)),
                   stderr);
        return 2;
    }
    QHostAddress listenOn(QHostAddress::Any);
    if (args.isSet(address) && !listenOn.setAddress(args.value(address))) {
        std::fputs("Адрес должен быть адресом IPv4 или IPv6.\n", stderr);
        return 2;
    }

    sw::server::Limits limits;
    limits.maxConnectionsPerAddress = static_cast<int>(*perAddressCount);
    sw::server::GameServer server(limits);
    server.setLog([](const QString& line) {
        say(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss ")) + line);
    });
    if (!server.listen(listenOn, static_cast<quint16>(*portNumber))) {
        std::fputs(qPrintable(QStringLiteral("Не удалось занять порт %1: %2\n").arg(*portNumber).arg(server.errorString())),
                   stderr);
        return 1;
    }
    say(QStringLiteral("Сервер «Тихой заводи» ждёт игроков на порту %1").arg(server.port()));
    return app.exec();
}
