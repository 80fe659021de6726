#pragma once
// The species check table: lower-case species system name -> the integrity value that
// SpeciesCheckValue yields for the species' shipped data. The build generates the table
// (tools/speciescheck) from the species sources in gamedata/Data/Fish/.
#include <QString>
#include <cstddef>
#include <cstdint>

struct SpeciesCheckEntry {
    const char* key;  // lower-case system name (Latin letters)
    std::int32_t value;
};

extern const SpeciesCheckEntry SpeciesCheckTable[];
extern const std::size_t SpeciesCheckTableSize;

// The table's value for the lower-case form of byName, compared exactly (a trailing blank
// matches nothing); -1 when no key equals it. ClassSpin::GetFishChecksum answers with it.
std::int32_t SpeciesCheckLookup(const QString& byName);
