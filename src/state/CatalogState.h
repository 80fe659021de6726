#pragma once
// The shop's catalogues, the grocery's food and drink, the three fishing licences and the
// float-bite patterns, all filled once at start-up and read-only afterwards.
//
// Every table keeps the game's convention: element 0 exists and stays empty, entries
// 1..count hold the file's lines in file order, and the vector has count + 1 elements once
// the first entry is read (an empty table is an empty vector with count 0).
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "records/ClassProfit.h"

namespace sw {

// The fields mirror the player's own records (OwnedLine, OwnedHook, ...): a bought item is a
// copy of its catalogue row plus a serial number.
struct CatalogRod {
    QString Name;
    std::int32_t Price = 0;
    std::int32_t LoadRating = 0;  // grams
};

struct CatalogLine {
    std::int32_t Strength = 0;  // breaking strength in kg
    std::int32_t Price = 0;
    std::int32_t Length = 0;  // metres on the spool
};

struct CatalogHook {
    QString Name;
    std::int32_t Price = 0;
    std::int32_t Quality = 0;
    std::int32_t Pieces = 0;  // hooks in one pack (the hook "size" of the catalogue)
};

struct CatalogReel {
    QString Name;
    std::int32_t Price = 0;
    std::int32_t Quality = 0;
    std::int32_t SpareValue = 0;  // first reel value: travels with the reel, never used in play
    std::int32_t ShownValue = 0;  // second reel value: the shop's property line
    std::int32_t Resource = 0;    // wear reference
};

struct CatalogAromat {
    QString Name;
    QString Picture;
    std::int32_t Price = 0;
    std::int32_t Uses = 0;  // mixes one bought aroma serves
};

// One of the six groundbait bases of the shop (set by the start-up defaults, no file).
struct CatalogPrikormka {
    QString Name;  // display name: a language text
    QString SysName;
    std::int32_t Price = 0;
};

struct FoodItem {
    QString Name;
    QString Picture;  // \images\dev\<Picture>.gif
    std::int32_t Price = 0;
    std::int32_t Portions = 0;
    std::int32_t ExtraValue = 0;  // carried along; no rule reads it
    std::int32_t Satiety = 0;     // per portion
};

struct DrinkItem {
    QString Name;
    QString Picture;
    std::int32_t Price = 0;
    std::int32_t Portions = 0;
    std::int32_t Strength = 0;  // per portion
};

struct FishingLicence {
    QString Name;
    std::int32_t Price = 0;
    std::int32_t Days = 0;
    QString Description;  // words joined by "-"
    QString FishList;     // lower-case species system names; the inspector searches it
    std::int32_t MinLevel = 0;
};

struct BiteStep {
    std::int32_t dx = 0;
    std::int32_t dy = 0;  // also lowers the float's visible height
    QString Posture;      // "vertically" or "horizontal"
};

// A float-bite animation: steps 0..StepCount exist, 1..StepCount are played.
struct BitePattern {
    QString Name;
    std::int32_t StepCount = 0;
    std::vector<BiteStep> Steps;
    bool Flag = false;  // stored, read by nothing
};

struct CatalogState {
    std::vector<ClassProfit> ProfitCatalog;
    std::int32_t ProfitCatalogCount = 0;
    std::vector<CatalogRod> RodCatalog;
    std::int32_t RodCatalogCount = 0;
    std::vector<CatalogLine> LineCatalog;
    std::int32_t LineCatalogCount = 0;
    std::vector<CatalogHook> HookCatalog;
    std::int32_t HookCatalogCount = 0;
    std::vector<CatalogReel> ReelCatalog;
    std::int32_t ReelCatalogCount = 0;
    std::vector<CatalogAromat> AromatCatalog;
    std::int32_t AromatCatalogCount = 0;
    // Elements 1..6 after the start-up defaults.
    std::vector<CatalogPrikormka> PrikormkaCatalog;

    std::vector<FoodItem> FoodCatalog;
    std::int32_t FoodCatalogCount = 0;
    std::vector<DrinkItem> DrinkCatalog;
    std::int32_t DrinkCatalogCount = 0;
    // Licences 1..3; element 0 is never filled, a licence the file does not reach stays empty.
    std::array<FishingLicence, 4> Licences{};

    // Entry 0 is the generated drift pattern "way" (written at run time by the bite player), so
    // it exists even when the file holds no pattern; 1..BitePatternCount come from \Data\Biting.cfg.
    std::vector<BitePattern> BitePatterns = std::vector<BitePattern>(1);
    std::int32_t BitePatternCount = 0;
};

CatalogState& catalogState();

}  // namespace sw
