#pragma once
// The licence office (BuyLicense), the held-licence list (MyLicezsii) and the rare-species
// licence sold at the office and by the bar's official (BuyLicenseLeft).
#include <QString>
#include <cstdint>

namespace Licence {

inline constexpr std::int32_t kRareOfficePrice = 500;
inline constexpr std::int32_t kRareBarPrice = 250;

// The screen name of licence k (texts 400, 401, 402).
QString Name(std::int32_t k);

// The office's information lines for licence k under the mouse.
struct Info {
    QString price;        // Label1
    QString duration;     // Label2
    QString level;        // Label9
    QString heading;      // Label3
    QString description;  // Label5
};
Info Describe(std::int32_t k);
// The description with its "-" as blanks.
QString Description(std::int32_t k);

// Buys licence k: refused below its level (text 408) or without the money (text 23); else its
// days are added to the hours held.
void Buy(std::int32_t k);
// The rare-species licence at `price`: kept once bought (text 306 for a second time).
void BuyRare(std::int32_t price);
// The office's offer of the rare-species licence, named as everywhere else, with its price.
QString RareOffer();

// MyLicezsii's line for licence k: its hours, or text 410 when not held.
QString HeldLine(std::int32_t k);

}  // namespace Licence
