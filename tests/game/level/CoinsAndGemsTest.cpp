// Coins count for the run and for the saved total at every pickup; gems open their door effect.
#include "LevelFixture.h"

namespace leveltest {
namespace {

using CoinsAndGemsTest = LevelFixture;

// The places lie one unit apart along z, so a teleport onto one of them touches that coin alone;
// the exact totals in these tests depend on it.
const std::vector<Vec3> kCoins{{0, 0.3f, 2}, {0, 0.3f, 3}, {0, 0.3f, 4}, {0, 0.3f, 5}};

// The saved total and the run count start from different values: the store goes 250, 251, 252, 253
// while the label and tCoin go from nothing to 3.
TEST_F(CoinsAndGemsTest, WithTwoHundredFiftySavedThreePickupsShowThreeAndStoreEachTotal) {
    Prefs().SetInt("COINS", 250);
    LevelPlan plan;
    plan.coins = kCoins;
    Level l = StartLevel(3, plan);
    EXPECT_EQ(l.coinLabel->text, "authored") << "the label keeps its text until the first pickup";
    for (int i = 0; i < 3; ++i) {
        TeleportAndStep(*l.balls[0], kCoins[static_cast<size_t>(i)]);
        EXPECT_EQ(Prefs().GetInt("COINS", -1), 251 + i) << "stored at the pickup itself";
        EXPECT_FALSE(l.coins[static_cast<size_t>(i)]->SelfActive());
    }
    EXPECT_EQ(l.coinLabel->text, "3");
    EXPECT_EQ(CoinsCollisions::tCoin, 3);
    EXPECT_EQ(Plays("coin"), 3);
    // Logged compares whole lines, so each new total has to be logged as a line holding just the
    // number.
    EXPECT_TRUE(Logged("251"));
    EXPECT_TRUE(Logged("252"));
    EXPECT_TRUE(Logged("253"));
}

TEST_F(CoinsAndGemsTest, TheRunCountSurvivesADeathButNotANewLevel) {
    LevelPlan plan;
    plan.coins = kCoins;
    Level l = StartLevel(3, plan);
    TeleportAndStep(*l.balls[0], kCoins[0]);
    Die(*l.balls[0]);
    // This outlasts the 1.5 s respawn delay, so the ball is active again and can touch the second
    // coin.
    Seconds(1.6);
    TeleportAndStep(*l.balls[0], kCoins[1]);
    EXPECT_EQ(l.coinLabel->text, "2");
    EXPECT_FALSE(l.coins[0]->SelfActive()) << "a respawn does not bring coins back";

    // The second level counts its run from zero, while the store adds this pickup to the two
    // before it: 2 + 1 = 3.
    Level next = StartLevel(4, plan);
    TeleportAndStep(*next.balls[0], kCoins[0]);
    EXPECT_EQ(next.coinLabel->text, "1");
    EXPECT_EQ(Prefs().GetInt("COINS", -1), 3) << "the saved total goes on";
}

TEST_F(CoinsAndGemsTest, AnyBodyCollectsACoinAndTwoBodiesInOneStepCollectItOnce) {
    LevelPlan plan;
    plan.coins = kCoins;
    Level l = StartLevel(3, plan);
    SceneObject& stranger = Stranger({5, 0.3f, 5});
    SceneObject& other = Stranger({6, 0.3f, 5});
    // Teleport runs no frame itself, so both bodies arrive in the single step that TeleportAndStep
    // runs below. Counting per body would store 2.
    rb::Teleport(other, kCoins[0]);
    TeleportAndStep(stranger, kCoins[0]);
    EXPECT_EQ(Prefs().GetInt("COINS", -1), 1);
    EXPECT_EQ(l.coinLabel->text, "1");
}

TEST_F(CoinsAndGemsTest, AGemPlaysOpensTheDoorEffectAndIsDestroyed) {
    LevelPlan plan;
    plan.objects = {Instance("level/gem", "Gem", {2, 0.3f, 0},
                             R"("set": {"GemCollision.gemSounds": "Rig/Sounds/Gem",)"
                             R"( "GemCollision.openDoorFX": "GemDoor"})"),
                    Instance("level/gem_door", "GemDoor", {2, 0, 2})};
    Level l = StartLevel(3, plan);
    SceneObject& door = *world.FindPath("GemDoor");
    ASSERT_FALSE(door.SelfActive());
    // The Ref outlives the gem and turns false once it is destroyed; for a gem that was merely
    // deactivated it would still be true.
    Ref<SceneObject> gemRef(world.FindPath("Gem"));
    const std::string clip =
        world.FindPath("Rig/Sounds/Gem")->GetComponent<rb::AudioSource>()->clip;

    SceneObject& stranger = Stranger({5, 0.3f, 5});
    rb::Teleport(stranger, {2, 0.3f, 0});
    TeleportAndStep(*l.balls[0], {2, 0.3f, 0});
    EXPECT_TRUE(door.SelfActive());
    EXPECT_EQ(Plays(clip), 1) << "two bodies, one pickup";
    EXPECT_FALSE(gemRef) << "destroyed, not deactivated";
}

}  // namespace
}  // namespace leveltest
