/*
 * Parents the ball in use to the platform on entry and frees it on exit; both handlers filter
 * through Ball.
 */
#include "game/elements/PlateformAttachPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/level/BallRoster.h"

void PlateformAttachPlayer::Reflect(rb::Reflector& r) {
    r.Field("player", player);
    r.Field("player_index", player_index);
}

void PlateformAttachPlayer::OnCreate() {
    player_index = level::BallRoster::StoredIndex(Prefs());
}

rb::SceneObject* PlateformAttachPlayer::Ball(rb::Collider& other) const {
    rb::SceneObject* ball = level::BallRoster(player, player_index).Active();
    // Compares object identity, so another body passing through the volume neither attaches nor
    // frees the ball.
    return ball == &other.Object() ? ball : nullptr;
}

void PlateformAttachPlayer::OnTriggerEnter(rb::Collider& other) {
    if (rb::SceneObject* ball = Ball(other)) ball->SetParent(&Object());
}

void PlateformAttachPlayer::OnTriggerLeave(rb::Collider& other) {
    // This clears the parent outright; an earlier parent is not restored.
    if (rb::SceneObject* ball = Ball(other)) ball->SetParent(nullptr);
}
