#pragma once
// Groundbait lying in the water sections, the player's groundbait mixes, and the two small
// water animations: the ripple rings and the groundbait ball in flight.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace sw {

// The groundbait thrown into one water section. An empty Osnova means none lies there.
struct PrikormkaCell {
    QString Korm;    // bio additive ("none" when the mix had none)
    QString Osnova;  // base
    QString Aromat;  // aroma ("none" when the mix had none)
};

// Columns and rows 0..PrikormkaGridSize of the water sections; 0 is never a rod's section.
inline constexpr int PrikormkaGridSize = 20;

// One mix made in the mixer.
struct PrikormkaMix {
    QString Aromat;  // "none" when the mix has none
    QString Name;    // display name
    QString Osnova;  // base
    QString Korm;    // bio additive, "none" when the mix has none
    std::int32_t Portions = 0;
};

// One ripple ring: an oval inside the water picture, in pixels.
struct RippleRing {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool Visible = false;
};

struct GroundbaitState {
    // PrikormkaGrid[column][row].
    std::array<std::array<PrikormkaCell, PrikormkaGridSize + 1>, PrikormkaGridSize + 1>
        PrikormkaGrid{};

    // Entry 0 holds no mix; entries 1..PrikormkaMixCount are the player's.
    std::vector<PrikormkaMix> PrikormkaMixes = std::vector<PrikormkaMix>(1);
    std::int32_t PrikormkaMixCount = 0;
    std::int32_t CurPrikormkaMix = 0;  // the mix in use, 0 when none

    // Ripple: three rings grown one after the other by the 70 ms ripple timer.
    std::array<RippleRing, 3> RippleRings{};
    double RippleStep = 0.0;
    std::int32_t RippleDuration = 0;  // ms
    std::int32_t RippleElapsed = 0;   // ms counted by the ripple timer
    bool TimerWolOn = false;

    // The groundbait ball (17 x 9 px) flying up to the active rod's float; 50 ms ball timer.
    std::int32_t BallLeft = 0;
    std::int32_t BallTop = 0;
    bool BallVisible = false;
    bool TimerPrikOn = false;
};

GroundbaitState& groundbaitState();

}  // namespace sw
