#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of the shop, the inventory and rod set-up ("stillwater.tackle"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcTackle)
} // namespace sw
