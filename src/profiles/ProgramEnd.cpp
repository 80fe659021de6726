/*
 * Holds one replaceable end handler, defaulting to defaultEnd, and a flag set before the handler
 * runs, so ProgramEndRequested holds even when a test handler returns.
 */
#include "profiles/ProgramEnd.h"

#include <QCoreApplication>
#include <cstdlib>

namespace sw {
namespace {

bool requested = false;

void defaultEnd(int exitCode) {
    if (QCoreApplication::instance()) {
        QCoreApplication::exit(exitCode);
        return;
    }
    // With no application there is no event loop to leave, so the process exits here.
    std::exit(exitCode);
}

ProgramEndHandler& handler() {
    static ProgramEndHandler h = defaultEnd;
    return h;
}

}  // namespace

void RequestProgramEnd(int exitCode) {
    requested = true;
    if (handler()) handler()(exitCode);
}

ProgramEndHandler SetProgramEndHandler(ProgramEndHandler h) {
    ProgramEndHandler previous = std::move(handler());
    handler() = h ? std::move(h) : ProgramEndHandler(defaultEnd);
    return previous;
}

bool ProgramEndRequested() { return requested; }

void ClearProgramEndRequest() { requested = false; }

}  // namespace sw
