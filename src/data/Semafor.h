#pragma once
// The single-instance guard "Vade_Zuzu". A lock file in the user's runtime folder stands in
// for the named semaphore: the system releases it when a run crashes, so a crashed run never
// blocks the next one.
#include <QString>

namespace Semafor {

// Takes the guard. False when another copy of the game holds it.
bool CheckSingleInstance();
// Gives the guard back (main menu exit, lost connection). Safe to call twice.
void ReleaseInstance();
// Where the guard lives (tests point it elsewhere).
void SetLockFolder(const QString& folder);

}  // namespace Semafor
