#pragma once
// Internal: what the physics world keeps for each object that has a body or colliders. Never
// include from a public header (it pulls in Bullet).
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/internal/BulletShape.h"

namespace rb::detail {

struct PhysicsObject;
struct ColliderLink;

enum class Motion { Static, Kinematic, Dynamic };

/** Broadphase groups: which kinds of collision object can meet at all. */
enum PairGroup : int {
    kGroupDynamic = 1,
    kGroupKinematic = 2,
    kGroupKinematicTrigger = 4,  // triggers of bodies, moved with them
    kGroupStatic = 8,
    kGroupStaticTrigger = 16,
};

/** In each Bullet collision object's user pointer: who it belongs to. */
struct SimBinding {
    PhysicsObject* object = nullptr;
    /** The collider it stands for; null for a body made of several solid colliders. */
    ColliderLink* single = nullptr;
};

/** One enabled collider. */
struct ColliderLink {
    Collider* collider = nullptr;
    uint32_t id = 0;
    PhysicsObject* owner = nullptr;
    /** Geometry and material as last built. */
    ColliderShape shape;
    float friction = 0;
    float bounciness = 0;
    std::unique_ptr<BulletShape> built;
    /** Its own collision object (static colliders, triggers); null when part of the body. */
    std::unique_ptr<btCollisionObject> own;
    SimBinding binding;
};

/** One object with an enabled body or enabled colliders. */
struct PhysicsObject {
    SceneObject* object = nullptr;
    PhysicsBody* body = nullptr;
    std::vector<ColliderLink*> colliders;
    Motion motion = Motion::Static;
    bool dirty = true;

    /** The body and its solid colliders (bodies only). */
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  // a body without solid colliders
    std::vector<ColliderLink*> solids;           // compound children in order
    SimBinding binding;
    float builtMass = 0;

    /** State after the last sync or write-back, to tell script moves from own motion. */
    uint64_t version = 0;
    Vec3 scale{1, 1, 1};
    SceneObject* parent = nullptr;
    Vec3 localPosition{0, 0, 0};
    Quat localRotation{1, 0, 0, 0};
    /** Velocity lent for one step to ride along with a moving parent. */
    Vec3 carryLinear{0, 0, 0};
    Vec3 carryAngular{0, 0, 0};
    bool carried = false;
    bool teleport = false;
    /** A static collider below a body: the body's write-back moves it, so it is followed every
     * step. */
    bool underBody = false;
    bool pending = false;
    /** Without colliders and body any more; dropped from the scene's list before its next use. */
    bool released = false;
    /** The sync pass that last looked at it: once per pass. */
    uint32_t syncedIn = 0;

    ColliderLink* SolidAt(int childIndex) const {
        if (solids.empty()) return nullptr;
        if (childIndex < 0 || childIndex >= static_cast<int>(solids.size())) return solids.front();
        return solids[childIndex];
    }
};

}  // namespace rb::detail
