/*
 * Stretches a two-point line each frame from the object to whatever a raycast along its forward
 * meets.
 */
#include "game/elements/Laser.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"

void Laser::Reflect(rb::Reflector& r) {
    r.Field("lr", lr);
}

void Laser::OnStart() {
    lr.Reset(GetComponent<rb::LineRenderer>());
}

void Laser::OnFrame() {
    if (!lr) return;
    rb::Vec3 p = Object().Position();
    rb::Vec3 forward = Object().Forward();
    lr->SetPoint(0, p);
    auto* physics = GetWorld().Get<rb::PhysicsWorld>();
    // With no physics world, as with no hit, the beam gets its full reach.
    auto hit = physics ? physics->Raycast(p, forward) : std::nullopt;
    lr->SetPoint(1, hit ? hit->point : p + forward * kReach);
}
