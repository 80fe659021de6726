#include "fishing/ClassProfit.h"

#include "state/TackleState.h"
#include "tackle/OwnedTackle.h"

namespace {

std::int32_t indexInProfits(const ClassProfit* p) {
    const auto& list = sw::tackleState().Profits;
    if (list.empty() || p < list.data() || p >= list.data() + list.size()) return -1;
    return static_cast<std::int32_t>(p - list.data());
}

}  // namespace

QString ClassProfit::ProfitReduction() {
    return ClassProfitList::ProfitReductionAt(indexInProfits(this));
}

void ClassProfit::AddProfit(const QString& Vname, const QString& Vsysname, std::int32_t Vkolvo,
                            std::int32_t Vcena, std::int32_t VQuality, const QString& Vtype,
                            std::int32_t VSN, const QString& VSize, const QString& VsubType) {
    ClassProfit p;
    p.ProfitImya = Vname;
    p.ProfitSysName = Vsysname;
    p.ProfitKolvo = Vkolvo;
    p.ProfitCena = Vcena;
    p.ProfitQuality = VQuality;
    p.ProfitType = Vtype;
    p.ProfitSN = VSN;
    p.ProfitFishName = Vtype + QLatin1Char(' ') + VSize;
    p.ProfitSubType = VsubType;
    auto& g = sw::tackleState();
    OwnedTackle::Append(g.Profits, g.ProfitCount, std::move(p));
}

void ClassProfit::ActivateMassProfit() {
    // Called on an element of the list itself this replaces the vector under `this`, so
    // nothing of the object is touched afterwards.
    sw::tackleState().Profits = std::vector<ClassProfit>(1);
}

namespace ClassProfitList {

QString ProfitReductionAt(std::int32_t k) {
    auto& g = sw::tackleState();
    // Entry 0 is the empty stack every bare rod points at; removing it would leave a count
    // of -1, so only the player's own stacks can be removed.
    if (!OwnedTackle::RemoveEntry(g.Profits, g.ProfitCount, k)) return QString();
    return QStringLiteral("насадка закончилась");
}

void ActivateMassProfit() {
    ClassProfit scratch;
    scratch.ActivateMassProfit();
}

}  // namespace ClassProfitList
