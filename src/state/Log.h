#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of the shared game state ("stillwater.state"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcState)
} // namespace sw
