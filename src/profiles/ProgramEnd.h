#pragma once
// Ending the program from game logic. The logic asks for the end and returns at once; the
// handler decides how the end happens (the application leaves its event loop; tests record
// the request and carry on).
#include <functional>

namespace sw {

using ProgramEndHandler = std::function<void(int exitCode)>;

// Asks for the program to end with `exitCode`. The caller must not go on with its work.
void RequestProgramEnd(int exitCode);
// Installs a handler and returns the previous one. The default leaves the Qt event loop
// (QCoreApplication::exit), or the process when no application runs.
ProgramEndHandler SetProgramEndHandler(ProgramEndHandler handler);
// True once an end was requested in this run.
bool ProgramEndRequested();
// Forgets an earlier request (tests).
void ClearProgramEndRequest();

}  // namespace sw
