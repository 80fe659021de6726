#pragma once
// Data-check rules of the species files (gamedata/Data/Fish/).
#include <vector>

#include "data/DataCheck.h"

namespace sw::datacheck {

// Every species source reads as the game reads it; system and display names are unique; the
// shipped species are all there; percentages lie in 0..100, ranges are ordered and divisors
// are not 0; every species names a bite pattern; the two names of one fish (kSharedCheckPairs)
// yield one check value. (That the baits, patterns, bases and aromas it names exist is checked
// by the catalogue rules.) A rule of its own ("species record keys"): every species' display
// and system name form a key of the result site's species list (GameFunc::GetSpeciesNumber).
void addSpeciesRules(std::vector<NamedRule>& rules);

}  // namespace sw::datacheck
