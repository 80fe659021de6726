#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of base life: hub, bar, provisions, mixer, notepad, mail ("stillwater.base"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcBase)
} // namespace sw
