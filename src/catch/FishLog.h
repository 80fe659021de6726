#pragma once
// The catch log \Users\<profile>\fishlog.txt: one line "species:base:date:weight:bait:location"
// per fish that entered the keepnet by landing or by a blast, only ever appended to; and the
// statistics window's columns read back from it.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace sw {

// The statistics window's lists. Every column has its header in row 0 and log line n in
// row n, so one row index means one log line everywhere.
struct FishStatistics {
    QStringList Species;   // List1
    QStringList Weight;    // List2
    QStringList Bait;      // List3
    QStringList Date;      // List4
    QStringList Base;      // List5
    QStringList Counts;    // List6: one row per species of FishSpecies, in their order
    QStringList Location;  // List7
};

// Reads the current profile's log. A missing log, and one that is a link (never followed),
// gives the headers and zero counts; a line with fewer than six fields or a weight that is not
// a number is left out with a note.
FishStatistics ReadFishStatistics();

// Weight column text: below 1000 g the grams, a blank and text 243; else the kilograms and
// text 32.
QString LogWeightText(std::int32_t grams);

}  // namespace sw

namespace GameFunc {

// Appends one line for the current profile, dated with today's date in the system's short
// format. The log is created when it is missing; a profile name that cannot name a folder,
// a missing profile folder, a link on the way (never written through) or a write failure
// leave the log as it was (false, with a note in the log).
bool AppendFishLog(std::int32_t weight, const QString& base, const QString& species,
                   const QString& bait, std::int32_t location);

}  // namespace GameFunc
