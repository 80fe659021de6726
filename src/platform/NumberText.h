#pragma once
// Numbers as the game writes them for its Russian player, whatever the machine's locale: one
// way for every decimal, one for every amount of money, one for a number with its unit.
#include <QString>
#include <optional>

namespace sw {

// A decimal comma, no group separator, no exponent and the fewest digits that name the value
// ("1,5", "0,211", "12").
QString DecimalText(double v);
// Reads back a number written by DecimalText (a "." is taken as well); nullopt otherwise.
std::optional<double> ReadDecimalText(const QString& text);
// An amount of money: DecimalText of the amount to four decimals at most ("150", "99,5");
// where the "$" goes is each screen's own.
QString MoneyText(double money);

// A number and its unit as one piece that a wrapped line never parts ("67 г", "1,5 кг",
// "500 y.e.", "3 дн."): joined by a no-break space. The join is for the eye only.
inline constexpr char16_t kNoBreakSpace = u'\u00a0';
QString WithUnit(const QString& number, const QString& unit);
QString WithUnit(long long number, const QString& unit);

// A text the game built, as a file or a message carries it: every no-break space of WithUnit
// becomes the plain blank that the format has between a number and its unit (a peer splits a
// keepnet row at blanks). Every writer of such a text passes it through here; what the player
// typed himself goes out as he typed it and never comes here.
QString WrittenText(const QString& built);
// A text the game built that ends in a number and its unit ("Лещ 1,5 кг"), as a file gave it
// back with the plain blank between them: the number and the unit joined again, as WithUnit
// joined them, so the text is drawn as the game drew it before it was written. Any other text
// comes back as it was.
QString JoinTrailingUnit(const QString& written);

}  // namespace sw
