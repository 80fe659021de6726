#pragma once
// The fishing session's section of the game state. Its type stands with the records
// (records/SceneModel.h); this header gives the section its accessor, as every other section
// header does.
#include "records/SceneModel.h"

namespace sw {

SceneModel& sceneModel();

}  // namespace sw
