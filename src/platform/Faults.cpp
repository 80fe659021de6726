/*
 * Logs a handled fault as one warning: the step's description, then the exception's text.
 */
#include "platform/Faults.h"

namespace sw {

void logFault(LogCategory category, QAnyStringView doing, const std::exception& fault) {
    qCWarning(category, "%s: %s", qUtf8Printable(doing.toString()), fault.what());
}

}  // namespace sw
