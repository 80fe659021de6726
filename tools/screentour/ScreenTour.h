#pragma once
// A walk through every window of the game in a player's world that makes each window as wordy
// as it gets: the longest species, base and tackle names of the shipped data, a long player
// name (and in every list and label that shows another player's name, or the player's own in a
// result, the longest one the game takes), a large sum of money, a full keepnet, a long catch log. The text-fits test checks each
// stop with sw::tour::layoutFaults; the screen sheet tool paints each stop onto one picture.
//
// A new window joins the tour with one stop in stops() (ScreenTour.cpp); the text-fits test
// fails for a window class under src/*/screens/ that no stop names.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace sw::tour {

struct Stop {
    QString name;    // what the sheet writes under the picture
    QString screen;  // the window's class name
    // Opens the window in its wordiest state and returns it, shown.
    std::function<QWidget*()> open;
};

// The player name and money the tour plays with.
QString longPlayerName();

// Copies the shipped program folder into `scratch` (the tour writes a profile there), makes it
// the program folder and loads it as start-up does, then sets the player up.
void setUpWorld(const QString& shippedFolder, const QString& scratch);

std::vector<Stop> stops();

// Hides every window of the game (between stops).
void hideAll();

// Lets the windows settle: pending events, timers and paints.
void settle();
// Waits until nothing on the window moves any more (a sliding panel has arrived), a few
// seconds at most.
void settleUntilStill(QWidget* window);

}  // namespace sw::tour
