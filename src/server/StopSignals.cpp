#include "server/StopSignals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/Log.h"

namespace sw::server {

namespace {

// [0] is read by the notifier, [1] written by the handler.
int pipeEnds[2] = {-1, -1};

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

void onSignal(int signal) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pair already holds a stop that is not yet taken; this one adds nothing.
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

// `code`: an error number, the call's own (errno) unless the call returns it.
QString reason(const char* doing, int code = errno) {
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(doing), QString::fromLocal8Bit(std::strerror(code)));
}

}  // namespace

StopSignals::StopSignals() = default;

StopSignals::~StopSignals() {
    // Back to what a program does without us, before the pair closes under the handler.
    for (int s : kStopSignals) std::signal(s, SIG_DFL);
    notifier_.reset();
    for (int& fd : pipeEnds) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

std::unique_ptr<StopSignals> StopSignals::install(QString& error) {
    if (pipeEnds[0] >= 0) {
        error = QStringLiteral("the stop signals are taken already");
        return nullptr;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        error = reason("socketpair");
        return nullptr;
    }
    std::unique_ptr<StopSignals> s(new StopSignals);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t wanted;
    sigemptyset(&wanted);
    for (int sig : kStopSignals) {
        if (::sigaction(sig, &action, nullptr) != 0) {
            error = reason("sigaction");
            return nullptr;
        }
        sigaddset(&wanted, sig);
    }
    // A mask inherited from the parent would hold them back for ever.
    if (const int rc = ::pthread_sigmask(SIG_UNBLOCK, &wanted, nullptr); rc != 0) {
        error = reason("pthread_sigmask", rc);
        return nullptr;
    }
    s->notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    connect(s->notifier_.get(), &QSocketNotifier::activated, s.get(), &StopSignals::take);
    return s;
}

void StopSignals::take() {
    unsigned char byte = 0;
    for (;;) {
        const ssize_t n = ::read(pipeEnds[0], &byte, 1);
        if (n == 1) {
            emit requested(byte);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            qCWarning(sw::lcServer, "reading a stop signal: %s", std::strerror(errno));
        return;
    }
}

}  // namespace sw::server
