#include "game/menus/MenuNavigation.h"

#include "engine/core/World.h"
#include "game/core/LevelLoader.h"
#include "game/core/SceneFaderAnimation.h"

void LoadByLevelLoader(const rb::Component& c, int buildIndex) {
    c.GetWorld().FindFirst<LevelLoader>()->LoadLevel(buildIndex);
}

void FadeToScene(const std::string& name) {
    SceneFaderAnimation::Instance->LoadLevel(name);
}
