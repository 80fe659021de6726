#pragma once
// Readers of the world outside the bases: the region files (digit containers under
// \data\regions\), the world grid, the sponsored tournaments and the AI anglers' settings and
// names (plain files under \data\).
#include <QString>
#include <QStringList>

#include "platform/TextFile.h"
#include "state/WorldState.h"

namespace LoadResurse {

void ReadWorldGrid();           // \data\world.cfg   -> WorldGrid
void ReadSponsorTournaments();  // \data\spns.cfg    -> TournamentTable
void ReadRegionFiles();         // \data\regions\*.rgn* -> Regions
void ReadAiSettings();          // \data\setai.cfg   -> AiFisherCount, AiStrongPercent
void ReadAiNames();             // \data\names.cfg   -> AiNames

// The region files in reading order: every file of the folder whose name matches "*.rgn*"
// (letter case ignored), sorted by name, without leftover plain twins (a listed name that is
// another listed name with "2" appended). DataError when the folder is missing.
QStringList ListRegionFiles();

// The parsers behind the readers, on decoded text (the build's data check runs them too).
void ParseWorldGrid(sw::LineReader& in, sw::WorldState& w);
void ParseSponsorTournaments(sw::LineReader& in, sw::WorldState& w);
void ParseRegionFile(sw::LineReader& in, sw::WorldState& w);
void ParseAiSettings(sw::LineReader& in, sw::WorldState& w);
void ParseAiNames(sw::LineReader& in, sw::WorldState& w);

}  // namespace LoadResurse
