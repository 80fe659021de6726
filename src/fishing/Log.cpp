#include "fishing/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcFishing, "stillwater.fishing")
} // namespace sw
