#include "game/elements/SizeZone.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/level/BallRoster.h"

void SizeZone::Reflect(rb::Reflector& r) {
    r.Field("players", players);
    r.Field("player_index", player_index);
}

void SizeZone::OnCreate() {
    player_index = level::BallRoster::StoredIndex(Prefs());
}

void SizeZone::OnTriggerEnter(rb::Collider& other) {
    // A zone that acted in this step does not act again for a second body of the same step.
    if (!IsEnabled() || !other.Object().CompareTag("Player")) return;
    rb::SceneObject* ball = level::BallRoster(players, player_index).Active();
    if (!ball) return;
    ball->SetLocalScale(rb::Vec3(size_));
    Object().SetActive(false);
}
