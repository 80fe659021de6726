#include "startup/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcStartup, "stillwater.startup")
} // namespace sw
