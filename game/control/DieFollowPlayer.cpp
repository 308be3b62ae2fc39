#include "game/control/DieFollowPlayer.h"

void DieFollowPlayer::Reflect(rb::Reflector& r) {
    r.Field("player", player);
    r.Field("player_index", player_index);
}

void DieFollowPlayer::OnPhysicsStep() {
    // While the ball is dead this stays where it was at the last step before the death.
    if (rb::SceneObject* ball = Roster().Living()) Object().SetPosition(ball->Position());
}
