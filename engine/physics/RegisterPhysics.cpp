/*
 * Enters the physics component classes into the global registry, each under a fixed string name.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Mover.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SphereCollider.h"

namespace rb {

void RegisterPhysicsComponents() {
    Registry& r = Registry::Global();
    // The strings are the names scenes use, so renaming a C++ class must leave its string
    // unchanged.
    r.Register<PhysicsBody>("PhysicsBody");
    r.Register<BoxCollider>("BoxCollider");
    r.Register<SphereCollider>("SphereCollider");
    r.Register<CapsuleCollider>("CapsuleCollider");
    r.Register<MeshCollider>("MeshCollider");
    r.Register<Mover>("Mover");
}

}  // namespace rb
