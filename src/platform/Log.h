#pragma once

#include <QLoggingCategory>

namespace sw {
// Faults of the platform layer: files, paths, clock, random source, UI port ("stillwater.platform"); silenced or widened with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
} // namespace sw
