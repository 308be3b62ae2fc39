#include "game/level/GemCollision.h"

#include "engine/core/World.h"
#include "game/level/SceneRefs.h"

void GemCollision::Reflect(rb::Reflector& r) {
    r.Field("gemSounds", gemSounds);
    r.Field("openDoorFX", openDoorFX);
}

void GemCollision::OnTriggerEnter(rb::Collider&) {
    // Destroyed objects linger until the end of the frame; a second body must not pick it again.
    if (Object().IsDestroyPending()) return;
    level::Play(gemSounds);
    if (openDoorFX) openDoorFX->Object().SetActive(true);
    GetWorld().Destroy(Object());
}
