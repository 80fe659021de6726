#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of regions, trips and property ("stillwater.travel"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcTravel)
} // namespace sw
