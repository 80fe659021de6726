/*
 * Fills the day's newspaper page in aiState() from the computer anglers: four catch reports, the
 * three bases with most resident anglers, two base hints by rating and a tournament line on one
 * weekday. countAnglers must run before busiestBases, since it rebuilds the per-base counts the
 * ranking reads. The whole composition runs under guardedOr, which gives false when a step fails.
 */
#include "world/Newspaper.h"

#include <QString>
#include <array>
#include <cstdint>
#include <exception>
#include <vector>

#include "data/GameFunc.h"
#include "platform/Faults.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "records/ClassFish.h"
#include "state/AiState.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"
#include "state/TournamentState.h"
#include "state/WorldState.h"
#include "world/AI.h"
#include "world/Log.h"

namespace GameFunc {
namespace {

std::size_t idx(std::int32_t n) { return static_cast<std::size_t>(n); }

// Anglers with Skill of at least 40 whose home base has fish are candidates; one is drawn with
// OneOf, then a tale fish for him, and either failure gives an empty report. Each of the four
// reports draws anew, so one angler can appear twice.
QString catchReport() {
    const auto& world = sw::worldState();
    const auto& ai = sw::aiState();
    // Strong anglers on a base with fish; any of them, one as likely as another.
    std::vector<std::int32_t> strong;
    for (std::int32_t k = 1; k <= world.AiFisherCount && idx(k) < ai.AiFishers.size(); ++k) {
        const sw::AiFisher& f = ai.AiFishers[idx(k)];
        const sw::WorldMap* b = AI::HomeBase(f);
        if (f.Skill >= 40 && b && b->FishCount > 0 && idx(b->FishCount) < b->Fish.size()) strong.push_back(k);
    }
    if (strong.empty()) return {};
    const sw::AiFisher& f =
        ai.AiFishers[idx(strong[idx(sw::OneOf(static_cast<std::int32_t>(strong.size())) - 1)])];
    AI::TaleFish fish;
    if (!AI::DrawTaleFish(f, 2, &fish)) return {};
    // q runs 1..12, choosing one of the texts 223 to 234 as the closing line.
    const std::int32_t q = sw::OneOf(12);
    return sw::Text(221) + u' ' + AI::HomeBase(f)->MapName + QStringLiteral(". ") + f.Name + u' ' +
           sw::Text(166).toLower() + u' ' + CaughtFishName(fish.name) + u' ' + sw::Text(167).toLower() +
           u' ' + FormatWeight(fish.grams) + QStringLiteral(". ") + sw::Text(222) + QStringLiteral(": ") +
           sw::Text(222 + q);
}

// A base drawn as a random region and a random base of it, until its rating fits; the draws
// are bounded, and then the first fitting base of the table is taken. Empty when none fits.
template <typename Fits>
QString hintBase(Fits fits) {
    const auto& g = sw::aiState();
    if (g.WorldRegionCount < 1) return {};
    // A draw landing on a missing or empty region is only skipped; after 1000 draws the table is
    // scanned in order instead.
    for (int t = 0; t < 1000; ++t) {
        const std::int32_t r = sw::OneOf(g.WorldRegionCount);
        if (idx(r) >= g.WorldTable.size()) continue;
        const sw::WorldRegion& reg = g.WorldTable[idx(r)];
        if (reg.MapCount < 1) continue;
        const std::int32_t m = sw::OneOf(reg.MapCount);
        if (idx(m) < reg.Maps.size() && fits(reg.Maps[idx(m)].MapRating)) return reg.Maps[idx(m)].MapName;
    }
    for (std::int32_t r = 1; r <= g.WorldRegionCount && idx(r) < g.WorldTable.size(); ++r) {
        const sw::WorldRegion& reg = g.WorldTable[idx(r)];
        for (std::int32_t m = 1; m <= reg.MapCount && idx(m) < reg.Maps.size(); ++m)
            if (fits(reg.Maps[idx(m)].MapRating)) return reg.Maps[idx(m)].MapName;
    }
    return {};
}

void countAnglers() {
    auto& ai = sw::aiState();
    auto& world = sw::worldState();
    // Counts are zeroed first, or each new page would add to the previous page's counts; an angler
    // without a home base counts nowhere.
    for (sw::WorldRegion& r : ai.WorldTable)
        for (sw::WorldMap& m : r.Maps) m.AiCount = 0;
    for (std::int32_t k = 1; k <= world.AiFisherCount && idx(k) < ai.AiFishers.size(); ++k) {
        const sw::AiFisher& f = ai.AiFishers[idx(k)];
        if (sw::WorldMap* b = AI::HomeBase(f)) ++b->AiCount;
    }
}

// The three busiest bases with strictly falling counts; ties go to the base met first.
void busiestBases(std::array<QString, 4>& names, std::array<std::int32_t, 4>& counts) {
    const auto& g = sw::aiState();
    for (int line = 1; line <= 3; ++line) {
        for (std::int32_t r = 1; r <= g.WorldRegionCount && idx(r) < g.WorldTable.size(); ++r) {
            const sw::WorldRegion& reg = g.WorldTable[idx(r)];
            for (std::int32_t m = 1; m <= reg.MapCount && idx(m) < reg.Maps.size(); ++m) {
                const sw::WorldMap& b = reg.Maps[idx(m)];
                const bool below = line == 1 || b.AiCount < counts[idx(line - 1)];
                if (below && b.AiCount > counts[idx(line)]) {
                    counts[idx(line)] = b.AiCount;
                    names[idx(line)] = b.MapName;
                }
            }
        }
    }
}

}  // namespace

bool ComposeNewspaper() {
    auto& ai = sw::aiState();
    auto& player = sw::playerState();
    auto& tournament = sw::tournamentState();
    sw::NewspaperPage& page = ai.Newspaper;
    return sw::guardedOr(sw::lcWorld, "composing the newspaper", false, [&] {
        sw::Randomize();
        page.Weekday = player.WeekDayName;
        for (int n = 1; n <= 4; ++n) page.Reports[idx(n)] = catchReport();
        countAnglers();
        std::array<QString, 4> names{};
        std::array<std::int32_t, 4> counts{};
        busiestBases(names, counts);
        // All three lines are written even when a line found no base, giving an empty name and a
        // count of 0.
        for (int i = 1; i <= 3; ++i)
            page.BaseStat[idx(i)] = sw::Text(109) + u' ' + names[idx(i)] + QStringLiteral(": ") +
                                    QString::number(counts[idx(i)]) + u' ' + sw::Text(235).toLower();
        const QString novice = hintBase([](std::int32_t rating) { return rating <= 4; });
        page.Hints[0] = novice.isEmpty() ? QString() : sw::Text(212) + QStringLiteral(" - ") + novice;
        const QString expert = hintBase([](std::int32_t rating) { return rating >= 5; });
        page.Hints[1] = expert.isEmpty() ? QString() : sw::Text(213) + QStringLiteral(" - ") + expert;
        // The tournament notice appears only when the weekday name matches that one day; on any
        // other day the line is cleared.
        if (player.WeekDayName == QStringLiteral("Понедельник"))
            page.Tournament = sw::Text(276) + u' ' + tournament.TournamentBase + u' ' + sw::Text(277) +
                              QStringLiteral(". ") + sw::Text(258) + QStringLiteral(": ") +
                              tournament.TournamentName + QStringLiteral(". ") + sw::Text(259);
        else
            page.Tournament.clear();
        return true;
    });
}

}  // namespace GameFunc
