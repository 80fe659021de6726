/*
 * Animates three ripple rings and a rising groundbait ball through groundbaitState(). Two timer
 * ticks drive them, and this code sets and clears their flags, TimerWolOn and TimerPrikOn. When
 * the ball reaches the active rod's float, it starts a ripple and plays the splash locally and at
 * the location. It then copies the mix in use into the rod's section of PrikormkaGrid and uses up
 * one portion, removing the mix when no portions are left. Mixes are used at indices
 * 1..PrikormkaMixCount, with the vector kept one entry longer than the count.
 */
#include "fishing/Groundbait.h"
#include "online/OnlineClient.h"

#include "data/GameFunc.h"
#include "state/ConfigState.h"
#include "state/GroundbaitState.h"
#include "state/TackleState.h"

namespace {

constexpr std::int32_t RippleInterval = 70;  // ms, the ripple timer
constexpr std::int32_t RingFullWidth = 32;   // a ring this wide starts again from the centre
constexpr std::int32_t BallStartTop = 640;   // below the visible water
constexpr std::int32_t BallRise = 30;        // px per 50 ms tick

// Reads the config texts directly; any n outside the list gives the empty text.
QString textOrEmpty(int n) {
    const auto& t = sw::configState().Texts;
    return n >= 0 && n < t.size() ? t[n] : QString();
}

}  // namespace

namespace GameFunc {

void StartRipples(std::int32_t x, std::int32_t y, std::int32_t durationMs) {
    auto& g = sw::groundbaitState();
    // Every ring starts at zero size on the same point; each tick only the ring picked by
    // RippleStep grows.
    for (auto& ring : g.RippleRings) ring = sw::RippleRing{x, y, 0, 0, true};
    g.RippleStep = 0.0;
    g.RippleElapsed = 0;
    g.RippleDuration = durationMs;
    g.TimerWolOn = true;
}

void StopRipples() {
    auto& g = sw::groundbaitState();
    for (auto& ring : g.RippleRings) ring.Visible = false;
    g.TimerWolOn = false;
}

void RippleTick() {
    auto& g = sw::groundbaitState();
    g.RippleStep += 1.0;
    g.RippleElapsed += RippleInterval;
    // Elapsed time grows 70 ms per tick, so a 1000 ms ripple stops on the 15th tick (1050 > 1000),
    // while the 14th tick (980) still draws.
    if (g.RippleElapsed > g.RippleDuration) {
        StopRipples();
        return;
    }
    // Step then cycles 0..8, and the ring index is step / 3; on the first pass step 0 is skipped,
    // so ring 0 grows only twice.
    if (g.RippleStep == 9.0) g.RippleStep = 0.0;
    for (auto& ring : g.RippleRings) {
        // A ring reaches 32 px after four growths, which moved it 16 left and 4 up; the reset puts
        // it back on its starting point.
        if (ring.Width >= RingFullWidth) {
            ring.Width = 0;
            ring.Height = 0;
            ring.Left += 16;
            ring.Top += 4;
        }
    }
    // Rings 0, 1 and 2 grow in turn, three ticks each, keeping their centre and a 4:1 shape.
    auto& ring = g.RippleRings[static_cast<std::size_t>(g.RippleStep) / 3];
    // Left moves by half the width growth and Top by half the height growth, so the centre stays
    // put.
    ring.Left -= 4;
    ring.Width += 8;
    ring.Top -= 1;
    ring.Height += 2;
}

void ThrowPrikormka(std::int32_t x) {
    auto& g = sw::groundbaitState();
    g.BallTop = BallStartTop;
    g.BallLeft = x;
    g.BallVisible = true;
    g.TimerPrikOn = true;
}

void PrikormkaBallTick() {
    auto& groundbait = sw::groundbaitState();
    auto& tackle = sw::tackleState();
    groundbait.BallTop -= BallRise;
    // The ball lands at whichever rod is active now (the placeholder rod when none is).
    const std::size_t active =
        tackle.CurSpin >= 0 && static_cast<std::size_t>(tackle.CurSpin) < tackle.Spins.size()
            ? static_cast<std::size_t>(tackle.CurSpin)
            : 0;
    const ClassSpin& rod = tackle.Spins[active];
    // BallTop falls 30 per tick from 640; with the float at 400, the ball lands on the 8th tick
    // (640 - 240 = 400).
    if (groundbait.BallTop > rod.SpPoplY) return;

    StartRipples(rod.SpPoplX, rod.SpPoplY + 15, 1000);
    Online::SendAtLocation(QStringLiteral("pluha"));
    ModSound::PlayWave(QStringLiteral("\\Sound\\pluh.wav"));
    groundbait.BallVisible = false;
    groundbait.TimerPrikOn = false;

    // A mix that is no longer there (the list changed while the ball flew) puts nothing down.
    const std::int32_t mix = groundbait.CurPrikormkaMix;
    if (mix < 1 || mix > groundbait.PrikormkaMixCount ||
        static_cast<std::size_t>(mix) >= groundbait.PrikormkaMixes.size())
        return;
    sw::PrikormkaMix& used = groundbait.PrikormkaMixes[static_cast<std::size_t>(mix)];
    const std::int32_t col = rod.SpCurSecX;
    const std::int32_t row = rod.SpCurSecY;
    // Sections beyond the grid keep no groundbait; the portion is thrown all the same.
    if (col >= 0 && row >= 0 && col <= sw::PrikormkaGridSize && row <= sw::PrikormkaGridSize) {
        sw::PrikormkaCell& cell =
            groundbait.PrikormkaGrid[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
        cell.Aromat = used.Aromat;
        cell.Korm = used.Korm;
        cell.Osnova = used.Osnova;
    }
    used.Portions -= 1;
    if (used.Portions <= 0) {
        // RemovePrikormkaMix reads CurPrikormkaMix, so it has to run before that index is reset to
        // 0.
        RemovePrikormkaMix();
        ShowStatusLine(textOrEmpty(136));
        groundbait.CurPrikormkaMix = 0;
    }
}

void RemovePrikormkaMix() {
    auto& g = sw::groundbaitState();
    const std::int32_t cur = g.CurPrikormkaMix;
    // Removal moves the last mix into the removed position and shrinks the list, so the order of
    // mixes is not kept; e.g. with count 4, removing mix 2 copies mix 4 into position 2, and the
    // count becomes 3.
    if (cur < 1 || cur > g.PrikormkaMixCount ||
        static_cast<std::size_t>(g.PrikormkaMixCount) >= g.PrikormkaMixes.size())
        return;
    if (g.PrikormkaMixCount == 1) {
        // With a single mix, the list goes back to one blank entry and the count to 0.
        g.PrikormkaMixes.assign(1, sw::PrikormkaMix{});
        g.PrikormkaMixCount = 0;
        return;
    }
    g.PrikormkaMixes[static_cast<std::size_t>(cur)] =
        g.PrikormkaMixes[static_cast<std::size_t>(g.PrikormkaMixCount)];
    g.PrikormkaMixCount -= 1;
    g.PrikormkaMixes.resize(static_cast<std::size_t>(g.PrikormkaMixCount) + 1);
}

void ClearPrikormkaGrid() {
    auto& grid = sw::groundbaitState().PrikormkaGrid;
    // Index 0 of each dimension is left as it is.
    for (std::size_t col = 1; col <= sw::PrikormkaGridSize; ++col)
        for (std::size_t row = 1; row <= sw::PrikormkaGridSize; ++row) grid[col][row] = {};
}

}  // namespace GameFunc
