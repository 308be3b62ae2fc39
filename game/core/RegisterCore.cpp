#include "engine/core/Component.h"
#include "game/core/GameManager.h"



void RegisterGameCoreComponents() {
    auto& r = rb::Registry::Global();
    r.Register<GameManager>("GameManager");
}
