#include "state/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcState, "stillwater.state")
} // namespace sw
