/*
 * Tests raycasts and sphere overlaps against small scenes of boxes, balls, capsules and meshes.
 * Most scenes are queried without running a step, so the queries themselves have to take in
 * objects that were just created, moved or switched off. Expected distances follow from the
 * geometry: a unit cube centred at x = 5 is hit at 4.5. The last test covers collider fields that
 * are edited in place, which need Refresh or a few steps to take effect.
 */
#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

namespace rb::test {
namespace {

class QueryTest : public PhysicsFixture {
  protected:
    SceneObject& Cube(const std::string& name, Vec3 center, float size = 1) {
        return Floor(name, center, Vec3(size));
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (auto* c : colliders) names.push_back(c->Object().Name());
        // Sorting makes the comparison independent of the order in which the query returns its
        // hits.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(QueryTest, RaycastReturnsTheClosestHit) {
    // The farther cube is created first, so returning the first one found instead of the closest
    // would fail.
    Cube("Far", Vec3(10, 0, 0));
    SceneObject& nearCube = Cube("Near", Vec3(5, 0, 0));
    auto hit = physics->Raycast(Vec3(0), Vec3(2, 0, 0));  // direction need not be unit length
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), &nearCube);
    // The direction has length 2, yet the distance comes back in world units, 5 - 0.5 = 4.5, and
    // not as a multiple of the direction. The range limits below, 4.0 and 4.6, sit on either side
    // of it.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(physics->Raycast(Vec3(0), Vec3(1, 0, 0), 4.0f));  // too short
    EXPECT_FALSE(physics->Raycast(Vec3(0), Vec3(-1, 0, 0)));       // nothing that way
    EXPECT_FALSE(physics->Raycast(Vec3(0), Vec3(0)));              // no direction
    EXPECT_TRUE(physics->Raycast(Vec3(0), Vec3(1, 0, 0), 4.6f));
}

// Three objects stand in line at x = 2, 4 and 6, and each cast lets a different one be the first
// that counts: the wall by default, the zone once triggers are included, the hidden cube with the
// full mask.
TEST_F(QueryTest, RaycastSkipsTheReservedLayerAndTriggersUnlessAsked) {
    SceneObject& hidden = Cube("Hidden", Vec3(2, 0, 0));
    hidden.SetLayer(Layers::kIgnoreRaycast);
    TriggerBox("Zone", Vec3(4, 0, 0), Vec3(1));
    SceneObject& wall = Cube("Wall", Vec3(6, 0, 0));
    wall.SetLayer(9);
    auto hit = physics->Raycast(Vec3(0), Vec3(1, 0, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "Wall");
    hit = physics->Raycast(Vec3(0), Vec3(1, 0, 0), PhysicsWorld::kInfinity, Layers::kRaycastMask,
                           true);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "Zone");
    hit = physics->Raycast(Vec3(0), Vec3(1, 0, 0), PhysicsWorld::kInfinity, Layers::kAllMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "Hidden");
    // Nothing is left for this mask: the hidden cube and the wall are on other layers, and the
    // zone is a trigger, which this call does not ask for.
    EXPECT_FALSE(physics->Raycast(Vec3(0), Vec3(1, 0, 0), PhysicsWorld::kInfinity,
                                  Layers::Bit(Layers::kDefault)));
}

TEST_F(QueryTest, RaycastFromInsideAColliderSeesWhatIsBeyond) {
    // The ray starts at the centre of this cube, which must not be reported as a hit at distance
    // 0.
    Cube("Emitter", Vec3(0), 1);
    Cube("Target", Vec3(5, 0, 0));
    auto hit = physics->Raycast(Vec3(0), Vec3(1, 0, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "Target");
}

TEST_F(QueryTest, RaycastSeesWhatWasCreatedOrMovedSinceTheLastStep) {
    SceneObject& cube = Cube("Cube", Vec3(5, 0, 0));
    ASSERT_TRUE(physics->Raycast(Vec3(0), Vec3(1, 0, 0)));
    // No step runs between the move and the next cast, so a query that relied on the last step's
    // positions would still find the cube at x = 5.
    cube.SetPosition(Vec3(0, 0, 5));
    EXPECT_FALSE(physics->Raycast(Vec3(0), Vec3(1, 0, 0)));
    auto hit = physics->Raycast(Vec3(0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    cube.SetActive(false);
    EXPECT_FALSE(physics->Raycast(Vec3(0), Vec3(0, 0, 1)));
}

TEST_F(QueryTest, RaycastHitsEachKindOfCollider) {
    SceneObject& ball = Ball("Ball", Vec3(0, 0, 3), 0.5f);
    Body(ball).useGravity = false;
    SceneObject& pill = world.CreateObject("Pill");
    pill.SetPosition(Vec3(0, 0, -3));
    pill.AddComponent<CapsuleCollider>().direction = 2;  // along z: tip at z = -2
    SceneObject& ramp = world.CreateObject("Ramp");
    ramp.SetPosition(Vec3(0, -2, 0));
    auto mesh = std::make_shared<MeshData>();
    mesh->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // Both triangles are wound so that their normals point up, towards the ray from above. The ray
    // meets the quad at its centre, exactly on the diagonal that the two triangles share.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    ramp.AddComponent<MeshCollider>().SetMesh(mesh);
    struct Case {
        Vec3 dir;
        const char* name;
        float distance;
    };
    for (const Case& c : {Case{{0, 0, 1}, "Ball", 2.5f}, Case{{0, 0, -1}, "Pill", 2.0f},
                          Case{{0, -1, 0}, "Ramp", 2.0f}}) {
        auto hit = physics->Raycast(Vec3(0), c.dir);
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->collider->Object().Name(), c.name);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.name;
    }
}

TEST_F(QueryTest, OverlapSphereReturnsWhatItTouchesAndNothingElse) {
    Cube("Touching", Vec3(1.4f, 0, 0));  // near face at 0.9, inside the radius 1
    // Its near face is at z = 0.7, inside the radius. Unlike a default raycast, the overlap also
    // returns triggers.
    TriggerBox("Zone", Vec3(0, 0, 1.2f), Vec3(1));
    SceneObject& corner = Cube("Corner", Vec3(1.2f, 1.2f, 0));  // bounds overlap, the box does not
    // Turned by 45 degrees, the cube shows a flat face to the origin: the centre is 1.70 away,
    // less the half size 0.5 leaves 1.20, beyond the radius 1. Its bounds begin at about 0.49 in x
    // and y.
    corner.SetRotation(QuatFromEuler(Vec3(0, 0, 45)));
    Cube("Away", Vec3(5, 0, 0));
    SceneObject& off = Cube("Off", Vec3(-1, 0, 0));
    off.SetActive(false);
    SceneObject& ball = Ball("Ball", Vec3(0, -1, 0), 0.3f);
    Body(ball).useGravity = false;
    EXPECT_EQ(Names(physics->OverlapSphere(Vec3(0), 1.0f)),
              (std::vector<std::string>{"Ball", "Touching", "Zone"}));
    // No object here was given a layer, so they are all on the default one and a mask without it
    // finds nothing.
    EXPECT_EQ(Names(physics->OverlapSphere(Vec3(0), 1.0f, ~Layers::Bit(Layers::kDefault))),
              std::vector<std::string>{});
    EXPECT_EQ(Names(physics->OverlapSphere(Vec3(0, 5, 0), 1.0f)), std::vector<std::string>{});
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

TEST_F(QueryTest, EditedStaticColliderFieldsApplyAtRefreshOrWithinAFewSteps) {
    SceneObject& cube = Cube("Cube", Vec3(5, 0, 0));
    // The fillers lie 10 below the ray and cannot be hit. They make the edited cube one among some
    // 200 static colliders when its change has to be noticed.
    for (int i = 0; i < 200; ++i) Cube("Filler" + std::to_string(i), Vec3(i, -10, 0));
    Steps(1);
    auto& box = *cube.GetComponent<BoxCollider>();
    box.size = Vec3(3);
    // Refresh applies the new size at once: the near face moves to 5 - 1.5 = 3.5. The second edit
    // goes without it and must show within 8 steps, at 5 - 2.5 = 2.5.
    physics->Refresh(box);
    EXPECT_NEAR(physics->Raycast(Vec3(0), Vec3(1, 0, 0))->distance, 3.5f, 1e-3f);
    box.size = Vec3(5);
    Steps(8);
    EXPECT_NEAR(physics->Raycast(Vec3(0), Vec3(1, 0, 0))->distance, 2.5f, 1e-3f);
}

}  // namespace
}  // namespace rb::test
