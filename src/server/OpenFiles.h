#pragma once
// The open-file limit against the servers' caps. Every connection holds a descriptor, and the
// process keeps a reserve for its own files (its output, the listening sockets, the event loop,
// the stop signals, a connection refused and not yet closed). At start the soft limit is raised
// as far as the caps need and the hard limit allows; what the limit still cannot hold lowers
// the caps, so that the servers refuse a connection before the process runs out.
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <sys/resource.h>

namespace sw::server {

// Descriptors kept beyond the connections.
inline constexpr rlim_t kReservedDescriptors = 32;

struct OpenFiles {
    rlim_t limit = 0;              // the soft limit in force
    int connectionsPerServer = 0;  // as asked, or lowered to fit; 0 when not even one fits
};

// The descriptors `servers` servers of `connections` each need, the reserve included.
rlim_t descriptorsFor(std::size_t servers, int connections);

// What the limits `soft` and `hard` allow `servers` servers of `connections` each: the soft
// limit to set (the current one when it suffices) and each server's cap.
OpenFiles planOpenFiles(rlim_t soft, rlim_t hard, std::size_t servers, int connections);

// The calls that read and set the open-file limit, as the system's do: 0, or -1 with errno set.
struct LimitCalls {
    std::function<int(rlimit&)> get;
    std::function<int(const rlimit&)> set;
};
// The process's own (getrlimit and setrlimit).
LimitCalls processLimitCalls();

// Sets the soft limit by the plan and says what is in force: when the raise is refused, the caps
// fit the limit as it stands. Null, with the reason in `error`, when the limit cannot be read.
std::optional<OpenFiles> fitOpenFiles(std::size_t servers, int connections, QString& error,
                                      const LimitCalls& calls = processLimitCalls());

}  // namespace sw::server
