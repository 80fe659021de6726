#pragma once
// A fish species as its species file describes it. The master species live by value in
// sw::fishState().FishSpecies (entry 0 is an empty placeholder); every location keeps copies of the
// species living there. A new object has every number 0 and every text empty. LoadFish and
// the bite conditions are defined in the fishing sources (src/fishing).
#include <QString>
#include <QStringList>
#include <cstdint>

namespace sw {
class LineReader;
}

class ClassFish {
public:
    // Members in their slot order.
    QString SysName;                        // Latin system name; lower case keys SpeciesLookup
    QString FishName;                       // display name; keys the records table and fish lines
    std::int32_t FishCurVes = 0;            // never set from the file; carried into copies
    std::int32_t FishMaxVes = 0;            // grams; scaled in a location copy
    std::int32_t FishMinVes = 0;            // grams
    std::int32_t FishMaxGlubina = 0;        // deepest water (cm) the species bites in
    std::int32_t FishMinGlubina = 0;        // shallowest water (cm) the species bites in
    std::int32_t FishFavGlubinaTop = 0;     // chance (0..100) of taking a bait in the top layer
    std::int32_t FishFavGlubinaCen = 0;     // ... in the centre layer
    std::int32_t FishFavGlubinaBot = 0;     // ... in the bottom layer
    std::int32_t FishMaxTemperature = 0;    // never set from the file; carried into copies
    std::int32_t FishMinTemperature = 0;    // unused
    std::int32_t FishFilter = 0;            // passes of the weight roll
    std::int32_t FishExperience = 0;        // experience points of a catch
    std::int32_t FishExpRate = 0;           // grams per experience unit
    std::int32_t FishStatus = 0;            // status code copied into every hooked fish
    std::int32_t FishSila = 0;              // force; carried into copies only
    std::int32_t FishVinoslivost = 0;       // endurance at the start of a fight
    std::int32_t FishAccuratnost = 0;       // accuracy; drives the nibble rolls
    std::int32_t FishDayActive = 0;         // day activity in percent
    std::int32_t FishNightActive = 0;       // night activity in percent
    std::int32_t FishCena = 0;              // price per price unit, for the fish buyer
    std::int32_t FishStavka = 0;            // grams per price unit
    std::int32_t FishProcOcenka = 0;        // weight from which the buyer takes the fish
    std::int32_t FishPower = 0;             // copied into every hooked fish
    std::int32_t FishPercent = 0;           // share of the current location (copies only)
    std::int32_t BitStep = 0;               // unused
    std::int32_t BitInd = 0;                // unused
    bool BitEnabled = false;                // unused
    // Not a slot: the name as it reads after «поймал» ("плотву", "белого амура"), from the
    // file's "caught name" line; empty when the file has none.
    QString FishCaughtName;

    // Reads one species file (already decoded) into this object and appends its preference
    // lists to SpeciesTables. Each "system name" line adds its lower-case key to
    // SpeciesLookup with IndM (this species' index in FishSpecies); each "name" line makes
    // sure the records table has a line for the species, or, given recordNames, is added to
    // it for the caller to do so. Throws sw::DataError on a fault.
    void LoadFish(sw::LineReader& reader, std::int32_t IndM, QStringList* recordNames = nullptr);

    // Bite conditions of the species: depth, bait, rig and hour (fishing/BiteConditions.cpp).

    // Does the fish take a bait hanging ByCurDep cm deep in water ByLocDep cm deep? Water of
    // 3 cm or less counts as 3, and the caller's ByLocDep is raised to it.
    bool KlevCheckDep(std::int32_t ByCurDep, std::int32_t& ByLocDep) const;
    // Does the fish (ByIndexFish in LocationTables) take the stack ByIndexNasadka of Profits?
    bool KlevCheckNasadka(std::int32_t ByIndexNasadka, std::int32_t ByIndexFish) const;
    // Bite percentage of the species ByIndexFish for a bait name and sub-type; 0 when unlisted.
    std::int32_t GetBaitPercentage(const QString& bait, const QString& baitType,
                                   std::int32_t ByIndexFish) const;
    // Does the rig of rod ByCurSpeen take a fish? BySpeed is not read.
    bool KlevCheckSpeed(std::int32_t BySpeed, std::int32_t ByCurSpeen) const;
    // Does the fish bite at this hour of the game clock?
    bool KlevCheckTime() const;
};

namespace GameFunc {
// A fish name as it reads after «поймал»: the "caught name" of the species whose display name
// it is (letter case ignored). A name of no known species, or of one without that line, stays
// as it is.
QString CaughtFishName(const QString& name);
}  // namespace GameFunc
