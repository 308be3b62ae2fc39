// Mesh colliders and the meshes of their objects, joined by the hook that the engine's
// registration installs (physics and rendering do not include each other).
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/EngineRegistration.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/Primitives.h"

namespace rb {
namespace {

constexpr float kNothing = -100;

class MeshSourceTest : public ::testing::Test {
  protected:
    MeshSourceTest() {
        RegisterEngineComponents();
        world.AddModule(std::make_unique<PhysicsWorld>());
        physics = world.Get<PhysicsWorld>();
        ground = &world.CreateObject("Ground");
    }
    /** After a step, the height where a ray down through the origin meets something. */
    float HitHeight() {
        world.Frame(Time::kPhysicsStep);
        auto hit = physics->Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0));
        return hit ? hit->point.y : kNothing;
    }
    MeshHolder& Holder(const char* primitive) {
        auto& holder = ground->AddComponent<MeshHolder>();
        holder.SetPrimitive(primitive);
        return holder;
    }
    World world;
    PhysicsWorld* physics = nullptr;
    SceneObject* ground = nullptr;
};

TEST_F(MeshSourceTest, AMeshColliderWithoutAMeshTakesItsObjectsMesh) {
    auto& collider = ground->AddComponent<MeshCollider>();
    EXPECT_EQ(HitHeight(), kNothing);  // no mesh anywhere: nothing to hit
    Holder("box");                     // the unit box: its top at 0.5
    EXPECT_FLOAT_EQ(HitHeight(), 0.5f);
    EXPECT_FALSE(collider.Mesh());  // taken, not copied into the collider
}

TEST_F(MeshSourceTest, AMeshColliderFollowsAChangeOfItsObjectsMesh) {
    MeshHolder& holder = Holder("box");
    ground->AddComponent<MeshCollider>();
    EXPECT_FLOAT_EQ(HitHeight(), 0.5f);
    holder.SetPrimitive("plane");
    EXPECT_FLOAT_EQ(HitHeight(), 0.0f);
    holder.SetMesh(MakeBox(Vec3(2)));
    EXPECT_FLOAT_EQ(HitHeight(), 1.0f);
}

TEST_F(MeshSourceTest, AnExplicitMeshWinsOverItsObjectsMesh) {
    MeshHolder& holder = Holder("box");
    ground->AddComponent<MeshCollider>().SetMesh(
        std::make_shared<const MeshData>(MakeBox(Vec3(3))));
    EXPECT_FLOAT_EQ(HitHeight(), 1.5f);
    holder.SetPrimitive("plane");
    EXPECT_FLOAT_EQ(HitHeight(), 1.5f);
}

}  // namespace
}  // namespace rb
