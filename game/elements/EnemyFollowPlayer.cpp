#include "game/elements/EnemyFollowPlayer.h"

#include "engine/nav/NavAgent.h"
#include "game/level/BallRoster.h"

void EnemyFollowPlayer::Reflect(rb::Reflector& r) {
    r.Field("target", target);
    r.Field("player_index", player_index);
}

void EnemyFollowPlayer::OnCreate() {
    player_index = level::BallRoster::StoredIndex(Prefs());
}

void EnemyFollowPlayer::OnFrame() {
    auto* agent = GetComponent<rb::NavAgent>();
    rb::SceneObject* ball = level::BallRoster(target, player_index).Active();
    // Whether a path was found does not matter: the next frame asks again.
    if (agent && ball) agent->SetDestination(ball->Position());
}
