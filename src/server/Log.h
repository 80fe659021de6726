#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of the game server ("stillwater.server"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcServer)
} // namespace sw
