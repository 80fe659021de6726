#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of the online client and its dispatcher ("stillwater.online"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcOnline)
} // namespace sw
