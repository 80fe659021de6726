/*
 * Looks up species integrity values by a linear scan of the generated table, comparing against the
 * lower-cased name.
 */
#include "fishing/SpeciesCheckTable.h"

#include "records/ClassSpin.h"

std::int32_t SpeciesCheckLookup(const QString& byName) {
    const QString key = byName.toLower();
    for (std::size_t i = 0; i < SpeciesCheckTableSize; ++i)
        if (key == QString::fromUtf8(SpeciesCheckTable[i].key)) return SpeciesCheckTable[i].value;
    return -1;
}

std::int32_t ClassSpin::GetFishChecksum(const QString& sysName) { return SpeciesCheckLookup(sysName); }
