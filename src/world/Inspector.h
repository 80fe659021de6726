#pragma once
// The two authorities that fine the player: the fish inspector, who may come at every full
// hour at the water and after every blast, and the traffic police, who stop a drunk driver on
// the road. Each fills its notice in sw::travelState() (InspectorView, GibddView) for the screen to show.
#include <QString>
#include <cstdint>

namespace sw {
// The licence (1..3) whose fish list names the species (whole items, any case), or 0.
std::int32_t LicenceOfSpecies(const QString& speciesSysName);
}  // namespace sw

namespace GameFunc {
// A possible visit: the chance grows with the base's rating. Fines unlicensed keepnet fish, an
// unofficial ticket, the blast in progress and a carried charge by his mood; a fine beyond the
// money takes all of it and one random rod. A visit without fines shows nothing.
void InspectorVisit();
// Only for a driver with Alcohol above 5: the clock and the journey stop, 500 is taken (a rod
// too when the money does not reach), the alcohol is cleared and the notice is shown. True
// when the police stopped the player.
bool PoliceStop();
}  // namespace GameFunc
