/*
 * Backs the rod set-up dialog and always works on the rod that TackleLinks::RodAt finds at the
 * tackle state's CurSpin. Speed is written both to that rod and to every owned reel whose serial
 * matches the rod's reel. The float depth is kept between 0 and the rod's current line length
 * times 100, so the depth limit follows whichever line the rod carries when the depth is set.
 */
#include "tackle/RodSetup.h"

#include <algorithm>
#include <cmath>

#include "data/GameFunc.h"
#include "platform/Numbers.h"
#include "state/ConfigState.h"
#include "state/TackleState.h"
#include "tackle/TackleLinks.h"

namespace RodSetup {

namespace {
ClassSpin* activeRod() { return TackleLinks::RodAt(sw::tackleState().CurSpin); }

// Limits a depth to 0..LineLength() x 100 and rounds it with sw::RoundHalfEven. For example, a 50
// m line gives a top of 5000, so 6200 becomes 5000 and -3 becomes 0. Without a line the top is 0,
// so every depth becomes 0.
std::int32_t clampDepth(double v) {
    const double top = static_cast<double>(LineLength()) * 100.0;
    v = std::clamp(v, 0.0, top);
    return static_cast<std::int32_t>(sw::RoundHalfEven(v));
}
}  // namespace

bool SetSpeed(std::int32_t speed) {
    auto& g = sw::tackleState();
    ClassSpin* rod = activeRod();
    if (!rod || rod->SpKatushka == 0) return false;
    bool found = false;
    // Every reel carrying the rod's serial is updated, not only the first. The bound on
    // Reels.size() stops a count larger than the table from reading past its end.
    for (std::int32_t i = 1; i <= g.ReelCount && i < static_cast<std::int32_t>(g.Reels.size()); ++i) {
        auto& r = g.Reels[static_cast<std::size_t>(i)];
        if (r.SerialNumber != rod->SpKatushka) continue;
        r.SpeedSetting = speed;
        rod->SpProvodkaSpeed = speed;
        found = true;
    }
    return found;
}

void SetRig(const QString& rig) {
    if (ClassSpin* rod = activeRod()) {
        rod->Gruzilo = rig;
        rod->SpPoplEnabled = rig == u"poplavok";
    }
}

std::int32_t LineLength() {
    auto& g = sw::tackleState();
    const ClassSpin* rod = activeRod();
    if (!rod || rod->SpLeska == 0) return 0;
    std::int32_t length = 0;
    // The last line carrying the serial counts, as the dialog always found it.
    for (std::int32_t i = 1; i <= g.LineCount && i < static_cast<std::int32_t>(g.Lines.size()); ++i)
        if (g.Lines[static_cast<std::size_t>(i)].SerialNumber == rod->SpLeska)
            length = g.Lines[static_cast<std::size_t>(i)].Length;
    return length;
}

std::optional<QString> DepthChanged(const QString& text) {
    if (sw::tackleState().LineCount == 0) {
        GameFunc::ShowDialog(sw::Text(75), sw::Text(77));
        return std::nullopt;
    }
    ClassSpin* rod = activeRod();
    // With no active rod nothing is stored, but the box still gets the clamped value. That value
    // is 0, because LineLength() is then 0.
    const std::int32_t depth = clampDepth(sw::Val(text));
    if (rod) rod->SpPoplWeight = depth;
    return QString::number(depth);
}

QString DepthStep(std::int32_t delta) {
    ClassSpin* rod = activeRod();
    if (!rod) return QStringLiteral("0");
    rod->SpPoplWeight = clampDepth(static_cast<double>(rod->SpPoplWeight) + delta);
    return QString::number(rod->SpPoplWeight);
}

std::int32_t Depth() {
    const ClassSpin* rod = activeRod();
    return rod ? rod->SpPoplWeight : 0;
}

QString Rig() {
    const ClassSpin* rod = activeRod();
    return rod ? rod->Gruzilo : QString();
}

std::int32_t Speed() {
    const ClassSpin* rod = activeRod();
    return rod ? rod->SpProvodkaSpeed : 0;
}

}  // namespace RodSetup
