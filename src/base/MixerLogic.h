#pragma once
// The groundbait mixer: a base (required), a bio additive and an aroma go into the bowl and
// make a mix of 10 portions. The bowl only reserves its components: the stock gives them up
// when the mix is made, so emptying the bowl or closing the mixer loses nothing.
#include <QString>
#include <QStringList>

namespace MixerLogic {

inline const QString kBases = QStringLiteral("prik");
inline const QString kBio = QStringLiteral("prof");
inline const QString kAromas = QStringLiteral("arom");

// Every activation: an empty bowl, no category; returns the names of the mixes made.
QStringList Activate();
QStringList MixNames();

// Chooses the stock list's category and returns its rows: the bases and the aromas the bowl
// has not reserved, the bio baits with more than two pieces.
QStringList ShowCategory(const QString& category);
QStringList StockRows();
QStringList BowlRows();

// Puts the stock list's row into the bowl; false when nothing happened (no such row, that
// category already in the bowl, or no piece of that bio bait that no rod carries: the player
// is told so, kAllOnRods).
inline const QString kAllOnRods = QStringLiteral("Вся эта наживка на удочках — в миску класть нечего.");
bool PutIntoBowl(int row);

enum class Make { Made, NoBase, Gone };
// Without a base: text 253. Otherwise the components leave the stock, the mix
// "<base>[-<bio>][-<aroma>]" with 10 portions is appended and the bowl is emptied. Gone: a
// component left the stock while it lay in the bowl; nothing is taken and the bowl is emptied.
Make MakeMix();

// Empties the bowl (the clear command, closing the mixer, another window taking the focus);
// the reserved components stay in the stock.
void ClearBowl();

// Chooses the mix of row `row` for throwing; false, with text 135, when no row is chosen.
bool ChooseMix(int row);

}  // namespace MixerLogic
