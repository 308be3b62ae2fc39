#pragma once
// Internal: the Bullet world behind PhysicsWorld, and how scene objects map onto it.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PhysicsObject.h"

namespace rb::detail {

class PhysicsScene {
  public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(PhysicsBody& b);
    void RemoveBody(PhysicsBody& b);

    /** One simulation step: scene to Bullet, step, Bullet to scene, events. */
    void Step(float dt);
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      uint32_t layerMask, bool hitTriggers);
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask);
    void Teleport(SceneObject& obj, const Vec3& position);
    void Refresh(const Collider& c);

    Vec3 gravity{0, -9.81f, 0};

  private:
    PhysicsObject& Acquire(SceneObject& obj);
    void ReleaseIfEmpty(PhysicsObject& po);

    // Building Bullet objects from components.
    bool NeedsRebuild(const PhysicsObject& po, bool moved, bool checkFields) const;
    void Build(PhysicsObject& po);
    void BuildBody(PhysicsObject& po);
    void BuildStatic(PhysicsObject& po);
    btCollisionShape* BodyShape(PhysicsObject& po);
    void AddFollower(PhysicsObject& po, ColliderLink& link);
    void Teardown(PhysicsObject& po);

    // Scene to Bullet before a step (or a query).
    void SyncAll(float dt, bool step);
    void Sync(PhysicsObject& po, float dt, bool step, bool checkFields);
    void SyncSlice(float dt);
    void SyncWatched(float dt, bool step);
    const std::vector<PhysicsObject*>& WatchedObjects();
    void MarkPending(PhysicsObject& po);
    static bool Watched(const PhysicsObject& po) {
        return po.motion != Motion::Static || po.underBody;
    }
    void MoveStatic(PhysicsObject& po);
    void MoveKinematic(PhysicsObject& po, float dt);
    void MoveDynamic(PhysicsObject& po, float dt, bool step);
    bool Ride(PhysicsObject& po, float dt);
    void ReturnBorrowedMotion(PhysicsObject& po, float dt);
    void Integrate(PhysicsObject& po, float dt);
    /** The second half of a ballistic body's gravity, after the move. */
    void FinishArc(PhysicsObject& po, float dt);
    void UpdateMass(PhysicsObject& po);

    // Bullet to scene after a step.
    void WriteBack(PhysicsObject& po, float dt);
    void PlaceFollowers(PhysicsObject& po);
    void Record(PhysicsObject& po);
    void CollectContacts();

    void WakeAround(const btCollisionObject& obj);
    /** Removes the released objects from objects_, in one pass. */
    void DropReleased();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<PhysicsObject>> objects_;  // registration order
    size_t released_ = 0;  // objects_ released since the last DropReleased
    std::unordered_map<const SceneObject*, PhysicsObject*> byObject_;
    ContactTracker tracker_;
    uint32_t nextId_ = 1;
    /** The world whose transform epoch tells when nothing but the bodies moved. */
    const World* owner_ = nullptr;
    uint64_t epoch_ = ~uint64_t(0);
    size_t fieldCursor_ = 0;
    bool hierarchyDirty_ = true;
    /** Bodies and what hangs below them: synced every step. Rebuilt from objects_ when stale. */
    std::vector<PhysicsObject*> watched_;
    bool watchedStale_ = true;
    /** New, edited or teleported objects waiting for the next sync. */
    std::vector<PhysicsObject*> pending_;
    uint32_t syncPass_ = 0;
};

}  // namespace rb::detail
