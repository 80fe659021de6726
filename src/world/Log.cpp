#include "world/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcWorld, "stillwater.world")
} // namespace sw
