// The server program itself, started as a host starts it: the three servers of the connection
// form on one command, each a server of its own, a clean stop on a signal whatever the program
// inherited, and its open-file limit against its caps.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "online/Protocol.h"
#include "records/ServerChoices.h"
#include "server/OpenFiles.h"
#include "server/Servers.h"
#include "support/ServerFixture.h"

namespace {

using namespace Qt::StringLiterals;
using sw::proto::Message;
using sw::test::RawClient;

using sw::test::kLake;
using sw::test::msg;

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

// The program, its output and its errors as they come, and the ports it tells.
struct Program {
    QProcess process;
    QString output;
    QString errors;
    std::optional<rlimit> openFiles;  // the open-file limit it starts under; the parent's without

    bool start(const QStringList& args, int signal = 0, Inherited inherited = Inherited::Default) {
        if (inherited != Inherited::Default || openFiles)
            process.setChildProcessModifier([signal, inherited, files = openFiles] {
                if (files) ::setrlimit(RLIMIT_NOFILE, &*files);
                if (inherited == Inherited::Default) return;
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
        QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                         [this] { errors += QString::fromUtf8(process.readAllStandardError()); });
        process.start(QStringLiteral(SW_GAME_DIR "/stillwater-server"), args);
        return process.waitForStarted(5000);
    }
    QStringList lines() const { return output.split(u'\n', Qt::SkipEmptyParts); }
    // How many of its timed lines ("HH:mm:ss …") say `text`, or begin with it when `start`.
    qsizetype told(const QString& text, bool start = false) const {
        const QRegularExpression timed(u"^\\d\\d:\\d\\d:\\d\\d (.*)$"_s);
        qsizetype n = 0;
        for (const QString& line : lines())
            if (const auto m = timed.match(line); m.hasMatch() && (start ? m.captured(1).startsWith(text) : m.captured(1) == text))
                ++n;
        return n;
    }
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
    pid_t pid() const { return static_cast<pid_t>(process.processId()); }
    // The processor time it has used, user and system, in seconds.
    double cpuSeconds() const {
        QFile stat(u"/proc/%1/stat"_s.arg(pid()));
        if (!stat.open(QIODevice::ReadOnly)) return -1;
        // After the name in parentheses: the state is field 3, utime 14 and stime 15.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13) return -1;
        return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(::sysconf(_SC_CLK_TCK));
    }
    std::size_t openDescriptors() const { return descriptors().size(); }
    // The open-file limit under which exactly `spare` more descriptors can be opened. The limit
    // bounds the numbers, not the count, and a new descriptor takes the lowest free number: the
    // holes that closed ones left below count, and one held high up (inherited) does not.
    rlim_t limitLeaving(std::size_t spare) const {
        const std::set<int> open = descriptors();
        int number = 0;
        for (std::size_t free = 0;; ++number) {
            if (open.contains(number)) continue;
            if (free++ == spare) return static_cast<rlim_t>(number);
        }
    }
    std::set<int> descriptors() const {
        std::set<int> numbers;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid()) + "/fd"))
            numbers.insert(std::stoi(entry.path().filename().string()));
        return numbers;
    }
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

// Its caps need 3 × 1000 connections and 32 descriptors of its own: 3032.
TEST(ServerProgram, RaisesItsOpenFileLimitToWhatItsCapsNeedOrLowersItsCapsToTheLimit) {
    rlimit parent{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &parent), 0);
    const QRegularExpression lowered(u"^Предел открытых файлов"_s);
    {
        SCOPED_TRACE("a hard limit of 64: (64 - 32) / 3 connections each");
        Program server;
        server.openFiles = rlimit{64, 64};
        ASSERT_TRUE(server.start({u"--port"_s, u"0"_s, u"--address"_s, u"127.0.0.1"_s}));
        const auto ports = server.ports();
        ASSERT_EQ(ports.size(), 3u) << server.output.toStdString();
        EXPECT_EQ(server.lines().first(), u"Предел открытых файлов 64: каждый сервер примет не больше 10 подключений вместо 1000"_s);
        // And it holds: ten are greeted on one server, the eleventh is closed unheard.
        std::vector<std::unique_ptr<RawClient>> ten;
        for (int i = 0; i < 10; ++i) {
            ten.push_back(std::make_unique<RawClient>(ports[1], QHostAddress(u"127.0.0.%1"_s.arg(2 + i / 5))));
            EXPECT_TRUE(ten.back()->waitFor(u"root"_s)) << i;
        }
        RawClient eleventh(ports[1], QHostAddress(u"127.0.0.4"_s));
        EXPECT_TRUE(eleventh.waitClosed());
        EXPECT_TRUE(eleventh.inbox.isEmpty());
    }
    {
        SCOPED_TRACE("a limit that holds not one connection a server: it does not start");
        Program server;
        server.openFiles = rlimit{34, 34};
        ASSERT_TRUE(server.start({u"--port"_s, u"0"_s, u"--address"_s, u"127.0.0.1"_s}));
        ASSERT_TRUE(server.finished());
        server.errors += QString::fromUtf8(server.process.readAllStandardError());
        EXPECT_EQ(server.process.exitCode(), 1);
        EXPECT_TRUE(server.errors.contains(u"Предел открытых файлов 34 слишком мал: нужно хотя бы 35."_s))
            << server.errors.toStdString();
        EXPECT_TRUE(server.output.isEmpty()) << server.output.toStdString();
    }
    if (parent.rlim_max != RLIM_INFINITY && parent.rlim_max < 3032) GTEST_SKIP() << "a hard limit of " << parent.rlim_max;
    {
        SCOPED_TRACE("a hard limit that holds the caps: the soft one is raised, the caps stay");
        Program server;
        server.openFiles = rlimit{64, parent.rlim_max};
        ASSERT_TRUE(server.start({u"--port"_s, u"0"_s, u"--address"_s, u"127.0.0.1"_s}));
        ASSERT_EQ(server.ports().size(), 3u) << server.output.toStdString();
        rlimit now{};
        ASSERT_EQ(::prlimit(server.pid(), RLIMIT_NOFILE, nullptr, &now), 0);
        EXPECT_EQ(now.rlim_cur, 3032u);
        EXPECT_EQ(now.rlim_max, parent.rlim_max);
        EXPECT_TRUE(server.lines().filter(lowered).isEmpty()) << server.output.toStdString();
    }
}

// The 30 connections its caps allow under 64 files leave it about twenty: a burst of sixty at a
// full server is refused one at a time, each closed before the next is taken, and the program is
// never short of descriptors.
TEST(ServerProgram, AtItsCapsABurstOfConnectionsIsRefusedWithinTheFilesItKeeps) {
    Program server;
    server.openFiles = rlimit{64, 64};
    ASSERT_TRUE(server.start({u"--port"_s, u"0"_s, u"--address"_s, u"127.0.0.1"_s}));
    const auto ports = server.ports();
    ASSERT_EQ(ports.size(), 3u) << server.output.toStdString();
    std::vector<std::unique_ptr<RawClient>> seated;
    for (int i = 0; i < 30; ++i) {
        seated.push_back(std::make_unique<RawClient>(ports[i / 10], QHostAddress(u"127.0.0.%1"_s.arg(2 + i / 8))));
        ASSERT_TRUE(seated.back()->waitFor(u"root"_s)) << i;
    }
    ASSERT_TRUE(seated[15]->identify(u"Пётр"_s));

    // Stopped meanwhile, it finds the whole burst waiting at once.
    ASSERT_EQ(::kill(server.pid(), SIGSTOP), 0);
    std::vector<std::unique_ptr<RawClient>> burst;
    for (int i = 0; i < 60; ++i) burst.push_back(std::make_unique<RawClient>(ports[1], QHostAddress(u"127.0.1.%1"_s.arg(2 + i))));
    ASSERT_EQ(::kill(server.pid(), SIGCONT), 0);
    for (std::size_t i = 0; i < burst.size(); ++i) {
        EXPECT_TRUE(burst[i]->waitClosed()) << i;
        EXPECT_TRUE(burst[i]->inbox.isEmpty()) << i;
    }

    // A seat given back is taken at once; those seated stayed.
    seated[15].reset();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return server.told(u"«%1»: Пётр ушёл с сервера"_s.arg(sw::server::Servers::name(1))) == 1; }, 5000))
        << server.output.toStdString();
    RawClient next(ports[1], QHostAddress(u"127.0.0.20"_s));
    EXPECT_TRUE(next.identify(u"Сергей"_s)) << server.output.toStdString();
    for (std::size_t i = 0; i < seated.size(); ++i)
        EXPECT_TRUE(!seated[i] || seated[i]->connected()) << i;
    EXPECT_EQ(server.told(u"не хватает"_s, true), 0) << server.output.toStdString();
    EXPECT_TRUE(server.errors.isEmpty()) << server.errors.toStdString();
}

// Raising the soft limit up to the hard one is refused only by a system that forbids it (a
// sandbox, a security module): the caps then fit the limit that stays in force.
TEST(ServerProgram, WhenTheRaiseIsRefusedItsCapsFitTheLimitInForce) {
    using sw::server::LimitCalls;
    const struct {
        rlimit now;
        bool refused;
        rlim_t limit;  // what the caps are fitted to
        int perServer;
        std::optional<rlim_t> asked;  // the soft limit the raise asks for
        const char* what;
    } cases[] = {
        {{64, 4096}, false, 3032, 1000, 3032, "raised to what the caps need"},
        {{64, 4096}, true, 64, 10, 3032, "refused: (64 - 32) / 3 each"},
        {{1024, 2000}, false, 2000, 656, 2000, "raised as far as the hard limit goes"},
        {{1024, 2000}, true, 1024, 330, 2000, "refused short of the hard limit: (1024 - 32) / 3 each"},
        {{34, 4096}, true, 34, 0, 3032, "refused, and not one connection a server fits"},
        {{5000, 5000}, true, 5000, 1000, std::nullopt, "enough already: nothing asked, nothing refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<rlim_t> asked;
        const LimitCalls calls{[&](rlimit& now) {
                                   now = c.now;
                                   return 0;
                               },
                               [&](const rlimit& wanted) {
                                   asked = wanted.rlim_cur;
                                   EXPECT_EQ(wanted.rlim_max, c.now.rlim_max);
                                   if (!c.refused) return 0;
                                   errno = EPERM;
                                   return -1;
                               }};
        QString error;
        const auto fitted = sw::server::fitOpenFiles(3, 1000, error, calls);
        ASSERT_TRUE(fitted);
        EXPECT_EQ(fitted->limit, c.limit);
        EXPECT_EQ(fitted->connectionsPerServer, c.perServer);
        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }

    SCOPED_TRACE("a limit that cannot be read");
    QString error;
    const LimitCalls unreadable{[](rlimit&) {
                                    errno = EPERM;
                                    return -1;
                                },
                                [](const rlimit&) {
                                    ADD_FAILURE() << "set without having been read";
                                    return 0;
                                }};
    EXPECT_FALSE(sw::server::fitOpenFiles(3, 1000, error, unreadable));
    EXPECT_TRUE(error.startsWith(u"getrlimit: "_s)) << error.toStdString();
}

TEST(ServerProgram, PlansItsOpenFilesFromAnUnlimitedLimitToo) {
    const struct {
        rlim_t soft, hard;
        rlim_t limit;
        int perServer;
    } cases[] = {
        {RLIM_INFINITY, RLIM_INFINITY, RLIM_INFINITY, 1000},
        {1024, RLIM_INFINITY, 3032, 1000},
        {5000, 5000, 5000, 1000},
        {1024, 1024, 1024, 330},
        {35, 35, 35, 1},
        {34, 34, 34, 0},
    };
    for (const auto& c : cases) {
        const auto plan = sw::server::planOpenFiles(c.soft, c.hard, 3, 1000);
        EXPECT_EQ(plan.limit, c.limit) << c.soft << " " << c.hard;
        EXPECT_EQ(plan.connectionsPerServer, c.perServer) << c.soft << " " << c.hard;
    }
}

// Descriptors can still run out (a limit lowered while it runs, other programs): it waits for
// one to be freed rather than trying again and again, what is running goes on, and who comes
// meanwhile waits in its queue and is greeted as soon as one is freed. The program says so once
// for the whole shortage, whichever of its servers met it and however often, in its own words.
TEST(ServerProgram, OutOfDescriptorsItWaitsForOneToCloseWithoutSpinningWhileTheRoomChatsOn) {
    Program server;
    ASSERT_TRUE(server.start({u"--port"_s, u"0"_s, u"--address"_s, u"127.0.0.1"_s}));
    const auto ports = server.ports();
    ASSERT_EQ(ports.size(), 3u) << server.output.toStdString();
    RawClient ivan(ports[0]), petr(ports[0]);
    ASSERT_TRUE(ivan.identify(u"Иван"_s, kLake));
    ASSERT_TRUE(petr.identify(u"Пётр"_s, kLake));
    for (RawClient* c : {&ivan, &petr}) {
        c->send(msg(u"location"_s, {kLake, u"3"_s}));
        ASSERT_TRUE(c->waitFor(u"listplayers"_s));
    }
    ASSERT_TRUE(ivan.waitFor(u"newplayerinloc"_s));
    // One machine holds its whole share: whatever more it sends is refused once taken.
    const QHostAddress squatter(u"127.0.0.9"_s);
    std::vector<std::unique_ptr<RawClient>> itsShare;
    for (int i = 0; i < 8; ++i) {
        itsShare.push_back(std::make_unique<RawClient>(ports[1], squatter));
        ASSERT_TRUE(itsShare.back()->waitFor(u"root"_s)) << i;
    }

    // Room for two more descriptors; twelve connections come that never identify.
    const auto shortOfFiles = [&](rlim_t spare) {
        rlimit limit{};
        EXPECT_EQ(::prlimit(server.pid(), RLIMIT_NOFILE, nullptr, &limit), 0);
        limit.rlim_cur = server.limitLeaving(spare);
        EXPECT_EQ(::prlimit(server.pid(), RLIMIT_NOFILE, &limit, nullptr), 0);
        return u"не хватает открытых файлов (предел %1): новых игроков впустим, когда кто-нибудь уйдёт"_s.arg(limit.rlim_cur);
    };
    const QString over = u"новых игроков снова впускаем"_s;
    const std::size_t held = server.openDescriptors();
    const QString shortage = shortOfFiles(2);
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int i = 0; i < 12; ++i) silent.push_back(std::make_unique<RawClient>(ports[0], QHostAddress(u"127.0.0.%1"_s.arg(2 + i / 6))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.told(shortage) == 1; }, 5000)) << server.output.toStdString();

    const double before = server.cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(2000);
    const double share = (server.cpuSeconds() - before) / (double(wall.elapsed()) / 1000.0);
    EXPECT_LT(share, 0.2) << "of a core, waiting for a descriptor";

    ivan.send(msg(u"publicmessage"_s, {kLake, u"3"_s, u"Клюёт!"_s}));
    EXPECT_EQ(petr.waitFor(u"publicmessage"_s), msg(u"publicmessage"_s, {u"Иван"_s, u"Клюёт!"_s}));

    // A new player, on another of its servers, behind more connections than a queue of Qt's own
    // length (50) holds: he is connected all the same, waits unheard, and is greeted as soon as
    // descriptors are freed. Dropped from a full queue, his system would try again only after
    // pauses growing to seconds.
    std::vector<std::unique_ptr<RawClient>> flood;
    for (int i = 0; i < 60; ++i) flood.push_back(std::make_unique<RawClient>(ports[2], squatter));
    RawClient sergey(ports[2], QHostAddress(u"127.0.0.4"_s));
    ASSERT_TRUE(sergey.connected());
    EXPECT_TRUE(sergey.drain(300).isEmpty());
    silent.clear();
    QElapsedTimer sinceFreed;
    sinceFreed.start();
    ASSERT_TRUE(sergey.waitFor(u"root"_s, 10000)) << server.output.toStdString();
    EXPECT_LE(sinceFreed.elapsed(), 2000) << "ms from the descriptors freed to the greeting";
    EXPECT_TRUE(sergey.identify(u"Сергей"_s, kLake));
    for (std::size_t i = 0; i < flood.size(); ++i) {
        EXPECT_TRUE(flood[i]->waitClosed()) << i;
        EXPECT_TRUE(flood[i]->inbox.isEmpty()) << i;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.told(over) == 1; }, 5000)) << server.output.toStdString();
    EXPECT_EQ(server.told(shortage), 1) << server.output.toStdString();

    // The next shortage is said again, once, and its end. The server closes its side of the
    // refused connections a moment after ours: the limit is set once only Sergey's is new, or a
    // late close would leave a descriptor to spare.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openDescriptors() == held + 1; }, 5000))
        << server.openDescriptors() << " open, " << held << " before the shortage";
    const QString again = shortOfFiles(0);
    RawClient late(ports[0], QHostAddress(u"127.0.0.5"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.told(u"не хватает"_s, true) == 2; }, 5000)) << server.output.toStdString();
    EXPECT_EQ(server.told(again), shortage == again ? 2 : 1) << server.output.toStdString();
    // Two leave: one descriptor for him, and one to spare, which is what ends the shortage.
    // With the one alone he would be let in and the server would still be short.
    petr.reset();
    itsShare.pop_back();
    sinceFreed.start();
    ASSERT_TRUE(late.waitFor(u"root"_s, 10000)) << server.output.toStdString();
    EXPECT_LE(sinceFreed.elapsed(), 2000) << "ms from the descriptor freed to the greeting";
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.told(over) == 2; }, 5000)) << server.output.toStdString();
    EXPECT_EQ(server.told(u"не хватает"_s, true), 2) << server.output.toStdString();
    // Nothing of it on its errors, where only the squatter's refusal is, in the program's words.
    QStringList errors = server.errors.split(u'\n', Qt::SkipEmptyParts);
    errors.removeAll(
        u"stillwater.server: с адреса 127.0.0.9 подключений больше не принимаем (предел 8): новых впустим, "
        u"когда кто-нибудь с него уйдёт"_s);
    EXPECT_TRUE(errors.isEmpty()) << server.errors.toStdString();
}

}  // namespace
