/*
 * Asks the world's scene manager for the running scene, so components need not handle a missing
 * manager themselves.
 */
#include "game/level/ActiveScene.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace level {

int ActiveSceneIndex(const rb::Component& c) {
    auto* scenes = c.GetWorld().Get<rb::SceneManager>();
    return scenes ? scenes->ActiveSceneIndex() : -1;
}

}  // namespace level
