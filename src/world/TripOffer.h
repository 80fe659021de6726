#pragma once
// The weekly discounted tour: one to five days at a random base, at half its day price, by
// train (two times in three) or plane. Made at start-up and at every change to Monday.
namespace GameFunc {
// Replaces the whole offer. A world without a region or a region without a base leaves the
// former offer as it was, all five fields of it.
void MakeTripOffer();
}  // namespace GameFunc
