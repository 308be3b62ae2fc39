/*
 * Steers one shot from its first frame to its explosion. OnStart aims or arms it, then OnFrame
 * tests for its end and moves it by type, while a trigger hit can end it between frames. The
 * target has to be set before the first OnFrame, since a shot without one explodes there.
 */
#include "game/elements/Projectile.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

void Projectile::Reflect(rb::Reflector& r) {
    r.Field("type", type);
    r.Field("target", target);
    r.Field("lockOn", lockOn);
    r.Field("speed", speed);
    r.Field("turnSpeed", turnSpeed);
    r.Field("catapult", catapult);
    r.Field("knockBack", knockBack);
    r.Field("boomTimer", boomTimer);
    r.Field("explosion", explosion);
    r.Operation("Explosion", &Projectile::Explosion);
}

void Projectile::OnStart() {
    if (catapult) lockOn = true;
    // A Single shot is aimed just this once, so it flies towards where the target stood and can be
    // dodged.
    if (type == TurretType::Single && target)
        Object().SetRotation(rb::LookRotation(target->Position() - Object().Position()));
}

void Projectile::OnFrame() {
    if (!target) {
        // Returning here matters: Home and Launch read the target without a check of their own.
        Explosion();
        return;
    }
    // Neither end stops the step: the object goes at the end of the frame, and it still moves.
    if (Object().Position().y < kFloor) Explosion();
    float dt = GetWorld().GetTime().delta;
    boomTimer -= dt;
    if (boomTimer < 0) Explosion();
    Move(dt);
}

void Projectile::Move(float dt) {
    switch (type) {
        case TurretType::Single:
            // The factor 2 makes this type cover twice its speed: speed 5 and a 0.02 s frame give
            // 0.2 units.
            Object().SetPosition(Object().Position() + Object().Forward() * (speed * dt * 2));
            break;
        case TurretType::Dual:
            Home(dt);
            break;
        case TurretType::Catapult:
            if (lockOn) Launch();
            break;
    }
}

void Projectile::Home(float dt) {
    rb::Vec3 toTarget = target->Position() - Object().Position();
    rb::Vec3 heading = rb::RotateTowards(Object().Forward(), toTarget, dt * turnSpeed, 0);
    // The step uses the old forward; the new heading takes effect in the next frame.
    Object().SetPosition(Object().Position() + Object().Forward() * (speed * dt));
    Object().SetRotation(rb::LookRotation(heading));
}

void Projectile::Launch() {
    rb::Vec3 v = CalculateCatapult(target->Position(), Object().Position(), kFlightTime);
    if (auto* body = GetComponent<rb::PhysicsBody>()) body->SetVelocity(v);
    // Cleared so that the velocity is set once; from then on physics carries the body, and later
    // moves of the target are not followed.
    lockOn = false;
}

rb::Vec3 Projectile::CalculateCatapult(const rb::Vec3& aim, const rb::Vec3& origen,
                                       float time) const {
    auto* physics = GetWorld().Get<rb::PhysicsWorld>();
    float gravityY = physics ? physics->Gravity().y : -9.81f;
    return CatapultVelocity(aim, origen, time, gravityY);
}

// Splits the flight into steady horizontal motion and a vertical throw; time must not be 0. For an
// aim (3, 2, 4) away, time 1 and gravity -9.81, horizontal is (3, 0, 4) and vertical 2 + 4.905 =
// 6.905; after 1 s gravity has taken 4.905, leaving the rise of 2.
rb::Vec3 Projectile::CatapultVelocity(const rb::Vec3& aim, const rb::Vec3& origen, float time,
                                      float gravityY) {
    rb::Vec3 d = aim - origen;
    rb::Vec3 flat(d.x, 0, d.z);
    rb::Vec3 horizontal = rb::NormalizeOrZero(flat) * (glm::length(flat) / time);
    float vertical = d.y / time + 0.5f * std::abs(gravityY) * time;
    return horizontal + rb::Vec3(0, vertical, 0);
}

void Projectile::OnTriggerEnter(rb::Collider& other) {
    // A shot that has already ended in this frame hits nothing more.
    if (Object().IsDestroyPending() || !other.Object().CompareTag("Player")) return;
    rb::SceneObject& ball = other.Object();
    rb::Vec3 n = rb::NormalizeOrZero(ball.Position() - Object().Position());
    rb::Vec3 q = ball.Position() + n * knockBack;
    // The shove counts in x and z alone, as the height is fixed.
    ball.SetPosition(rb::Vec3(q.x, kHitHeight, q.z));
    Explosion();
}

void Projectile::Explosion() {
    if (explosion)
        rb::InstantiatePrefab(GetWorld(), explosion, Object().Position(), Object().Rotation());
    GetWorld().Destroy(Object());
}
