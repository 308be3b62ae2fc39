#pragma once

namespace rb {

/** Registers the physics component classes (bodies, colliders, Mover) by their scene names. */
void RegisterPhysicsComponents();

}  // namespace rb
