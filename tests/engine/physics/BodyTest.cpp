/*
 * Checks how physics bodies move, by running a counted number of fixed steps of 0.02 s and
 * comparing the result with values worked out by hand. Balls and floors come from the base
 * fixture, and the tests change a body's settings, velocity or forces between steps. Forces wait
 * for the next step, while a velocity that is set can be overwritten again before each step by a
 * steering component. Contacts are less exact than free flight, so tests on the floor let the ball
 * settle first and allow wider margins.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace rb::test {
namespace {

/** Writes the horizontal velocity every physics step and keeps the vertical one. */
class SteerEachStep : public Component {
  public:
    Vec3 horizontal{0, 0, 0};
    void OnPhysicsStep() override {
        // Needs a PhysicsBody on the same object; the result is used without a check.
        PhysicsBody& b = *GetComponent<PhysicsBody>();
        // Passing the current y back lets gravity build up from step to step. Writing 0 there
        // would hold back the fall.
        b.SetVelocity(Vec3(horizontal.x, b.Velocity().y, horizontal.z));
    }
};

class BodyTest : public PhysicsFixture {
  protected:
    BodyTest() { Registry::Global().Register<SteerEachStep>("SteerEachStep"); }
    /** A floor whose top is y = 0. */
    SceneObject& Ground() { return Floor("Ground", Vec3(0, -0.5f, 0), Vec3(100, 1, 100)); }
};

TEST_F(BodyTest, SphereFallsAndRestsOnTheFloor) {
    Ground();
    SceneObject& ball = Ball("Ball", Vec3(0, 3, 0));
    Steps(25);
    // 25 steps are 0.5 s, in which a free fall covers about 1.23 m. The factor 0.9 allows for some
    // loss, so the ball must be below about 1.9.
    EXPECT_LT(ball.Position().y, 3.0f - 0.5f * 9.81f * 0.25f * 0.9f);  // fell freely at first
    Steps(150);
    // At rest the centre lies one radius, 0.5, above the floor.
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(Body(ball).Velocity()), 0.01f);
    EXPECT_NEAR(ball.Position().x, 0.0f, 1e-3f);
}

TEST_F(BodyTest, SettingVelocityEveryStepGivesThatSpeedWhileGravityActsOnY) {
    SceneObject& ball = Ball("Ball", Vec3(0, 50, 0));
    ball.AddComponent<SteerEachStep>().horizontal = Vec3(72 * 0.02f, 0, 0);
    const float dt = Time::kPhysicsStep;
    float lastX = ball.Position().x;
    float lastVy = 0;
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        Vec3 v = Body(ball).Velocity();
        EXPECT_FLOAT_EQ(v.x, 1.44f);
        EXPECT_FLOAT_EQ(v.z, 0.0f);
        // Gravity takes about 0.196 m/s off in each step, although the steering component writes
        // the velocity every time.
        EXPECT_NEAR(v.y, lastVy - 9.81f * dt, 1e-4f);
        EXPECT_NEAR(ball.Position().x - lastX, 1.44f * dt, 1e-5f);
        lastVy = v.y;
        lastX = ball.Position().x;
    }
}

TEST_F(BodyTest, SteeredBallRollsAtTheSetSpeedOnTheFloor) {
    Ground();
    SceneObject& ball = Ball("Ball", Vec3(0, 0.5f, 0));
    auto& steer = ball.AddComponent<SteerEachStep>();
    Steps(10);
    steer.horizontal = Vec3(0, 0, 1.44f);
    Steps(10);
    // Measured after ten steps of steering, so that the start of the roll does not count. The next
    // 50 steps are one second at 1.44 m/s.
    float z0 = ball.Position().z;
    Steps(50);
    EXPECT_NEAR(ball.Position().z - z0, 1.44f * 1.0f, 0.01f);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.01f);
    // Untouched stick: only the leftover spin creeps it on by friction for a few steps.
    steer.horizontal = Vec3(0);
    float stopAt = ball.Position().z;
    Steps(10);
    EXPECT_LT(glm::length(Body(ball).Velocity()), 0.01f);
    EXPECT_LT(ball.Position().z - stopAt, 0.03f);
}

// One way of pushing a body of a given mass, with the change of speed that a single step should
// make of it.
struct ForceCase {
    ForceMode mode;
    float mass;
    float expectedDeltaV;  // for a push of 10 along x
};

class ForceModeTest : public BodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, OneStepChangesVelocityByTheModesAmount) {
    const ForceCase& c = GetParam();
    SceneObject& ball = Ball("Ball", Vec3(0, 10, 0));
    PhysicsBody& b = Body(ball);
    b.mass = c.mass;
    // Gravity and spin damping are switched off so that the push alone changes the motion.
    b.useGravity = false;
    b.angularDrag = 0;
    Steps(1);
    b.AddForce(Vec3(10, 0, 0), c.mode);
    EXPECT_FLOAT_EQ(b.Velocity().x, 0.0f);  // applied by the step, not at once
    Steps(1);
    EXPECT_NEAR(b.Velocity().x, c.expectedDeltaV, 1e-5f);
    Steps(1);
    EXPECT_NEAR(b.Velocity().x, c.expectedDeltaV, 1e-5f);  // once, not every step
    b.AddForce(Vec3(10, 0, 0), c.mode);
    b.AddForce(Vec3(10, 0, 0), c.mode);
    Steps(1);
    // The first push gave one share and the two made before this step give two more, hence three.
    EXPECT_NEAR(b.Velocity().x, 3 * c.expectedDeltaV, 1e-4f);  // pushes between steps sum up
}

// Force counts time and mass: 10 * 0.02 / 2 is 0.1, and with mass 0.5 it is 0.4. Acceleration
// leaves mass out and gives 0.2, Impulse leaves time out and gives 5, VelocityChange leaves both
// out and gives 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 2, 10 * 0.02f / 2},
                                           ForceCase{ForceMode::Force, 0.5f, 10 * 0.02f / 0.5f},
                                           ForceCase{ForceMode::Acceleration, 2, 10 * 0.02f},
                                           ForceCase{ForceMode::Impulse, 2, 10 / 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 2, 10}));

TEST_F(BodyTest, DragScalesVelocityByOneOverOnePlusDragDtEachStep) {
    SceneObject& ball = Ball("Ball", Vec3(0, 10, 0));
    PhysicsBody& b = Body(ball);
    b.useGravity = false;
    b.drag = 50;
    b.SetVelocity(Vec3(6, 0, 0));
    Steps(1);
    // The divisor is 1 + 50 * 0.02 = 2, so the speed halves in a step: 6, then 3, then 1.5.
    EXPECT_NEAR(b.Velocity().x, 6.0f / (1 + 50 * 0.02f), 1e-5f);
    Steps(1);
    EXPECT_NEAR(b.Velocity().x, 1.5f, 1e-5f);
}

TEST_F(BodyTest, DragOfFiftyStopsARollingBall) {
    Ground();
    SceneObject& ball = Ball("Ball", Vec3(0, 0.5f, 0));
    Steps(5);
    Body(ball).SetVelocity(Vec3(6, 0, 0));
    // Matches rolling without slipping: a spin of 12 at radius 0.5 gives 6 m/s, and turning about
    // negative z goes with moving along x. Otherwise friction would change the speed before the
    // drag is set.
    Body(ball).SetAngularVelocity(Vec3(0, 0, -12));
    Steps(5);
    ASSERT_GT(glm::length(Body(ball).Velocity()), 5.0f);
    Body(ball).drag = 50;
    float x0 = ball.Position().x;
    Steps(5);
    // Five halvings take 6 down to about 0.19. The higher limit leaves room for what the remaining
    // spin adds.
    EXPECT_LT(glm::length(Body(ball).Velocity()), 0.35f);  // halved every step
    Steps(45);  // the spin left over creeps it on by friction for a little while
    EXPECT_LT(glm::length(Body(ball).Velocity()), 0.01f);
    // The halving speeds alone add up to about 0.12 m; the rest of the limit is for the creeping
    // afterwards.
    EXPECT_LT(ball.Position().x - x0, 0.25f);
}

TEST_F(BodyTest, SleepingBodyWakesWhenPushedOrGivenVelocity) {
    Ground();
    SceneObject& ball = Ball("Ball", Vec3(0, 0.5f, 0));
    PhysicsBody& b = Body(ball);
    // The number of steps is capped so that a body that does not fall asleep fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 400 && !b.IsSleeping(); ++i) Steps(1);
    ASSERT_TRUE(b.IsSleeping());
    b.AddForce(Vec3(0, 500, 0));
    // The push wakes the body at once, even though its speed changes just in the next step.
    EXPECT_FALSE(b.IsSleeping());
    Steps(1);
    EXPECT_GT(b.Velocity().y, 9.0f);
    // The ball has to fly up, land and come to rest again, which gets up to 600 steps, or 12 s.
    for (int i = 0; i < 600 && !b.IsSleeping(); ++i) Steps(1);
    ASSERT_TRUE(b.IsSleeping());
    b.SetVelocity(Vec3(1, 0, 0));
    Steps(5);
    // Five steps at 1 m/s are at most 0.1 m; half of that proves that the body woke and moved.
    EXPECT_GT(ball.Position().x, 0.05f);
}

TEST_F(BodyTest, KinematicBodyIgnoresGravityAndForcesAndFollowsItsObject) {
    SceneObject& box = Floor("Lift", Vec3(0, 2, 0), Vec3(1, 1, 1));
    PhysicsBody& b = box.AddComponent<PhysicsBody>();
    b.isKinematic = true;
    b.AddForce(Vec3(0, 1000, 0));
    Steps(10);
    // An exact comparison: neither gravity nor the push may shift the object at all.
    EXPECT_EQ(box.Position(), Vec3(0, 2, 0));
    box.SetPosition(Vec3(0, 2.02f, 0));
    Steps(1);
    // The object was moved 0.02 m within one step of 0.02 s, which makes 1 m/s.
    EXPECT_NEAR(b.Velocity().y, 1.0f, 1e-3f);  // derived from its motion
}

TEST_F(BodyTest, ResizedBallHasTheNewRadiusAtTheNextStep) {
    Ground();
    SceneObject& ball = Ball("Ball", Vec3(0, 0.5f, 0));
    Steps(20);
    ball.SetLocalScale(Vec3(0.4f));  // radius 0.2
    // Cast before any step has run, so the query itself must see the new size: the centre is still
    // near 0.5 and the top near 0.7.
    auto hit = physics->Raycast(Vec3(0, 5, 0), Vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, ball.Position().y + 0.2f, 1e-3f);
    Steps(60);
    // The smaller ball has dropped from 0.5 to its new radius.
    EXPECT_NEAR(ball.Position().y, 0.2f, 0.01f);
    ball.SetLocalScale(Vec3(2));  // radius 1: pushed up out of the floor
    // With radius 1 and its centre near 0.2 the ball starts about 0.8 m deep in the floor and must
    // be pushed out to y = 1.
    Steps(30);
    EXPECT_NEAR(ball.Position().y, 1.0f, 0.02f);
}

TEST_F(BodyTest, DeactivatedBodyTakesNoPartAndComesBackAtRest) {
    SceneObject& ball = Ball("Ball", Vec3(0, 10, 0));
    Steps(10);
    // Ten steps of gravity give nearly 2 m/s downwards, so there is a speed to lose when the ball
    // is deactivated.
    ASSERT_LT(Body(ball).Velocity().y, -1.0f);
    ball.SetActive(false);
    Vec3 p = ball.Position();
    Steps(10);
    EXPECT_EQ(ball.Position(), p);
    ball.SetPosition(Vec3(0, 20, 0));
    ball.SetActive(true);
    Steps(1);
    // One step's worth of gravity and nothing more: the speed from before the deactivation is
    // gone.
    EXPECT_NEAR(Body(ball).Velocity().y, -9.81f * 0.02f, 1e-4f);
}

TEST_F(BodyTest, BallisticBodyFollowsTheExactParabolaWhereAPlainOneFallsBehind) {
    // Thrown at v0 with nothing but gravity: after 50 steps (1 s) the exact arc is at
    // v0 - g/2; plain step-by-step integration lands g·dt/2 lower.
    const Vec3 v0(3, 6, -2);
    const Vec3 exact = v0 + Vec3(0, -0.5f * 9.81f, 0);
    for (bool ballistic : {true, false}) {
        SceneObject& shot = Ball(ballistic ? "Ballistic" : "Plain", Vec3(0, 50, 0), 0.1f);
        Body(shot).ballistic = ballistic;
        Body(shot).SetVelocity(v0);
        Steps(50);
        Vec3 flown = shot.Position() - Vec3(0, 50, 0);
        float miss = glm::length(flown - exact);
        if (ballistic) {
            EXPECT_LT(miss, 1e-3f);
            // The correction is to the path alone; after one second the speed has still dropped by
            // the full 9.81, from 6 to -3.81.
            EXPECT_NEAR(Body(shot).Velocity().y, v0.y - 9.81f, 1e-3f) << "a full g per step";
        } else {
            // The expected gap is 9.81 * 0.02 / 2, about 0.098 m.
            EXPECT_NEAR(miss, 9.81f * Time::kPhysicsStep / 2, 2e-3f);
        }
        // Takes the first ball out of the world's physics before the second is launched from the
        // same point.
        shot.SetActive(false);
    }
}

}  // namespace
}  // namespace rb::test
