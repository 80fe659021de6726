#pragma once
// The grammar of a species file, apart from what loading does with it, so that the build
// tool that computes the species check table reads the files exactly as the game does.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/TextFile.h"
#include "records/ClassFish.h"
#include "records/SpeciesPrefs.h"

namespace sw {

// Told at the moment a "system name" or "name" line is read (a key may come twice; each
// line is told). A callback may throw sw::DataError to stop the reading there.
struct SpeciesFileEvents {
    std::function<void(const QString& sysName)> onSystemName;
    std::function<void(const QString& name)> onName;
};

// The line that ends a species file.
inline constexpr char16_t kSpeciesEndLine[] = u"end!Version-1.5";

// Reads one species file into `fish` and `prefs`. At most 1000 lines outside the list
// sections are read; lines after the end line are never read. Throws sw::DataError (with
// the reader's name and line) when the text ends before its end line, a bait line has
// fewer than three fields, a "favourite depth" value is malformed, or a number does not
// fit 32 bits.
void ReadSpeciesFile(LineReader& in, ClassFish& fish, SpeciesPrefs& prefs,
                     const SpeciesFileEvents& events = {});

// A number of a species file: the leading decimal number of the text ("." as decimal
// point, optional sign and exponent, blanks and tabs inside skipped; 0 when there is
// none), rounded half to even. nullopt when it does not fit 32 bits.
std::optional<std::int32_t> SpeciesNumber(const QString& text);

}  // namespace sw
