#pragma once
// The keepnet: registering a landed fish, removing entries, and the logic of the keepnet
// window (Ulov) that the screen calls: filling it, the drunk view, the actions offered by
// weight band, live bait, frying, smoking and release, and the landing net. Every change of
// the keepnet or its window model (sw::catchState().UlovWindow) emits sw::events().keepnetChanged().
#include <QString>
#include <cstdint>
#include <functional>

struct HookedFish;

namespace GameFunc {

// Registers the fish of rod slot `slot` (0..3): the weight check first (a failed one tells
// the player and registers nothing), then the fish count, the live-feed post (while
// WebFeedOn), the keepnet entry, the log line, the experience and the records table. A
// failing post can never keep the fish out of the keepnet. True when the fish went in.
// The caller then shows the keepnet (ShowUlov at UlovCount) and resets the rod (KlevSkip).
bool RegisterCatch(std::int32_t slot);

// Remove keepnet entry n (1..UlovCount): the last entry moves into its place. Any other n
// changes nothing.
void DeleteUlovFish(std::int16_t n);
void RemoveUlovFish(std::int32_t n);

// Appends a fish to the keepnet and returns its entry number.
std::int32_t AppendUlovFish(const HookedFish& fish);

// Fills the keepnet window with entry n selected and shows it; an empty keepnet shows the
// message of texts 103 and 104 instead.
void ShowUlov(std::int32_t n);

// One live bait more: the first "живец" stack of Profits grows by one, or a new stack is added.
void AddLiveBait();

// The landing net's sixth step: when the active rod's fish has reached the bank row, it is
// registered, the keepnet shown and the rod reset; otherwise nothing happens.
void LandFish();

}  // namespace GameFunc

namespace UlovLogic {

// The actions the window offers for a fish of `weight` grams.
struct Actions {
    bool LiveBait = false;  // 100 g or less
    bool Fry = false;       // over 500 g and under 2000 g
    bool Smoke = false;     // the frying band, with a smokehouse
};
Actions ActionsFor(std::int32_t weight, bool hasSmokehouse);

// A row of the drunk view: the weight word of `caption` becomes Int(k x v x r) + v with
// k = Int(alcohol / 10) and r a draw of the random source; the words after the unit are left
// out. A caption without a weight word is returned unchanged.
QString DrunkRow(const QString& caption, std::int32_t alcohol);

// Window events.
void Activate();    // the window is shown: export and release wait for a click on a row
void Deactivate();  // the window lost the focus: the closing sound, hidden
void Close();       // "exit"
void SelectRow(std::int32_t row);  // List1.Click on row `row` (0-based)

// The actions on the selected fish. Each closes the window.
enum class CookResult { Cooked, AlreadyCookedToday, NotAFish, NotOffered };
void MakeLiveBait();  // Label3
CookResult Fry();     // Label7
CookResult Smoke();   // Label8
void Release();       // Label9

// The keepnet entry of the selected row, 0 when none.
std::int32_t SelectedEntry();

}  // namespace UlovLogic
