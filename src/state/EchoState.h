#pragma once
// The echo sounder's model: the fishfinder's fish mark and sweep, and the depth profile the
// screen paints into its profile box.
#include <QString>
#include <cstdint>
#include <vector>

namespace sw {

// One point of the depth profile in the box's own units: x along the rows (25 units a row),
// y the depth in cm growing downward.
struct ProfilePoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// A short ruler line from (X1, Y) to (X2, Y).
struct ProfileTick {
    std::int32_t X1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y = 0;
    bool Blue = false;  // the first tick is blue, the others brown
};

// Everything the profile box shows, in its user scale (origin top-left).
struct DepthProfile {
    std::int32_t ScaleWidth = 0;   // rows x 25
    std::int32_t ScaleHeight = 0;  // deepest point + 20
    std::vector<ProfilePoint> Points;  // floor and steps, in the box's fore colour
    // The rod's mark: a red point 3 units wide in the middle of the rod's row.
    bool MarkShown = false;
    std::int32_t MarkX = 0;
    double MarkY = 0.0;
    std::vector<ProfileTick> Ticks;
};

// The display of the echo sounder that was switched on: each kind of device has its own face
// (a depth readout; with a depth profile; with a profile and a fish-finding sweep).
enum class EchoLayout { None, DepthScan, Waterscan, Fishfinder };

struct EchoState {
    // The echo sounder's display is switched on, with the layout of the device chosen then.
    bool EchoSounderShown = false;
    EchoLayout EchoSounderLayout = EchoLayout::None;

    // The fish mark: a fish approaches (set by the bite decision and the blast) and its width.
    bool FishMarkOn = false;
    std::int32_t FishMarkSize = 0;
    bool FishMarkShown = false;  // the mark is visible on the fishfinder
    // The one-shot 2000 ms timer (Timer2EffFish) that hides the mark.
    bool FishMarkTimerOn = false;
    std::int32_t FishMarkWidth = 0;
    double FishMarkHeight = 0.0;

    // The fishfinder's sweep line: turns 0.1 radian per 70 ms tick around (232, 248) while the
    // fishfinder is shown.
    double SweepStep = 0.0;
    double SweepX = 232.0;
    double SweepY = 248.0;

    DepthProfile Profile;
    // Raised each time the profile is drawn anew; the screen repaints when it changes.
    std::int32_t ProfileVersion = 0;
};

EchoState& echoState();

}  // namespace sw
