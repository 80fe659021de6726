/*
 * Decides whether a cast rod gets a bite, in two stages run by ClassSpin::PreBiting. First
 * approach() lowers a rarity figure for the game hour, the bottom shape and the groundbait under
 * the rod, draws a species and, on one exact roll, writes a weight into the rod's HookedFish slot
 * and lights the echo mark. Then PreBiting tests depth, bait, rig speed, hour, the species'
 * minimum weight and an integrity value against the loaded master species. Only when every test
 * passes does it fill the rest of the slot record and start the bite. RollFishWeight and
 * RollRealBite are the dice for a fish's weight and for a nibble becoming a real bite.
 */
#include "fishing/BiteDecision.h"

#include <stdexcept>

#include "data/ClassMap.h"
#include "data/GameFunc.h"
#include "data/SpeciesCheck.h"
#include "fishing/BitePlay.h"
#include "fishing/EchoSounder.h"
#include "fishing/Log.h"
#include "platform/Faults.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "records/ClassSpin.h"
#include "records/HookedFish.h"
#include "state/BiteState.h"
#include "state/ConfigState.h"
#include "state/EchoState.h"
#include "state/FishState.h"
#include "state/GroundbaitState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/TackleState.h"

namespace {

// A negative index throws std::out_of_range rather than wrapping to a huge size_t.
std::size_t idx(std::int32_t i) {
    if (i < 0) throw std::out_of_range("negative index");
    return static_cast<std::size_t>(i);
}

// Stage 1: does a fish approach? Fills the slot's Weight and WeightCode and the fish mark
// when one does. Returns the species index in LocationFish, or 0 for no fish.
std::int32_t approach(ClassSpin& rod) {
    auto& config = sw::configState();
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    auto& groundbait = sw::groundbaitState();
    auto& echo = sw::echoState();
    auto& bite = sw::biteState();
    // Rarity is the range of the approach roll below; every bonus is subtracted from it, so the
    // one winning value comes up more often.
    double rarity = config.BiteRarity;

    // The bottom shape at the bait's depth is stored on the rod, where RollFishWeight later reads
    // it for the active rod.
    rod.TypeDno = rod.AdvancedScanDepht(rod.GlubinaNasadki);
    // Dawn (5..8) and dusk (20..23) cannot overlap, so at most 5 comes off for the hour.
    if (player.GameHour >= 5 && player.GameHour <= 8) rarity -= 5;
    if (player.GameHour >= 20 && player.GameHour <= 23) rarity -= 5;
    // A pit takes one weight pass away below, and fewer passes give heavier fish.
    std::int32_t pit = 0;
    if (rod.TypeDno == QLatin1String("yama")) {
        rarity -= 4;
        pit = 1;
    } else if (rod.TypeDno == QLatin1String("perepad")) {
        rarity -= 2;
    }

    sw::Randomize();
    const std::int32_t s = GameFunc::DrawLotterySpecies();
    // A slot that names no species of this location brings no fish.
    if (s < 1 || s > map.LocationFishCount || idx(s) >= map.LocationFish.size()) return 0;

    // The groundbait grid ends at column and row 20: a rod beyond it gets no fish at all.
    const std::int32_t x = rod.SpCurSecX;
    const std::int32_t y = rod.SpCurSecY;
    if (x < 0 || y < 0 || x > sw::PrikormkaGridSize || y > sw::PrikormkaGridSize) return 0;
    const sw::PrikormkaCell& cell = groundbait.PrikormkaGrid[idx(x)][idx(y)];
    // The groundbait score can be negative: an unlisted base scores -1 and so raises the rarity by
    // 1.
    if (!cell.Osnova.isEmpty())
        rarity -= rod.CheckPlusMinusPrikormka(s, cell.Aromat, cell.Korm, cell.Osnova);

    // With a whole rarity, r spans 1..rarity and only r equal to Int(rarity/2) brings a fish.
    // Rarity 20 gives target 10, one chance in 20; at dawn it is 15 with target 7, one in 15.
    const double r = sw::Int(sw::Rnd() * rarity) + 1.0;
    if (r != sw::Int(rarity / 2.0)) return 0;

    const ClassFish& fish = map.LocationFish[idx(s)];
    std::int32_t passes = fish.FishFilter - pit;
    // The echo mark is sized from its own weight roll, so it only hints at the hooked fish's
    // weight.
    const std::int32_t markWeight = GameFunc::RollFishWeight(fish.FishMaxVes, fish.FishMinVes, passes);
    echo.FishMarkSize = GameFunc::FishMarkSize(markWeight);
    echo.FishMarkOn = true;

    // RollFishWeight lowered passes in place for the hour and the pit, so it is reset before the
    // second roll.
    passes = fish.FishFilter - pit;
    const std::int32_t w = GameFunc::RollFishWeight(fish.FishMaxVes, fish.FishMinVes, passes);
    // The slot is the rod's scene picture index; at() throws when it is outside the slots.
    HookedFish& slot = bite.HookedFishSlots.at(idx(rod.SpScenePicIndex));
    slot.Weight = w;
    slot.WeightCode = GameFunc::WeightCodeOf(w);

    // A weight of 0 has no size class: no fish.
    if (w == 0) return 0;
    // q is how many times the species maximum exceeds this fish. A 10000 g maximum with a 3000 g
    // fish gives 3.33 and class 1, with 4000 g it gives 2.5 and class 2, and with 6000 g it gives
    // 1.67 and class 3.
    const double q = static_cast<double>(fish.FishMaxVes) / static_cast<double>(w);
    bite.FishSizeClass = q > 3.0 ? 1 : (q > 2.0 ? 2 : 3);
    return s;
}

}  // namespace

// Returns true only when a fish has bitten and its slot is filled. What the approach set (slot
// weight, echo mark, size class) stays even when a later test fails.
bool ClassSpin::PreBiting(std::int32_t BySpIndex) {
    auto& map = sw::mapState();
    auto& fishState = sw::fishState();
    auto& config = sw::configState();
    auto& bite = sw::biteState();
    auto& tackle = sw::tackleState();
    auto& player = sw::playerState();
    const auto approaching = [BySpIndex] {
        return QStringLiteral("a fish approaching rod %1").arg(BySpIndex);
    };
    const auto testing = [BySpIndex] { return QStringLiteral("the bite tests of rod %1").arg(BySpIndex); };
    std::int32_t s = 0;
    // A fault while the fish approaches ends the decision; what was set stays.
    if (!sw::guarded(sw::lcFishing, approaching, [&] { s = approach(*this); })) return false;
    if (s == 0) return false;

    // guardedOr yields false on a fault, so a throw anywhere in the tests counts as no bite.
    const bool bites = sw::guardedOr(sw::lcFishing, testing, false, [&] {
        const ClassFish& fish = map.LocationFish.at(idx(s));
        // The location copy of the species is matched to the master list by lower-cased system
        // name; the master holds the reference values it is checked against.
        const auto found = fishState.SpeciesLookup.constFind(fish.SysName.toLower());
        // A species that is not among the loaded ones cannot be tested: no bite.
        if (found == fishState.SpeciesLookup.constEnd()) return false;
        const ClassFish& master = fishState.FishSpecies.at(idx(found.value()));

        std::int32_t integrity = SpeciesCheckValue(master, fish.FishAccuratnost);
        const std::int32_t expected = GetFishChecksum(fish.SysName);
        // With this option, a species that has no expected value (-1) passes the integrity test
        // because its value is forced to -1 as well.
        if (config.NewSpeciesOption == QLatin1String("new=yes") && expected == -1) integrity = -1;

        const bool depthOk = fish.KlevCheckDep(SpPoplWeight, GlubinaNasadki);
        const bool baitOk = fish.KlevCheckNasadka(IndexProfit, s);
        const bool rigOk = fish.KlevCheckSpeed(SpCurSpeed, BySpIndex);
        const bool timeOk = fish.KlevCheckTime();
        const bool minOk = fish.FishMinVes == master.FishMinVes;

        // A failed test still starts the echo-mark timer, whose tick clears the mark the approach
        // lit.
        if (!(depthOk && baitOk && rigOk && timeOk && minOk && integrity == expected)) {
            GameFunc::StartFishMarkTimer();
            return false;
        }

        HookedFish& rec = bite.HookedFishSlots.at(idx(SpScenePicIndex));
        const ClassProfit& bait = tackle.Profits.at(idx(IndexProfit));
        rec.Accuratnost = fish.FishAccuratnost;
        rec.Name = fish.FishName;
        rec.ExpPoints = fish.FishExperience;
        rec.ExpRate = fish.FishExpRate;
        rec.Cena = fish.FishCena;
        rec.Stavka = fish.FishStavka;
        rec.Power = fish.FishPower;
        rec.Serial = static_cast<std::int32_t>(GameFunc::NewSerialNumber());
        rec.Status = fish.FishStatus;
        rec.SpeciesSysName = fish.SysName;
        rec.ProcOcenka = fish.FishProcOcenka;
        rec.Location = map.LocationKey;
        rec.Percent = fish.FishPercent;
        // The location maximum as a percentage of the master's, rounded half to even: 3000 against
        // 4000 gives 75. A zero master maximum gives 0 instead of a division.
        rec.MaxVesPercent =
            master.FishMaxVes == 0
                ? 0
                : static_cast<std::int32_t>(sw::RoundHalfEven(
                      static_cast<double>(fish.FishMaxVes) * 100.0 / master.FishMaxVes));
        // Day and night activity are packed into one number: day 7 and night 3 give 7003.
        rec.Activity = fish.FishDayActive * 1000 + fish.FishNightActive;
        rec.BaitName = bait.ProfitImya;
        // Plain bait of type "profit" is looked up by its own name, any other by ProfitFishName,
        // which AddProfit builds as the type plus the size.
        const QString baitWord =
            bait.ProfitType == QLatin1String("profit") ? bait.ProfitImya : bait.ProfitFishName;
        rec.BaitPercent = fish.GetBaitPercentage(baitWord, bait.ProfitSubType, s);
        rec.BaitKey = baitWord + u'_' + bait.ProfitSubType;
        rec.MasterMinVes = master.FishMinVes;
        rec.MasterMaxVes = master.FishMaxVes;
        // CheckSum is the plain sum of five fields just set, so changing any one of them means
        // recomputing it.
        rec.CheckSum = rec.Percent + rec.MaxVesPercent + rec.BaitPercent + rec.MasterMaxVes +
                       rec.MasterMinVes;
        ClassSpin& bitten = tackle.Spins.at(idx(BySpIndex));
        const std::int32_t col = bitten.SpCurSecX;
        const std::int32_t row = bitten.SpCurSecY;
        // ScanGlubina throws outside the depth grid, which ends the tests as no bite.
        rec.PlaceCode = GameFunc::PlaceCodeOf(col, row, bitten.ScanGlubina(col, row));
        rec.WeightCheck = GameFunc::WeightCheckOf(rec.Weight);
        rec.Vinoslivost = static_cast<double>(fish.FishVinoslivost);
        // Picking the "way" pattern also rewrites drift entry 0 of the catalog.
        rec.PatternName = GameFunc::PickBitePattern(s, BySpIndex);
        rec.SwimLength = 0;
        rec.Base = player.BaseName;
        rec.BaitSysName = bait.ProfitSysName;
        return true;
    });
    if (!bites) return false;

    // Bite step 0 makes PlayBitePattern look the pattern up and place the float on its first tick.
    SpBitStep = 0;
    if (SpPoplEnabled) ModSound::PlayWave(QStringLiteral("\\sound\\kluet.wav"));
    return true;
}

namespace GameFunc {

// Each pass after the first redraws the weight as Int(previous*Rnd)+min, pulling it toward the
// minimum. With min 100, max 1100 and two passes, the first draw is 100..1099 (say 700) and the
// second is 100..799.
std::int32_t RollFishWeight(std::int32_t maxWeight, std::int32_t minWeight, std::int32_t& passes) {
    auto& player = sw::playerState();
    auto& tackle = sw::tackleState();
    sw::Randomize();
    if (player.GameHour >= 5 && player.GameHour <= 8) --passes;
    if (player.GameHour >= 20 && player.GameHour <= 23) --passes;
    // The bottom under the active rod counts, whoever the weight is for.
    if (tackle.CurSpin >= 0 && idx(tackle.CurSpin) < tackle.Spins.size() &&
        tackle.Spins[idx(tackle.CurSpin)].TypeDno == QLatin1String("yama"))
        --passes;

    const double span = static_cast<double>(maxWeight) - static_cast<double>(minWeight);
    double w = sw::Int(sw::Rnd() * span) + minWeight;
    // With passes of 1 or less, only the first draw counts.
    for (std::int32_t k = 1; k < passes; ++k) w = sw::Int(w * sw::Rnd()) + minWeight;
    // The range is checked while the value is still a double, because casting an out-of-range
    // double to int is undefined.
    if (w < -2147483648.0 || w > 2147483647.0)
        throw std::range_error("fish weight outside the 32-bit range");
    return static_cast<std::int32_t>(w);
}

bool RollRealBite(std::int32_t slot) {
    sw::Randomize();
    const auto& fishSlots = sw::biteState().HookedFishSlots;
    if (slot < 0 || idx(slot) >= fishSlots.size()) return false;
    const double a = fishSlots[idx(slot)].Accuratnost;
    // With accuracy 10, r spans 1..10 and wins on 8, 9 or 10.
    const double r = sw::Int(sw::Rnd() * a) + 1.0;
    return r >= a - 2.0;
}

}  // namespace GameFunc
