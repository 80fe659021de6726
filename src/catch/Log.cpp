#include "catch/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcCatch, "stillwater.catch")
} // namespace sw
