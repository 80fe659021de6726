// The game servers for a local network: `stillwater-server [--port N] [--address A]
// [--per-address N]`. It serves the three servers of the connection form on the first port
// (3015 unless told otherwise) and the next two, on every address unless told otherwise, takes
// at most N connections from one address over all three (8 unless told otherwise), writes who
// comes and goes to its standard output, and stops cleanly on SIGINT or SIGTERM. It raises its
// open-file limit to what its caps need, or lowers its caps to what the limit holds and says so.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <cstdio>

#include "online/Protocol.h"
#include "records/ServerChoices.h"
#include "server/OpenFiles.h"
#include "server/Servers.h"
#include "server/StopSignals.h"

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

void logLine(const QString& line) { say(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss ")) + line); }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("stillwater-server"));

    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Игровой сервер «Тихой заводи» для локальной сети."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Показать эту справку."));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Порт первого сервера, два других — на следующих портах "
                                                 "(по умолчанию %1; 0 — любые свободные).")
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
    const auto portNumber = sw::proto::strictWhole(args.value(port), 0, sw::online::kHighestFirstPort);
    if (!portNumber) {
        std::fputs(qPrintable(QStringLiteral("Порт должен быть целым числом от 0 до %1.\n").arg(sw::online::kHighestFirstPort)), stderr);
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
    QString unread;
    const auto openFiles = sw::server::fitOpenFiles(sw::server::Servers::kCount, limits.maxConnections, unread);
    if (!openFiles) {
        std::fputs(qPrintable(QStringLiteral("Не удалось узнать предел открытых файлов: %1\n").arg(unread)), stderr);
        return 1;
    }
    if (openFiles->connectionsPerServer < 1) {
        std::fputs(qPrintable(QStringLiteral("Предел открытых файлов %1 слишком мал: нужно хотя бы %2.\n")
                                  .arg(openFiles->limit)
                                  .arg(sw::server::descriptorsFor(sw::server::Servers::kCount, 1))),
                   stderr);
        return 1;
    }
    if (openFiles->connectionsPerServer < limits.maxConnections) {
        say(QStringLiteral("Предел открытых файлов %1: каждый сервер примет не больше %2 подключений вместо %3")
                .arg(openFiles->limit)
                .arg(openFiles->connectionsPerServer)
                .arg(limits.maxConnections));
        limits.maxConnections = openFiles->connectionsPerServer;
    }

    // Before anything can be stopped, so that no stop goes by unheard.
    QString refused;
    const auto stopSignals = sw::server::StopSignals::install(refused);
    if (!stopSignals) {
        std::fputs(qPrintable(QStringLiteral("Не удалось перехватить сигналы остановки: %1\n").arg(refused)), stderr);
        return 1;
    }

    limits.maxConnectionsPerAddress = static_cast<int>(*perAddressCount);
    sw::server::Servers servers(limits);
    servers.setLog(logLine);
    if (!servers.listen(listenOn, static_cast<quint16>(*portNumber))) {
        std::fputs(qPrintable(QStringLiteral("Не удалось занять %1\n").arg(servers.errorString())), stderr);
        return 1;
    }
    for (std::size_t i = 0; i < sw::server::Servers::kCount; ++i)
        say(QStringLiteral("Сервер «%1» ждёт игроков на порту %2").arg(servers.name(i)).arg(servers.server(i).port()));

    // Every game on the other side sees its connection end, saves and ends; then the program.
    QObject::connect(stopSignals.get(), &sw::server::StopSignals::requested, &servers, [&servers] {
        if (servers.server(0).stopping()) return;
        logLine(QStringLiteral("сервер остановлен"));
        servers.stop();
    });
    QObject::connect(&servers, &sw::server::Servers::stopped, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
