/*
 * Plays a fish after it has really taken the bait, one tick per call. PickBitePattern chooses a
 * named float pattern for the species and builds a fresh drift for "way". PlayBitePattern then
 * moves the float through that catalog pattern, keeping its place in the rod's SpBitInd and
 * SpBitStep, and ends the bite when the steps run out. A rig without a float skips patterns: the
 * fish hooks at once, gets a swim path and bends the rod. StepSwimPath walks the hooked fish along
 * that path, moving the float of the rod in its slot, and draws a new path when the old one is
 * used up.
 */
#include "fishing/BitePlay.h"

#include "data/GameFunc.h"
#include "fishing/FishingCommon.h"
#include "fishing/Graphics.h"
#include "fishing/SceneModel.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "records/ClassSpin.h"
#include "state/CatalogState.h"
#include "state/MapState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"

namespace {

// Matched exactly when a pattern is picked, but case-insensitively when it is played.
const QString kWay = QStringLiteral("way");


// The fish lets go: the float rises to rest and the rod waits for its next cast.
void endRealBite(ClassSpin& rod) {
    // Step 0 makes the next real bite look its pattern up afresh; 13 is the rest height a bite
    // start also sets.
    rod.SpBitStep = 0;
    rod.SpPoplHeight = 13;
    rod.KlevSkip();
}

}  // namespace

namespace GameFunc {

// Heavier fish get shorter paths: 800 g gives 100 steps, 4000 g gives 50 and 60000 g gives 25.
std::int32_t SwimPathSteps(std::int32_t w) {
    if (w < 1000) return 100;
    if (w < 3000) return 60;
    if (w < 5000) return 50;
    if (w < 10000) return 40;
    if (w < 20000) return 35;
    if (w < 50000) return 30;
    return 25;
}

// For example, 5000 g falls in the under-10000 band and gets picture 3.
std::int32_t RodBendPicture(std::int32_t w) {
    if (w < 1000) return 1;
    if (w < 3000) return 2;
    if (w < 10000) return 3;
    if (w < 20000) return 4;
    return 5;
}

QString PickBitePattern(std::int32_t speciesIndex, std::int32_t rodIndex) {
    auto& g = sw::mapState();
    sw::Randomize();
    // An index outside the tables or an empty pattern list yields the empty name.
    if (speciesIndex < 0 || speciesIndex >= static_cast<std::int32_t>(g.LocationTables.size()))
        return QString();
    const auto& prefs = g.LocationTables[static_cast<std::size_t>(speciesIndex)];
    if (prefs.PatternListCount <= 0) return QString();
    const std::int32_t k = sw::OneOf(prefs.PatternListCount);
    if (k >= prefs.PatternList.size()) return QString();
    const QString name = prefs.PatternList[k];
    // Only an exact "way" remakes the drift; a rod that is not found passes slot 0, which
    // MakeDriftPattern ignores.
    if (name == kWay) {
        const ClassSpin* rod = fishing::rodAt(rodIndex);
        MakeDriftPattern(rod ? rod->SpScenePicIndex : 0);
    }
    return name;
}

void MakeDriftPattern(std::int32_t /*slot*/) {
    auto& g = sw::catalogState();
    sw::Randomize();
    // a is 25..39 and b is 15..29 before each gets a random sign.
    std::int32_t a = static_cast<std::int32_t>(sw::Int(sw::Rnd() * 15)) + 25;
    std::int32_t b = static_cast<std::int32_t>(sw::Int(sw::Rnd() * 15)) + 15;
    if (sw::OneOf(2) == 1) a = -a;
    if (sw::OneOf(2) == 1) b = -b;

    // Entry 0 of the catalog is kept for the drift, and PlayBitePattern selects it with SpBitInd 0
    // for the name "way".
    if (g.BitePatterns.empty()) g.BitePatterns.resize(1);
    sw::BitePattern& drift = g.BitePatterns[0];
    drift.StepCount = 40;
    // There are 41 zeroed steps for a StepCount of 40; index 0 is never played because SpBitStep
    // starts at 1.
    drift.Steps.assign(41, sw::BiteStep{});
    const std::int32_t sa = a > 0 ? 1 : -1;
    const std::int32_t sb = b > 0 ? 1 : -1;
    for (std::int32_t i = 1; i <= std::abs(a); ++i) {
        drift.Steps[static_cast<std::size_t>(i)].dx = sa;
        drift.Steps[static_cast<std::size_t>(i)].dy = 0;
    }
    for (std::int32_t i = 1; i <= std::abs(b); ++i) {
        drift.Steps[static_cast<std::size_t>(i)].dx = 0;
        drift.Steps[static_cast<std::size_t>(i)].dy = sb;
    }
}

// On a float rig, the call with SpBitStep 0 finds the pattern and sets the float at its slot
// picture; each call plays one step.
void PlayBitePattern(const QString& patternName, std::int32_t rodIndex, std::int32_t slot) {
    auto& tackle = sw::tackleState();
    auto& scene = sw::sceneModel();
    auto& catalog = sw::catalogState();
    ClassSpin* rod = fishing::rodAt(rodIndex);
    if (!rod) return;

    if (!rod->SpPoplEnabled) {
        // A rig without float: the fish hooks itself.
        rod->FishInHOOK = true;
        if (fishing::hasNaturalBait(*rod)) {
            ModSound::PlayWave(QStringLiteral("\\sound\\ring.wav"));
            rod->ProfitMinus();
        }
        const std::int32_t own = rod->SpScenePicIndex;
        if (rodIndex != tackle.CurSpin && own >= 1 && own <= 3)
            scene.DeathForEnabled[static_cast<std::size_t>(own)] = true;
        rod->MainKlevEnabled = false;
        // The swim path and the rod bend both read the weight of the fish in the rod's own slot,
        // so that slot must already hold it.
        MakeSwimPath(own);
        rod->SpPoplVisible = false;
        rod->SpSledVisible = true;
        SetRodBend(own);
        rod->SetupUkazatelSpeed();
        return;
    }

    // Only slots 1..3 have a float picture to start from.
    if (slot < 1 || slot > 3) return;
    if (rod->SpBitStep == 0) {
        bool found = false;
        // The search starts at 1 because entry 0 is the drift. The loop does not stop at a match,
        // so the last pattern with the name wins.
        for (std::int32_t i = 1;
             i <= catalog.BitePatternCount && i < static_cast<std::int32_t>(catalog.BitePatterns.size());
             ++i) {
            if (catalog.BitePatterns[static_cast<std::size_t>(i)].Name.compare(patternName,
                                                                               Qt::CaseInsensitive) == 0) {
                rod->SpBitInd = i;
                found = true;
            }
        }
        // "way" overrides any catalog match and selects the drift in entry 0.
        if (patternName.compare(kWay, Qt::CaseInsensitive) == 0) {
            rod->SpBitInd = 0;
            found = true;
        }
        // A name no pattern carries would keep the bite on the water for ever.
        if (!found) {
            endRealBite(*rod);
            return;
        }
        const auto& popl = scene.Popl[static_cast<std::size_t>(slot)];
        rod->SpPoplX = popl.Left;
        rod->SpPoplY = popl.Top;
        rod->SpPoplHeight = 13;
    }

    // The first step played is 1.
    rod->SpBitStep += 1;
    const std::int32_t ind = rod->SpBitInd;
    if (ind < 0 || ind >= static_cast<std::int32_t>(catalog.BitePatterns.size())) {
        endRealBite(*rod);
        return;
    }
    const sw::BitePattern& pattern = catalog.BitePatterns[static_cast<std::size_t>(ind)];
    // A step the pattern does not hold (a drift never made, a short step list) ends the bite.
    if (rod->SpBitStep > pattern.StepCount || rod->SpBitStep >= static_cast<std::int32_t>(pattern.Steps.size())) {
        endRealBite(*rod);
        return;
    }
    const sw::BiteStep& st = pattern.Steps[static_cast<std::size_t>(rod->SpBitStep)];
    // A step's dy both moves the float and lowers its visible height, clamped at 0: a pull of 5
    // from height 13 leaves 8.
    rod->SpPoplHeight -= st.dy;
    if (rod->SpPoplHeight <= 0) rod->SpPoplHeight = 0;
    rod->SpPoplX += st.dx;
    rod->SpPoplY += st.dy;
    rod->SpPoplPosition = st.Posture;
    // The last step is applied and then ends the bite on the same tick.
    if (rod->SpBitStep >= pattern.StepCount) endRealBite(*rod);
}

// The whole move dx, dy is drawn once and clamped so that the float stays between MinLeft and
// MaxLeft, and, with 25 px kept for its own height, between MaxTop and MinTop.
void MakeSwimPath(std::int32_t slot) {
    auto& g = sw::sceneModel();
    sw::Randomize();
    if (slot < 1 || slot > 3) return;
    HookedFish* f = fishing::slotFish(slot);
    const auto w = fishing::water();
    const std::int32_t N = SwimPathSteps(f->Weight);
    double dx = sw::Int(sw::Rnd() * N) + 2;
    double dy = sw::Int(sw::Rnd() * N) + 2;
    if (sw::OneOf(2) == 1) dx = -dx;
    if (sw::OneOf(3) >= 2) dy = -dy;

    const auto& popl = g.Popl[static_cast<std::size_t>(slot)];
    const double x = popl.Left;
    const double y = popl.Top;
    if (x + dx > w.MaxLeft) dx = w.MaxLeft - x;
    if (x + dx < w.MinLeft) dx = w.MinLeft - x;
    if (y + dy + 25 > w.MinTop) dy = w.MinTop - (y + 25);
    if (y + dy < w.MaxTop) dy = w.MaxTop - y;

    f->SwimLength = N;
    // Index 0 stays empty; the walk starts at 1, as SwimIndex does.
    f->SwimPath.assign(static_cast<std::size_t>(N) + 1, SwimStep{});
    // Each step is an equal share of the move: N 50 and dx 30 give 0.6 px a step.
    for (std::int32_t i = 1; i <= N; ++i) f->SwimPath[static_cast<std::size_t>(i)] = SwimStep{dx / N, dy / N};
    f->SwimIndex = 1;
    f->SwimOffsetX = 0;
    f->SwimOffsetY = 0;
    f->SwimStartX = popl.Left;
    f->SwimStartY = popl.Top;
}

void StepSwimPath(std::int32_t slot) {
    auto& g = sw::tackleState();
    if (slot < 1 || slot > 3) return;
    HookedFish* f = fishing::slotFish(slot);
    // A fish with stamina of 0, below 0 or NaN no longer moves.
    if (!(f->Vinoslivost > 0)) return;
    if (f->SwimIndex < 0 || f->SwimIndex >= static_cast<std::int32_t>(f->SwimPath.size())) return;
    const SwimStep st = f->SwimPath[static_cast<std::size_t>(f->SwimIndex)];
    // Offsets build up in double, and the float is placed by rounding start plus offset, so
    // fractions of a pixel are not lost from tick to tick.
    f->SwimOffsetX += st.dx;
    f->SwimOffsetY += st.dy;
    // An emptied slot moves no rod, least of all the placeholder.
    if (const std::int32_t t = SceneLogic::SlotRod(slot)) {
        ClassSpin& rod = g.Spins[static_cast<std::size_t>(t)];
        rod.SpPoplX = static_cast<std::int32_t>(sw::RoundHalfEven(f->SwimStartX + f->SwimOffsetX));
        rod.SpPoplY = static_cast<std::int32_t>(sw::RoundHalfEven(f->SwimStartY + f->SwimOffsetY));
        Graphics::DrawFloat(slot, t);
    }
    f->SwimIndex += 1;
    // A used-up path is replaced at once, so the fish keeps swimming while it has stamina.
    if (f->SwimIndex >= f->SwimLength) MakeSwimPath(slot);
}

void SetRodBend(std::int32_t slot) {
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    if (slot < 1 || slot > 3) return;
    // The bend goes on the slot's picture and is copied to the rod standing there, when the slot
    // names one.
    const std::int32_t k = RodBendPicture(fishing::slotFish(slot)->Weight);
    auto& pic = scene.SpeenPic[static_cast<std::size_t>(slot)];
    pic.Picture = sw::RodPicture::SpIzgib(k);
    if (const std::int32_t t = SceneLogic::SlotRod(slot))
        tackle.Spins[static_cast<std::size_t>(t)].CurSpIzgibPic = k;
}

}  // namespace GameFunc
