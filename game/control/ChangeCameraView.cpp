#include "game/control/ChangeCameraView.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/control/CameraFollow.h"

void ChangeCameraView::Reflect(rb::Reflector&) {}

void ChangeCameraView::OnTriggerEnter(rb::Collider& other) {
    if (!IsEnabled() || !other.Object().CompareTag("Player")) return;
    // Nothing restores the old offset: the closer view lasts until the scene is loaded again.
    if (auto* camera = GetWorld().FindFirst<CameraFollow>()) camera->ofsset = kCloserOffset;
    Object().SetActive(false);
}
