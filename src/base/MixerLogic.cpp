/*
 * Runs the groundbait mixer on shared state: the bowl lives in sw::baseLifeState() as MixerBowl
 * entries plus three slot names (base, bio, aroma) that hold kNone while empty, and the stock
 * lives in sw::tackleState(). The stock list is rebuilt from the chosen MixerCategory on every
 * call, so a row number given to PutIntoBowl must come from the StockRows of the same category and
 * the same stock. Nothing leaves the stock until MakeMix, which uses takeComponents to check every
 * reservation again and then takes all of them. The finished mix is appended to the groundbait
 * state, where ChooseMix picks it by row.
 */
#include "base/MixerLogic.h"

#include <vector>

#include "data/GameFunc.h"
#include "fishing/ClassProfit.h"
#include "state/BaseLifeState.h"
#include "state/ConfigState.h"
#include "state/GroundbaitState.h"
#include "state/TackleState.h"
#include "tackle/OwnedTackle.h"
#include "tackle/TackleLinks.h"

namespace MixerLogic {
namespace {

using sw::kNone;

// Gives the stock index the bowl reserved for that category, or 0 when it holds none; stock
// indices start at 1, so 0 never names an entry.
std::int32_t reserved(const QString& category) {
    for (const sw::BowlEntry& b : sw::baseLifeState().MixerBowl)
        if (b.Category == category) return b.StockIndex;
    return 0;
}

// The first stack of that bio bait with a piece that no rod carries; 0 when there is none.
std::int32_t freeBioStack(const QString& name) {
    const auto& g = sw::tackleState();
    // Stocks are 1-based: entry 0 is skipped, and the loop is bounded by both the count and the
    // vector's size.
    for (std::int32_t i = 1; i <= g.ProfitCount && i < static_cast<std::int32_t>(g.Profits.size()); ++i) {
        const ClassProfit& p = g.Profits[static_cast<std::size_t>(i)];
        if (p.ProfitImya == name && p.ProfitKolvo > 0 && !TackleLinks::ProfitMounted(p.ProfitSN)) return i;
    }
    return 0;
}

// Pairs a shown row with its 1-based index in that category's stock vector, so that a clicked row
// leads back to the entry.
struct StockRow {
    std::int32_t index;  // entry of PrikormkaBases, Aromats or Profits
    QString name;
};

// The stock list's rows for the chosen category.
std::vector<StockRow> stockEntries() {
    const auto& baseLife = sw::baseLifeState();
    const auto& tackle = sw::tackleState();
    std::vector<StockRow> rows;
    // Any other category, such as kNone after Activate, gives an empty list.
    if (baseLife.MixerCategory == kBases) {
        // A reserved base is hidden outright, since a base goes into the bowl whole.
        const std::int32_t taken = reserved(kBases);
        for (std::int32_t i = 1;
             i <= tackle.PrikormkaBaseCount && i < static_cast<std::int32_t>(tackle.PrikormkaBases.size());
             ++i)
            if (i != taken) rows.push_back({i, tackle.PrikormkaBases[static_cast<std::size_t>(i)].Name});
    } else if (baseLife.MixerCategory == kAromas) {
        const std::int32_t taken = reserved(kAromas);
        for (std::int32_t i = 1;
             i <= tackle.AromatCount && i < static_cast<std::int32_t>(tackle.Aromats.size()); ++i) {
            // An aroma whose last use lies in the bowl is gone from the list.
            const sw::OwnedAromat& a = tackle.Aromats[static_cast<std::size_t>(i)];
            // A reserved aroma counts one use fewer: with Uses 1 it shows 0 and is hidden, and
            // with Uses 3 it still shows, with 2.
            if (a.Uses - (i == taken ? 1 : 0) > 0) rows.push_back({i, a.Name});
        }
    } else if (baseLife.MixerCategory == kBio) {
        for (std::int32_t i = 1;
             i <= tackle.ProfitCount && i < static_cast<std::int32_t>(tackle.Profits.size()); ++i) {
            const ClassProfit& p = tackle.Profits[static_cast<std::size_t>(i)];
            // Bio stacks with two pieces or fewer are not offered, and a reserved bio stack stays
            // listed.
            if (p.ProfitSubType == u"bio" && p.ProfitKolvo > 2) rows.push_back({i, p.ProfitImya});
        }
    }
    return rows;
}

// Empties the bowl and its slots but leaves MixerCategory alone, so the stock list keeps its
// category.
void resetBowl() {
    auto& g = sw::baseLifeState();
    g.MixerBowl.clear();
    g.MixBaseSlot = kNone;
    g.MixBioSlot = kNone;
    g.MixAromaSlot = kNone;
}

// Takes the bowl's components out of the stock; false, with nothing taken, when one of them
// is no longer there.
bool takeComponents() {
    auto& tackle = sw::tackleState();
    auto& baseLife = sw::baseLifeState();
    const std::int32_t base = reserved(kBases);
    const std::int32_t aroma = reserved(kAromas);
    // The reserved base must still lie at the same index under the same name. A stock that shifted
    // or shrank since the reservation fails here.
    if (base < 1 || base > tackle.PrikormkaBaseCount ||
        tackle.PrikormkaBases[static_cast<std::size_t>(base)].Name != baseLife.MixBaseSlot)
        return false;
    // The aroma is checked only when one was put in.
    if (baseLife.MixAromaSlot != kNone &&
        (aroma < 1 || aroma > tackle.AromatCount ||
         tackle.Aromats[static_cast<std::size_t>(aroma)].Name != baseLife.MixAromaSlot))
        return false;
    // Bio is found again by name: any stack of that name with a piece off the rods will do, not
    // only the one that was clicked.
    const std::int32_t bio = baseLife.MixBioSlot != kNone ? freeBioStack(baseLife.MixBioSlot) : 0;
    if (baseLife.MixBioSlot != kNone && bio == 0) return false;

    // All checks come before this first removal, so the components go either all together or not
    // at all.
    OwnedTackle::RemovePrikormkaBase(base);
    // One use of the aroma is spent, and the aroma leaves the list when its uses reach 0.
    if (aroma != 0 && baseLife.MixAromaSlot != kNone) {
        sw::OwnedAromat& a = tackle.Aromats[static_cast<std::size_t>(aroma)];
        a.Uses -= 1;
        if (a.Uses <= 0) OwnedTackle::RemoveAromat(aroma);
    }
    if (bio != 0) {
        ClassProfit& p = tackle.Profits[static_cast<std::size_t>(bio)];
        p.ProfitKolvo -= 1;
        // An emptied stack is removed from the profit list, and the rod links are then resolved
        // again against the shortened list.
        if (p.ProfitKolvo <= 0) {
            ClassProfitList::ProfitReductionAt(bio);
            TackleLinks::ResolveAllRods();
        }
    }
    return true;
}

}  // namespace

// With the category set to kNone the stock list stays empty until ShowCategory.
QStringList Activate() {
    auto& g = sw::baseLifeState();
    resetBowl();
    g.MixerCategory = kNone;
    return MixNames();
}

QStringList MixNames() {
    const auto& g = sw::groundbaitState();
    QStringList out;
    // Row r of this list is mix r + 1, and ChooseMix relies on that.
    for (std::int32_t i = 1; i <= g.PrikormkaMixCount && i < static_cast<std::int32_t>(g.PrikormkaMixes.size()); ++i)
        out << g.PrikormkaMixes[static_cast<std::size_t>(i)].Name;
    return out;
}

QStringList ShowCategory(const QString& category) {
    sw::baseLifeState().MixerCategory = category;
    return StockRows();
}

QStringList StockRows() {
    QStringList out;
    for (const StockRow& r : stockEntries()) out << r.name;
    return out;
}

QStringList BowlRows() {
    QStringList out;
    for (const sw::BowlEntry& b : sw::baseLifeState().MixerBowl) out << b.Name;
    return out;
}

// The rows are rebuilt here with the same filters that StockRows shows, so `row` refers to the
// list as the player sees it.
bool PutIntoBowl(int row) {
    auto& baseLife = sw::baseLifeState();
    auto& tackle = sw::tackleState();
    const std::vector<StockRow> rows = stockEntries();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return false;
    const std::int32_t k = rows[static_cast<std::size_t>(row)].index;
    sw::BowlEntry entry;
    entry.Category = baseLife.MixerCategory;
    if (baseLife.MixerCategory == kAromas) {
        // One component per category: a filled slot refuses another one.
        if (baseLife.MixAromaSlot != kNone || k > tackle.AromatCount) return false;
        entry.Name = tackle.Aromats[static_cast<std::size_t>(k)].Name;
        entry.StockIndex = k;
        baseLife.MixAromaSlot = entry.Name;
    } else if (baseLife.MixerCategory == kBases) {
        if (baseLife.MixBaseSlot != kNone || k > tackle.PrikormkaBaseCount) return false;
        entry.Name = tackle.PrikormkaBases[static_cast<std::size_t>(k)].Name;
        entry.StockIndex = k;
        baseLife.MixBaseSlot = entry.Name;
    } else if (baseLife.MixerCategory == kBio) {
        // For bio only the name is kept; takeComponents looks up a free stack by that name when
        // the mix is made.
        if (baseLife.MixBioSlot != kNone || k > tackle.ProfitCount) return false;
        entry.Name = tackle.Profits[static_cast<std::size_t>(k)].ProfitImya;
        // An additive every piece of which sits on a rod is not put in for nothing, and the
        // player hears why the click did nothing.
        if (freeBioStack(entry.Name) == 0) {
            GameFunc::ShowDialog(sw::Text(75), kAllOnRods, false);
            return false;
        }
        baseLife.MixBioSlot = entry.Name;
    } else {
        return false;
    }
    // BowlRows lists the entries in the order they went in.
    baseLife.MixerBowl << entry;
    return true;
}

Make MakeMix() {
    auto& baseLife = sw::baseLifeState();
    auto& groundbait = sw::groundbaitState();
    if (baseLife.MixBaseSlot == kNone) {
        GameFunc::ShowDialog(sw::Text(75), sw::Text(253), false);
        return Make::NoBase;
    }
    // takeComponents returns false before it takes anything, so the stock is left untouched on
    // this path.
    if (!takeComponents()) {
        // The stock changed under the bowl: nothing is taken and the bowl starts again.
        resetBowl();
        return Make::Gone;
    }
    sw::PrikormkaMix mix;
    mix.Name = baseLife.MixBaseSlot;
    // For example, base "A" with bio "B" and no aroma gives "A-B"; a base alone gives "A".
    if (baseLife.MixBioSlot != kNone) mix.Name += u'-' + baseLife.MixBioSlot;
    if (baseLife.MixAromaSlot != kNone) mix.Name += u'-' + baseLife.MixAromaSlot;
    mix.Aromat = baseLife.MixAromaSlot;
    mix.Osnova = baseLife.MixBaseSlot;
    mix.Korm = baseLife.MixBioSlot;
    mix.Portions = 10;
    OwnedTackle::Append(groundbait.PrikormkaMixes, groundbait.PrikormkaMixCount, mix);
    // The slots are cleared only after the mix has read their names.
    resetBowl();
    return Make::Made;
}

void ClearBowl() { resetBowl(); }

// `row` is 0-based while CurPrikormkaMix is 1-based: row 0 chooses mix 1, and a negative row shows
// text 135.
bool ChooseMix(int row) {
    auto& g = sw::groundbaitState();
    if (row < 0 || row >= g.PrikormkaMixCount) {
        GameFunc::ShowDialog(sw::Text(75), sw::Text(135), false);
        return false;
    }
    g.CurPrikormkaMix = row + 1;
    return true;
}

}  // namespace MixerLogic
