#include "base/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcBase, "stillwater.base")
} // namespace sw
