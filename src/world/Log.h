#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of the game clock, the computer anglers and tournaments ("stillwater.world"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcWorld)
} // namespace sw
