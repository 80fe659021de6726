// The server program itself, started as a host starts it: the three servers of the connection
// form on one command, each a server of its own, and a clean stop on a signal whatever the
// program inherited.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <csignal>
#include <memory>
#include <vector>

#include "online/Protocol.h"
#include "records/ServerChoices.h"
#include "server/Servers.h"
#include "support/ServerFixture.h"

namespace {

using namespace Qt::StringLiterals;
using sw::proto::Message;
using sw::test::RawClient;

const QString kLake = u"Озеро"_s;

Message msg(const QString& keyword, QStringList fields = {}) { return {keyword, std::move(fields)}; }

// What came but the time: the program runs on the real clock, and a player told the time between
// two steps is told it again when the next one begins, whenever in the test that falls.
QList<Message> besidesTheTime(QList<Message> inbox) {
    inbox.removeIf([](const Message& m) { return m.keyword == u"time"; });
    return inbox;
}

// A first port whose next two are free as well.
quint16 freeRunOfThree() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) continue;
        const quint16 first = probe.serverPort();
        if (first > sw::online::kHighestFirstPort) continue;
        QTcpServer second, third;
        if (second.listen(QHostAddress::LocalHost, first + 1) && third.listen(QHostAddress::LocalHost, first + 2))
            return first;
    }
    return 0;
}

// What the parent leaves a program that it starts.
enum class Inherited { Default, Ignored, Blocked };

// The program, its output as it comes, and the ports it tells.
struct Program {
    QProcess process;
    QString output;

    bool start(const QStringList& args, int signal = 0, Inherited inherited = Inherited::Default) {
        if (inherited != Inherited::Default)
            process.setChildProcessModifier([signal, inherited] {
                if (inherited == Inherited::Ignored) {
                    std::signal(signal, SIG_IGN);
                } else {
                    sigset_t set;
                    sigemptyset(&set);
                    sigaddset(&set, signal);
                    sigprocmask(SIG_BLOCK, &set, nullptr);
                }
            });
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                         [this] { output += QString::fromUtf8(process.readAllStandardOutput()); });
        process.start(QStringLiteral(SW_GAME_DIR "/stillwater-server"), args);
        return process.waitForStarted(5000);
    }
    QStringList lines() const { return output.split(u'\n', Qt::SkipEmptyParts); }
    // The ports of the "waits for players" lines, once all three have come.
    std::vector<quint16> ports() {
        std::vector<quint16> found;
        const QRegularExpression told(u"ждёт игроков на порту (\\d+)$"_s);
        (void)QTest::qWaitFor([&] { return lines().size() >= 3 || process.state() != QProcess::Running; }, 10000);
        for (const QString& line : lines())
            if (const auto m = told.match(line); m.hasMatch()) found.push_back(static_cast<quint16>(m.captured(1).toUInt()));
        return found;
    }
    bool finished() { return process.waitForFinished(10000); }
    ~Program() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

TEST(ServerProgram, AFirstPortWhoseLastServerWouldHaveNoPortIsRefusedAndNoneListens) {
    sw::server::Servers servers;
    EXPECT_FALSE(servers.listen(QHostAddress::LocalHost, sw::online::kHighestFirstPort + 1));
    EXPECT_FALSE(servers.errorString().isEmpty());
    for (std::size_t i = 0; i < sw::server::Servers::kCount; ++i) EXPECT_EQ(servers.server(i).port(), 0) << i;
}

TEST(ServerProgram, ServesTheThreeChoicesOnThePortAndTheNextTwoEachAServerOfItsOwn) {
    const quint16 first = freeRunOfThree();
    ASSERT_NE(first, 0);
    Program server;
    ASSERT_TRUE(server.start({u"--port"_s, QString::number(first), u"--address"_s, u"127.0.0.1"_s,
                              u"--per-address"_s, u"3"_s}));
    ASSERT_EQ(server.ports(), (std::vector<quint16>{first, quint16(first + 1), quint16(first + 2)})) << server.output.toStdString();
    for (std::size_t i = 0; i < sw::online::kServerChoices.size(); ++i)
        EXPECT_EQ(server.lines()[static_cast<qsizetype>(i)],
                  u"Сервер «%1» ждёт игроков на порту %2"_s.arg(QString::fromUtf16(sw::online::kServerChoices[i].name))
                      .arg(first + i));

    // The same name at the same place on each: three players, each alone where he stands.
    std::vector<std::unique_ptr<RawClient>> ivans;
    for (quint16 port = first; port < first + 3; ++port) {
        auto c = std::make_unique<RawClient>(port);
        ASSERT_TRUE(c->identify(u"Иван"_s, kLake)) << port;
        c->send(msg(u"location"_s, {kLake, u"3"_s}));
        EXPECT_EQ(c->waitFor(u"listplayers"_s), msg(u"listplayers"_s)) << port;
        EXPECT_TRUE(besidesTheTime(c->inbox).isEmpty()) << port;  // no "rename", no one coming in
        ivans.push_back(std::move(c));
    }

    // A chat line and a tournament stay on their own server.
    ivans[0]->send(msg(u"publicmessage"_s, {kLake, u"3"_s, u"Клюёт!"_s}));
    ivans[0]->send(msg(u"location"_s, {kLake, u"777"_s}));
    ivans[0]->send(msg(u"createtur"_s, {kLake, u"Кубок"_s, u"10"_s, u"Общий вес"_s, QString()}));
    ASSERT_TRUE(ivans[0]->sync());
    ivans[0]->send(msg(u"listtur"_s, {kLake}));
    EXPECT_EQ(ivans[0]->waitFor(u"listtur"_s), msg(u"listtur"_s, {u"Кубок#"_s}));
    for (std::size_t i = 1; i < ivans.size(); ++i) {
        ASSERT_TRUE(ivans[i]->sync());
        EXPECT_TRUE(besidesTheTime(ivans[i]->drain(300)).isEmpty()) << i;
        ivans[i]->send(msg(u"location"_s, {kLake, u"777"_s}));
        ivans[i]->send(msg(u"listtur"_s, {kLake}));
        EXPECT_EQ(ivans[i]->waitFor(u"listtur"_s), msg(u"listtur"_s, {QString()})) << i;
    }

    // One share per address over the three: a fourth connection from it, on any port, is closed
    // without a greeting.
    RawClient fourth(first + 1);
    EXPECT_TRUE(fourth.waitClosed());
    EXPECT_TRUE(fourth.inbox.isEmpty());
}

TEST(ServerProgram, StopsCleanlyOnEitherSignalWhateverItInherited) {
    const struct {
        int signal;
        Inherited inherited;
        const char* what;
    } cases[] = {
        {SIGINT, Inherited::Default, "Ctrl+C"},
        {SIGINT, Inherited::Ignored, "Ctrl+C to a job started in the background from a script"},
        {SIGTERM, Inherited::Default, "SIGTERM"},
        {SIGTERM, Inherited::Blocked, "SIGTERM held back by the parent's mask"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Program server;
        ASSERT_TRUE(server.start({u"--port"_s, u"0"_s, u"--address"_s, u"127.0.0.1"_s}, c.signal, c.inherited));
        const auto ports = server.ports();
        ASSERT_EQ(ports.size(), 3u) << server.output.toStdString();
        RawClient ivan(ports[0]), petr(ports[2]);
        ASSERT_TRUE(ivan.identify(u"Иван"_s));
        ASSERT_TRUE(petr.identify(u"Пётр"_s));

        ASSERT_EQ(::kill(static_cast<pid_t>(server.process.processId()), c.signal), 0);
        EXPECT_TRUE(ivan.waitClosed());
        EXPECT_TRUE(petr.waitClosed());
        ASSERT_TRUE(server.finished());
        EXPECT_EQ(server.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(server.process.exitCode(), 0);
        server.output += QString::fromUtf8(server.process.readAllStandardOutput());
        const QStringList stopped = server.lines().filter(QRegularExpression(u"^\\d\\d:\\d\\d:\\d\\d сервер остановлен$"_s));
        EXPECT_EQ(stopped.size(), 1) << server.output.toStdString();
        // The stop is the last word: nobody is said to have left one by one.
        EXPECT_TRUE(server.lines().last().endsWith(u"сервер остановлен"_s)) << server.output.toStdString();
    }
}

}  // namespace
