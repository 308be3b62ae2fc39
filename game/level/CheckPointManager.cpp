/*
 * Exposes the checkpoint reference by name through reflection.
 */
#include "game/level/CheckPointManager.h"

#include "engine/core/SceneObject.h"

void CheckPointManager::Reflect(rb::Reflector& r) {
    r.Field("CurrentCheckPoint", CurrentCheckPoint);
}
