/*
 * Maps serial numbers of owned items to their 1-based positions in the tackle state's lists and
 * finds which rods carry a given serial. Slot 0 of each list is unused, and every scan stops at
 * the smaller of the stored count and the table's last index. ResolveAllRods refreshes each rod's
 * cached positions through the four IndexOf lookups, so it must run after a list changes and
 * before those positions are read. The picture helpers only build program-relative paths.
 */
#include "state/TackleState.h"
#include "tackle/TackleLinks.h"

#include <algorithm>


namespace TackleLinks {

namespace {

// Linear scan that returns the first entry whose serial matches. Serial 0 means no item and
// returns 0 at once. With count 5 and a table of size 4, n is 3, so entries 1..3 are searched.
template <typename List, typename Serial>
std::int32_t indexOf(const List& list, std::int32_t count, std::int32_t serial, Serial serialOf) {
    if (serial == 0) return 0;
    const auto n = std::min<std::int64_t>(count, static_cast<std::int64_t>(list.size()) - 1);
    for (std::int64_t i = 1; i <= n; ++i)
        if (serialOf(list[static_cast<std::size_t>(i)]) == serial) return static_cast<std::int32_t>(i);
    return 0;
}

// `member` points to the ClassSpin field holding the serial, so one loop serves bait, line, hook
// and reel. With `inWater` set, a rod counts only while its SpInWater is set.
template <typename Member>
bool mounted(std::int32_t serial, bool inWater, Member member) {
    if (serial == 0) return false;
    auto& g = sw::tackleState();
    for (std::int32_t i = 1; i <= g.SpinCount && i < static_cast<std::int32_t>(g.Spins.size()); ++i) {
        const ClassSpin& r = g.Spins[static_cast<std::size_t>(i)];
        if (r.*member == serial && (!inWater || r.SpInWater)) return true;
    }
    return false;
}

}  // namespace

std::int32_t ProfitIndexOf(std::int32_t serial) {
    const auto& g = sw::tackleState();
    return indexOf(g.Profits, g.ProfitCount, serial, [](const ClassProfit& p) { return p.ProfitSN; });
}
std::int32_t LineIndexOf(std::int32_t serial) {
    const auto& g = sw::tackleState();
    return indexOf(g.Lines, g.LineCount, serial, [](const sw::OwnedLine& l) { return l.SerialNumber; });
}
std::int32_t HookIndexOf(std::int32_t serial) {
    const auto& g = sw::tackleState();
    return indexOf(g.Hooks, g.HookCount, serial, [](const sw::OwnedHook& h) { return h.SerialNumber; });
}
std::int32_t ReelIndexOf(std::int32_t serial) {
    const auto& g = sw::tackleState();
    return indexOf(g.Reels, g.ReelCount, serial, [](const sw::OwnedReel& r) { return r.SerialNumber; });
}

void ResolveAllRods() {
    auto& g = sw::tackleState();
    for (std::int32_t i = 1; i <= g.SpinCount && i < static_cast<std::int32_t>(g.Spins.size()); ++i) {
        ClassSpin& r = g.Spins[static_cast<std::size_t>(i)];
        r.IndexProfit = ProfitIndexOf(r.SpProfit);
        r.IndexLeska = LineIndexOf(r.SpLeska);
        r.IndexHook = HookIndexOf(r.SpHook);
        r.IndexKat = ReelIndexOf(r.SpKatushka);
    }
}

ClassSpin* RodAt(std::int32_t index) {
    auto& g = sw::tackleState();
    // Index 0 is the unused slot, so it returns nullptr like any index past SpinCount or the
    // table.
    if (index < 1 || index > g.SpinCount || index >= static_cast<std::int32_t>(g.Spins.size())) return nullptr;
    return &g.Spins[static_cast<std::size_t>(index)];
}

bool ProfitMounted(std::int32_t serial, bool inWater) { return mounted(serial, inWater, &ClassSpin::SpProfit); }
bool LineMounted(std::int32_t serial, bool inWater) { return mounted(serial, inWater, &ClassSpin::SpLeska); }
bool HookMounted(std::int32_t serial, bool inWater) { return mounted(serial, inWater, &ClassSpin::SpHook); }
bool ReelMounted(std::int32_t serial, bool inWater) { return mounted(serial, inWater, &ClassSpin::SpKatushka); }

QString ProfitPrefix(const ClassProfit& p) {
    const QString& t = p.ProfitType;
    // "vibro" counts as a lure here, although the shop's lure list takes only "blesna" and
    // "vobler".
    return (t == u"blesna" || t == u"vobler" || t == u"vibro") ? QStringLiteral("bl") : QStringLiteral("pr");
}

QString ProfitPicture(const ClassProfit& p, bool small) {
    return QStringLiteral("\\images\\dev\\") + (small ? QStringLiteral("small\\") : QString()) +
           ProfitPrefix(p) + u'_' + p.ProfitSysName + QStringLiteral(".jpg");
}

QString HookPicture(const QString& name, bool small) {
    return QStringLiteral("\\images\\dev\\") + (small ? QStringLiteral("small\\") : QString()) +
           QStringLiteral("hk_") + name + QStringLiteral(".jpg");
}

QString ReelPicture(const QString& name, bool small) {
    return QStringLiteral("\\images\\dev\\") + (small ? QStringLiteral("small\\") : QString()) +
           QStringLiteral("kt_") + name + QStringLiteral(".jpg");
}

QString RodPicture(const QString& name) {
    return QStringLiteral("\\images\\dev\\sp_") + name + QStringLiteral(".jpg");
}

}  // namespace TackleLinks
