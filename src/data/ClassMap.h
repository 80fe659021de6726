#pragma once
// Reading a base and its locations into ClassMap (records/ClassMap.h): what the reading halves
// yield, the faults of a location file, and the rules over the loaded base.
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/Errors.h"
#include "records/ClassFish.h"
#include "records/ClassMap.h"
#include "records/SpeciesPrefs.h"

// What ReadMapFile and ReadLocationFile read.
struct MapFileContent {
    ClassMap map;               // `previous` with what the file sets
    bool haveSettings = false;  // the file has a "!<set" section
};
struct LocationFileContent {
    ClassMap map;                          // `previous` with the seven location members
    std::vector<ClassFish> fish;           // entries 1..n, entry 0 a placeholder
    std::vector<SpeciesPrefs> tables;      // parallel to fish
    DepthCellGrid grid;
    QString key;                           // the footer's two fields joined by ":"
};

// A location file that was altered (a species twice, a weight percentage above 100) or whose
// footer names another base or location. `message` and `title` are what the game shows.
class LocationIntegrityError : public sw::DataError {
public:
    LocationIntegrityError(const QString& file, int line, const QString& message, const QString& title)
        : sw::DataError(file, line, message), message_(message), title_(title) {}
    const QString& text() const { return message_; }
    const QString& title() const { return title_; }

private:
    QString message_;
    QString title_;
};

// A location file that was altered or belongs to another place. The message has been shown;
// the program must end without saving.
class MapIntegrityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace sw {
// True when `base` names an installed base: a plain folder name (no path) of an existing
// folder under \Data\Maps\, or "home". Every base name that comes from a saved game, a
// region file or a peer must pass this before it becomes part of a path.
bool isInstalledBase(const QString& base);
}  // namespace sw

namespace GameFunc {
// Fills FishLottery from LocationFish: species 1 takes the first FishPercent slots, species
// 2 the next, and so on; the fill stops after slot 100. Slots past the sum are not touched.
void BuildFishLottery();
// Draws a slot Int(Rnd * 100) + 1 of FishLottery and returns the LocationFish index it
// names, or 0 (no fish) when the slot names no species of the location.
std::int32_t DrawLotterySpecies();
}  // namespace GameFunc
