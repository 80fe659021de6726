#pragma once
// Data-check rules of the bases and locations (gamedata/Data/Maps/).
#include <vector>

#include "data/DataCheck.h"

namespace sw::datacheck {

// Every base folder has inftex.inf and map.cfg; map.cfg and every Loc.cfg read as the game
// reads them; markers are numbered 1..N in order, lie on the base-map picture and match the
// Loc<n> folders one to one; a location's depth grid is at most 20 x 20 and covers exactly its
// water area; the bank row stays under 4 m (the game takes it modulo 400). The species and
// shares of the fish lines are checked with the catalogues' lottery rule.
void addMapRules(std::vector<NamedRule>& rules);

}  // namespace sw::datacheck
