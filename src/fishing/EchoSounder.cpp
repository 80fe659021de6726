/*
 * Drives the echo-sounder state in sw::echoState. The bite approach sets a fish-mark size and
 * turns the mark on. SweepTick turns the sweep line about a fixed centre and fixes the mark's
 * width and height once per showing. StartFishMarkTimer and FishMarkTimerTick then clear the mark.
 * DrawDepthProfile rebuilds the depth profile along the active rod's column as lists of points and
 * ticks, with a marker at the rod's row.
 */
#include "fishing/EchoSounder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "fishing/Log.h"
#include "platform/Faults.h"
#include "state/EchoState.h"
#include "state/MapState.h"
#include "state/TackleState.h"

namespace {

// Fixed end of the sweep line and its length, in pixels.
constexpr double SweepCentreX = 232.0;
constexpr double SweepCentreY = 248.0;
constexpr double SweepRadius = 56.0;
// Units of the profile box per row of sections.
constexpr std::int32_t ProfileRowWidth = 25;

}  // namespace

namespace GameFunc {

// Weights fall into bands: 2500 g is under 3000 and gives 28, while 80000 g or more gives 110.
std::int32_t FishMarkSize(std::int32_t weight) {
    struct Band {
        std::int32_t below;
        std::int32_t width;
    };
    static constexpr Band bands[] = {{1000, 15},  {2000, 20},  {3000, 28},  {5000, 34},
                                     {8000, 40},  {13000, 50}, {18000, 65}, {25000, 75},
                                     {35000, 81}, {50000, 90}, {80000, 95}};
    for (const Band& b : bands)
        if (weight < b.below) return b.width;
    return 110;
}

// Only the flag is raised here; FishMarkTimerTick clears the mark when the timer fires.
void StartFishMarkTimer() { sw::echoState().FishMarkTimerOn = true; }

void FishMarkTimerTick() {
    auto& g = sw::echoState();
    g.FishMarkOn = false;
    g.FishMarkShown = false;
    g.FishMarkTimerOn = false;
}

void SweepTick() {
    auto& g = sw::echoState();
    g.SweepStep += 1.0;
    // On reaching 360 the step becomes -1 and is drawn there, so the cycle runs from -1 to 359. At
    // 0.1 rad a step, one cycle is about 5.7 turns.
    if (g.SweepStep == 360.0) g.SweepStep = -1.0;
    g.SweepX = SweepCentreX + SweepRadius * std::cos(0.1 * g.SweepStep);
    g.SweepY = SweepCentreY + SweepRadius * std::sin(0.1 * g.SweepStep);
    // The size is copied once per showing, with height as width/1.5: width 28 gives about 18.67.
    if (g.FishMarkOn && !g.FishMarkShown) {
        g.FishMarkWidth = g.FishMarkSize;
        g.FishMarkHeight = g.FishMarkWidth / 1.5;
        g.FishMarkShown = true;
    }
}

void DrawDepthProfile() {
    auto& echo = sw::echoState();
    auto& tackle = sw::tackleState();
    auto& map = sw::mapState();
    sw::DepthProfile& p = echo.Profile;
    p = sw::DepthProfile{};
    // The version goes up even when drawing then fails.
    ++echo.ProfileVersion;
    // A fault leaves the box with what was drawn so far.
    const auto doing = [&tackle] { return QStringLiteral("depth profile of rod %1").arg(tackle.CurSpin); };
    sw::guarded(sw::lcFishing, doing, [&] {
        // A CurSpin below 0 falls back to rod 0.
        const ClassSpin& rod = tackle.Spins.at(static_cast<std::size_t>(std::max(tackle.CurSpin, 0)));
        const std::int32_t column = rod.SpCurSecX;
        const std::int32_t rows = map.CurrentMap.LocDimensionY;
        if (rows < 1) throw std::out_of_range("a location without rows has no profile");
        auto depth = [&](std::int32_t row) { return map.DepthGrid.at(row, column).Depth; };

        std::int32_t deepest = 0;
        for (std::int32_t j = 1; j <= rows; ++j) deepest = std::max(deepest, depth(j));
        // Rows are counted from 1; the scale leaves 20 units below the deepest row.
        p.ScaleHeight = deepest + 20;
        p.ScaleWidth = rows * ProfileRowWidth;

        std::int32_t x0 = 1;
        // Each row is a flat run of 25 points at its depth, joined to the next row by a vertical
        // run at its right edge: depths 100 and 130 give 31 points at x0+25.
        for (std::int32_t j = 1; j <= rows; ++j) {
            const std::int32_t d = depth(j);
            if (j < rows) {
                const std::int32_t next = depth(j + 1);
                for (std::int32_t y = std::min(d, next); y <= std::max(d, next); ++y)
                    p.Points.push_back({x0 + ProfileRowWidth, y});
            }
            for (std::int32_t x = x0 + 1; x <= x0 + ProfileRowWidth; ++x) p.Points.push_back({x, d});
            x0 += ProfileRowWidth;
        }

        // The marker sits 12 units left of the right edge of the rod's row: row 3 gives 63.
        p.MarkX = rod.SpCurSecY * ProfileRowWidth - 12;
        p.MarkY = p.ScaleHeight / 8.0;
        p.MarkShown = true;

        p.Ticks.push_back({10, 15, 4, true});
        // After the first tick, one tick is added at each multiple of 50 up to the deepest row: a
        // deepest of 180 gives 50, 100 and 150.
        for (std::int32_t k = 1; k <= deepest / 50; ++k) p.Ticks.push_back({10, 15, 50 * k, false});
    });
}

}  // namespace GameFunc
