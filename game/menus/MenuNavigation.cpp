/*
 * Looks up the persistent loader or fader on each call; if there is none, the request is dropped.
 */
#include "game/menus/MenuNavigation.h"

#include "game/core/LevelLoader.h"
#include "game/core/SceneFaderAnimation.h"
#include "game/core/Singleton.h"

void LoadByLevelLoader(int buildIndex) {
    if (auto* loader = Persistent<LevelLoader>()) loader->LoadLevel(buildIndex);
}

void FadeToScene(const std::string& name) {
    if (auto* fader = Persistent<SceneFaderAnimation>()) fader->LoadLevel(name);
}
