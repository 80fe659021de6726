#pragma once
// The integrity value of a species' data. The bite decision compares it with the species
// check table, which the build generates from the shipped species files with this same
// function, so a species whose data were altered after shipping never bites.
#include <cstdint>
#include <limits>

#include "records/ClassFish.h"

// What no table entry holds: the value of data whose sum is negative or beyond 32 bits.
// The function never yields -1, the table's answer for a species it does not list.
inline constexpr std::int32_t kSpeciesCheckInvalid = std::numeric_limits<std::int32_t>::min();

// A fixed weighted sum of the master entry's FishMinVes, FishMaxVes, FishMinGlubina,
// FishFilter, FishExperience and FishExpRate and of `accuracy` (the location copy's
// FishAccuratnost; one term is accuracy x filter), plus a fixed addend, rounded half to even.
std::int32_t SpeciesCheckValue(const ClassFish& master, std::int32_t accuracy);
