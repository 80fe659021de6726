#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of the start-up sequence: the loader's steps, the start form and the game's UI port ("stillwater.startup"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
} // namespace sw
