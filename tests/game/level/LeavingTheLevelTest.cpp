// The ways out of a level: the finish, three skip ads, restart and the main menu.
#include <fstream>
#include <iterator>

#include "LevelFixture.h"
#include "game/menus/EndingController.h"

namespace leveltest {
namespace {

using LeavingTheLevelTest = LevelFixture;

// The finish acts in two stages. The touch itself stores the unlock mark and shows the fade panel
// while scene 3 is still active; the scene changes later, once the fade has run.
TEST_F(LeavingTheLevelTest,
       FinishingLevelOneOnAFreshStoreUnlocksAndFadesIntoIndexFourWithTheLivesCarried) {
    Level l = StartLevel(3);
    EXPECT_EQ(l.finish->GetComponent<MoveToNextLevel>()->nextSenceLoad, 4);
    // Two differs from the full count of 4, so a refill on the way to the next level would show.
    GameController::lifeCounter = 2;
    TeleportAndStep(*l.balls[0], kFinish);
    EXPECT_EQ(Prefs().GetInt("levelAt", -1), 4);
    EXPECT_TRUE(fadePanel->SelfActive());
    EXPECT_EQ(scenes->ActiveSceneIndex(), 3);
    Seconds(1.6);
    EXPECT_EQ(scenes->ActiveSceneIndex(), 4) << "through the fader and the level loader";
    EXPECT_EQ(GameController::lifeCounter, 2);
}

TEST_F(LeavingTheLevelTest, TheWinAreaOnlyBrakesTheBall) {
    Level l = StartLevel(3);
    // A "WinArea" zone of its own, without the finish component.
    SceneObject& brake = Trigger("Brake", {0, 0.5f, -4}, {1, 1, 1});
    // Trigger returns a staged object, so the tag is in place before Adopt brings the zone into
    // the world. The tag alone gives the drag and the win sound; loading and unlocking belong to
    // MoveToNextLevel.
    brake.SetTag("WinArea");
    world.Adopt({&brake});
    TeleportAndStep(*l.balls[0], {0, 0.5f, -4});
    EXPECT_FLOAT_EQ(l.balls[0]->GetComponent<rb::PhysicsBody>()->drag, 50);
    EXPECT_EQ(Plays("win"), 1);
    // A finish changes the scene within 1.6 s, so still being in scene 3 after 2 s shows that no
    // load was started.
    Seconds(2);
    EXPECT_EQ(scenes->ActiveSceneIndex(), 3);
    EXPECT_FALSE(Prefs().HasKey("levelAt"));
}

// The stored 20 is above the 4 that finishing level index 3 would write, so the mark must stay as
// it is. The stranger touches the same goal first and must not even start the fade.
TEST_F(LeavingTheLevelTest, FinishIgnoresBodiesWithoutThePlayerTagAndNeverLowersTheUnlockMark) {
    Prefs().SetInt("levelAt", 20);
    StartLevel(3);
    SceneObject& stranger = Stranger({-4, 0.5f, 5});
    TeleportAndStep(stranger, kFinish);
    EXPECT_FALSE(fadePanel->SelfActive());
    Level l = StartLevel(3);
    TeleportAndStep(*l.balls[0], kFinish);
    EXPECT_TRUE(fadePanel->SelfActive());
    EXPECT_EQ(Prefs().GetInt("levelAt", -1), 20) << "replaying an earlier level";
}

TEST_F(LeavingTheLevelTest, FinishingTheLastLevelLoadsSceneFifty) {
    Level l = StartLevel(49);
    TeleportAndStep(*l.balls[0], kFinish);
    Seconds(1.6);
    EXPECT_EQ(scenes->ActiveSceneIndex(), 50);
    EXPECT_EQ(Prefs().GetInt("levelAt", -1), 50);
}

TEST_F(LeavingTheLevelTest, FinishingTheLastLevelOpensTheEndingThroughTheFadeWithTheLivesCarried) {
    std::ifstream ending(std::string(ROLLBALL_SOURCE_DIR) + "/assets/scenes/menus/ending.json");
    // This replaces the empty scene 50 with the real ending before anything loads it; otherwise
    // there would be no EndingController to find.
    assets.WriteScene(50, std::string(std::istreambuf_iterator<char>(ending), {}));
    // First with level 47 just unlocked, then replayed once the mark is already 50.
    for (int32_t stored : {49, 50}) {
        SCOPED_TRACE(stored);
        Prefs().SetInt("levelAt", stored);
        Level l = StartLevel(49);
        GameController::lifeCounter = 2;
        TeleportAndStep(*l.balls[0], kFinish);
        EXPECT_EQ(Prefs().GetInt("levelAt", -1), 50);
        EXPECT_TRUE(fadePanel->SelfActive());
        Seconds(1.4);
        EXPECT_EQ(scenes->ActiveSceneIndex(), 49) << "the fade covers the level first";
        Seconds(0.2);
        EXPECT_EQ(scenes->ActiveSceneIndex(), 50);
        EXPECT_NE(world.FindFirst<EndingController>(), nullptr);
        EXPECT_EQ(GameController::lifeCounter, 2);
    }
}

// SkipLevel sets the marker s to "S" even when no ad is ready. Asking twice shows no ad and counts
// nothing, because videocounter moves when an ad completes, not when one is requested.
TEST_F(LeavingTheLevelTest, SkipWithoutAReadyAdOnlySetsTheMarker) {
    Level l = StartLevel();
    l.controller->SkipLevel();
    l.controller->SkipLevel();
    EXPECT_EQ(GameController::s, "S");
    EXPECT_EQ(ads->rewardedShown, 0);
    EXPECT_EQ(l.controller->videocounter, 0);
    // The marker survives, so the next completed ad is still credited to the skip.
    ads->Complete();
    EXPECT_EQ(l.controller->videocounter, 1);
    EXPECT_EQ(GameController::s, "non");
}

// The first death has cost a life, 4 to 3, and the second leaves a respawn pending. The third
// completed ad refills the lives, clears isDie and stores the unlock at once; the scene follows
// after the fade.
TEST_F(LeavingTheLevelTest, ThreeCompletedSkipAdsLoadTheNextLevelRefillTheLivesAndUnlockIt) {
    Level l = StartLevel();
    ads->rewardedReady = true;
    Die(*l.balls[0]);
    Seconds(1.6);      // one life spent
    Die(*l.balls[0]);  // and dead again while the ads run
    ASSERT_EQ(GameController::lifeCounter, 3);
    for (int ad = 1; ad <= 3; ++ad) {
        // Each completed ad sets the marker back to "non", so every ad needs a SkipLevel call
        // before it.
        l.controller->SkipLevel();
        ads->Complete();
        EXPECT_EQ(l.videoText->text, std::to_string(ad));
    }
    EXPECT_EQ(ads->rewardedShown, 3);
    EXPECT_EQ(GameController::s, "non");
    EXPECT_EQ(GameController::lifeCounter, 4);
    EXPECT_FALSE(PlayerCollisions::isDie);
    EXPECT_EQ(Prefs().GetInt("levelAt", -1), 4);
    // The wait is longer than the 1.5 s respawn delay, so a respawn that survived the level change
    // would have left 3 lives instead of 4.
    Seconds(1.6);
    EXPECT_EQ(scenes->ActiveSceneIndex(), 4);
    EXPECT_EQ(GameController::lifeCounter, 4) << "the pending respawn did not outlive the level";
}

// Completion counts just while the marker is "S", and uses it up. A skipped ad leaves the marker
// set, so the next completed ad is still credited and the one after that is not.
TEST_F(LeavingTheLevelTest, CompletedAdsCountOnlyForASkipRequestAndSkippedOnesOnlyLog) {
    Level l = StartLevel();
    ads->Complete();  // no request yet
    EXPECT_EQ(l.controller->videocounter, 0);
    GameController::s = "S";
    ads->Skip();
    EXPECT_EQ(l.controller->videocounter, 0);
    EXPECT_EQ(GameController::s, "S");
    EXPECT_TRUE(Logged("Rewarded ad was skipped. The user should NOT be rewarded."));
    ads->Complete();
    ads->Complete();  // the marker is "non" now
    EXPECT_EQ(l.controller->videocounter, 1);
}

TEST_F(LeavingTheLevelTest, TwoSkipAdsThenRestartGameCountAgainFromZero) {
    Level l = StartLevel();
    ads->rewardedReady = true;
    ads->interstitialReady = true;
    for (int ad = 0; ad < 2; ++ad) {
        l.controller->SkipLevel();
        ads->Complete();
    }
    ASSERT_EQ(l.controller->videocounter, 2);
    // These lines set up a lost game by hand, so that RestartGame has a panel to close, a flag to
    // clear and lives to refill.
    GameController::lifeCounter = 1;
    l.losePanel->SetActive(true);
    PlayerCollisions::isDie = true;
    // The count is compared with its value just before the restart, so interstitials shown earlier
    // do not matter.
    int interstitials = ads->interstitialsShown;
    l.controller->RestartGame();
    EXPECT_EQ(ads->interstitialsShown, interstitials + 1);
    EXPECT_FALSE(l.losePanel->SelfActive());
    EXPECT_FALSE(PlayerCollisions::isDie);
    EXPECT_EQ(GameController::lifeCounter, 4);
    world.Frame(kStep);  // the loader reloads the same build index, without a fade
    EXPECT_FALSE(fadePanel->SelfActive());
    EXPECT_EQ(scenes->ActiveSceneIndex(), 3);

    // The reloaded level holds a fresh controller: one more ad is the first of three.
    Level again = BuildLevel({});
    world.Frame(kStep);
    again.controller->SkipLevel();
    ads->Complete();
    EXPECT_EQ(again.controller->videocounter, 1);
    EXPECT_FALSE(Prefs().HasKey("levelAt"));
}

// The unlock mark follows the build index, 49 + 1 = 50, just as when the last level is finished.
TEST_F(LeavingTheLevelTest, SkippingTheLastLevelStoresFifty) {
    Level l = StartLevel(49);
    ads->rewardedReady = true;
    for (int ad = 0; ad < 3; ++ad) {
        l.controller->SkipLevel();
        ads->Complete();
    }
    EXPECT_EQ(Prefs().GetInt("levelAt", -1), 50);
    Seconds(1.6);
    EXPECT_EQ(scenes->ActiveSceneIndex(), 50);
}

// The level is left in its most awkward state: dead with a respawn pending, paused, and one life
// remaining. All of it must be reset by the call itself, before the menu loads.
TEST_F(LeavingTheLevelTest, GotoMainuRunsTheClockRefillsTheLivesAndFadesToTheMenu) {
    Level l = StartLevel();
    Die(*l.balls[0]);
    l.controller->PauseGame();
    GameController::lifeCounter = 1;
    l.controller->GotoMainu();
    EXPECT_FLOAT_EQ(world.GetTime().scale, 1.0f);
    EXPECT_FALSE(l.controller->gameIsPaused);
    EXPECT_EQ(GameController::lifeCounter, 4);
    EXPECT_FALSE(PlayerCollisions::isDie);
    Seconds(1.1);
    EXPECT_EQ(scenes->ActiveSceneName(), "MainMenu");
    EXPECT_EQ(GameController::lifeCounter, 4) << "the pending respawn died with the level";
}

// The time scale belongs to the world, which outlives the scene, so a scale left at 0 would make
// the reloaded level start frozen.
TEST_F(LeavingTheLevelTest, RestartFromThePausePanelStartsTheLevelRunning) {
    Level l = StartLevel();
    l.controller->PauseGame();
    l.controller->RestartGame();
    EXPECT_FLOAT_EQ(world.GetTime().scale, 1.0f);
    world.Frame(kStep);
    EXPECT_EQ(scenes->ActiveSceneIndex(), 3);
}

TEST_F(LeavingTheLevelTest, ASkipCompletedWhilePausedStillReachesTheNextLevel) {
    Level l = StartLevel();
    ads->rewardedReady = true;
    l.controller->PauseGame();
    for (int ad = 0; ad < 3; ++ad) {
        l.controller->SkipLevel();
        ads->Complete();
        // The clock is checked after the first two ads alone, since the third one starts the move
        // to the next level.
        if (ad < 2) {
            EXPECT_FLOAT_EQ(world.GetTime().scale, 0.0f) << "still paused after ad " << ad + 1;
        }
    }
    Seconds(1.6);
    EXPECT_EQ(scenes->ActiveSceneIndex(), 4);
}

}  // namespace
}  // namespace leveltest
