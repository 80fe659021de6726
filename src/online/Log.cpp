#include "online/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcOnline, "stillwater.online")
} // namespace sw
