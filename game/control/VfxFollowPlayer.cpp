/*
 * Copies the position of the ball in use to its own object on each physics step.
 */
#include "game/control/VfxFollowPlayer.h"

#include "engine/store/PrefStore.h"
#include "game/level/SceneRefs.h"

void VfxFollowPlayer::Reflect(rb::Reflector& r) {
    r.Field("player", player);
    r.Field("player_index", player_index);
}

void VfxFollowPlayer::OnCreate() {
    player_index = Prefs().GetInt("PLAYER_INDEX", 0);
}

void VfxFollowPlayer::OnPhysicsStep() {
    // There is no test for a dead ball here, so the following goes on after a death.
    rb::SceneObject* ball = level::BallAt(player, player_index);
    if (!ball) return;
    Object().SetPosition(ball->Position());
}
