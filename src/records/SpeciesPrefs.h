#pragma once
// The preference lists of a species' file, kept beside its ClassFish (sw::fishState().SpeciesTables,
// parallel to FishSpecies). Every list uses the indices 1..its count; index 0 exists and
// stays empty.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One bait of a species, named as the fish sees it: a natural bait's ProfitImya, a lure's
// ProfitFishName ("blesna m").
struct SpeciesBait {
    QString NasadkaName;
    std::int32_t NasadkaPercent = 0;  // bite percentage 0..100
    QString NasadkaType;              // compared with the bait's ProfitSubType
};

struct SpeciesPrefs {
    std::int32_t NasadkaListCount = 0;
    std::vector<SpeciesBait> NasadkaList{SpeciesBait{}};
    std::int32_t PatternListCount = 0;
    QStringList PatternList{QString()};  // float-bite pattern names
    QStringList OsnovaList{QString()};   // groundbait bases the species likes
    QStringList AromatList{QString()};   // aromas the species likes
    std::int32_t AromatListCount = 0;
    std::int32_t OsnovaListCount = 0;
};
