#pragma once
// What the base-life windows show between two handlers: the bar's conversation and chosen
// person, the bar menu's information line, the grocery's and the provisions' shelves, and the
// groundbait mixer's bowl. The windows draw it; src/base fills it.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace sw {

inline const QString kNone = QStringLiteral("none");

// One component lying in the mixer's bowl. The stock keeps it until the mix is made.
struct BowlEntry {
    QString Category;           // "prik", "prof" or "arom"
    QString Name;               // as the stock list showed it
    std::int32_t StockIndex = 0;  // entry of PrikormkaBases or Aromats; 0 for a bio additive
};

struct BaseLifeState {
    // The bar: conversation lines (newest last), the chosen person's level ("" = none shown),
    // the trader portrait shown ("" = hidden) and the chat frame.
    QStringList BarConversation;
    QString BarLevelValue;
    QString BarPortrait;
    bool BarChatOpen = false;
    QString BarChatText;
    // The bar's chatter timer runs (from entering the bar to leaving it).
    bool BarChatterOn = false;
    // The bar menu's information line keeps its last text between openings.
    QString BarMenuInfo;

    // "havka" (food) or "buhlo" (drinks); empty until a shelf is chosen.
    QString GroceryShelf;
    QString ProvisionsShelf;
    // The provisions' portions line.
    QString ProvisionsPortions;

    // The mixer: the three slots ("none" when empty), the category of the stock list and the
    // bowl in the order the components went in.
    QString MixBaseSlot = kNone;
    QString MixBioSlot = kNone;
    QString MixAromaSlot = kNone;
    QString MixerCategory = kNone;
    QList<BowlEntry> MixerBowl;

    // The notepad's text as read when it was opened.
    QString NotepadText;
};

BaseLifeState& baseLifeState();

}  // namespace sw
