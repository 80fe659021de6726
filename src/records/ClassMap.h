#pragma once
// The fishing base that is loaded now and the location that is entered now. There is one
// object of it, sw::mapState().CurrentMap. LoadMap reads a base's map.cfg, LoadLocation one of its
// locations' Loc.cfg; both read the scrambled files in memory and change nothing unless the
// whole file was good. The reading is data/ClassMap.cpp's (with what it yields and throws,
// data/ClassMap.h).
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

#include "records/ClassFish.h"
#include "records/SpeciesPrefs.h"

// One water section of a location.
struct DepthCell {
    std::int32_t Depth = 0;  // centimetres
    bool Snag = false;
};

// The depth grid of a location: rows 0..Rows() and columns 0..Cols(); row 0 and column 0
// exist but carry no water. Every access is checked, so bad data never reads past the grid.
class DepthCellGrid {
public:
    DepthCellGrid() { reset(0, 0); }
    // Rows 0..rows and columns 0..cols, every cell depth 0 without snag.
    void reset(std::int32_t rows, std::int32_t cols);
    std::int32_t Rows() const { return rows_; }
    std::int32_t Cols() const { return cols_; }
    bool contains(std::int32_t row, std::int32_t col) const {
        return row >= 0 && row <= rows_ && col >= 0 && col <= cols_;
    }
    // std::out_of_range outside 0..Rows() x 0..Cols().
    DepthCell& at(std::int32_t row, std::int32_t col);
    const DepthCell& at(std::int32_t row, std::int32_t col) const;

private:
    std::int32_t rows_ = 0;
    std::int32_t cols_ = 0;
    std::vector<DepthCell> cells_;
};

// A location marker of the base map: the location number, its place in pixels inside the
// base-map picture and its tooltip ("Локация 2").
struct MapMarker {
    std::int32_t Number = 0;
    double Left = 0;
    double Top = 0;
    QString ToolTip;
};

struct MapFileContent;
struct LocationFileContent;

class ClassMap {
public:
    QString MapName;
    std::int32_t LocMaxTop = 0;
    std::int32_t LocMinTop = 0;
    std::int32_t LocMaxLeft = 0;
    std::int32_t LocMinLeft = 0;
    std::int32_t LocDimensionY = 0;
    std::int32_t LocDimensionX = 0;
    std::int32_t LocStream = 0;
    std::int32_t MapKolScenes = 0;
    QString MapSysName;
    QString MapDesc;
    QString MapExtent;
    QString MapDepthDif;
    std::int32_t MapRating = 0;
    std::int32_t MapTripPrice = 0;
    std::int32_t MapServicePrice = 0;
    std::int32_t MapLocLoaded = 0;
    std::int32_t MapPicHeight = 0;
    std::int32_t MapPicWidth = 0;
    std::int32_t MapBR = 0;
    std::int32_t MapMarketPrice = 0;
    std::int32_t MapEQuality = 0;

    // What the base-map screen (MapLarge) draws: one marker per location of the loaded base,
    // in file order. The screen titles itself with BaseName.
    QList<MapMarker> MapMarkers;

    // Loads the base in the folder \Data\Maps\<ByName>\. ByName must be an installed base
    // (sw::isInstalledBase). Sets MapFolder, and with the settings BaseName and BiteRollTicks.
    // Throws sw::DataError naming file and line when the base cannot be loaded; then nothing
    // (this object, MapFolder, BaseName, BiteRollTicks) has changed.
    void LoadMap(const QString& ByName);

    // Enters location ByInd of the loaded base: the location members, DepthGrid, LocationFish,
    // LocationTables, LocationFishCount, FishLottery, LocationIndex and LocationKey. A file
    // that cannot be read throws sw::DataError and leaves the previous location untouched, so
    // the caller does not enter. A file that was tampered with or belongs to another location
    // shows the game's integrity message and throws MapIntegrityError: the caller ends the
    // program without saving.
    void LoadLocation(std::int32_t ByInd);

    // The base-map picture and where MapLarge puts it: centred in a 750 x 580 pixel area,
    // keeping a half pixel.
    QString MapPicturePath() const;
    double MapPicLeft() const { return (750.0 - MapPicWidth) / 2.0; }
    double MapPicTop() const { return (580.0 - MapPicHeight) / 2.0; }
    // \Data\Maps\<MapSysName>\Loc<n>\ and the daylight scene picture of location n.
    QString LocationFolder(std::int32_t n) const;
    QString ScenePicturePath(std::int32_t n) const;

    // The reading halves of LoadMap and LoadLocation over decoded text: they change no state,
    // so the data check reads the bundled files exactly as the game does. `file` names the
    // file in errors.
    static MapFileContent ReadMapFile(const QString& file, const QString& text, const ClassMap& previous);

    // `mapFolder` is the base the footer must name; species are matched against
    // species[1..speciesCount]. Throws LocationIntegrityError for a file that was altered or
    // belongs elsewhere, sw::DataError for one that cannot be read.
    static LocationFileContent ReadLocationFile(const QString& file, const QString& text, std::int32_t n,
                                                const QString& mapFolder, const ClassMap& previous,
                                                const std::vector<ClassFish>& species,
                                                const std::vector<SpeciesPrefs>& speciesTables,
                                                std::int32_t speciesCount);
};
