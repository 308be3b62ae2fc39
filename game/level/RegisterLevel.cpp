/*
 * Fills the global component registry with the level components, pairing each class with a string
 * name. Nothing is registered until the function is called. The names are plain strings, so
 * renaming a class does not change them.
 */
#include "engine/core/Component.h"
#include "game/level/CheckPoint.h"
#include "game/level/CheckPointManager.h"
#include "game/level/CoinsCollisions.h"
#include "game/level/GameController.h"
#include "game/level/GemCollision.h"
#include "game/level/LevelRun.h"
#include "game/level/MoveToNextLevel.h"
#include "game/level/PlayerCollisions.h"

void RegisterGameLevelComponents() {
    auto& r = rb::Registry::Global();
    r.Register<GameController>("GameController");
    r.Register<PlayerCollisions>("PlayerCollisions");
    r.Register<CheckPoint>("CheckPoint");
    r.Register<CheckPointManager>("CheckPointManager");
    r.Register<MoveToNextLevel>("MoveToNextLevel");
    r.Register<CoinsCollisions>("CoinsCollisions");
    r.Register<GemCollision>("GemCollision");
    r.Register<LevelRun>("LevelRun");
}
