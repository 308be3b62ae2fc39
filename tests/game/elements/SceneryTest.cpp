// Laser beams, spinning scenery, scrolling textures and mesh combining.
#include "ElementsFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshHolder.h"
#include "engine/render/MeshRenderer.h"

namespace elementstest {
namespace {

using SceneryTest = ElementsFixture;

// Each test places one piece of scenery, steps frames and reads what would be drawn: line end
// points, rotations, a texture offset or merged mesh data. Expected values are worked out from the
// world's clock or the parts' own geometry. Pausing is done by setting the time scale to 0, which
// keeps the frames coming while game time stands still.
TEST_F(SceneryTest, ALaserEndsFiveThousandUnitsOutOverEmptySpaceAndAtTheBallWhenBlocked) {
    Level l = StartLevel();
    SceneObject& emitter = Staged("Emitter", {-5, 0.25f, 10});
    emitter.SetRotation(rb::QuatFromEuler({0, 90, 0}));  // looking along +x
    auto& line = emitter.AddComponent<rb::LineRenderer>();
    auto& laser = emitter.AddComponent<Laser>();
    Place(emitter);
    world.Frame(kStep);
    EXPECT_EQ(laser.lr.Get(), &line);
    ExpectNear(line.WorldPoint(0), {-5, 0.25f, 10});
    // The beam starts at x = -5 and is 5000 long, so it ends at 4995. The wider tolerance allows
    // for float rounding at that size.
    ExpectNear(line.WorldPoint(1), {4995, 0.25f, 10}, 0.01f);
    TeleportAndStep(*l.balls[0], {0, 0.25f, 10});
    ExpectNear(line.WorldPoint(1), {-0.25f, 0.25f, 10}, 0.01f);  // its surface, that frame
    rb::Teleport(*l.balls[0], kStart);
    world.Frame(kStep);
    world.Frame(kStep);
    ExpectNear(line.WorldPoint(1), {4995, 0.25f, 10}, 0.01f);
}

TEST_F(SceneryTest, SpinnersTurnOnGameTimeAboutTheirOwnAxesAndAStoppedWheelStaysPut) {
    StartLevel();
    // The tilt makes an object's own axes differ from the world's. A spin about the world's y axis
    // would give another result than the products below, which apply the turn on the right and so
    // about the object's own axis.
    const rb::Quat tilt = rb::QuatFromEuler({90, 0, 0});
    SceneObject& bar = Staged("Bar", {0, 1, -8});
    bar.SetRotation(tilt);
    bar.AddComponent<Rotator>().speed = 90;
    SceneObject& wheel = Staged("Wheel", {3, 1, -8});
    wheel.SetRotation(tilt);
    auto& spin = wheel.AddComponent<WheelController>();
    spin.rotateDirection = {0, 0, 1};
    spin.rotateSpeed = 45;
    Place(bar);
    Place(wheel);
    Seconds(1.0);
    EXPECT_LT(rb::AngleBetween(bar.Rotation(), tilt * rb::QuatFromEuler({0, 90, 0})), 0.05f);
    EXPECT_LT(rb::AngleBetween(wheel.Rotation(), tilt), 1e-3f) << "isRotating false";
    // The wheel must gain 45 degrees from now on. Had the stopped second been counted, it would
    // stand at 90.
    spin.isRotating = true;
    Seconds(1.0);
    EXPECT_LT(rb::AngleBetween(wheel.Rotation(), tilt * rb::QuatFromEuler({0, 0, 45})), 0.05f)
        << "resumes from where it stood";
    rb::Quat held = bar.Rotation();
    world.SetTimeScale(0);
    Seconds(0.5);
    EXPECT_LT(rb::AngleBetween(bar.Rotation(), held), 1e-4f) << "a pause stops the spin";
}

TEST_F(SceneryTest, TheScrollOffsetIsScaledTimeSinceStartTimesTheSpeedNotASum) {
    StartLevel();
    SceneObject& strip = Staged("Strip", {0, 0.05f, -4});
    strip.AddComponent<rb::MeshHolder>().SetPrimitive("box");
    auto& look = strip.AddComponent<rb::MeshRenderer>();
    auto& mover = strip.AddComponent<MaterialMover>();
    EXPECT_FLOAT_EQ(mover.scrollSpeed, 0.5f);
    mover.scrollSpeed = 2;
    Place(strip);
    Seconds(0.5);
    EXPECT_EQ(mover.rend.Get(), &look);
    // The offset is compared with the world's time and not with the age of the strip, as it comes
    // from the clock directly: at time t it is 2t.
    double t = world.GetTime().time;
    EXPECT_NEAR(look.GetMaterial().textureOffset.y, t * 2, 1e-4);
    EXPECT_EQ(look.GetMaterial().textureOffset.x, 0);
    world.SetTimeScale(0);
    Seconds(0.5);
    EXPECT_NEAR(look.GetMaterial().textureOffset.y, t * 2, 1e-4) << "still in a pause";
}

TEST_F(SceneryTest, CombiningSwitchesTheHoldersOffAndDrawsTheirGeometryInWorldPlaces) {
    StartLevel();
    SceneObject& group = Staged("Rocks", {0, 0, 0});
    group.AddComponent<rb::MeshHolder>().SetPrimitive("box");
    group.AddComponent<rb::MeshRenderer>();
    group.AddComponent<CombineMeshes>();
    SceneObject& a = Staged("A", {6, 0.5f, 6}, &group);
    a.AddComponent<rb::MeshHolder>().SetPrimitive("box");
    SceneObject& pebble = Staged("Pebble", {6, 1.5f, 6}, &a);
    pebble.AddComponent<rb::MeshHolder>().SetPrimitive("sphere");
    pebble.AddComponent<rb::BoxCollider>();
    SceneObject& bare = Staged("Bare", {-6, 0.5f, 6}, &group);  // no mesh: left alone
    // Its torus would add vertices to the total if inactive holders were merged too.
    SceneObject& hidden = Staged("Hidden", {-6, 0.5f, -6}, &group);
    hidden.AddComponent<rb::MeshHolder>().SetPrimitive("torus");
    hidden.SetActive(false);
    // Counted before the group goes live, because combining replaces the group's own mesh and the
    // originals could no longer be read from it.
    size_t expected = 0;
    uint32_t coarseTriangles = 0, farTriangles = 0;
    for (SceneObject* part : {&group, &a, &pebble}) {
        const auto& mesh = part->GetComponent<rb::MeshHolder>()->GetRenderMesh();
        expected += mesh->Data().positions.size();
        coarseTriangles += mesh->Coarse().TriangleCount();
        farTriangles += mesh->Far().TriangleCount();
    }
    Place(group);
    world.Frame(kStep);
    EXPECT_TRUE(group.SelfActive());
    EXPECT_FALSE(a.SelfActive());
    EXPECT_FALSE(pebble.SelfActive());
    EXPECT_TRUE(bare.SelfActive());
    EXPECT_FALSE(hidden.SelfActive());
    const rb::MeshData& combined = group.GetComponent<rb::MeshHolder>()->Mesh();
    EXPECT_EQ(combined.positions.size(), expected) << "the inactive holder is not taken";
    float top = 0;
    for (Vec3 p : combined.positions) top = std::max(top, p.y);
    // The pebble's centre is at y = 1.5 and its radius is 0.5. Vertices left in the pebble's own
    // coordinates would reach only 0.5.
    EXPECT_NEAR(top, 2.0f, 1e-3f) << "the pebble's top, in world coordinates";
    // With the pebble's collider still present the ray would stop near y = 2. Box A has no
    // collider, so the next thing below is the floor at 0.
    auto hit = world.Get<rb::PhysicsWorld>()->Raycast({6, 5, 6}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0, 1e-3f) << "the pebble's collider went with its object";
    const rb::RenderMesh& drawn = *group.GetComponent<rb::MeshHolder>()->GetRenderMesh();
    EXPECT_EQ(drawn.Coarse().TriangleCount(), coarseTriangles)
        << "the cheapest level draws the parts' coarse versions, merged the same way";
    EXPECT_EQ(drawn.Far().TriangleCount(), farTriangles) << "and their far ones where it is small";
}

TEST_F(SceneryTest, PartsWithoutCoarseVersionsMergeIntoOneMeshWithoutOne) {
    SceneObject& group = Staged("Crates", {0, 0, 0});
    // The group's own holder has no primitive, so only the two crates supply geometry.
    group.AddComponent<rb::MeshHolder>();
    group.AddComponent<rb::MeshRenderer>();
    group.AddComponent<CombineMeshes>();
    for (float x : {-3.0f, 3.0f})
        Staged("Crate", {x, 0.5f, 6}, &group).AddComponent<rb::MeshHolder>().SetPrimitive("box");
    Place(group);
    world.Frame(kStep);
    const rb::RenderMesh& drawn = *group.GetComponent<rb::MeshHolder>()->GetRenderMesh();
    // Two boxes of 12 triangles each.
    EXPECT_EQ(drawn.TriangleCount(), 24u);
    // Addresses are compared: the coarse version has to be the very same mesh object, not an equal
    // copy.
    EXPECT_EQ(&drawn.Coarse(), &drawn) << "nothing is kept twice when no part is coarser";
}

}  // namespace
}  // namespace elementstest
