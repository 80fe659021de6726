#pragma once
// Updating and listing the records table \Data\TabRecords.cfg (its start-up lines are made
// by GameFunc::EnsureRecordLine, catch/Records.h).
#include <QString>
#include <QStringList>
#include <cstdint>

namespace GameFunc {

// Offers a landed fish to the table: every line of the species (first field equal without
// regard to letter case) whose stored weight is not above `weight` becomes
// "<species>:<weight>:<ProfileName>", so a tie goes to the newer catch. The table is
// rewritten whole through a temporary file only when a line changed; a line without a second
// field is kept as it is and skipped with a note. True when the table was rewritten.
bool UpdateRecordTable(std::int32_t weight, const QString& species);

// The rows of the records window: "<species> :: <weight text> :: <holder>". A missing table
// gives no rows; a line without ":" is skipped with a note.
QStringList RecordTableRows();

}  // namespace GameFunc
