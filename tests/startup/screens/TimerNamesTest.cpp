// Every game timer table of the game together: a timer is known by its name alone (the screens
// bind their QTimers by it, tests read the ticks by it), so no name may stand in two tables.
// A new table joins the list here.
#include <gtest/gtest.h>

#include "base/BarLogic.h"
#include "fishing/SceneTimers.h"
#include "fishing/screens/SceneView.h"
#include "online/Duels.h"
#include "online/OnlineClient.h"
#include "online/OnlineTour.h"
#include "online/Transfers.h"
#include "platform/GameTimers.h"
#include "travel/StayExpiry.h"
#include "travel/Trip.h"
#include "world/GameClock.h"

TEST(GameTimers, NoNameStandsInTwoTables) {
    const SceneView view;
    sw::Scheduler all(SceneLogic::Timers());
    for (const sw::TimerTable* table :
         {&view.timers(), &GameClock::Timers(), &BarLogic::Timers(), &Trip::Timers(), &StayExpiry::Timers(),
          &Online::Timers(), &Duels::Timers(), &OnlineTour::Timers(), &Transfers::Timers()})
        EXPECT_NO_THROW(all.add(*table));
}
