#pragma once
#include <QString>

namespace LoadResurse {

// Loader step 11: reads every species file of \Data\Fish\ (each digit container whose name
// contains ".fsh", in name order) into FishSpecies, SpeciesTables and SpeciesLookup.
// Throws sw::DataError on any fault; start-up stops there.
void LoadFishSpecies();

}  // namespace LoadResurse
