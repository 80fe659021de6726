// What the water under a rod adds to the bite rarity: the bottom's shape and the groundbait
// lying there.
#include <cstdlib>
#include <stdexcept>

#include "fishing/Log.h"
#include "platform/Faults.h"
#include "platform/Numbers.h"
#include "records/ClassMap.h"
#include "records/ClassSpin.h"
#include "state/MapState.h"

namespace {

// A drop-off is a shelf whose depth differs from the rod's by at least this much (cm).
constexpr std::int64_t DropOffDepth = 50;

bool noneWord(const QString& name) { return name.isEmpty() || name == QLatin1String("none"); }

// Entry i of a name list, lower-cased; a count that runs past the list is a fault.
QString lowerEntry(const QStringList& list, std::int32_t i) {
    if (i < 0 || i >= list.size()) throw std::out_of_range("list count beyond its entries");
    return list[i].toLower();
}

}  // namespace

std::int32_t ClassSpin::ScanGlubina(std::int32_t ByCurSecX, std::int32_t ByCurSecY) {
    // Outside the grid DepthCellGrid::at throws: a fault of the caller.
    return sw::mapState().DepthGrid.at(ByCurSecY, ByCurSecX).Depth;
}

QString ClassSpin::AdvancedScanDepht(std::int32_t ByCurDep) {
    const auto doing = [this] {
        return QStringLiteral("bottom shape under rod %1 at section %2,%3")
            .arg(SpName)
            .arg(SpCurSecX)
            .arg(SpCurSecY);
    };
    return sw::guardedOr(sw::lcFishing, doing, QString(), [&]() -> QString {
        const auto& g = sw::mapState();
        const auto& grid = g.DepthGrid;
        const std::int32_t x = SpCurSecX;
        const std::int32_t y = SpCurSecY;
        const std::int64_t d = ByCurDep;
        const std::int32_t w = g.CurrentMap.LocDimensionX;
        const std::int32_t h = g.CurrentMap.LocDimensionY;
        auto D = [&](std::int32_t row, std::int32_t col) -> std::int64_t {
            return grid.at(row, col).Depth;
        };
        auto shelf = [&](std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2) {
            // (r1, c1) is the section next to the rod, (r2, c2) the one beyond it.
            return D(r2, c2) == D(r1, c1) && std::llabs(D(r1, c1) - d) >= DropOffDepth;
        };

        if (x >= 2 && x <= w - 1 && D(y, x - 1) < d && D(y, x + 1) < d)
            return QStringLiteral("yama");
        if (y >= 2 && y <= h - 1 && D(y - 1, x) < d && D(y + 1, x) < d)
            return QStringLiteral("yama");
        if (x >= 3 && shelf(y, x - 1, y, x - 2)) return QStringLiteral("perepad");
        if (x <= w - 3 && shelf(y, x + 1, y, x + 2)) return QStringLiteral("perepad");
        if (y >= 3 && shelf(y - 1, x, y - 2, x)) return QStringLiteral("perepad");
        if (y <= h - 3 && shelf(y + 1, x, y + 2, x)) return QStringLiteral("perepad");
        return QString();
    });
}

std::int32_t ClassSpin::CheckPlusMinusPrikormka(std::int32_t ByIndexFish, const QString& ByAromat,
                                                const QString& ByKorm, const QString& ByOsnova) {
    // A fault discards the partial score: the groundbait has no effect.
    const auto doing = [ByIndexFish] {
        return QStringLiteral("groundbait score for species %1").arg(ByIndexFish);
    };
    return sw::guardedOr(sw::lcFishing, doing, 0, [&]() -> std::int32_t {
        const auto& tables = sw::mapState().LocationTables;
        if (ByIndexFish < 0) return 0;
        const SpeciesPrefs& prefs = tables.at(static_cast<std::size_t>(ByIndexFish));

        std::int32_t score = 0;
        const QString osnova = ByOsnova.toLower();
        for (std::int32_t i = 1; i <= prefs.OsnovaListCount; ++i)
            if (lowerEntry(prefs.OsnovaList, i) == osnova) score = 4;
        score -= 1;

        if (!noneWord(ByAromat)) {
            const QString aromat = ByAromat.toLower();
            for (std::int32_t i = 1; i <= prefs.AromatListCount; ++i)
                if (lowerEntry(prefs.AromatList, i) == aromat) score += 17;
            score -= 15;
        }

        if (!noneWord(ByKorm)) {
            const QString korm = ByKorm.toLower();
            for (std::int32_t i = 1; i <= prefs.NasadkaListCount; ++i) {
                const SpeciesBait& b = prefs.NasadkaList.at(static_cast<std::size_t>(i));
                if (b.NasadkaName.toLower() == korm)
                    score += static_cast<std::int32_t>(sw::Int(b.NasadkaPercent / 30.0));
            }
        }
        return score;
    });
}
