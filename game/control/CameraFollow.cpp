#include "game/control/CameraFollow.h"

#include "engine/store/PrefStore.h"
#include "game/level/PlayerCollisions.h"
#include "game/level/SceneRefs.h"

void CameraFollow::Reflect(rb::Reflector& r) {
    r.Field("player", player);
    r.Field("ofsset", ofsset);
    r.Field("player_index", player_index);
}

void CameraFollow::OnCreate() {
    player_index = Prefs().GetInt("PLAYER_INDEX", 0);
}

void CameraFollow::OnPhysicsStep() {
    // While the ball is dead this stays where it was at the last step before the death.
    if (PlayerCollisions::isDie) return;
    rb::SceneObject* ball = level::BallAt(player, player_index);
    if (!ball) return;
    Object().SetPosition(ball->Position() + ofsset);
}
