#include "base/MixerLogic.h"

#include <vector>

#include "data/GameFunc.h"
#include "fishing/ClassProfit.h"
#include "state/GameState.h"
#include "tackle/OwnedTackle.h"
#include "tackle/TackleLinks.h"

namespace MixerLogic {
namespace {

using sw::kNone;

std::int32_t reserved(const QString& category) {
    for (const sw::BowlEntry& b : sw::gs().MixerBowl)
        if (b.Category == category) return b.StockIndex;
    return 0;
}

// The first stack of that bio bait with a piece that no rod carries; 0 when there is none.
std::int32_t freeBioStack(const QString& name) {
    const auto& g = sw::gs();
    for (std::int32_t i = 1; i <= g.ProfitCount && i < static_cast<std::int32_t>(g.Profits.size()); ++i) {
        const ClassProfit& p = g.Profits[static_cast<std::size_t>(i)];
        if (p.ProfitImya == name && p.ProfitKolvo > 0 && !TackleLinks::ProfitMounted(p.ProfitSN)) return i;
    }
    return 0;
}

struct StockRow {
    std::int32_t index;  // entry of PrikormkaBases, Aromats or Profits
    QString name;
};

// The stock list's rows for the chosen category.
std::vector<StockRow> stockEntries() {
    const auto& g = sw::gs();
    std::vector<StockRow> rows;
    if (g.MixerCategory == kBases) {
        const std::int32_t taken = reserved(kBases);
        for (std::int32_t i = 1; i <= g.PrikormkaBaseCount && i < static_cast<std::int32_t>(g.PrikormkaBases.size()); ++i)
            if (i != taken) rows.push_back({i, g.PrikormkaBases[static_cast<std::size_t>(i)].Name});
    } else if (g.MixerCategory == kAromas) {
        const std::int32_t taken = reserved(kAromas);
        for (std::int32_t i = 1; i <= g.AromatCount && i < static_cast<std::int32_t>(g.Aromats.size()); ++i) {
            // An aroma whose last use lies in the bowl is gone from the list.
            const sw::OwnedAromat& a = g.Aromats[static_cast<std::size_t>(i)];
            if (a.Uses - (i == taken ? 1 : 0) > 0) rows.push_back({i, a.Name});
        }
    } else if (g.MixerCategory == kBio) {
        for (std::int32_t i = 1; i <= g.ProfitCount && i < static_cast<std::int32_t>(g.Profits.size()); ++i) {
            const ClassProfit& p = g.Profits[static_cast<std::size_t>(i)];
            if (p.ProfitSubType == u"bio" && p.ProfitKolvo > 2) rows.push_back({i, p.ProfitImya});
        }
    }
    return rows;
}

void resetBowl() {
    auto& g = sw::gs();
    g.MixerBowl.clear();
    g.MixBaseSlot = kNone;
    g.MixBioSlot = kNone;
    g.MixAromaSlot = kNone;
}

// Takes the bowl's components out of the stock; false, with nothing taken, when one of them
// is no longer there.
bool takeComponents() {
    auto& g = sw::gs();
    const std::int32_t base = reserved(kBases);
    const std::int32_t aroma = reserved(kAromas);
    if (base < 1 || base > g.PrikormkaBaseCount || g.PrikormkaBases[static_cast<std::size_t>(base)].Name != g.MixBaseSlot)
        return false;
    if (g.MixAromaSlot != kNone &&
        (aroma < 1 || aroma > g.AromatCount || g.Aromats[static_cast<std::size_t>(aroma)].Name != g.MixAromaSlot))
        return false;
    const std::int32_t bio = g.MixBioSlot != kNone ? freeBioStack(g.MixBioSlot) : 0;
    if (g.MixBioSlot != kNone && bio == 0) return false;

    OwnedTackle::RemovePrikormkaBase(base);
    if (aroma != 0 && g.MixAromaSlot != kNone) {
        sw::OwnedAromat& a = g.Aromats[static_cast<std::size_t>(aroma)];
        a.Uses -= 1;
        if (a.Uses <= 0) OwnedTackle::RemoveAromat(aroma);
    }
    if (bio != 0) {
        ClassProfit& p = g.Profits[static_cast<std::size_t>(bio)];
        p.ProfitKolvo -= 1;
        if (p.ProfitKolvo <= 0) {
            ClassProfitList::ProfitReductionAt(bio);
            TackleLinks::ResolveAllRods();
        }
    }
    return true;
}

}  // namespace

QStringList Activate() {
    auto& g = sw::gs();
    resetBowl();
    g.MixerCategory = kNone;
    return MixNames();
}

QStringList MixNames() {
    const auto& g = sw::gs();
    QStringList out;
    for (std::int32_t i = 1; i <= g.PrikormkaMixCount && i < static_cast<std::int32_t>(g.PrikormkaMixes.size()); ++i)
        out << g.PrikormkaMixes[static_cast<std::size_t>(i)].Name;
    return out;
}

QStringList ShowCategory(const QString& category) {
    sw::gs().MixerCategory = category;
    return StockRows();
}

QStringList StockRows() {
    QStringList out;
    for (const StockRow& r : stockEntries()) out << r.name;
    return out;
}

QStringList BowlRows() {
    QStringList out;
    for (const sw::BowlEntry& b : sw::gs().MixerBowl) out << b.Name;
    return out;
}

bool PutIntoBowl(int row) {
    auto& g = sw::gs();
    const std::vector<StockRow> rows = stockEntries();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return false;
    const std::int32_t k = rows[static_cast<std::size_t>(row)].index;
    sw::BowlEntry entry;
    entry.Category = g.MixerCategory;
    if (g.MixerCategory == kAromas) {
        if (g.MixAromaSlot != kNone || k > g.AromatCount) return false;
        entry.Name = g.Aromats[static_cast<std::size_t>(k)].Name;
        entry.StockIndex = k;
        g.MixAromaSlot = entry.Name;
    } else if (g.MixerCategory == kBases) {
        if (g.MixBaseSlot != kNone || k > g.PrikormkaBaseCount) return false;
        entry.Name = g.PrikormkaBases[static_cast<std::size_t>(k)].Name;
        entry.StockIndex = k;
        g.MixBaseSlot = entry.Name;
    } else if (g.MixerCategory == kBio) {
        if (g.MixBioSlot != kNone || k > g.ProfitCount) return false;
        entry.Name = g.Profits[static_cast<std::size_t>(k)].ProfitImya;
        // An additive every piece of which sits on a rod is not put in for nothing.
        if (freeBioStack(entry.Name) == 0) return false;
        g.MixBioSlot = entry.Name;
    } else {
        return false;
    }
    g.MixerBowl << entry;
    return true;
}

Make MakeMix() {
    auto& g = sw::gs();
    if (g.MixBaseSlot == kNone) {
        GameFunc::ShowDialog(sw::Text(75), sw::Text(253), false);
        return Make::NoBase;
    }
    if (!takeComponents()) {
        // The stock changed under the bowl: nothing is taken and the bowl starts again.
        resetBowl();
        return Make::Gone;
    }
    sw::PrikormkaMix mix;
    mix.Name = g.MixBaseSlot;
    if (g.MixBioSlot != kNone) mix.Name += u'-' + g.MixBioSlot;
    if (g.MixAromaSlot != kNone) mix.Name += u'-' + g.MixAromaSlot;
    mix.Aromat = g.MixAromaSlot;
    mix.Osnova = g.MixBaseSlot;
    mix.Korm = g.MixBioSlot;
    mix.Portions = 10;
    OwnedTackle::Append(g.PrikormkaMixes, g.PrikormkaMixCount, mix);
    resetBowl();
    return Make::Made;
}

void ClearBowl() { resetBowl(); }

bool ChooseMix(int row) {
    auto& g = sw::gs();
    if (row < 0 || row >= g.PrikormkaMixCount) {
        GameFunc::ShowDialog(sw::Text(75), sw::Text(135), false);
        return false;
    }
    g.CurPrikormkaMix = row + 1;
    return true;
}

}  // namespace MixerLogic
