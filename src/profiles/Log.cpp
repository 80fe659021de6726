/*
 * Defines the profiles log category that Log.h declares for other files.
 */
#include "profiles/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcProfiles, "stillwater.profiles")
} // namespace sw
