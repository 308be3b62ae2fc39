/*
 * Mirrors the enabled colliders and bodies into a Bullet world and carries the results back.
 * Adding a component only marks its PhysicsObject; Build makes the Bullet objects at the next
 * SyncAll, which runs before each step and each query. Removing one tears them down at once and
 * leaves the rest to be rebuilt. Step syncs, simulates once, writes dynamic poses back and passes
 * the contacts to the tracker. Record notes the transform both sides agree on, which is how a
 * later sync sees that something else moved an object.
 */
#include "engine/physics/internal/PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/SeamContacts.h"

namespace rb::detail {

namespace {
/** Solid colliders closer than this count as touching (resting contacts jitter around 0). */
constexpr btScalar kTouchDistance = 0.01f;
/** A kinematic or carried move faster than this is taken as a jump, not a motion. */
constexpr float kMaxSmoothSpeed = 100.0f;
// A body has to stay below both the linear and the angular limit before Bullet lets it fall
// asleep.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;
// Longer rays are cut to this, so an infinite maxDistance still gives a finite end point.
constexpr float kMaxRayLength = 1e5f;
constexpr int kAllGroups = 31;
/**
 * Static colliders are few to change and many to watch: each step looks at the fields of this
 * many of them in turn (and of every moved one), so an edit shows within a few steps (or at
 * once after PhysicsWorld::Refresh). Bodies are looked at every step.
 */
constexpr size_t kFieldChecksPerStep = 32;

// The search starts at the parent, so the object's own body does not count.
bool HasBodyAbove(const SceneObject& obj) {
    for (const SceneObject* p = obj.Parent(); p; p = p->Parent())
        if (p->GetComponent<PhysicsBody>()) return true;
    return false;
}

// The filter asks both sides, so an entry here works only if the other group's mask allows it too.
// Pairs in which neither side can be pushed, such as a kinematic lift and a static wall, are left
// out; a static trigger likewise ignores static colliders.
int GroupMask(int group) {
    switch (group) {
        case kGroupKinematic:
            return kGroupDynamic | kGroupKinematicTrigger | kGroupStaticTrigger;
        case kGroupStatic:
            return kGroupDynamic | kGroupKinematicTrigger;
        case kGroupStaticTrigger:
            return kGroupDynamic | kGroupKinematic | kGroupKinematicTrigger;
        default:
            return kAllGroups;
    }
}

btTransform PoseOf(const SceneObject& obj) {
    return ToBt(obj.Position(), obj.Rotation());
}

btTransform Offset(const ColliderLink& link) {
    return btTransform(btQuaternion::getIdentity(), ToBt(link.built->Offset()));
}

const SimBinding* BindingOf(const btCollisionObject* obj) {
    return static_cast<const SimBinding*>(obj->getUserPointer());
}

// When the Bullet object stands for one collider the index is ignored, since for a mesh it may be
// a triangle number. Otherwise it picks a child of the body's compound. The result can be null,
// which the callers test.
ColliderLink* LinkOf(const SimBinding& b, int childIndex) {
    return b.single ? b.single : b.object->SolidAt(childIndex);
}

/** A body without solid colliders carries a stand-in shape that meets nothing. */
bool IsPlaceholder(const SimBinding& b) {
    return !b.single && b.object->solids.empty();
}

// Chooses the shapes whose objects get CF_CUSTOM_MATERIAL_CALLBACK, the flag that makes Bullet
// call its contact-added hook for them.
bool SeamEligible(const ColliderLink& link) {
    return !link.shape.isTrigger &&
           (link.shape.kind == ColliderShape::Kind::Box || link.built->IsTriangleMesh());
}

// Gives the rotation as axis times angle. A quaternion and its negative are the same rotation, so
// a negative w is flipped to take the short way: 350 degrees one way becomes 10 the other. Near
// zero the axis has no meaning, and the result is the zero vector.
Vec3 RotationVector(const Quat& dq) {
    Quat q = glm::normalize(dq);
    if (q.w < 0) q = -q;
    float angle = glm::angle(q);
    if (angle < 1e-7f) return Vec3(0);
    return glm::axis(q) * angle;
}

/** Broadphase filter: the group table, and no pairs inside one body. */
class PairFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        auto* b0 = BindingOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        auto* b1 = BindingOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!b0 || !b1) return true;
        // PartOfOneBody looks only from a body down to a bodiless collider, so both orders are
        // tried.
        return !PartOfOneBody(*b0->object, *b1->object) && !PartOfOneBody(*b1->object, *b0->object);
    }

  private:
    /** Same object, or a bodiless collider below a body (it moves with it, as its part). */
    static bool PartOfOneBody(const PhysicsObject& a, const PhysicsObject& b) {
        if (&a == &b) return true;
        return a.body && !b.body && b.object->IsDescendantOf(*a.object);
    }
};

// Up to this many moving bodies, WakeAround looks at each instead of querying the broadphase.
constexpr int kDirectWakeLimit = 64;

class WakeCallback : public btBroadphaseAabbCallback {
  public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // activate(true) takes no notice of the static flag, so without this test static objects
        // would leave the sleeping state BuildStatic gives them.
        if (!obj->isStaticOrKinematicObject()) obj->activate(true);
        return true;
    }
};

bool PassesFilter(const btCollisionObject* obj, uint32_t layerMask, bool withTriggers) {
    const SimBinding* b = BindingOf(obj);
    // Without the placeholder test a query would hit the 0.5 m sphere of a body that has no solid
    // collider.
    if (!b || IsPlaceholder(*b)) return false;
    if (!(layerMask & Layers::Bit(b->object->object->Layer()))) return false;
    return withTriggers || obj->hasContactResponse();
}

// Closest-hit callback that also keeps the child index of the hit, which Raycast needs to tell the
// colliders of a compound apart.
class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
  public:
    RayCallback(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
        : ClosestRayResultCallback(from, to), mask_(mask), triggers_(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PassesFilter(static_cast<btCollisionObject*>(proxy->m_clientObject), mask_,
                            triggers_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        // Returning the closest fraction so far ignores this hit and keeps the rest of the ray
        // open, so a collider further on can still be found.
        if (r.m_hitFraction <= 0) return m_closestHitFraction;  // started inside it
        childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    int childIndex = -1;

  private:
    uint32_t mask_;
    bool triggers_;
};

class OverlapCallback : public btCollisionWorld::ContactResultCallback {
  public:
    OverlapCallback(const btCollisionObject* probe, uint32_t mask) : probe_(probe), mask_(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PassesFilter(static_cast<btCollisionObject*>(proxy->m_clientObject), mask_, true);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        // Bullet also reports points where the shapes are near but still apart; these have a
        // positive distance and are no overlap.
        if (cp.getDistance() > 0) return 0;
        // The probe can arrive as either of the two objects, and the child index has to be taken
        // from the same side as the other object.
        bool firstIsProbe = w0->getCollisionObject() == probe_;
        const btCollisionObject* other =
            firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderLink* link = LinkOf(*BindingOf(other), firstIsProbe ? index1 : index0);
        // One collider can yield several contact points but is listed once.
        if (link && std::find(found.begin(), found.end(), link->collider) == found.end())
            found.push_back(link->collider);
        return 0;
    }
    std::vector<Collider*> found;

  private:
    const btCollisionObject* probe_;
    uint32_t mask_;
};

btScalar CombineFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}

btScalar CombineBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

namespace {
/**
 * Bullet's pools start with room for 4096 contact manifolds and collision algorithms, 4 MiB
 * written through when they are made; a level touches a few dozen pairs at once, and a pool
 * that runs out falls back on the heap.
 */
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
}  // namespace

PhysicsScene::PhysicsScene()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      filter_(std::make_unique<PairFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
    // The world keeps plain pointers to the dispatcher, broadphase, solver and configuration, so
    // these have to outlive it.
    world_->setGravity(btVector3(0, 0, 0));  // gravity is integrated per body with drag
    // Keep contacts within a fixed distance, whatever the size of the shapes: with Bullet's
    // size-relative threshold a 0.1 m ball loses all contact for a step where the rounded
    // edges of two floor tiles meet.
    dispatcher_->setDispatcherFlags(
        dispatcher_->getDispatcherFlags() &
        ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    // Bullet then refreshes the bounds of active objects only, so code that moves a static or
    // sleeping object has to call updateSingleAabb itself.
    world_->setForceUpdateAllAabbs(false);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    SeamContacts::Install();
    // These two hooks are globals of Bullet and hold for every Bullet world in the process.
    // Bullet's defaults multiply the values, so a floor with bounciness 0 would stop every ball;
    // with the larger value, 0 and 0.8 give 0.8.
    gCalculateCombinedFrictionCallback = &CombineFriction;
    gCalculateCombinedRestitutionCallback = &CombineBounce;
}

// The links were released from their unique_ptr in AddCollider, so they are deleted by hand, and
// only after Teardown, which still reads them.
PhysicsScene::~PhysicsScene() {
    DropReleased();
    for (auto& po : objects_) {
        Teardown(*po);
        for (ColliderLink* link : po->colliders) delete link;
    }
}

// Gives the one PhysicsObject of a scene object, making it on first use. Each is allocated on its
// own, so the pointers held by the map, the bindings and the links stay valid when objects_ grows.
PhysicsObject& PhysicsScene::Acquire(SceneObject& obj) {
    auto it = byObject_.find(&obj);
    if (it != byObject_.end()) return *it->second;
    objects_.push_back(std::make_unique<PhysicsObject>());
    PhysicsObject& po = *objects_.back();
    po.object = &obj;
    po.binding.object = &po;
    byObject_[&obj] = &po;
    return po;
}

void PhysicsScene::ReleaseIfEmpty(PhysicsObject& po) {
    if (!po.colliders.empty() || po.body) return;
    Teardown(po);
    // The map entry goes at once, so a component added to the same object before the next
    // DropReleased gets a fresh PhysicsObject instead of the released one.
    byObject_.erase(po.object);
    // Dropped from every list in one pass before their next use: unloading a scene releases
    // every object in turn, and erasing each on its own would cost the square of its size.
    po.released = true;
    ++released_;
}

void PhysicsScene::DropReleased() {
    if (released_ == 0) return;
    auto released = [](const PhysicsObject* p) { return p->released; };
    // The lists of plain pointers are cleaned first: erasing from objects_ frees the entries, and
    // reading the released flag through the lists afterwards would touch freed memory.
    std::erase_if(pending_, released);
    std::erase_if(watched_, released);
    std::erase_if(objects_,
                  [&](const std::unique_ptr<PhysicsObject>& p) { return released(p.get()); });
    released_ = 0;
    // The cursor has to stay below the new size, and the modulo must not run with a size of zero.
    fieldCursor_ = objects_.empty() ? 0 : fieldCursor_ % objects_.size();
}

void PhysicsScene::AddCollider(Collider& c) {
    if (c.link_) return;
    auto link = std::make_unique<ColliderLink>();
    link->collider = &c;
    // A collider that is enabled again gets a new id, so the tracker cannot mistake its earlier
    // pairs for new ones.
    link->id = nextId_++;
    owner_ = &c.GetWorld();
    PhysicsObject& po = Acquire(c.Object());
    link->owner = &po;
    link->binding = SimBinding{&po, link.get()};
    po.colliders.push_back(link.get());
    po.dirty = true;
    MarkPending(po);
    c.link_ = link.release();  // freed in RemoveCollider or with the scene
}

// The order matters. Forget queues the leave events while the id is known, and Teardown needs the
// link still in the list to take its object out of the Bullet world. Flush comes last because it
// runs game handlers, which may add or remove colliders, so this one must be completely gone by
// then.
void PhysicsScene::RemoveCollider(Collider& c) {
    if (!c.link_) return;
    std::unique_ptr<ColliderLink> link(std::exchange(c.link_, nullptr));
    tracker_.Forget(link->id);
    PhysicsObject& po = *link->owner;
    Teardown(po);
    std::erase(po.colliders, link.get());
    po.dirty = true;
    MarkPending(po);
    link.reset();
    ReleaseIfEmpty(po);
    tracker_.Flush();
}

void PhysicsScene::AddBody(PhysicsBody& b) {
    owner_ = &b.GetWorld();
    // Colliders further down the hierarchy may now lie below a body, so SyncAll works out
    // underBody for all objects again.
    hierarchyDirty_ = true;
    PhysicsObject& po = Acquire(b.Object());
    // The first body keeps the place; a second one on the same object is not simulated, and
    // RemoveBody ignores it too.
    if (po.body) return;
    po.body = &b;
    po.dirty = true;
    MarkPending(po);
}

void PhysicsScene::RemoveBody(PhysicsBody& b) {
    auto it = byObject_.find(&b.Object());
    if (it == byObject_.end() || it->second->body != &b) return;
    PhysicsObject& po = *it->second;
    hierarchyDirty_ = true;
    // Has to run while po.body is still set, since it clears the body's sim_ pointer. It also
    // saves the last velocity into the body, so the reset to rest comes after it.
    Teardown(po);
    po.body = nullptr;
    po.dirty = true;
    MarkPending(po);
    // A body that comes back starts at rest, as after a respawn.
    b.velocity_ = b.angularVelocity_ = Vec3(0);
    b.linear_ = b.angular_ = PhysicsBody::Pushes{};
    ReleaseIfEmpty(po);
}

// ---------------------------------------------------------------------------------------------
// Building

bool PhysicsScene::NeedsRebuild(const PhysicsObject& po, bool moved, bool checkFields) const {
    // Cheap tests come first. A change between static, kinematic and dynamic needs a rebuild at
    // once; the scale is compared only when the transform version changed; the collider fields are
    // read only when asked for or after a move.
    Motion want = !po.body               ? Motion::Static
                  : po.body->isKinematic ? Motion::Kinematic
                                         : Motion::Dynamic;
    if (want != po.motion) return true;
    if (moved && po.object->LossyScale() != po.scale) return true;
    if (!checkFields && !moved) return false;
    for (const ColliderLink* link : po.colliders) {
        const Collider& c = *link->collider;
        if (c.friction != link->friction || c.bounciness != link->bounciness ||
            !c.Matches(link->shape))
            return true;
    }
    return false;
}

void PhysicsScene::Build(PhysicsObject& po) {
    // Saves a dynamic body's velocity into its component, from where BuildBody takes it up again,
    // so a rebuild in mid-flight does not stop the body.
    Teardown(po);
    po.dirty = false;
    po.scale = po.object->LossyScale();
    po.motion = !po.body               ? Motion::Static
                : po.body->isKinematic ? Motion::Kinematic
                                       : Motion::Dynamic;
    for (ColliderLink* link : po.colliders) {
        link->shape = link->collider->Shape();
        link->friction = link->collider->friction;
        link->bounciness = link->collider->bounciness;
        link->built =
            std::make_unique<BulletShape>(link->shape, po.scale, po.motion == Motion::Dynamic);
    }
    if (po.body) {
        BuildBody(po);
    } else {
        BuildStatic(po);
    }
    po.underBody = !po.body && HasBodyAbove(*po.object);
    // The kind of motion may have changed, and with it whether the object belongs in the watched
    // list.
    watchedStale_ = true;
    Record(po);
}

// Picks the cheapest shape that fits: a placeholder without solid colliders, the collider's own
// shape when there is one at the origin, else a compound. Children are added in the order of
// solids, so a child index from Bullet is an index into that list. Triggers are left out and
// become followers.
btCollisionShape* PhysicsScene::BodyShape(PhysicsObject& po) {
    for (ColliderLink* link : po.colliders)
        if (!link->shape.isTrigger) po.solids.push_back(link);
    if (po.solids.empty()) {
        po.placeholder = std::make_unique<btSphereShape>(0.5f);
        return po.placeholder.get();
    }
    if (po.solids.size() == 1 && po.solids[0]->built->Offset() == Vec3(0))
        return po.solids[0]->built->Get();
    po.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(po.solids.size()));
    for (ColliderLink* link : po.solids)
        po.compound->addChildShape(Offset(*link), link->built->Get());
    return po.compound.get();
}

void PhysicsScene::BuildBody(PhysicsObject& po) {
    PhysicsBody& b = *po.body;
    bool dynamic = po.motion == Motion::Dynamic;
    btCollisionShape* shape = BodyShape(po);
    // Bullet takes a mass of 0 to mean an immovable body, so zero and negative masses are raised
    // to a tiny positive one.
    float mass = dynamic ? std::max(b.mass, 1e-6f) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    // A Bullet body has a single friction and restitution, so those of the first solid collider
    // stand for the whole body.
    info.m_friction = po.solids.empty() ? 0 : po.solids[0]->friction;
    info.m_restitution = po.solids.empty() ? 0 : po.solids[0]->bounciness;
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    info.m_startWorldTransform = PoseOf(*po.object);
    po.rigid = std::make_unique<btRigidBody>(info);
    po.rigid->setUserPointer(&po.binding);
    po.binding.single = po.solids.size() == 1 ? po.solids[0] : nullptr;
    // The mass as set, not the raised one: Sync compares it with the field, and a mass of 0 would
    // otherwise look changed at each step.
    po.builtMass = b.mass;
    int group = kGroupDynamic;
    // With an empty mask the placeholder forms no pairs.
    int mask = po.solids.empty() ? 0 : kAllGroups;
    if (dynamic) {
        po.rigid->setFlags(po.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        po.rigid->setLinearVelocity(ToBt(b.velocity_));
        po.rigid->setAngularVelocity(ToBt(b.angularVelocity_));
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 half = (hi - lo) * 0.5f;
        // A ball of radius 0.1 gets a motion threshold of 0.05 and a swept radius of 0.09: moving
        // further than 0.05 m in one step it is swept along its path, so it does not skip through
        // a thin wall. The lower bound keeps both above zero for flat shapes.
        btScalar smallest =
            std::max(std::min(half.x(), std::min(half.y(), half.z())), btScalar(1e-3));
        po.rigid->setCcdMotionThreshold(smallest * 0.5f);
        po.rigid->setCcdSweptSphereRadius(smallest * 0.9f);
    } else {
        po.rigid->setCollisionFlags(po.rigid->getCollisionFlags() |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet derives no velocity for a kinematic body that sleeps, so this one is kept awake.
        po.rigid->setActivationState(DISABLE_DEACTIVATION);
        group = kGroupKinematic;
        mask = po.solids.empty() ? 0 : GroupMask(group);
        // The flag belongs to the whole body, so one eligible collider is enough to set it.
        if (std::any_of(po.solids.begin(), po.solids.end(),
                        [](auto* l) { return SeamEligible(*l); }))
            po.rigid->setCollisionFlags(po.rigid->getCollisionFlags() |
                                        btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }
    world_->addRigidBody(po.rigid.get(), group, mask);
    b.sim_ = &po;
    // Triggers come after the rigid body, as AddFollower reads its transform.
    for (ColliderLink* link : po.colliders)
        if (link->shape.isTrigger) AddFollower(po, *link);
}

// The no-response flag covers a whole collision object, so a trigger cannot be a child of the
// body's compound. It becomes a kinematic object of its own, which PlaceFollowers moves along with
// the body.
void PhysicsScene::AddFollower(PhysicsObject& po, ColliderLink& link) {
    link.own = std::make_unique<btCollisionObject>();
    btCollisionObject& obj = *link.own;
    obj.setCollisionShape(link.built->Get());
    obj.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
    obj.setActivationState(DISABLE_DEACTIVATION);
    obj.setWorldTransform(po.rigid->getWorldTransform() * Offset(link));
    obj.setUserPointer(&link.binding);
    world_->addCollisionObject(&obj, kGroupKinematicTrigger, GroupMask(kGroupKinematicTrigger));
}

void PhysicsScene::BuildStatic(PhysicsObject& po) {
    btTransform pose = PoseOf(*po.object);
    // Without a body each collider gets its own Bullet object, and so keeps its own friction and
    // bounciness.
    for (ColliderLink* link : po.colliders) {
        link->own = std::make_unique<btCollisionObject>();
        btCollisionObject& obj = *link->own;
        obj.setCollisionShape(link->built->Get());
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (link->shape.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (SeamEligible(*link)) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        obj.setCollisionFlags(flags);
        obj.setFriction(link->friction);
        obj.setRestitution(link->bounciness);
        obj.setWorldTransform(pose * Offset(*link));
        obj.setInterpolationWorldTransform(obj.getWorldTransform());
        obj.setActivationState(ISLAND_SLEEPING);
        // Set before the object is added: PairFilter reads the binding as soon as pairs form, and
        // without one it lets the pair through.
        obj.setUserPointer(&link->binding);
        int group = link->shape.isTrigger ? kGroupStaticTrigger : kGroupStatic;
        world_->addCollisionObject(&obj, group, GroupMask(group));
        // A body asleep where the new collider appears would otherwise not react to it.
        WakeAround(obj);
    }
}

// Takes the object's Bullet parts out of the world and frees them; calling it again does nothing
// more. Objects leave the world before their shapes are freed, because Bullet holds plain pointers
// to the shapes.
void PhysicsScene::Teardown(PhysicsObject& po) {
    if (po.rigid) {
        if (po.body) {
            if (po.motion == Motion::Dynamic) {
                // Motion borrowed from a moving parent is not the body's own, so it is taken off
                // before saving. A kinematic body's derived velocity is not saved, which leaves a
                // value from SetVelocity in place.
                po.body->velocity_ = FromBt(po.rigid->getLinearVelocity()) - po.carryLinear;
                po.body->angularVelocity_ =
                    FromBt(po.rigid->getAngularVelocity()) - po.carryAngular;
            }
            po.body->sim_ = nullptr;
        }
        // Has to come before the removal, while shape and pose are still there, so that bodies
        // resting on this one start to fall.
        WakeAround(*po.rigid);
        world_->removeRigidBody(po.rigid.get());
        po.rigid.reset();
    }
    po.carried = false;
    po.carryLinear = po.carryAngular = Vec3(0);
    po.compound.reset();
    po.placeholder.reset();
    po.solids.clear();
    po.binding.single = nullptr;
    for (ColliderLink* link : po.colliders) {
        if (link->own) {
            WakeAround(*link->own);
            world_->removeCollisionObject(link->own.get());
            link->own.reset();
        }
        link->built.reset();
    }
}

// ---------------------------------------------------------------------------------------------
// Scene to Bullet

void PhysicsScene::SyncAll(float dt, bool step) {
    DropReleased();
    // An object can be reached through the full pass, the watched list, the pending list and the
    // slice; the pass number lets Sync handle it once.
    ++syncPass_;
    if (hierarchyDirty_) {
        for (auto& po : objects_) po->underBody = !po->body && HasBodyAbove(*po->object);
        hierarchyDirty_ = false;
        watchedStale_ = true;
    }
    // An epoch equal to the saved one means that nothing but our own write-backs has moved, so a
    // quiet scene costs only its watched objects.
    if (!owner_ || owner_->TransformEpoch() != epoch_) {
        // Something moved besides the bodies: look at every object's transform.
        for (size_t i = 0; i < objects_.size(); ++i)
            Sync(*objects_[i], dt, step, Watched(*objects_[i]));
    } else {
        SyncWatched(dt, step);
    }
    // Needed even when the epoch stands still, since adding a collider or editing its fields moves
    // no transform. Objects already handled in this pass return at once from Sync.
    for (size_t i = 0; i < pending_.size(); ++i) {
        pending_[i]->pending = false;
        Sync(*pending_[i], dt, step, true);
    }
    pending_.clear();
    if (step) SyncSlice(dt);
    if (owner_) epoch_ = owner_->TransformEpoch();
}

const std::vector<PhysicsObject*>& PhysicsScene::WatchedObjects() {
    // Builds and hierarchy changes only set the flag, so many of them in a row cost one rebuild of
    // the list. Released objects are dropped first so that none gets into it.
    if (watchedStale_) {
        DropReleased();
        watched_.clear();
        for (auto& po : objects_)
            if (Watched(*po)) watched_.push_back(po.get());
        watchedStale_ = false;
    }
    return watched_;
}

void PhysicsScene::SyncWatched(float dt, bool step) {
    // A Build in this loop may mark the list stale, but only the next WatchedObjects call refills
    // it, so the reference stays good.
    const auto& watched = WatchedObjects();
    for (size_t i = 0; i < watched.size(); ++i) Sync(*watched[i], dt, step, true);
}

// With 100 objects the steps look at 0..31, 32..63, 64..95, then 96..99 and 0..27. Bodies use up a
// place in the slice but are skipped, as only static objects need this round.
void PhysicsScene::SyncSlice(float dt) {
    size_t n = objects_.size();
    size_t count = std::min(n, kFieldChecksPerStep);
    for (size_t k = 0; k < count; ++k) {
        PhysicsObject& po = *objects_[(fieldCursor_ + k) % n];
        if (po.motion == Motion::Static) Sync(po, dt, true, true);
    }
    if (n) fieldCursor_ = (fieldCursor_ + count) % n;
}

void PhysicsScene::MarkPending(PhysicsObject& po) {
    // The flag keeps an object from being listed twice, however many of its components change
    // before the next sync.
    if (po.pending) return;
    po.pending = true;
    pending_.push_back(&po);
}

// Brings one object's Bullet side up to date: a rebuild if its make-up changed, otherwise a move
// by its kind of motion. With step false, as for queries, poses are updated but no forces are used
// up.
void PhysicsScene::Sync(PhysicsObject& po, float dt, bool step, bool checkFields) {
    if (po.syncedIn == syncPass_) return;
    po.syncedIn = syncPass_;
    bool moved = po.object->TransformVersion() != po.version;
    if (po.dirty || NeedsRebuild(po, moved, checkFields)) {
        Build(po);
        // The build has already taken the current pose, so only this step's forces remain to be
        // applied.
        if (step && po.motion == Motion::Dynamic) Integrate(po, dt);
        return;
    }
    switch (po.motion) {
        case Motion::Static:
            if (moved || po.teleport) MoveStatic(po);
            break;
        case Motion::Kinematic:
            if (moved || po.teleport) MoveKinematic(po, dt);
            break;
        case Motion::Dynamic:
            if (po.body->mass != po.builtMass) UpdateMass(po);
            // Runs before MoveDynamic, because Ride adds the parent's velocity there and drag must
            // not slow that borrowed part. The mass is updated first, as the forces depend on it.
            if (step) Integrate(po, dt);
            if (moved || po.teleport) MoveDynamic(po, dt, step);
            break;
    }
}

void PhysicsScene::MoveStatic(PhysicsObject& po) {
    btTransform pose = PoseOf(*po.object);
    for (ColliderLink* link : po.colliders) {
        btCollisionObject& obj = *link->own;
        // Bodies are woken at the old place, where they may lose their support, and after the move
        // at the new one, where they may be hit.
        WakeAround(obj);
        obj.setWorldTransform(pose * Offset(*link));
        obj.setInterpolationWorldTransform(obj.getWorldTransform());
        world_->updateSingleAabb(&obj);
        WakeAround(obj);
    }
    // A new parent also counts as a move, so the object may have come below a body or left one.
    bool under = HasBodyAbove(*po.object);
    if (under != po.underBody) watchedStale_ = true;
    po.underBody = under;
    Record(po);
}

void PhysicsScene::MoveKinematic(PhysicsObject& po, float dt) {
    btTransform pose = PoseOf(*po.object);
    // Bullet derives the body's velocity from its last step's pose to this one.
    btScalar travel =
        (pose.getOrigin() - po.rigid->getInterpolationWorldTransform().getOrigin()).length();
    po.rigid->setWorldTransform(pose);
    // At 0.02 s per step the limit is 2 m. Making the last pose equal to the new one leaves Bullet
    // no velocity to derive. For an ordinary move it is left alone, also when a query syncs
    // between steps, so the velocity covers the whole way since the last step.
    if (po.teleport || travel > kMaxSmoothSpeed * dt)
        po.rigid->setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(po.rigid.get());
    PlaceFollowers(po);
    Record(po);
}

void PhysicsScene::MoveDynamic(PhysicsObject& po, float dt, bool step) {
    SceneObject& obj = *po.object;
    // Same parent and same local pose as recorded mean that the change came from further up, not
    // from a script placing this body.
    bool onlyParentMoved = !po.teleport && obj.Parent() && obj.Parent() == po.parent &&
                           obj.LocalPosition() == po.localPosition &&
                           obj.LocalRotation() == po.localRotation;
    if (onlyParentMoved) {
        // Nothing is recorded here, so the version still differs and the next step finds the move
        // again.
        if (!step) return;  // the next step carries it along
        if (Ride(po, dt)) return;
    }
    btTransform pose = PoseOf(obj);
    po.rigid->setWorldTransform(pose);
    // Both poses are set, so the jump gives the body no motion; its own velocity stays as it was.
    po.rigid->setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(po.rigid.get());
    po.rigid->activate(true);
    PlaceFollowers(po);
    Record(po);
}

bool PhysicsScene::Ride(PhysicsObject& po, float dt) {
    // The parent moved the body's place in the scene. The body goes there at once, so that
    // collision detection sees it where its parent took it, and borrows the parent's motion
    // as velocity for this step, so that contacts with a kinematic parent see no slip; the
    // write-back takes the borrowed motion away again. Its own rolling stays on top.
    SceneObject& obj = *po.object;
    btTransform pose = PoseOf(obj);
    const btTransform& current = po.rigid->getWorldTransform();
    Vec3 linear = FromBt(pose.getOrigin() - current.getOrigin()) / dt;
    // Tested before anything is changed, so that MoveDynamic can still place the body as a jump.
    if (glm::length(linear) > kMaxSmoothSpeed) return false;
    po.carryLinear = linear;
    // New rotation times the inverse of the old one gives the turn about world axes, which is what
    // Bullet's angular velocity uses.
    po.carryAngular =
        RotationVector(obj.Rotation() * glm::inverse(FromBt(current.getRotation()))) / dt;
    po.carried = true;
    po.rigid->setWorldTransform(pose);
    po.rigid->setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(po.rigid.get());
    po.rigid->setLinearVelocity(po.rigid->getLinearVelocity() + ToBt(po.carryLinear));
    po.rigid->setAngularVelocity(po.rigid->getAngularVelocity() + ToBt(po.carryAngular));
    po.rigid->activate(true);
    return true;
}

// Ride has already put the body at its new place, and the borrowed velocity then moved it the same
// way once more during the step. For a parent that moved 0.04 m in 0.02 s the body borrowed 2 m/s,
// so 2 · 0.02 = 0.04 m is taken back here, and the rotation likewise.
void PhysicsScene::ReturnBorrowedMotion(PhysicsObject& po, float dt) {
    btTransform t = po.rigid->getWorldTransform();
    t.setOrigin(t.getOrigin() - ToBt(po.carryLinear * dt));
    float angle = glm::length(po.carryAngular) * dt;
    // Without a turn there is no axis, and normalizing the zero vector would give NaN.
    if (angle > 0) {
        Quat undo = glm::angleAxis(-angle, glm::normalize(po.carryAngular));
        t.setRotation(ToBt(glm::normalize(undo * FromBt(t.getRotation()))));
    }
    po.rigid->setWorldTransform(t);
    po.rigid->setInterpolationWorldTransform(t);
    po.rigid->setLinearVelocity(po.rigid->getLinearVelocity() - ToBt(po.carryLinear));
    po.rigid->setAngularVelocity(po.rigid->getAngularVelocity() - ToBt(po.carryAngular));
    po.carried = false;
    po.carryLinear = po.carryAngular = Vec3(0);
}

// Turns the summed pushes, gravity and drag into a new velocity before Bullet moves the body. It
// runs only in a step, so a query between two steps does not use up the forces.
void PhysicsScene::Integrate(PhysicsObject& po, float dt) {
    PhysicsBody& b = *po.body;
    btRigidBody& r = *po.rigid;
    const PhysicsBody::Pushes& lin = b.linear_;
    const PhysicsBody::Pushes& ang = b.angular_;
    if (lin.Any() || ang.Any()) r.activate(true);
    // A sleeping body gets no gravity, which would otherwise build up speed while it rests.
    if (r.isActive()) {
        float invMass = 1.0f / std::max(b.mass, 1e-6f);
        Vec3 v = FromBt(r.getLinearVelocity());
        // With mass 2 and dt 0.02, a force of 10 adds 10 / 2 · 0.02 = 0.1 m/s, while an impulse of
        // 10 adds 5 m/s.
        v += (lin.force * invMass + lin.acceleration) * dt + lin.impulse * invMass + lin.change;
        if (b.useGravity) v += gravity * (b.ballistic ? 0.5f * dt : dt);
        // Dividing keeps the direction for any drag, where a factor of 1 - drag·dt would turn the
        // velocity round once drag·dt passes 1.
        v *= 1.0f / (1.0f + std::max(b.drag, 0.0f) * dt);
        btVector3 w = r.getAngularVelocity();
        // Torque and angular impulse go through the inverse inertia; the other two modes act on
        // the velocity directly, whatever the mass.
        w += r.getInvInertiaTensorWorld() * ToBt(ang.force * dt + ang.impulse) +
             ToBt(ang.acceleration * dt + ang.change);
        w *= 1.0f / (1.0f + std::max(b.angularDrag, 0.0f) * dt);
        r.setLinearVelocity(ToBt(v));
        r.setAngularVelocity(w);
    }
    b.linear_ = b.angular_ = PhysicsBody::Pushes{};
}

void PhysicsScene::FinishArc(PhysicsObject& po, float dt) {
    // The second half of a ballistic body's gravity, after the move: the position then gains
    // exactly v·dt + g·dt²/2 over the step.
    if (!po.rigid || !po.body->ballistic || !po.body->useGravity || !po.rigid->isActive()) return;
    // From rest with gravity 10 and dt 0.02, Integrate gave 0.1 m/s, the move covered 0.002 m, and
    // this brings the speed to 0.2 m/s.
    po.rigid->setLinearVelocity(po.rigid->getLinearVelocity() + ToBt(gravity * (0.5f * dt)));
}

// Changes the mass in place, without a rebuild. The world inertia tensor has to be refreshed here,
// as Integrate reads it right afterwards.
void PhysicsScene::UpdateMass(PhysicsObject& po) {
    float mass = std::max(po.body->mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    po.rigid->getCollisionShape()->calculateLocalInertia(mass, inertia);
    po.rigid->setMassProps(mass, inertia);
    po.rigid->updateInertiaTensor();
    po.builtMass = po.body->mass;
}

// ---------------------------------------------------------------------------------------------
// Bullet to scene

void PhysicsScene::WriteBack(PhysicsObject& po, float dt) {
    if (po.motion != Motion::Dynamic || !po.rigid) return;
    // A resting body has nothing new to write. One that fell asleep while being carried still has
    // to give the borrowed motion back.
    if (!po.rigid->isActive() && !po.carried) return;
    if (po.carried) ReturnBorrowedMotion(po, dt);
    const btTransform& t = po.rigid->getWorldTransform();
    po.object->SetPosition(FromBt(t.getOrigin()));
    po.object->SetRotation(FromBt(t.getRotation()));
    PlaceFollowers(po);
    // Writing the pose changed the object's transform version; unless it is recorded, the next
    // sync would take the write-back for a move by a script and wake the body.
    Record(po);
}

void PhysicsScene::PlaceFollowers(PhysicsObject& po) {
    if (!po.rigid) return;
    for (ColliderLink* link : po.colliders) {
        // Solid colliders of a body have no object of their own; they move with the rigid body.
        if (!link->own) continue;
        link->own->setWorldTransform(po.rigid->getWorldTransform() * Offset(*link));
        world_->updateSingleAabb(link->own.get());
    }
}

// Notes the transform that the Bullet side now agrees with. Sync compares the version, MoveDynamic
// the parent and the local pose. It also ends a teleport, so the jump handling applies once.
void PhysicsScene::Record(PhysicsObject& po) {
    const SceneObject& obj = *po.object;
    po.version = obj.TransformVersion();
    po.parent = obj.Parent();
    po.localPosition = obj.LocalPosition();
    po.localRotation = obj.LocalRotation();
    po.teleport = false;
}

void PhysicsScene::CollectContacts() {
    tracker_.BeginStep();
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const SimBinding* b0 = BindingOf(m->getBody0());
        const SimBinding* b1 = BindingOf(m->getBody1());
        if (!b0 || !b1) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderLink* l0 = LinkOf(*b0, pt.m_index0);
            ColliderLink* l1 = LinkOf(*b1, pt.m_index1);
            if (!l0 || !l1) continue;
            bool trigger = l0->shape.isTrigger || l1->shape.isTrigger;
            // A trigger needs a real overlap, while solids also count as touching with a gap of up
            // to 0.01 m.
            if (pt.getDistance() > (trigger ? btScalar(0) : kTouchDistance)) continue;
            tracker_.Saw(*l0, *l1, trigger);
            // Between two single colliders one point settles the matter; with a compound, later
            // points may belong to other children.
            if (b0->single && b1->single) break;
        }
    }
    // Delivers the events, whose handlers may remove colliders and their manifolds, so it has to
    // wait until the loop is done.
    tracker_.EndStep();
}

void PhysicsScene::WakeAround(const btCollisionObject& obj) {
    btVector3 lo, hi;
    obj.getCollisionShape()->getAabb(obj.getWorldTransform(), lo, hi);
    // A resting body can hover slightly above its support, so the box is widened by the touch
    // distance to reach it.
    btVector3 pad(kTouchDistance, kTouchDistance, kTouchDistance);
    lo -= pad;
    hi += pad;
    // A level has a few moving bodies among many thousand static pieces: looking at the bodies
    // costs far less than a query of the whole tree, which unloading a scene pays per piece.
    const btAlignedObjectArray<btRigidBody*>& bodies = world_->getNonStaticRigidBodies();
    if (bodies.size() > kDirectWakeLimit) {
        WakeCallback wake;
        broadphase_->aabbTest(lo, hi, wake);
        return;
    }
    for (int i = 0; i < bodies.size(); ++i) {
        btRigidBody* body = bodies[i];
        // Teardown passes a body's own rigid, which overlaps itself and needs no waking.
        if (body == &obj || body->isStaticOrKinematicObject()) continue;
        btVector3 bodyLo, bodyHi;
        body->getCollisionShape()->getAabb(body->getWorldTransform(), bodyLo, bodyHi);
        if (TestAabbAgainstAabb2(lo, hi, bodyLo, bodyHi)) body->activate(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Step and queries

void PhysicsScene::Step(float dt) {
    // The sync comes first, so that the simulation sees what scripts have changed and this step's
    // forces are in the velocities.
    SyncAll(dt, true);
    SeamContacts::SetWorld(world_.get());
    // With 0 substeps Bullet advances by exactly dt in one go, so the poses read afterwards are
    // simulated ones, not interpolated.
    world_->stepSimulation(dt, 0, dt);
    SeamContacts::SetWorld(nullptr);
    for (PhysicsObject* po : WatchedObjects()) {
        if (po->motion != Motion::Dynamic) continue;
        FinishArc(*po, dt);
        WriteBack(*po, dt);
    }
    // Our own write-backs are no news; what they move below the bodies is followed anyway.
    if (owner_) epoch_ = owner_->TransformEpoch();
    // Comes last, so handlers find the new poses on the objects. The epoch is already saved, so
    // whatever they move is noticed at the next sync.
    CollectContacts();
}

std::optional<RaycastHit> PhysicsScene::Raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, uint32_t layerMask,
                                                bool hitTriggers) {
    float dirLength = glm::length(direction);
    // The negated comparisons also turn away NaN, and a direction of almost no length could not be
    // normalized.
    if (!(dirLength > 1e-8f) || !(maxDistance > 0)) return std::nullopt;
    // Objects added or moved since the last step are found too. The step length only serves to
    // tell jumps from motion here.
    SyncAll(Time::kPhysicsStep, false);
    float length = std::min(maxDistance, kMaxRayLength);
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + direction / dirLength * length);
    RayCallback cb(from, to, layerMask, hitTriggers);
    world_->rayTest(from, to, cb);
    if (!cb.hasHit()) return std::nullopt;
    ColliderLink* link = LinkOf(*BindingOf(cb.m_collisionObject), cb.childIndex);
    if (!link) return std::nullopt;
    RaycastHit hit;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
    hit.collider = link->collider;
    // The fraction runs along the shortened ray: 0.2 of a 50 m ray is 10 m.
    hit.distance = cb.m_closestHitFraction * length;
    return hit;
}

std::vector<Collider*> PhysicsScene::OverlapSphere(const Vec3& center, float radius,
                                                   uint32_t layerMask) {
    if (!(radius > 0)) return {};
    SyncAll(Time::kPhysicsStep, false);
    btSphereShape sphere(radius);
    // The probe is not added to the world, so it disturbs no body and can live on the stack.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback cb(&probe, layerMask);
    world_->contactTest(&probe, cb);
    // A member of a local object is not moved on return by itself, so without std::move the list
    // would be copied.
    return std::move(cb.found);
}

// Forces a rebuild at the next step or query, without waiting for the slice to come round. A
// collider that is not enabled has no link and is skipped.
void PhysicsScene::Refresh(const Collider& c) {
    if (!c.link_) return;
    c.link_->owner->dirty = true;
    MarkPending(*c.link_->owner);
}

void PhysicsScene::Teleport(SceneObject& obj, const Vec3& position) {
    obj.SetPosition(position);
    auto it = byObject_.find(&obj);
    if (it == byObject_.end()) return;
    // Read at the next sync: a kinematic body then gets no velocity from the move, and a dynamic
    // one is placed directly instead of riding with its parent. An object without physics has
    // simply been moved.
    it->second->teleport = true;
    MarkPending(*it->second);
}

}  // namespace rb::detail
