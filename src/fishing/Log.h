#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of the fishing rules and the fishing screen ("stillwater.fishing"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcFishing)
} // namespace sw
