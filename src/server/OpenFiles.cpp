/*
 * Fits the process's open-file soft limit to the servers' connection caps. descriptorsFor counts
 * what the caps need, and planOpenFiles turns a soft and a hard limit into a limit to set and a
 * cap per server. fitOpenFiles reads the limit through LimitCalls and tries the raise; if the
 * raise is refused, it plans again with the current soft limit standing in as the hard one.
 */
#include "server/OpenFiles.h"

#include <cerrno>
#include <cstring>

#include "server/Log.h"

namespace sw::server {

rlim_t descriptorsFor(std::size_t servers, int connections) {
    return static_cast<rlim_t>(servers) * static_cast<rlim_t>(connections) + kReservedDescriptors;
}

OpenFiles planOpenFiles(rlim_t soft, rlim_t hard, std::size_t servers, int connections) {
    const rlim_t need = descriptorsFor(servers, connections);
    if (soft == RLIM_INFINITY || soft >= need) return {soft, connections};
    if (hard == RLIM_INFINITY || hard >= need) return {need, connections};
    // Neither limit suffices, so the hard limit is taken whole and what is left after the reserve
    // is split evenly, rounding down. With a hard limit of 1032 and 2 servers, each gets (1032 -
    // 32) / 2 = 500. A hard limit at or under the reserve leaves every cap at 0.
    const rlim_t perServer = hard > kReservedDescriptors ? (hard - kReservedDescriptors) / servers : 0;
    return {hard, static_cast<int>(perServer)};
}

LimitCalls processLimitCalls() {
    return {[](rlimit& now) { return ::getrlimit(RLIMIT_NOFILE, &now); },
            [](const rlimit& wanted) { return ::setrlimit(RLIMIT_NOFILE, &wanted); }};
}

std::optional<OpenFiles> fitOpenFiles(std::size_t servers, int connections, QString& error, const LimitCalls& calls) {
    rlimit now{};
    if (calls.get(now) != 0) {
        error = QStringLiteral("getrlimit: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    const OpenFiles plan = planOpenFiles(now.rlim_cur, now.rlim_max, servers, connections);
    // Nothing to raise: the plan already stands within the current soft limit, so no set call is
    // made.
    if (plan.limit == now.rlim_cur) return plan;
    const rlimit raised{plan.limit, now.rlim_max};
    if (calls.set(raised) == 0) return plan;
    qCWarning(sw::lcServer, "raising the open-file limit from %llu to %llu: %s",
              static_cast<unsigned long long>(now.rlim_cur), static_cast<unsigned long long>(plan.limit),
              std::strerror(errno));
    // The caps then fit the limit as it stands.
    return planOpenFiles(now.rlim_cur, now.rlim_cur, servers, connections);
}

}  // namespace sw::server
