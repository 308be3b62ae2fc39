/*
 * Registers a collider with the physics world while it is enabled, and supplies the fields, checks
 * and body lookup that the concrete shapes share.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace rb {

void Collider::Reflect(Reflector& r) {
    r.Field("isTrigger", isTrigger);
    r.Field("center", center);
    r.Field("walkable", walkable);
    r.Field("friction", friction);
    r.Field("bounciness", bounciness);
}

void Collider::OnEnable() {
    physics_ = GetWorld().Get<PhysicsWorld>();
    // In a world without physics, physics_ stays null and OnDisable has nothing to remove.
    if (physics_) physics_->AddCollider(*this);
}

void Collider::OnDisable() {
    if (physics_) physics_->RemoveCollider(*this);
    physics_ = nullptr;
}

PhysicsBody* Collider::AttachedBody() const {
    PhysicsBody* body = GetComponent<PhysicsBody>();
    // A disabled body counts as none.
    return body && body->IsEnabled() ? body : nullptr;
}

ColliderShape Collider::BaseShape(ColliderShape::Kind kind) const {
    ColliderShape s;
    s.kind = kind;
    s.center = center;
    s.isTrigger = isTrigger;
    return s;
}

}  // namespace rb
