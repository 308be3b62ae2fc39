#pragma once
// Operations the scenario runner (and tools) apply to objects from outside the game's code.
#include "engine/core/Math.h"

namespace rb {

class SceneObject;

/**
 * Moves obj to a world position through the physics world: a jump, not a motion, so
 * kinematic bodies get no velocity from it and triggers fire at the next physics step.
 */
void Teleport(SceneObject& obj, const Vec3& position);

/** Sets the velocity of obj's PhysicsBody (and wakes it); false when obj has none. */
bool SetBodyVelocity(SceneObject& obj, const Vec3& velocity);

}  // namespace rb
