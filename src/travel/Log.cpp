#include "travel/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcTravel, "stillwater.travel")
} // namespace sw
