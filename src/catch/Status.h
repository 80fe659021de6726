#pragma once
// The player's status screen (MyStatus) and the info hub (MyInfo): what they show and the
// hub's newspaper spot.
#include <QString>

namespace sw {

struct StatusView {
    QString Label1;        // rank line
    int Stars = 1;
    QString StarsPicture;  // "\images\pic\star<n>.gif"
    QString Label2;        // level
    QString Label3;        // experience
    QString Label5;        // fish landed
    QString Label10;       // tournament wins
    QString Label6;        // tournament history
    QString ClubPicture;   // Image2: empty without a club
    QString Label7;        // club lines: empty without a club
    QString Label8;
    QString Label9;
};

}  // namespace sw

namespace GameFunc {

// The status screen's activation: renews RankTitle and the star count kept for the status
// post and returns what the screen shows. Without a club (or with a key no club has) there
// is no club picture and the club lines are empty, so a club the player left no longer shows.
sw::StatusView StatusScreenActivate();

// The info hub's newspaper spot: refused while online and when today's newspaper was not
// bought (a message each); true when the screen shall show the newspaper.
bool InfoNewspaperAllowed();

}  // namespace GameFunc
