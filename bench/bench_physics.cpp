// The physics adapter against raw Bullet on the same scenes, in the same run: one rolling ball
// over 500 static colliders and 50 triggers, and 1,000 falling bodies.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace rb;

// A frame of exactly this length runs one physics step, so an adapter frame compares with one raw
// step.
constexpr float kStep = Time::kPhysicsStep;
constexpr int kTilesX = 25, kTilesZ = 20;  // 2 m tiles: a 50 m x 40 m floor
constexpr int kTriggers = 50;
constexpr float kCircle = 10;  // the ball's round, through every trigger
// The middle of the 50 m x 40 m floor; the round spans x 15 to 35 and z 10 to 30, well inside the
// edges.
const Vec3 kCentre(25, 0, 20);
// In metres per second: a round of about 63 m takes about 21 s.
constexpr float kSpeed = 3;
constexpr int kBodiesPerSide = 10;  // 10 x 10 x 10 falling bodies
constexpr int kDropSteps = 60;

// Tiles are 0.5 thick, so this centre height puts their tops at y = 0. Tile (0, 0) covers 0 to 2
// in x and z.
Vec3 TileCentre(int i, int k) {
    return Vec3(2 * i + 1, -0.25f, 2 * k + 1);
}
// Trigger centres are about 1.26 m apart along the round, and 1 m cubes at this height stand on
// the floor.
Vec3 TriggerCentre(int i) {
    float a = 2 * 3.14159265f * i / kTriggers;
    return kCentre + Vec3(kCircle * std::cos(a), 0.5f, kCircle * std::sin(a));
}
/** Velocity along the round at angle a (counter-clockwise seen from above). */
Vec3 RoundVelocity(float a, float vy) {
    // Perpendicular to the radius (cos a, sin a), so the ball follows the circle. The caller's vy
    // passes through unchanged, which leaves gravity and floor contact in charge of the height.
    return Vec3(-std::sin(a) * kSpeed, vy, std::cos(a) * kSpeed);
}
// Splits i into base-10 digits: 123 gives x = 3, y = 2, z = 1, placed at (3.7, 3.4, 1.2). The
// spacing of 1.2 leaves gaps between bodies 1 m wide, and the small shift by layer keeps columns
// from standing exactly upright.
Vec3 BodyStart(int i) {
    int x = i % kBodiesPerSide, y = (i / kBodiesPerSide) % kBodiesPerSide,
        z = i / (kBodiesPerSide * kBodiesPerSide);
    return Vec3(x * 1.2f + 0.05f * (y % 3), 1 + y * 1.2f, z * 1.2f);
}

/** Steers the ball round the circle every physics step. */
class RoundSteer : public Component {
  public:
    float angle = 0;
    void OnPhysicsStep() override {
        // Angular speed is speed over radius. The angle advances with time and is not read back
        // from the ball's position, so the raw benchmark can repeat the same steering.
        angle += kSpeed / kCircle * kStep;
        // Dereferenced without a check: the object must carry a PhysicsBody.
        PhysicsBody& b = *GetComponent<PhysicsBody>();
        b.SetVelocity(RoundVelocity(angle, b.Velocity().y));
    }
};

// ---------------------------------------------------------------------------------------------
// Adapter scenes

SceneObject& AddBox(World& w, Vec3 at, Vec3 size, bool trigger) {
    SceneObject& obj = w.CreateObject("Box");
    obj.SetPosition(at);
    auto& box = obj.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return obj;
}

std::unique_ptr<World> AdapterStaticScene() {
    RegisterPhysicsComponents();
    Registry::Global().Register<RoundSteer>("RoundSteer");
    auto w = std::make_unique<World>();
    w->AddModule(std::make_unique<PhysicsWorld>());
    for (int i = 0; i < kTilesX; ++i)
        for (int k = 0; k < kTilesZ; ++k) AddBox(*w, TileCentre(i, k), Vec3(2, 0.5f, 2), false);
    for (int i = 0; i < kTriggers; ++i) AddBox(*w, TriggerCentre(i), Vec3(1), true);
    SceneObject& ball = w->CreateObject("Ball");
    ball.SetPosition(kCentre + Vec3(kCircle, 0.5f, 0));
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<PhysicsBody>();
    ball.AddComponent<RoundSteer>();
    // Untimed steps let the ball settle and contacts form; the raw scene runs the same 50.
    for (int i = 0; i < 50; ++i) w->Frame(kStep);
    return w;
}

std::unique_ptr<World> AdapterDropScene() {
    RegisterPhysicsComponents();
    auto w = std::make_unique<World>();
    w->AddModule(std::make_unique<PhysicsWorld>());
    // The floor's top is at y = 0 and it reaches from -25 to 35 in x and z, far beyond the pile.
    AddBox(*w, Vec3(5, -0.5f, 5), Vec3(60, 1, 60), false);
    for (int i = 0; i < kBodiesPerSide * kBodiesPerSide * kBodiesPerSide; ++i) {
        SceneObject& obj = w->CreateObject("Body");
        obj.SetPosition(BodyStart(i));
        // Odd bodies are spheres and even ones boxes, 500 of each, as in the raw scene.
        if (i % 2) {
            obj.AddComponent<SphereCollider>();
        } else {
            obj.AddComponent<BoxCollider>();
        }
        obj.AddComponent<PhysicsBody>();
    }
    return w;
}

// ---------------------------------------------------------------------------------------------
// Raw Bullet scenes, set up as the adapter sets up its own

struct RawWorld {
    // Declaration order matters: each Bullet part is built from those above it, and destruction
    // runs in reverse, so objects go before the shapes they point to.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    RawWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Only active objects get their bounds refreshed each step, which spares the hundreds of
        // static ones.
        world.setForceUpdateAllAabbs(false);
        // With the flag cleared, Bullet uses one fixed contact breaking distance and does not
        // scale it by shape size.
        dispatcher.setDispatcherFlags(
            dispatcher.getDispatcherFlags() &
            ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    }
    ~RawWorld() {
        // Objects must leave the world while they are still alive, because the vector frees them
        // before the world is destroyed. The call handles rigid bodies as well.
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
    void AddStatic(btCollisionShape* shape, Vec3 at, bool trigger) {
        auto obj = std::make_unique<btCollisionObject>();
        obj->setCollisionShape(shape);
        obj->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        // Triggers still produce contact manifolds, but the solver applies no forces for them.
        obj->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                               (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        obj->setFriction(0.6f);
        obj->setActivationState(ISLAND_SLEEPING);
        // Static objects are not paired with one another, so neighbouring tiles and the triggers
        // on them cost no contact work.
        world.addCollisionObject(obj.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(obj));
    }
    btRigidBody* AddBody(btCollisionShape* shape, Vec3 at) {
        btVector3 inertia;
        shape->calculateLocalInertia(1, inertia);
        // Mass 1 and no motion state, so the start transform has to be set in info.
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, inertia);
        info.m_friction = 0.6f;
        info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 0.05f;
        info.m_startWorldTransform =
            btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z));
        auto body = std::make_unique<btRigidBody>(info);
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 extent = hi - lo;
        // Continuous collision scales with the thinnest side. A 1 m body that moves more than 0.25
        // m in a step is swept as a sphere of radius 0.45, so it can't pass through a thin floor
        // between steps.
        btScalar smallest = extent[extent.minAxis()];
        body->setCcdMotionThreshold(smallest * 0.25f);
        body->setCcdSweptSphereRadius(smallest * 0.45f);
        // Taken before the move below, which leaves body empty; objects keeps ownership and
        // callers only borrow.
        btRigidBody* raw = body.get();
        world.addRigidBody(raw);
        objects.push_back(std::move(body));
        return raw;
    }
    // Takes ownership of a newly allocated shape and returns it, so that many objects can share
    // one.
    btCollisionShape* Shape(btCollisionShape* s) {
        shapes.emplace_back(s);
        return s;
    }
    /** One step, and a look at every manifold as an event layer must take. */
    int Step() {
        // Zero substeps makes Bullet advance by exactly the given time in one step, with no
        // accumulation or interpolation.
        world.stepSimulation(kStep, 0, kStep);
        int touching = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            // A manifold can exist for bodies that are merely close, so only points at zero or
            // negative distance count as touching.
            for (int j = 0; j < m->getNumContacts(); ++j)
                if (m->getContactPoint(j).getDistance() <= 0) ++touching;
        }
        return touching;
    }
};

// ---------------------------------------------------------------------------------------------

void BM_BallOverStaticScene_Adapter(benchmark::State& state) {
    auto w = AdapterStaticScene();
    for (auto _ : state) w->Frame(kStep);
    // An inverted rate is elapsed time divided by the count, here the seconds per step.
    state.counters["step_us"] = benchmark::Counter(
        state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BallOverStaticScene_Adapter)->Unit(benchmark::kMicrosecond);

void BM_BallOverStaticScene_RawBullet(benchmark::State& state) {
    RawWorld raw;
    // Bullet boxes take half sizes, so this is the adapter's 2 x 0.5 x 2 tile.
    btCollisionShape* tile = raw.Shape(new btBoxShape(btVector3(1, 0.25f, 1)));
    btCollisionShape* cube = raw.Shape(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f)));
    for (int i = 0; i < kTilesX; ++i)
        for (int k = 0; k < kTilesZ; ++k) raw.AddStatic(tile, TileCentre(i, k), false);
    for (int i = 0; i < kTriggers; ++i) raw.AddStatic(cube, TriggerCentre(i), true);
    btRigidBody* ball =
        raw.AddBody(raw.Shape(new btSphereShape(0.5f)), kCentre + Vec3(kCircle, 0.5f, 0));
    float angle = 0;
    // Does by hand what RoundSteer does in the adapter scene, then steps.
    auto step = [&] {
        angle += kSpeed / kCircle * kStep;
        Vec3 v = RoundVelocity(angle, ball->getLinearVelocity().y());
        ball->setLinearVelocity(btVector3(v.x, v.y, v.z));
        // Setting a velocity doesn't wake a sleeping body, so it is woken explicitly.
        ball->activate(true);
        return raw.Step();
    };
    for (int i = 0; i < 50; ++i) step();
    for (auto _ : state) benchmark::DoNotOptimize(step());
    state.counters["step_us"] = benchmark::Counter(
        state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BallOverStaticScene_RawBullet)->Unit(benchmark::kMicrosecond);

void BM_ThousandBodies_Adapter(benchmark::State& state) {
    // The fall uses up its scene, so each iteration needs a new one. Building and destroying it
    // happen with the timer paused, leaving just the 60 steps in the figure.
    for (auto _ : state) {
        state.PauseTiming();
        auto w = AdapterDropScene();
        state.ResumeTiming();
        for (int i = 0; i < kDropSteps; ++i) w->Frame(kStep);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    // One iteration is 60 steps, so the count is multiplied to get the time of a single step.
    state.counters["step_us"] = benchmark::Counter(
        state.iterations() * kDropSteps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThousandBodies_Adapter)->Unit(benchmark::kMillisecond);

void BM_ThousandBodies_RawBullet(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto raw = std::make_unique<RawWorld>();
        // Half sizes again: the same 60 x 1 x 60 floor as the adapter's.
        raw->AddStatic(raw->Shape(new btBoxShape(btVector3(30, 0.5f, 30))), Vec3(5, -0.5f, 5),
                       false);
        btCollisionShape* sphere = raw->Shape(new btSphereShape(0.5f));
        btCollisionShape* box = raw->Shape(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f)));
        for (int i = 0; i < kBodiesPerSide * kBodiesPerSide * kBodiesPerSide; ++i)
            raw->AddBody(i % 2 ? sphere : box, BodyStart(i));
        state.ResumeTiming();
        // The time includes Step's walk over the contacts as well as the simulation.
        for (int i = 0; i < kDropSteps; ++i) benchmark::DoNotOptimize(raw->Step());
        state.PauseTiming();
        raw.reset();
        state.ResumeTiming();
    }
    state.counters["step_us"] = benchmark::Counter(
        state.iterations() * kDropSteps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThousandBodies_RawBullet)->Unit(benchmark::kMillisecond);

}  // namespace
