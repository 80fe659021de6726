#pragma once
// The places a player can be in and the one way out of each. The places are the water of a
// location (rods in, AtLocation), the bar (InBar, its chatter, the fast clock of a drunk
// player, perhaps its menu open over it) and the online tournament lobby. Each has one leave
// step, owned by its subsystem: SceneLogic::LeaveWater, BarLogic::Leave (which closes the
// menu with the bar), OnlineTour::LeaveLobby. A place's own close calls its step; every other
// way out (a journey of any kind, the way home when the stay is over, a tournament's start, a
// lost connection, the program's end) calls LeaveAll, so none of them can forget a place or a
// part of one. The program's end leaves before the game is saved; a lost connection leaves
// after it (the rods are saved on the water as they stood) and without the steps' sounds.
//
// Left, the player is in no bar, hears no chatter, has no menu open, the clock runs at its
// normal pace (a journey then sets the road's), no rod is in the water, he is at no location,
// and the server has heard once of every place he left, in the order the game tells it.
#include <QString>

namespace Places {

// Why the player goes: the online tournament's start keeps the tournament joined in the lobby,
// as its run follows; every other way, the week's tournament started over an open lobby among
// them, gives a tournament not started up as "Выход" does.
enum class Way { Journey, SentHome, TournamentStart, OnlineTournamentStart, ConnectionLost, ProgramEnd };

// Leaves every place the player is in through its leave step: the lobby, the bar (with its
// menu), the water. `baseLeft` is the base whose rooms the server hears he left: a journey
// names the base it sets off from, the next one being loaded by then. Without it, the base he
// is at.
void LeaveAll(Way way, const QString& baseLeft);
void LeaveAll(Way way);

}  // namespace Places
