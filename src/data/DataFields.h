#pragma once
// Field access shared by the line-oriented data readers: a line is split at every ":" into
// fields numbered from 0; a missing field or a number field that holds no number is a
// DataError naming the file and the line just read.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/TextFile.h"

namespace sw::fields {

// The fields of `line`; fails when it has fewer than `count` of them.
QStringList split(const LineReader& in, const QString& line, int count);
// Field `index` as a 32-bit whole number (halves rounded to even); fails when it is no number.
std::int32_t whole(const LineReader& in, const QStringList& fields, int index);
// Field 1 of a "label:value" line as a lenient number: the leading decimal number of the field
// (0 when it starts with none), rounded half to even; fails when it is out of the 32-bit range.
std::int32_t lenientWhole(const LineReader& in, const QStringList& fields, int index);

}  // namespace sw::fields
