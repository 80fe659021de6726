#pragma once
// The player's own tackle: rods, bait stacks, lines, hook packs, reels, groundbait bases,
// aromas, echo sounders and the one-off possessions.
//
// Every list keeps the game's convention: element 0 holds no item of the player (the rod and
// bait lists keep a placeholder object there), entries 1..count are used, and the vector
// always has count + 1 elements. Entries leave a list only through the removal rule of
// tackle/OwnedTackle.h (the last entry moves into the freed place).
#include <QString>
#include <cstdint>
#include <vector>

#include "records/ClassProfit.h"
#include "records/ClassSpin.h"

namespace sw {

struct OwnedLine {
    std::int32_t Strength = 0;  // breaking strength in kg
    std::int32_t Price = 0;     // the catalogue price
    std::int32_t Length = 0;    // metres left
    std::int32_t SerialNumber = 0;
};

// A pack of hooks of one kind.
struct OwnedHook {
    QString Name;
    std::int32_t Price = 0;
    std::int32_t Quality = 0;
    std::int32_t Pieces = 0;  // hooks left in the pack
    std::int32_t SerialNumber = 0;
};

struct OwnedReel {
    QString Name;
    std::int32_t Price = 0;
    std::int32_t Quality = 0;
    std::int32_t SpareValue = 0;  // third catalogue value; carried along, never used in play
    std::int32_t ShownValue = 0;  // second catalogue value; shown in the shop
    std::int32_t SerialNumber = 0;
    std::int32_t SpeedSetting = 0;  // 0 until chosen; 1 slow, 2 medium, 3 fast
    std::int32_t Resource = 0;      // wear reserve
};

// A groundbait base.
struct OwnedPrikormka {
    QString Name;
    QString SysName;
    std::int32_t Price = 0;
};

struct OwnedAromat {
    QString Name;
    QString Picture;
    std::int32_t Price = 0;
    std::int32_t Uses = 0;
};

struct TackleState {
    // Rods: element 0 is the placeholder rod "zero" (set by the start-up defaults).
    std::vector<ClassSpin> Spins = std::vector<ClassSpin>(1);
    std::int32_t SpinCount = 0;
    std::int32_t CurSpin = 0;       // the active rod, 0 when none
    std::int32_t SpinsInWater = 0;  // rods standing in rod slots (at most 3)

    // Bait and lure stacks: element 0 is the empty stack.
    std::vector<ClassProfit> Profits = std::vector<ClassProfit>(1);
    std::int32_t ProfitCount = 0;

    std::vector<OwnedLine> Lines = std::vector<OwnedLine>(1);
    std::int32_t LineCount = 0;
    std::vector<OwnedHook> Hooks = std::vector<OwnedHook>(1);
    std::int32_t HookCount = 0;
    std::vector<OwnedReel> Reels = std::vector<OwnedReel>(1);
    std::int32_t ReelCount = 0;

    std::vector<OwnedPrikormka> PrikormkaBases = std::vector<OwnedPrikormka>(1);
    std::int32_t PrikormkaBaseCount = 0;
    std::vector<OwnedAromat> Aromats = std::vector<OwnedAromat>(1);
    std::int32_t AromatCount = 0;

    // Entries are the kind names "depth scan", "waterscan" or "fishfinder".
    std::vector<QString> EchoSounders = std::vector<QString>(1);
    std::int32_t EchoSounderCount = 0;
    std::int32_t CurEchoSounder = 0;  // 0 when none is chosen

    bool HasLandingNet = false;
    bool HasShovel = false;
    bool HasSmokehouse = false;
};

TackleState& tackleState();

}  // namespace sw
