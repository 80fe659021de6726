#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of the record types the state is made of ("stillwater.records"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcRecords)
} // namespace sw
