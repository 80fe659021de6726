/*
 * Nested SceneChange guards share one counter, and only the outermost destructor, which brings it
 * back to zero, emits sceneChanged.
 */
#include "fishing/SceneChange.h"

#include "platform/GameEvents.h"

namespace SceneLogic {
namespace {
int g_depth = 0;
}

SceneChange::SceneChange() { ++g_depth; }

SceneChange::~SceneChange() {
    if (--g_depth == 0) emit sw::events().sceneChanged();
}

}  // namespace SceneLogic
