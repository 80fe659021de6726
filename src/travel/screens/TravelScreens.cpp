#include "travel/screens/TravelScreens.h"

#include <QApplication>

#include "platform/GameEvents.h"
#include "platform/screens/Look.h"
#include "travel/screens/MapLarge.h"
#include "travel/screens/TripScreens.h"

void TravelScreens::Install(QObject* owner) {
    static TravelScreens* installed = nullptr;
    if (!installed) installed = new TravelScreens(owner);
}

TravelScreens::TravelScreens(QObject* parent) : QObject(parent) {
    auto& e = sw::events();
    connect(&e, &sw::GameEvents::journeyStarted, this, &TravelScreens::JourneyStarted);
    connect(&e, &sw::GameEvents::journeyArrived, this, &TravelScreens::JourneyArrived);
    connect(&e, &sw::GameEvents::sentHome, this, &TravelScreens::SentHome);
    // The fine stands over the journey, which waits behind it for the notice to be closed.
    connect(&e, &sw::GameEvents::policeStopped, this, [] { Gibdd::instance().ShowNotice(); });
    connect(&e, &sw::GameEvents::inspectorVisited, this, [] { RybInspector::instance().ShowNotice(); });
    connect(&e, &sw::GameEvents::stayExpired, this, [] { Check::instance().Open(); });
}

namespace {
// Every window of the place the player leaves (the hub, the menu, the region window, the
// fishing screen, the backpack, the small windows a trip may start from) goes away.
void putAwayThePlaceLeft(const QWidget* keep) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != keep) w->hide();
}
}  // namespace

void TravelScreens::JourneyStarted() {
    putAwayThePlaceLeft(&MoveToBase::instance());
    MoveToBase::instance().ShowJourney();
}

void TravelScreens::JourneyArrived() {
    MoveToBase::instance().hide();
    MapLarge& map = MapLarge::instance();
    map.refresh();
    sw::showCentred(&map);
}

void TravelScreens::SentHome() {
    putAwayThePlaceLeft(nullptr);
    MapLarge& map = MapLarge::instance();
    map.refresh();
    sw::showCentred(&map);
}
