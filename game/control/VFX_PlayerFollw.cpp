#include "game/control/VFX_PlayerFollw.h"

void VFX_PlayerFollw::Reflect(rb::Reflector& r) {
    r.Field("player", player);
    r.Field("player_index", player_index);
}

void VFX_PlayerFollw::OnPhysicsStep() {
    // While the ball is dead this stays where it was at the last step before the death.
    rb::SceneObject* ball = Roster().Living();
    if (!ball) return;
    Object().SetPosition(ball->Position());
    // Riding the ball's platform too keeps the trail on the ball between physics steps.
    Object().SetParent(ball->Parent());
}
