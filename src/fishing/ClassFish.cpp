/*
 * Loads one fish species from a species file and maps species names to their caught-fish names.
 * LoadFish raises the species count and grows the tables before parsing. It registers the
 * lower-cased system name at index IndM, failing the reader on a repeated name, and sends record
 * names to the caller's list or, with no list, to the record lines.
 */
#include "records/ClassFish.h"

#include "catch/Records.h"
#include "data/SpeciesFile.h"
#include "state/FishState.h"

void ClassFish::LoadFish(sw::LineReader& reader, std::int32_t IndM, QStringList* recordNames) {
    auto& g = sw::fishState();
    g.FishSpeciesCount += 1;
    g.SpeciesTables.resize(static_cast<std::size_t>(g.FishSpeciesCount) + 1);
    const std::size_t entry = static_cast<std::size_t>(g.FishSpeciesCount);

    sw::SpeciesFileEvents events;
    events.onSystemName = [&](const QString& sysName) {
        const QString key = sysName.toLower();
        if (g.SpeciesLookup.contains(key))
            reader.fail(QStringLiteral("системное имя вида \"%1\" встречается дважды").arg(sysName));
        g.SpeciesLookup.insert(key, static_cast<std::int16_t>(IndM));
    };
    events.onName = [recordNames](const QString& name) {
        if (recordNames)
            recordNames->append(name);
        else
            GameFunc::EnsureRecordLine(name);
    };
    sw::ReadSpeciesFile(reader, *this, g.SpeciesTables[entry], events);
}

namespace GameFunc {

QString CaughtFishName(const QString& name) {
    const auto& species = sw::fishState().FishSpecies;
    const QString key = name.toLower();
    // Entry 0 is skipped and names match case-insensitively; with no caught name, the species name
    // itself is returned.
    for (std::size_t i = 1; i < species.size(); ++i)
        if (species[i].FishName.toLower() == key && !species[i].FishCaughtName.isEmpty())
            return species[i].FishCaughtName;
    return name;
}

}  // namespace GameFunc
