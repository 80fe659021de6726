#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of profiles and saved games ("stillwater.profiles"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcProfiles)
} // namespace sw
