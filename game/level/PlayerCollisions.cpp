#include "game/level/PlayerCollisions.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "game/level/GameController.h"
#include "game/level/SceneRefs.h"

void PlayerCollisions::Reflect(rb::Reflector& r) {
    r.Field("rb", rb);
    r.Static("isDie", isDie);
    r.Field("dieSound", dieSound);
    r.Field("winSounds", winSounds);
    r.Field("dieEffect", dieEffect);
    r.Operation("PlayerDestroy", &PlayerCollisions::PlayerDestroy);
}

void PlayerCollisions::OnTriggerEnter(rb::Collider& other) {
    // A dead ball triggers nothing, even for volumes it still overlapped in the step it died.
    if (!IsEnabled()) return;
    if (other.Object().CompareTag("RedArea")) {
        // The controller schedules the respawn before the ball goes away.
        if (auto* controller = GetWorld().FindFirst<GameController>()) controller->LevelOver();
        PlayerDestroy();
    }
    if (other.Object().CompareTag("WinArea")) {
        level::Play(winSounds);
        if (rb) rb->drag = 50;
    }
}

void PlayerCollisions::PlayerDestroy() {
    level::Play(dieEffect);
    Object().SetActive(false);
    isDie = true;
    level::Play(dieSound);
}
