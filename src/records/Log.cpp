#include "records/Log.h"

namespace sw {
Q_LOGGING_CATEGORY(lcRecords, "stillwater.records")
} // namespace sw
