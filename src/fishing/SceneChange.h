#pragma once
// Announces a change of the fishing session: a rule the fishing screen calls opens one at its
// start, and sw::events().sceneChanged() goes out when the outermost one closes (a rule that
// calls another announces once, after both).
namespace SceneLogic {

class SceneChange {
public:
    SceneChange();
    ~SceneChange();
    SceneChange(const SceneChange&) = delete;
    SceneChange& operator=(const SceneChange&) = delete;
};

}  // namespace SceneLogic
