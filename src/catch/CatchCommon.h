#pragma once
// Small rules that the keepnet, the log, the records table and the exports share: how a
// weight, a catch date and time and a location number are written.
#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>

namespace sw {

// Grams as kilograms in the system's number format: no rounding, fraction digits only as far
// as needed, no group separators (1250 -> "1.25" or "1,25", 2000 -> "2").
QString KgText(double grams);

// True for a species system name that may become part of a file name: a plain name made only
// of Latin letters, digits, blanks, "_" and "-". Names can come from another player's gift.
bool isSpeciesSysName(const QString& name);

}  // namespace sw

namespace GameFunc {

// The location number of a location key ("home:loc3" -> 3): the part after the first ":",
// from its fourth character on, read as a number (leading digits); 0 when nothing is left.
std::int32_t LocationNumberOf(const QString& key);

// "dd.MM.yyyy" and "sshhmm" (seconds first, then hours, then minutes).
QString CatchDateText(const QDate& date);
QString CatchTimeText(const QTime& time);

// A keepnet row: "<name> <number> <unit>"; below 1000 g the grams and text 95 in lower case,
// else the kilograms (KgText) and text 32.
QString UlovCaption(const QString& name, std::int32_t weight);

}  // namespace GameFunc
