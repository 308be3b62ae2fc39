/*
 * Checks how an object's position follows its parent, and how angles and object paths convert both
 * ways. Each test builds its own World, so no objects or names carry over.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace rb {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, ChildrenFollowParentsAndReparentingKeepsWorldPlacement) {
    World world;
    SceneObject& parent = world.CreateObject("p");
    SceneObject& child = world.CreateObject("c", &parent);
    parent.SetPosition(Vec3(10, 0, 0));
    parent.SetRotation(QuatFromEuler(Vec3(0, 90, 0)));
    child.SetLocalPosition(Vec3(0, 0, 1));
    ExpectNear(child.Position(), Vec3(11, 0, 0));  // +z turned by yaw 90 is +x
    uint64_t version = child.TransformVersion();
    // Only the parent moves here, yet the child's version has to change as well, because its world
    // position depends on the parent.
    parent.SetPosition(Vec3(0, 5, 0));
    EXPECT_NE(child.TransformVersion(), version);
    ExpectNear(child.Position(), Vec3(1, 5, 0));
    // Both calls must rewrite the local position: it takes the world value when detached and
    // returns to (0, 0, 1) when attached again.
    child.SetParent(nullptr);
    ExpectNear(child.Position(), Vec3(1, 5, 0));
    child.SetParent(&parent);
    ExpectNear(child.Position(), Vec3(1, 5, 0));
    ExpectNear(child.LocalPosition(), Vec3(0, 0, 1));
}

TEST(TransformTest, EulerRoundTripAndPaths) {
    // Yaw 200 must come back as 200, not as the equal angle -160.
    Vec3 e = EulerFromQuat(QuatFromEuler(Vec3(10, 200, 30)));
    ExpectNear(e, Vec3(10, 200, 30));
    World world;
    SceneObject& a = world.CreateObject("HUD");
    SceneObject& b = world.CreateObject("Pause", &a);
    EXPECT_EQ(b.Path(), "HUD/Pause");
    EXPECT_EQ(world.FindPath("HUD/Pause"), &b);
    EXPECT_EQ(a.FindChild("Pause"), &b);
    EXPECT_EQ(world.FindPath("HUD/Nothing"), nullptr);
}

}  // namespace
}  // namespace rb
