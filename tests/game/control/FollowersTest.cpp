// The camera and the followers sit on the ball in use every physics step, hold still while it
// is dead, and jump to it when it comes back.
#include "../level/LevelFixture.h"
#include "game/control/ChangeCameraView.h"
#include "game/control/MagicFollowCamera.h"

namespace leveltest {
namespace {

const Vec3 kOffset{0, 1.5f, -2};

class FollowersTest : public LevelFixture {
  protected:
    /** The template's trails 1 (VFX_PlayerFollw) and 2 (VfxFollowPlayer) authored active. */
    static LevelPlan WithTrails() {
        LevelPlan plan;
        plan.vfxAuthored = {true, true, false, false};
        return plan;
    }
};

TEST_F(FollowersTest, CameraAndDeathFollowerStayPutWhileTheBallIsDeadAndJumpToItOnRespawn) {
    Level l = StartLevel(3, WithTrails());
    SceneObject& ball = *l.balls[0];
    SceneObject& trail = *l.vfxs[0];
    ASSERT_NE(trail.GetComponent<VFX_PlayerFollw>(), nullptr);
    SceneObject& anyway = *l.vfxs[1];
    ASSERT_NE(anyway.GetComponent<VfxFollowPlayer>(), nullptr);
    TeleportAndStep(ball, {1, 0.25f, 1});
    world.Frame(kStep);
    ExpectNear(l.camera->Position(), ball.Position() + kOffset);
    ExpectNear(l.dieFollower->Position(), ball.Position());

    Die(ball);
    Vec3 camera = l.camera->Position();
    Vec3 deathPlace = l.dieFollower->Position();
    Vec3 trailPlace = trail.Position();
    // Whatever moves the dead ball, the followers that respect the death do not follow.
    ball.SetPosition({9, 9, 9});
    Seconds(1.0);
    ExpectNear(l.camera->Position(), camera);
    ExpectNear(l.dieFollower->Position(), deathPlace);
    ExpectNear(trail.Position(), trailPlace);
    ExpectNear(anyway.Position(), {9, 9, 9});  // this one ignores the death

    Seconds(0.5);  // the respawn runs after the frame's physics steps
    ASSERT_TRUE(ball.SelfActive());
    ExpectNear(l.camera->Position(), camera);
    world.Frame(kStep);
    ExpectNear(l.camera->Position(), ball.Position() + kOffset);
    ExpectNear(l.dieFollower->Position(), ball.Position());
    ExpectNear(trail.Position(), ball.Position());
    EXPECT_NEAR(ball.Position().x, kStart.x, 0.05f);
}

TEST_F(FollowersTest, FollowersTakeTheBallInUseReadOnceWhenCreated) {
    Prefs().SetInt("PLAYER_INDEX", 3);
    Level l = StartLevel();
    Prefs().SetInt("PLAYER_INDEX", 5);  // later writes are not read again
    TeleportAndStep(*l.balls[3], {2, 0.25f, -1});
    world.Frame(kStep);
    EXPECT_EQ(l.camera->GetComponent<CameraFollow>()->player_index, 3);
    ExpectNear(l.camera->Position(), l.balls[3]->Position() + kOffset);
    ExpectNear(l.dieFollower->Position(), l.balls[3]->Position());
}

TEST_F(FollowersTest, TheTrailSharesTheBallsParentKeepingItsPlace) {
    Level l = StartLevel(3, WithTrails());
    SceneObject& ball = *l.balls[0];
    SceneObject& trail = *l.vfxs[0];
    world.Frame(kStep);
    EXPECT_EQ(trail.Parent(), ball.Parent());

    SceneObject& platform = world.CreateObject("Platform");
    platform.SetPosition({0, 0, 5});
    ball.SetParent(&platform);
    world.Frame(kStep);
    EXPECT_EQ(trail.Parent(), &platform);
    ExpectNear(trail.Position(), ball.Position());
    // Between physics steps the trail rides the platform with the ball.
    platform.SetPosition({1, 0, 5});
    ExpectNear(trail.Position(), ball.Position());

    ball.SetParent(nullptr);
    world.Frame(kStep);
    EXPECT_EQ(trail.Parent(), nullptr);
    ExpectNear(trail.Position(), ball.Position());
}

TEST_F(FollowersTest, ChangeCameraViewOnlyReactsToThePlayer) {
    LevelPlan plan;
    plan.objects = {Instance("level/camera_zone", "CloserView", {0, 0.5f, 3})};
    Level l = StartLevel(3, plan);
    SceneObject& zone = *world.FindPath("CloserView");
    auto* camera = l.camera->GetComponent<CameraFollow>();

    SceneObject& stranger = Stranger({3, 0.5f, 3});
    TeleportAndStep(stranger, {0, 0.5f, 3});
    ExpectNear(camera->ofsset, kOffset);
    EXPECT_TRUE(zone.SelfActive());

    TeleportAndStep(*l.balls[0], {0, 0.5f, 3});
    ExpectNear(camera->ofsset, {0, 0.41f, -0.69f});
    EXPECT_FALSE(zone.SelfActive());

    // The closer view outlasts a death and respawn.
    Die(*l.balls[0]);
    Seconds(1.6);
    world.Frame(kStep);
    ExpectNear(l.camera->Position(), l.balls[0]->Position() + Vec3(0, 0.41f, -0.69f));
}

TEST_F(FollowersTest, MagicFollowCameraFollowsItsBallWithTheOffsetDeadOrAlive) {
    SceneObject& ball = world.CreateObject("PreviewBall");
    ball.SetPosition({1, 2, 3});
    SceneObject& cam = world.CreateStaged("PreviewCamera");
    cam.AddComponent<MagicFollowCamera>().player.Reset(&ball);
    world.Adopt({&cam});
    PlayerCollisions::isDie = true;
    world.Frame(kStep);
    ExpectNear(cam.Position(), Vec3(1, 2, 3) + kOffset);
}

}  // namespace
}  // namespace leveltest
