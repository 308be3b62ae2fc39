#include "game/control/CameraFollow.h"

void CameraFollow::Reflect(rb::Reflector& r) {
    r.Field("player", player);
    r.Field("ofsset", ofsset);
    r.Field("player_index", player_index);
}

void CameraFollow::OnPhysicsStep() {
    // While the ball is dead this stays where it was at the last step before the death.
    if (rb::SceneObject* ball = Roster().Living()) Object().SetPosition(ball->Position() + ofsset);
}
