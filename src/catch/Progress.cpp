#include "catch/Progress.h"
#include "online/OnlineClient.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/UiPort.h"
#include "profiles/ProgramEnd.h"
#include "state/CatchState.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"
#include "state/SaveState.h"

namespace sw {

int RankBandOfLevel(std::int32_t level) {
    // The first level of bands 2..20.
    static constexpr std::array<std::int32_t, 19> kBandStart{5,  9,  11, 14, 18, 20, 25, 28, 31, 35,
                                                             40, 45, 48, 50, 53, 56, 58, 60, 70};
    int band = 1;
    for (std::int32_t start : kBandStart)
        if (level >= start) ++band;
    return band;
}

int StarCountOfLevel(std::int32_t level) {
    const std::int32_t stars = level / 5;  // level >= 0 in play; negative ones clamp to 1 below
    if (stars < 1) return 1;
    if (stars > 10) return 10;
    return static_cast<int>(stars);
}

}  // namespace sw

namespace GameFunc {

namespace {
// The exit code of an end forced by a failed memory check.
constexpr int kMemoryCheckExit = 3;
}  // namespace

QString ExperienceCheckText(std::int64_t experience) {
    const QString forward = QString::number(experience);
    QString out(forward.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < forward.size(); ++i) out[forward.size() - 1 - i] = forward[i];
    return out;
}

void SetExperience(std::int64_t experience) {
    auto& g = sw::playerState();
    g.Experience = experience;
    g.ExperienceCheck = ExperienceCheckText(experience);
}

bool ExperienceCheck() {
    auto& player = sw::playerState();
    auto& save = sw::saveState();
    const QString& shadow = player.ExperienceCheck;
    QString forward(shadow.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < shadow.size(); ++i) forward[shadow.size() - 1 - i] = shadow[i];
    bool ok = false;
    const qlonglong value = forward.toLongLong(&ok);
    if (ok && value == player.Experience) return true;

    // Whatever is in memory now may be forged: never let it reach the saved game.
    save.SaveBlocked = true;
    sw::ui().messageBox(QStringLiteral("Ошибка памяти!"), QStringLiteral("Тихая заводь"), sw::MsgButtons::Ok);
    sw::RequestProgramEnd(kMemoryCheckExit);
    return false;
}

bool AddExperience(double points, double rate, std::int32_t weight) {
    if (!ExperienceCheck()) return false;
    auto& g = sw::playerState();
    // No rate, no units: a gain cannot be reckoned, and nothing changes (levels included).
    if (!(rate > 0)) return true;

    if (std::isfinite(points)) {
        const double units = std::floor(static_cast<double>(weight) / rate);
        const double gain = std::trunc(points) * units;
        constexpr double kMax = 9.0e18;  // well inside the 64-bit range
        const double total = static_cast<double>(g.Experience) + gain;
        if (std::isfinite(gain) && std::fabs(total) <= kMax) {
            SetExperience(g.Experience + static_cast<std::int64_t>(gain));
        }
    }

    // A threshold below 1 (only a damaged save holds one) would never grow by the factor.
    if (g.NextLevelExperience < 1) g.NextLevelExperience = 1;
    while (g.Experience >= g.NextLevelExperience) {
        const double next = std::nearbyint(static_cast<double>(g.NextLevelExperience) * sw::LevelThresholdFactor);
        // A threshold beyond the 64-bit range can never be reached: the level stops there.
        g.NextLevelExperience = next >= 9.2e18 ? std::numeric_limits<std::int64_t>::max()
                                               : std::max(static_cast<std::int64_t>(next), g.NextLevelExperience + 1);
        if (g.Level == std::numeric_limits<std::int32_t>::max()) break;
        ++g.Level;
        g.LevelCheck = static_cast<std::int64_t>(g.Level) * sw::LevelCheckFactor;
    }

    Online::Send(QStringLiteral("level"), {QString::number(g.Level)});
    return true;
}

void HalveExperience() {
    const std::int64_t e = sw::playerState().Experience;
    // Int(): the fraction is dropped toward minus infinity.
    SetExperience(e >= 0 ? e / 2 : -((-e + 1) / 2));
}

void UpdateRankTitle() {
    auto& player = sw::playerState();
    auto& catchState = sw::catchState();
    auto& config = sw::configState();
    const int band = sw::RankBandOfLevel(player.Level);
    catchState.RankTitle = band < config.RankTitles.size() ? config.RankTitles[band] : QString();
}

}  // namespace GameFunc
