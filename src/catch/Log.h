#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of catch registration, keepnet, records, log and web posts ("stillwater.catch"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcCatch)
} // namespace sw
