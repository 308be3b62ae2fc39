#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Module.h"

namespace rb {

class Collider;
class PhysicsBody;
class SceneObject;
namespace detail {
class PhysicsScene;
}

/** The closest thing a ray met. */
struct RaycastHit {
    Vec3 point{0, 0, 0};
    /** Surface normal at the point, unit length. */
    Vec3 normal{0, 0, 0};
    Collider* collider = nullptr;
    /** From the ray's origin to the point. */
    float distance = 0;
};

/**
 * The rigid-body simulation of a World (over Bullet): add one with World::AddModule and the
 * enabled PhysicsBody and Collider components of active objects take part. Each engine
 * physics step advances it by exactly one step of dt (no substeps), after the components'
 * OnPhysicsStep; then dynamic bodies write their pose back and trigger and collision events
 * are delivered.
 */
class PhysicsWorld : public Module {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;

    void PhysicsStep(World& world, float dt) override;

    Vec3 Gravity() const;
    void SetGravity(const Vec3& gravity);

    /**
     * The closest collider hit by a ray from origin along direction, within maxDistance, on a
     * layer in layerMask (by default all but IgnoreRaycast). Triggers are ignored unless
     * hitTriggers; a collider that contains the origin is not hit.
     */
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = kInfinity,
                                      uint32_t layerMask = Layers::kRaycastMask,
                                      bool hitTriggers = false);
    /** Every collider (triggers included) that overlaps the sphere, each once. */
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                         uint32_t layerMask = Layers::kAllMask);

    /**
     * Moves an object to a world position as a jump rather than a motion: kinematic bodies get
     * no velocity from it and triggers see the new place at the next step.
     */
    void Teleport(SceneObject& obj, const Vec3& position);
    /**
     * Applies edits of a static collider's fields at the next step or query. Without it they
     * are found within a few steps (the fields of static colliders are checked in turns);
     * bodies' colliders and moved objects are checked every step.
     */
    void Refresh(const Collider& collider);

    // Called by the components as they are enabled and disabled.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(PhysicsBody& body);
    void RemoveBody(PhysicsBody& body);

    /** Number of steps run so far. */
    uint64_t StepCount() const { return steps_; }

  private:
    std::unique_ptr<detail::PhysicsScene> scene_;
    uint64_t steps_ = 0;
};

}  // namespace rb
