#pragma once
// The grocery (Gastronom) sells food and drink into the player's provisions; the provisions
// window (MoyaProviziya) eats or drinks them one portion at a time, anywhere. Shelves are
// "havka" (food) and "buhlo" (drinks); a row is the shown list's index from 0.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace GroceryLogic {

inline const QString kFood = QStringLiteral("havka");
inline const QString kDrinks = QStringLiteral("buhlo");

// Chooses a shelf and returns its names in catalogue order (GroceryShelf is set).
QStringList ChooseShelf(const QString& shelf);
// The catalogue rows of the chosen shelf.
QStringList Rows();
// "<text 29>: <price>$" for a row; empty for no such row.
QString PriceLine(int row);
// "\images\dev\<picture>.gif" of a row; empty for no such row.
QString Picture(int row);

enum class Purchase { Bought, NoMoney, Nothing };
// Money equal to the price is enough. Bought: a whole copy of the row becomes the new last
// entry of the stock and text 37 is shown; too little money: text 23 and nothing changes.
Purchase Buy(int row);

}  // namespace GroceryLogic

namespace ProvisionsLogic {

// Every activation starts with empty lists and no portions line until a shelf is chosen.
void Activate();
// Chooses a shelf and returns the names of the stock on it (ProvisionsShelf is set); the
// first entry, when there is one, is selected by the window, which then calls Select(0).
QStringList ChooseShelf(const QString& shelf);
QStringList Rows();
// A row chosen: the portions line "<portions> <text 346>"; the row's picture path.
void Select(int row);
QString Picture(int row);

enum class Use {
    Eaten,
    Drunk,
    Refused,  // too full (347) or too drunk (348): nothing changes
    Nothing,  // no row selected
};
struct UseResult {
    Use result = Use::Nothing;
    bool removed = false;  // the last portion: the entry left the stock, the lists are refilled
    int selectRow = -1;    // the row the window selects afterwards; -1 none
};
// One portion of the row's entry. When it was the last one the last entry of the stock takes
// the row's place, and the first entry of the refilled list, when there is one, is selected
// with its portions shown.
UseResult Consume(int row);

}  // namespace ProvisionsLogic
