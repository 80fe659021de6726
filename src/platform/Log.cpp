/*
 * Defines the platform layer's logging category that the header declares.
 */
#include "platform/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcPlatform, "stillwater.platform")
} // namespace sw
