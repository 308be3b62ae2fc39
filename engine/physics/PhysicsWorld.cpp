/*
 * Forwards the physics interface to a detail::PhysicsScene held by unique_ptr, so code that
 * includes the header needs only a forward declaration of the scene. The step count is the only
 * other state kept here.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/internal/PhysicsScene.h"

namespace rb {

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<detail::PhysicsScene>()) {}
// Defaulted here, not in the header, because unique_ptr can delete PhysicsScene only where that
// type is complete.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::PhysicsStep(World&, float dt) {
    scene_->Step(dt);
    // Counted once Step has returned, so StepCount read during the first step still gives 0.
    ++steps_;
}

Vec3 PhysicsWorld::Gravity() const {
    return scene_->gravity;
}
void PhysicsWorld::SetGravity(const Vec3& gravity) {
    // Writes the scene's own field, so Gravity returns the new value at once, before another step
    // runs.
    scene_->gravity = gravity;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, uint32_t layerMask,
                                                bool hitTriggers) {
    return scene_->Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius,
                                                   uint32_t layerMask) {
    return scene_->OverlapSphere(center, radius, layerMask);
}

void PhysicsWorld::Teleport(SceneObject& obj, const Vec3& position) {
    scene_->Teleport(obj, position);
}
void PhysicsWorld::Refresh(const Collider& collider) {
    scene_->Refresh(collider);
}

void PhysicsWorld::AddCollider(Collider& collider) {
    scene_->AddCollider(collider);
}
void PhysicsWorld::RemoveCollider(Collider& collider) {
    scene_->RemoveCollider(collider);
}
void PhysicsWorld::AddBody(PhysicsBody& body) {
    scene_->AddBody(body);
}
void PhysicsWorld::RemoveBody(PhysicsBody& body) {
    scene_->RemoveBody(body);
}

}  // namespace rb
