#include "server/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcServer, "stillwater.server")
} // namespace sw
