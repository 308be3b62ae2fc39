// A hazard kills the ball; the controller brings it back 1.5 s of game time later at the start
// point or the last checkpoint reached, one life fewer, until the game-over panel.
#include "LevelFixture.h"

namespace leveltest {
namespace {

using DeathRespawnTest = LevelFixture;

// The probe on the ball stores how many delayed calls are waiting when the ball is disabled. A 1
// there means the respawn was scheduled before the deactivation, a 0 would mean the reverse order,
// and -1 that the ball was not disabled.
TEST_F(DeathRespawnTest,
       HazardCallsLevelOverBeforeTheBallGoesAndRespawnsAtTheStartAfterOneAndAHalfSeconds) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    Die(ball);
    EXPECT_FALSE(ball.SelfActive());
    EXPECT_TRUE(PlayerCollisions::isDie);
    EXPECT_EQ(ball.GetComponent<ActivityProbe>()->pendingAtDisable, 1)
        << "the respawn was scheduled first";
    EXPECT_EQ(Plays("death"), 1);
    EXPECT_TRUE(l.dieEffect->IsEmitting());

    // The two waits bracket the delay: 1.44 s is just short of 1.5 s, and 1.54 s is just past it.
    // The life is taken at the respawn and not at the death, so the counter still reads 4 in
    // between.
    Seconds(1.44);
    EXPECT_FALSE(ball.SelfActive()) << "not before 1.5 s";
    EXPECT_EQ(GameController::lifeCounter, 4);
    Seconds(0.1);
    EXPECT_TRUE(ball.SelfActive());
    EXPECT_FALSE(PlayerCollisions::isDie);
    EXPECT_EQ(GameController::lifeCounter, 3);
    EXPECT_EQ(l.lifeText->text, "3");
    EXPECT_NEAR(ball.Position().x, kStart.x, 0.05f);
    EXPECT_NEAR(ball.Position().z, kStart.z, 0.05f);
    EXPECT_EQ(ActiveBalls(l), 1);
}

// Checkpoint 2 at z = 6 is touched before checkpoint 1 at z = 3. The manager keeps the latest one
// touched, not the farthest, so the ball returns to z = 3.
TEST_F(DeathRespawnTest, RespawnIsAtTheLastCheckpointReachedEvenOutOfOrder) {
    LevelPlan plan;
    plan.checkPoints = {{0, 0.5f, 3}, {0, 0.5f, 6}};
    Level l = StartLevel(3, plan);
    SceneObject& ball = *l.balls[0];
    TeleportAndStep(ball, plan.checkPoints[1]);
    TeleportAndStep(ball, plan.checkPoints[0]);
    auto* manager = l.checkPoints->GetComponent<CheckPointManager>();
    EXPECT_EQ(manager->CurrentCheckPoint.Get(), l.checkPointList[0]);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(l.checkPointList[i]->SelfActive()) << "a reached checkpoint fires once";
        EXPECT_TRUE(l.checkPointFx[i]->SelfActive());
    }
    EXPECT_EQ(Plays("checkpoint"), 2);

    Die(ball);
    Seconds(1.6);
    ASSERT_TRUE(ball.SelfActive());
    EXPECT_NEAR(ball.Position().z, plan.checkPoints[0].z, 0.05f)
        << "checkpoint 1, the last one reached";
    EXPECT_FALSE(l.checkPointList[0]->SelfActive()) << "a respawn does not bring checkpoints back";
    EXPECT_FALSE(l.checkPointList[1]->SelfActive());
}

TEST_F(DeathRespawnTest, AnyBodyTakesACheckpoint) {
    LevelPlan plan;
    plan.checkPoints = {{0, 0.5f, 3}};
    Level l = StartLevel(3, plan);
    // The stranger starts at z = 8, clear of the checkpoint at z = 3, so the teleport is what
    // makes it enter the trigger.
    SceneObject& stranger = Stranger({0, 0.5f, 8});
    TeleportAndStep(stranger, plan.checkPoints[0]);
    EXPECT_EQ(l.checkPoints->GetComponent<CheckPointManager>()->CurrentCheckPoint.Get(),
              l.checkPointList[0]);
}

// Every LevelOver call schedules a respawn of its own and does not replace the one pending. The
// first is due at 1.5 s and the second at 0.5 + 1.5 = 2.0 s, so the lives read 3 at 1.56 s and 2
// at 2.06 s.
TEST_F(DeathRespawnTest, TwoLevelOversWithinTheDelayCostTwoLives) {
    Level l = StartLevel();
    Die(*l.balls[0]);
    Seconds(0.5);
    l.controller->LevelOver();  // a second death signal while the first respawn is pending
    Seconds(1.06);
    EXPECT_EQ(GameController::lifeCounter, 3);
    Seconds(0.5);
    EXPECT_EQ(GameController::lifeCounter, 2);
    EXPECT_EQ(l.lifeText->text, "2");
}

// Four lives allow four respawns, which show 3, 2, 1 and 0. The fifth delay ends with the counter
// already at 0, so the panel opens instead: the counter does not go to -1, the ball stays off and
// isDie stays set.
TEST_F(DeathRespawnTest, TheFifthDeathShowsGameOverAndTheLivesStayAtZero) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    const char* shown[] = {"3", "2", "1", "0"};
    for (const char* lives : shown) {
        Die(ball);
        Seconds(1.6);
        ASSERT_TRUE(ball.SelfActive());
        EXPECT_EQ(l.lifeText->text, lives);
    }
    EXPECT_FALSE(l.losePanel->SelfActive());
    EXPECT_EQ(Plays("gameover"), 0);

    Die(ball);
    Seconds(1.6);
    EXPECT_TRUE(l.losePanel->SelfActive());
    EXPECT_EQ(Plays("gameover"), 1);
    EXPECT_EQ(l.lifeText->text, "0");
    EXPECT_EQ(GameController::lifeCounter, 0);
    EXPECT_FALSE(ball.SelfActive());
    EXPECT_TRUE(PlayerCollisions::isDie);
}

// The delay runs on game time, which pausing stops. One second passes before the pause, and the 5
// s inside it add nothing. After resuming, 1.0 + 0.44 = 1.44 s is still too early and 1.54 s is
// enough.
TEST_F(DeathRespawnTest, WhilePausedTheRespawnDelayStandsStill) {
    Level l = StartLevel();
    SceneObject& ball = *l.balls[0];
    Die(ball);
    Seconds(1.0);
    l.controller->PauseGame();
    EXPECT_TRUE(l.pausePanel->SelfActive());
    EXPECT_TRUE(l.controller->gameIsPaused);
    Seconds(5);
    EXPECT_FALSE(ball.SelfActive());
    l.controller->ResumeGame();
    EXPECT_FALSE(l.pausePanel->SelfActive());
    EXPECT_FALSE(l.controller->gameIsPaused);
    Seconds(0.44);
    EXPECT_FALSE(ball.SelfActive()) << "half a second of the delay was still to run";
    Seconds(0.1);
    EXPECT_TRUE(ball.SelfActive());
}

// The second area stands on the same spot as the first, slightly larger, so the ball enters both
// in one step. One pending call shows that the second contact did not schedule another respawn,
// unlike a direct second call to LevelOver.
TEST_F(DeathRespawnTest, TwoHazardsEnteredInOneStepCostOneLife) {
    LevelPlan plan;
    plan.objects = {
        Instance("level/red_area", "SecondRedArea", kHazard, R"("scale": [1.2, 1.2, 1.2])")};
    Level l = StartLevel(3, plan);
    Die(*l.balls[0]);
    EXPECT_EQ(world.PendingCallCount(), 1u);
    // Two seconds leave room for a second respawn to fire and take another life, if one had been
    // scheduled.
    Seconds(2);
    EXPECT_EQ(GameController::lifeCounter, 3);
}

}  // namespace
}  // namespace leveltest
