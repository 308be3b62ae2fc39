/*
 * Makes the checkpoint entered last the respawn point by storing its object in the nearest manager
 * up the parent chain.
 */
#include "game/level/CheckPoint.h"

#include "engine/audio/AudioSource.h"
#include "game/level/CheckPointManager.h"
#include "game/level/SceneRefs.h"

void CheckPoint::Reflect(rb::Reflector& r) {
    r.Field("checkPointSound", checkPointSound);
    r.Field("checkPointFx", checkPointFx);
}

void CheckPoint::OnTriggerEnter(rb::Collider&) {
    // The manager on this object or its nearest ancestor owns the checkpoint.
    for (rb::SceneObject* obj = &Object(); obj; obj = obj->Parent()) {
        if (auto* manager = obj->GetComponent<CheckPointManager>()) {
            manager->CurrentCheckPoint.Reset(&Object());
            break;
        }
    }
    // Done even when no manager was found, so the trigger is spent either way.
    Object().SetActive(false);
    level::Play(checkPointSound);
    level::SetActive(checkPointFx, true);
}
