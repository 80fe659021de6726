#pragma once
// Gifts between online players: what the fishing screen's send panel shows, the gifts the
// player sent lately (to know them when they come back), the refused gifts waiting to go back,
// and when a refusal was last said to the room.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace sw {

struct TransferState {
    // The send panel (Frame2): the amount box (Text2) and the catch, food and drink lists
    // (List5, List6, List7) as it opened; row k is entry k + 1 of the keepnet or the stock.
    QString GiftAmountText;
    QStringList GiftCatchLines, GiftFoodLines, GiftDrinkLines;

    // A gift the player sent lately: its keyword and the fields it arrives with should its
    // recipient's game send it back (the recipient's name as its sender), and when it went. A
    // gift that arrives so is the player's own come back; it is taken back once.
    struct SentGift {
        QString keyword;
        QStringList comesBackAs;
        QDateTime at;
    };
    std::vector<SentGift> GiftsSent;  // oldest first

    // A refused gift on its way back: the message that returns it, the thank-you for the room,
    // and the console's lines for it gone back or not.
    struct WaitingReturn {
        QString keyword;
        QStringList fields;
        QString thanks, wentBack, notSent;
    };
    // Refused gifts wait here, in the order they came, while more went back within the last
    // second than the server takes from one player; ReturnTimes are those sends (oldest first).
    std::deque<WaitingReturn> ReturnsWaiting;
    std::vector<QDateTime> ReturnTimes;

    // When a refusal was last said to the room (oldest first): a bounded number a minute is
    // said, so a flood of gifts or challenges does not flood the room with thank-you lines.
    std::vector<QDateTime> RefusalLineTimes;
};

TransferState& transferState();

}  // namespace sw
