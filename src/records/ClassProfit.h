#pragma once
// A bait or lure stack. The player's stacks live by value in sw::tackleState().Profits (entry 0 is
// the empty stack a rod without bait points at); the catalogue uses the same class. The
// methods are defined in fishing/ClassProfit.cpp.
#include <QString>
#include <cstdint>

class ClassProfit {
public:
    QString ProfitImya;
    QString ProfitSysName;
    std::int32_t ProfitKolvo = 0;
    std::int32_t ProfitCena = 0;
    std::int32_t ProfitQuality = 0;
    QString ProfitType;
    std::int32_t ProfitSN = 0;
    QString ProfitSize;
    QString ProfitFishName;
    QString ProfitSubType;

    // Removes this stack (an entry 1..ProfitCount of Profits) by moving the last stack into
    // its place. Returns "насадка закончилась", or the empty text when this object is not an
    // entry 1..ProfitCount of the list (then nothing changes).
    QString ProfitReduction();
    // Appends a new stack at the end of Profits; the object it is called on is not added.
    void AddProfit(const QString& Vname, const QString& Vsysname, std::int32_t Vkolvo,
                   std::int32_t Vcena, std::int32_t VQuality, const QString& Vtype, std::int32_t VSN,
                   const QString& VSize, const QString& VsubType);
    // The list becomes the single empty entry 0; ProfitCount is left as it is.
    void ActivateMassProfit();
};
