#pragma once
// Reader of the float-bite patterns, the plain text file \Data\Biting.cfg.
#include "platform/TextFile.h"
#include "state/CatalogState.h"

namespace LoadResurse {

// Appends every pattern of \Data\Biting.cfg to BitePatterns (entry 0 stays for the drift).
void ReadBitingFile();
// The parser behind it, on decoded text (the build's data check runs it on the source).
void ParseBitingFile(sw::LineReader& in, sw::CatalogState& t);

// The largest step count a pattern may declare: its step list is made at once.
constexpr std::int32_t kMaxBiteSteps = 10000;

}  // namespace LoadResurse
