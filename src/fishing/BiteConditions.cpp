// The bite conditions: the four questions a species answers before it takes a bait (depth,
// bait, rig, hour), and its bite percentage for a bait. Each check that draws reseeds first; a
// fault ends a check with the result reached so far (False unless a step had already said True).
#include <cstdlib>
#include <stdexcept>

#include "fishing/Log.h"
#include "platform/Faults.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "records/ClassFish.h"
#include "state/BiteState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"

namespace {

std::size_t idx(std::int32_t i) {
    if (i < 0) throw std::out_of_range("negative index");
    return static_cast<std::size_t>(i);
}

double draw() { return sw::Rnd(); }

// What a test was doing when it failed, for the log.
auto testing(const char* test, const ClassFish& fish) {
    return [test, &fish] { return QStringLiteral("%1, species %2").arg(QLatin1String(test), fish.SysName); };
}

// The size class divides; a fish without one fails the test like a division by zero would.
double sizeClass() {
    const std::int32_t c = sw::biteState().FishSizeClass;
    if (c == 0) throw std::domain_error("no size class");
    return c;
}

}  // namespace

bool ClassFish::KlevCheckDep(std::int32_t ByCurDep, std::int32_t& ByLocDep) const {
    bool result = false;
    sw::guarded(sw::lcFishing, testing("depth test", *this), [&] {
        sw::Randomize();
        if (ByLocDep <= 3) ByLocDep = 3;
        const double c = ByCurDep;
        const double l = ByLocDep;
        const double third = sw::Int(l / 3.0);
        const double layer = sw::Int(c / third);
        const double a = sw::Int(l / 10.0);

        if (layer == 2.0 || layer == 3.0) {  // bottom
            const double r = sw::Int(draw() * 100.0) + 1.0;
            if (r > FishFavGlubinaBot) return;  // no bite
            const double s = sw::Int(draw() * (l - c)) + 1.0;
            if (s <= a / sizeClass()) result = true;
        } else if (layer == 1.0) {  // centre
            const double r = sw::Int(draw() * 100.0) + 1.0;
            if (r <= FishFavGlubinaCen) {
                const double d = std::abs(sw::Int(l / 2.0) - (l - c));
                const double s = sw::Int(d * draw()) + 1.0;
                if (sw::Int(a / (2.0 * sizeClass())) >= s) result = true;
            }
        } else if (layer == 0.0) {  // top
            const double r = sw::Int(draw() * 100.0) + 1.0;
            if (r <= FishFavGlubinaTop) {
                const double s = sw::Int(draw() * c) + 1.0;
                if (s <= sw::Int(a / sizeClass())) result = true;
            }
        }

        if (FishMaxGlubina < ByLocDep || ByLocDep < FishMinGlubina) result = false;
    });
    return result;
}

bool ClassFish::KlevCheckNasadka(std::int32_t ByIndexNasadka, std::int32_t ByIndexFish) const {
    bool result = false;
    sw::guarded(sw::lcFishing, testing("bait test", *this), [&] {
        const auto& tackle = sw::tackleState();
        const auto& map = sw::mapState();
        const auto& bite = sw::biteState();
        const ClassProfit& bait = tackle.Profits.at(idx(ByIndexNasadka));
        const QString& name =
            bait.ProfitType == QLatin1String("profit") ? bait.ProfitImya : bait.ProfitFishName;
        const QString& type = bait.ProfitSubType;
        sw::Randomize();

        const SpeciesPrefs& prefs = map.LocationTables.at(idx(ByIndexFish));
        const SpeciesBait* listed = nullptr;
        for (std::int32_t i = 1; i <= prefs.NasadkaListCount; ++i) {
            const SpeciesBait& b = prefs.NasadkaList.at(idx(i));
            if (b.NasadkaName == name && b.NasadkaType == type) {
                listed = &b;
                break;
            }
        }
        if (!listed) return;  // no bite

        const double p = listed->NasadkaPercent;
        const double q = 100.0 - p;
        const double hit = sw::Int(draw() * p) + 1.0;
        const double miss = sw::Int(bite.FishSizeClass * q * draw()) + 1.0;
        if (hit >= miss) result = true;
        // The biggest fish are choosy: only a bait they love nearly always does.
        if (bite.FishSizeClass == 3 && p < 95.0) result = false;
    });
    return result;
}

std::int32_t ClassFish::GetBaitPercentage(const QString& bait, const QString& baitType,
                                          std::int32_t ByIndexFish) const {
    return sw::guardedOr(sw::lcFishing, testing("bait percentage", *this), 0, [&]() -> std::int32_t {
        const SpeciesPrefs& prefs = sw::mapState().LocationTables.at(idx(ByIndexFish));
        for (std::int32_t i = 1; i <= prefs.NasadkaListCount; ++i) {
            const SpeciesBait& b = prefs.NasadkaList.at(idx(i));
            if (b.NasadkaType == baitType && b.NasadkaName == bait) return b.NasadkaPercent;
        }
        return 0;
    });
}

bool ClassFish::KlevCheckSpeed(std::int32_t /*BySpeed*/, std::int32_t ByCurSpeen) const {
    bool result = false;
    sw::guarded(sw::lcFishing, testing("rig test", *this), [&] {
        const auto& g = sw::tackleState();
        const ClassSpin& rod = g.Spins.at(idx(ByCurSpeen));
        // A lure rig takes a fish only while it is being retrieved, whatever hangs on it.
        if (rod.Gruzilo == QLatin1String("blesna") && rod.SpProvodkaEnabled) result = true;
        const bool natural =
            g.Profits.at(idx(rod.IndexProfit)).ProfitType == QLatin1String("profit");
        if (natural && rod.Gruzilo == QLatin1String("poplavok")) result = true;
        if (natural && rod.Gruzilo == QLatin1String("donka")) result = true;
        if (natural && rod.Gruzilo == QLatin1String("nahlyst")) result = true;
    });
    return result;
}

bool ClassFish::KlevCheckTime() const {
    sw::Randomize();
    const std::int32_t hour = sw::playerState().GameHour;
    const bool night = hour >= 23 || hour < 5;
    const double activity = night ? FishNightActive : FishDayActive;
    const double v = sw::Int((100.0 - activity) * draw()) + 1.0;
    return night ? v <= 9.0 : v <= 5.0;
}
