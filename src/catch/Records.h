#pragma once
// The records table \Data\TabRecords.cfg: one line "species:weight:holder" per species,
// shared by every profile of the installation.
#include <QString>
#include <QStringList>

namespace GameFunc {

// Makes sure the records table has a line for the species `name` (its display name): when
// no line's first field equals it without regard to letter case, appends "name:0:none".
// A missing table is created; a line without ":" is skipped with a warning. The table is
// rewritten whole through a temporary file. Throws sw::DataError when it cannot be written.
void EnsureRecordLine(const QString& name);
// The same for several species at once, as the start-up does it: the table is read once,
// and the lines it lacks are appended, in the order given, in one write.
void EnsureRecordLines(const QStringList& names);

}  // namespace GameFunc
