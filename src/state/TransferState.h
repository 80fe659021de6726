#pragma once
// Gifts between online players: what the fishing screen's send panel shows, and when the
// player last sent a gift back.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace sw {

struct TransferState {
    // The send panel (Frame2): the amount box (Text2) and the catch, food and drink lists
    // (List5, List6, List7) as it opened; row k is entry k + 1 of the keepnet or the stock.
    QString GiftAmountText;
    QStringList GiftCatchLines, GiftFoodLines, GiftDrinkLines;

    // When the gifts refused lately were sent back (oldest first): a bounded number per
    // minute goes back, so a gift two refusing players bounce cannot go on for ever.
    std::vector<QDateTime> RefusalTimes;
};

TransferState& transferState();

}  // namespace sw
