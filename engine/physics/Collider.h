#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MeshData.h"

namespace rb {

class PhysicsBody;
class PhysicsWorld;
namespace detail {
struct ColliderLink;
class PhysicsScene;
}  // namespace detail

/** What a collider looks like in its object's local space, before the object's scale applies. */
struct ColliderShape {
    enum class Kind : int32_t { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 center{0, 0, 0};
    /** Box: full edge lengths. */
    Vec3 size{1, 1, 1};
    /** Sphere and capsule radius. */
    float radius = 0.5f;
    /** Capsule: length from tip to tip (at least twice the radius). */
    float height = 2;
    /** Capsule: 0 = x, 1 = y, 2 = z. */
    int32_t axis = 1;
    /** Mesh: the triangles; convex makes a hull of its points (moving bodies always use one). */
    std::shared_ptr<const MeshData> mesh;
    bool convex = false;
    bool isTrigger = false;
    bool operator==(const ColliderShape&) const = default;
};

/**
 * Base of every collider. A collider on an object with a PhysicsBody is part of that body;
 * one without is static scenery that follows its object when a script moves it. Triggers
 * report OnTriggerEnter/OnTriggerLeave instead of pushing bodies apart. The collider's layer
 * is its object's layer.
 */
class Collider : public Component {
  public:
    /** Reports overlaps instead of colliding. */
    bool isTrigger = false;
    /** Offset from the object's origin in local space. */
    Vec3 center{0, 0, 0};
    /** Navigation walks on the top of walkable colliders (NavWorld::Build). */
    bool walkable = false;
    /** Surface friction, averaged over the two colliders of a contact. */
    float friction = 0.6f;
    /** Restitution 0..1; a contact bounces with the larger of its two colliders' values. */
    float bounciness = 0;

    void Reflect(Reflector& r) override;
    void OnEnable() final;
    void OnDisable() final;

    /** The collider's geometry as the physics and navigation build it. */
    virtual ColliderShape Shape() const = 0;
    /** True while Shape() would still give built (checked every step, so kept cheap). */
    virtual bool Matches(const ColliderShape& built) const = 0;
    /** The enabled PhysicsBody on the same object, if any. */
    PhysicsBody* AttachedBody() const;

  protected:
    /** Fills the fields common to every kind. */
    ColliderShape BaseShape(ColliderShape::Kind kind) const;
    bool BaseMatches(const ColliderShape& s, ColliderShape::Kind kind) const {
        return s.kind == kind && s.isTrigger == isTrigger && s.center == center;
    }

  private:
    friend class PhysicsWorld;
    friend class detail::PhysicsScene;
    PhysicsWorld* physics_ = nullptr;
    /** What the physics scene keeps for it while it is enabled (owned there): no lookup. */
    detail::ColliderLink* link_ = nullptr;
};

}  // namespace rb
