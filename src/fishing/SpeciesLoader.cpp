#include "fishing/SpeciesLoader.h"

#include <QDir>
#include <QFileInfo>

#include "catch/Records.h"
#include "data/Security.h"
#include "fishing/Log.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "state/FishState.h"

namespace LoadResurse {

void LoadFishSpecies() {
    const QString folder = QStringLiteral("\\Data\\Fish");
    const QString path = sw::resolvePath(folder);
    if (path.isEmpty() || !QFileInfo(path).isDir())
        throw sw::DataError(folder, 0, QStringLiteral("папки видов нет"));

    // The containers are decoded in memory; no plain copy of a species file touches the disk.
    QStringList names;
    const QStringList all = QDir(path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : all)
        if (name.contains(QStringLiteral(".fsh"), Qt::CaseInsensitive)) names << name;

    auto& g = sw::fishState();
    g.FishSpecies.assign(static_cast<std::size_t>(names.size()) + 1, ClassFish{});
    g.SpeciesTables.assign(1, SpeciesPrefs{});
    g.FishSpeciesCount = 0;
    g.SpeciesLookup.clear();
    // The records table is read once for all species, and the lines it lacks are added in
    // one write; a species file that fails still gets the lines of the species read before it.
    QStringList recordNames;
    try {
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString file = folder + u'\\' + names[i];
            sw::LineReader reader(file, Security::ReadDigitFileRequired(file));
            g.FishSpecies[static_cast<std::size_t>(i) + 1].LoadFish(reader, static_cast<std::int32_t>(i) + 1,
                                                                    &recordNames);
        }
    } catch (const sw::DataError&) {
        // The species file's fault is what the start-up reports.
        try {
            GameFunc::EnsureRecordLines(recordNames);
        } catch (const sw::DataError& e) {
            sw::logFault(sw::lcFishing, "the records table's lines of the species read before a broken one", e);
        }
        throw;
    }
    GameFunc::EnsureRecordLines(recordNames);
}

}  // namespace LoadResurse
