/*
 * Hides an object on touch or on the ball's death and brings it back after a delay. Both triggers
 * meet in GoAway, which deactivates the object and schedules PreResetPosition by name.
 */
#include "game/elements/ResettingObject.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/level/BallRoster.h"

void ResettingObject::ReflectOperations(rb::Reflector& r) {
    r.Operation("ResetPosition", &ResettingObject::ResetPosition);
    // ResetPosition passes this same string to CallAfter, so the two spellings must stay equal.
    r.Operation("PreResetPosition", &ResettingObject::PreResetPosition);
}

void OnEnviromentTriggerPlayer::Reflect(rb::Reflector& r) {
    r.Field("players", players);
    r.Field("startPoint", startPoint);
    r.Field("player_index", player_index);
    ReflectOperations(r);
}

void SetBossPosition::Reflect(rb::Reflector& r) {
    r.Field("startPoint", startPoint);
    r.Field("players", players);
    r.Field("player_index", player_index);
    ReflectOperations(r);
}

void ResettingObject::OnCreate() {
    player_index = level::BallRoster::StoredIndex(Prefs());
}

void ResettingObject::OnFrame() {
    rb::SceneObject* ball = level::BallRoster(players, player_index).Active();
    // If the ball is still down when the object returns, this sends it away for another 1.5 s.
    if (ball && !ball->SelfActive()) GoAway();
}

void ResettingObject::OnTriggerEnter(rb::Collider& other) {
    // An object already sent away in this step is not sent away twice.
    if (IsEnabled() && other.Object().CompareTag("Player")) GoAway();
}

void ResettingObject::GoAway() {
    Object().SetActive(false);
    ResetPosition();
}

void ResettingObject::ResetPosition() {
    CallAfter("PreResetPosition", kResetDelay);
}

void ResettingObject::PreResetPosition() {
    // Without a start point the object reappears where it vanished, under its present parent.
    if (startPoint) {
        Object().SetPosition(startPoint->Position());
        Object().SetParent(startPoint->Parent());
    }
    Object().SetActive(true);
}
