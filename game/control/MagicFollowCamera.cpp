/*
 * Puts its object at the player's position plus an offset on each physics step.
 */
#include "game/control/MagicFollowCamera.h"

#include "engine/core/SceneObject.h"

void MagicFollowCamera::Reflect(rb::Reflector& r) {
    r.Field("player", player);
    r.Field("ofsset", ofsset);
}

void MagicFollowCamera::OnPhysicsStep() {
    if (player) Object().SetPosition(player->Position() + ofsset);
}
