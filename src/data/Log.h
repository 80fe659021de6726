#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of the data readers ("stillwater.data"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcData)
} // namespace sw
