/*
 * Registers the loader, fader and manager components with the global registry, each under the name
 * of its class.
 */
#include "engine/core/Component.h"
#include "game/core/GameManager.h"
#include "game/core/LevelLoader.h"
#include "game/core/SceneFaderAnimation.h"

void RegisterGameCoreComponents() {
    auto& r = rb::Registry::Global();
    r.Register<LevelLoader>("LevelLoader");
    r.Register<SceneFaderAnimation>("SceneFaderAnimation");
    r.Register<GameManager>("GameManager");
}
