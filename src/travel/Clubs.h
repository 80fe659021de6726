#pragma once
// The three anglers' clubs (EnterClub): joined by level and tournament wins; a member of a
// higher club is not taken by a lower one.
#include <QString>
#include <cstdint>

namespace Clubs {

// Club rows 1..3 as the window shows them: "kelvarro", "sport fishing", "fisher".
struct Requirement {
    QString level;  // Label5: text 416 and the level needed
    QString wins;   // Label6: text 424 and the wins needed
};
Requirement Describe(std::int32_t row);
// A join request for the club of `row`; the answer is shown as a dialog.
void Join(std::int32_t row);

}  // namespace Clubs
