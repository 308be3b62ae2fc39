// Joystick steering writes the ball's horizontal velocity every physics step; the keyboard
// components push with forces or slide the position every frame.
#include "../level/LevelFixture.h"
#include "game/control/JoysticMovement.h"
#include "game/control/PlayerMovement.h"
#include "game/control/WASDMovement.h"

namespace leveltest {
namespace {

class SteeringTest : public LevelFixture {
  protected:
    /** A ball floating without gravity, outside any level. */
    SceneObject& FreeBall(Vec3 position, bool gravity = false) {
        SceneObject& ball = world.CreateStaged("FreeBall");
        ball.SetPosition(position);
        ball.AddComponent<rb::SphereCollider>().radius = 0.25f;
        ball.AddComponent<rb::PhysicsBody>().useGravity = gravity;
        world.Adopt({&ball});
        return ball;
    }
    static rb::PhysicsBody& Body(SceneObject& obj) { return *obj.GetComponent<rb::PhysicsBody>(); }
    void Key(const char* name, bool down) { input->InjectKey(name, down); }
};

TEST_F(SteeringTest, JoystickSetsTheHorizontalVelocityAndCarriesTheVerticalOne) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    rb::Teleport(ball, {0, 5, 0});  // in the air: no contact alters the step
    Body(ball).SetVelocity({7, 3, -7});
    l.rightStick->SetScriptedAxes(0.6f, -0.8f);
    world.Frame(kStep);
    Vec3 v = Body(ball).Velocity();
    EXPECT_NEAR(v.x, 0.6f * 72 * kStep, 1e-4f);
    EXPECT_NEAR(v.z, -0.8f * 72 * kStep, 1e-4f);
    EXPECT_NEAR(v.y, 3 - 9.81f * kStep, 0.01f) << "y carried over, then gravity";
}

TEST_F(SteeringTest, AnUntouchedJoystickStopsTheBallAtTheNextStep) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    Body(ball).SetVelocity({3, 0, 2});
    world.Frame(kStep);
    Vec3 v = Body(ball).Velocity();
    EXPECT_NEAR(v.x, 0, 1e-3f);
    EXPECT_NEAR(v.z, 0, 1e-3f);
}

TEST_F(SteeringTest, FullDeflectionRollsAtOnePointFourFourUnitsPerSecond) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    Seconds(0.2);  // settle on the floor
    float x0 = ball.Position().x;
    l.rightStick->SetScriptedAxes(1, 0);
    Seconds(1.0);
    EXPECT_NEAR(ball.Position().x - x0, 1.44f, 0.08f);
    EXPECT_NEAR(ball.Position().z, kStart.z, 0.02f);
}

TEST_F(SteeringTest, SteeringIntoTheHazardKillsTheBall) {
    Level l = StartLevel();
    l.rightStick->SetScriptedAxes(1, 0);
    Seconds(3.0);  // 1.44 units/s towards the zone 3.5 units away, edge included
    EXPECT_TRUE(PlayerCollisions::isDie);
    EXPECT_FALSE(l.balls[0]->SelfActive());
}

TEST_F(SteeringTest, KeyboardForcesAreAddedOncePerRenderedFrameAlongTheWorldAxes) {
    SceneObject& ball = FreeBall({0, 5, 0});
    auto& move = ball.AddComponent<PlayerMovement>();
    move.rb.Reset(&Body(ball));
    Key("w", true);
    Key("d", true);
    // Frames of two physics steps: the force of a frame is applied once, at the next step.
    for (int i = 0; i < 3; ++i) world.Frame(2 * kStep);
    world.Frame(2 * kStep);
    Vec3 v = Body(ball).Velocity();
    EXPECT_NEAR(v.z, 3 * 30 * kStep, 1e-3f);
    EXPECT_NEAR(v.x, 3 * 30 * kStep, 1e-3f);

    Key("d", false);
    Key("s", true);  // "w" and "s" cancel along z
    world.Frame(2 * kStep);
    world.Frame(2 * kStep);
    Vec3 after = Body(ball).Velocity();
    EXPECT_NEAR(after.z, v.z + 30 * kStep, 1e-3f) << "only the frame before the change pushed";
    EXPECT_NEAR(after.x, v.x + 30 * kStep, 1e-3f);
}

TEST_F(SteeringTest, WasdSlidesThePositionThroughWallsAndNeverChangesHeight) {
    SceneObject& wall = world.CreateObject("Wall");
    wall.SetPosition({0, 0, 1});
    wall.AddComponent<rb::BoxCollider>().size = {4, 4, 0.2f};
    SceneObject& obj = world.CreateStaged("Slider");
    obj.SetPosition({0, 0.5f, 0});
    obj.AddComponent<WASDMovement>();
    world.Adopt({&obj});
    Key("w", true);
    Key("a", true);
    for (int i = 0; i < 10; ++i) world.Frame(0.01);
    ExpectNear(obj.Position(), {-2, 0.5f, 2});  // 20 units/s for 0.1 s on each axis
    Key("w", false);
    Key("a", false);
    Key("s", true);
    Key("d", true);
    world.Frame(0.05);
    ExpectNear(obj.Position(), {-1, 0.5f, 1});
}

TEST_F(SteeringTest, JoysticMovementHoldsWhetherAPointerIsPressedOnIt) {
    SceneObject& area = world.CreateStaged("Area");
    auto& press = area.AddComponent<JoysticMovement>();
    world.Adopt({&area});
    EXPECT_FALSE(press.presed);
    press.OnPointerDown({});
    EXPECT_TRUE(press.presed);
    press.OnPointerUp({});
    EXPECT_FALSE(press.presed);
}

}  // namespace
}  // namespace leveltest
