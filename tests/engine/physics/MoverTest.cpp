/*
 * Tests platforms driven by a Mover and what happens to bodies that ride on them. Platform builds
 * a box with a Mover, the tests advance it by steps of 0.02 s, and positions are compared either
 * with the travel plan or relative to the platform. A ball parented to the platform is carried
 * with it and its Velocity is its own motion on top; an unparented body is moved by friction
 * alone.
 */
#include "PhysicsFixture.h"
#include "engine/physics/Mover.h"

namespace rb::test {
namespace {

class MoverTest : public PhysicsFixture {
  protected:
    SceneObject& Platform(Vec3 at, std::vector<Vec3> points, float speed, float wait = 0) {
        // The box is 0.5 high, so its top lies 0.25 above its centre. A ball of radius 0.5
        // therefore rests at 0.75 above the platform's position, the height used throughout these
        // tests.
        SceneObject& p = Floor("Platform", at, Vec3(4, 0.5f, 4));
        Mover& m = p.AddComponent<Mover>();
        m.points = std::move(points);
        m.speed = speed;
        m.waitTime = wait;
        return p;
    }
};

TEST_F(MoverTest, TravelsBackAndForthAtItsSpeedAndWaitsAtEachEnd) {
    SceneObject& p = Platform(Vec3(0), {Vec3(2, 0, 0)}, 1, 0.5f);
    struct Sample {
        int steps;
        float x;
    };
    // 2 s out, 0.5 s wait, 2 s back, 0.5 s wait, out again.
    int done = 0;
    for (Sample s : {Sample{50, 1}, Sample{100, 2}, Sample{120, 2}, Sample{175, 1}, Sample{225, 0},
                     Sample{250, 0}, Sample{300, 1}}) {
        // Sample steps count from the start, so only the difference is run. Step 175 is 3.5 s: 2 s
        // out, 0.5 s wait, then 1 s back from x = 2, which gives x = 1.
        Steps(s.steps - done);
        done = s.steps;
        EXPECT_NEAR(p.Position().x, s.x, 1e-3f) << "after " << s.steps << " steps";
    }
    // The scene adds no PhysicsBody itself; the body is there because of the Mover, and it must be
    // kinematic so that contacts cannot push the platform off its path.
    EXPECT_TRUE(p.GetComponent<PhysicsBody>()->isKinematic);
}

TEST_F(MoverTest, FollowsMarkersReadOnceAtStart) {
    SceneObject& p = Floor("Platform", Vec3(0), Vec3(1));
    // The markers are children of the platform and travel with it. Rising 3 to A lifts B from (0,
    // 3, 3) to (0, 6, 3), so a Mover that read them again on the way would chase a target that
    // keeps moving off.
    SceneObject& a = world.CreateObject("A", &p);
    a.SetPosition(Vec3(0, 3, 0));
    SceneObject& b = world.CreateObject("B", &p);
    b.SetPosition(Vec3(0, 3, 3));
    Mover& m = p.AddComponent<Mover>();
    m.markers = {Ref<SceneObject>(&a), Ref<SceneObject>(&b)};
    m.speed = 3;
    Steps(50);  // 3 m up to A
    EXPECT_NEAR(glm::length(p.Position() - Vec3(0, 3, 0)), 0, 1e-3f);
    Steps(50);  // 3 m on to B's start position, though B moved along with the platform
    EXPECT_NEAR(glm::length(p.Position() - Vec3(0, 3, 3)), 0, 1e-3f);
}

TEST_F(MoverTest, BallParentedToAMovingPlatformStaysOnItFor5Seconds) {
    // The path is sqrt(12² + 3²) = 12.4 long and 5 s at speed 2 cover 10 of it, so the platform
    // climbs all the time and does not turn round. It ends near x = 9.7.
    SceneObject& p = Platform(Vec3(0), {Vec3(12, 3, 0)}, 2);
    SceneObject& ball = Ball("Ball", Vec3(0, 0.75f, 0));
    ball.SetParent(&p);
    for (int i = 0; i < 250; ++i) {
        Steps(1);
        Vec3 rel = ball.Position() - p.Position();
        ASSERT_NEAR(rel.y, 0.75f, 0.005f) << "step " << i;
        ASSERT_LT(std::abs(rel.x) + std::abs(rel.z), 0.05f) << "step " << i;
    }
    EXPECT_GT(p.Position().x, 9.0f);
    EXPECT_LT(glm::length(Body(ball).Velocity()), 0.05f);  // its own velocity: at rest on it
}

TEST_F(MoverTest, BallOnAPlatformKeepsItsOwnRolling) {
    SceneObject& p = Platform(Vec3(0), {Vec3(20, 0, 0)}, 2);
    SceneObject& ball = Ball("Ball", Vec3(0, 0.75f, -1.5f));
    ball.SetParent(&p);
    Steps(5);
    Vec3 rel0 = ball.Position() - p.Position();
    for (int i = 0; i < 50; ++i) {
        // Setting the speed anew before each step keeps friction from changing it, so 50 steps
        // give 1.44 along z. The vertical part is passed through to leave gravity and contact to
        // the solver.
        Body(ball).SetVelocity(Vec3(0, Body(ball).Velocity().y, 1.44f));
        Steps(1);
    }
    Vec3 rel = ball.Position() - p.Position();
    EXPECT_NEAR(rel.z - rel0.z, 1.44f, 0.05f);
    EXPECT_NEAR(rel.x - rel0.x, 0.0f, 0.05f);
    EXPECT_NEAR(rel.y, 0.75f, 0.03f);
}

TEST_F(MoverTest, CrateOnAPlatformIsCarriedByFrictionAndABallRollsBack) {
    SceneObject& p = Platform(Vec3(0), {Vec3(20, 0, 0)}, 1);
    SceneObject& crate = Floor("Crate", Vec3(0, 0.75f, 1), Vec3(0.5f, 1, 0.5f));
    // With a body added, the box from Floor becomes dynamic. It is not parented, so friction is
    // all that moves it.
    crate.AddComponent<PhysicsBody>();
    // The ball is not parented either. Friction at its lowest point gives it speed v and a surface
    // speed from spin of 2.5 v, as for a solid sphere; slipping ends when v + 2.5 v equals the
    // platform's 1, so v = 2/7 = 0.286.
    SceneObject& ball = Ball("Ball", Vec3(0, 0.75f, -1));
    Steps(50);
    EXPECT_NEAR(p.Position().x, 1, 1e-3f);
    EXPECT_NEAR(crate.Position().x - p.Position().x, 0, 0.1f);  // slips only while catching up
    // A rolling ball picks up 2/7 of the platform's speed: it stays behind, rolling.
    EXPECT_NEAR(Body(ball).Velocity().x, 2.0f / 7.0f, 0.02f);
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

TEST_F(MoverTest, TriggerOnAPlatformsChildRidesAlongAndIgnoresItsPlatform) {
    // A carrying platform: its trigger sits on a child object and hears only the ball.
    SceneObject& p = Platform(Vec3(0), {Vec3(10, 0, 0)}, 2);
    SceneObject& zone = world.CreateObject("Zone", &p);
    zone.SetLocalPosition(Vec3(0, 0.75f, 0));
    auto& box = zone.AddComponent<BoxCollider>();
    box.size = Vec3(4, 1, 4);
    box.isTrigger = true;
    ContactLog& log = Log(zone);
    Steps(100);  // 4 m along
    EXPECT_TRUE(log.log.empty());
    SceneObject& ball = Ball("Ball", p.Position() + Vec3(0, 3, 0));
    float offsetAtAttach = 0;
    // Set only after the empty log was checked. Parenting happens inside the enter event, and from
    // then on the ball must keep the offset it had at that moment.
    log.onEnter = [&](Collider& other) {
        other.Object().SetParent(&p);
        offsetAtAttach =
            other.Object().Position().x - p.Position().x;  // it fell while the platform went on
    };
    Steps(100);
    // A single entry shows that the change of parent does not make the zone report a leave or a
    // second enter.
    EXPECT_EQ(log.log, (std::vector<std::string>{"enter:Ball"}));
    EXPECT_EQ(ball.Parent(), &p);
    EXPECT_NEAR(ball.Position().x - p.Position().x, offsetAtAttach, 0.05f);
    EXPECT_NEAR(ball.Position().y - p.Position().y, 0.75f, 0.01f);
}

}  // namespace
}  // namespace rb::test
