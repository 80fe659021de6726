#pragma once
// The day's newspaper, composed from the anglers' world when the player buys it: the weekday,
// four catch reports of strong anglers, the three busiest bases, two hints where to go and,
// on Monday, the week's tournament notice. The page lives in sw::aiState().Newspaper.
namespace GameFunc {

// Composes a new page. A line that cannot be written (no strong angler, no base of a rating)
// is left empty; any other failure ends the composition with the lines written so far, the
// rest keeping the former page. True when the page was composed to its end.
bool ComposeNewspaper();

}  // namespace GameFunc
