#pragma once
// One fish as the game carries it from the bite to the keepnet, and the check values that
// make a later change of its weight or of its species data visible.
//
// A plain value: copying it copies every field, the swim path included. The rod slots hold
// one each (sw::biteState().HookedFishSlots[1..3]); the keepnet holds copies completed on landing.
#include <QString>
#include <cstdint>
#include <vector>

// One step of a hooked fish's swim path, in pixels of the water picture.
struct SwimStep {
    double dx = 0.0;
    double dy = 0.0;
};

struct HookedFish {
    QString Name;             // species display name; on a keepnet entry the text with weight
    QString SpeciesSysName;
    std::int32_t Weight = 0;  // grams
    std::int32_t WeightCheck = 0;
    std::int32_t Serial = 0;
    std::int32_t Status = 0;
    std::int32_t Cena = 0;
    std::int32_t Stavka = 0;
    std::int32_t ProcOcenka = 0;
    std::int32_t ExpPoints = 0;
    std::int32_t ExpRate = 0;
    std::int32_t Accuratnost = 0;
    double Vinoslivost = 0.0;  // endurance left; the fight lowers it, never below 0
    std::int32_t Spare = 0;
    QString PatternName;
    std::vector<SwimStep> SwimPath;
    std::int32_t SwimLength = 0;
    double SwimOffsetX = 0.0;
    double SwimOffsetY = 0.0;
    std::int32_t SwimIndex = 0;
    std::int32_t SwimStartX = 0;
    std::int32_t SwimStartY = 0;
    std::int32_t Power = 0;
    QString BaitSysName;
    QString Base;
    // Landing fields: set only on the keepnet copy, never in a rod slot.
    QString SpeciesName;
    QString CatchDate;  // "dd.MM.yyyy"
    QString CatchTime;  // "sshhmm"
    QString Location;
    QString Profile;
    bool Fresh = false;
    std::int32_t Percent = 0;
    std::int32_t MaxVesPercent = 0;
    std::int32_t BaitPercent = 0;
    std::int32_t MasterMaxVes = 0;
    std::int32_t MasterMinVes = 0;
    std::int32_t CheckSum = 0;
    QString BaitKey;
    std::int32_t Activity = 0;
    QString PlaceCode;
    QString BaitName;
    std::int32_t WeightCode = 0;
};

namespace GameFunc {

// WeightCheck = Weight x WeightCheckFactor.
inline constexpr std::int32_t WeightCheckFactor = 13;
// WeightCode: the square root of the weight rounded to WeightCodePlaces decimals; its
// fractional part x WeightCodeScale, rounded to the nearest whole number.
inline constexpr int WeightCodePlaces = 4;
inline constexpr double WeightCodeScale = 10000.0;
// PlaceCode = (PlaceColumnBase - column) & (column x row + PlaceDepthFactor x depth) &
// (PlaceRowBase - row), three decimal numbers written one after the other.
inline constexpr std::int32_t PlaceColumnBase = 91;
inline constexpr std::int32_t PlaceDepthFactor = 3;
inline constexpr std::int32_t PlaceRowBase = 57;

std::int32_t WeightCheckOf(std::int32_t weight);
std::int32_t WeightCodeOf(std::int32_t weight);
QString PlaceCodeOf(std::int32_t column, std::int32_t row, std::int32_t depth);

// The keepnet's test: WeightCheck still belongs to Weight.
bool WeightCheckMatches(const HookedFish& fish);
// The registration's test: WeightCode still belongs to Weight.
bool WeightCodeMatches(const HookedFish& fish);

}  // namespace GameFunc
