/*
 * Forwards outside commands to the physics: Teleport goes through the PhysicsWorld when there is
 * one and otherwise just sets the position, while SetBodyVelocity needs a PhysicsBody on the
 * object.
 */
#include "engine/physics/PhysicsCommands.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace rb {

void Teleport(SceneObject& obj, const Vec3& position) {
    if (auto* physics = obj.GetWorld().Get<PhysicsWorld>()) {
        physics->Teleport(obj, position);
    } else {
        obj.SetPosition(position);
    }
}

bool SetBodyVelocity(SceneObject& obj, const Vec3& velocity) {
    PhysicsBody* body = obj.GetComponent<PhysicsBody>();
    if (!body) return false;
    body->SetVelocity(velocity);
    return true;
}

}  // namespace rb
