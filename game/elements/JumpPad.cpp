/*
 * Answers a new contact with a sound and, when the other object has a physics body, a push along
 * world y.
 */
#include "game/elements/JumpPad.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "game/level/SceneRefs.h"

void JumpPad::Reflect(rb::Reflector& r) {
    r.Field("bouncySound", bouncySound);
}

void JumpPad::OnCollision(rb::Collider& other) {
    level::Play(bouncySound);
    if (auto* body = other.Object().GetComponent<rb::PhysicsBody>())
        body->AddForce(rb::Vec3(0, force_, 0), rb::ForceMode::Force);
}
