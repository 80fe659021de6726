#include "data/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcData, "stillwater.data")
} // namespace sw
