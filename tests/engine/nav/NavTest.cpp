/*
 * Checks that agents find and walk paths over a navmesh built from the box colliders in a world. A
 * test places boxes and agents, calls Build, sets a destination and runs frames; the planned
 * corners can be read before the first frame. Walkable boxes give the ground, and other boxes
 * without a moving body block it. Build takes the scene as it stands, so a change to the boxes
 * needs another Build.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/RegisterNav.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RegisterPhysics.h"

namespace rb::test {
namespace {

constexpr double kFrame = 1.0 / 60;

class NavTest : public ::testing::Test {
  protected:
    NavTest() {
        RegisterPhysicsComponents();
        RegisterNavComponents();
        // The module goes into the world before it is looked up. The pointer kept in nav does not
        // own it.
        world.AddModule(std::make_unique<NavWorld>());
        nav = world.Get<NavWorld>();
    }
    SceneObject& Box(const std::string& name, Vec3 center, Vec3 size, bool walkable) {
        SceneObject& obj = world.CreateObject(name);
        obj.SetPosition(center);
        auto& box = obj.AddComponent<BoxCollider>();
        box.size = size;
        box.walkable = walkable;
        return obj;
    }
    /** A 20 m square floor with its top at y = 0 and a wall across x = 0 from z = -6 to 6. */
    void Course() {
        Box("Floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20), true);
        // Kept so that WalkUntilArrived can check against the wall and a test can remove it.
        wall = &Box("Wall", Vec3(0, 1, 0), Vec3(1, 2, 12), false);
    }
    NavAgent& Agent(Vec3 at) {
        SceneObject& obj = world.CreateObject("Agent");
        obj.SetPosition(at);
        return obj.AddComponent<NavAgent>();
    }
    /** Runs frames until the agent has arrived or seconds have passed; checks it keeps off the
     * wall. */
    void WalkUntilArrived(NavAgent& agent, float seconds) {
        for (int i = 0; i < seconds / kFrame; ++i) {
            world.Frame(kFrame);
            Vec3 p = agent.Object().Position();
            if (wall) {
                // The wall reaches 0.5 m in x and 6 m in z from the origin; 0.4 m is the clearance
                // demanded from the agent's centre. A failed ASSERT leaves this helper but not the
                // calling test.
                ASSERT_FALSE(std::abs(p.x) < 0.5f + 0.4f && std::abs(p.z) < 6 + 0.4f)
                    << "walked into the wall at " << p.x << ", " << p.z;
            }
            // At least two frames run before arrival is accepted. Running out of time is not
            // reported here, so callers check the final position themselves.
            if (agent.RemainingDistance() < 1e-3f && i > 0) return;
        }
    }
    // Distance on the ground plane; height is left out so that a small offset from the floor does
    // not count.
    static float Flat(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

    World world;
    NavWorld* nav = nullptr;
    SceneObject* wall = nullptr;
};

TEST_F(NavTest, AgentReachesADestinationBehindAnObstacle) {
    Course();
    NavAgent& agent = Agent(Vec3(-5, 0, 0));
    ASSERT_TRUE(nav->Build(world));
    ASSERT_TRUE(agent.SetDestination(Vec3(5, 0, 0)));
    bool detour = false;
    // The wall ends at z = 6 and z = -6, so a path round it needs a corner beyond one of these.
    for (const Vec3& c : agent.Corners()) detour = detour || std::abs(c.z) > 6;
    EXPECT_TRUE(detour) << "the path must go round the wall";
    WalkUntilArrived(agent, 15);
    EXPECT_LT(Flat(agent.Object().Position(), Vec3(5, 0, 0)), 0.05f);
    EXPECT_NEAR(agent.Object().Position().y, 0.0f, 0.2f);
}

TEST_F(NavTest, NewDestinationReroutesTheAgent) {
    Course();
    NavAgent& agent = Agent(Vec3(-5, 0, 0));
    nav->Build(world);
    ASSERT_TRUE(agent.SetDestination(Vec3(5, 0, 0)));
    for (int i = 0; i < 60; ++i) world.Frame(kFrame);
    // Compares the squared speed, so this asks for more than 1 m/s: the agent must be well under
    // way when it is sent elsewhere.
    ASSERT_GT(agent.Velocity().z * agent.Velocity().z + agent.Velocity().x * agent.Velocity().x,
              1.0f);
    ASSERT_TRUE(agent.SetDestination(Vec3(-5, 0, 8)));
    // The corners belong to the new path as soon as SetDestination returns, before any frame has
    // run.
    EXPECT_LT(Flat(agent.Corners().back(), Vec3(-5, 0, 8)), 0.05f);
    WalkUntilArrived(agent, 15);
    EXPECT_LT(Flat(agent.Object().Position(), Vec3(-5, 0, 8)), 0.05f);
}

TEST_F(NavTest, SettingTheSameDestinationEveryFrameKeepsWalking) {
    Course();
    NavAgent& a = Agent(Vec3(-5, 0, -3));
    NavAgent& b = Agent(Vec3(-5, 0, -3));
    nav->Build(world);
    a.SetDestination(Vec3(-5, 0, 3));
    for (int i = 0; i < 90; ++i) {
        // b gets its destination again each frame, a just once. If repeating it restarted the
        // movement, b would fall behind over these 1.5 s.
        b.SetDestination(Vec3(-5, 0, 3));
        world.Frame(kFrame);
    }
    EXPECT_NEAR(glm::length(a.Object().Position() - b.Object().Position()), 0.0f, 1e-4f);
}

TEST_F(NavTest, AgentSpeedsUpAtItsAccelerationAndStopsShortByTheStoppingDistance) {
    Course();
    NavAgent& agent = Agent(Vec3(-8, 0, -8));
    agent.speed = 3;
    agent.acceleration = 4;
    agent.stoppingDistance = 1;
    nav->Build(world);
    ASSERT_TRUE(agent.SetDestination(Vec3(-8, 0, 2)));
    for (int i = 0; i < 15; ++i) world.Frame(kFrame);
    // 15 frames are 0.25 s, which at 4 m/s² gives 1 m/s. The top speed of 3 would take 0.75 s, so
    // the agent is still speeding up.
    EXPECT_NEAR(glm::length(agent.Velocity()), 4 * 0.25f, 0.1f);
    WalkUntilArrived(agent, 10);
    // The way is 10 m long, and the agent halts about 9 m along it.
    EXPECT_NEAR(Flat(agent.Object().Position(), Vec3(-8, 0, 2)), 1.0f, 0.05f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.5f);
}

TEST_F(NavTest, RebuiltNavmeshIsWalkedAgain) {
    Course();
    NavAgent& agent = Agent(Vec3(-5, 0, 0));
    nav->Build(world);
    agent.SetDestination(Vec3(5, 0, 0));
    wall->SetActive(false);
    // Also switches off the wall check in WalkUntilArrived, since the agent now crosses that
    // place.
    wall = nullptr;
    nav->Build(world);
    // The destination is not set again: one frame after the rebuild the agent must have a path on
    // the new mesh by itself.
    world.Frame(kFrame);
    EXPECT_EQ(agent.Corners().size(), 2u);  // straight through where the wall was
    WalkUntilArrived(agent, 10);
    EXPECT_LT(Flat(agent.Object().Position(), Vec3(5, 0, 0)), 0.05f);
}

TEST_F(NavTest, UnplannablePathsAreRefused) {
    // A floor and a separate island: the island is unreachable, far points are off the mesh.
    Box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10), true);
    Box("Island", Vec3(20, -0.5f, 0), Vec3(4, 1, 4), true);
    Box("Body", Vec3(0, 0.5f, 3), Vec3(1), false)
        .AddComponent<PhysicsBody>();  // moving: no obstacle
    NavAgent& agent = Agent(Vec3(0, 0, 0));
    ASSERT_TRUE(nav->Build(world));
    EXPECT_FALSE(agent.SetDestination(Vec3(100, 0, 100)));
    ASSERT_TRUE(agent.SetDestination(Vec3(20, 0, 0)));  // the nearest reachable point instead
    // The floor ends at x = 5 and the mesh keeps the agent's radius away from the edge, so the
    // path stops near 5 minus the radius.
    EXPECT_NEAR(agent.Corners().back().x, 5 - agent.radius, 0.3f);
    ASSERT_TRUE(agent.SetDestination(Vec3(0, 0, 4)));
    // The body at z = 3 stands right between the agent and z = 4. Two corners, start and end, mean
    // that the path ignores it.
    EXPECT_EQ(agent.Corners().size(), 2u);
}

TEST_F(NavTest, NothingWalkableMeansNoNavmesh) {
    Box("Wall", Vec3(0), Vec3(1), false);
    NavAgent& agent = Agent(Vec3(0, 0, 0));
    // The one box is not walkable, so there is no ground to build from. Build reports this, and
    // destinations are then refused.
    EXPECT_FALSE(nav->Build(world));
    EXPECT_FALSE(nav->IsBuilt());
    EXPECT_FALSE(agent.SetDestination(Vec3(1, 0, 1)));
    World bare;
    SceneObject& obj = bare.CreateObject("Agent");
    EXPECT_FALSE(obj.AddComponent<NavAgent>().SetDestination(Vec3(1, 0, 1)));  // no NavWorld at all
}

}  // namespace
}  // namespace rb::test
