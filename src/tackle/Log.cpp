#include "tackle/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcTackle, "stillwater.tackle")
} // namespace sw
