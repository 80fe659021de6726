#pragma once
// The master species tables, filled once at start-up by the species loader and never
// changed afterwards.
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

#include "records/ClassFish.h"
#include "records/SpeciesPrefs.h"

namespace sw {

struct FishState {
    // Entries 1..n are the species in loading order; entry 0 is an empty placeholder.
    std::vector<ClassFish> FishSpecies;
    // Parallel to FishSpecies: entry i holds the preference lists of species i.
    std::vector<SpeciesPrefs> SpeciesTables;
    std::int32_t FishSpeciesCount = 0;
    // Lower-case system name -> index in FishSpecies. Look names up in lower case.
    QHash<QString, std::int16_t> SpeciesLookup;
};

FishState& fishState();

}  // namespace sw
