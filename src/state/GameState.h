#pragma once
// The one game state shared by every subsystem, whole. Each section lives in its own header
// and is owned by the subsystem that fills it; the fields keep the game's own names. A file
// includes the sections it uses and reaches each through its accessor, declared beside it
// (sw::playerState().Money, sw::tackleState().Spins); this header is for what takes the state
// as a whole: making it, resetting it, saving and loading it.
#include "state/AiState.h"
#include "state/BaseLifeState.h"
#include "state/BiteState.h"
#include "state/CatalogState.h"
#include "state/CatchState.h"
#include "state/ClockState.h"
#include "state/ConfigState.h"
#include "state/DuelState.h"
#include "state/EchoState.h"
#include "state/FishState.h"
#include "state/GroundbaitState.h"
#include "state/HubState.h"
#include "state/InventoryState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/OnlineState.h"
#include "state/OnlineTourState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/RegionState.h"
#include "state/SaveState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "state/TournamentState.h"
#include "state/TransferState.h"
#include "state/TravelState.h"
#include "state/WorldState.h"

namespace sw {

struct GameState : ConfigState, PlayerState, KeyState, TackleState, SceneModel, FishState,
                   CatalogState, WorldState, MapState, BiteState, GroundbaitState, EchoState,
                   KeepnetState, ProvisionsState, TravelState, TournamentState, OnlineState, OnlineTourState,
                   SaveState, CatchState, SceneControlState, ClockState, RegionState,
                   InventoryState, HubState, BaseLifeState,
                   AiState, TransferState, DuelState {};

GameState& gs();
// Back to a freshly constructed state (tests, and nothing else).
void resetGameState();

}  // namespace sw
