#include "platform/GameEvents.h"

namespace sw {

GameEvents& events() {
    // Never destroyed: screens that outlive main's stack may still disconnect from it.
    static GameEvents* source = new GameEvents();
    return *source;
}

}  // namespace sw
