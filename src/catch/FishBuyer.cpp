#include "catch/FishBuyer.h"

#include <cmath>

#include "catch/Keepnet.h"
#include "data/GameFunc.h"
#include "platform/NumberText.h"
#include "platform/Numbers.h"
#include "state/CatchState.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "tackle/Inventory.h"

namespace sw {

std::int64_t BuyerPrice(std::int32_t weight, std::int32_t priceUnit, std::int32_t price) {
    if (priceUnit <= 0) return 0;
    return static_cast<std::int64_t>(Int(static_cast<double>(weight) / priceUnit)) * price;
}

std::int64_t BuyerPrice(const HookedFish& fish) {
    return fish.Weight >= fish.ProcOcenka ? BuyerPrice(fish.Weight, fish.Stavka, fish.Cena) : 0;
}

}  // namespace sw

namespace GameFunc {

QStringList SellToBuyer() {
    auto& keepnet = sw::keepnetState();
    QStringList rows;
    for (;;) {
        std::int32_t found = 0;
        for (std::int32_t i = 1;
             i <= keepnet.UlovCount && static_cast<std::size_t>(i) < keepnet.UlovFish.size(); ++i) {
            const HookedFish& f = keepnet.UlovFish[static_cast<std::size_t>(i)];
            // A species without a price unit cannot be priced, and a fish that would bring
            // nothing (one caught while its sale weight lay under the price unit) is not
            // taken for nothing: the buyer leaves both.
            if (sw::BuyerPrice(f) > 0) {
                found = i;
                break;
            }
        }
        if (found == 0) break;
        const HookedFish& f = keepnet.UlovFish[static_cast<std::size_t>(found)];
        const std::int64_t price = sw::BuyerPrice(f);
        sw::addMoney(static_cast<double>(price));
        rows << f.Name + u' ' + QString::number(price) + u'$';
        RemoveUlovFish(found);
    }
    rows << sw::Text(108);
    return rows;
}

std::int64_t SellAllPayment() {
    const auto& g = sw::keepnetState();
    std::int64_t total = 0;
    for (std::int32_t i = 1; i <= g.UlovCount && static_cast<std::size_t>(i) < g.UlovFish.size(); ++i)
        total += g.UlovFish[static_cast<std::size_t>(i)].Weight;
    return static_cast<std::int64_t>(std::floor(static_cast<double>(total) / 1000.0));
}

}  // namespace GameFunc

namespace ConfirmBoxLogic {

namespace {

bool isDiscard(const QString& action) {
    return action == u"dumpBait" || action == u"dumpLine" || action == u"dumpHooks";
}

}  // namespace

YesResult Yes() {
    auto& catchState = sw::catchState();
    auto& keepnet = sw::keepnetState();
    auto& box = catchState.SellAllBox;
    if (box.action == u"sellFish") {
        const std::int64_t payment = GameFunc::SellAllPayment();
        const QString title = sw::Text(112);
        const QString text = sw::Text(113) + u' ' + sw::WithUnit(payment, sw::Text(114)) +
                             QStringLiteral(" $") + QString::number(payment);
        keepnet.UlovCount = 0;
        sw::addMoney(static_cast<double>(payment));
        keepnet.UlovFish.resize(1);
        GameFunc::ShowDialog(title, text);
        return YesResult::SoldFish;
    }
    if (!isDiscard(box.action)) return YesResult::None;

    // The inventory knows which item the question names (by its serial number) and whether a
    // rod in the water still carries it; it throws the item away and resets the members.
    const QString action = box.action;
    InventoryLogic::DiscardConfirmed(action);
    return YesResult::Discarded;
}

bool No() { return isDiscard(sw::catchState().SellAllBox.action); }

}  // namespace ConfirmBoxLogic
