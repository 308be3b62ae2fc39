/*
 * Moves the object to the roster's active ball each physics step, and leaves it in place when
 * there is none.
 */
#include "game/control/VfxFollowPlayer.h"

void VfxFollowPlayer::Reflect(rb::Reflector& r) {
    r.Field("player", player);
    r.Field("player_index", player_index);
}

void VfxFollowPlayer::OnPhysicsStep() {
    if (rb::SceneObject* ball = Roster().Active()) Object().SetPosition(ball->Position());
}
